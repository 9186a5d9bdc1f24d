#pragma once

#include "core/AdresyProgramu.h"
#include "gui/Strona.h"

#include <array>

class PrzelacznikUstawienia;
class Ustawienia;
class QGridLayout;
class QPushButton;
class QRadioButton;
struct Kontekst;

// Strona "Ustawienia": przełączniki zapisywane od razu, grupy okien tworzonych po oknie
// głównym (przypomnienia, czarny ekran) i polecenia programu.
class StronaUstawienia : public Strona {
    Q_OBJECT
public:
    // adresy: bez adresu serwera aktualizacji strona nie ma polecenia "Sprawdź aktualizacje programu".
    explicit StronaUstawienia(Kontekst& kontekst, QWidget* rodzic = nullptr,
                              const AdresyProgramu& adresy = AdresyProgramu::zBudowy());

    // Grupa ustawień okna tworzonego po oknie głównym (np. przypomnień), dokładana na stronę.
    void dodajGrupe(QWidget* grupa);

    // Otwarcie strony pokazuje przełączniki tak, jak stoją w ustawieniach (start mógł je zmienić).
    void otworz() override;

signals:
    // Po każdym otwarciu strony: grupy dokładane z zewnątrz robią wtedy swoje kroki (np. fokus).
    void otwarta();
    // Polecenie "Sprawdź aktualizacje programu".
    void sprawdzAktualizacjeZadanie();
    void szybkieOpisyZadanie();
    // Polecenie "Zakończ program (również w tle)".
    void zakonczZadanie();
    // Polecenie "Usuń wszystko (całą bazę danych)".
    void usunWszystkoZadanie();
    // Po zmianie przełącznika "Pokazuj w kalendarzu" (już zapisanej): kalendarz rysuje się od nowa.
    void pokazywanieWKalendarzuZmienione();
    // Zapisany wybór bazy imienin ("baza_1"…"baza_3"); wyszukiwarka imion idzie za nim.
    void bazaImieninWybrana(const QString& baza);

private:
    PrzelacznikUstawienia* przelacznik(const QString& podpis, bool Ustawienia::*pole);
    QWidget* grupaPrzelacznikow(const QString& tytul, const std::array<const char*, 7>& podpisy,
                                const std::array<bool Ustawienia::*, 7>& pola,
                                void (StronaUstawienia::*poZmianie)() = nullptr);
    QWidget* grupaBazy();
    QPushButton* polecenie(const QString& podpis, void (StronaUstawienia::*sygnal)());
    // Wybór bazy imienin: zapis "baza_1"…"baza_3" i sygnał bazaImieninWybrana.
    void zapiszBazeImienin();

    Kontekst& m_kontekst;
    QGridLayout* m_uklad;
    QGridLayout* m_ogolne;
    QList<PrzelacznikUstawienia*> m_przelaczniki;
    std::array<QRadioButton*, 3> m_bazyImienin{}; // baza_1, baza_2, baza_3
    int m_kolejnaGrupa = 0;
};
