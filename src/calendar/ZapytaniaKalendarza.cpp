/*
 * Builds SQL for a month, or for one day, of the lumo table, leaving out the kinds hidden in
 * settings except reminders. It reads the rows into WierszKalendarza and turns them, in
 * MiesiacKalendarza, into cell markers and the panel of any day. ZapytaniaKalendarza collects
 * settings into a ZapytanieMiesiaca, which can then run on any Baza; czytaj follows the same path
 * with a day filter added. Whether a row counts in the shown year is decided in memory by wRoku,
 * so the SQL itself never filters by year.
 */
#include "calendar/ZapytaniaKalendarza.h"

#include "core/ChwilaDnia.h"
#include "db/Baza.h"
#include "db/Instrukcja.h"
#include "events/KoloryRodzajow.h"
#include "events/Rodzaje.h"
#include "events/Zdarzenia.h"
#include "settings/Ustawienia.h"

namespace {

// Warunek wyłączający ukryte rodzaje, wartości wiązane parametrami :ukryty0, :ukryty1…
QString bezUkrytych(const QStringList& ukryte) {
    QString warunek;
    for (int i = 0; i < ukryte.size(); ++i) {
        // The placeholder numbers must match the names bound in odczytMiesiaca's loop over the
        // same list.
        warunek += QStringLiteral(" AND rodzaj <> :ukryty%1").arg(i);
    }
    return warunek;
}

// Miesiąc i dzień są w tabeli dwucyfrowe: "05".
QString dwieCyfry(int liczba) {
    // Example: 5 becomes "05", matching the stored text.
    return QStringLiteral("%1").arg(liczba, 2, 10, QLatin1Char('0'));
}

// Urodziny i rocznice liczą się od roku pierwszej daty, nie wcześniej.
bool odSwojegoRoku(const QString& rodzaj) {
    return rodzaj == Rodzaj::Urodziny || rodzaj == Rodzaj::Rocznice;
}

// Przypomnienie w swoim roku, a powtarzane co rok (usun "nie") także w każdym późniejszym.
bool przypomnienieWRoku(int rokWiersza, const QString& usun, int rok) {
    // Example: a row from 2023 shows in 2025 only when usun is CoRok; otherwise it shows in 2023
    // alone.
    return rokWiersza == rok || (usun == Usun::CoRok && rokWiersza < rok);
}

bool osobisty(const QString& rodzaj) {
    return rodzaj == Rodzaj::Urodziny || rodzaj == Rodzaj::Imieniny || rodzaj == Rodzaj::Rocznice ||
           rodzaj == Rodzaj::Przypomnienie;
}

bool swiateczny(const WierszKalendarza& w) {
    return w.rodzaj2 == Rodzaj2::Stale || w.rodzaj2 == Rodzaj2::Ruchome || w.rodzaj == Rodzaj::NiedzielaHandlowa;
}

// Czy zdarzenie osobiste wypada w pokazanym roku; święta i imieniny zawsze.
bool wRoku(const WierszKalendarza& w, int rok, bool bezPrzypomnien) {
    if (w.rodzaj == Rodzaj::Przypomnienie) {
        // Hidden reminders still come from SQL and are dropped here when bezPrzypomnien is set.
        return !bezPrzypomnien && przypomnienieWRoku(w.rok, w.usun, rok);
    }
    // Example: a birthday from 1990 shows from 1990 onward, and holidays and name days show in
    // every year.
    return !odSwojegoRoku(w.rodzaj) || w.rok <= rok;
}

} // namespace

QStringList ukryteWKalendarzu(const Ustawienia& u) {
    QStringList ukryte;
    for (const OpisRodzaju& r : RODZAJE) {
        if (!(u.*r.wKalendarzu)) {
            ukryte.append(r.slowo);
        }
    }
    return ukryte;
}

MiesiacKalendarza::MiesiacKalendarza(int rok, int miesiac, bool bezPrzypomnien, std::vector<WierszKalendarza> wiersze)
    : m_rok(rok), m_miesiac(miesiac), m_bezPrzypomnien(bezPrzypomnien), m_wiersze(std::move(wiersze)) {
    quint32 kolor = KoloryRodzajow::Czarny;
    for (const WierszKalendarza& w : m_wiersze) {
        if (wRoku(w, m_rok, m_bezPrzypomnien)) {
            // A kind without a stripe colour reuses the previous row's colour; if it comes first,
            // it stays black.
            kolor = KoloryRodzajow::paska(w.rodzaj).value_or(kolor);
            // The day is written without padding, for example "5", to match the cell text that the
            // painter compares against.
            m_znaczniki.push_back({QString::number(w.dzien), kolor});
        }
    }
}

