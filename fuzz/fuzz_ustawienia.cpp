// Plik ustawień na dowolnych bajtach: odczyt, dopisanie brakujących kluczy i zapis licznika nie zmieniają
// żadnej innej odczytanej wartości, tekst ma najwyżej 2047 znaków, a dni wyprzedzenia są w 0–365.
#include "PomocFuzzera.h"
#include "core/Blad.h"
#include "settings/Ustawienia.h"

#include <limits>
#include <variant>

namespace {

using U = Ustawienia;
constexpr U::Grupa GRUPY[] = {U::Grupa::OknoGlowne, U::Grupa::OknoPrzypomnien, U::Grupa::OknoOpisow};

void porownaj(const U& przed, const U& po, const char* krok) {
    for (const U::Klucz& k : U::klucze()) {
        const bool rowne = std::visit([&](auto pole) { return przed.*pole == po.*pole; }, k.pole);
        if (!rowne && k.pole != U::Pole(&U::licznik)) {
            PomocFuzzera::naruszenie(
                QStringLiteral("%1 zmienia wartość „%2”").arg(QLatin1String(krok), QLatin1String(k.nazwa)));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    const QString sciezka =
        PomocFuzzera::plikWejscia(QStringLiteral("ustawienia.ini"), PomocFuzzera::bajty(dane, rozmiar));
    U odczyt(sciezka);
    for (U::Grupa g : GRUPY) {
        odczyt.odczytaj(g);
    }
    for (const QString* tekst : {&odczyt.dni, &odczyt.CzasEkran, &odczyt.baza_, &odczyt.OpisReakcja}) {
        if (tekst->size() > 2047) {
            PomocFuzzera::naruszenie(QStringLiteral("wartość dłuższa niż 2047 znaków"));
        }
    }
    const int dni = dniWyprzedzenia(odczyt.dni);
    if (dni < 0 || dni > 365) {
        PomocFuzzera::naruszenie(QStringLiteral("dni wyprzedzenia %1").arg(dni));
    }

    // Tak jak start programu: brakujące klucze dopisane, potem licznik zapisany w tym samym pliku.
    U start(sciezka);
    try {
        for (U::Grupa g : GRUPY) {
            start.zapewnijIOdczytaj(g);
        }
        start.ustaw(&U::licznik, start.licznik < std::numeric_limits<int>::max() ? start.licznik + 1 : 0);
    } catch (const Blad&) {
        return 0; // odmowa zapisu to nie błąd czytania
    }
    porownaj(odczyt, start, "dopisanie brakujących kluczy");
    U ponownie(sciezka);
    for (U::Grupa g : GRUPY) {
        ponownie.odczytaj(g);
    }
    porownaj(odczyt, ponownie, "zapis pliku");
    if (!start.INI.bladOdczytu() && ponownie.licznik != start.licznik) {
        PomocFuzzera::naruszenie(
            QStringLiteral("licznik po zapisie %1, a miał być %2").arg(ponownie.licznik).arg(start.licznik));
    }
    return 0;
}
