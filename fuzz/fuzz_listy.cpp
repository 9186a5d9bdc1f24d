// Plik listy (.dan) na dowolnych bajtach: odczyt, zapis w kodowaniu odczytu i ponowny odczyt dają
// te same wpisy i to samo kodowanie, a drugi zapis jest bajt w bajt równy pierwszemu.
#include "PomocFuzzera.h"
#include "settings/PlikListy.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    const PlikListy odczyt = PlikListy::zTekstu(dekodujTekst(PomocFuzzera::bajty(dane, rozmiar)));
    const QByteArray zapis = odczyt.bajty();
    const PlikListy ponownie = PlikListy::zTekstu(dekodujTekst(zapis));
    if (ponownie.kodowanie != odczyt.kodowanie) {
        PomocFuzzera::naruszenie(QStringLiteral("kodowanie zmienia się po zapisie: %1 → %2")
                                     .arg(int(odczyt.kodowanie))
                                     .arg(int(ponownie.kodowanie)));
    }
    if (ponownie.wpisy != odczyt.wpisy) {
        PomocFuzzera::naruszenie(QStringLiteral("wpisy zmieniają się po zapisie (%1 → %2)")
                                     .arg(odczyt.wpisy.size())
                                     .arg(ponownie.wpisy.size()));
    }
    if (ponownie.bajty() != zapis) {
        PomocFuzzera::naruszenie(QStringLiteral("drugi zapis różni się od pierwszego"));
    }
    return 0;
}
