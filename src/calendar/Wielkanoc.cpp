/*
 * Computes Easter by Gauss's method. stulecie picks the M and N constants for the year's range,
 * and wielkanoc2 returns the corrected d + e. ObliczWielkanoc turns 22 + d + e into March or April
 * date text, which dataWielkanocy parses back into a QDate.
 */
#include "calendar/Wielkanoc.h"

#include "core/Daty.h"
#include "core/Blad.h"

#include <QStringList>
#include <array>

namespace {

struct Stulecie {
    int doRoku; // ostatni rok przedziału
    int m;
    int n;
};

constexpr std::array<Stulecie, 9> stulecia = {{{1582, 15, 6},
                                               {1699, 22, 2},
                                               {1799, 23, 3},
                                               {1899, 23, 4},
                                               {2099, 24, 5},
                                               {2199, 24, 6},
                                               {2299, 25, 0},
                                               {2399, 26, 1},
                                               {2499, 25, 1}}};

// Rows ascend by doRoku, so the first row with rok <= doRoku is the year's range; every year up to
// 1582 matches the first row.
const Stulecie* stulecie(int rok) {
    for (const Stulecie& s : stulecia) {
        if (rok <= s.doRoku) {
            return &s;
        }
    }
    return nullptr; // od 2500 tablica nie sięga
}

} // namespace

int getA(int rok) {
    const Stulecie* s = stulecie(rok);
    // Returns 0 from 2500 on. ObliczWielkanoc rejects those years before it uses the constants.
    return s ? s->m : 0;
}

int getB(int rok) {
    const Stulecie* s = stulecie(rok);
    return s ? s->n : 0;
}

int wielkanoc2(int rok) {
    const int m = getA(rok);
    const int n = getB(rok);
    const int a = rok % 19;
    const int b = rok % 4;
    const int c = rok % 7;
    // Example 2025: a=11, b=1, c=2, m=24, n=5, so d=233%30=23 and e=153%7=6. The sum 29 gives
    // March 51, which is April 20.
    int d = (19 * a + m) % 30;
    const int e = (2 * b + 4 * c + 6 * d + n) % 7;
    // Dwa wyjątki Gaussa: Wielkanoc nigdy po 25 kwietnia.
    if (d == 29 && e == 6) {
        d = 22;
    } else if (d == 28 && e == 6 && (11 * m + 11) % 30 < 19) {
        d = 21;
    }
    return d + e;
}

QString ObliczWielkanoc(int rok, const KomunikatRoku& komunikat) {
    if (rok < 33 || rok > 2499) {
        if (komunikat) {
            komunikat(QStringLiteral("Podany rok nie jest w zakresie 33-2499."));
        }
        return {};
    }
    // After the corrections d + e is at most 34, so v runs from 22 (March 22) to 56 (April 25).
    const int v = 22 + wielkanoc2(rok);
    if (v <= 31) {
        // The March day needs no zero padding because v is at least 22.
        return QString::number(rok) + QStringLiteral("-03-") + QString::number(v);
    }
    return QString::number(rok) + QStringLiteral("-04-") + DodajZero(v - 31);
}

QDate dataWielkanocy(int rok, const KomunikatRoku& komunikat) {
    const QStringList czesci = ObliczWielkanoc(rok, komunikat).split(QLatin1Char('-'));
    // Text for a rejected year has no dashes, so splitting never yields three parts.
    if (czesci.size() != 3) {
        throw Blad(QStringLiteral("Nie można obliczyć daty Wielkanocy w roku %1.").arg(rok));
    }
    return QDate(czesci[0].toInt(), czesci[1].toInt(), czesci[2].toInt());
}
