#pragma once

#include "reminders/LiniaPrzypomnienia.h"
#include "settings/Ustawienia.h" // dniWyprzedzenia

#include <QList>
#include <QString>

class Zapytanie;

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
