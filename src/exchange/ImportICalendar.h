#pragma once

#include "exchange/WpisImportu.h"

#include <QDate>
#include <vector>

class LiniePliku;
struct PostepCzytania;

// Zdarzenia kalendarza iCalendar (biblioteka libical). Całodniowe co rok: urodziny, gdy kategoria, nazwa
// albo znacznik programu mówi o urodzinach, inaczej rocznice; od dnia późniejszego niż dziś przypomnienia
// co rok. Reszta jednorazowa albo co 1, 2, 3, 6 lub 12 miesięcy: przypomnienia z godziną czasu polskiego.
// Powtarzania, których program nie zna, odwołane zdarzenia i serie z odwołanymi albo przeniesionymi
// przyszłymi dniami wracają z powodem pominięcia.
namespace ImportICalendar {

// Postęp w bajtach pliku; przerwany: wyjątek PostepCzytania::CzytaniePrzerwane.
std::vector<WpisImportu> czytaj(const LiniePliku& linie, const QDate& dzis, PostepCzytania* postep = nullptr);

} // namespace ImportICalendar
