#pragma once

#include "exchange/WpisImportu.h"

#include <QDate>
#include <vector>

class LiniePliku;

// Zdarzenia kalendarza iCalendar (biblioteka libical). Całodniowe co rok: urodziny, gdy kategoria, nazwa
// albo znacznik programu mówi o urodzinach, inaczej rocznice; od dnia późniejszego niż dziś przypomnienia
// co rok. Reszta jednorazowa albo co 1, 2, 3, 6 lub 12 miesięcy: przypomnienia z godziną czasu polskiego.
// Powtarzania, których program nie zna, odwołane zdarzenia i serie z odwołanymi albo przeniesionymi
// przyszłymi dniami wracają z powodem pominięcia.
namespace ImportICalendar {

std::vector<WpisImportu> czytaj(const LiniePliku& linie, const QDate& dzis);

} // namespace ImportICalendar
