// Czytanie plików do importu na dowolnych bajtach: sprawdzenie wierszy, libical, libvformat i zamiana
// na wpisy. Zły plik ma skończyć się wyjątkiem Blad, nigdy błędem pamięci, zawieszeniem ani innym wyjątkiem.
#include "core/Blad.h"
#include "exchange/CzytanieImportu.h"
#include "exchange/LiniePliku.h"

#include <QDate>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    const QByteArray bajty(reinterpret_cast<const char*>(dane), static_cast<qsizetype>(rozmiar));
    try {
        const LiniePliku linie(QStringLiteral("fuzz"), bajty);
        const std::vector<WpisImportu> wpisy = wczytajDoImportu(linie, QDate(2026, 12, 16));
        for (const WpisImportu& w : wpisy) {
            (void)w.zdarzenie();
        }
    } catch (const Blad&) {
    }
    return 0;
}
