#pragma once

#include <QString>
#include <QStringList>

class Baza;
class Zdarzenia;
class Zegar;

// Wynik importu bez podglądu: to samo, co podgląd pokazałby i zaznaczył, zapisane od razu.
struct WynikImportuBezPodgladu {
    int zdarzen = 0;
    int dodane = 0;
    int zmienione = 0;
    int juzJest = 0;    // niezaznaczone przez podgląd albo dodane w międzyczasie przez kogoś innego
    int pominiete = 0;  // wpisy, których program nie zapisze
    QStringList powody; // po jednym na pominięty wpis: wiersz pliku, opis, powód
    QStringList uwagi;  // po jednej na zapisywany wpis, który zapis zmieni wobec pliku: wiersz, opis, uwaga

    // Linia podsumowania, potem powody i uwagi, każde w osobnej linii.
    QString tekst() const;
};

// Wczytuje plik jak podgląd (dopasowanie po UID-zie, potem po opisie i dniu) i zapisuje zaznaczone.
// Zły plik: Blad z powodem, w bazie nic się nie zmienia.
WynikImportuBezPodgladu importujBezPodgladu(Baza& baza, Zdarzenia& zdarzenia, const Zegar& zegar,
                                            const QString& sciezka);
