#pragma once

#include "gui/Wiadomosci.h"

#include <QString>
#include <exception>
#include <functional>
#include <utility>

// Tekst wyjątku dla użytkownika: Blad niesie polski tekst, reszta swoje what().
QString tekstWyjatku(std::exception_ptr wyjatek);

// Każda akcja użytkownika i każdy licznik czasu przechodzi przez strażnika:
// wyjątek nie wydostaje się do pętli zdarzeń Qt, tylko trafia do okienka błędu.
template <class F> void strzez(Wiadomosci& wiadomosci, F&& akcja) {
    try {
        std::forward<F>(akcja)();
    } catch (...) {
        wiadomosci.pokazBlad(tekstWyjatku(std::current_exception()));
    }
}

// Akcja owinięta strażnikiem, do podania w connect().
template <class F> auto strzezony(Wiadomosci& wiadomosci, F akcja) {
    return [&wiadomosci, akcja = std::move(akcja)](auto&&...) { strzez(wiadomosci, akcja); };
}

// Jeden typ strażnika dla okien, które nie znają Wiadomosci: dostają strażnika
// z zewnątrz, a testy mogą podstawić własnego, który zbiera błędy.
using Straznik = std::function<void(const std::function<void()>&)>;

// Strażnik pokazujący błąd w ogólnym okienku błędu.
Straznik straznik(Wiadomosci& wiadomosci);
