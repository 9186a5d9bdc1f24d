#pragma once

#include <QString>

// Duża, realistyczna baza do pomiarów: baza startowa programu i 10 000 zdarzeń
// wszystkich rodzajów, w tym 300 przypomnień cyklicznych z ich powtórzeniami.
struct RozmiarBazy {
    int zdarzenia = 10000;
    int cykliczne = 300;
};

// Kopiuje bazę startową do plikDocelowy i dopisuje zdarzenia (stałe ziarno losowania).
void generujDuzaBaze(const QString& bazaStartowa, const QString& plikDocelowy, RozmiarBazy rozmiar = {});
