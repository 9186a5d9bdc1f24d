#pragma once

#include <QString>

class Ustawienia;
struct Sciezki;

// Czarny ekran z godziną i kurant co godzinę: teksty, czasy i pliki, bez okien.
namespace CzarnyEkran {

// Zakres suwaka czasu wyświetlania, w połówkach sekundy.
constexpr int POZYCJA_MIN = 1;
constexpr int POZYCJA_MAX = 10;
constexpr int POZYCJA_DOMYSLNA = 2;

// "Godzina: 14:00": godzina bez zera z przodu, minuta dwucyfrowo.
QString tekstGodziny(int godzina, int minuta);

// Pozycja suwaka z ustawienia "CzasEkran"; tekst nie będący liczbą daje 2, reszta przycięta do 1-10.
int pozycjaZUstawienia(const QString& czasEkran);

// Czas wyświetlania w milisekundach: pozycja × 500.
int czasEkranMs(int pozycja);

// "Czas wyświetlania czarnego ekranu: 1,5 sek" (po polsku, całe sekundy bez przecinka).
QString etykietaCzasu(int pozycja);

// Suwak przesunięty: zapisuje pozycję do "CzasEkran" (tylko gdy tekst się zmienia).
void zapiszPozycje(Ustawienia& ustawienia, int pozycja);

// Plik kurantu godziny w folderze programu: "dzwieki/14.mp3".
QString plikKurantu(const Sciezki& sciezki, int godzina);

} // namespace CzarnyEkran
