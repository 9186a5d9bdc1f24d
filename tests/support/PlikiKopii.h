#pragma once

#include "SrodowiskoBazy.h"
#include "backup/KopiaZapasowa.h"
#include "core/Sciezki.h"

#include <QMap>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

// Wszystkie wiersze tabeli zdarzeń z typami wartości: import przepisuje dane, nie bajty pliku.
inline QByteArray wierszeZdarzen(const QString& plikBazy) {
    SQLite::Database baza(plikBazy.toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement st(baza, "SELECT * FROM lumo ORDER BY id");
    QByteArray wynik;
    while (st.executeStep()) {
        for (int i = 0; i < st.getColumnCount(); ++i) {
            wynik += QByteArray::number(st.getColumn(i).getType()) + ':' + st.getColumn(i).getText() + '|';
        }
        wynik += '\n';
    }
    return wynik;
}

// Pliki kopii: teksty plików, a z bazy jej wiersze.
inline QMap<QString, QByteArray> plikiKopii(const Sciezki& s) {
    QMap<QString, QByteArray> wynik;
    for (const QString& n : KopiaZapasowa::pliki()) {
        wynik.insert(n, n == QStringLiteral("baza.db") ? wierszeZdarzen(s.dane(n)) : czytajPlik(s.dane(n)));
    }
    return wynik;
}
