// Zmiana roku w kalendarzu (powtórzenia cykliczne, święta ruchome, niedziele handlowe) na dużej
// bazie, obok podłogi: te same wiersze usunięte i wstawione jedną przygotowaną instrukcją
// w jednej transakcji przez gołe API SQLite.
#include "GeneratorBazy.h"
#include "Pomiar.h"
#include "calendar/Niedziele.h"
#include "calendar/Ruchome.h"
#include "reminders/Cykle.h"
#include "store/Baza.h"
#include "store/Zapytanie.h"
#include "store/Zegar.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

constexpr const char* KOLUMNY =
    "opis, opis2, data, rodzaj, rodzaj2, rok, miesiac, dzien, przyp, usun, data_dodania, zapas1, zapas2";
constexpr const char* POCHODNE = "usun='gen' OR rodzaj2='ruchome' OR rodzaj='niedziela handlowa'";
constexpr int ROK = 2027;

using Wiersz = std::vector<std::optional<std::string>>;

std::vector<Wiersz> pochodne(sqlite3* db) {
    std::vector<Wiersz> wynik;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, (std::string("SELECT ") + KOLUMNY + " FROM lumo WHERE " + POCHODNE).c_str(), -1, &st,
                       nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
        Wiersz w;
        for (int i = 0; i < sqlite3_column_count(st); ++i) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
            w.push_back(t ? std::optional<std::string>(t) : std::nullopt);
        }
        wynik.push_back(std::move(w));
    }
    sqlite3_finalize(st);
    return wynik;
}

void podloga(sqlite3* db, const std::vector<Wiersz>& wiersze) {
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_exec(db, (std::string("DELETE FROM lumo WHERE ") + POCHODNE).c_str(), nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(
        db, (std::string("INSERT OR IGNORE INTO lumo (") + KOLUMNY + ") VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)").c_str(),
        -1, &st, nullptr);
    for (const Wiersz& w : wiersze) {
        for (size_t i = 0; i < w.size(); ++i) {
            if (w[i]) {
                sqlite3_bind_text(st, static_cast<int>(i + 1), w[i]->c_str(), -1, SQLITE_STATIC);
            } else {
                sqlite3_bind_null(st, static_cast<int>(i + 1));
            }
        }
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication aplikacja(argc, argv);
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("baza.db"));
    generujDuzaBaze(QStringLiteral(NOTULNIK_FOLDER_PROGRAMU "baza.db"), plik);

    Zegar zegar;
    zegar.ustaw(QDateTime(QDate(2026, 12, 15), QTime(12, 0)));
    Baza baza(zegar);
    baza.ustawPlik(plik);
    Zapytanie zapytanie(baza);
    Zapytanie zapytanieInsert(baza);
    Cykle cykle(zapytanie, zapytanieInsert, zegar);
    Ruchome ruchome(zapytanie, zegar);
    Niedziele niedziele(zapytanie, zegar);
    const double program = medianaMs([&] {
        cykle.CykleClick(ROK);
        ruchome.kopiuj_ruchomeClick(ROK);
        niedziele.WypelnijNiedziele(ROK);
    });

    sqlite3* db = nullptr;
    sqlite3_open_v2(plik.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    const std::vector<Wiersz> wiersze = pochodne(db);
    const double floor = medianaMs([&] { podloga(db, wiersze); });
    sqlite3_close(db);
    std::printf("Zmiana roku na %d (%zu wierszy pochodnych): program %.2f ms, podłoga (gołe SQLite) %.2f ms, "
                "stosunek %.2f (cel <= 2)\n",
                ROK, wiersze.size(), program, floor, program / floor);
    return 0;
}
