/*
 * Declares the "Kalkulator" page widget, which keeps a reference to the shared Kontekst passed at
 * construction.
 */
#pragma once

#include "gui/Strona.h"

struct Kontekst;

// Strona "Kalkulator".
class StronaKalkulator : public Strona {
    Q_OBJECT
public:
    explicit StronaKalkulator(Kontekst& kontekst, QWidget* rodzic = nullptr);

private:
    Kontekst& m_kontekst;
};
