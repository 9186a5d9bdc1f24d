#pragma once

#include <QDateTime>
#include <QString>
#include <array>

// Wybory "Przypomnij później" i chwila, o której przypomnienie wraca.
namespace Odkladanie {

enum class Wybor { Za10Minut, ZaGodzine, JutroO9, OGodzinie };

struct Pozycja {
    Wybor wybor;
    const char* podpis;
};
inline constexpr std::array<Pozycja, 4> POZYCJE = {{
    {Wybor::Za10Minut, "za 10 minut"},
    {Wybor::ZaGodzine, "za godzinę"},
    {Wybor::JutroO9, "jutro o 9:00"},
    {Wybor::OGodzinie, "o godzinie…"},
}};

// godzina: tylko dla OGodzinie (godzina i minuta); dziś, gdy jeszcze nie minęła, inaczej jutro.
QDateTime kiedy(const QDateTime& teraz, Wybor wybor, const QTime& godzina = {});

} // namespace Odkladanie
