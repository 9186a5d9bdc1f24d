#pragma once

#include "core/Dziennik.h"
#include "gui/Wiadomosci.h"

#include <QString>
#include <exception>
#include <functional>
#include <source_location>
#include <utility>

// Błąd pokazany w ogólnym okienku błędu trafia też do dziennika (ostrzeżenie): w kategorii dziedziny pliku,
// z którego przyszedł, z miejscem (plik, wiersz, funkcja) i tekstem.
void pokazIZapiszBlad(Wiadomosci& wiadomosci, const QString& tekst,
                      const std::source_location& miejsce = std::source_location::current());

// Każda akcja użytkownika i każdy licznik czasu przechodzi przez strażnika:
// wyjątek nie wydostaje się do pętli zdarzeń Qt, tylko trafia do okienka błędu.
// Miejsce to domyślnie wywołanie strażnika, więc dziennik mówi, która akcja zawiodła.
template <class F>
void strzez(Wiadomosci& wiadomosci, F&& akcja, const std::source_location& miejsce = std::source_location::current()) {
    try {
        std::forward<F>(akcja)();
    } catch (...) {
        pokazIZapiszBlad(wiadomosci, tekstWyjatku(std::current_exception()), miejsce);
    }
}

// Akcja owinięta strażnikiem, do podania w connect(); miejscem jest ten connect.
template <class F>
auto strzezony(Wiadomosci& wiadomosci, F akcja, const std::source_location& miejsce = std::source_location::current()) {
    return [&wiadomosci, akcja = std::move(akcja), miejsce](auto&&...) { strzez(wiadomosci, akcja, miejsce); };
}

// Jeden typ strażnika dla okien, które nie znają Wiadomosci: dostają strażnika
// z zewnątrz, a testy mogą podstawić własnego, który zbiera błędy.
using Straznik = std::function<void(const std::function<void()>&)>;

// Strażnik pokazujący błąd w ogólnym okienku błędu.
Straznik straznik(Wiadomosci& wiadomosci, const std::source_location& miejsce = std::source_location::current());
