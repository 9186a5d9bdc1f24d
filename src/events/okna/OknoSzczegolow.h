#pragma once

#include <QDialog>

class OdznakaRodzaju;
class QCheckBox;
class QLabel;
class QPushButton;
class QTextEdit;
struct Kontekst;
struct OpisZdarzenia;

// Okno szczegółów jednego zdarzenia, tylko do odczytu. Tworzone raz i używane ponownie;
// nie blokuje okna głównego. Wiersze, które nie dotyczą rodzaju zdarzenia, są zwinięte.
class OknoSzczegolow : public QDialog {
    Q_OBJECT
public:
    static inline const QString TYTUL = QStringLiteral("Pokaż");

    explicit OknoSzczegolow(Kontekst& kontekst, QWidget* rodzic = nullptr);

    // Wypełnia i pokazuje okno dla wiersza o tym id (powtórzenie pokazuje swoje źródło).
    // id 0: pusty widok. Wiersza już nie ma: informacja, okno zostaje zamknięte.
    void pokaz(qint64 id);

    OdznakaRodzaju* PaintBoxRodzaj;
    QTextEdit* opis;
    QLabel* dataL;
    QLabel* dataZd;
    QLabel* Label5;
    QLabel* zaDni;
    QLabel* rocznica;
    QLabel* godzina;
    QLabel* LabelPrzyp;
    QLabel* LabelDataWpisania;
    QCheckBox* CheckBoxPrzyp;
    QTextEdit* uwagi;
    QPushButton* BitBtn1;

private:
    void PokazOkno(const OpisZdarzenia& o);
    void ustawUwagi(const QString& tekst);
    // Wysokość wiersza albo zwinięcie go, gdy 0.
    void ustawWiersz(const char* panel, int wysokosc);
    void dopasujWysokosc();

    Kontekst& m_kontekst;
    bool m_przypominaj = false;
};
