/*
 * Declares the "Kopia zapasowa" page widget, which holds a reference to the shared Kontekst.
 */
#pragma once

#include "gui/Strona.h"

struct Kontekst;

// Strona "Kopia zapasowa".
class StronaKopia : public Strona {
    Q_OBJECT
public:
    explicit StronaKopia(Kontekst& kontekst, QWidget* rodzic = nullptr);

private:
    Kontekst& m_kontekst;
};
