#pragma once

#include "events/KoloryRodzajow.h"
#include "events/Zdarzenia.h"
#include "settings/Ustawienia.h"

#include <QLatin1String>
#include <QString>
#include <QStringView>
#include <array>

// Jeden rodzaj zdarzenia: wszystko, co program o nim wie, w jednym wierszu.
struct OpisRodzaju {
    QLatin1String slowo;           // kolumna rodzaj w bazie
    QStringView etykieta;          // tak, jak rodzaj widzi człowiek (bez liczby lat)
    quint32 kolor;                 // 0x00BBGGRR, pasek dnia w siatce miesiąca
    bool Ustawienia::*wKalendarzu; // przełącznik, który pokazuje rodzaj w kalendarzu
    QLatin1String klucz;           // stały klucz dla skryptów (JSON)
    bool rokMozeBycNieznany;       // urodziny i rocznice: rok RokNieznany znaczy "bez roku"
};

// Kolejność jak w legendzie kalendarza.
inline constexpr std::array<OpisRodzaju, 7> RODZAJE{{
    {Rodzaj::Urodziny, u"Urodziny", KoloryRodzajow::Urodziny, &Ustawienia::stUrodzinykalendarz,
     QLatin1String("urodziny"), true},
    {Rodzaj::Imieniny, u"Imieniny", KoloryRodzajow::Imieniny, &Ustawienia::stImieninyKalendarz,
     QLatin1String("imieniny"), false},
    {Rodzaj::Rocznice, u"Rocznica", KoloryRodzajow::Rocznice, &Ustawienia::stRocznicaKalendarz,
     QLatin1String("rocznica"), true},
    {Rodzaj::Przypomnienie, u"Przypomnienie", KoloryRodzajow::Przypomnienie, &Ustawienia::stPrzypomnienieKalendarz,
     QLatin1String("przypomnienie"), false},
    {Rodzaj::Swieto, u"Święto (wolne)", KoloryRodzajow::Swieto, &Ustawienia::stSwietoKalendarz, QLatin1String("swieto"),
     false},
    {Rodzaj::Wazny, u"Ważny dzień", KoloryRodzajow::Wazny, &Ustawienia::stWaznyKalendarz, QLatin1String("wazny"),
     false},
    {Rodzaj::NiedzielaHandlowa, u"Niedziela Handlowa", KoloryRodzajow::NiedzielaHandlowa,
     &Ustawienia::stNiedzieleKalendarz, QLatin1String("niedziela_handlowa"), false},
}};

// Rodzaj, którego rok może być nieznany (urodziny, rocznice): dla zapisu; czytający pytają rokNieznany().
bool dopuszczaRokNieznany(const QString& slowo);

// Wiersz tabeli dla słowa z kolumny rodzaj; rodzaj spoza tabeli (własny): nullptr.
const OpisRodzaju* opisRodzaju(const QString& slowo);
// Klucz dla skryptów; rodzaj spoza tabeli zostaje swoim słowem z bazy.
QString kluczRodzaju(const QString& slowo);
// Etykieta bez liczby lat; rodzaj spoza tabeli zostaje swoim słowem z bazy.
QString etykietaZTabeli(const QString& slowo);