DzienKalendarza MiesiacKalendarza::dzien(int dzien) const {
    DzienKalendarza wynik;
    std::size_t napis = 0;
    for (const WierszKalendarza& w : m_wiersze) {
        if (w.dzien != dzien) {
            continue;
        }
        // Each holiday-like row takes the next of the three label slots in table order, and rows
        // past the third are not labelled.
        if (swiateczny(w) && napis < wynik.napisy.size()) {
            // Zdarzenie osobiste nie jest świętem: jego napis zostaje pusty.
            if (!osobisty(w.rodzaj)) {
                wynik.napisy[napis] = {w.opis, KoloryRodzajow::napisu(w.rodzaj)};
            }
            ++napis;
        }
        if (!osobisty(w.rodzaj) || !wRoku(w, m_rok, m_bezPrzypomnien)) {
            continue;
        }
        WierszDnia r;
        r.id = w.id;
        r.opis = w.uwagi ? w.opis + QStringLiteral(" ●") : w.opis;
        if (w.rodzaj == Rodzaj::Przypomnienie) {
            r.rodzaj = w.rodzaj;
            r.godzina = godzinaWDniu(QDate(m_rok, m_miesiac, dzien), w.godzina);
        } else if (odSwojegoRoku(w.rodzaj)) {
            const QString nazwa = etykietaZTabeli(w.rodzaj);
            // Age is the shown year minus the row's year: born 1990, shown in 2025, gives "(35)".
            // When rokNieznany holds, only the name appears.
            r.rodzaj = rokNieznany(w.rodzaj, w.rok) ? nazwa : QStringLiteral("%1 (%2)").arg(nazwa).arg(m_rok - w.rok);
        } else {
            // The only personal kind left at this point is name days.
            r.rodzaj = etykietaZTabeli(Rodzaj::Imieniny);
        }
        wynik.wiersze.push_back(r);
    }
    return wynik;
}

OdczytMiesiaca odczytMiesiaca(const Ustawienia& ustawienia, int miesiac, int dzien) {
    // Przełącznik przypomnień nie dotyczy napisów świąt: ukryte przypomnienia odpadają w pamięci.
    QStringList ukryte = ukryteWKalendarzu(ustawienia);
    ukryte.removeAll(QString(Rodzaj::Przypomnienie));
    OdczytMiesiaca odczyt;
    odczyt.sql = QStringLiteral("SELECT id, opis, opis2, rodzaj, rodzaj2, rok, usun, zapas1, dzien FROM lumo "
                                "WHERE miesiac = :miesiac") +
                 (dzien > 0 ? QStringLiteral(" AND dzien = :dzien") : QString()) + bezUkrytych(ukryte) +
                 QStringLiteral(" ORDER BY id");
    odczyt.parametry.emplace_back(QStringLiteral("miesiac"), dwieCyfry(miesiac));
    if (dzien > 0) {
        odczyt.parametry.emplace_back(QStringLiteral("dzien"), dwieCyfry(dzien));
    }
    for (int i = 0; i < ukryte.size(); ++i) {
        odczyt.parametry.emplace_back(QStringLiteral("ukryty%1").arg(i), ukryte[i]);
    }
    return odczyt;
}

std::vector<WierszKalendarza> czytajWiersze(sqlite3* polaczenie, const OdczytMiesiaca& odczyt) {
    Instrukcja st(polaczenie, odczyt.sql);
    st.przypisz(odczyt.parametry);
    std::vector<WierszKalendarza> wiersze;
    while (st.krok()) {
        WierszKalendarza w;
        w.id = st.liczba(0);
        w.opis = st.tekst(1);
        // Any text in opis2 marks the row as having notes.
        w.uwagi = !st.tekst(2).isEmpty();
        w.rodzaj = st.tekst(3);
        w.rodzaj2 = st.tekst(4);
        w.rok = st.tekst(5).toInt();
        w.usun = st.tekst(6);
        // Column zapas1 carries the time used for reminders.
        w.godzina = st.tekst(7);
        w.dzien = st.tekst(8).toInt();
        wiersze.push_back(std::move(w));
    }
    return wiersze;
}

ZapytaniaKalendarza::ZapytaniaKalendarza(Baza& baza, const Ustawienia& ustawienia)
    : m_baza(baza), m_ustawienia(ustawienia) {}

ZapytaniaKalendarza::~ZapytaniaKalendarza() = default;

MiesiacKalendarza ZapytaniaKalendarza::miesiac(int rok, int miesiac) const {
    return czytaj(m_baza, rok, miesiac, 0);
}

MiesiacKalendarza ZapytaniaKalendarza::miesiac(int rok, int miesiac, Baza& polaczenie) const {
    return czytaj(polaczenie, rok, miesiac, 0);
}

DzienKalendarza ZapytaniaKalendarza::dzien(const QDate& dzien) const {
    // SQL already limits the rows to this day, and dzien then builds the panel from them.
    return czytaj(m_baza, dzien.year(), dzien.month(), dzien.day()).dzien(dzien.day());
}

ZapytanieMiesiaca ZapytaniaKalendarza::zapytanie(int rok, int miesiac) const {
    // bezPrzypomnien comes from the full hidden list, before reminders are removed from the SQL
    // filter.
    return {rok, miesiac, ukryteWKalendarzu(m_ustawienia).contains(QString(Rodzaj::Przypomnienie)),
            odczytMiesiaca(m_ustawienia, miesiac)};
}

MiesiacKalendarza ZapytanieMiesiaca::wykonaj(Baza& baza) const {
    // Zapytanie przegląda każdą stronę tabeli (wiersze miesiąca leżą w całym pliku).
    const Baza::Odwzorowanie odwzorowanie(baza);
    return MiesiacKalendarza(rok, miesiac, bezPrzypomnien, czytajWiersze(baza.polaczenie().getHandle(), odczyt));
}

MiesiacKalendarza ZapytaniaKalendarza::czytaj(Baza& baza, int rok, int miesiac, int dzien) const {
    ZapytanieMiesiaca z = zapytanie(rok, miesiac);
    // Replaces the month-wide read with one filtered by day; with dzien 0 the result is the same
    // as zapytanie's.
    z.odczyt = odczytMiesiaca(m_ustawienia, miesiac, dzien);
    return z.wykonaj(baza);
}
