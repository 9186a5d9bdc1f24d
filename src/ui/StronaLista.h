/*
 * Declares the "Lista" page widget, which holds a reference to the shared Kontekst.
 */
#pragma once

#include "gui/Strona.h"

struct Kontekst;

// Strona "Lista".
class StronaLista : public Strona {
    Q_OBJECT
public:
    explicit StronaLista(Kontekst& kontekst, QWidget* rodzic = nullptr);

private:
    Kontekst& m_kontekst;
};
