// Przebudowa powtórzeń 1000 przypomnień miesięcznych (12 000 wierszy) na dużej bazie
// wobec podłogi: te same wiersze jedną przygotowaną instrukcją w jednej transakcji, gołe API SQLite.
#include "core/Zegar.h"
#include "events/Cykle.h"
#include "events/Magazyn.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

// 1000 monthly sources, 20000 plain events and 7 timed rounds for each side.
constexpr int zrodel = 1000;
constexpr int zwyklych = 20000;
constexpr int powtorzen = 7;

// Duża baza: zwykłe zdarzenia użytkownika i źródła cykli "n01".
void wypelnij(Magazyn& m) {
    // All 21000 inserts run in one transaction.
    m.baza.transakcja([&] {
        for (int i = 0; i < zwyklych + zrodel; ++i) {
            // Spreads dates by i*37 mod 27000 days: i=1000 gives 37000 % 27000 = 10000 days after
            // 1950-01-01.
            const QDate data = QDate(1950, 1, 1).addDays(i * 37 % 27000);
            // The last zrodel rows (i = 20000..20999) are the recurring "n01" sources with a 07:45
            // time.
            const bool cykl = i >= zwyklych;
            m.zapytania.wykonaj(
                QStringLiteral("INSERT INTO lumo (opis, opis2, data, rodzaj, rok, miesiac, dzien, przyp, "
                               "usun, zapas1) VALUES (:opis, :opis2, :data, :rodzaj, :rok, :mc, :dz, 'tak', "
                               ":usun, :godz)"),
                {{QStringLiteral("opis"), QStringLiteral("Zdarzenie numer %1").arg(i)},
                 {QStringLiteral("opis2"), i % 3 == 0 ? QStringLiteral("uwagi") : QString()},
                 {QStringLiteral("data"), data.toString(Qt::ISODate)},
                 {QStringLiteral("rodzaj"), cykl ? QStringLiteral("Przypomnienie") : QStringLiteral("Urodziny")},
                 {QStringLiteral("rok"), data.toString(QStringLiteral("yyyy"))},
                 {QStringLiteral("mc"), data.toString(QStringLiteral("MM"))},
                 {QStringLiteral("dz"), data.toString(QStringLiteral("dd"))},
                 {QStringLiteral("usun"), cykl ? QStringLiteral("n01") : QString()},
                 {QStringLiteral("godz"), cykl ? QStringLiteral("07:45") : QString()}});
        }
    });
}

// The field order follows the brace initialisation in wygenerowane, not the SELECT column order.
// rok and idZrodla are read as integers.
struct Wiersz {
    std::string opis, miesiac, dzien, data, rodzaj, godzina, przyp, opis2;
    int rok;
    sqlite3_int64 idZrodla;
};

std::vector<Wiersz> wygenerowane(sqlite3* db) {
    std::vector<Wiersz> wynik;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT opis, rok, miesiac, dzien, zapas2, data, rodzaj, zapas1, przyp, opis2 FROM lumo "
                       "WHERE usun = 'gen'",
                       -1, &st, nullptr);
    // A NULL cell becomes an empty string. podloga restores NULL only for opis2, and every other
    // column is written back as empty text.
    auto tekst = [st](int i) {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
        return std::string(t ? t : "");
    };
    while (sqlite3_step(st) == SQLITE_ROW) {
        // Maps SELECT indexes 0,2,3,5,6,7,8,9 to the text fields, 1 to rok and 4 (zapas2) to
        // idZrodla.
        wynik.push_back({tekst(0), tekst(2), tekst(3), tekst(5), tekst(6), tekst(7), tekst(8), tekst(9),
                         sqlite3_column_int(st, 1), sqlite3_column_int64(st, 4)});
    }
    sqlite3_finalize(st);
    return wynik;
}

// Podłoga: usunięcie i te same wstawienia jedną przygotowaną instrukcją w jednej transakcji.
void podloga(sqlite3* db, const std::vector<Wiersz>& wiersze) {
    // BEGIN and COMMIT put the delete and all inserts in one transaction, matching the single
    // transaction the floor stands for.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    // Removing the previous "gen" rows first means each round inserts the same rows into the same
    // table state.
    sqlite3_exec(db, "DELETE FROM lumo WHERE usun='gen'", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT OR IGNORE INTO lumo (opis, rok, miesiac, dzien, usun, zapas2, data, rodzaj, zapas1, "
                       "przyp, opis2) VALUES (?, ?, ?, ?, 'gen', ?, ?, ?, ?, ?, ?)",
                       -1, &st, nullptr);
    // SQLITE_STATIC is enough here because the strings in wiersze outlive each step. reset lets
    // the one prepared statement be reused for the next row.
    for (const Wiersz& w : wiersze) {
        sqlite3_bind_text(st, 1, w.opis.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_int(st, 2, w.rok);
        sqlite3_bind_text(st, 3, w.miesiac.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 4, w.dzien.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_int64(st, 5, w.idZrodla);
        sqlite3_bind_text(st, 6, w.data.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 7, w.rodzaj.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 8, w.godzina.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 9, w.przyp.c_str(), -1, SQLITE_STATIC);
        if (w.opis2.empty()) {
            sqlite3_bind_null(st, 10);
        } else {
            sqlite3_bind_text(st, 10, w.opis2.c_str(), -1, SQLITE_STATIC);
        }
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

// Takes the vector by value so that sorting leaves the caller's copy unchanged. With 7 values it
// returns index 3.
double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir katalog;
    Zegar zegar;
    // With a fixed clock, the rebuild from today covers the same period on every run.
    zegar.ustaw(QDateTime(QDate(2025, 6, 15), QTime(12, 0)));
    Magazyn m(Sciezki::zFolderow(QStringLiteral(NOTULNIK_FOLDER_PROGRAMU), katalog.filePath(QStringLiteral("dane"))),
              zegar);
    m.uruchom();
    wypelnij(m);
    Cykle cykle(m.zdarzenia, zegar);
    // The first call warms up and also creates the generated rows that wygenerowane reads back for
    // the floor.
    cykle.rozpiszOdDzis(); // rozgrzewka, a zarazem wiersze dla podłogi

    sqlite3* db = nullptr;
    // A second, raw connection to the same file, used both to read the rows and to run the floor.
    sqlite3_open_v2(m.baza.plik().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // Read once, so every floor round inserts exactly this set of rows.
    const std::vector<Wiersz> wiersze = wygenerowane(db);

    std::vector<double> program, goly;
    QElapsedTimer t;
    // Program and floor alternate within each round, so both run under similar machine conditions.
    for (int i = 0; i < powtorzen; ++i) {
        t.start();
        cykle.rozpiszOdDzis();
        program.push_back(t.nsecsElapsed() / 1e6);
        t.start();
        podloga(db, wiersze);
        goly.push_back(t.nsecsElapsed() / 1e6);
    }
    sqlite3_close(db);

    const double p = mediana(program);
    const double g = mediana(goly);
    // Total rows = plain + sources + generated. With 12000 generated rows this is 33000.
    std::printf("Przebudowa powtórzeń: %d źródeł, %zu wierszy, baza %d wierszy\n", zrodel, wiersze.size(),
                zwyklych + zrodel + static_cast<int>(wiersze.size()));
    std::printf("program: %.1f ms, podłoga (gołe SQLite): %.1f ms, stosunek %.2fx (cel <= 2x)\n", p, g, p / g);
    return 0;
}
