#pragma once

#include "calendar/PochodneRoku.h"
#include "calendar/ZapytaniaKalendarza.h"
#include "db/Bilety.h"
#include "db/ZmianyZdarzen.h"
#include "gui/Strona.h"

#include <QDate>
#include <optional>
#include <source_location>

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

    // Zmiana roku w polu "Rok" (wpisanie, strzałki, kod): tylko rok 1801–2199 przelicza
    // wiersze pochodne i pokazuje miesiąc; inny zostaje w polu i niczego nie zmienia.
    void zmienRok();
    // Dzisiejszy miesiąc z zaznaczonym dniem dzisiejszym.
    void ustawNaDzisiaj();
    void otworz() override { zmienRok(); }
    // Wiersze pochodne pokazanego roku od nowa, potem paski miesiąca i wybrany dzień.
    void przeliczRok();

    // Panel i zdarzenia wybranego dnia od nowa, z odczytanego miesiąca.
    void odswiezDzien();
    // Zdarzenia się zmieniły: miesiąc czytany od nowa; po zapisie albo usunięciu z tej strony zaznaczenie
    // wraca do zapisanego zdarzenia albo zostaje na tej samej pozycji.
    void naZmiane(const ZmianaZdarzen& zmiana);
    // Paski dni pokazanego miesiąca od nowa (np. po zmianie przełączników "Pokazuj w kalendarzu").
    void odswiezZnaczniki();
    // Zaznacza zdarzenie w siatce dnia; gdy go już nie ma (usunięte), wiersz na tej samej
    // pozycji albo ostatni.
    void zaznaczWierszDnia(qint64 id);

    int rok() const { return m_rok; }
    int miesiac() const;
    // Wybrany dzień siatki miesiąca; pusta komórka albo nagłówek: nieprawidłowa data.
    QDate wybranyDzien() const;

signals:
    void pokazZadanie(qint64 id);
    void dodajZadanie();
    void edytujZadanie(qint64 id);
    void usunZadanie(qint64 id);
    // Odczytany miesiąc już w siatce i panelu dnia.
    void wczytano();

private:
    // Co zaznaczyć w siatce po odczycie miesiąca.
    enum class Zaznaczenie {
        Poczatkowe, // dziś w bieżącym miesiącu, inaczej pierwszy dzień
        Dzisiaj,
        Zostaw, // ten sam dzień, gdy jest w tym miesiącu
    };
    // Odczyt pokazanego miesiąca w tle (przelicz: najpierw wiersze pochodne roku); wierszDnia: zdarzenie
    // do zaznaczenia w siatce dnia po odczycie.
    void zaladuj(bool przelicz, Zaznaczenie zaznaczenie, std::optional<qint64> wierszDnia = std::nullopt);
    void pokaz(MiesiacKalendarza dane, const QDate& poczatek, Zaznaczenie zaznaczenie);
    void ustawPoleRoku(int rok);
    // Kroki akcji okna; publiczne wejścia owijają je strażnikiem.
    void przejdzDoRokuZPola();
    void zmienMiesiac();
    void poprzedniMiesiac();
    void nastepnyMiesiac();
    void przesun(int krok);
    void pokazZnaczniki(const MiesiacKalendarza& dane);
    void pokazWybranyDzien();
    void zaznaczDzien(const QString& dzien);
    void menuSiatkiMiesiaca(int kolumna, int wiersz, const QPoint& gdzie);
    void menuSiatkiDnia(const QPoint& gdzie);
    // Akcja na zaznaczonym zdarzeniu; pusta siatka: "Pusta lista" pod tytułem akcji.
    void naZdarzeniu(const QString& tytul, void (StronaKalendarz::*sygnal)(qint64));
    void dodajZdarzenie();
    void polaczMenu(MenuZdarzen* menu);
    template <class F> void strzez(F&& akcja, const std::source_location& miejsce = std::source_location::current());

    Kontekst& m_kontekst;
    ZapytaniaKalendarza m_zapytania;
    KomunikatRoku m_komunikatRoku; // z wątku pracy w tle wraca na wątek programu
    int m_rok;
    Bilety m_bilety;
    // Ostatnio pokazany miesiąc: panel dnia bierze z niego dane bez drugiego odczytu.
    std::optional<MiesiacKalendarza> m_dane;
    QDate m_poczatekDanych;
    int m_ostatniWierszDnia = 0; // pozycja zdarzenia, na którym ostatnio ruszyła akcja
    bool m_ustawiamKomorke = false;

    QSpinBox* m_poleRoku = nullptr;
    QPushButton* m_poprzedni = nullptr;
    QComboBox* m_poleMiesiaca = nullptr;
    QPushButton* m_nastepny = nullptr;
    SiatkaMiesiaca* m_siatkaMiesiaca = nullptr;
    QPushButton* m_naDzisiaj = nullptr;
    PanelDnia* m_panel = nullptr;
    SiatkaDnia* m_siatkaDnia = nullptr;
    LegendaKalendarza* m_legenda = nullptr;
    QPushButton* m_pokaz = nullptr;
    QPushButton* m_dodaj = nullptr;
    QPushButton* m_edytuj = nullptr;
    QPushButton* m_usun = nullptr;
    MenuZdarzen* m_menuMiesiaca = nullptr;
    MenuZdarzen* m_menuDnia = nullptr;
};
