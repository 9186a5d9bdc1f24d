#pragma once

#include "calendar/Imieniny.h"
#include "gui/Strona.h"

#include <array>

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
struct Kontekst;

// Strona "Imieniny": wyszukiwarka imion w trzech bazach i dodanie znalezionego dnia
// jako własnych imienin (edytor otwiera okno główne na sygnał dodajImieninyZadanie).
class StronaImieniny : public Strona {
    Q_OBJECT
public:
    explicit StronaImieniny(Kontekst& kontekst, QWidget* rodzic = nullptr);

    // Baza wyszukiwania według wartości ustawienia "baza" ("baza_1"…"baza_3");
    // inna wartość nie zaznacza żadnej. Wybór na tej stronie nie trafia do ustawień.
    void ustawBaze(const QString& baza);

    void Button2Click();         // "Szukaj" i Enter w polu imienia
    void WpiszImieChange();      // "Dodaj" dostępne przy niepustym imieniu i niepustej liście
    void BitBtnDodajImieClick(); // "Dodaj": imieniny wybranego dnia z wpisanym imieniem

    QLineEdit* WpiszImie;
    QPushButton* Szukaj;
    std::array<QRadioButton*, 3> szukaj_baza{}; // szukaj_baza1…szukaj_baza3
    QListWidget* listaImieniny;
    QPushButton* BitBtnDodajImie;

signals:
    void dodajImieninyZadanie(int miesiac, int dzien, const QString& imie);

private:
    // Wartość ustawienia dla zaznaczonej bazy; pusta, gdy żadna nie jest zaznaczona.
    QString zaznaczonaBaza() const;
    void pokazWyniki();

    Kontekst& m_kontekst;
    QList<TrafienieImienin> m_wyniki; // wiersz listy i = m_wyniki[i]
};
