#pragma once

// Co proces trzyma w pamięci: strony w pamięci podręcznej połączenia z bazą i pliki odwzorowane.
#include "db/Baza.h"

#include <QByteArray>
#include <QFile>
#include <sqlite3.h>

// Bajty stron w pamięci podręcznej połączenia.
inline int pamiecPodrecznaBazy(Baza& baza) {
    int teraz = 0;
    int szczyt = 0;
    sqlite3_db_status(baza.polaczenie().getHandle(), SQLITE_DBSTATUS_CACHE_USED, &teraz, &szczyt, 0);
    return teraz;
}

// Czy w przestrzeni procesu jest odwzorowany plik o ścieżce zawierającej podany fragment.
inline bool odwzorowany(const QByteArray& fragmentSciezki) {
    QFile mapy(QStringLiteral("/proc/self/maps"));
    return mapy.open(QIODevice::ReadOnly) && mapy.readAll().contains(fragmentSciezki);
}
