#pragma once

#include "db/Bilety.h"
#include "reminders/EdytorGodzin.h"
#include "reminders/Sprawdzanie.h"
#include "reminders/TaktGodzinowy.h"
#include "reminders/TerminyPrzypomnien.h"
#include "reminders/okna/OknoPrzypomnienia.h"

#include <QDBusConnection>
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

struct Magazyn;
class PowiadomieniePrzypomnien;

// Wyzwalacze sprawdzenia przypomnień w jednym miejscu: start z systemem, zmiana dnia,
// godziny użytkownika, wznowienie i przycisk, a także budzik zdarzeń z godziną i odłożonych. Trzyma okno przypomnień i
// takt co 10 s. Okno powstaje dopiero przy pierwszym wyniku do pokazania: zwykle dzień mija bez niego.
class Przypomnienia : public QObject {
    Q_OBJECT
public:
    // kurant/czarnyEkran/uruchomZamykanieEkranu: kroki czarnego ekranu i dźwięku co godzinę.
    struct Godzinowe {
        std::function<void(int)> kurant;
        std::function<void()> czarnyEkran;
        std::function<void()> uruchomZamykanieEkranu;
    };

    // lupa: ścieżka obrazka lupy, czytanego razem z oknem; szyna: dla powiadomień pulpitu, bez niej szyna
    // sesji, łączona dopiero z oknem (samo połączenie opóźniałoby start).
    Przypomnienia(Magazyn& magazyn, QString lupa, Straznik straznik, KomunikatRoku komunikatRoku,
                  Godzinowe godzinowe = {}, std::optional<QDBusConnection> szyna = std::nullopt);
    ~Przypomnienia() override;

    // Sprawdzenie automatyczne z powodem (Powody).
    void sprawdz(const QString& powod);
    // Przycisk "Sprawdź przypomnienia": bez limitu dnia i bez ciszy.
    void sprawdzNaZadanie();
    // obsluzTakt: tyknięcie co 10 s.
    void obsluzTakt();

    // Budzik zdarzeń z godziną i odłożonych nastawiony na najbliższą chwilę (już minioną: od razu).
    // Wołane po dokończeniu startu (nie przed pierwszym malowaniem: to zapytanie o całą tabelę),
    // po zapisie zdarzeń, po wznowieniu i przy zmianie dnia; do tego czasu nastawia je pierwszy takt.
    void zaplanujTerminy();
    // Chwila, na którą nastawiony jest budzik (brak: nic nie czeka).
    std::optional<QDateTime> nastepnyTermin() const { return m_nastepnyTermin; }

    const Straznik& straznik() const { return m_straznik; }

    // Okno przypomnień; powstaje przy pierwszym użyciu.
    OknoPrzypomnienia& komunikat();
    bool komunikatZbudowany() const { return m_komunikat != nullptr; }

    // Godziny dodatkowych sprawdzeń wybrane przez użytkownika i te, które jeszcze można dodać.
    EdytorGodzin& godziny() { return m_godziny; }

signals:
    // Naciśnięta lupa w oknie przypomnień: id zdarzenia do okna szczegółów.
    void pokazZdarzenie(qint64 id);
    // "Przypomnij później" wybrane w powiadomieniu pulpitu.
    void przypomnijPozniejZadane();
    // Wynik sprawdzenia już w oknie przypomnień (albo nic do pokazania).
    void sprawdzono();
    // Budzik nastawiony po odczycie terminów w tle (nastepnyTermin() jest już nowy).
    void zaplanowano();

private:
    void pokaz(const WynikSprawdzenia& wynik);
    void nastawBudzik(const std::optional<QDateTime>& kiedy);
    // Budzik: pokazuje to, co przyszło (bez licznika dnia i limitu), i nastawia się dalej.
    void obudz();

    EdytorGodzin m_godziny;
    QTimer m_zegarTaktu{this}; // takt godzinowy, 10 s, od startu do końca ("takt")
    Magazyn& m_magazyn;
    QString m_lupa;
    std::unique_ptr<OknoPrzypomnienia> m_komunikat;
    std::optional<QDBusConnection> m_szyna;
    std::unique_ptr<PowiadomieniePrzypomnien> m_powiadomienie;
    Straznik m_straznik;
    KomunikatRoku m_komunikatRoku;
    Sprawdzanie m_sprawdzanie;
    Bilety m_bilety;      // sprawdzenia
    Bilety m_biletyPlanu; // nastawienia budzika
    TaktGodzinowy m_takt;
    TerminyPrzypomnien m_terminy;
    QTimer m_budzik{this};
    std::optional<QDateTime> m_nastepnyTermin;
    QDate m_dzienPlanu;
};
