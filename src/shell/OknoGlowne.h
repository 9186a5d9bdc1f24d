#pragma once

#include "gui/MiejsceStrony.h"

#include <QMainWindow>
#include <QTimer>
#include <array>
#include <type_traits>

class PrzyciskStrony;
class QTabWidget;
class Strona;
class StronaImieniny;
class StronaInfo;
class StronaKalendarz;
class StronaKalkulator;
class StronaKopia;
class StronaLista;
class StronaUstawienia;
class Ustawienia;
class Tacka;
struct Kontekst;

// Okno główne: lewa kolumna przycisków stron, zestaw siedmiu stron, zasobnik
// i zasada zamykania. Samo tylko łączy strony; ich treść żyje w klasach stron.
// Strona powstaje przy pierwszym otwarciu (kalendarz przy pokazanym starcie).
class OknoGlowne : public QMainWindow {
    Q_OBJECT
public:
    explicit OknoGlowne(Kontekst& kontekst, QWidget* rodzic = nullptr);
    ~OknoGlowne() override;

    // Dalsza część startu okna (ustawienia, przełącznik "ukryj", sprawdzanie startowe,
    // porządki w bazie). pierwszyParametr: pierwszy parametr wiersza poleceń.
    void FormCreate(const QString& pierwszyParametr);
    // Czy start ma zostać w zasobniku zamiast pokazać okno.
    bool ukrytyStart() const { return m_ukrytyStart; }
    // To samo, zanim okno powstanie (main czyta wtedy w tle miesiąc kalendarza).
    static bool ukrytyStart(const QString& pierwszyParametr, const Ustawienia& ustawienia);
    // Pokazanie po starcie: okno albo tylko ikona w zasobniku.
    void pokazPoStarcie();

    // Strony
    void btn1Click(QObject* Sender);
    void btn2Click(QObject* Sender);
    void btn3Click(QObject* Sender);
    void btn4Click(QObject* Sender);
    void btn6Click(QObject* Sender);
    void btn5Click(QObject* Sender);
    void BitBtnInfoClick(QObject* Sender);
    void pageChange(int indeks);
    void zaznacz(const QString& name, QObject* obj);
    void AdvSmoothButton1MouseEnter(PrzyciskStrony* Sender);
    void AdvSmoothButton1MouseLeave(PrzyciskStrony* Sender);

    // Zasobnik
    void trayClick();
    void Zakocz1Click();
    void Otwrz1Click();
    void Ustawienia1Click();
    void Oprogramie1Click();

    // Wznowienie po uśpieniu i inne zdarzenia zasilania; liczy się tylko kod 7.
    void OnPowerEvent(int kod);

    PrzyciskStrony* btn1;
    PrzyciskStrony* btn2;
    PrzyciskStrony* btn3;
    PrzyciskStrony* btn4;
    PrzyciskStrony* btn6;
    PrzyciskStrony* btn5;
    PrzyciskStrony* BitBtnInfo;
    QTabWidget* page;
    Tacka* tray;

    // Strony: budowane przy pierwszym sięgnięciu.
    StronaKalendarz* kalendarz();
    StronaLista* lista_page();
    StronaUstawienia* ustawienia();
    StronaImieniny* imieninyTab();
    StronaKalkulator* kalkulatorTab();
    StronaKopia* TabKopia();
    StronaInfo* TabInfo();
    // Wywołujący włącza nagłówek strony S.
    template <class S> S* strona() { return static_cast<S*>(miejsce<S>()->strona()); }
    // Strona, jeśli już powstała (odświeżenia nie budują stron na zapas); inaczej nullptr.
    template <class S> S* zbudowana() const { return static_cast<S*>(miejsce<S>()->zbudowana()); }
    // Połączenia ze stroną: od razu albo zaraz po jej zbudowaniu.
    template <class S, class F> void przyStronie(F&& polacz) {
        miejsce<S>()->przyStronie([polacz = std::forward<F>(polacz)](Strona& s) { polacz(static_cast<S&>(s)); });
    }

    QString przycisk;
    bool MogeSkonczyc = false;
    QString zdarzenie_kom;
    QTimer Timer4; // jednorazowe sprawdzenie 10 s po starcie z systemem

signals:
    // Zamknięcie przy MogeSkonczyc: program ma się skończyć.
    void zakonczenie();
    // Sprawdzenie przypomnień z powodem w zdarzenie_kom.
    void sprawdzenie(const QString& zdarzenie_kom);
    // Okno trafiło na ekran o innej skali: program ma się uruchomić od nowa.
    void zmianaSkali();
    // Start i powrót z zasobnika: kalendarz ma pokazać dzisiejszy dzień.
    void naDzisiajZadanie();
    // Pierwsze malowanie okna skończone (wraz z wysłaniem obrazu na ekran).
    void namalowane();
    // Porządki i przeliczenie roku po starcie skończone (z oknem: po pierwszym malowaniu).
    void startDokonczony();

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    using Obsluga = void (OknoGlowne::*)(QObject*);
    struct StronaZPrzyciskiem {
        PrzyciskStrony* przycisk;
        MiejsceStrony* miejsce;
        Obsluga obsluga;
    };
    // Kolejność stron w zestawie.
    template <class S> static constexpr int numer() {
        constexpr std::array<bool, 7> ktora{std::is_same_v<S, StronaKalendarz>,  std::is_same_v<S, StronaLista>,
                                            std::is_same_v<S, StronaUstawienia>, std::is_same_v<S, StronaImieniny>,
                                            std::is_same_v<S, StronaKalkulator>, std::is_same_v<S, StronaKopia>,
                                            std::is_same_v<S, StronaInfo>};
        for (int i = 0; i < 7; ++i) {
            if (ktora[i]) {
                return i;
            }
        }
        return -1;
    }
    template <class S> MiejsceStrony* miejsce() const {
        static_assert(numer<S>() >= 0, "to nie jest strona okna głównego");
        return m_strony[numer<S>()].miejsce;
    }
    PrzyciskStrony* dodajPrzycisk(const QString& nazwa, const QString& podpis, int pozycja);
    // Przełącza zestaw na stronę (budując ją) i zwraca ją.
    template <class S> S* przelacz();
    // Strony bez własnych kroków otwarcia: przełącz, zapamiętaj przycisk, zaznacz.
    template <class S> void otworzStrone(const QString& nazwa, QObject* Sender);
    void schowaj();
    // Start ukryty: wiersze pochodne bieżącego roku bez budowania strony kalendarza.
    void przeliczRokBezStrony();
    void dokonczStart();
    void Timer4Timer();
    void obserwujSkale();
    double skalaEkranu() const;

    Kontekst& m_kontekst;
    std::array<StronaZPrzyciskiem, 7> m_strony{};
    bool m_przelaczamZKodu = false;
    bool m_ukrytyStart = false;
    bool m_malowane = false;
    bool m_dokonczPoMalowaniu = false;
    double m_skala = 0;
    QMetaObject::Connection m_zmianaDpi;
};
