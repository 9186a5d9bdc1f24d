#pragma once

#include "calendar/Niedziele.h"
#include "calendar/Ruchome.h"
#include "events/Cykle.h"

class Zdarzenia;
class Zegar;

// Wiersze pochodne roku pokazanego w kalendarzu. Kalendarz pokazuje święta ruchome i niedziele
// handlowe po miesiącu i dniu, bez względu na rok, więc przy każdej zmianie roku pisze je od nowa.
class PochodneRoku {
public:
    PochodneRoku(Zdarzenia& zdarzenia, const Zegar& zegar, KomunikatRoku komunikat = {});

    // Lata, dla których kalendarz przelicza wiersze pochodne (1801–2199).
    static bool przeliczany(int rok);

    // Powtórzenia cykliczne, święta ruchome, niedziele handlowe — w tej kolejności, bo od niej
    // zależy kolejność pasków dnia (Niedziela Palmowa: najpierw srebrny, potem pomarańczowy).
    void przelicz(int rok);

private:
    Cykle m_cykle;
    Ruchome m_ruchome;
    Niedziele m_niedziele;
};
