#include "settings/Zaopatrzenie.h"

#include "core/Blad.h"
#include "core/TekstPliku.h"
#include "core/Zegar.h"
#include "db/BledySqlite.h"
#include "db/LimitCzasu.h"
#include "settings/PrzerwanyImport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

namespace Zaopatrzenie {

namespace {

constexpr int CZEKANIE_NA_BLOKADE_MS = 5000;

} // namespace

std::optional<QString> brakPlikuWymaganego(const Sciezki& sciezki) {
    for (const auto* nazwa : {"baza.db", "lista.sql"}) {
        const QString sciezka = sciezki.program(QString::fromLatin1(nazwa));
        if (!QFileInfo::exists(sciezka)) {
            return QStringLiteral("Brak pliku „%1” w folderze programu. Zainstaluj program ponownie.").arg(sciezka);
        }
    }
    return std::nullopt;
}

QStringList brakujacePlikiPomocnicze(const Sciezki& sciezki) {
    QStringList komunikaty;
    for (const auto* nazwa : {"lista2.sql", "icons/lupa.png"}) {
        const QString sciezka = sciezki.program(QString::fromLatin1(nazwa));
        if (!QFileInfo::exists(sciezka)) {
            komunikaty.append(
                QStringLiteral("Brak pliku „%1” w folderze programu. Program działa dalej bez niego; aby go "
                               "przywrócić, zainstaluj program ponownie.")
                    .arg(sciezka));
        }
    }
    return komunikaty;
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
        QFile::copy(sciezki.program(nazwa), cel);
    }
}

PlikListy zaladujListe(const Sciezki& sciezki, const QString& nazwa) {
    kopiujJesliBrak(sciezki, nazwa);
    if (!QFileInfo::exists(sciezki.dane(nazwa))) {
        return {};
    }
    return PlikListy::wczytaj(sciezki.dane(nazwa));
}

namespace {

// Na sprawdzenie stron przy starcie najwyżej tyle; dłuższe przerywa się, a baza uchodzi za dobrą.
constexpr qint64 BUDZET_SPRAWDZENIA_MS = 1000;

// Pierwszy błąd z "quick_check" (uszkodzone strony tabel i indeksów) albo nic.
std::optional<QString> bladStron(SQLite::Database& baza) {
    const LimitCzasu limit(baza.getHandle(), BUDZET_SPRAWDZENIA_MS);
    try {
        SQLite::Statement sprawdzenie(baza, "PRAGMA quick_check(1)");
        const QString wynik =
            sprawdzenie.executeStep() ? QString::fromUtf8(sprawdzenie.getColumn(0).getText()) : QString();
        return wynik == QStringLiteral("ok") ? std::nullopt : std::optional<QString>(wynik);
    } catch (const SQLite::Exception& e) {
        if ((e.getErrorCode() & 0xFF) == SQLITE_INTERRUPT) {
            return std::nullopt;
        }
        throw;
    }
}

} // namespace

BadanieBazy zbadajBaze(const QString& sciezka) {
    try {
        // Czekanie jak przy zwykłej pracy: baza zajęta przez inny proces nie jest uszkodzona.
        // Do zapisu (bez tworzenia): gorący dziennik po przerwanym zapisie SQLite wtedy po prostu wycofuje;
        // plik bez prawa zapisu SQLite i tak otwiera tylko do odczytu.
        SQLite::Database baza(sciezka.toStdString(), SQLite::OPEN_READWRITE, CZEKANIE_NA_BLOKADE_MS);
        SQLite::Statement zapytanie(baza, "SELECT count(*) FROM sqlite_master WHERE type='table' AND name='lumo'");
        const bool jestLumo = zapytanie.executeStep() && zapytanie.getColumn(0).getInt() == 1;
        if (!jestLumo) {
            return {StanBazy::Uszkodzona, {}};
        }
        if (auto blad = bladStron(baza)) {
            return {StanBazy::Uszkodzona, *blad};
        }
        return {StanBazy::Dobra, {}};
    } catch (const SQLite::Exception& e) {
        const int kod = e.getErrorCode() & 0xFF;
        const QString powod = BledySqlite::opis(e);
        // Tylko o tym, co SQLite uznał za nie-bazę albo uszkodzenie, wiemy, że nie da się z tym pracować.
        return {kod == SQLITE_NOTADB || kod == SQLITE_CORRUPT ? StanBazy::Uszkodzona : StanBazy::Niedostepna, powod};
    }
}

