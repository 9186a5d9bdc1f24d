// Odpowiedź serwera kalendarza na dowolnych bajtach: czytanie 207 Multi-Status ma skończyć się wynikiem
// albo wyjątkiem Blad, nigdy błędem pamięci, zawieszeniem ani innym wyjątkiem.
#include "PomocFuzzera.h"
#include "core/Blad.h"
#include "sync/Multistatus.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    try {
        const Multistatus::Wynik w = Multistatus::czytaj(PomocFuzzera::bajty(dane, rozmiar));
        for (const Multistatus::Zasob& z : w.zasoby) {
            (void)z.href.size();
        }
    } catch (const Blad&) {
    }
    return 0;
}
