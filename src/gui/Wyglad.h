#pragma once

#include <QColor>
#include <QFont>
#include <QSize>

class QApplication;

// Wygląd całego programu: tło, zaokrąglone przyciski, czcionka.
namespace Wyglad {

inline const QColor TLO{0xC7, 0xD8, 0xED};
inline const QColor PRZYCISK{0x8D, 0xB2, 0xE3};
inline const QColor PRZYCISK_NAJECHANY{0x5E, 0x91, 0xD7};
inline const QColor RAMKA_FOKUSU{0x2F, 0x5F, 0x9F};
inline const QColor TEKST_WYLACZONY{0x6F, 0x7F, 0x92};
// Przyciski stron: w spoczynku i bieżący albo pod myszą.
inline const QColor kolor_przycisku{0x98, 0xB8, 0xDE};
inline const QColor kolor_najechania{0x59, 0x8C, 0xCA};

// Okno projektowano przy 120 dpi; Qt liczy długości w punktach 96 dpi i sam skaluje ekran.
constexpr int zProjektu(int dlugosc120) {
    return (dlugosc120 * 96 * 2 + 120) / (120 * 2);
}

// Okno główne ma stały rozmiar.
inline constexpr QSize OKNO_GLOWNE{zProjektu(1232), zProjektu(764)};

// Tahoma, a gdzie jej nie ma (Debian), DejaVu Sans z polskimi znakami; rozmiar ustawia okno.
QFont czcionka();

// Styl, paleta i czcionka całego programu.
void zastosuj(QApplication& aplikacja);

} // namespace Wyglad
