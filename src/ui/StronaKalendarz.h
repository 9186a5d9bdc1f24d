#pragma once

#include "gui/Strona.h"

struct Kontekst;

// Strona "Kalendarz".
class StronaKalendarz : public Strona {
    Q_OBJECT
public:
    explicit StronaKalendarz(Kontekst& kontekst, QWidget* rodzic = nullptr);

    // Zmiana roku: przelicza wiersze pochodne roku i rysuje miesiąc.
    void rok_eChange() {}
    // Zaznacza dzisiejszy dzień.
    void ustawnadzisiaj() {}
    void otworz() override { rok_eChange(); }

private:
    Kontekst& m_kontekst;
};
