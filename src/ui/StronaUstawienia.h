#pragma once

#include "ui/Strona.h"

struct Kontekst;

// Strona "Ustawienia".
class StronaUstawienia : public Strona {
    Q_OBJECT
public:
    explicit StronaUstawienia(Kontekst& kontekst, QWidget* rodzic = nullptr);

    // Grupa ustawień okna tworzonego po oknie głównym (np. przypomnień), dokładana na stronę.
    void dodajGrupe(QWidget* grupa);

private:
    Kontekst& m_kontekst;
    class QVBoxLayout* m_uklad;
};
