/*
 * Pure date helpers for the calendar: Polish month and weekday names from fixed tables, a
 * Sunday-first weekday number, a rounding scale helper, and facts about the day picked in a
 * calendar cell. The cell text is turned into a QDate by wybranyDzien, and iledni and tydzienile
 * build their texts from that date. Both return empty results when the cell is not a valid day of
 * the given month.
 */
#include "core/Daty.h"

#include <QLocale>

#include <array>
#include <cstdlib>

namespace {

constexpr std::array<const char*, 12> malymi = {"styczeń",  "luty",        "marzec",   "kwiecień",
                                                "maj",      "czerwiec",    "lipiec",   "sierpień",
                                                "wrzesień", "październik", "listopad", "grudzień"};

constexpr std::array<const char*, 7> dniTygodnia = {"Niedziela", "Poniedziałek", "Wtorek", "Środa",
                                                    "Czwartek",  "Piątek",       "Sobota"};

struct Znak {
    int miesiac;
    int dzien; // pierwszy dzień znaku
    const char* nazwa;
};

// Początki znaków w kolejności roku; Koziorożec przechodzi przez Nowy Rok.
constexpr std::array<Znak, 12> znaki = {{{1, 20, "Wodnik"},
                                         {2, 19, "Ryby"},
                                         {3, 21, "Baran"},
                                         {4, 20, "Byk"},
                                         {5, 21, "Bliźnięta"},
                                         {6, 21, "Rak"},
                                         {7, 23, "Lew"},
                                         {8, 23, "Panna"},
                                         {9, 23, "Waga"},
                                         {10, 23, "Skorpion"},
                                         {11, 22, "Strzelec"},
                                         {12, 22, "Koziorożec"}}};

} // namespace

QString DodajZero(int liczba) {
    // Only values 0 to 9 get the leading zero: 7 → "07", 10 → "10".
    return liczba > 9 ? QString::number(liczba) : QStringLiteral("0") + QString::number(liczba);
}

QString Miesiac(quint16 miesiac) {
    if (miesiac < 1 || miesiac > 12) {
        return {};
    }
    return QString::fromUtf8(malymi[miesiac - 1]);
}

QString miesiac(quint16 numer) {
    const QString nazwa = Miesiac(numer);
    // Upper-cases only the first letter, using the Polish locale: "październik" → "Październik".
    // An out-of-range number stays empty.
    return nazwa.isEmpty() ? nazwa : QLocale(QLocale::Polish, QLocale::Poland).toUpper(nazwa.left(1)) + nazwa.mid(1);
}

QString DzienTygodnia(const QString& numer) {
    for (int i = 0; i < static_cast<int>(dniTygodnia.size()); ++i) {
        // Matches only the exact strings "1" to "7", so "01" or "8" give an empty name.
        if (numer == QString::number(i + 1)) {
            return QString::fromUtf8(dniTygodnia[i]);
        }
    }
    return {};
}

// Traced: Sunday 7 % 7 + 1 = 1, Monday 1 → 2, Saturday 6 → 7, which matches the order of
// dniTygodnia.
int numerDniaTygodnia(const QDate& data) {
    // Qt liczy od poniedziałku (1) do niedzieli (7).
    return data.dayOfWeek() % 7 + 1;
}

int Scale(int wartosc, int punktowNaCal) {
    // Liczby całkowite: zaokrąglenie połówek od zera bez błędów ułamków dwójkowych.
    const long long iloczyn = static_cast<long long>(wartosc) * punktowNaCal;
    // (2|x| + 96) / 192 is |x| / 96 with halves rounded up. Example: 5 at 144 gives 720 → (1440 +
    // 96) / 192 = 8 in place of 7.5. The sign is restored afterwards, so −720 gives −8. The long
    // long product keeps int overflow out.
    const long long wynik = (2 * std::llabs(iloczyn) + 96) / 192;
    return static_cast<int>(iloczyn < 0 ? -wynik : wynik);
}

bool IsDigitsOnly(const QString& tekst) {
    if (tekst.isEmpty()) {
        return false;
    }
    for (const QChar znak : tekst) {
        if (znak < QLatin1Char('0') || znak > QLatin1Char('9')) {
            return false;
        }
    }
    return true;
}

QDate wybranyDzien(const QString& komorka, int miesiac, int rok) {
    if (!IsDigitsOnly(komorka)) {
        return {};
    }
    // toInt returns 0 on overflow, and QDate rejects day 0 or a day past the month's end ("31" in
    // April), so both cases give an invalid date.
    return QDate(rok, miesiac, komorka.toInt());
}

QString dataDuza(const QString& komorka, int numerMiesiaca, int rok) {
    // Only emptiness is checked; the cell text is used as it is: "5", 1, 2025 → "5 Styczeń 2025".
    if (komorka.isEmpty()) {
        return {};
    }
    return komorka + QLatin1Char(' ') + miesiac(static_cast<quint16>(numerMiesiaca)) + QLatin1Char(' ') +
           QString::number(rok);
}

OdlegloscDnia iledni(const QString& komorka, int miesiac, int rok, const QDate& dzis) {
    const QDate dzien = wybranyDzien(komorka, miesiac, rok);
    if (!dzien.isValid()) {
        return {};
    }
    // Positive means the chosen day comes after dzis. For example, dzis 10 January and a day of 15
    // January give 5, "Za 5 dni"; −3 gives "3 dni temu" through the absolute value.
    const qint64 roznica = dzis.daysTo(dzien);
    const QString b = QString::number(std::llabs(roznica));
    QString dni;
    if (roznica == 0) {
        dni = QStringLiteral("Dzisiaj");
    } else if (roznica == 1) {
        dni = QStringLiteral("Jutro");
    } else if (roznica == 2) {
        dni = QStringLiteral("Pojutrze");
    } else if (roznica > 2) {
        dni = QStringLiteral("Za ") + b + QStringLiteral(" dni");
    } else if (roznica == -1) {
        dni = QStringLiteral("Wczoraj");
    } else if (roznica == -2) {
        dni = QStringLiteral("Przedwczoraj");
    } else {
        dni = b + QStringLiteral(" dni temu");
    }
    return {dni, DzienTygodnia(QString::number(numerDniaTygodnia(dzien)))};
}

QString tydzienile(const QString& komorka, int miesiac, int rok) {
    const QDate dzien = wybranyDzien(komorka, miesiac, rok);
    if (!dzien.isValid()) {
        return {};
    }
    // The remaining-days count excludes the day itself, so 31 December gives 0.
    return QStringLiteral("%1 tydzień roku, %2 dzień roku, do końca roku pozostało %3 dni")
        .arg(dzien.weekNumber())
        .arg(dzien.dayOfYear())
        .arg(dzien.daysTo(QDate(dzien.year(), 12, 31)));
}

QString zodiak(int miesiac, int dzien) {
    if (miesiac < 1 || miesiac > 12 || dzien < 1 || dzien > 31) {
        return {};
    }
    // Every sign starting on or before the date overwrites nazwa, so the last match wins. For
    // example, 25 March passes Wodnik, Ryby and Baran and ends on Baran. Before 20 January nothing
    // matches, which leaves this default.
    const char* nazwa = znaki.back().nazwa; // od 1 do 19 stycznia
    for (const Znak& znak : znaki) {
        if (miesiac > znak.miesiac || (miesiac == znak.miesiac && dzien >= znak.dzien)) {
            nazwa = znak.nazwa;
        }
    }
    return QStringLiteral("Znak zodiaku: ") + QString::fromUtf8(nazwa);
}
