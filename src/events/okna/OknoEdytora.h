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
// ustawia kontrolki od nowa (gdy otwarty ma niezapisane zmiany, najpierw pyta, czy je porzucić),
// a zamknięcie tylko go chowa. Zapis i wczytanie wiersza robi logika,
// okno przepisuje wartości między nią a kontrolkami.
class OknoEdytora : public QDialog {
    Q_OBJECT
public:
    explicit OknoEdytora(Kontekst& kontekst, QWidget* rodzic = nullptr);

    // Z kalendarza z wybranym dniem; z listy (nieprawidłowa data) bez pola daty, dopóki nie wybrano rodzaju.
    // zamawiajacy: okno, z którego otwarto edytor; zapis ogłasza się jako zmiana z niego (tam wraca zaznaczenie).
    void otworzDodaj(const QDate& dzien, const QObject* zamawiajacy = nullptr);
    // rokKalendarza: rok pokazany w kalendarzu, w którym wypadają imieniny; 0 to bieżący rok.
    void otworzEdycje(qint64 id, int rokKalendarza = 0, const QObject* zamawiajacy = nullptr);
    // Ze strony imienin: lista rodzajów ograniczona do "Imieniny".
    void otworzImieniny(int miesiac, int dzien, const QString& imie);

    // Pozycje rozwijanej listy opisu (szybkie opisy); wpisany tekst zostaje.
    void ustawSzybkieOpisy(const QStringList& opisy);
    // Opis wybrany w oknie szybkich opisów.
    void wstawOpis(const QString& opis);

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
    void polacz();
    // Reakcje kontrolek.
    void pokazPolaRodzaju();
    void wypelnijDniMiesiaca();
    void sprawdzGotowosc();
    void przelaczCalyDzien();
    void przelaczPowtarzanie();
    void zapisz();
    void anuluj();
    // Przed ponownym otwarciem: prawda, gdy nic nie przepadnie albo osoba zgodziła się porzucić zmiany;
    // fałsz zostawia okno, jakie było, na wierzchu.
    bool moznaPorzucic();
    // Po otwarciu: stan pól, od którego liczą się niezapisane zmiany.
    void zapamietajStan();

    // Stan pól tak, jak widzi go zapis.
    PolaEdytora pola() const;
    void przywrocRodzaje();
    void ustawRodzaje(const QStringList& rodzaje);
    void trybDodawania();
    void ustawPrzyciskZapisu(const QString& podpis, const QString& obrazek);
    void ustawObrazek(const QString& nazwa);
    void wybierzMiesiac(int numer);
    void wybierzDzien(int numer);
    void pokazDate(bool widoczna);
    void pokazMiesiacIDzien(bool widoczne);
    void ustawPola(const PolaEdytora& p, bool powtarzanie);

    Kontekst& m_kontekst;
    Cykle m_cykle;
    ZapisZdarzenia m_zapis;
    std::optional<qint64> m_edytowane; // brak: dodawanie
    const QObject* m_zamawiajacy = nullptr;
    QSet<QString> m_zgloszoneBraki; // obrazki, których brak już zgłoszono
    PolaEdytora m_poOtwarciu;

    QComboBox* m_rodzaj = nullptr;
    QLabel* m_etykietaDaty = nullptr;
    QDateEdit* m_data = nullptr;
    QLabel* m_etykietaMiesiaca = nullptr;
    QComboBox* m_miesiac = nullptr;
    QLabel* m_etykietaDnia = nullptr;
    QComboBox* m_dzien = nullptr;
    QComboBox* m_opis = nullptr;
    QPushButton* m_szybkieOpisy = nullptr;
    QPlainTextEdit* m_uwagi = nullptr;
    QCheckBox* m_rokNieznany = nullptr;
    QCheckBox* m_przypominaj = nullptr;
    QCheckBox* m_calyDzien = nullptr;
    QLabel* m_etykietaGodziny = nullptr;
    QTimeEdit* m_godzina = nullptr;
    QRadioButton* m_jednorazowe = nullptr;
    QRadioButton* m_cykliczne = nullptr;
    QComboBox* m_powtarzaj = nullptr;
    QPushButton* m_zapisz = nullptr;
    QPushButton* m_anuluj = nullptr;
};
