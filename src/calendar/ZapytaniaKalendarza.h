#pragma once

#include "db/Instrukcja.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>
#include <vector>

class Baza;
class Ustawienia;

// Znacznik dnia siatki miesiąca: tekst komórki ("5", nigdy "05") i kolor paska 0x00BBGGRR.
struct ZnacznikDnia {
    QString dzien;
    quint32 kolor = 0;

    bool operator==(const ZnacznikDnia&) const = default;
};

// Wiersz siatki dnia: zdarzenie osobiste wybranego dnia.
struct WierszDnia {
    qint64 id = 0;
    QString opis;    // z " ●", gdy zdarzenie ma uwagi
    QString rodzaj;  // "Urodziny (35)", "Rocznica (3)", "Imieniny", "Przypomnienie"
    QString godzina; // tylko przypomnienie z godziną
};

// Napis święta w panelu dnia; pusty tekst: napis pusty. Brak koloru: kolor domyślny napisu.
struct NapisSwieta {
    QString tekst;
    std::optional<quint32> kolor;
};

// Wybrany dzień: zdarzenia osobiste w roku pokazanym i trzy napisy świąt (czwarte i dalsze nie mieszczą się).
struct DzienKalendarza {
    std::vector<WierszDnia> wiersze;
    std::array<NapisSwieta, 3> napisy;
};

// Wiersz tabeli w kolumnach, których kalendarz potrzebuje.
struct WierszKalendarza {
    qint64 id = 0;
    QString opis;
    bool uwagi = false;
    QString rodzaj;
    QString rodzaj2;
    int rok = 0;
    QString usun;
    QString godzina;
    int dzien = 0;
};

// Miesiąc z jednego odczytu tabeli: paski dni i wszystko, czego potrzeba panelowi dowolnego dnia,
// więc zmiana miesiąca czyta tabelę raz.
class MiesiacKalendarza {
public:
    MiesiacKalendarza(int rok, int miesiac, bool bezPrzypomnien, std::vector<WierszKalendarza> wiersze);

    // Święta i imieniny bez względu na rok wiersza (kalendarz pokazuje je po miesiącu i dniu);
    // urodziny i rocznice od swojego roku; przypomnienie w swoim roku, a z usun "nie" także
    // w każdym następnym. Rodzaj spoza tabeli kolorów bierze kolor poprzedniego paska.
    const std::vector<ZnacznikDnia>& znaczniki() const { return m_znaczniki; }
    DzienKalendarza dzien(int dzien) const;

private:
    int m_rok;
    int m_miesiac;
    bool m_bezPrzypomnien;
    std::vector<WierszKalendarza> m_wiersze;
    std::vector<ZnacznikDnia> m_znaczniki;
};

// Rodzaje wyłączone przełącznikami "Pokazuj w kalendarzu" (słowa kolumny rodzaj).
QStringList ukryteWKalendarzu(const Ustawienia& ustawienia);

// Odczyt wierszy miesiąca (albo jednego dnia, gdy dzien > 0): zapytanie z wartościami, gotowe
// do wykonania na dowolnym połączeniu. Ukryte przypomnienia odpadają dopiero w pamięci.
struct OdczytMiesiaca {
    QString sql;
    Parametry parametry;

    bool operator==(const OdczytMiesiaca&) const = default;
};
OdczytMiesiaca odczytMiesiaca(const Ustawienia& ustawienia, int miesiac, int dzien = 0);
// Błąd bazy leci jako SQLite::Exception.
std::vector<WierszKalendarza> czytajWiersze(sqlite3* polaczenie, const OdczytMiesiaca& odczyt);

// Odczyt miesiąca zebrany na wątku programu (ustawienia), wykonywany na dowolnym połączeniu i wątku.
struct ZapytanieMiesiaca {
    int rok = 0;
    int miesiac = 0;
    bool bezPrzypomnien = false;
    OdczytMiesiaca odczyt;

    MiesiacKalendarza wykonaj(Baza& baza) const;
};

// Zapytania strony kalendarza. Wiersze przychodzą w kolejności tabeli: paski dnia idą od lewej
// w kolejności wierszy, bez pierwszeństwa rodzajów. Ustawienia czytane przy każdym zapytaniu,
// więc przełącznik działa od najbliższego odświeżenia. Błąd bazy leci jako SQLite::Exception.
class ZapytaniaKalendarza {
public:
    ZapytaniaKalendarza(Baza& baza, const Ustawienia& ustawienia);
    ~ZapytaniaKalendarza();

    MiesiacKalendarza miesiac(int rok, int miesiac) const;
    // Odczyt miesiąca do wykonania w tle.
    ZapytanieMiesiaca zapytanie(int rok, int miesiac) const;
    // Ten sam odczyt na innym połączeniu z tym plikiem (praca w tle).
    MiesiacKalendarza miesiac(int rok, int miesiac, Baza& polaczenie) const;
    // Sam dzień (np. po kliknięciu albo zapisie zdarzenia): czyta tylko jego wiersze.
    DzienKalendarza dzien(const QDate& dzien) const;

private:
    MiesiacKalendarza czytaj(Baza& baza, int rok, int miesiac, int dzien) const;

    Baza& m_baza;
    const Ustawienia& m_ustawienia;
};
