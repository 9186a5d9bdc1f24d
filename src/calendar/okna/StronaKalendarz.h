#pragma once

#include "gui/Strona.h"
#include "calendar/PochodneRoku.h"
#include "calendar/ZapytaniaKalendarza.h"

#include <QDate>

class LegendaKalendarza;
class MenuZdarzen;
class PanelDnia;
class QComboBox;
class QPushButton;
class QSpinBox;
class SiatkaDnia;
class SiatkaMiesiaca;
struct Kontekst;

// Strona "Kalendarz": miesiąc w siatce z paskami rodzajów, panel wybranego dnia i jego zdarzenia
// osobiste. Zmiana roku przelicza wiersze pochodne tego roku. Akcje na zdarzeniach tylko
// zgłaszają sygnały; wykonują je okna szczegółów, edytora i usuwania.
class StronaKalendarz : public Strona {
    Q_OBJECT
public:
    explicit StronaKalendarz(Kontekst& kontekst, QWidget* rodzic = nullptr);

    // Zmiana roku z pola rok_e (wpisanie, strzałki, kod): tylko rok 1801–2199 przelicza
    // wiersze pochodne i pokazuje miesiąc; inny zostaje w polu i niczego nie zmienia.
    void rok_eChange();
    // Dzisiejszy miesiąc z zaznaczonym dniem dzisiejszym.
    void ustawnadzisiaj();
    void otworz() override { rok_eChange(); }
    // Wiersze pochodne pokazanego roku od nowa, potem paski miesiąca i wybrany dzień.
    void przeliczRok();

    // Panel i zdarzenia wybranego dnia od nowa (np. po zapisie zdarzenia).
    void odswiezDzien();
    // Paski dni pokazanego miesiąca od nowa (np. po zmianie przełączników "Pokazuj w kalendarzu").
    void odswiezZnaczniki();
    // Zaznacza zdarzenie w siatce dnia; gdy go już nie ma (usunięte), wiersz na tej samej
    // pozycji albo ostatni.
    void zaznaczWierszDnia(qint64 id);

    int rok() const { return m_rok; }
    int miesiac() const;
    // Wybrany dzień siatki miesiąca; pusta komórka albo nagłówek: nieprawidłowa data.
    QDate wybranyDzien() const;

    QSpinBox* rok_e;
    QPushButton* lewo;
    QComboBox* miesiac_e;
    QPushButton* prawo;
    SiatkaMiesiaca* LumoKalendarz;
    QPushButton* Button1;
    PanelDnia* panel;
    SiatkaDnia* listagrid;
    LegendaKalendarza* legenda;
    QPushButton* BitBtnPokaz;
    QPushButton* BitBtnDodaj;
    QPushButton* BitBtnEdytuj;
    QPushButton* BitBtnUsun;
    MenuZdarzen* menuMiesiaca;
    MenuZdarzen* menuDnia;

signals:
    void pokazZadanie(qint64 id);
    void dodajZadanie();
    void edytujZadanie(qint64 id);
    void usunZadanie(qint64 id);

private:
    // Kroki z nazwami zdarzeń okna; publiczne wejścia owijają je strażnikiem.
    void zmianaRoku();
    void miesiac_eChange();
    void lewoClick();
    void prawoClick();
    void przesun(int krok);
    // Rysowanie miesiąca zwraca jego odczyt z tabeli: panel dnia bierze z niego dane bez drugiego odczytu.
    MiesiacKalendarza wypelnij();
    MiesiacKalendarza PobierzDane();
    void UstawKomorke(const MiesiacKalendarza& dane);
    // Bez danych miesiąca czyta z tabeli sam wybrany dzień.
    void StringGrid1Click(const MiesiacKalendarza* dane = nullptr);
    void zaznaczDzien(const QString& dzien);
    void LumoKalendarzMouseDown(int kolumna, int wiersz, const QPoint& gdzie);
    void listagridMouseDown(const QPoint& gdzie);
    // Akcja na zaznaczonym zdarzeniu; pusta siatka: "Pusta lista" pod tytułem akcji.
    void naZdarzeniu(const QString& tytul, void (StronaKalendarz::*sygnal)(qint64));
    void dodajClick();
    void polaczMenu(MenuZdarzen* menu);
    template <class F> void strzez(F&& akcja);

    Kontekst& m_kontekst;
    ZapytaniaKalendarza m_zapytania;
    PochodneRoku m_pochodne;
    int m_rok;
    int m_ostatniWierszDnia = 0; // pozycja zdarzenia, na którym ostatnio ruszyła akcja
    bool m_ustawiamKomorke = false;
};
