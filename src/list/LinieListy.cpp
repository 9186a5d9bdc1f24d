/*
 * Turns rows of the list query into display lines. linieListy looks up every column index once,
 * then for each row skips past recurring reminders via minionyCykl and fills a LiniaListy through
 * the helpers: zaDni for the day count, krotkaData or day plus month name for the date,
 * etykietaRodzaju for the kind label with its ordinal. razem counts every row returned, while
 * linie holds only the kept ones, in query order.
 */
#include "list/LinieListy.h"

#include "core/ChwilaDnia.h"
#include "core/Daty.h"
#include "db/Zapytanie.h"
#include "events/Rodzaje.h"
#include "events/Zdarzenia.h"

namespace {

// Null days give an empty cell. Casting truncates toward zero: 2.7 gives "2", -3.5 gives "-3", and
// 0.4 gives "Dzisiaj".
QString zaDni(const QVariant& dni) {
    if (dni.isNull()) {
        return {};
    }
    // Baza podaje dni jako liczbę zmiennoprzecinkową; część ułamkowa jest odcinana.
    const auto n = static_cast<qint64>(dni.toDouble());
    switch (n) {
    case 0:
        return QStringLiteral("Dzisiaj");
    case -1:
        return QStringLiteral("Wczoraj");
    case 1:
        return QStringLiteral("Jutro");
    default:
        return QString::number(n);
    }
}

// Minione źródło albo powtórzenie przypomnienia cyklicznego: jego nadchodzące
// powtórzenia są na liście osobno, więc stara data tylko by myliła.
bool minionyCykl(const QString& rodzaj, const QString& data, const QString& usun, const QString& dzisTekst) {
    // ISO "yyyy-MM-dd" texts compare in date order, so data < dzisTekst means the date is past;
    // rows of other kinds are never skipped here.
    if (rodzaj != Rodzaj::Przypomnienie || data >= dzisTekst) {
        return false;
    }
    // Recurring means usun marks a repetition or names a cycle of a positive number of months.
    return usun == Usun::Powtorzenie || Usun::miesiaceCyklu(usun) > 0;
}

// Data "yyyy-MM-dd" w krótkim formacie daty programu; tekst nie do odczytania zostaje jak jest.
// Cięcie zamiast QDate::toString: lista ma tysiące wierszy.
QString krotkaData(const QString& data) {
    // Only length and dash positions are checked; "yyyy-MM-dd" becomes "dd.MM.yyyy" by slicing.
    if (data.size() != 10 || data[4] != QLatin1Char('-') || data[7] != QLatin1Char('-')) {
        return data;
    }
    const QStringView d(data);
    QString wynik;
    wynik.reserve(10);
    wynik.append(d.mid(8, 2)).append(QLatin1Char('.')).append(d.mid(5, 2)).append(QLatin1Char('.')).append(d.left(4));
    return wynik;
}

// Stały dzień roku (święto, dzień ważny, imieniny) nie ma roku: "05 Maj".
bool bezRoku(const QString& rodzaj, const QString& rodzaj2) {
    return rodzaj != Rodzaj::Rocznice && rodzaj != Rodzaj::Urodziny && rodzaj != Rodzaj::Przypomnienie &&
           rodzaj != Rodzaj::NiedzielaHandlowa && rodzaj2 != Rodzaj2::Ruchome;
}

// Tegoroczne wystąpienie daty. 29 lutego w roku zwykłym to 1 marca, ten sam dzień, do którego
// baza liczy "dni": inaczej 1 marca obok "Dzisiaj" stałaby już liczba następnych urodzin.
QDate wTymRoku(const QString& data, int rok) {
    const QDate d = QDate::fromString(data, Qt::ISODate);
    if (!d.isValid()) {
        return {};
    }
    // February 29 in a non-leap year becomes March 1 of that year; other invalid dates give a null
    // QDate.
    if (d.month() == 2 && d.day() == 29 && !QDate::isLeapYear(rok)) {
        return QDate(rok, 3, 1);
    }
    return QDate(rok, d.month(), d.day());
}

QString etykietaRodzaju(const QString& rodzaj, const QString& rodzaj2, const QVariant& rocznica, const QString& data,
                        const QDate& dzis) {
    const QString etykieta = etykietaZTabeli(rodzaj);
    // Important days and holidays always show the bare label.
    if (rodzaj == Rodzaj::Wazny || rodzaj == Rodzaj::Swieto) {
        return etykieta;
    }
    // A count applies to anniversaries and birthdays whose year rokNieznany accepts, to trade
    // Sundays, and to movable kinds.
    const bool liczony = ((rodzaj == Rodzaj::Rocznice || rodzaj == Rodzaj::Urodziny) &&
                          !rokNieznany(rodzaj, QStringView(data).left(4).toInt())) ||
                         rodzaj == Rodzaj::NiedzielaHandlowa || rodzaj2 == Rodzaj2::Ruchome;
    // A stored ordinal of 0 keeps the bare label; a null one continues and counts from 0.
    if (!liczony || (!rocznica.isNull() && rocznica.toLongLong() == 0)) {
        return etykieta;
    }
    // Tegoroczne wystąpienie już minęło (także wczoraj): liczy się następne.
    const QDate wystapienie = wTymRoku(data, dzis.year());
    // Example: ordinal 29 with this year's occurrence before today gives 30, shown as "label
    // (30)"; on or after today it stays 29.
    const qint64 ktora = rocznica.toLongLong() + (wystapienie.isValid() && wystapienie < dzis ? 1 : 0);
    // Trade Sundays pass the count checks but show only the label.
    if (rodzaj == Rodzaj::NiedzielaHandlowa) {
        return etykieta;
    }
    return QStringLiteral("%1 (%2)").arg(etykieta).arg(ktora);
}

} // namespace

