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

    // Pokazanie w pełnej godzinie: "Godzina: 14:00". Zamknie je m_zamykanie, uruchamiany przez takt.
    void pokazGodzine(int godzina, int minuta);
    // Próba z ustawień: "Godzina: 9:00" i własny licznik zamykania m_zamykanieProby.
    void pokazProbe(int godzina);

    // Czas wyświetlania w ms (CzasEkran): od razu interwał m_zamykanie.
    void ustawCzasEkran(int ms);
    int CzasEkran() const { return m_czasEkran; }

    void zamknijPoCzasie();
    void zamknijProbe();
    void zamknijKrzyzykiem();

    QLabel* m_napisGodziny; // godzina, na środku
    QLabel* m_podpowiedz; // "Klawisz ESC - wyjście"
    QLabel* m_krzyzyk; // "X" w prawym górnym rogu
    QTimer m_zamykanie;
    QTimer m_zamykanieProby;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* obiekt, QEvent* e) override;

private:
    void pokaz(const QString& tekst);
    void rozmiesc();

    int m_czasEkran;
};
