// Jedno sprawdzenie przypomnień na dużej bazie (z generatorami świąt ruchomych, niedziel handlowych
// i powtórzeń oraz zapytaniem "dni do wystąpienia") obok podłogi: te same instrukcje przez gołe API
// SQLite, każdy generator w jednej transakcji, na tym samym zegarze bazy.
#include "GeneratorBazy.h"
#include "Pomiar.h"
#include "reminders/Sprawdzanie.h"
#include "reminders/WarunekPrzypomnien.h"
#include "store/Magazyn.h"
#include "store/Zegar.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

constexpr const char* KOLUMNY =
    "opis, opis2, data, rodzaj, rodzaj2, rok, miesiac, dzien, przyp, usun, data_dodania, zapas1, zapas2";

using Wiersz = std::vector<std::optional<std::string>>;

// Jeden generator: jego usunięcie i wiersze, które po nim zostają w tabeli.
struct Generator {
    std::string usun;
    std::string ktore;
    std::string zrodla; // select źródeł przed wstawieniami albo pusto
    std::vector<Wiersz> wiersze;
};

// Każda komórka każdego wiersza odczytana jako tekst.
long long przejdz(sqlite3_stmt* st) {
    long long suma = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int i = 0; i < sqlite3_column_count(st); ++i) {
            suma += sqlite3_column_bytes(st, i) + (sqlite3_column_text(st, i) != nullptr);
        }
    }
    return suma;
}

long long zapytaj(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
    const long long suma = przejdz(st);
    sqlite3_finalize(st);
    return suma;
}

std::vector<Wiersz> wiersze(sqlite3* db, const std::string& ktore) {
    std::vector<Wiersz> wynik;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, (std::string("SELECT ") + KOLUMNY + " FROM lumo WHERE " + ktore).c_str(), -1, &st, nullptr);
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

void przebuduj(sqlite3* db, const Generator& g) {
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_exec(db, g.usun.c_str(), nullptr, nullptr, nullptr);
    if (!g.zrodla.empty()) {
        zapytaj(db, g.zrodla);
    }
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(
        db, (std::string("INSERT OR IGNORE INTO lumo (") + KOLUMNY + ") VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)").c_str(),
        -1, &st, nullptr);
    for (const Wiersz& w : g.wiersze) {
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
    const QString folderProgramu = QStringLiteral(NOTULNIK_FOLDER_PROGRAMU);
    QTemporaryDir katalog;
    const QString dane = katalog.filePath(QStringLiteral("Kalendarz_Notulnik"));
    QDir().mkpath(dane);
    // Duża baza od razu w folderze danych: start jej nie nadpisze.
    generujDuzaBaze(folderProgramu + QStringLiteral("baza.db"), dane + QStringLiteral("/baza.db"));

    Zegar zegar;
    zegar.ustaw(QDateTime(QDate(2025, 6, 15), QTime(12, 0)));
    Magazyn m(Sciezki::zFolderow(folderProgramu, dane), zegar);
    m.uruchom();
    m.ustawienia->zapewnijIOdczytaj(Ustawienia::Grupa::OknoPrzypomnien);
    m.ustawienia->ustaw(&Ustawienia::razy, 999);
    Sprawdzanie sprawdzanie(m);
    qsizetype linii = 0;
    const double program = medianaMs([&] { linii = sprawdzanie.SprawdzClick().linie.size(); });

    sqlite3* db = nullptr;
    sqlite3_open_v2(m.polaczenie.plik().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, zegar.nazwaVfs());
    std::vector<Generator> generatory = {
        {"DELETE FROM lumo WHERE rodzaj2 = \"ruchome\"", "rodzaj2 = 'ruchome'", "", {}},
        {"DELETE FROM lumo WHERE rodzaj = \"niedziela handlowa\"", "rodzaj = 'niedziela handlowa'", "", {}},
        {"DELETE FROM lumo WHERE usun=\"gen\"",
         "usun = 'gen'",
         "SELECT * FROM lumo WHERE usun = \"n01\" OR usun = \"n02\" OR usun = \"n03\" OR usun = \"n06\" OR "
         "usun = \"n12\" ",
         {}},
    };
    size_t pochodnych = 0;
    for (Generator& g : generatory) {
        g.wiersze = wiersze(db, g.ktore);
        pochodnych += g.wiersze.size();
    }
    const std::string select =
        (m.zapytanie1 + warunekPrzypomnien(*m.ustawienia) + QStringLiteral(" order by dni ")).toStdString();
    const double podloga = medianaMs([&] {
        for (const Generator& g : generatory) {
            przebuduj(db, g);
        }
        zapytaj(db, select);
    });
    sqlite3_close(db);

    std::printf("Sprawdzenie przypomnień (%lld linii, %zu wierszy pochodnych): program %.2f ms, podłoga (gołe "
                "SQLite) %.2f ms, stosunek %.2f (cel <= 2)\n",
                static_cast<long long>(linii), pochodnych, program, podloga, program / podloga);
    return 0;
}
