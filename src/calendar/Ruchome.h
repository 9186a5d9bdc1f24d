#pragma once

#include "calendar/Wielkanoc.h"

#include <QDate>
#include <QString>
#include <vector>

class Zdarzenia;
class Zegar;

// Święto ruchome z datą w konkretnym roku.
struct SwietoRuchome {
    QString opis;
    QString rodzaj; // "swieto" albo "wazny"
    QDate data;
};

// Dwanaście świąt ruchomych roku w stałej kolejności zapisu (kalendarz paskuje dzień
// w kolejności wierszy tabeli).
std::vector<SwietoRuchome> swietaRuchome(int rok, const KomunikatRoku& komunikat = {});

// Generatory wierszy "ruchome" w tabeli lumo. Każdy najpierw usuwa wszystkie
// takie wiersze, więc w tabeli jest zawsze jeden komplet dwunastu.
class Ruchome {
public:
    Ruchome(Zdarzenia& zdarzenia, const Zegar& zegar, KomunikatRoku komunikat = {});

    // Święta roku pokazanego w kalendarzu, bez znacznika przypomnienia.
    void wypelnijRok(int rok);
    // Najbliższe wystąpienie każdego święta licząc od dziś, z przyp = "tak".
    void wypelnijNajblizsze();

private:
    void zapisz(const std::vector<SwietoRuchome>& swieta, bool doPrzypomnien);

    Zdarzenia& m_zdarzenia;
    const Zegar& m_zegar;
    KomunikatRoku m_komunikat;
};
