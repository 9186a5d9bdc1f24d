/*
 * Helpers for the hourly black screen and chime, with no windows involved. The slider position is
 * stored as text in "CzasEkran" and is clamped to POZYCJA_MIN–POZYCJA_MAX whenever it is read or
 * written. From that position come the display time in milliseconds and the label text.
 */
#include "reminders/CzarnyEkran.h"

#include "core/Daty.h"
#include "settings/PlikIni.h"
#include "core/Sciezki.h"
#include "settings/Ustawienia.h"

#include <QLocale>
#include <algorithm>

namespace CzarnyEkran {

QString tekstGodziny(int godzina, int minuta) {
    return QStringLiteral("Godzina: %1:%2").arg(godzina).arg(DodajZero(minuta));
}

int pozycjaZUstawienia(const QString& czasEkran) {
    const int pozycja = PlikIni::liczbaZTekstu(czasEkran).value_or(POZYCJA_DOMYSLNA);
    return std::clamp(pozycja, POZYCJA_MIN, POZYCJA_MAX);
}

int czasEkranMs(int pozycja) {
    // Each position is half a second, so position 3 gives 1500 ms. Clamped positions stay within
    // 500–5000 ms.
    return pozycja * 500;
}

QString etykietaCzasu(int pozycja) {
    // Program mówi po polsku niezależnie od ustawień systemu: przecinek dziesiętny.
    const QLocale polski(QLocale::Polish, QLocale::Poland);
    return QStringLiteral("Czas wyświetlania czarnego ekranu: ") + polski.toString(pozycja * 0.5) +
           QStringLiteral(" sek");
}

void zapiszPozycje(Ustawienia& ustawienia, int pozycja) {
    pozycja = std::clamp(pozycja, POZYCJA_MIN, POZYCJA_MAX);
    const QString tekst = QString::number(pozycja);
    // Comparing texts means ustaw is called only when the slider lands on a different position
    // than the stored one.
    if (ustawienia.CzasEkran != tekst) {
        ustawienia.ustaw(&Ustawienia::CzasEkran, tekst);
    }
}

QString plikKurantu(const Sciezki& sciezki, int godzina) {
    return sciezki.program(QStringLiteral("dzwieki/%1.mp3").arg(godzina));
}

} // namespace CzarnyEkran
