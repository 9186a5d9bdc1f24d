#include "calendar/Niedziele.h"

// Metoda Meeusa/Jonesa/Butchera dla kalendarza gregoriańskiego. Wystarcza niedzielom
// handlowym (lata kalendarza i bieżący z następnym); wspólne liczenie Wielkanocy ją zastąpi.
QDate niedzielaWielkanocna(int rok) {
    const int a = rok % 19;
    const int b = rok / 100;
    const int c = rok % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int miesiac = (h + l - 7 * m + 114) / 31;
    const int dzien = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(rok, miesiac, dzien);
}
