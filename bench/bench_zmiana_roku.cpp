// Zmiana roku w kalendarzu (powtórzenia cykliczne, święta ruchome, niedziele handlowe) na dużej
// bazie, obok podłogi: te same wiersze usunięte i wstawione jedną przygotowaną instrukcją
// w jednej transakcji przez gołe API SQLite.
#include "GeneratorBazy.h"
#include "GoleSqlite.h"
#include "Pomiar.h"
#include "calendar/Niedziele.h"
#include "calendar/Ruchome.h"
#include "core/Zegar.h"
#include "db/Baza.h"
#include "events/Cykle.h"
#include "events/Zdarzenia.h"

#include <QCoreApplication>
#include <cstdio>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

// One condition covers the derived rows: generated recurrences, movable holidays and trading
// Sundays. It selects the snapshot and also forms the floor's DELETE.
constexpr const char* POCHODNE = "usun='gen' OR rodzaj2='ruchome' OR rodzaj='niedziela handlowa'";
constexpr int ROK = 2027;

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication aplikacja(argc, argv);
    const DuzaBazaWPliku duza(QStringLiteral(NOTULNIK_FOLDER_PROGRAMU));
    const QString& plik = duza.plik;

    Zegar zegar;
    // The clock stays in December 2026 while 2027 is filled, so the benchmark changes to the
    // following year.
    zegar.ustaw(QDateTime(QDate(2026, 12, 15), QTime(12, 0)));
    Baza baza(zegar);
    baza.ustawPlik(plik);
    Zdarzenia zdarzenia(baza);
    Cykle cykle(zdarzenia, zegar);
    Ruchome ruchome(zdarzenia, zegar);
    Niedziele niedziele(zdarzenia, zegar);
    // Each timed run fills all three kinds of derived rows for ROK, in this order.
    const double program = medianaMs([&] {
        cykle.rozpiszRok(ROK);
        ruchome.wypelnijRok(ROK);
        niedziele.wypelnijRok(ROK);
    });

    sqlite3* db = nullptr;
    sqlite3_open_v2(plik.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // Taken after the program runs, so the floor deletes and reinserts exactly the rows the
    // program left. Its count is printed as the number of derived rows.
    const std::vector<GoleSqlite::Wiersz> wiersze = GoleSqlite::wiersze(db, POCHODNE);
    const double floor =
        medianaMs([&] { GoleSqlite::przebuduj(db, std::string("DELETE FROM lumo WHERE ") + POCHODNE, wiersze); });
    sqlite3_close(db);
    // Ratio target of 2 or less. For example, 8 ms against 5 ms prints 1.60.
    std::printf("Zmiana roku na %d (%zu wierszy pochodnych): program %.2f ms, podłoga (gołe SQLite) %.2f ms, "
                "stosunek %.2f (cel <= 2)\n",
                ROK, wiersze.size(), program, floor, program / floor);
    return 0;
}
