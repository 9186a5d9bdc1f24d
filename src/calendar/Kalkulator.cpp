#include "calendar/Kalkulator.h"

#include "calendar/SwietaWolne.h"

#include <QtGlobal>

namespace {

// Dolicza dzień (ile = -1: odlicza) do jego klasy; false, gdy klasa nie jest liczona.
bool policz(const QDate& dzien, const KlasyDni& klasy, LiczbyDni& liczby, int ile = 1) {
    switch (dzien.dayOfWeek()) {
    case Qt::Sunday:
        liczby.niedziele += klasy.niedziele ? ile : 0;
        return klasy.niedziele;
    case Qt::Saturday:
        liczby.soboty += klasy.soboty ? ile : 0;
        return klasy.soboty;
    default:
        liczby.powszednie += klasy.powszednie ? ile : 0;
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

void dodaj(LiczbyDni& do_, const LiczbyDni& co) {
    do_.powszednie += co.powszednie;
    do_.soboty += co.soboty;
    do_.niedziele += co.niedziele;
}

} // namespace

LiczbyDni obliczRozniceDni(const QDate& od, const QDate& do_, const KlasyDni& klasy, const SwietaWolne* pomijane) {
    const QDate pierwszy = qMin(od, do_);
    const QDate koniec = qMax(od, do_);
    QDate dzien = pierwszy;
    const qint64 dni = dzien.daysTo(koniec);
    LiczbyDni liczby;
    dodajTygodnie(dni / 7, klasy, liczby);
    dzien = dzien.addDays(dni / 7 * 7);
    for (qint64 i = 0; i < dni % 7; ++i, dzien = dzien.addDays(1)) {
        policz(dzien, klasy, liczby);
    }
    // Święta odliczane rok po roku: kilkanaście dat na rok zamiast sprawdzania każdego dnia.
    for (int rok = pierwszy.year(); pomijane != nullptr && rok <= koniec.year(); ++rok) {
        for (const QDate& swieto : pomijane->wRoku(rok)) {
            if (swieto >= pierwszy && swieto < koniec) {
                policz(swieto, klasy, liczby, -1);
            }
        }
    }
    return liczby;
}

WynikDodawania obliczDodawanieDni(const QDate& start, int ile, Kierunek kierunek, const KlasyDni& klasy,
                                  const QDate& dzis, const SwietaWolne* pomijane) {
    const int wTygodniu = naTydzien(klasy);
    if (wTygodniu == 0) {
        return {dzis, {}};
    }
    // Policzone mogą być tylko dni, po których (przed którymi) jest jeszcze dzień w zakresie.
    const int krok = kierunek == Kierunek::Dodaj ? 1 : -1;
    const QDate pierwszyLiczony = najwczesniejszaDataKalkulatora.addDays(1);
    int najwiecej = 0;
    if (kierunek == Kierunek::Dodaj && start <= najpozniejszaDataKalkulatora) {
        najwiecej = obliczRozniceDni(start, najpozniejszaDataKalkulatora, klasy, pomijane).razem();
    } else if (kierunek == Kierunek::Odejmij && start >= pierwszyLiczony) {
        najwiecej = obliczRozniceDni(pierwszyLiczony, start.addDays(1), klasy, pomijane).razem();
    }
    const int n = qMin(ile, najwiecej);

    WynikDodawania wynik{start, {}};
    while (wynik.liczby.razem() < n) {
        // Skok o pełne tygodnie, które nie policzą więcej niż brakuje (święta mogą tylko ująć);
        // ostatni, niepełny odcinek dzień po dniu.
        const int tygodni = (n - wynik.liczby.razem() - 1) / wTygodniu;
        if (tygodni > 0) {
            const QDate dalej = wynik.data.addDays(static_cast<qint64>(krok) * 7 * tygodni);
            // Opuszczane dni: od wynik.data do dnia przed dalej (przy odejmowaniu: po dalej).
            dodaj(wynik.liczby, krok > 0 ? obliczRozniceDni(wynik.data, dalej, klasy, pomijane)
                                         : obliczRozniceDni(dalej.addDays(1), wynik.data.addDays(1), klasy, pomijane));
            wynik.data = dalej;
            continue;
        }
        const QDate opuszczany = wynik.data;
        wynik.data = wynik.data.addDays(krok);
        if (pomijane == nullptr || !pomijane->wolny(opuszczany)) {
            policz(opuszczany, klasy, wynik.liczby);
        }
    }
    return wynik;
}
