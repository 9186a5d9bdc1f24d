#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// Kolory rodzajów zdarzeń jako liczby 0x00BBGGRR (czerwień w najniższym bajcie), tak jak program je
// zapisuje; na kolor ekranu zamienia je dopiero warstwa okien.
namespace KoloryRodzajow {

inline constexpr quint32 Urodziny = 65535;            // żółty
inline constexpr quint32 Imieniny = 16776960;         // turkusowy
inline constexpr quint32 Rocznice = 65280;            // zielony
inline constexpr quint32 Przypomnienie = 15780518;    // błękitny
inline constexpr quint32 Swieto = 8421631;            // łososiowy
inline constexpr quint32 Wazny = 12632256;            // srebrny
inline constexpr quint32 NiedzielaHandlowa = 4227327; // pomarańczowy
// Napis dnia ważnego: srebrny pasek jest za jasny na tekst, więc napis jest ciemniejszy.
inline constexpr quint32 WaznyNapis = 8750469;
inline constexpr quint32 Czarny = 0x00000000;
inline constexpr quint32 Niebieski = 0x00FF0000;

// Kolor paska dnia w siatce miesiąca; rodzaj spoza tabeli: brak.
std::optional<quint32> paska(const QString& rodzaj);
// Kolor napisu święta w panelu dnia; rodzaj spoza tabeli: brak (napis zostaje w kolorze domyślnym).
std::optional<quint32> napisu(const QString& rodzaj);
// Tło komórki "Rodzaj" siatki dnia, z tekstu komórki ("Urodziny (35)", "Rocznica (3)"…);
// przy kilku dopasowaniach wygrywa ostatnie w kolejności: urodziny, imieniny, rocznica, przypomnienie.
std::optional<quint32> komorkiRodzaju(const QString& tekst);

} // namespace KoloryRodzajow
