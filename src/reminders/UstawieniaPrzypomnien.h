#pragma once

#include <QDate>
#include <QStringList>

class Ustawienia;

// Ustawienia, które kształtują sprawdzenie: wyprzedzenie, limit dzienny i cisza do końca dnia.

// Limit dzienny "bez ograniczeń".
constexpr int BEZ_OGRANICZEN = 999;

// Pozycje list rozwijanych strony "Ustawienia", w kolejności indeksów.
const QStringList& pozycjeWczesniej();
const QStringList& pozycjeRazy();

// Indeks pozycji 0-9 ustawia "dni"; inny indeks zapisuje dotychczasową wartość bez zmian.
void ustawDniWczesniej(Ustawienia& ustawienia, int indeks);
// Indeks 0-9 to 1-10 razy, 10 to bez ograniczeń (999); "razy" zapisywane zawsze.
void ustawLiczbeRazy(Ustawienia& ustawienia, int indeks);

// Indeksy list dla zapisanych wartości przy starcie; -1, gdy żadna pozycja nie pasuje.
int indeksWczesniej(const QString& dni);
int indeksRazy(int razy);

// Pole "Nie pokazuj więcej dzisiaj tego przypomnienia": zaznaczone zapisuje "Tak" i dzień,
// odznaczone "Nie" i 01.01.1900.
void ustawNiePokazujDzisiaj(Ustawienia& ustawienia, bool zaznaczone, const QDate& dzis);
