#pragma once

#include <QDate>
#include <QWidget>

class EtykietaLinku;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QIcon;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class ZapytanieListy;

// Kontrolki nad listą zdarzeń: sortowanie, filtr rodzaju, zakres daty, szukanie, filtr daty
// i etykiety stanu. Panel zamienia działania użytkownika na sygnały, a pokazuje stan zapytania,
// który dostaje od strony listy.
class PanelFiltrowListy : public QWidget {
    Q_OBJECT
public:
    // dzis: początek i koniec zakresu daty przed pierwszym wyborem.
    explicit PanelFiltrowListy(const QDate& dzis, QWidget* rodzic = nullptr);

    // Kontrolki według stanu zapytania; kierunek: ikona przycisku kolejności.
    void pokazStan(const ZapytanieListy& stan, const QIcon& kierunek);
    // "Razem rekordów: N"
    void pokazRazem(int razem);
    // Stan pola "Pokaż wszystkie powtórzenia przypomnień cyklicznych".
    bool powtorzenia() const;

signals:
    void kolejnoscWybrana(int porzadek);
    void kierunekOdwrocony();
    void rodzajWybrany(int rodzaj);
    void dodaneDzisiajZmienione(bool tylkoDzisiaj);
    // "Filtruj": zakres dat i czy według daty dodania zamiast daty zdarzenia.
    void zakresWybrany(const QDate& od, const QDate& doDnia, bool dodane);
    void powtorzeniaZmienione(bool wszystkie);
    void szukanieWpisane(const QString& tekst);
    void szukanieZadanie(const QString& tekst);
    void filtrDatyOdsloniety();
    // Dzień i miesiąc to pozycje pól (0: dowolny), rok 0 to "bez roku".
    void dataWybrana(int dzien, int miesiac, int rok);
    // Każda z czterech dróg do pełnego wyłączenia filtra.
    void wylaczenieFiltra();

private:
    void polacz();
    // Podpis przycisku kierunku i jego nazwa dla czytnika ekranu ze stanem.
    void ustawKierunek(bool rosnaco);
    // "Filtr daty": pola dnia, miesiąca i roku z podpisami oraz "OK" i "Anuluj".
    void pokazFiltrDaty(bool widoczny);
    // Filtr daty wyłączony: pola na pustych pozycjach i schowane.
    void wyzerujFiltrDaty();
    QList<QWidget*> polaFiltraDaty() const;

    // "Sortowanie"
    QComboBox* m_kolejnosc;
    QPushButton* m_kierunek;
    // "Filtr rodzaju"
    QComboBox* m_rodzaj;
    QCheckBox* m_dodaneDzisiaj;
    // "Zakres daty"
    QDateEdit* m_zakresOd;
    QDateEdit* m_zakresDo;
    QRadioButton* m_wedlugZdarzenia;
    QRadioButton* m_wedlugDodania;
    QPushButton* m_filtrujZakres;
    QPushButton* m_anulujZakres;
    QCheckBox* m_powtorzenia;
    // "Szukaj w opisie i w uwagach:"
    QLineEdit* m_szukanie;
    QPushButton* m_szukaj;
    QPushButton* m_anulujSzukanie;
    // "Filtr daty"
    QPushButton* m_pokazFiltrDaty;
    QLabel* m_podpisDnia;
    QComboBox* m_dzien;
    QLabel* m_podpisMiesiaca;
    QComboBox* m_miesiac;
    QLabel* m_podpisRoku;
    QSpinBox* m_rok; // 0: rok nie wybrany, pokazywany jako puste pole
    QPushButton* m_zatwierdzDate;
    QPushButton* m_anulujFiltrDaty;
    // Stan listy
    QLabel* m_razem;
    QLabel* m_stanFiltra;
    EtykietaLinku* m_wylaczFiltr;
};
