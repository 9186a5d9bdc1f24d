#pragma once

#include "ui/Strona.h"

struct Kontekst;

// Strona "Ustawienia".
class StronaUstawienia : public Strona {
    Q_OBJECT
public:
    explicit StronaUstawienia(Kontekst& kontekst, QWidget* rodzic = nullptr);

private:
    Kontekst& m_kontekst;
};
