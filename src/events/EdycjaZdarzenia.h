#pragma once

#include "events/PolaEdytora.h"

#include <QString>
#include <variant>

class Zdarzenia;

// Wiersz wczytany do edytora.
struct DoEdycji {
    qint64 id = 0; // wiersz, który zapis zmieni (źródło, gdy otwarto powtórzenie)
    PolaEdytora pola;
    bool powtarzanieZnane = true; // kod usun nieznany: pola powtarzania zostają jak były
};

// Odmowa edycji z tekstem okienka "Edycja".
struct OdmowaEdycji {
    QString tekst;
};

// Wczytuje wiersz do edycji. Powtórzenie wygenerowane z serii oddaje swoje źródło. Święta, dni
// ważne i niedziele handlowe liczy program, więc ich edycja jest odmawiana. Imieniny dostają datę
// w roku pokazanym w kalendarzu (29 lutego w zwykłym roku: 28 lutego), a miesiąc i dzień z wiersza.
std::variant<DoEdycji, OdmowaEdycji> wczytajDoEdycji(const Zdarzenia& zdarzenia, qint64 id, int rokKalendarza);
