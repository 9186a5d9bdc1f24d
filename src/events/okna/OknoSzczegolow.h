#pragma once

#include "db/ZmianyZdarzen.h"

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

private:
    void naZmiane(const ZmianaZdarzen& zmiana);
    void zbuduj();
    void wypelnij(const OpisZdarzenia& o);
    void pokazNaSrodku();
    void ustawUwagi(const QString& tekst);
    // Wysokość wiersza albo zwinięcie go, gdy 0.
    void ustawWiersz(const char* nazwaWiersza, int wysokosc);
    void dopasujWysokosc();

    Kontekst& m_kontekst;
    qint64 m_id = 0;                      // pokazane zdarzenie
    bool m_zapisanePrzypominanie = false; // stan z bazy, do którego wraca pole "Przypominaj"

    OdznakaRodzaju* m_rodzaj = nullptr;
    QTextEdit* m_opis = nullptr;
    QLabel* m_data = nullptr;
    QLabel* m_najblizsze = nullptr;
    QLabel* m_etykietaZaDni = nullptr;
    QLabel* m_zaDni = nullptr;
    QLabel* m_rocznica = nullptr;
    QLabel* m_godzina = nullptr;
    QLabel* m_powtarzanie = nullptr;
    QLabel* m_dataWpisania = nullptr;
    QCheckBox* m_przypominaj = nullptr;
    QTextEdit* m_uwagi = nullptr;
    QPushButton* m_zamknij = nullptr;
};
