#pragma once

#include <QString>

// Baza z kopii zapasowej wchodzi do programu jako dane, nie jako plik: nowa baza ze schematu bazy
// startowej i przepisane wartości znanych kolumn tabeli zdarzeń. Wyzwalacze, widoki, indeksy
// i obce tabele z archiwum nie przechodzą, więc nie zadziałają przy następnym starcie.
namespace DaneZBazyKopii {

// Wiersze z archiwum, które nie weszły do bazy: ich data nie istnieje w kalendarzu (np. 2026-12-32),
// a taki wiersz tylko psułby przypomnienia o pozostałych.
struct Pominiete {
    int wiersze = 0;
    QString pierwszy; // opis i data pierwszego z nich, do komunikatu
};

// Tworzy cel (plik nie może istnieć) jako kopię bazy startowej z wierszami z bazy z archiwum.
// Rzuca Blad z powodem do wstawienia w zdanie (małą literą), np. brak wymaganej kolumny albo pole dłuższe,
// niż przyjmuje edytor (z numerem wiersza tabeli zdarzeń w archiwum).
Pominiete przepisz(const QString& bazaZArchiwum, const QString& bazaStartowa, const QString& cel);

} // namespace DaneZBazyKopii
