/*
 * Builds the texts and visibility flags of the event details window. wczytajOpis reads the row,
 * follows a repetition to its source, asks for the nearest series date when the opened code calls
 * for it, and passes everything to opiszZdarzenie, which derives the date lines, countdown,
 * anniversary number, repeat text and entry date.
 */
#include "events/OpisZdarzenia.h"

#include "core/Blad.h"
#include "core/ChwilaDnia.h"
#include "core/Daty.h"
#include "events/Rodzaje.h"
#include "events/Zdarzenia.h"

#include <array>

namespace {

struct Powtarzanie {
    QLatin1String kod;
    const char* tekst;
};

// Repeat texts keyed by the usun code; a code outside this table leaves the repeat text empty.
const std::array<Powtarzanie, 6> POWTARZANIA{
    {{Usun::Jednorazowe, "Przypomnienie jednorazowe (usuń po przypomnieniu)"},
     {Usun::CoRok, "Przypomnienie cykliczne - Powtarzaj co roku"},
     {Usun::CoMiesiac, "Przypomnienie cykliczne - Powtarzaj co miesiąc"},
     {Usun::CoDwaMiesiace, "Przypomnienie cykliczne - Powtarzaj co drugi miesiąc"},
     {Usun::CoKwartal, "Przypomnienie cykliczne - Powtarzaj co kwartał"},
     {Usun::CoPolRoku, "Przypomnienie cykliczne - Powtarzaj co pół roku"}}};

QDate wRoku(int rok, const QDate& data) {
    // 29 lutego w roku zwykłym wypada 28 lutego.
    const int dzien = data.month() == 2 && data.day() == 29 && !QDate::isLeapYear(rok) ? 28 : data.day();
    return QDate(rok, data.month(), dzien);
}

// Imieniny, święta stałe i dni ważne: bez roku, bo rok w bazie nic nie znaczy.
bool zRokiem(const Zdarzenie& z) {
    // Needs both a real year and a kind where the year means something; movable feasts (Ruchome)
    // count as dated.
    return !z.bezRoku() &&
           (z.rodzaj == Rodzaj::Urodziny || z.rodzaj == Rodzaj::Rocznice || z.rodzaj == Rodzaj::Przypomnienie ||
            z.rodzaj == Rodzaj::NiedzielaHandlowa || z.rodzaj2 == Rodzaj2::Ruchome);
}

// Rodzaje wpisywane przez użytkownika: mają datę wpisania i pole "Przypominaj".
bool wpisUzytkownika(const Zdarzenie& z) {
    return z.rodzaj == Rodzaj::Przypomnienie || z.rodzaj == Rodzaj::Urodziny || z.rodzaj == Rodzaj::Imieniny ||
           z.rodzaj == Rodzaj::Rocznice;
}

// Example: "2024-03-05 14:07:09" becomes "05.03.2024r. godz. 14:07:09"; an unparsable stamp gives
// an empty string, which later hides the entry-date row.
QString dataWpisania(const QString& data_dodania) {
    const QDateTime kiedy = QDateTime::fromString(data_dodania, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!kiedy.isValid()) {
        return {};
    }
    return kiedy.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral("r. godz. ") +
           kiedy.toString(QStringLiteral("HH:mm:ss"));
}

} // namespace

QString pelnaData(const QDate& dzien) {
    return dzien.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral("r. (") +
           DzienTygodnia(QString::number(numerDniaTygodnia(dzien))) + u')';
}

// Example: 1992-02-29 with today 2025-03-10 gives 2025-02-28, already past, so the result is
// 2026-02-28.
QDate najblizszeWystapienie(const QDate& data, const QDate& dzis) {
    const QDate wTymRoku = wRoku(dzis.year(), data);
    return wTymRoku >= dzis ? wTymRoku : wRoku(dzis.year() + 1, data);
}

bool pytaOSerie(const QString& kodOtwarcia) {
    return kodOtwarcia == Usun::Powtorzenie || kodOtwarcia == Usun::CoMiesiac || kodOtwarcia == Usun::CoDwaMiesiace ||
           kodOtwarcia == Usun::CoKwartal || kodOtwarcia == Usun::CoPolRoku;
}

// Non-empty notes with 0 or 1 line take 20, 2 lines take 40, and 3 or more take 60.
int wysokoscUwag(const QString& uwagi, int linie) {
    if (uwagi.isEmpty()) {
        return 0;
    }
    return linie <= 1 ? 20 : linie == 2 ? 40 : 60;
}

