#pragma once

#include <QWidget>

class QComboBox;
class QListWidget;
class QPushButton;
class Przypomnienia;
class Ustawienia;

// Ustawienia przypomnień na stronie "Ustawienia": wyprzedzenie, limit dzienny, sprawdzenie
// na żądanie i godziny dodatkowych sprawdzeń. Każda zmiana zapisuje się od razu.
class PanelPrzypomnien : public QWidget {
    Q_OBJECT
public:
    PanelPrzypomnien(Przypomnienia& przypomnienia, Ustawienia& ustawienia, QWidget* rodzic = nullptr);

    QComboBox* wczesniejCombo;
    QComboBox* razy_combo;
    QPushButton* Sprawdz2;
    QListWidget* ListBoxGodziny;
    QComboBox* ComboBoxGodzina;
    QPushButton* DodajGodzine;
    QPushButton* UsunGodzine;

    void dodajGodzine();
    void usunGodzine();
    // Otwarcie strony ustawień: fokus na liście godzin i jej pierwsza pozycja zaznaczona.
    void otworz();

private:
    void odswiezGodziny();
    Przypomnienia& m_przypomnienia;
    Ustawienia& m_ustawienia;
};
