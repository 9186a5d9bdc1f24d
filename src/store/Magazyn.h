#pragma once

#include "store/Baza.h"
#include "store/PlikListy.h"
#include "store/Sciezki.h"
#include "store/Ustawienia.h"
#include "store/Zapytanie.h"
#include "store/Zdarzenia.h"

#include <QStringList>
#include <memory>

class Zegar;

// Wspólny stan magazynu zdarzeń na cały przebieg programu: foldery, ustawienia,
// połączenie z bazą z dwoma obiektami zapytań i części zapytania listy.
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
    Zapytanie bazaInsert{polaczenie};
    Zdarzenia zdarzenia{polaczenie}; // brama tabeli lumo
    PlikListy wybraneGodziny;        // list_godz.dan
    PlikListy oferowaneGodziny;      // combo_godz.dan

    QString zapytanie1; // lista.sql
    QString zapytanie2; // lista2.sql
    // Części zapytania listy, sklejane w tej kolejności.
    QString str;
    QString warunek = QStringLiteral(" ");
    QString szuk;
    QString sort = QStringLiteral("order by dni ");
    QString RodzajSort = QStringLiteral(" ASC ");
};
