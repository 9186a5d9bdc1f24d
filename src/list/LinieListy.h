#pragma once

#include <QDate>
#include <QList>
#include <QString>

class Zapytanie;

// Jedna linia listy zdarzeń w tekstach, które lista pokazuje.
struct LiniaListy {
    QString zaDni;  // "Dzisiaj", "Wczoraj", "Jutro" albo liczba dni
    QString opis;   // z " ●", gdy zdarzenie ma uwagi
    QString data;   // stały dzień roku jako "05 Maj", reszta jako "dd.MM.yyyy"
    QString rodzaj; // "Urodziny (30)", "Rocznica (15)", "Święto (wolne)"...
    qint64 id = 0;
    QString godzina; // "hh:mm" przypomnienia albo pusto

    bool operator==(const LiniaListy&) const = default;
};

struct WynikListy {
    QList<LiniaListy> linie;
    int razem = 0; // wiersze zwrócone przez zapytanie, także te pominięte na liście
};

// Linie z wyniku zapytania listy (kolumny tabeli lumo oraz dni i rocznica), w jego kolejności.
// Minione źródła i powtórzenia przypomnień cyklicznych są pomijane; dzis to data lokalna.
WynikListy linieListy(const Zapytanie& wynik, const QDate& dzis);
