#include "calendar/Niedziele.h"

#include "store/Blad.h"
#include "store/Magazyn.h"
#include "store/Zegar.h"

#include <array>

namespace {

// Od 2025 Wigilia jest dniem wolnym: handlowe są trzy niedziele przed 24 grudnia,
// wcześniej dwie przed pierwszym dniem świąt.
constexpr int pierwszyRokTrzechNiedziel = 2025;

enum class Regula { Styczen, Kwiecien, Czerwiec, Sierpien, Grudzien1, Grudzien2, Grudzien3, Palmowa };

// Kolejność zapisu wierszy.
constexpr std::array kolejnosc = {Regula::Styczen,   Regula::Kwiecien,  Regula::Czerwiec,  Regula::Sierpien,
                                  Regula::Grudzien1, Regula::Grudzien2, Regula::Grudzien3, Regula::Palmowa};

QDate ostatniaNiedzielaDo(QDate dzien) {
    while (dzien.dayOfWeek() != Qt::Sunday) {
        dzien = dzien.addDays(-1);
    }
    return dzien;
}

// k-ta (od 0) grudniowa niedziela handlowa licząc od świąt wstecz; nieważna data, gdy w tym roku jej nie ma.
QDate grudniowa(int rok, int k) {
    const bool trzy = rok >= pierwszyRokTrzechNiedziel;
    if (k >= (trzy ? 3 : 2)) {
        return {};
    }
    const QDate granica(rok, 12, trzy ? 24 : 25);
    return ostatniaNiedzielaDo(granica.addDays(-1)).addDays(-7 * k);
}

QDate dataReguly(Regula regula, int rok) {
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
        return niedzielaWielkanocna(rok).addDays(-7);
    }
    return {};
}

QString wstawienie(const QDate& data, bool przypomnij) {
    return QStringLiteral("INSERT INTO lumo (opis,data,rodzaj,rok,miesiac,dzien%1) VALUES "
                          "(\"Niedziela Handlowa\",\"%2\",\"niedziela handlowa\",\"%3\",\"%4\",\"%5\"%6);")
        .arg(przypomnij ? QStringLiteral(",przyp") : QString(), data.toString(QStringLiteral("yyyy-MM-dd")),
             data.toString(QStringLiteral("yyyy")), data.toString(QStringLiteral("MM")),
             data.toString(QStringLiteral("dd")), przypomnij ? QStringLiteral(",\"tak\"") : QString());
}

void zapisz(Magazyn& magazyn, const QList<QDate>& daty, bool przypomnij) {
    magazyn.polaczenie.transakcja([&] {
        magazyn.baza.wykonaj(QStringLiteral("DELETE FROM lumo WHERE rodzaj = \"niedziela handlowa\""));
        for (const QDate& data : daty) {
            magazyn.baza.wykonaj(wstawienie(data, przypomnij));
        }
    });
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
    throw Blad(QStringLiteral("Nieznany miesiąc niedzieli handlowej: „%1”.").arg(miesiac));
}

QList<QDate> niedzieleHandlowe(int rok) {
    QList<QDate> daty;
    for (const Regula regula : kolejnosc) {
        const QDate data = dataReguly(regula, rok);
        if (data.isValid()) {
            daty.append(data);
        }
    }
    return daty;
}

QList<QDate> najblizszeNiedzieleHandlowe(const QDate& dzis) {
    QList<QDate> daty;
    for (const Regula regula : kolejnosc) {
        QDate data = dataReguly(regula, dzis.year());
        // Dzień handlowy zostaje aż do swojego końca; minął albo reguły w tym roku nie ma: rok następny.
        if (!data.isValid() || data < dzis) {
            data = dataReguly(regula, dzis.year() + 1);
        }
        if (data.isValid()) {
            daty.append(data);
        }
    }
    return daty;
}

void WypelnijNiedziele(Magazyn& magazyn, int rok) {
    zapisz(magazyn, niedzieleHandlowe(rok), false);
}

void wypelnij_niedziele_2Click(Magazyn& magazyn) {
    zapisz(magazyn, najblizszeNiedzieleHandlowe(magazyn.zegar.dzis()), true);
}
