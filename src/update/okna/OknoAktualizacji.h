#pragma once

#include <QDialog>

class Aktualizacja;
class EtykietaLinku;
class Pulpit;
class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class Wiadomosci;
struct WynikWersji;

// Okno "Aktualizacja": sprawdza numer wersji na serwerze, a gdy jest nowszy, pobiera podpisany
// instalator i otwiera go programem pulpitu. Tworzone raz; zamknięcie chowa je i przerywa transfer.
class OknoAktualizacji : public QDialog {
    Q_OBJECT
public:
    // Wysokość okna, panelu kart i górna krawędź "Zamknij" (długości projektu przy 120 dpi).
    struct Uklad {
        int okno;
        int panel;
        int dol;
    };
    static constexpr Uklad MALY{155, 70, 70};
    static constexpr Uklad DUZY{305, 200, 220};
    static constexpr int SZEROKOSC = 520;
    // Wysokości okna liczono z ramką i paskiem tytułu; Qt ustawia samo wnętrze.
    static constexpr int RAMKA_OKNA = 39;

    OknoAktualizacji(Aktualizacja& aktualizacja, Wiadomosci& wiadomosci, Pulpit& pulpit, const QPixmap& obraz = {},
                     QWidget* rodzic = nullptr);

public slots:
    // "Sprawdź aktualizacje": pokazuje okno i pyta serwer; trwający transfer tylko wyciąga okno na wierzch.
    void sprawdz();
    // Esc działa jak "Zamknij".
    void reject() override;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void zbuduj(const QPixmap& obraz);
    QWidget* zbudujKarteNowejWersji();
    QWidget* zbudujKarteStanu();
    void ustawUklad(const Uklad& uklad);
    void pokazStan(const QString& tekst, const QString& tekst2);

    void poSprawdzeniu(const WynikWersji& wynik);
    void poBledzieSprawdzania();
    void poPostepie(qint64 odebrane, qint64 calosc);
    void poPobraniu(const QString& sciezka);
    void poBledziePobierania(const QString& powod);
    // "Pobierz i zainstaluj automatycznie".
    void pobierz();
    // "Zamknij" i Esc: okno chowa się i wraca do małego układu.
    void zamknij();
    void otworzStrone();

    Aktualizacja& m_aktualizacja;
    Wiadomosci& m_wiadomosci;
    Pulpit& m_pulpit;

    QStackedWidget* m_karty = nullptr;
    QPushButton* m_pobierz = nullptr;
    QLabel* m_stanPobierania = nullptr;
    QProgressBar* m_postep = nullptr;
    EtykietaLinku* m_link = nullptr;
    QLabel* m_komunikat = nullptr;
    QLabel* m_szczegoly = nullptr;
    QLabel* m_obraz = nullptr;
    QPushButton* m_zamknij = nullptr;
};
