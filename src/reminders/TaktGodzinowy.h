#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class Zegar;
class Ustawienia;

// Co godzinę: czyszczenie minionych jednorazowych przypomnień, kurant, czarny ekran
// i sprawdzenia (zmiana dnia, godziny użytkownika). Godzina obsługiwana raz, przez
// pierwsze tyknięcie w jej minucie zero; bez nadrabiania przespanych godzin.
class TaktGodzinowy {
public:
    struct Dzialania {
        std::function<void()> wyczysc;               // usun_przyp_klik
        std::function<void(int godzina)> kurant;     // dzwięk tej godziny
        std::function<void()> czarnyEkran;           // pokazanie czarnego ekranu
        std::function<void(const QString&)> sprawdz; // sprawdzTeraz z powodem
        std::function<void()> uruchomZamykanieEkranu;         // zamykanie czarnego ekranu
    };

    // godzina = godzina startu: ta godzina liczy się jako obsłużona.
    TaktGodzinowy(const Zegar& zegar, const Ustawienia& ustawienia, const QStringList& godzinyUzytkownika,
                  Dzialania dzialania);

    // Wywoływane co 10 s. Zwraca true, gdy ta godzina została właśnie obsłużona.
    bool obsluzTakt();

    int godzina() const { return m_godzina; }

    static QString tekstGodziny(int godzina); // "08:00"

private:
    const Zegar& m_zegar;
    const Ustawienia& m_ustawienia;
    const QStringList& m_godzinyUzytkownika;
    Dzialania m_dzialania;
    int m_godzina;
};
