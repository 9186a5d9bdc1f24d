#pragma once

#include <QString>

// Baza z kopii zapasowej wchodzi do programu jako dane, nie jako plik: nowa baza ze schematu bazy
// startowej i przepisane wartości znanych kolumn tabeli zdarzeń. Wyzwalacze, widoki, indeksy
// i obce tabele z archiwum nie przechodzą, więc nie zadziałają przy następnym starcie.
namespace DaneZBazyKopii {

// Tworzy cel (plik nie może istnieć) jako kopię bazy startowej z wierszami z bazy z archiwum.
// Rzuca Blad z powodem do wstawienia w zdanie (małą literą), np. brak wymaganej kolumny.
void przepisz(const QString& bazaZArchiwum, const QString& bazaStartowa, const QString& cel);

} // namespace DaneZBazyKopii
