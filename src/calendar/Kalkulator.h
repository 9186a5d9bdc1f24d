#pragma once

#include <QDate>

class SwietaWolne;

// Kalkulator dat: liczenie dni według klas (powszednie, soboty, niedziele); święta wolne od pracy
// pomijane tylko na życzenie (pomijane != nullptr), wtedy żaden z nich nie jest liczony.

struct KlasyDni {
    bool powszednie = true;
    bool soboty = true;
    bool niedziele = true;
};

struct LiczbyDni {
    int powszednie = 0;
    int soboty = 0;
    int niedziele = 0;
    int razem() const { return powszednie + soboty + niedziele; }
    bool operator==(const LiczbyDni&) const = default;
};

struct WynikDodawania {
    QDate data;
    LiczbyDni liczby;
};

enum class Kierunek { Dodaj, Odejmij };

// Zakres dat kalkulatora, ten sam co pól dat okna: wynik dodawania nigdy go nie opuszcza.
inline const QDate najwczesniejszaDataKalkulatora{100, 1, 1};
inline const QDate najpozniejszaDataKalkulatora{9999, 12, 31};

// Dni wybranych klas od wcześniejszej daty włącznie do późniejszej wyłącznie (kolejność dat obojętna).
LiczbyDni obliczRozniceDni(const QDate& od, const QDate& do_, const KlasyDni& klasy,
                           const SwietaWolne* pomijane = nullptr);

// Przejście o ile policzonych dni: każdy policzony dzień to dzień opuszczany, więc wynik to dzień
// po ostatnim policzonym (przed nim przy odejmowaniu). Bez zaznaczonej klasy wynikiem jest dzis.
// ile większe niż mieści się w zakresie dat jest przycinane do największej możliwej liczby.
WynikDodawania obliczDodawanieDni(const QDate& start, int ile, Kierunek kierunek, const KlasyDni& klasy,
                                  const QDate& dzis, const SwietaWolne* pomijane = nullptr);
