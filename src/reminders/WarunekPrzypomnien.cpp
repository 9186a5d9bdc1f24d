#include "reminders/WarunekPrzypomnien.h"

#include "core/Daty.h"
#include "db/Zapytanie.h"
#include "settings/Ustawienia.h"

#include <array>

namespace {

struct Rodzaj {
    const char* slowo;
    bool Ustawienia::*wlacznik;
};

// Kolejność otwierania nawiasu; niedziela handlowa może go tylko otworzyć.
const std::array<Rodzaj, 7> OTWIERAJACE = {{
    {"niedziela handlowa", &Ustawienia::stNiedziele},
    {"swieto", &Ustawienia::stSwieto},
    {"wazny", &Ustawienia::stWazny},
    {"Urodziny", &Ustawienia::stUrodziny},
    {"Imieniny", &Ustawienia::stImieniny},
    {"Przypomnienie", &Ustawienia::stPrzypomnienie},
    {"Rocznice", &Ustawienia::stRocznica},
}};

// Kolejność dopisywania kolejnych rodzajów przez "or".
const std::array<Rodzaj, 6> DOPISYWANE = {{
    {"Imieniny", &Ustawienia::stImieniny},
    {"Rocznice", &Ustawienia::stRocznica},
    {"Urodziny", &Ustawienia::stUrodziny},
    {"wazny", &Ustawienia::stWazny},
    {"swieto", &Ustawienia::stSwieto},
    {"Przypomnienie", &Ustawienia::stPrzypomnienie},
}};

QString czescRodzajow(const Ustawienia& u) {
    const Rodzaj* otwierajacy = nullptr;
    for (const Rodzaj& r : OTWIERAJACE) {
        if (u.*r.wlacznik) {
            otwierajacy = &r;
            break;
        }
    }
    if (otwierajacy == nullptr) {
        // Żaden rodzaj nie jest włączony: warunek, którego nie spełni żaden wiersz.
        return QStringLiteral(" and (rodzaj=\"NIC\" ");
    }
    QString wynik = QStringLiteral(" and (rodzaj=\"%1\" ").arg(QString::fromUtf8(otwierajacy->slowo));
    for (const Rodzaj& r : DOPISYWANE) {
        if (u.*r.wlacznik && r.wlacznik != otwierajacy->wlacznik) {
            wynik += QStringLiteral(" or rodzaj=\"%1\" ").arg(QString::fromUtf8(r.slowo));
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
    r.zapas1 = z.wartosc(w, QStringLiteral("zapas1")).toString();
    // Baza podaje dni jako liczbę zmiennoprzecinkową bez części ułamkowej.
    r.dni = qRound(z.wartosc(w, QStringLiteral("dni")).toDouble());
    r.rocznica = z.wartosc(w, QStringLiteral("rocznica")).toInt();
    return r;
}

} // namespace

QString warunekPrzypomnien(const Ustawienia& u) {
    return QStringLiteral(" WHERE (dni<=%1) ").arg(dniWyprzedzenia(u.dni)) + czescRodzajow(u) +
           QStringLiteral(" ) and przyp=\"tak\" ");
}

QList<WierszPrzypomnienia> wierszePrzypomnien(Zapytanie& zapytanie, const QString& zapytanieListy,
                                              const Ustawienia& ustawienia) {
    return wierszeZWarunkiem(zapytanie, zapytanieListy, warunekPrzypomnien(ustawienia));
}

QList<WierszPrzypomnienia> wierszeZWarunkiem(Zapytanie& zapytanie, const QString& zapytanieListy,
                                             const QString& warunek) {
    zapytanie.otworz(zapytanieListy + warunek + QStringLiteral(" order by dni "));
    QList<WierszPrzypomnienia> wynik;
    wynik.reserve(zapytanie.liczbaWierszy());
    for (int w = 0; w < zapytanie.liczbaWierszy(); ++w) {
        wynik.append(czytajWiersz(zapytanie, w));
    }
    return wynik;
}
