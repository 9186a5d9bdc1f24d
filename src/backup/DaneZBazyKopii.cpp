#include "backup/DaneZBazyKopii.h"

#include "core/Blad.h"

#include <QFile>
#include <QSet>
#include <QStringList>
#include <QUrl>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace DaneZBazyKopii {

namespace {

struct Kolumna {
    const char* nazwa;
    bool liczba; // INTEGER; reszta to TEXT
    bool wymagana;
};

// Kolumny tabeli lumo programu. Bez wymaganych wiersz nie ma opisu ani dnia; reszta może być pusta.
constexpr Kolumna KOLUMNY[] = {
    {"id", true, false},      {"opis", false, true},     {"opis2", false, false}, {"data", false, true},
    {"rodzaj", false, true},  {"rodzaj2", false, false}, {"rok", false, true},    {"miesiac", false, true},
    {"dzien", false, true},   {"przyp", false, false},   {"usun", false, false},  {"data_dodania", false, false},
    {"zapas1", false, false}, {"zapas2", true, false},
};

// Wartość kolumny archiwum w typie kolumny programu: tekst jako tekst, liczba całkowita tylko z liczby
// (albo tekstu z samych cyfr), inaczej NULL — nowe id nada wtedy SQLite.
QString wyrazenie(const Kolumna& k, const QSet<QString>& obecne) {
    const QString nazwa = QString::fromLatin1(k.nazwa);
    if (!obecne.contains(nazwa)) {
        return QStringLiteral("NULL");
    }
    const QString c = QStringLiteral("z.\"%1\"").arg(nazwa);
    if (!k.liczba) {
        return QStringLiteral("CAST(%1 AS TEXT)").arg(c);
    }
    return QStringLiteral("CASE WHEN typeof(%1)='integer' THEN %1 WHEN typeof(%1)='text' AND %1 <> '' AND %1 NOT GLOB "
                          "'*[^0-9]*' AND length(%1) < 19 THEN CAST(%1 AS INTEGER) END")
        .arg(c);
}

} // namespace

void przepisz(const QString& bazaZArchiwum, const QString& bazaStartowa, const QString& cel) {
    if (!QFile::copy(bazaStartowa, cel)) {
        throw Blad(QStringLiteral("nie można przygotować nowej bazy z bazy startowej „%1”").arg(bazaStartowa));
    }
    try {
        SQLite::Database baza(cel.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_URI);
        // Archiwum tylko do odczytu: nic w nim nie może się wykonać ani zmienić.
        SQLite::Statement dolacz(baza, "ATTACH DATABASE ? AS z");
        dolacz.bind(1, (QUrl::fromLocalFile(bazaZArchiwum).toString(QUrl::FullyEncoded) + QStringLiteral("?mode=ro"))
                           .toStdString());
        dolacz.exec();
        QSet<QString> obecne;
        SQLite::Statement kolumny(baza, "SELECT name FROM pragma_table_info('lumo', 'z')");
        while (kolumny.executeStep()) {
            obecne.insert(QString::fromUtf8(kolumny.getColumn(0).getText()));
        }
        QStringList brak, cele, wartosci;
        for (const Kolumna& k : KOLUMNY) {
            if (k.wymagana && !obecne.contains(QString::fromLatin1(k.nazwa))) {
                brak.append(QString::fromLatin1(k.nazwa));
            }
            cele.append(QString::fromLatin1(k.nazwa));
            wartosci.append(wyrazenie(k, obecne));
        }
        if (!brak.isEmpty()) {
            throw Blad(QStringLiteral("w tabeli zdarzeń bazy z archiwum brakuje kolumn: %1").arg(brak.join(u", ")));
        }
        baza.exec("BEGIN");
        baza.exec("DELETE FROM main.lumo");
        // Powtórzone id dostaje nowe (pierwszy wiersz zostaje przy swoim); ten sam opis w tym samym dniu
        // to jedno zdarzenie.
        const QString id = wartosci.takeFirst();
        wartosci.prepend(QStringLiteral("CASE WHEN row_number() OVER (PARTITION BY %1) = 1 THEN %1 END").arg(id));
        baza.exec(QStringLiteral("INSERT OR IGNORE INTO main.lumo (%1) SELECT %2 FROM z.lumo AS z")
                      .arg(cele.join(u", "), wartosci.join(u", "))
                      .toStdString());
        baza.exec("COMMIT");
        baza.exec("DETACH DATABASE z");
    } catch (const SQLite::Exception& e) {
        QFile::remove(cel);
        throw Blad(
            QStringLiteral("nie można przepisać zdarzeń z bazy z archiwum (%1)").arg(QString::fromUtf8(e.what())));
    } catch (const Blad&) {
        QFile::remove(cel);
        throw;
    }
}

} // namespace DaneZBazyKopii
