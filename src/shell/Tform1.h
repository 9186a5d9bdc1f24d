#pragma once

#include <QMainWindow>
#include <QTimer>
#include <array>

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
class Tacka;
struct Kontekst;

// Okno główne: lewa kolumna przycisków stron, zestaw siedmiu stron, zasobnik
// i zasada zamykania. Samo tylko łączy strony; ich treść żyje w klasach stron.
class Tform1 : public QMainWindow {
    Q_OBJECT
public:
    explicit Tform1(Kontekst& kontekst, QWidget* rodzic = nullptr);
    ~Tform1() override;

    // Dalsza część startu okna (ustawienia, przełącznik "ukryj", sprawdzanie startowe,
    // porządki w bazie). pierwszyParametr: pierwszy parametr wiersza poleceń.
    void FormCreate(const QString& pierwszyParametr);
    // Czy start ma zostać w zasobniku zamiast pokazać okno.
    bool ukrytyStart() const { return m_ukrytyStart; }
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
    StronaKalendarz* kalendarz;
    StronaLista* lista_page;
    StronaUstawienia* ustawienia;
    StronaImieniny* imieninyTab;
    StronaKalkulator* kalkulatorTab;
    StronaKopia* TabKopia;
    StronaInfo* TabInfo;
    Tacka* tray;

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

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    using Obsluga = void (Tform1::*)(QObject*);
    struct StronaZPrzyciskiem {
        PrzyciskStrony* przycisk;
        Strona* strona;
        Obsluga obsluga;
    };
    PrzyciskStrony* dodajPrzycisk(const QString& nazwa, const QString& podpis, int pozycja);
    void przelacz(Strona* strona);
    // Strony bez własnych kroków otwarcia: przełącz, zapamiętaj przycisk, zaznacz.
    void otworzStrone(Strona* strona, const QString& nazwa, QObject* Sender);
    void schowaj();
    void Timer4Timer();
    void obserwujSkale();
    double skalaEkranu() const;

    Kontekst& m_kontekst;
    std::array<StronaZPrzyciskiem, 7> m_strony{};
    bool m_przelaczamZKodu = false;
    bool m_ukrytyStart = false;
    double m_skala = 0;
    QMetaObject::Connection m_zmianaDpi;
};
