/*
 * Maps the KLUCZE table to member fields of Ustawienia; each entry holds a key name in "Main",
 * default text, a member pointer and a group. Reads use std::visit on the member pointer's type to
 * choose bool, int, date or text parsing. ustaw saves the key through PlikIni before changing the
 * field, so a thrown Blad leaves the field unchanged. A group's fields are meaningful only after
 * zapewnijIOdczytaj or odczytaj has run for that group.
 */
#include "settings/Ustawienia.h"

#include "core/Blad.h"
#include "core/Daty.h"

#include <array>

const QString Ustawienia::SEKCJA = QStringLiteral("Main");
// Missing or invalid dates read as this value, which matches the "01.01.1900" defaults in the
// table.
const QDate Ustawienia::NIGDY = QDate(1900, 1, 1);

namespace {

using U = Ustawienia;
using G = Ustawienia::Grupa;

const QString TAK = QStringLiteral("Tak");
const QString NIE = QStringLiteral("Nie");

// Kolejność ma znaczenie: tak start dopisuje brakujące klucze do pliku.
const std::array<U::Klucz, 31> KLUCZE = {{
    {"dni", "14", &U::dni, G::OknoGlowne},
    {"razy", "3", &U::razy, G::OknoGlowne},
    {"licznik", "0", &U::licznik, G::OknoGlowne},
    {"data_razy", "01.01.1900", &U::data_razy, G::OknoGlowne},
    {"ekran_co_godzine", "Tak", &U::ekran_co_godzine, G::OknoGlowne},
    {"dzwiek_co_godzine", "Tak", &U::dzwiek_co_godzine, G::OknoGlowne},
    {"RunWindows", "Tak", &U::RunWindows, G::OknoGlowne},
    {"urodziny_przypomnienie", "Tak", &U::stUrodziny, G::OknoGlowne},
    {"imieniny_przypomnienie", "Tak", &U::stImieniny, G::OknoGlowne},
    {"rocznica_przypomnienie", "Tak", &U::stRocznica, G::OknoGlowne},
    {"wazny_przypomnienie", "Tak", &U::stWazny, G::OknoGlowne},
    {"swieto_przypomnienie", "Tak", &U::stSwieto, G::OknoGlowne},
    {"niedziele_przypomnienie", "Tak", &U::stNiedziele, G::OknoGlowne},
    {"przypomnienie_przypomnienie", "Tak", &U::stPrzypomnienie, G::OknoGlowne},
    {"urodziny_kalendarz", "Tak", &U::stUrodzinykalendarz, G::OknoGlowne},
    {"imieniny_kalendarz", "Tak", &U::stImieninyKalendarz, G::OknoGlowne},
    {"rocznica_kalendarz", "Tak", &U::stRocznicaKalendarz, G::OknoGlowne},
    {"wazny_kalendarz", "Tak", &U::stWaznyKalendarz, G::OknoGlowne},
    {"swieto_kalendarz", "Tak", &U::stSwietoKalendarz, G::OknoGlowne},
    {"niedziele_kalendarz", "Tak", &U::stNiedzieleKalendarz, G::OknoGlowne},
    {"przypomnienie_kalendarz", "Tak", &U::stPrzypomnienieKalendarz, G::OknoGlowne},
    {"SprStart", "Tak", &U::stSprStart, G::OknoGlowne},
    {"SprWznowienie", "Tak", &U::stSprWznowienie, G::OknoGlowne},
    {"SprZmiana", "Tak", &U::stSprZmiana, G::OknoGlowne},
    {"StartUkryj", "Tak", &U::stStartUkryj, G::OknoGlowne},
    {"CzasEkran", "2", &U::CzasEkran, G::OknoGlowne},
    {"baza", "baza_3", &U::baza_, G::OknoGlowne},
    {"PowiadomieniePulpitu", "Tak", &U::stPowiadomieniePulpitu, G::OknoGlowne},
    {"NiePokazujDzisData", "01.01.1900", &U::dataNiePokazujDzisiaj, G::OknoPrzypomnien},
    {"NiePokazujDzisiaj", "Nie", &U::stNiePokazujDzisiaj, G::OknoPrzypomnien},
    {"OpisReakcja_", "pytaj", &U::OpisReakcja, G::OknoOpisow},
}};

} // namespace

Ustawienia::Ustawienia(const QString& sciezkaPliku) : INI(sciezkaPliku) {}

