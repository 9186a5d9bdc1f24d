#pragma once

#include "store/ZapytaniaKalendarza.h"

#include <optional>
#include <thread>
#include <vector>

class Baza;

// Pierwszy miesiąc kalendarza czytany na drugim rdzeniu, gdy wątek okien buduje okno główne:
// własne połączenie tylko do odczytu, zamykane zaraz po odczycie. Wiersze oddaje tylko temu samemu
// odczytowi i tylko wtedy, gdy program w tym czasie niczego w bazie nie zmienił; w każdym innym
// wypadku (także po błędzie odczytu w tle) kalendarz czyta sam, jak bez tego.
class MiesiacWTle {
public:
    MiesiacWTle(Baza& baza, OdczytMiesiaca odczyt);
    ~MiesiacWTle();
    MiesiacWTle(const MiesiacWTle&) = delete;
    MiesiacWTle& operator=(const MiesiacWTle&) = delete;

    // Czeka na koniec odczytu w tle.
    void czekaj();
    // Czeka na koniec odczytu; wiersze oddaje najwyżej raz.
    std::optional<std::vector<WierszKalendarza>> odbierz(const OdczytMiesiaca& odczyt);

private:
    Baza& m_baza;
    const OdczytMiesiaca m_odczyt;
    sqlite3* const m_polaczenie;
    const long long m_zmiany;
    std::optional<std::vector<WierszKalendarza>> m_wiersze; // pisze tylko wątek, czytane po join
    std::thread m_watek;
};
