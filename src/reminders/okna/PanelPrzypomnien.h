#pragma once

#include <QWidget>

class QComboBox;
class QListWidget;
class QPushButton;
class Przypomnienia;
class Ustawienia;

// Ustawienia przypomnień na stronie "Ustawienia": wyprzedzenie, limit dzienny, sprawdzenie
// na żądanie, powiadomienie pulpitu i godziny dodatkowych sprawdzeń. Każda zmiana zapisuje się od razu.
class PanelPrzypomnien : public QWidget {
    Q_OBJECT
public:
    PanelPrzypomnien(Przypomnienia& przypomnienia, Ustawienia& ustawienia, QWidget* rodzic = nullptr);

public slots:
    // Godzina wybrana na liście oferowanych trafia do godzin sprawdzeń.
    void dodajGodzine();
    // Zaznaczona godzina sprawdzeń wraca do oferowanych; bez zaznaczenia nic się nie dzieje.
    void usunGodzine();
    // Otwarcie strony ustawień: fokus na liście godzin i jej pierwsza pozycja zaznaczona.
    void otworz();

private:
    void odswiezGodziny();

    Przypomnienia& m_przypomnienia;
    Ustawienia& m_ustawienia;
    QComboBox* m_wyprzedzenie;
    QComboBox* m_limitDzienny;
    QPushButton* m_sprawdzTeraz;
    QListWidget* m_godzinySprawdzen;
    QComboBox* m_godzinaDoDodania;
    QPushButton* m_dodajGodzine;
    QPushButton* m_usunGodzine;
};
