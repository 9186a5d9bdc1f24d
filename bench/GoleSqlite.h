#pragma once

// Podłogi pomiarów: te same instrukcje przez gołe API SQLite, bez warstw programu.
#include <optional>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace GoleSqlite {

// Kolumny tabeli lumo zapisywane przez generatory (bez id).
inline constexpr const char* KOLUMNY =
    "opis, opis2, data, rodzaj, rodzaj2, rok, miesiac, dzien, przyp, usun, data_dodania, zapas1, zapas2";

using Wiersz = std::vector<std::optional<std::string>>;

// Wykonuje select i czyta każdą komórkę każdego wiersza jako tekst; zwraca sumę kontrolną.
inline long long odczytajWszystko(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &st, nullptr);
    long long suma = 0;
    const int kolumny = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int i = 0; i < kolumny; ++i) {
            suma += sqlite3_column_bytes(st, i) + (sqlite3_column_text(st, i) != nullptr);
        }
    }
    sqlite3_finalize(st);
    return suma;
}

// Wiersze lumo spełniające warunek, w kolumnach KOLUMNY.
inline std::vector<Wiersz> wiersze(sqlite3* db, const std::string& warunek) {
    std::vector<Wiersz> wynik;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, (std::string("SELECT ") + KOLUMNY + " FROM lumo WHERE " + warunek).c_str(), -1, &st,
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

// Przebudowa jak w generatorze: usunięcie, ewentualny select źródeł i wstawienia jedną
// przygotowaną instrukcją, wszystko w jednej transakcji.
inline void przebuduj(sqlite3* db, const std::string& usuniecie, const std::vector<Wiersz>& wiersze,
                      const std::string& selectZrodel = {}) {
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_exec(db, usuniecie.c_str(), nullptr, nullptr, nullptr);
    if (!selectZrodel.empty()) {
        odczytajWszystko(db, selectZrodel);
    }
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

} // namespace GoleSqlite
