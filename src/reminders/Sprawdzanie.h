#pragma once

#include "calendar/Wielkanoc.h"
#include "db/PracaWTle.h"
#include "reminders/LiniaPrzypomnienia.h"

#include <QList>
#include <QString>

struct Magazyn;
class Zapytanie;

// Co okno przypomnień ma pokazać po jednym sprawdzeniu.
struct WynikSprawdzenia {
    bool pokaz = false; // false: okno zostaje schowane, siatka bez zmian
    QString tytul;
    QList<LiniaPrzypomnienia> linie;
};

// Sprawdzenie przypomnień: licznik dnia, limit, cisza do końca dnia, odświeżenie wierszy
// pochodnych i zapytanie o zdarzenia w oknie wyprzedzenia. Samo okno tylko pokazuje wynik.
class Sprawdzanie {
public:
    explicit Sprawdzanie(Magazyn& magazyn, KomunikatRoku komunikat = {});

    WynikSprawdzenia sprawdzTeraz();
    // Tylko te zdarzenia (o ich godzinie albo odłożone), z bieżącymi liniami: bez licznika dnia,
    // limitu i ciszy. Zdarzeń już skasowanych nie ma; gdy nie zostało żadne, nic do pokazania.
    WynikSprawdzenia wybrane(const QList<qint64>& zdarzenia, const QString& powod);

    // Powód bieżącego sprawdzenia (Powody), ustawiany przez wyzwalacz.
    QString zdarzenie_kom;
    // Sprawdzenie ręczne: pomija limit i ciszę, nie liczy się do licznika.
    bool kliknieto = false;
    // Gdzie idzie odświeżenie wierszy pochodnych i zapytanie o całą tabelę: okno daje tu pracę w tle.
    Wykonawca wykonawca = naMiejscu;

private:
    // Zwraca false, gdy limit dnia albo cisza nie pozwalają nic pokazać.
    bool liczIPozwol();
    QString tytul() const;
    QList<LiniaPrzypomnienia> linie(Zapytanie& zapytanie, const QString& warunek) const;

    Magazyn& m_magazyn;
    KomunikatRoku m_komunikat;
};
