#pragma once

#include "events/Cykle.h"
#include "events/PolaEdytora.h"
#include "events/ZapisZdarzenia.h"

#include <QDate>
#include <QDialog>
#include <QSet>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimeEdit;
struct Kontekst;

// Edytor zdarzeń: dodawanie i zmiana jednego wpisu. Tworzony raz, niemodalny; każde otwarcie
// ustawia kontrolki od nowa, a zamknięcie tylko go chowa. Zapis i wczytanie wiersza robi logika,
// okno przepisuje wartości między nią a kontrolkami.
class OknoEdytora : public QDialog {
    Q_OBJECT
public:
    explicit OknoEdytora(Kontekst& kontekst, QWidget* rodzic = nullptr);

    // Z kalendarza z wybranym dniem; z listy (nieprawidłowa data) bez pola daty, dopóki nie wybrano rodzaju.
    void otworzDodaj(const QDate& dzien);
    // rokKalendarza: rok pokazany w kalendarzu, w którym wypadają imieniny; 0 to bieżący rok.
    void otworzEdycje(qint64 id, int rokKalendarza = 0);
    // Ze strony imienin: lista rodzajów ograniczona do "Imieniny".
    void otworzImieniny(int miesiac, int dzien, const QString& imie);

    // Pozycje rozwijanej listy opisu (szybkie opisy); wpisany tekst zostaje.
    void ustawSzybkieOpisy(const QStringList& opisy);
    // Opis wybrany w oknie szybkich opisów.
    void wstawOpis(const QString& opis);
    QString opisTekst() const;

    // Reakcje kontrolek.
    void ustawRodzaj();
    void miesiacChange();
    void opisChange();
    void CheckBoxGodzinaClick();
    void RadioButtonClick();
    void dodajbttClick();
    void anulujbttClick();

    // Stan pól tak, jak widzi go zapis.
    PolaEdytora pola() const;

    QComboBox* rodzaj;
    QLabel* LabelData;
    QDateEdit* data;
    QLabel* LabelMiesiac;
    QComboBox* miesiac;
    QLabel* LabelDzien;
    QComboBox* dzien;
    QComboBox* opis;
    QPushButton* btn2;
    QPlainTextEdit* uwagi;
    QCheckBox* CheckPrzypomnij;
    QCheckBox* CheckBoxGodzina;
    QLabel* LabelGodzina;
    QTimeEdit* Godzina;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QComboBox* ComboPowtarzaj;
    QPushButton* dodajbtt;
    QPushButton* anulujbtt;

signals:
    // Wiersz zapisany (przy powtórzeniu: jego źródło); odbiorcy odświeżają listę, dzień i znaczniki.
    void zapisano(qint64 id);
    // Po odświeżeniach: opis zapisanego wiersza dla szybkich opisów.
    void opisZapisany(const QString& opis);
    // Przycisk obok opisu: okno szybkich opisów dla bieżącego opisu.
    void opisyZadanie(const QString& opis);

protected:
    void closeEvent(QCloseEvent* zdarzenie) override;
    void reject() override;

private:
    void zbuduj();
    void przywrocRodzaje();
    void ustawRodzaje(const QStringList& rodzaje);
    void trybDodawania();
    void ustawObrazek(const QString& nazwa);
    void wybierzMiesiac(int numer);
    void wybierzDzien(int numer);
    void zaznacz(QCheckBox* pole, bool zaznaczone);
    void ustawPola(const PolaEdytora& p, bool powtarzanie);

    Kontekst& m_kontekst;
    Cykle m_cykle;
    ZapisZdarzenia m_zapis;
    std::optional<qint64> m_edytowane; // brak: dodawanie
    QSet<QString> m_zgloszoneBraki;    // obrazki, których brak już zgłoszono
};
