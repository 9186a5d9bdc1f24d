#pragma once

#include "store/Baza.h"
#include "store/MiesiacWTle.h"
#include "store/PlikListy.h"
#include "store/Sciezki.h"
#include "store/Ustawienia.h"
#include "store/Zapytanie.h"
#include "store/ZapytanieListy.h"
#include "store/Zdarzenia.h"

#include <QStringList>
#include <memory>

class Zegar;

// Wspólny stan magazynu zdarzeń na cały przebieg programu: foldery, ustawienia,
// połączenie z bazą, brama tabeli zdarzeń i zapytanie listy.
struct Magazyn {
    Magazyn(const Sciezki& sciezki, const Zegar& zegar);

    // Start: folder danych, listy godzin, ustawienia okna głównego, połączenie
    // i zapytania list. Zwraca komunikaty dla użytkownika (np. odsunięta baza).
    QStringList uruchom();

    Sciezki sciezki;
    const Zegar& zegar;
    std::unique_ptr<Ustawienia> ustawienia; // otwierane w uruchom()
    Baza polaczenie;
    Zapytanie baza{polaczenie};
    Zdarzenia zdarzenia{polaczenie}; // brama tabeli lumo
    PlikListy wybraneGodziny;        // list_godz.dan
    PlikListy oferowaneGodziny;      // combo_godz.dan

    QString zapytanie1;          // lista.sql
    QString zapytanie2;          // lista2.sql
    ZapytanieListy lista{zegar}; // stan filtrów strony listy

    // Start z oknem: pierwszy miesiąc kalendarza czytany w tle, aż przejmie go strona kalendarza.
    std::unique_ptr<MiesiacWTle> miesiacWTle;
};
