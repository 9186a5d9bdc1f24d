// Zapis zdarzenia z edytora na dużej bazie, od przycisku do odświeżonej listy: sprawdzenia,
// wstawienie, przebudowa powtórzeń i ponowny odczyt listy. Podłoga: te same instrukcje przez gołe
// API SQLite w tym samym procesie (wstawienie, przebudowa w transakcji, select listy).
#include "GeneratorBazy.h"
#include "GoleSqlite.h"
#include "Pomiar.h"
#include "core/Zegar.h"
#include "db/Baza.h"
#include "db/Zapytanie.h"
#include "events/Cykle.h"
#include "events/ZapisZdarzenia.h"
#include "events/Zdarzenia.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <sqlite3.h>

namespace {

// Editor fields for one birthday event. numer goes into the description, so each timed save adds
// its own row, for example "Pomiar zapisu 3" on the third run.
PolaEdytora urodziny(int numer) {
    PolaEdytora p;
    p.rodzaj = Edytor::Urodziny;
    p.opis = QStringLiteral("Pomiar zapisu %1").arg(numer);
    p.uwagi = QStringLiteral("uwagi");
    p.data = QDate(1990, 3, 4);
    return p;
}

// Floor version of one save. It prepares, binds, steps and finalizes a statement on every call,
// inserting the same eleven text columns.
void wstawGolo(sqlite3* db, int numer) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO lumo (opis, opis2, data, rodzaj, rok, miesiac, dzien, przyp, data_dodania, usun, "
                       "zapas1) VALUES (?,?,?,?,?,?,?,?,?,?,?)",
                       -1, &st, nullptr);
    const std::string opis = "Podłoga zapisu " + std::to_string(numer);
    const char* wartosci[] = {opis.c_str(), "uwagi", "1990-03-04",          "Urodziny", "1990", "03",
                              "04",         "tak",   "2025-06-15 12:00:00", "",         ""};
    // SQLITE_TRANSIENT makes SQLite take its own copy of each bound string during the bind call.
    for (int i = 0; i < 11; ++i) {
        sqlite3_bind_text(st, i + 1, wartosci[i], -1, SQLITE_TRANSIENT);
    }
    sqlite3_step(st);
    sqlite3_finalize(st);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication aplikacja(argc, argv);
    const QString folderProgramu = QStringLiteral(NOTULNIK_FOLDER_PROGRAMU);
    const DuzaBazaWPliku duza(folderProgramu);
    const QString& plik = duza.plik;
    const QString sqlListy = zapytanieListyPoDniach(folderProgramu);

    Zegar zegar;
    // The clock is fixed at noon on 15 June 2025, the same moment the floor writes as
    // data_dodania. Both sides therefore rebuild recurrences from the same day.
    zegar.ustaw(QDateTime(QDate(2025, 6, 15), QTime(12, 0)));
    Baza baza(zegar);
    baza.ustawPlik(plik);
    Zdarzenia zdarzenia(baza);
    Cykle cykle(zdarzenia, zegar);
    // After every successful save, the callback rebuilds recurrences from today onward. The floor
    // repeats this rebuild with przebuduj.
    ZapisZdarzenia zapis(zdarzenia, zegar, [&] { cykle.rozpiszOdDzis(); });
    Zapytanie lista(baza);
    int numer = 0;
    int wierszeListy = 0;
    QElapsedTimer zegarScienny;
    double scienny = 0;
    const double program = medianaMs([&] {
        zegarScienny.start();
        // ++numer comes first, so the first run saves number 1. A failed save aborts, so no timing
        // is ever printed for a run that did not save.
        if (!zapis.zapisz(urodziny(++numer), std::nullopt).zapisano()) {
            std::abort();
        }
        // Jak strona listy po zapisie: cały select i każda komórka jako typ Qt.
        lista.otworz(sqlListy);
        wierszeListy = lista.liczbaWierszy();
        qsizetype suma = 0;
        // Every cell is turned into a string and its length is added up, so the whole result
        // really gets read. suma is not used for anything else.
        for (int w = 0; w < wierszeListy; ++w) {
            for (int k = 0; k < lista.kolumny().size(); ++k) {
                suma += lista.wartosc(w, k).toString().size();
            }
        }
        Q_UNUSED(suma);
        // This is overwritten on each run, so after medianaMs it holds only the last run's wall
        // time.
        scienny = zegarScienny.nsecsElapsed() / 1e6;
    });
    const double sciennyProgramu = scienny;
    // Both the query and the database are closed before the raw handle opens the same file for the
    // floor runs.
    lista.zamknij();
    baza.zamknij();

    sqlite3* db = nullptr;
    sqlite3_open_v2(plik.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // Snapshot of the generated rows (usun='gen') as the program runs left them. Every floor run
    // reinserts exactly these rows.
    const std::vector<GoleSqlite::Wiersz> powtorzenia = GoleSqlite::wiersze(db, "usun='gen'");
    const std::string sqlListyUtf8 = sqlListy.toStdString();
    int numerPodlogi = 0;
    double sciennyPodlogi = 0;
    const double podloga = medianaMs([&] {
        zegarScienny.start();
        wstawGolo(db, ++numerPodlogi);
        // Deletes every usun='gen' row and reinserts the snapshot. przebuduj also gets a SELECT
        // over the rows whose usun is n01, n02, n03, n06 or n12.
        GoleSqlite::przebuduj(db, "DELETE FROM lumo WHERE usun='gen'", powtorzenia,
                              "SELECT * FROM lumo WHERE usun = 'n01' OR usun = 'n02' OR usun = 'n03' OR usun = 'n06' "
                              "OR usun = 'n12'");
        GoleSqlite::odczytajWszystko(db, sqlListyUtf8);
        sciennyPodlogi = zegarScienny.nsecsElapsed() / 1e6;
    });
    sqlite3_close(db);

    // The ratio divides program time by floor time, with a target of 3 or less. For example, 12 ms
    // against 5 ms prints 2.40.
    std::printf(
        "Zapis zdarzenia do odświeżonej listy (%d wierszy listy, %zu powtórzeń): program %.1f ms "
        "(ostatni ściennie %.1f ms), gołe API SQLite %.1f ms (ostatni ściennie %.1f ms), stosunek %.2f (cel <= 3)\n",
        wierszeListy, powtorzenia.size(), program, sciennyProgramu, podloga, sciennyPodlogi, program / podloga);
    return 0;
}
