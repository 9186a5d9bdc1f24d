/*
 * Builds the SQL WHERE condition for reminder checks from settings, then runs the list query with
 * it and reads each row into a WierszPrzypomnienia. The condition has four parts in order: a limit
 * on days ahead, an OR group of enabled kinds, the przyp="tak" flag, and an exclusion of past
 * one-day entries. czescRodzajow leaves its parenthesis open and warunekPrzypomnien closes it, so
 * the two pieces only form valid SQL together.
 */
#include "reminders/WarunekPrzypomnien.h"

#include "core/Daty.h"
#include "db/Zapytanie.h"
#include "events/Zdarzenia.h"
#include "settings/Ustawienia.h"

#include <array>

namespace {

// Links the kind word used in SQL to the Ustawienia flag that enables it, through a pointer to
// member.
struct Wlacznik {
    QLatin1String slowo;
    bool Ustawienia::*wlacznik;
};

// Kolejność otwierania nawiasu; niedziela handlowa może go tylko otworzyć.
const std::array<Wlacznik, 7> OTWIERAJACE = {{
    {Rodzaj::NiedzielaHandlowa, &Ustawienia::stNiedziele},
    {Rodzaj::Swieto, &Ustawienia::stSwieto},
    {Rodzaj::Wazny, &Ustawienia::stWazny},
    {Rodzaj::Urodziny, &Ustawienia::stUrodziny},
    {Rodzaj::Imieniny, &Ustawienia::stImieniny},
    {Rodzaj::Przypomnienie, &Ustawienia::stPrzypomnienie},
    {Rodzaj::Rocznice, &Ustawienia::stRocznica},
}};

// Kolejność dopisywania kolejnych rodzajów przez "or".
const std::array<Wlacznik, 6> DOPISYWANE = {{
    {Rodzaj::Imieniny, &Ustawienia::stImieniny},
    {Rodzaj::Rocznice, &Ustawienia::stRocznica},
    {Rodzaj::Urodziny, &Ustawienia::stUrodziny},
    {Rodzaj::Wazny, &Ustawienia::stWazny},
    {Rodzaj::Swieto, &Ustawienia::stSwieto},
    {Rodzaj::Przypomnienie, &Ustawienia::stPrzypomnienie},
}};

QString czescRodzajow(const Ustawienia& u) {
    const Wlacznik* otwierajacy = nullptr;
    // The first enabled entry opens the group. With only stSwieto and stUrodziny set, Swieto opens
    // and Urodziny is added later with "or".
    for (const Wlacznik& r : OTWIERAJACE) {
        if (u.*r.wlacznik) {
            otwierajacy = &r;
            break;
        }
    }
    if (otwierajacy == nullptr) {
        // Żaden rodzaj nie jest włączony: warunek, którego nie spełni żaden wiersz.
        return QStringLiteral(" and (rodzaj=\"NIC\" ");
    }
    QString wynik = QStringLiteral(" and (rodzaj=\"%1\" ").arg(otwierajacy->slowo);
    for (const Wlacznik& r : DOPISYWANE) {
        // Comparing flag pointers keeps the opening kind from appearing twice. NiedzielaHandlowa
        // is not in DOPISYWANE, and since it is first in OTWIERAJACE it always opens when enabled.
        if (u.*r.wlacznik && r.wlacznik != otwierajacy->wlacznik) {
            wynik += QStringLiteral(" or rodzaj=\"%1\" ").arg(r.slowo);
        }
    }
    return wynik;
}

WierszPrzypomnienia czytajWiersz(const Zapytanie& z, int w) {
    WierszPrzypomnienia r;
    r.id = z.wartosc(w, QStringLiteral("id")).toLongLong();
    r.opis = z.wartosc(w, QStringLiteral("opis")).toString();
    r.opis2 = z.wartosc(w, QStringLiteral("opis2")).toString();
    r.data = z.wartosc(w, QStringLiteral("data")).toString();
    r.rodzaj = z.wartosc(w, QStringLiteral("rodzaj")).toString();
    r.miesiac = z.wartosc(w, QStringLiteral("miesiac")).toString();
    r.dzien = z.wartosc(w, QStringLiteral("dzien")).toString();
    r.usun = z.wartosc(w, QStringLiteral("usun")).toString();
    // The event time comes from column zapas1, the same column TerminyPrzypomnien reads.
    r.godzina = z.wartosc(w, QStringLiteral("zapas1")).toString();
    // Baza podaje dni jako liczbę zmiennoprzecinkową bez części ułamkowej.
    r.dni = qRound(z.wartosc(w, QStringLiteral("dni")).toDouble());
    r.rocznica = z.wartosc(w, QStringLiteral("rocznica")).toInt();
    return r;
}

// Przypomnienie jednorazowe i źródło serii cyklicznej wypadają tylko w swoim dniu: po nim zapytanie listy
// liczyłoby im "dni" do rocznicy, która nie jest wystąpieniem (następne wystąpienia serii to jej powtórzenia).
// Wczoraj zostaje, jak każde zdarzenie z wczoraj.
QString bezMinionychJednodniowych() {
    // The quoted codes: Jednorazowe first, then every entry of Usun::Cykle.
    QStringList kody{QStringLiteral("\"%1\"").arg(Usun::Jednorazowe)};
    for (const QLatin1String cykl : Usun::Cykle) {
        kody.append(QStringLiteral("\"%1\"").arg(cykl));
    }
    // ifnull turns a NULL usun into '', so such rows are never excluded here. data is compared as
    // text with yesterday's local date, so matching rows dated before yesterday drop out.
    return QStringLiteral(" and not (ifnull(usun,'') in (%1) and data<date('now','localtime','-1 day')) ")
        .arg(kody.join(QLatin1Char(',')));
}

} // namespace

QString warunekPrzypomnien(const Ustawienia& u) {
    // The parts are joined in a fixed order. The closing " ) " must follow czescRodzajow directly.
    return QStringLiteral(" WHERE (dni<=%1) ").arg(dniWyprzedzenia(u.dni)) + czescRodzajow(u) +
           QStringLiteral(" ) and przyp=\"tak\" ") + bezMinionychJednodniowych();
}

QList<WierszPrzypomnienia> wierszePrzypomnien(Zapytanie& zapytanie, const QString& zapytanieListy,
                                              const Ustawienia& ustawienia) {
    return wierszeZWarunkiem(zapytanie, zapytanieListy, warunekPrzypomnien(ustawienia));
}

QList<WierszPrzypomnienia> wierszeZWarunkiem(Zapytanie& zapytanie, const QString& zapytanieListy,
                                             const QString& warunek) {
    // warunek is appended directly after the list query, so it must start with WHERE; rows come
    // out sorted by dni ascending.
    zapytanie.otworz(zapytanieListy + warunek + QStringLiteral(" order by dni "));
    QList<WierszPrzypomnienia> wynik;
    wynik.reserve(zapytanie.liczbaWierszy());
    for (int w = 0; w < zapytanie.liczbaWierszy(); ++w) {
        wynik.append(czytajWiersz(zapytanie, w));
    }
    return wynik;
}
