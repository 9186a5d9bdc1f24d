// Jedno sprawdzenie przypomnień na dużej bazie (z generatorami świąt ruchomych, niedziel handlowych
// i powtórzeń oraz zapytaniem "dni do wystąpienia") obok podłogi: te same instrukcje przez gołe API
// SQLite, każdy generator w jednej transakcji, na tym samym zegarze bazy.
#include "DuzyMagazyn.h"
#include "GoleSqlite.h"
#include "Pomiar.h"
#include "core/Zegar.h"
#include "events/Magazyn.h"
#include "reminders/Sprawdzanie.h"
#include "reminders/WarunekPrzypomnien.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Jeden generator: jego usunięcie, select źródeł (albo pusto) i wiersze, które po nim zostają.
struct Generator {
    std::string usun;
    std::string ktore;
    std::string zrodla;
    std::vector<GoleSqlite::Wiersz> wiersze;
};

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication aplikacja(argc, argv);
    DuzyMagazyn duza(QStringLiteral(NOTULNIK_FOLDER_PROGRAMU));
    Magazyn& m = duza.m;
    const Zegar& zegar = duza.zegar;
    m.ustawienia->zapewnijIOdczytaj(Ustawienia::Grupa::OknoPrzypomnien);
    m.ustawienia->ustaw(&Ustawienia::razy, 999);
    Sprawdzanie sprawdzanie(m);
    qsizetype linii = 0;
    const double program = medianaMs([&] { linii = sprawdzanie.sprawdzTeraz().linie.size(); });

    sqlite3* db = nullptr;
    sqlite3_open_v2(m.baza.plik().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, zegar.nazwaVfs());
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
        g.wiersze = GoleSqlite::wiersze(db, g.ktore);
        pochodnych += g.wiersze.size();
    }
    const std::string select =
        (m.zapytanie1 + warunekPrzypomnien(*m.ustawienia) + QStringLiteral(" order by dni ")).toStdString();
    const double podloga = medianaMs([&] {
        for (const Generator& g : generatory) {
            GoleSqlite::przebuduj(db, g.usun, g.wiersze, g.zrodla);
        }
        GoleSqlite::odczytajWszystko(db, select);
    });
    sqlite3_close(db);

    std::printf("Sprawdzenie przypomnień (%lld linii, %zu wierszy pochodnych): program %.2f ms, podłoga (gołe "
                "SQLite) %.2f ms, stosunek %.2f (cel <= 2)\n",
                static_cast<long long>(linii), pochodnych, program, podloga, program / podloga);
    return 0;
}
