/*
 * Converts a 96-dpi size to the given dpi, rounded to nearest (Scale(10, 144) is 15), and checks
 * for a non-empty string of ASCII digits.
 */
#include "shell/Pomocnicze.h"

#include <cmath>

int Scale(int wartosc, int dpi) {
    return static_cast<int>(std::lround(static_cast<double>(wartosc) * dpi / 96.0));
}

bool IsDigitsOnly(const QString& S) {
    if (S.isEmpty()) {
        return false;
    }
    for (QChar z : S) {
        if (z < u'0' || z > u'9') {
            return false;
        }
    }
    return true;
}
