// Zapytanie "dni do wystąpienia" na dużej bazie: przez połączenie programu z odczytem
// do typów Qt, obok tego samego zapytania przez gołe API SQLite w tym samym procesie.
#include "GeneratorBazy.h"
#include "Pomiar.h"
#include "store/Baza.h"
#include "store/TekstPliku.h"
#include "store/Zapytanie.h"
#include "store/Zegar.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <sqlite3.h>

namespace {

long long odczytGolymApi(const QString& plik, const QByteArray& sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(plik.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql.constData(), static_cast<int>(sql.size()), &st, nullptr);
    long long suma = 0;
    const int kolumny = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int i = 0; i < kolumny; ++i) {
            suma += sqlite3_column_bytes(st, i) + (sqlite3_column_text(st, i) != nullptr);
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return suma;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication aplikacja(argc, argv);
    const QString folderProgramu = QStringLiteral(NOTULNIK_FOLDER_PROGRAMU);
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("baza.db"));
    generujDuzaBaze(folderProgramu + QStringLiteral("baza.db"), plik);
    const QString sql =
        wczytajTekst(folderProgramu + QStringLiteral("lista.sql")).tekst + QStringLiteral(" order by dni  ASC ");

    Zegar zegar;
    int wiersze = 0;
    qsizetype odczytane = 0;
    const double program = medianaMs([&] {
        // Jak w programie: połączenie otwierane przy pierwszej instrukcji.
        Baza baza(zegar);
        baza.ustawPlik(plik);
        Zapytanie zapytanie(baza);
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
    const QByteArray sqlUtf8 = sql.toUtf8();
    const double podloga = medianaMs([&] { odczytGolymApi(plik, sqlUtf8); });

    Q_UNUSED(odczytane);
    std::printf(
        "Lista dni do wystąpienia (%d wierszy): program %.2f ms, gołe API SQLite %.2f ms, stosunek %.2f (cel <= 1.5)\n",
        wiersze, program, podloga, program / podloga);
    return 0;
}
