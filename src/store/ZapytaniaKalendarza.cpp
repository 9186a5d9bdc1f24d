/*
 * Builds and runs the calendar page's queries on the lumo table: day markers for a month grid,
 * personal events for one day, and up to three holiday captions. Each query reads the hide
 * switches from settings anew through ukryteWKalendarzu. bezUkrytych appends one clause per hidden
 * kind, and przypiszUkryte binds the same list, so both must get the same list. Visibility by year
 * is decided in C++ after the rows arrive, because it depends on the kind and on the usun column.
 */
#include "store/ZapytaniaKalendarza.h"

#include "store/Baza.h"
#include "store/Instrukcja.h"
#include "store/KoloryRodzajow.h"
#include "store/Ustawienia.h"
#include "store/Zdarzenia.h"

namespace {

// Warunek wyłączający ukryte rodzaje, wartości wiązane parametrami :ukryty0, :ukryty1…
QString bezUkrytych(const QStringList& ukryte) {
    // An empty list gives an empty string, so only the base conditions apply; two hidden kinds
    // give " AND rodzaj <> :ukryty0 AND rodzaj <> :ukryty1".
    QString warunek;
    for (int i = 0; i < ukryte.size(); ++i) {
        warunek += QStringLiteral(" AND rodzaj <> :ukryty%1").arg(i);
    }
    return warunek;
}

void przypiszUkryte(Instrukcja& st, const QStringList& ukryte) {
    for (int i = 0; i < ukryte.size(); ++i) {
        st.przypisz(QStringLiteral("ukryty%1").arg(i), ukryte[i]);
    }
}

// Miesiąc i dzień są w tabeli dwucyfrowe: "05".
QString dwieCyfry(int liczba) {
    // Pads to width two with zeros: 5 becomes "05", 12 stays "12", so the text compares equal to
    // the stored value in SQL.
    return QStringLiteral("%1").arg(liczba, 2, 10, QLatin1Char('0'));
}

QString tekst(const Instrukcja& st, int kolumna) {
    return st.wartosc(kolumna).toString();
}

// Urodziny i rocznice liczą się od roku pierwszej daty, nie wcześniej.
bool odSwojegoRoku(const QString& rodzaj) {
    return rodzaj == Rodzaj::Urodziny || rodzaj == Rodzaj::Rocznice;
}

// Przypomnienie w swoim roku, a powtarzane co rok (usun "nie") także w każdym późniejszym.
bool przypomnienieWRoku(int rokWiersza, const QString& usun, int rok) {
    // Example: for a row in year R with usun equal to Usun::CoRok, years R and R+3 pass and R-1
    // does not; with any other usun value only R passes.
    return rokWiersza == rok || (usun == Usun::CoRok && rokWiersza < rok);
}

} // namespace

QStringList ukryteWKalendarzu(const Ustawienia& u) {
    const std::pair<bool Ustawienia::*, QLatin1String> PRZELACZNIKI[] = {
        {&Ustawienia::stNiedzieleKalendarz, Rodzaj::NiedzielaHandlowa},
        {&Ustawienia::stPrzypomnienieKalendarz, Rodzaj::Przypomnienie},
        {&Ustawienia::stUrodzinykalendarz, Rodzaj::Urodziny},
        {&Ustawienia::stImieninyKalendarz, Rodzaj::Imieniny},
        {&Ustawienia::stRocznicaKalendarz, Rodzaj::Rocznice},
        {&Ustawienia::stWaznyKalendarz, Rodzaj::Wazny},
        {&Ustawienia::stSwietoKalendarz, Rodzaj::Swieto}};
    QStringList ukryte;
    for (const auto& [pole, rodzaj] : PRZELACZNIKI) {
        // A switch that is off puts its kind on the hidden list; the member pointers let one loop
        // read all seven flags.
        if (!(u.*pole)) {
            ukryte.append(rodzaj);
        }
    }
    return ukryte;
}

ZapytaniaKalendarza::ZapytaniaKalendarza(Baza& baza, const Ustawienia& ustawienia)
    : m_baza(baza), m_ustawienia(ustawienia) {}

std::vector<ZnacznikDnia> ZapytaniaKalendarza::znaczniki(int rok, int miesiac) const {
    const QStringList ukryte = ukryteWKalendarzu(m_ustawienia);
    Instrukcja st(m_baza.polaczenie().getHandle(),
                  QStringLiteral("SELECT rodzaj, dzien, usun, rok FROM lumo WHERE miesiac = :miesiac") +
                      bezUkrytych(ukryte) + QStringLiteral(" ORDER BY id"));
    st.przypisz(QStringLiteral("miesiac"), dwieCyfry(miesiac));
    przypiszUkryte(st, ukryte);

    std::vector<ZnacznikDnia> wynik;
    // Rodzaj spoza tabeli kolorów dostaje kolor poprzedniego wiersza.
    quint32 kolor = KoloryRodzajow::Czarny;
    while (st.krok()) {
        const QString rodzaj = tekst(st, 0);
        const int rokWiersza = tekst(st, 3).toInt();
        // A birthday or anniversary whose row year is later than rok is skipped; a row year equal
        // to rok or earlier is kept.
        if (odSwojegoRoku(rodzaj) && rokWiersza > rok) {
            continue;
        }
        if (rodzaj == Rodzaj::Przypomnienie && !przypomnienieWRoku(rokWiersza, tekst(st, 2), rok)) {
            continue;
        }
        QString dzien = tekst(st, 1);
        // Only one leading zero is removed, so "05" becomes "5" as ZnacznikDnia requires, and "10"
        // is left unchanged.
        if (dzien.startsWith(QLatin1Char('0'))) {
            dzien.remove(0, 1);
        }
        kolor = KoloryRodzajow::paska(rodzaj).value_or(kolor);
        wynik.push_back({dzien, kolor});
    }
    return wynik;
}

