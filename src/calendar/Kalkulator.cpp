#include "calendar/Kalkulator.h"

#include <QtGlobal>

namespace {

// Dolicza jeden dzień do jego klasy; false, gdy klasa nie jest liczona.
bool policz(const QDate& dzien, const KlasyDni& klasy, LiczbyDni& liczby) {
    switch (dzien.dayOfWeek()) {
    case Qt::Sunday:
        liczby.niedziele += klasy.niedziele ? 1 : 0;
        return klasy.niedziele;
    case Qt::Saturday:
        liczby.soboty += klasy.soboty ? 1 : 0;
        return klasy.soboty;
    default:
        liczby.powszednie += klasy.powszednie ? 1 : 0;
        return klasy.powszednie;
    }
}

int naTydzien(const KlasyDni& klasy) {
    return (klasy.powszednie ? 5 : 0) + (klasy.soboty ? 1 : 0) + (klasy.niedziele ? 1 : 0);
}

// Pełne tygodnie liczą się od razu (w każdym jest każdy dzień tygodnia raz), reszta dzień po dniu.
void dodajTygodnie(qint64 tygodni, const KlasyDni& klasy, LiczbyDni& liczby) {
    liczby.powszednie += static_cast<int>(klasy.powszednie ? 5 * tygodni : 0);
    liczby.soboty += static_cast<int>(klasy.soboty ? tygodni : 0);
    liczby.niedziele += static_cast<int>(klasy.niedziele ? tygodni : 0);
}

} // namespace

LiczbyDni obliczRozniceDni(const QDate& od, const QDate& do_, const KlasyDni& klasy) {
    QDate dzien = qMin(od, do_);
    const qint64 dni = dzien.daysTo(qMax(od, do_));
    LiczbyDni liczby;
    dodajTygodnie(dni / 7, klasy, liczby);
    dzien = dzien.addDays(dni / 7 * 7);
    for (qint64 i = 0; i < dni % 7; ++i, dzien = dzien.addDays(1)) {
        policz(dzien, klasy, liczby);
    }
    return liczby;
}

WynikDodawania obliczDodawanieDni(const QDate& start, int ile, Kierunek kierunek, const KlasyDni& klasy,
                                  const QDate& dzis) {
    const int wTygodniu = naTydzien(klasy);
    if (wTygodniu == 0) {
        return {dzis, {}};
    }
    // Policzone mogą być tylko dni, po których (przed którymi) jest jeszcze dzień w zakresie.
    const int krok = kierunek == Kierunek::Dodaj ? 1 : -1;
    const QDate pierwszyLiczony = najwczesniejszaDataKalkulatora.addDays(1);
    int najwiecej = 0;
    if (kierunek == Kierunek::Dodaj && start <= najpozniejszaDataKalkulatora) {
        najwiecej = obliczRozniceDni(start, najpozniejszaDataKalkulatora, klasy).razem();
    } else if (kierunek == Kierunek::Odejmij && start >= pierwszyLiczony) {
        najwiecej = obliczRozniceDni(pierwszyLiczony, start.addDays(1), klasy).razem();
    }
    const int n = qMin(ile, najwiecej);

    WynikDodawania wynik{start, {}};
    if (n <= 0) {
        return wynik;
    }
    // Pełne tygodnie przed ostatnim, niepełnym odcinkiem.
    const int tygodni = (n - 1) / wTygodniu;
    dodajTygodnie(tygodni, klasy, wynik.liczby);
    wynik.data = start.addDays(static_cast<qint64>(krok) * 7 * tygodni);
    while (wynik.liczby.razem() < n) {
        const QDate opuszczany = wynik.data;
        wynik.data = wynik.data.addDays(krok);
        policz(opuszczany, klasy, wynik.liczby);
    }
    return wynik;
}
