#pragma once

#include <QDate>
#include <QList>
#include <QString>

struct Magazyn;

// Niedziele handlowe: reguły ustawy o ograniczeniu handlu w niedziele i dwa generatory
// wierszy "niedziela handlowa" w tabeli lumo (na rok kalendarza i najbliższe terminy).

// Ostatnia niedziela w styczniu, kwietniu, czerwcu albo sierpniu roku.
// Klucz: "styczen", "kwiecien", "czerwiec" lub "sierpien".
QDate oblicz_niedziele(int rok, const QString& miesiac);

// Niedziele handlowe roku w kolejności zapisu: cztery miesiące, grudzień od niedzieli
// najbliższej świętom wstecz (do 2024 dwie przed 25 grudnia, od 2025 trzy przed 24 grudnia),
// na końcu niedziela przed Wielkanocą.
QList<QDate> niedzieleHandlowe(int rok);

// Najbliższe terminy: każda reguła z bieżącego albo następnego roku, najwcześniejszy dzień od dziś.
QList<QDate> najblizszeNiedzieleHandlowe(const QDate& dzis);

// Generator na rok pokazany w kalendarzu.
void WypelnijNiedziele(Magazyn& magazyn, int rok);
// Generator najbliższych terminów (z przypomnieniem), według zegara magazynu.
void wypelnij_niedziele_2Click(Magazyn& magazyn);

// Niedziela Wielkanocna (kalendarz gregoriański). Tymczasowo własne obliczenie,
// do zastąpienia wspólnym liczeniem Wielkanocy, gdy trafi do gałęzi głównej.
QDate niedzielaWielkanocna(int rok);
