#pragma once

#include "calendar/Kalkulator.h"
#include "calendar/SwietaWolne.h"
#include "gui/Strona.h"

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
struct Kontekst;

// Strona "Kalkulator": różnica dni między datami i data po dodaniu (odjęciu) dni,
// w obu przypadkach licząc tylko wybrane klasy dni, na życzenie bez świąt. Nic nie jest zapisywane.
class StronaKalkulator : public Strona {
    Q_OBJECT
public:
    explicit StronaKalkulator(Kontekst& kontekst, QWidget* rodzic = nullptr);

private:
    QWidget* grupaRoznicy();
    QWidget* grupaDodawania();
    void policzRozniceDni();
    void policzDate();
    // Święta do pominięcia, gdy pole jest zaznaczone.
    std::optional<SwietaWolne> pomijaneSwieta(const QCheckBox* pole) const;

    Kontekst& m_kontekst;

    // "Oblicz różnicę dni między datami"
    QDateEdit* m_dataOd = nullptr;
    QDateEdit* m_dataDo = nullptr;
    std::array<QCheckBox*, 3> m_liczKlasy{}; // powszednie, soboty, niedziele
    QCheckBox* m_pomijajSwietaRoznicy = nullptr;
    QPushButton* m_obliczRoznice = nullptr;
    QLineEdit* m_wynikDni = nullptr;
    std::array<QLabel*, 3> m_liczbyRoznicy{};

    // "Dodaj ilość dni do daty"
    QDateEdit* m_dataStartu = nullptr;
    QComboBox* m_operacja = nullptr; // 0 "Dodaj dni:", 1 "Odejmij dni:"
    QSpinBox* m_liczbaDni = nullptr;
    std::array<QCheckBox*, 3> m_wliczajKlasy{};
    QCheckBox* m_pomijajSwietaDodawania = nullptr;
    QPushButton* m_obliczDate = nullptr;
    QDateEdit* m_wynikDaty = nullptr;
    std::array<QLabel*, 3> m_liczbyDodawania{};
};
