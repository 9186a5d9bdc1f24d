#pragma once

#include "calendar/Niedziele.h"
#include "calendar/Ruchome.h"
#include "calendar/Wielkanoc.h"
#include "events/Cykle.h"
#include "reminders/LiniaPrzypomnienia.h"

#include <QList>
#include <QString>

struct Magazyn;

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

private:
    // Zwraca false, gdy limit dnia albo cisza nie pozwalają nic pokazać.
    bool liczIPozwol();
    QString tytul() const;
    QList<LiniaPrzypomnienia> linie(const QString& warunek);

    Magazyn& m_magazyn;
    Ruchome m_ruchome;
    Niedziele m_niedziele;
    Cykle m_cykle;
};
