#pragma once

#include "settings/Ustawienia.h"

#include <QDialog>
#include <QList>
#include <utility>

class QCheckBox;
struct Kontekst;

// Okno pierwszego startu: w jednym wierszu na każdą rzecz mówi, co program zaraz zacznie robić
// sam z siebie (start z systemem, sprawdzenie przy starcie, czarny ekran i dźwięk co godzinę),
// i pozwala to wyłączyć, zanim się stanie. "Zapisz" zapisuje wybór jak strona ustawień.
class OknoPowitania : public QDialog {
    Q_OBJECT
public:
    static const QString TYTUL; // "Witaj w programie Kalendarz & Notulnik"

    explicit OknoPowitania(Kontekst& kontekst, QWidget* rodzic = nullptr);

signals:
    // Wybór zapisany w ustawieniach (i we wpisie autostartu).
    void zapisane();

private:
    void zapisz();

    Kontekst& m_kontekst;
    QList<std::pair<QCheckBox*, bool Ustawienia::*>> m_wybory;
};
