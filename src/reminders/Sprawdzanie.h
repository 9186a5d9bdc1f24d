#pragma once

#include "calendar/Wielkanoc.h"
#include "reminders/LiniaPrzypomnienia.h"

#include <QList>
#include <QString>
#include <optional>

struct Magazyn;
class Baza;
class Zapytanie;
class Zegar;

// Co okno przypomnień ma pokazać po jednym sprawdzeniu.
struct WynikSprawdzenia {
    bool pokaz = false; // false: okno zostaje schowane, siatka bez zmian
    QString tytul;
    QList<LiniaPrzypomnienia> linie;
};

// Odczyt jednego sprawdzenia, gotowy do wykonania na dowolnym połączeniu i wątku: wszystko, co trzeba
// wziąć z ustawień i plików programu, zebrane wcześniej na wątku programu.
struct OdczytSprawdzenia {
    QString tytul;
    QString zapytanie; // lista.sql
    QString warunek;   // rodzaje i okno wyprzedzenia z ustawień

    // Wiersze pochodne od dziś, potem linie okna wyprzedzenia. Komunikat o roku spoza zakresu i o pominiętym
    // źródle serii z błędną datą idzie do `komunikat` (w tle: zbierany, pokazuje go dopiero wątek programu).
    WynikSprawdzenia wykonaj(Baza& baza, const Zegar& zegar, const KomunikatRoku& komunikat) const;
};

// Sprawdzenie przypomnień: licznik dnia, limit, cisza do końca dnia, odświeżenie wierszy
// pochodnych i zapytanie o zdarzenia w oknie wyprzedzenia. Samo okno tylko pokazuje wynik.
class Sprawdzanie {
public:
    explicit Sprawdzanie(Magazyn& magazyn, KomunikatRoku komunikat = {});

    // Na miejscu, na połączeniu magazynu (wiersz poleceń, testy logiki).
    WynikSprawdzenia sprawdzTeraz();
    // Część na wątku programu: licznik dnia, limit i cisza. Brak odczytu: dziś nic nie wolno pokazać.
    std::optional<OdczytSprawdzenia> zacznij();
    // Tylko te zdarzenia (o ich godzinie albo odłożone), z bieżącymi liniami: bez licznika dnia,
    // limitu i ciszy. Zdarzeń już skasowanych nie ma; gdy nie zostało żadne, nic do pokazania.
    WynikSprawdzenia wybrane(const QList<qint64>& zdarzenia, const QString& powod);

    // Powód bieżącego sprawdzenia (Powody), ustawiany przez wyzwalacz.
    QString zdarzenie_kom;
    // Sprawdzenie ręczne: pomija limit i ciszę, nie liczy się do licznika.
    bool kliknieto = false;

private:
    // Zwraca false, gdy limit dnia albo cisza nie pozwalają nic pokazać.
    bool liczIPozwol();
    QString tytul() const;

    Magazyn& m_magazyn;
    KomunikatRoku m_komunikat;
};
