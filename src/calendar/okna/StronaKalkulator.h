#pragma once

#include "calendar/Kalkulator.h"
#include "gui/Strona.h"

#include <array>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
struct Kontekst;

// Strona "Kalkulator": różnica dni między datami i data po dodaniu (odjęciu) dni,
// w obu przypadkach licząc tylko wybrane klasy dni. Nic nie jest zapisywane.
class StronaKalkulator : public Strona {
    Q_OBJECT
public:
    explicit StronaKalkulator(Kontekst& kontekst, QWidget* rodzic = nullptr);

    void obliczClick();
    void oblicz2Click();

    // "Oblicz różnicę dni między datami"
    QDateEdit* od_;
    QDateEdit* do_;
    QCheckBox* licz_powszednie;
    QCheckBox* licz_soboty;
    QCheckBox* licz_niedziele;
    QPushButton* oblicz;
    QLineEdit* DniWynik;
    QLabel* powszednie;
    QLabel* soboty;
    QLabel* niedziele;

    // "Dodaj ilość dni do daty"
    QDateEdit* data;
    QComboBox* operacja; // 0 "Dodaj dni:", 1 "Odejmij dni:"
    QSpinBox* DodajDni;
    QCheckBox* wliczaj_powszednie;
    QCheckBox* wliczaj_soboty;
    QCheckBox* wliczaj_niedziele;
    QPushButton* oblicz2;
    QDateEdit* data_wynik;
    QLabel* powszednie2;
    QLabel* soboty2;
    QLabel* niedziele2;

private:
    QWidget* grupaRoznicy();
    QWidget* grupaDodawania();

    Kontekst& m_kontekst;
};
