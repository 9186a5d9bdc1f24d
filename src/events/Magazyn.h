#pragma once

#include "core/Sciezki.h"
#include "db/Baza.h"
#include "db/PracownikBazy.h"
#include "db/Zapytanie.h"
#include "db/ZmianyZdarzen.h"
#include "events/Zdarzenia.h"
#include "settings/PlikListy.h"
#include "settings/Ustawienia.h"

#include <QStringList>
#include <memory>

class Zegar;

// Wspólny stan magazynu zdarzeń na cały przebieg programu: foldery, ustawienia,
// połączenie z bazą, brama tabeli zdarzeń i teksty zapytań listy.
struct Magazyn {
    Magazyn(const Sciezki& sciezki, const Zegar& zegar);

    // Start: folder danych, listy godzin, ustawienia okna głównego, połączenie
    // i zapytania list. Zwraca komunikaty dla użytkownika (np. odsunięta baza).
    QStringList uruchom();

    // Pierwszy start na tym koncie: przed uruchom() w folderze danych nie było pliku ustawień.
    bool pierwszyStart = false;

    Sciezki sciezki;
    const Zegar& zegar;
    std::unique_ptr<Ustawienia> ustawienia; // otwierane w uruchom()
    ZmianyZdarzen zmiany;                   // jedno ogłoszenie po każdym zapisie zdarzeń, z każdego połączenia
    Baza baza;
    PracownikBazy pracownik{baza}; // odczyty całej tabeli i generatory poza wątkiem programu
    Zapytanie zapytania{baza};     // instrukcje z tekstu SQL
    Zdarzenia zdarzenia{baza};     // brama tabeli lumo
    PlikListy wybraneGodziny;      // list_godz.dan
    PlikListy oferowaneGodziny;    // combo_godz.dan

    QString zapytanie1; // lista.sql
    QString zapytanie2; // lista2.sql
};
