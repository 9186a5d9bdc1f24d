#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

struct Magazyn;
class Baza;

// Zapytanie o dzisiejsze zdarzenia z godziną (lista.sql z warunkiem z ustawień) i chwila odczytu,
// złożone na wątku programu; sam odczyt idzie na dowolnym połączeniu.
struct OdczytTerminow {
    QString zapytanie;
    QDateTime teraz;

    static OdczytTerminow zMagazynu(const Magazyn& magazyn);
};

// Przypomnienia na konkretną chwilę: dzisiejsze zdarzenia z godziną (przychodzą o niej, raz)
// i odłożone przez "Przypomnij później". Stan leży w bazie, w osobnych tabelach obok lumo:
// przeżywa ponowne uruchomienie i uśpienie, a starsze programy i kopie zapasowe go nie widzą.
class TerminyPrzypomnien {
public:
    explicit TerminyPrzypomnien(Baza& baza);

    // Najbliższa chwila, o której coś przychodzi; już minięta, gdy coś czeka od wcześniej
    // (np. po uśpieniu albo późnym starcie). Brak: dziś już nic z godziną i nic odłożonego.
    std::optional<QDateTime> najblizszy(const OdczytTerminow& odczyt);

    // Co przyszło do teraz. Zdarzenia z godziną zostają zapisane jako pokazane dziś,
    // odłożone zdjęte z bazy. godzina: "18:30" ostatniego zdarzenia z godziną (do tytułu okna).
    struct Wymagalne {
        QList<qint64> zdarzenia; // bez powtórzeń, w kolejności przyjścia
        QString godzina;         // pusta, gdy przyszły tylko odłożone
    };
    Wymagalne zbierz(const OdczytTerminow& odczyt);

    // "Przypomnij później": te zdarzenia wrócą o tej chwili.
    void odloz(const QDateTime& kiedy, const QList<qint64>& zdarzenia);

private:
    struct ZGodzina {
        qint64 id;
        QDateTime kiedy;
    };
    // Dzisiejsze zdarzenia z godziną, wybrane tymi samymi regułami co sprawdzenie, jeszcze niepokazane.
    QList<ZGodzina> dzisiejszeZGodzina(const OdczytTerminow& odczyt);
    void zapewnijTabele();

    Baza& m_baza;
};
