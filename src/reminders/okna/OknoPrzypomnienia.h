#pragma once

#include "gui/Straznik.h"
#include "reminders/Odkladanie.h"
#include "reminders/Sprawdzanie.h"

#include <QDateTime>
#include <QList>
#include <QPixmap>
#include <QWidget>
#include <functional>

class QCheckBox;
class QPushButton;
class QTableWidget;
class Sprawdzanie;
class Ustawienia;
class Zegar;

// Okno przypomnień: pokazuje linie sprawdzenia, koloruje rodzaje, otwiera szczegóły zdarzenia
// z lupy i trzyma ciszę do końca dnia. Tworzone raz, zamknięcie tylko je chowa.
class OknoPrzypomnienia : public QWidget {
    Q_OBJECT
public:
    // lupa: obrazek "icons/lupa.png" z folderu programu; bez niego kolumna "Pokaż" zostaje pusta.
    OknoPrzypomnienia(Ustawienia& ustawienia, const Zegar& zegar, const QPixmap& lupa = {}, QWidget* rodzic = nullptr);

    // Jedno sprawdzenie: okno chowane od razu, potem wynik (także gdy sprawdzenie rzuci błąd,
    // pole ciszy pokazuje to, co zostało zapisane).
    void sprawdzTeraz(Sprawdzanie& sprawdzanie);
    void pokazWynik(const WynikSprawdzenia& wynik);
    // Pole ciszy pokazuje to, co zapisało sprawdzenie.
    void odswiezCisze();

    // "Przypomnij później" z wyborem: okno chowa się, a pokazane zdarzenia wracają o wybranej chwili
    // ("o godzinie…" pyta o godzinę; rezygnacja niczego nie zmienia).
    void odlozZa(Odkladanie::Wybor wybor);
    // Zdarzenia (id) w pokazanych liniach, od góry.
    QList<qint64> pokazaneZdarzenia() const;

    // Strażnik akcji użytkownika (okienko błędu programu); bez niego akcja biegnie wprost.
    void ustawStraznika(Straznik straznik) { m_straznik = std::move(straznik); }

signals:
    // Naciśnięta lupa wiersza: id zdarzenia do okna szczegółów.
    void pokazZdarzenie(qint64 id);
    // "Przypomnij później": okno schowane, pokazane zdarzenia mają wrócić o tej chwili.
    void odlozono(const QDateTime& kiedy, const QList<qint64>& zdarzenia);
    // Okno pokazało wynik (powiadomienie pulpitu idzie za nim) i zostało schowane.
    void pokazano(const WynikSprawdzenia& wynik);
    void schowano();

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
    void keyPressEvent(QKeyEvent* zdarzenie) override;
    void hideEvent(QHideEvent* zdarzenie) override;

private:
    void przygotujOkno();
    void zbudujSiatke(const QPixmap& lupa);
    void wypelnij(const WynikSprawdzenia& wynik);
    void ustawRozmiar();
    // Wiersz danych (nie nagłówek) z lupą pod punktem widoku siatki, albo -1.
    int wierszLupy(const QPoint& punkt) const;
    // Szczegóły zdarzenia z wiersza danych (jak lupa); nagłówek i puste wiersze nic nie robią.
    void pokazWiersz(int wiersz);
    void zbudujOdkladanie();
    void odloz(const QDateTime& kiedy);

    Ustawienia& m_ustawienia;
    const Zegar& m_zegar;
    QTableWidget* m_siatka;
    QCheckBox* m_cisza;
    QPushButton* m_pozniej = nullptr;
    Straznik m_straznik = [](const std::function<void()>& akcja) { akcja(); };
};
