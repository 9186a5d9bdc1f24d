/*
 * Prepares the per-user data folder before the database is used. It checks that the program folder
 * holds the required files, creates the data folder, and copies the default lists, settings and
 * starting database into it when they are missing. A baza.db without the lumo table is moved aside
 * under a timestamped name. przygotuj relies on the order: the damaged file is renamed before the
 * copy, so the same run puts a fresh copy of the starting database in its place.
 */
#include "store/Zaopatrzenie.h"

#include "store/Blad.h"
#include "store/Zegar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace Zaopatrzenie {

std::optional<QString> brakPlikuWymaganego(const Sciezki& sciezki) {
    for (const auto* nazwa : {"baza.db", "lista.sql"}) {
        const QString sciezka = sciezki.program(QString::fromLatin1(nazwa));
        if (!QFileInfo::exists(sciezka)) {
            return QStringLiteral("Brak pliku „%1” w folderze programu. Zainstaluj program ponownie.").arg(sciezka);
        }
    }
    return std::nullopt;
}

void utworzFolderDanych(const Sciezki& sciezki) {
    QDir folder(sciezki.PathAppData);
    if (folder.exists()) {
        return;
    }
    // Na świeżym koncie nie ma jeszcze ~/.local/share: tworzymy też folder nadrzędny.
    if (!QDir().mkpath(sciezki.PathAppData)) {
        throw Blad(QStringLiteral("Nie można utworzyć folderu danych „%1”.").arg(sciezki.PathAppData));
    }
}

void kopiujJesliBrak(const Sciezki& sciezki, const QString& nazwa) {
    const QString cel = sciezki.dane(nazwa);
    if (!QFileInfo::exists(cel)) {
        // The result of the copy is ignored here; zaladujListe checks afterwards whether the file
        // exists.
        QFile::copy(sciezki.program(nazwa), cel);
    }
}

PlikListy zaladujListe(const Sciezki& sciezki, const QString& nazwa) {
    kopiujJesliBrak(sciezki, nazwa);
    // When neither the user's file nor the program's template exists, an empty list is returned
    // instead of an error.
    if (!QFileInfo::exists(sciezki.dane(nazwa))) {
        return {};
    }
    return PlikListy::wczytaj(sciezki.dane(nazwa));
}

bool jestBazaProgramu(const QString& sciezka) {
    try {
        SQLite::Database baza(sciezka.toStdString(), SQLite::OPEN_READONLY);
        SQLite::Statement zapytanie(baza, "SELECT count(*) FROM sqlite_master WHERE type='table' AND name='lumo'");
        // The file counts as a program database only if exactly one table named lumo exists; a
        // file that cannot be opened or queried gives false through the exception.
        return zapytanie.executeStep() && zapytanie.getColumn(0).getInt() == 1;
    } catch (const SQLite::Exception&) {
        return false;
    }
}

std::optional<QString> odsunUszkodzonaBaze(const Sciezki& sciezki, const Zegar& zegar) {
    const QString sciezka = sciezki.dane(QStringLiteral("baza.db"));
    if (!QFileInfo::exists(sciezka) || jestBazaProgramu(sciezka)) {
        return std::nullopt;
    }
    // The timestamp goes down to seconds, so files moved aside in different runs keep distinct
    // names and do not overwrite each other.
    const QString odsunieta = sciezki.dane(
        QStringLiteral("baza-uszkodzona-%1.db").arg(zegar.teraz().toString(QStringLiteral("yyyy-MM-dd_HHmmss"))));
    if (!QFile::rename(sciezka, odsunieta)) {
        throw Blad(
            QStringLiteral("Plik „%1” nie jest czytelną bazą danych programu i nie można go przenieść w bezpieczne "
                           "miejsce. Sprawdź prawa dostępu do folderu danych.")
                .arg(sciezka));
    }
    return QStringLiteral("Plik „%1” nie jest czytelną bazą danych programu. Przeniesiono go do „%2”, a program "
                          "zaczyna z nową bazą.")
        .arg(sciezka, odsunieta);
}

Wynik przygotuj(const Sciezki& sciezki, const Zegar& zegar) {
    Wynik wynik;
    utworzFolderDanych(sciezki);
    wynik.wybraneGodziny = zaladujListe(sciezki, QStringLiteral("list_godz.dan"));
    wynik.oferowaneGodziny = zaladujListe(sciezki, QStringLiteral("combo_godz.dan"));
    kopiujJesliBrak(sciezki, QStringLiteral("ustawienia.ini"));
    if (auto komunikat = odsunUszkodzonaBaze(sciezki, zegar)) {
        wynik.komunikaty.append(*komunikat);
    }
    kopiujJesliBrak(sciezki, QStringLiteral("baza.db"));
    return wynik;
}

} // namespace Zaopatrzenie
