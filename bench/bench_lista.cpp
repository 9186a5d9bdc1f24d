// Zapytanie "dni do wystąpienia" na dużej bazie: przez połączenie programu z odczytem
// do typów Qt, obok tego samego zapytania przez gołe API SQLite w tym samym procesie.
#include "GeneratorBazy.h"
#include "GoleSqlite.h"
#include "Pomiar.h"
#include "core/Zegar.h"
#include "db/Baza.h"
#include "db/Zapytanie.h"

#include <QCoreApplication>
#include <cstdio>
#include <sqlite3.h>

int main(int argc, char* argv[]) {
    QCoreApplication aplikacja(argc, argv);
    const QString folderProgramu = QStringLiteral(NOTULNIK_FOLDER_PROGRAMU);
    const DuzaBazaWPliku duza(folderProgramu);
    const QString& plik = duza.plik;
    const QString sql = zapytanieListyPoDniach(folderProgramu);

    Zegar zegar;
    int wiersze = 0;
    qsizetype odczytane = 0;
    // Jak w programie: jedno połączenie i jeden obiekt zapytania na cały przebieg.
    Baza baza(zegar);
    baza.ustawPlik(plik);
    Zapytanie zapytanie(baza);
    const double program = medianaMs([&] {
        zapytanie.otworz(sql);
        wiersze = zapytanie.liczbaWierszy();
        // Każda komórka każdego wiersza odczytana jako typ Qt, jak przy wypełnianiu listy.
        qsizetype suma = 0;
        for (int w = 0; w < wiersze; ++w) {
            for (int k = 0; k < zapytanie.kolumny().size(); ++k) {
                suma += zapytanie.wartosc(w, k).toString().size();
            }
        }
        odczytane = suma;
    });
    const std::string sqlUtf8 = sql.toStdString();
    sqlite3* db = nullptr;
    sqlite3_open_v2(plik.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    baza.zamknij(); // podłoga mierzona bez drugiego otwartego połączenia
    const double podloga = medianaMs([&] { GoleSqlite::odczytajWszystko(db, sqlUtf8); });
    sqlite3_close(db);

    Q_UNUSED(odczytane);
    std::printf(
        "Lista dni do wystąpienia (%d wierszy): program %.2f ms, gołe API SQLite %.2f ms, stosunek %.2f (cel <= 1.5)\n",
        wiersze, program, podloga, program / podloga);
    return 0;
}