std::vector<WierszDnia> ZapytaniaKalendarza::wierszeDnia(const QDate& dzien) const {
    const QStringList ukryte = ukryteWKalendarzu(m_ustawienia);
    Instrukcja st(m_baza.polaczenie().getHandle(),
                  QStringLiteral("SELECT id, opis, opis2, rodzaj, rok, usun, zapas1 FROM lumo "
                                 "WHERE rodzaj IN (:urodziny, :imieniny, :rocznice, :przypomnienie) "
                                 "AND miesiac = :miesiac AND dzien = :dzien") +
                      bezUkrytych(ukryte) + QStringLiteral(" ORDER BY id"));
    st.przypisz({{QStringLiteral("urodziny"), QString(Rodzaj::Urodziny)},
                 {QStringLiteral("imieniny"), QString(Rodzaj::Imieniny)},
                 {QStringLiteral("rocznice"), QString(Rodzaj::Rocznice)},
                 {QStringLiteral("przypomnienie"), QString(Rodzaj::Przypomnienie)},
                 {QStringLiteral("miesiac"), dwieCyfry(dzien.month())},
                 {QStringLiteral("dzien"), dwieCyfry(dzien.day())}});
    przypiszUkryte(st, ukryte);

    const int rok = dzien.year();
    std::vector<WierszDnia> wynik;
    while (st.krok()) {
        const QString rodzaj = tekst(st, 3);
        const int rokWiersza = tekst(st, 4).toInt();
        WierszDnia w;
        w.id = st.wartosc(0).toLongLong();
        if (rodzaj == Rodzaj::Przypomnienie) {
            if (!przypomnienieWRoku(rokWiersza, tekst(st, 5), rok)) {
                continue;
            }
            w.rodzaj = rodzaj;
            w.godzina = tekst(st, 6);
        } else if (odSwojegoRoku(rodzaj)) {
            if (rokWiersza > rok) {
                continue;
            }
            const QString nazwa = rodzaj == Rodzaj::Urodziny ? QStringLiteral("Urodziny") : QStringLiteral("Rocznica");
            // The number is the shown year minus the row year: a row 30 years before the shown
            // year gives "Urodziny (30)", and a row in the shown year gives 0.
            w.rodzaj = QStringLiteral("%1 (%2)").arg(nazwa).arg(rok - rokWiersza);
        } else {
            w.rodzaj = QStringLiteral("Imieniny");
        }
        w.opis = tekst(st, 1);
        // A non-empty opis2 counts as notes, which are marked by the appended dot.
        if (!tekst(st, 2).isEmpty()) {
            w.opis += QStringLiteral(" ●");
        }
        wynik.push_back(w);
    }
    return wynik;
}

std::array<NapisSwieta, 3> ZapytaniaKalendarza::napisySwiat(int miesiac, int dzien) const {
    // Przełącznik przypomnień nie dotyczy napisów świąt.
    QStringList ukryte = ukryteWKalendarzu(m_ustawienia);
    ukryte.removeAll(QString(Rodzaj::Przypomnienie));
    Instrukcja st(m_baza.polaczenie().getHandle(),
                  QStringLiteral("SELECT opis, rodzaj FROM lumo WHERE miesiac = :miesiac AND dzien = :dzien "
                                 "AND (rodzaj2 = :stale OR rodzaj2 = :ruchome OR rodzaj = :niedziela)") +
                      bezUkrytych(ukryte) + QStringLiteral(" ORDER BY id LIMIT 3"));
    // Rows qualify through rodzaj2 (fixed or movable holiday) or as a trading Sunday, so a
    // personal event with such a rodzaj2 can still fill one of the three slots.
    st.przypisz({{QStringLiteral("miesiac"), dwieCyfry(miesiac)},
                 {QStringLiteral("dzien"), dwieCyfry(dzien)},
                 {QStringLiteral("stale"), QString(Rodzaj2::Stale)},
                 {QStringLiteral("ruchome"), QString(Rodzaj2::Ruchome)},
                 {QStringLiteral("niedziela"), QString(Rodzaj::NiedzielaHandlowa)}});
    przypiszUkryte(st, ukryte);

    std::array<NapisSwieta, 3> napisy;
    // Slots are filled in id order; when the rows run out early, the remaining slots keep their
    // default empty text and no colour.
    for (NapisSwieta& napis : napisy) {
        if (!st.krok()) {
            break;
        }
        const QString rodzaj = tekst(st, 1);
        // Zdarzenie osobiste nie jest świętem: jego napis zostaje pusty.
        const bool osobiste = rodzaj == Rodzaj::Urodziny || rodzaj == Rodzaj::Imieniny || rodzaj == Rodzaj::Rocznice ||
                              rodzaj == Rodzaj::Przypomnienie;
        if (!osobiste) {
            napis = {tekst(st, 0), KoloryRodzajow::napisu(rodzaj)};
        }
    }
    return napisy;
}