OpisZdarzenia opiszZdarzenie(const Zdarzenie& z, const QString& kodOtwarcia, std::optional<QDate> seria,
                             const QDateTime& teraz) {
    const QDate data = QDate::fromString(z.data, QStringLiteral("yyyy-MM-dd"));
    // An unparsable stored date is an error for the caller, not a blank window.
    if (!data.isValid()) {
        throw Blad(QStringLiteral("Zdarzenie „%1” ma błędną datę: %2.").arg(z.opis, z.data));
    }
    const QDate dzis = teraz.date();
    const bool przypomnienie = z.rodzaj == Rodzaj::Przypomnienie;

    OpisZdarzenia o;
    if (const OpisRodzaju* r = opisRodzaju(z.rodzaj)) {
        o.rodzajKolor = r->etykieta.toString();
        o.rodzajTlo = r->kolor;
    }
    for (const Powtarzanie& p : POWTARZANIA) {
        if (z.usun == p.kod) {
            o.powtarzanie = QString::fromUtf8(p.tekst);
        }
    }
    o.pokazPowtarzanie = przypomnienie;
    o.opis = z.opis;
    o.uwagi = z.opis2;
    o.przypominaj = z.przyp == Przyp::Tak;

    o.pokazGodzine = przypomnienie;
    if (przypomnienie) {
        o.godzina = z.godzina.isEmpty() ? QStringLiteral("Cały dzień") : godzinaWDniu(data, z.godzina);
    }

    // Dated rows show the full date with its weekday; the others show only the day number and the
    // month name.
    o.dataL = zRokiem(z) ? pelnaData(data) : QString::number(data.day()) + u' ' + Miesiac(data.month());

    // Przypomnienie jeszcze przed sobą liczy do własnej daty, reszta do najbliższej rocznicy dnia.
    const QDate najblizsza = najblizszeWystapienie(data, dzis);
    const bool doWlasnejDaty = przypomnienie && data > dzis;
    QDate cel = doWlasnejDaty ? data : najblizsza;
    // Series codes ignore the row's own date: the target becomes the nearest series date, or
    // DOMYSLNA_DATA_SERII when none is left.
    if (pytaOSerie(kodOtwarcia)) {
        cel = seria.value_or(DOMYSLNA_DATA_SERII);
    }
    o.dataZd = pelnaData(cel);
    const qint64 dni = dzis.daysTo(cel);
    // Example: today 2025-05-17 and a birthday on 1990-05-18 give target 2025-05-18 and dni 1, so
    // the text is "Jutro" with the label without "za".
    o.zaDni = dni == 0 ? QStringLiteral("Dzisiaj") : dni == 1 ? QStringLiteral("Jutro") : QString::number(dni) + " dni";
    o.etykietaZaDni = dni <= 1 ? QStringLiteral("Najbliższe zdarzenie:") : QStringLiteral("Najbliższe zdarzenie za:");

    o.pokazRocznice = (z.rodzaj == Rodzaj::Urodziny || z.rodzaj == Rodzaj::Rocznice) && !z.bezRoku();
    // Computed for every kind but shown only when pokazRocznice is set; for the example above it
    // is 35.
    o.rocznica = QString::number(najblizsza.year() - data.year());

    o.pokazPrzypominaj = wpisUzytkownika(z);
    if (o.pokazPrzypominaj) {
        o.dataWpisania = dataWpisania(z.data_dodania);
        o.pokazWpisane = !o.dataWpisania.isEmpty();
    }
    return o;
}

std::optional<OpisZdarzenia> wczytajOpis(const Zdarzenia& zdarzenia, qint64 id, const QDateTime& teraz) {
    std::optional<Zdarzenie> wiersz = zdarzenia.wczytaj(id);
    if (!wiersz) {
        return std::nullopt;
    }
    // Taken before the switch to the source, so the opened row's code, not the source's, decides
    // whether the series date is asked for.
    const QString kodOtwarcia = wiersz->usun;
    const qint64 idSerii = wiersz->idSerii();
    if (wiersz->powtorzenie()) {
        // Powtórzenie pokazuje swoje źródło: opis, uwagi i datę startu serii.
        wiersz = zdarzenia.wczytaj(idSerii);
        // A vanished source gives the same result as a missing row.
        if (!wiersz) {
            return std::nullopt;
        }
    }
    std::optional<QDate> seria;
    if (pytaOSerie(kodOtwarcia)) {
        seria = zdarzenia.najblizszaWSerii(idSerii);
    }
    return opiszZdarzenie(*wiersz, kodOtwarcia, seria, teraz);
}
