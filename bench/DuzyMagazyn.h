#pragma once

#include "GeneratorBazy.h"
#include "core/Zegar.h"
#include "events/Magazyn.h"

#include <QDir>
#include <QTemporaryDir>

// Uruchomiony magazyn na dużej bazie, z zegarem programu na 15 czerwca 2025, 12:00.
// Duża baza leży od razu w folderze danych: start jej nie nadpisze.
struct DuzyMagazyn {
    explicit DuzyMagazyn(const QString& folderProgramu, RozmiarBazy rozmiar = {})
        : m(Sciezki::zFolderow(folderProgramu, dane), zegar) {
        QDir().mkpath(dane);
        generujDuzaBaze(folderProgramu + QStringLiteral("baza.db"), dane + QStringLiteral("/baza.db"), rozmiar);
        zegar.ustaw(QDateTime(QDate(2025, 6, 15), QTime(12, 0)));
        m.uruchom();
    }

    QTemporaryDir katalog;
    QString dane = katalog.filePath(QStringLiteral("Kalendarz_Notulnik"));
    Zegar zegar;
    Magazyn m;
};
