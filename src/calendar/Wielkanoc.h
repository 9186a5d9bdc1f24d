#pragma once

#include <QDate>
#include <QString>
#include <functional>

// Komunikat o roku spoza zakresu; pokazuje go warstwa okien (zwykłe okienko z OK).
using KomunikatRoku = std::function<void(const QString&)>;

// Stałe M i N metody Gaussa dla stulecia roku (kalendarz juliański do 1582).
int getA(int rok);
int getB(int rok);

// Suma d + e metody Gaussa po poprawkach; Wielkanoc wypada (22 + d + e) marca.
int wielkanoc2(int rok);

// Data Wielkanocy jako tekst "2025-04-20" (do 1582 data juliańska, bez przeliczania).
// Rok spoza 33-2499: komunikat przez podaną funkcję i pusty tekst.
QString ObliczWielkanoc(int rok, const KomunikatRoku& komunikat);

// Data Wielkanocy odczytana z tekstu ObliczWielkanoc; dla roku spoza zakresu
// wyjątek Blad po komunikacie.
QDate dataWielkanocy(int rok, const KomunikatRoku& komunikat);