bool jestBazaProgramu(const QString& sciezka) {
    return zbadajBaze(sciezka).stan == StanBazy::Dobra;
}

std::optional<QString> odsunUszkodzonaBaze(const Sciezki& sciezki, const Zegar& zegar) {
    const QString sciezka = sciezki.dane(QStringLiteral("baza.db"));
    if (!QFileInfo::exists(sciezka)) {
        return std::nullopt;
    }
    const BadanieBazy badanie = zbadajBaze(sciezka);
    if (badanie.stan == StanBazy::Dobra) {
        return std::nullopt;
    }
    if (badanie.stan == StanBazy::Niedostepna) {
        return QStringLiteral("Nie można sprawdzić bazy danych „%1” (%2). Plik zostaje na swoim miejscu; jeśli "
                              "używa go inny program, zamknij go i uruchom Kalendarz & Notulnik ponownie.")
            .arg(sciezka, badanie.powod);
    }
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

void usunPozostalyDziennik(const Sciezki& sciezki) {
    const QString baza = sciezki.dane(QStringLiteral("baza.db"));
    const QString dziennik = baza + QStringLiteral("-journal");
    if (!QFileInfo::exists(baza) || !QFileInfo::exists(dziennik)) {
        return;
    }
    try {
        // Bez czekania: zajęta baza znaczy, że dziennik należy do czyjegoś trwającego zapisu.
        SQLite::Database polaczenie(baza.toStdString(), SQLite::OPEN_READWRITE);
        polaczenie.exec("BEGIN EXCLUSIVE");
        QFile::remove(dziennik);
        polaczenie.exec("COMMIT");
    } catch (const SQLite::Exception&) {
    }
}

Wynik przygotuj(const Sciezki& sciezki, const Zegar& zegar) {
    Wynik wynik;
    wynik.komunikaty = brakujacePlikiPomocnicze(sciezki);
    utworzFolderDanych(sciezki);
    // Zapis pliku przerwany zabiciem programu zostawia plik tymczasowy; sam plik jest nietknięty.
    usunResztkiZapisow(sciezki.PathAppData);
    // Przed czytaniem i kopiowaniem plików startowych: brak pliku po przerwanej podmianie to nie pierwszy start.
    if (auto komunikat = PrzerwanyImport::uporzadkuj(sciezki)) {
        wynik.komunikaty.append(*komunikat);
    }
    wynik.wybraneGodziny = zaladujListe(sciezki, QStringLiteral("list_godz.dan"));
    wynik.oferowaneGodziny = zaladujListe(sciezki, QStringLiteral("combo_godz.dan"));
    // Godzina w obu listach to przeniesienie przerwane między zapisami plików: zostaje wybrana.
    for (const QString& godzina : wynik.wybraneGodziny.wpisy) {
        wynik.oferowaneGodziny.wpisy.removeAll(godzina);
    }
    kopiujJesliBrak(sciezki, QStringLiteral("ustawienia.ini"));
    if (auto komunikat = odsunUszkodzonaBaze(sciezki, zegar)) {
        wynik.komunikaty.append(*komunikat);
    }
    usunPozostalyDziennik(sciezki);
    kopiujJesliBrak(sciezki, QStringLiteral("baza.db"));
    return wynik;
}

} // namespace Zaopatrzenie
