#pragma once

#include <QTimer>
#include <QWidget>

class QLabel;

// Czarny ekran z godziną: bez ramki, nad wszystkimi oknami, na cały ekran.
// Tworzony raz przy starcie; zamknięcie (licznik, Esc, "X") tylko go chowa.
class OknoCzarnegoEkranu : public QWidget {
    Q_OBJECT
public:
    explicit OknoCzarnegoEkranu(QWidget* rodzic = nullptr);

    // Pokazanie w pełnej godzinie: "Godzina: 14:00". Zamknie je licznik uruchomiony przez takt.
    void pokazGodzine(int godzina, int minuta);
    // Próba z ustawień: "Godzina: 9:00" i własny licznik zamykania próby.
    void pokazProbe(int godzina);

    // Czas wyświetlania w ms (CzasEkran): od razu interwał licznika zamykania.
    void ustawCzasEkran(int ms);
    int czasEkranu() const { return m_czasEkran; }
    // Licznik zamykania po czasie wyświetlania; takt godzinowy uruchamia go w każdej obsłużonej godzinie.
    void uruchomZamykanie();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* obiekt, QEvent* e) override;

private:
    void pokaz(const QString& tekst);
    void rozmiesc();
    void zamknijPoCzasie();
    void zamknijProbe();

    int m_czasEkran;
    QLabel* m_napisGodziny; // godzina, na środku
    QLabel* m_podpowiedz;   // "Klawisz ESC - wyjście"
    QLabel* m_krzyzyk;      // "X" w prawym górnym rogu
    // Dzieci okna z nazwami obiektów "zamykanie" i "zamykanieProby".
    QTimer m_zamykanie{this};
    QTimer m_zamykanieProby{this};
};
