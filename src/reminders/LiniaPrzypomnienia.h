#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// Wiersz wyniku zapytania "dni do wystąpienia" w polach potrzebnych przypomnieniu.
struct WierszPrzypomnienia {
    qint64 id = 0;
    QString opis;
    QString opis2;
    QString data; // "yyyy-mm-dd"
    QString rodzaj;
    QString miesiac; // "02"
    QString dzien;   // "29"
    QString usun;
    QString godzina; // "hh:nn" albo pusto (kolumna zapas1)
    int dni = 0;
    int rocznica = 0;
};

// Jedna linia okna przypomnień: kolumny 0-5 siatki i id zdarzenia z ukrytej kolumny 7.
struct LiniaPrzypomnienia {
    QString zaDni;
    QString opis;
    QString rodzaj;
    QString dzienTygodnia;
    QString data; // "dd.mm.yyyy"
    QString godzina;
    qint64 id = 0;

    bool operator==(const LiniaPrzypomnienia&) const = default;
};

// Dzień, który linia pokazuje, i która to rocznica; lata tylko dla rodzajów, które je podają.
struct WystapieniePrzypomnienia {
    QDate data;
    std::optional<int> lata;
};
WystapieniePrzypomnienia wystapieniePrzypomnienia(const WierszPrzypomnienia& wiersz, const QDateTime& teraz);

// Linia dla wiersza, z najbliższym wystąpieniem liczonym od chwili teraz.
LiniaPrzypomnienia liniaPrzypomnienia(const WierszPrzypomnienia& wiersz, const QDateTime& teraz);
