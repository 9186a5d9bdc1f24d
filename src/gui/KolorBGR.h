#pragma once

#include <QColor>
#include <QtGlobal>

// Kolor jako liczba 0x00BBGGRR (czerwień w najniższym bajcie): tak program zapisuje
// kolory rodzajów zdarzeń, więc tak je przechowujemy i zamieniamy dopiero przy malowaniu.
using KolorBGR = quint32;

// Jedyne miejsce zamiany na kolor Qt.
inline QColor naQColor(KolorBGR kolor) {
    return QColor(int(kolor & 0xFFu), int((kolor >> 8) & 0xFFu), int((kolor >> 16) & 0xFFu));
}
