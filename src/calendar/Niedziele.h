#pragma once

#include "calendar/Wielkanoc.h"

#include <QDate>
#include <QList>
#include <QString>

class Zdarzenia;
class Zegar;

// Niedziele handlowe według ustawy o ograniczeniu handlu w niedziele.

// Ostatnia niedziela w styczniu, kwietniu, czerwcu albo sierpniu roku.
// Klucz: "styczen", "kwiecien", "czerwiec" lub "sierpien".
QDate oblicz_niedziele(int rok, const QString& miesiac);

// Niedziele handlowe roku w kolejności zapisu: cztery miesiące, grudzień od niedzieli
// najbliższej świętom wstecz (do 2024 dwie przed 25 grudnia, od 2025 trzy przed 24 grudnia),
// na końcu niedziela przed Wielkanocą.
QList<QDate> niedzieleHandlowe(int rok, const KomunikatRoku& komunikat = {});

// Najbliższe terminy: każda reguła z bieżącego albo następnego roku, najwcześniejszy dzień od dziś.
QList<QDate> najblizszeNiedzieleHandlowe(const QDate& dzis, const KomunikatRoku& komunikat = {});

// Generatory wierszy "niedziela handlowa" w tabeli lumo. Każdy najpierw usuwa wszystkie
// takie wiersze, więc w tabeli jest zawsze komplet jednego z nich.
class Niedziele {
public:
    Niedziele(Zdarzenia& zdarzenia, const Zegar& zegar, KomunikatRoku komunikat = {});

    // Niedziele roku pokazanego w kalendarzu, bez znacznika przypomnienia.
    void wypelnijRok(int rok);
    // Najbliższy termin każdej reguły licząc od dziś, z przyp = "tak".
    void wypelnijNajblizsze();

private:
    void zapisz(const QList<QDate>& daty, bool doPrzypomnien);

    Zdarzenia& m_zdarzenia;
    const Zegar& m_zegar;
    KomunikatRoku m_komunikat;
};
