#pragma once

#include "reminders/LiniaPrzypomnienia.h"

#include <QList>
#include <QStringList>

// Treść powiadomienia pulpitu o wyniku sprawdzenia: tytuł z liczbą zdarzeń i linie jak w oknie
// przypomnień, najwyżej pięć, reszta jako "i N więcej".
struct TrescPowiadomienia {
    QString tytul;
    QStringList linie;
};

TrescPowiadomienia trescPowiadomienia(const QList<LiniaPrzypomnienia>& linie);
