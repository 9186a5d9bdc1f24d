#include "shell/PrzelacznikiStartowe.h"

#include "gui/Autostart.h"
#include "gui/Straznik.h"
#include "settings/Ustawienia.h"

void zastosujPrzelaczniki(Ustawienia& ustawienia, Autostart& autostart, Wiadomosci& wiadomosci) {
    for (const Ustawienia::Klucz& klucz : Ustawienia::klucze()) {
        const auto* pole = std::get_if<bool Ustawienia::*>(&klucz.pole);
        if (klucz.grupa != Ustawienia::Grupa::OknoGlowne || !pole) {
            continue;
        }
        const bool poczatkowo = *pole == &Ustawienia::stStartUkryj;
        const bool wartosc = ustawienia.*(*pole);
        if (wartosc == poczatkowo) {
            continue;
        }
        // Błąd jednego klucza (np. wpisu autostartu) nie zatrzymuje pozostałych.
        strzez(wiadomosci, [&] {
            // "Tak" zapisane ponownie jako "Tak" nie zmienia pliku, a każdy zapis to cały plik
            // z synchronizacją dysku: ten zapis pomijamy. Wpis autostartu odnawiamy.
            if (*pole == &Ustawienia::RunWindows) {
                autostart.wlacz();
            } else if (!wartosc) {
                ustawienia.ustaw(*pole, wartosc);
            }
        });
    }
}
