#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <functional>

class Baza;
class Zapytanie;

// Praca na bazie: dostaje połączenie, na którym ma czytać i pisać.
using PracaNaBazie = std::function<void(Baza&)>;
// Sposób wykonania pracy na bazie: na miejscu albo w tle.
using Wykonawca = std::function<void(Baza&, const PracaNaBazie&)>;

// Na połączeniu wołającego, na jego wątku (wiersz poleceń, testy logiki).
void naMiejscu(Baza& baza, const PracaNaBazie& praca);

// Na osobnym wątku z własnym połączeniem z tym samym plikiem i tym samym zegarem. Wątek wołający obraca
// w tym czasie swoją pętlę zdarzeń (malowanie, zegary, gniazdo), ale bez zdarzeń użytkownika: żadne
// kliknięcie nie wejdzie w środek działania, które czeka na wynik. Wyjątek pracy leci dalej u wołającego.
void wTle(Baza& baza, const PracaNaBazie& praca);
// Jeden krok na zapytaniu (porządki w tabeli) tak samo w tle.
void wTle(Baza& baza, void (*krok)(Zapytanie&));

// Wywołanie z wątku pracy przeniesione na wątek programu (np. okienko komunikatu w trakcie pracy w tle);
// wątek pracy czeka, aż się skończy.
template <class... A> std::function<void(A...)> naWatkuProgramu(std::function<void(A...)> f) {
    if (!f) {
        return f;
    }
    return [f = std::move(f)](A... a) {
        QCoreApplication* program = QCoreApplication::instance();
        if (program == nullptr || QThread::currentThread() == program->thread()) {
            f(a...);
            return;
        }
        QMetaObject::invokeMethod(
            program, [&] { f(a...); }, Qt::BlockingQueuedConnection);
    };
}
