/*
 * Computes a year's trading Sundays from fixed rules: the last Sunday of January, April, June and
 * August, the December Sundays before Christmas, and the Sunday a week before Easter. Each rule
 * yields one date, or an invalid QDate when it does not apply that year, and invalid dates are
 * dropped. Niedziele turns a year's list, or the nearest occurrence of each rule, into
 * NiedzielaHandlowa events and passes them to Zdarzenia in one call.
 */
#include "calendar/Niedziele.h"

#include "core/Blad.h"
#include "events/Zdarzenia.h"
#include "core/Zegar.h"

#include <array>

namespace {

// Od 2025 Wigilia jest dniem wolnym: handlowe są trzy niedziele przed 24 grudnia,
// wcześniej dwie przed pierwszym dniem świąt.
constexpr int pierwszyRokTrzechNiedziel = 2025;

// There is one rule per trading Sunday; Palmowa is Easter minus seven days.
enum class Regula { Styczen, Kwiecien, Czerwiec, Sierpien, Grudzien1, Grudzien2, Grudzien3, Palmowa };

// Kolejność zapisu wierszy.
constexpr std::array kolejnosc = {Regula::Styczen,   Regula::Kwiecien,  Regula::Czerwiec,  Regula::Sierpien,
                                  Regula::Grudzien1, Regula::Grudzien2, Regula::Grudzien3, Regula::Palmowa};

QDate ostatniaNiedzielaDo(QDate dzien) {
    // This steps back at most six days, and a limit that is already a Sunday is returned
    // unchanged.
    while (dzien.dayOfWeek() != Qt::Sunday) {
        dzien = dzien.addDays(-1);
    }
    return dzien;
}

// k-ta (od 0) grudniowa niedziela handlowa licząc od świąt wstecz; nieważna data, gdy w tym roku jej nie ma.
QDate grudniowa(int rok, int k) {
    const bool trzy = rok >= pierwszyRokTrzechNiedziel;
    // A slot beyond that year's count yields an invalid date, which the callers drop.
    if (k >= (trzy ? 3 : 2)) {
        return {};
    }
    const QDate granica(rok, 12, trzy ? 24 : 25);
    // Starting from the day before the limit excludes the limit itself, so in three-Sunday years a
    // Sunday on the 24th does not count. k then steps back whole weeks.
    return ostatniaNiedzielaDo(granica.addDays(-1)).addDays(-7 * k);
}

QDate dataReguly(Regula regula, int rok, const KomunikatRoku& komunikat) {
    switch (regula) {
    case Regula::Styczen:
        return oblicz_niedziele(rok, QStringLiteral("styczen"));
    case Regula::Kwiecien:
        return oblicz_niedziele(rok, QStringLiteral("kwiecien"));
    case Regula::Czerwiec:
        return oblicz_niedziele(rok, QStringLiteral("czerwiec"));
    case Regula::Sierpien:
        return oblicz_niedziele(rok, QStringLiteral("sierpien"));
    case Regula::Grudzien1:
        return grudniowa(rok, 0);
    case Regula::Grudzien2:
        return grudniowa(rok, 1);
    case Regula::Grudzien3:
        return grudniowa(rok, 2);
    case Regula::Palmowa:
        return dataWielkanocy(rok, komunikat).addDays(-7);
    }
    // This is reached only for a value outside the listed ones, and the invalid date it returns is
    // dropped by the callers.
    return {};
}

} // namespace

QDate oblicz_niedziele(int rok, const QString& miesiac) {
    if (miesiac == QLatin1String("styczen")) {
        return ostatniaNiedzielaDo(QDate(rok, 1, 31));
    }
    if (miesiac == QLatin1String("kwiecien")) {
        return ostatniaNiedzielaDo(QDate(rok, 4, 30));
    }
    if (miesiac == QLatin1String("czerwiec")) {
        return ostatniaNiedzielaDo(QDate(rok, 6, 30));
    }
    if (miesiac == QLatin1String("sierpien")) {
        return ostatniaNiedzielaDo(QDate(rok, 8, 31));
    }
    // dataReguly passes only these four keys.
    throw Blad(QStringLiteral("Nieznany miesiąc niedzieli handlowej: „%1”.").arg(miesiac));
}

QList<QDate> niedzieleHandlowe(int rok, const KomunikatRoku& komunikat) {
    QList<QDate> daty;
    // The output follows kolejnosc rather than the calendar, so Palm Sunday comes last. A year
    // gets seven dates before pierwszyRokTrzechNiedziel and eight from then on.
    for (const Regula regula : kolejnosc) {
        const QDate data = dataReguly(regula, rok, komunikat);
        if (data.isValid()) {
            daty.append(data);
        }
    }
    return daty;
}

QList<QDate> najblizszeNiedzieleHandlowe(const QDate& dzis, const KomunikatRoku& komunikat) {
    QList<QDate> daty;
    for (const Regula regula : kolejnosc) {
        QDate data = dataReguly(regula, dzis.year(), komunikat);
        // Dzień handlowy zostaje aż do swojego końca; minął albo reguły w tym roku nie ma: rok następny.
        if (!data.isValid() || data < dzis) {
            data = dataReguly(regula, dzis.year() + 1, komunikat);
        }
        if (data.isValid()) {
            daty.append(data);
        }
    }
    return daty;
}

// Zdarzenia and Zegar are held by reference and must outlive this object.
Niedziele::Niedziele(Zdarzenia& zdarzenia, const Zegar& zegar, KomunikatRoku komunikat)
    : m_zdarzenia(zdarzenia), m_zegar(zegar), m_komunikat(std::move(komunikat)) {}

void Niedziele::wypelnijRok(int rok) {
    zapisz(niedzieleHandlowe(rok, m_komunikat), false);
}

void Niedziele::wypelnijNajblizsze() {
    // Only these nearest dates get przyp set; whole-year lists are saved without reminders.
    zapisz(najblizszeNiedzieleHandlowe(m_zegar.dzis(), m_komunikat), true);
}

void Niedziele::zapisz(const QList<QDate>& daty, bool doPrzypomnien) {
    std::vector<Zdarzenie> wiersze;
    wiersze.reserve(daty.size());
    for (const QDate& data : daty) {
        Zdarzenie z = Zdarzenie::wDniu(QStringLiteral("Niedziela Handlowa"), Rodzaj::NiedzielaHandlowa, data);
        if (doPrzypomnien) {
            z.przyp = Przyp::Tak;
        }
        wiersze.push_back(std::move(z));
    }
    // The complete list for the NiedzieleHandlowe group goes to Zdarzenia in a single call.
    m_zdarzenia.zastapPochodne(Pochodne::NiedzieleHandlowe, wiersze);
}