WynikListy linieListy(const Zapytanie& wynik, const QDate& dzis) {
    const int kDni = wynik.kolumna(QStringLiteral("dni"));
    const int kRocznica = wynik.kolumna(QStringLiteral("rocznica"));
    const int kId = wynik.kolumna(QStringLiteral("id"));
    const int kOpis = wynik.kolumna(QStringLiteral("opis"));
    const int kOpis2 = wynik.kolumna(QStringLiteral("opis2"));
    const int kData = wynik.kolumna(QStringLiteral("data"));
    const int kRodzaj = wynik.kolumna(QStringLiteral("rodzaj"));
    const int kRodzaj2 = wynik.kolumna(QStringLiteral("rodzaj2"));
    const int kMiesiac = wynik.kolumna(QStringLiteral("miesiac"));
    const int kDzien = wynik.kolumna(QStringLiteral("dzien"));
    const int kUsun = wynik.kolumna(QStringLiteral("usun"));
    const int kZapas1 = wynik.kolumna(QStringLiteral("zapas1"));
    // Today's ISO text is built once for the string comparison in minionyCykl.
    const QString dzisTekst = dzis.toString(Qt::ISODate);

    WynikListy w;
    w.razem = wynik.liczbaWierszy();
    // Reserves room for every row; skipped rows just leave spare capacity.
    w.linie.reserve(w.razem);
    for (int i = 0; i < w.razem; ++i) {
        const QString rodzaj = wynik.wartosc(i, kRodzaj).toString();
        const QString data = wynik.wartosc(i, kData).toString();
        if (minionyCykl(rodzaj, data, wynik.wartosc(i, kUsun).toString(), dzisTekst)) {
            continue;
        }
        const QString rodzaj2 = wynik.wartosc(i, kRodzaj2).toString();
        LiniaListy l;
        l.zaDni = zaDni(wynik.wartosc(i, kDni));
        l.opis = wynik.wartosc(i, kOpis).toString();
        // Any non-empty opis2 adds the " ●" marker.
        if (!wynik.wartosc(i, kOpis2).toString().isEmpty()) {
            l.opis += QStringLiteral(" ●");
        }
        // Without a year (fixed day, or a year rokNieznany rejects) the date is the dzien column
        // plus the month name, otherwise the short date.
        if (bezRoku(rodzaj, rodzaj2) || rokNieznany(rodzaj, QStringView(data).left(4).toInt())) {
            l.data = wynik.wartosc(i, kDzien).toString() + QLatin1Char(' ') +
                     miesiac(static_cast<quint16>(wynik.wartosc(i, kMiesiac).toInt()));
        } else {
            l.data = krotkaData(data);
        }
        l.rodzaj = etykietaRodzaju(rodzaj, rodzaj2, wynik.wartosc(i, kRocznica), data, dzis);
        l.id = wynik.wartosc(i, kId).toLongLong();
        l.godzina = godzinaWDniu(QDate::fromString(data, Qt::ISODate), wynik.wartosc(i, kZapas1).toString());
        w.linie.append(std::move(l));
    }
    return w;
}