std::span<const Ustawienia::Klucz> Ustawienia::klucze() {
    return KLUCZE;
}

// A linear search compares the variant holding the member pointer; a pointer that is not in the
// table throws Blad.
const Ustawienia::Klucz& Ustawienia::kluczPola(const Pole& pole) {
    for (const Klucz& k : KLUCZE) {
        if (k.pole == pole) {
            return k;
        }
    }
    throw Blad(QStringLiteral("Nieznane pole ustawień."));
}

void Ustawienia::odczytaj(const Klucz& k) {
    const QString nazwa = QString::fromLatin1(k.nazwa);
    const QString domyslna = QString::fromLatin1(k.domyslna);
    std::visit(
        [&](auto pole) {
            using T = std::remove_reference_t<decltype(this->*pole)>;
            if constexpr (std::is_same_v<T, bool>) {
                // Włączone jest tylko dokładne "Tak".
                this->*pole = INI.czytajTekst(SEKCJA, nazwa, domyslna) == TAK;
            } else if constexpr (std::is_same_v<T, int>) {
                // The int default comes from the table text, for example "14" for dni, and is used
                // when the value is missing or is not a number.
                this->*pole = INI.czytajLiczbe(SEKCJA, nazwa, domyslna.toInt());
            } else if constexpr (std::is_same_v<T, QDate>) {
                // Dates ignore the table's default text and fall back to NIGDY instead, which is
                // the same day.
                this->*pole = INI.czytajDate(SEKCJA, nazwa, NIGDY);
            } else {
                this->*pole = INI.czytajTekst(SEKCJA, nazwa, domyslna);
            }
        },
        k.pole);
}

void Ustawienia::odczytaj(Grupa grupa) {
    for (const Klucz& k : KLUCZE) {
        if (k.grupa == grupa) {
            odczytaj(k);
        }
    }
}

void Ustawienia::zapewnijIOdczytaj(Grupa grupa) {
    QList<std::pair<QString, QString>> brakujace;
    for (const Klucz& k : KLUCZE) {
        const QString nazwa = QString::fromLatin1(k.nazwa);
        // Only keys missing from the file are written, so existing values, even unparsable ones,
        // are never replaced by defaults.
        if (k.grupa == grupa && !INI.istnieje(SEKCJA, nazwa)) {
            brakujace.append({nazwa, QString::fromLatin1(k.domyslna)});
        }
    }
    if (!brakujace.isEmpty()) {
        // All of the group's missing keys go in one write; if that write throws, no field of the
        // group is read.
        INI.zapiszTeksty(SEKCJA, brakujace);
    }
    for (const Klucz& k : KLUCZE) {
        if (k.grupa == grupa) {
            odczytaj(k);
        }
    }
}

template <class T> void Ustawienia::zapiszPole(T Ustawienia::*pole, const T& wartosc, const QString& tekst) {
    INI.zapiszTekst(SEKCJA, QString::fromLatin1(kluczPola(pole).nazwa), tekst);
    // When PlikIni holds writes back, zapiszTekst returns normally and the field still changes,
    // but only in memory.
    this->*pole = wartosc;
}

void Ustawienia::ustaw(bool Ustawienia::*pole, bool wartosc) {
    zapiszPole(pole, wartosc, wartosc ? TAK : NIE);
}

void Ustawienia::ustaw(int Ustawienia::*pole, int wartosc) {
    zapiszPole(pole, wartosc, QString::number(wartosc));
}

void Ustawienia::ustaw(QString Ustawienia::*pole, const QString& wartosc) {
    zapiszPole(pole, wartosc, wartosc);
}

void Ustawienia::ustaw(QDate Ustawienia::*pole, const QDate& wartosc) {
    zapiszPole(pole, wartosc, PlikIni::tekstDaty(wartosc));
}

int dniWyprzedzenia(const QString& dni) {
    constexpr int DOMYSLNIE = 14;
    constexpr int NAJWIECEJ = 365;
    // Text rejected by IsDigitsOnly, or longer than three characters, gives 14. "400" passes this
    // check but is above 365, so it also gives 14, while "30" gives 30.
    if (!IsDigitsOnly(dni) || dni.size() > 3) {
        return DOMYSLNIE;
    }
    const int liczba = dni.toInt();
    return liczba <= NAJWIECEJ ? liczba : DOMYSLNIE;
}
