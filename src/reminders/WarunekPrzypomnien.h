#pragma once

#include "reminders/LiniaPrzypomnienia.h"

#include <QList>
#include <QString>

class Ustawienia;
class Zapytanie;

// Dni wyprzedzenia do wklejenia w SQL: tylko liczba całkowita 0-365. Każdy inny tekst
// z pliku ustawień liczy się jak 14, żeby plik nie mógł zmienić zapytania.
int dniWyprzedzenia(const QString& dni);

// Warunek WHERE sprawdzenia: dni do wystąpienia najwyżej tyle, ile wyprzedzenie,
// rodzaje włączone do przypominania i znacznik przyp = "tak".
QString warunekPrzypomnien(const Ustawienia& ustawienia);

// Wiersze, które sprawdzenie pokazuje, po dniach do wystąpienia: zapytanie listy z warunkiem
// sprawdzenia, na własnym obiekcie zapytania (stan listy zostaje nietknięty).
QList<WierszPrzypomnienia> wierszePrzypomnien(Zapytanie& zapytanie, const QString& zapytanieListy,
                                              const Ustawienia& ustawienia);
// To samo z dowolnym warunkiem WHERE (np. wybrane zdarzenia po id).
QList<WierszPrzypomnienia> wierszeZWarunkiem(Zapytanie& zapytanie, const QString& zapytanieListy,
                                             const QString& warunek);
