#pragma once

#include "settings/SzybkieOpisy.h"

#include <QDialog>
#include <array>

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class OknoEdytora;
struct Kontekst;

// Okno "Szybkie opisy": lista gotowych opisów dla pola opisu edytora i wybór, co robić z zapisanym
// opisem spoza listy. Zmiany listy trafiają do pliku dopiero po "Zatwierdź" (albo przy dodaniu
// opisu po zapisie zdarzenia); "Anuluj" nic nie zapisuje. Tworzone raz, po edytorze, którego listę
// opisów wypełnia.
class OknoSzybkichOpisow : public QDialog {
    Q_OBJECT
public:
    OknoSzybkichOpisow(Kontekst& kontekst, OknoEdytora& edytor, QWidget* rodzic = nullptr);

    // Przycisk obok opisu w edytorze: pole dostaje opis edytora, lista zaznacza ten sam opis albo pierwszy.
    void otworzZEdytora(const QString& opisEdytora);
    // Polecenie "Szybkie opisy" strony ustawień: puste pole, zaznaczony pierwszy opis.
    void otworzZUstawien();

private:
    void zbuduj();
    void polacz();
    void pokazListe(int zaznaczony);
    void pokazOkno(int zaznaczony);
    // Reakcje kontrolek.
    void wybierzOpis();
    void dodajOpis();
    void usunOpis();
    void zatwierdz();
    void anuluj();
    // Po zapisie zdarzenia w edytorze: reakcja według zaznaczonego przycisku.
    void poZapisieZdarzenia(const QString& opisZdarzenia);
    SzybkieOpisy::Reakcja reakcja() const;

    Kontekst& m_kontekst;
    OknoEdytora& m_edytor;
    SzybkieOpisy m_opisy;

    QLineEdit* m_opis = nullptr;
    QListWidget* m_lista = nullptr;
    QPushButton* m_dodaj = nullptr;
    QPushButton* m_usun = nullptr;
    std::array<QRadioButton*, 3> m_reakcje{}; // pytaj, dodawaj, nic
    QPushButton* m_zatwierdz = nullptr;
    QPushButton* m_anuluj = nullptr;
};
