#pragma once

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
    explicit StronaUstawienia(Kontekst& kontekst, QWidget* rodzic = nullptr);

    // Grupa ustawień okna tworzonego po oknie głównym (np. przypomnień), dokładana na stronę.
    void dodajGrupe(QWidget* grupa);

    PrzelacznikUstawienia* CheckBoxEkran;
    PrzelacznikUstawienia* CheckBoxDzwiek;
    PrzelacznikUstawienia* CheckBoxRunWindows;
    PrzelacznikUstawienia* CheckBoxSprStart;
    PrzelacznikUstawienia* CheckBoxSprZmiana;
    PrzelacznikUstawienia* CheckBoxSprWznowienie;
    PrzelacznikUstawienia* CheckBoxUkryj;
    std::array<PrzelacznikUstawienia*, 7> przypominajO{};
    std::array<PrzelacznikUstawienia*, 7> pokazujWKalendarzu{};
    std::array<QRadioButton*, 3> bazaImienin{}; // baza_1, baza_2, baza_3
    QPushButton* SprAktualizacje;
    QPushButton* SzybkieOpisy;
    QPushButton* Zakoncz;
    QPushButton* UsunWszystko;

    // Otwarcie strony pokazuje przełączniki tak, jak stoją w ustawieniach (start mógł je zmienić).
    void otworz() override;

    // Wybór bazy imienin: zapis "baza_1"…"baza_3" i sygnał bazaImieninWybrana.
    void baza_Click();

signals:
    // Po każdym otwarciu strony: grupy dokładane z zewnątrz robią wtedy swoje kroki (np. fokus).
    void otwarta();
    // Polecenie "Sprawdź aktualizacje programu".
    void sprawdzAktualizacjeZadanie();
    void szybkieOpisyZadanie();
    void ZakonczClick();
    void UsunWszystkoClick();
    // Zapisany wybór bazy imienin ("baza_1"…"baza_3"); wyszukiwarka imion idzie za nim.
    void bazaImieninWybrana(const QString& baza);

private:
    PrzelacznikUstawienia* przelacznik(const QString& podpis, bool Ustawienia::*pole);
    QWidget* grupaPrzelacznikow(const QString& tytul, const std::array<const char*, 7>& podpisy,
                                const std::array<bool Ustawienia::*, 7>& pola,
                                std::array<PrzelacznikUstawienia*, 7>& wynik);
    QWidget* grupaBazy();

    Kontekst& m_kontekst;
    QGridLayout* m_uklad;
    QGridLayout* m_ogolne;
    QList<PrzelacznikUstawienia*> m_przelaczniki;
    int m_kolejnaGrupa = 0;
};
