#pragma once

#include "calendar/Imieniny.h"
#include "gui/Strona.h"

#include <array>

class QLabel;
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

signals:
    void dodajImieninyZadanie(int miesiac, int dzien, const QString& imie);

private:
    // Wartość ustawienia dla zaznaczonej bazy; pusta, gdy żadna nie jest zaznaczona.
    QString zaznaczonaBaza() const;
    void szukaj(); // "Szukaj" i Enter w polu imienia
    void pokazWyniki(const QString& baza);
    void uaktualnijDodaj();   // "Dodaj" dostępne przy niepustym imieniu i niepustej liście
    void dodajImieniny();     // "Dodaj" i aktywacja wiersza: imieniny wybranego dnia z wpisanym imieniem
    void wybierzZaznaczony(); // wiersz zaznaczony przez czytnik ekranu staje się wybranym

    Kontekst& m_kontekst;
    QLineEdit* m_imie = nullptr;
    QPushButton* m_szukaj = nullptr;
    std::array<QRadioButton*, 3> m_bazy{};
    QListWidget* m_wynikiLista = nullptr;
    QLabel* m_brakWynikow = nullptr; // "Nie znaleziono imienia …"
    QPushButton* m_dodaj = nullptr;
    QList<TrafienieImienin> m_wyniki; // wiersz listy i = m_wyniki[i]
};
