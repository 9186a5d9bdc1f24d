/*
 * Holds the three generators of derived rows and rewrites all of them for one year, always in the
 * order cycles, movable feasts, trading Sundays.
 */
#include "calendar/PochodneRoku.h"

PochodneRoku::PochodneRoku(Zdarzenia& zdarzenia, const Zegar& zegar, KomunikatRoku komunikat)
    : m_cykle(zdarzenia, zegar), m_ruchome(zdarzenia, zegar, komunikat), m_niedziele(zdarzenia, zegar, komunikat) {}

bool PochodneRoku::przeliczany(int rok) {
    return rok > 1800 && rok < 2200;
}

void PochodneRoku::przelicz(int rok) {
    m_cykle.rozpiszRok(rok);
    m_ruchome.wypelnijRok(rok);
    m_niedziele.wypelnijRok(rok);
}
