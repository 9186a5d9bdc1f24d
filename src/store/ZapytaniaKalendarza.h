#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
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

// Rodzaje wyłączone przełącznikami "Pokazuj w kalendarzu" (słowa kolumny rodzaj).
QStringList ukryteWKalendarzu(const Ustawienia& ustawienia);

// Zapytania strony kalendarza. Wiersze przychodzą w kolejności tabeli: paski dnia idą od lewej
// w kolejności wierszy, bez pierwszeństwa rodzajów. Ustawienia czytane przy każdym zapytaniu,
// więc przełącznik działa od najbliższego odświeżenia. Błąd bazy leci jako SQLite::Exception.
class ZapytaniaKalendarza {
public:
    ZapytaniaKalendarza(Baza& baza, const Ustawienia& ustawienia);

    // Znaczniki dni miesiąca pokazanego w roku rok. Święta i imieniny bez względu na rok wiersza
    // (kalendarz pokazuje je po miesiącu i dniu); urodziny i rocznice od swojego roku; przypomnienie
    // w swoim roku, a z usun "nie" także w każdym następnym.
    std::vector<ZnacznikDnia> znaczniki(int rok, int miesiac) const;
    // Zdarzenia osobiste dnia (urodziny, imieniny, rocznice, przypomnienia) w roku pokazanym.
    std::vector<WierszDnia> wierszeDnia(const QDate& dzien) const;
    // Trzy napisy świąt dnia (stałe, ruchome, niedziele handlowe); czwarte i dalsze nie mieszczą się.
    std::array<NapisSwieta, 3> napisySwiat(int miesiac, int dzien) const;

private:
    Baza& m_baza;
    const Ustawienia& m_ustawienia;
};
