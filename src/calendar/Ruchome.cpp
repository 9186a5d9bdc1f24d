/*
 * Dates the fixed list of movable feasts for a year by offsetting each from Easter, then writes
 * them through Zdarzenia as the movable-feast derived set. wypelnijRok writes one given year
 * without the reminder flag. wypelnijNajblizsze picks this or next year's date for each feast
 * separately and sets the reminder flag. Both go through zapisz, which hands the whole list to
 * zastapPochodne in one call.
 */
#include "calendar/Ruchome.h"

#include "events/Zdarzenia.h"
#include "core/Zegar.h"

#include <array>

namespace {

struct Swieto {
    const char* opis;
    int odWielkanocy; // dni od Niedzieli Wielkanocnej
    QLatin1String rodzaj;
};

// The array order is the order rows are written. Offsets are days from Easter: in 2025 Easter is
// April 20, so Boże Ciało at +60 falls on June 19.
constexpr std::array<Swieto, 12> swieta = {{{"Wielkanoc", 0, Rodzaj::Swieto},
                                            {"Poniedziałek Wielkanocny", 1, Rodzaj::Swieto},
                                            {"Wielka Sobota", -1, Rodzaj::Wazny},
                                            {"Wielki Piątek", -2, Rodzaj::Wazny},
                                            {"Wielki Czwartek", -3, Rodzaj::Wazny},
                                            {"Tłusty Czwartek", -52, Rodzaj::Wazny},
                                            {"Boże Ciało", 60, Rodzaj::Swieto},
                                            {"Popielec", -46, Rodzaj::Wazny},
                                            {"Niedziela Palmowa", -7, Rodzaj::Wazny},
                                            {"Wniebowstąpienie Pańskie", 42, Rodzaj::Wazny},
                                            {"Zielone Świątki", 49, Rodzaj::Wazny},
                                            {"Niedziela Miłosierdzia Bożego", 7, Rodzaj::Wazny}}};

} // namespace

std::vector<SwietoRuchome> swietaRuchome(int rok, const KomunikatRoku& komunikat) {
    const QDate wielkanoc = dataWielkanocy(rok, komunikat);
    std::vector<SwietoRuchome> wynik;
    wynik.reserve(swieta.size());
    for (const Swieto& s : swieta) {
        // dataWielkanocy throws Blad for a year outside 33–2499, so this function throws for such
        // years too.
        wynik.push_back({QString::fromUtf8(s.opis), s.rodzaj, wielkanoc.addDays(s.odWielkanocy)});
    }
    return wynik;
}

Ruchome::Ruchome(Zdarzenia& zdarzenia, const Zegar& zegar, KomunikatRoku komunikat)
    : m_zdarzenia(zdarzenia), m_zegar(zegar), m_komunikat(std::move(komunikat)) {}

void Ruchome::wypelnijRok(int rok) {
    zapisz(swietaRuchome(rok, m_komunikat), false);
}

void Ruchome::wypelnijNajblizsze() {
    // Święto zachowuje tegoroczną datę do końca swojego dnia, od następnego bierze przyszłoroczną;
    // każde rozstrzyga się osobno.
    const QDate dzis = m_zegar.dzis();
    std::vector<SwietoRuchome> wynik = swietaRuchome(dzis.year(), m_komunikat);
    std::vector<SwietoRuchome> przyszloroczne;
    // Index i matches between both vectors because each one is built from the same array in the
    // same order. Next year is computed at most once, and only if some feast has already passed.
    for (std::size_t i = 0; i < wynik.size(); ++i) {
        // Strictly earlier: a feast dated today keeps this year's date.
        if (wynik[i].data < dzis) {
            if (przyszloroczne.empty()) {
                przyszloroczne = swietaRuchome(dzis.year() + 1, m_komunikat);
            }
            wynik[i] = przyszloroczne[i];
        }
    }
    zapisz(wynik, true);
}

void Ruchome::zapisz(const std::vector<SwietoRuchome>& swietaRoku, bool doPrzypomnien) {
    std::vector<Zdarzenie> wiersze;
    wiersze.reserve(swietaRoku.size());
    for (const SwietoRuchome& s : swietaRoku) {
        Zdarzenie z = Zdarzenie::wDniu(s.opis, s.rodzaj, s.data);
        z.rodzaj2 = Rodzaj2::Ruchome;
        if (doPrzypomnien) {
            z.przyp = Przyp::Tak;
        }
        wiersze.push_back(std::move(z));
    }
    m_zdarzenia.zastapPochodne(Pochodne::SwietaRuchome, wiersze);
}
