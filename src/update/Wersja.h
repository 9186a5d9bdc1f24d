#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Własna wersja programu, porównywana z numerem z serwera aktualizacji jako liczba.
inline constexpr double wersja_programu = 4.7;

enum class StanWersji {
    Nowsza,     // na serwerze jest większy numer
    Aktualna,   // ten sam albo mniejszy
    Nieczytelna // pierwsza linia nie jest liczbą: traktowana jak brak aktualizacji
};

struct WynikWersji {
    StanWersji stan;
    QString wersja_serwer; // pierwsza linia pliku, tak jak przyszła
};

// Pierwsza linia pliku wersji, bez znacznika BOM i odstępów na brzegach.
QString pierwszaLinia(const QByteArray& plik);

// Liczba dziesiętna z kropką albo przecinkiem ("4.10" to 4,1); wszystko inne jest nieczytelne.
std::optional<double> czytajWersje(const QString& tekst);

WynikWersji porownajWersje(const QByteArray& plikWersji, double wlasna = wersja_programu);
