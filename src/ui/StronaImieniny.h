/*
 * Declares the "Imieniny" page widget, which holds a reference to the shared Kontekst.
 */
#pragma once

#include "gui/Strona.h"

struct Kontekst;

// Strona "Imieniny".
class StronaImieniny : public Strona {
    Q_OBJECT
public:
    explicit StronaImieniny(Kontekst& kontekst, QWidget* rodzic = nullptr);

private:
    Kontekst& m_kontekst;
};
