/*
 * Turns user entries into one iCalendar text using libical. zdarzenie builds a VEVENT for each
 * entry: UID, stamps, summary, a start either as a date or as a Warsaw-local time, a yearly or
 * monthly RRULE, notes, category and an optional alarm. zloz turns each event into text straight
 * away and appends it. It then builds an empty VCALENDAR frame and adds the Warsaw VTIMEZONE only
 * if some event had a time. Finally it places the event text before the frame's END line.
 * kalendarz feeds it a vector, while zapisz streams rows from Zdarzenia and writes the file
 * atomically.
 */
#include "exchange/EksportKalendarza.h"

#include "core/Dziennik.h"
#include "core/TekstPliku.h"

#include "core/Blad.h"
#include "db/Tozsamosc.h"
#include "exchange/ZnacznikiKalendarza.h"

#include <libical/ical.h>
#include <memory>

namespace {

// The same name is used as the TZID parameter of timed starts and as the renamed TZID of the
// embedded time zone, so the two always match.
const char* const STREFA = "Europe/Warsaw";
// Imieniny i daty bez roku: rok startu dość dawny, żeby seria była widać także wstecz,
// a 1972 dla 29 lutego, bo 1970 nie jest przestępny.
constexpr int ROK_BEZ_ROKU = 1970;
constexpr int ROK_BEZ_ROKU_29_LUTEGO = 1972;
// Dzień roku 60: 29 lutego w roku przestępnym, 1 marca w pozostałych — tak jak liczy program.
constexpr short DZIEN_ROKU_29_LUTEGO = 60;

// The deleter lets unique_ptr free a component on early return or exception.
struct ZwalniaczKomponentu {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using Komponent = std::unique_ptr<icalcomponent, ZwalniaczKomponentu>;

// Every kind other than a reminder repeats yearly; a reminder repeats yearly only when its usun is
// CoRok.
bool coRok(const Zdarzenie& z) {
    return z.rodzaj != Rodzaj::Przypomnienie || z.usun == Usun::CoRok;
}

bool dwudziestyDziewiatyLutego(const QDate& d) {
    return d.month() == 2 && d.day() == 29;
}

// The ISO date field is tried first, then the separate year, month and day fields. An invalid
// result stays invalid, and zdarzenie then skips the entry. A name day or yearless entry on 15
// March starts in 1970-03-15, and one on 29 February starts in 1972-02-29.
QDate dataStartu(const Zdarzenie& z) {
    QDate d = QDate::fromString(z.data, Qt::ISODate);
    if (!d.isValid()) {
        d = QDate(z.rok.toInt(), z.miesiac.toInt(), z.dzien.toInt());
    }
    if (d.isValid() && (z.rodzaj == Rodzaj::Imieniny || z.bezRoku())) {
        // Rok 1604 nic nie znaczy; inne programy liczyłyby od niego setki wystąpień.
        d.setDate(dwudziestyDziewiatyLutego(d) ? ROK_BEZ_ROKU_29_LUTEGO : ROK_BEZ_ROKU, d.month(), d.day());
    }
    return d;
}

std::optional<QTime> godzina(const Zdarzenie& z) {
    // Zwykle pusto: najpierw tani test kształtu "hh:mm", dopiero potem odczyt godziny.
    const QString& g = z.godzina;
    // For example, "9:30" fails the shape test because its length is 4, while "25:00" passes the
    // shape test but fails QTime. Both give no time, and the event is exported as all-day.
    if (g.size() != 5 || g.at(2) != u':' || !g.at(0).isDigit() || !g.at(1).isDigit() || !g.at(3).isDigit() ||
        !g.at(4).isDigit()) {
        return std::nullopt;
    }
    const QTime t = QTime::fromString(z.godzina, QStringLiteral("HH:mm"));
    return t.isValid() ? std::optional(t) : std::nullopt;
}

icaltimetype dzien(const QDate& d) {
    // Starting from the null date keeps the value a pure date, with no time part.
    icaltimetype t = icaltime_null_date();
    t.year = d.year();
    t.month = d.month();
    t.day = d.day();
    return t;
}

QByteArray uidTekst(const Zdarzenie& z) {
    // An empty uid falls back to one derived from the row id and its date added.
    return (z.uid.isEmpty() ? Tozsamosc::uidDawny(z.id, z.data_dodania) : z.uid).toUtf8();
}

// Chwila ostatniej zmiany (czas lokalny zegara) w UTC; nic, gdy jej nie znamy.
std::optional<icaltimetype> ostatniaZmiana(const Zdarzenie& z) {
    const QDateTime chwila = QDateTime::fromString(z.zmieniono, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!chwila.isValid()) {
        return std::nullopt;
    }
    // The text is parsed without a zone, so it is taken as local time, then converted to seconds
    // since the epoch and on to UTC.
    return icaltime_from_timet_with_zone(static_cast<time_t>(chwila.toSecsSinceEpoch()), 0,
                                         icaltimezone_get_utc_timezone());
}

icalproperty* regula(const Zdarzenie& z, const QDate& start) {
    icalrecurrencetype r;
    icalrecurrencetype_clear(&r);
    if (coRok(z)) {
        r.freq = ICAL_YEARLY_RECURRENCE;
        if (dwudziestyDziewiatyLutego(start)) {
            // BYYEARDAY=60 makes a 29 February series fire on 1 March in common years, instead of
            // skipping them.
            r.by_year_day[0] = DZIEN_ROKU_29_LUTEGO;
            r.by_year_day[1] = ICAL_RECURRENCE_ARRAY_MAX;
        }
        return icalproperty_new_rrule(r);
    }
    const int miesiace = Usun::miesiaceCyklu(z.usun);
    if (miesiace == 0) {
        // A reminder whose cycle has 0 months gets no RRULE, so it occurs only once.
        return nullptr; // jednorazowe
    }
    r.freq = ICAL_MONTHLY_RECURRENCE;
    r.interval = static_cast<short>(miesiace);
    if (start.day() == 31) {
        // Od 31. program przypomina w ostatni dzień każdego miesiąca: tak to mówi najprostsza reguła,
        // którą rozumieją też programy pomijające BYSETPOS.
        r.by_month_day[0] = -1;
        r.by_month_day[1] = ICAL_RECURRENCE_ARRAY_MAX;
    } else if (start.day() > 28) {
        // Program przesuwa dzień 29. i 30. na ostatni dzień krótszego miesiąca; sama reguła by go pominęła.
        int i = 0;
        // For a start on day 30 this writes BYMONTHDAY=28,29,30 with BYSETPOS=-1. That picks the
        // latest of those days present in each month: 30 in April, and 28 in February (29 in a
        // leap year). Starts on day 28 or earlier get no BYMONTHDAY and repeat on the start day
        // itself.
        for (int d = 28; d <= start.day(); ++d) {
            r.by_month_day[i++] = static_cast<short>(d);
        }
        r.by_month_day[i] = ICAL_RECURRENCE_ARRAY_MAX;
        r.by_set_pos[0] = -1;
        r.by_set_pos[1] = ICAL_RECURRENCE_ARRAY_MAX;
    }
    return icalproperty_new_rrule(r);
}

icalcomponent* alarm(const QByteArray& opis, int dni) {
    icalcomponent* a = icalcomponent_new(ICAL_VALARM_COMPONENT);
    icalcomponent_add_property(a, icalproperty_new_action(ICAL_ACTION_DISPLAY));
    icaltriggertype wyzwalacz;
    wyzwalacz.time = icaltime_null_time();
    wyzwalacz.duration = icaldurationtype_null_duration();
    wyzwalacz.duration.days = static_cast<unsigned int>(dni);
    // A positive dni makes the trigger negative, firing that many days before the start. For
    // example, 3 gives a trigger 3 days earlier, and 0 fires at the start.
    wyzwalacz.duration.is_neg = dni > 0 ? 1 : 0;
    icalcomponent_add_property(a, icalproperty_new_trigger(wyzwalacz));
    icalcomponent_add_property(a, icalproperty_new_description(opis.constData()));
    return a;
}

// Strefa z danych libical pod zwykłą nazwą, którą znają inne programy (libical dodaje swój przedrostek).
QByteArray tekst(icalcomponent* c) {
    // The _r variant hands over a buffer the caller must free with icalmemory_free_buffer, so it
    // is copied into the QByteArray first.
    char* t = icalcomponent_as_ical_string_r(c);
    QByteArray wynik(t);
    icalmemory_free_buffer(t);
    return wynik;
}

icalcomponent* strefaWarszawy() {
    icaltimezone* strefa = icaltimezone_get_builtin_timezone(STREFA);
    if (strefa == nullptr) {
        throw Blad(QStringLiteral("Brak danych strefy czasowej %1.").arg(QLatin1String(STREFA)));
    }
    // The built-in zone is cloned, and the caller takes ownership when it adds the clone to the
    // calendar. Its TZID is reset to STREFA so it matches the TZID parameter on timed DTSTART
    // values.
    icalcomponent* kopia = icalcomponent_new_clone(icaltimezone_get_component(strefa));
    icalproperty* tzid = icalcomponent_get_first_property(kopia, ICAL_TZID_PROPERTY);
    icalproperty_set_tzid(tzid, STREFA);
    return kopia;
}

} // namespace

const QString EksportKalendarza::FILTR = QStringLiteral("Kalendarz iCalendar (*.ics)|*.ics");

EksportKalendarza::EksportKalendarza(int dniWyprzedzenia, const QDateTime& teraz)
    : m_dniWyprzedzenia(dniWyprzedzenia), m_teraz(teraz) {}

QString EksportKalendarza::proponowanaNazwa(const QDate& dzis) {
    // Day and month are written with two digits each, followed by the four-digit year.
    return QStringLiteral("Notulnik %1.ics").arg(dzis.toString(QStringLiteral("dd.MM.yyyy")));
}

QString EksportKalendarza::uid(const Zdarzenie& z) {
    return QString::fromLatin1(uidTekst(z));
}

// Returns a new component owned by the caller, or nullptr. zGodzina is only ever set to true, so
// across calls from zloz it records whether any event had a time.
icalcomponent* EksportKalendarza::zdarzenie(const Zdarzenie& z, const icaltimetype& znacznik, bool& zGodzina) const {
    if (!z.wpisUzytkownika()) {
        return nullptr;
    }
    const QDate start = dataStartu(z);
    if (!start.isValid()) {
        return nullptr;
    }
    icalcomponent* ev = icalcomponent_new(ICAL_VEVENT_COMPONENT);
    icalcomponent_add_property(ev, icalproperty_new_uid(uidTekst(z).constData()));
    icalcomponent_add_property(ev, icalproperty_new_dtstamp(znacznik));
    if (const auto zmiana = ostatniaZmiana(z)) {
        icalcomponent_add_property(ev, icalproperty_new_lastmodified(*zmiana));
    }
    // The UTF-8 summary is kept in a variable because the alarm reuses it as its description.
    const QByteArray opis = z.opis.toUtf8();
    icalcomponent_add_property(ev, icalproperty_new_summary(opis.constData()));
    if (const auto czas = godzina(z)) {
        zGodzina = true;
        icaltimetype t = dzien(start);
        // A timed event gets a local DTSTART tagged with the Warsaw TZID and no DTEND. An all-day
        // event gets a date DTSTART and an exclusive DTEND on the next day, and is marked
        // TRANSPARENT so it does not show as busy.
        t.is_date = 0;
        t.hour = czas->hour();
        t.minute = czas->minute();
        t.second = 0;
        icalproperty* p = icalproperty_new_dtstart(t);
        icalproperty_add_parameter(p, icalparameter_new_tzid(STREFA));
        icalcomponent_add_property(ev, p);
    } else {
        icalcomponent_add_property(ev, icalproperty_new_dtstart(dzien(start)));
        icalcomponent_add_property(ev, icalproperty_new_dtend(dzien(start.addDays(1))));
        icalcomponent_add_property(ev, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    }
    if (z.bezRoku()) {
        // This X property marks the year as unknown; the importer's maWlasnosc check reads it back
        // and ignores the meaningless start year.
        icalproperty* bezRoku = icalproperty_new_x("TRUE");
        icalproperty_set_x_name(bezRoku, ZnacznikiKalendarza::ROK_NIEZNANY);
        icalcomponent_add_property(ev, bezRoku);
    }
    if (icalproperty* r = regula(z, start)) {
        icalcomponent_add_property(ev, r);
    }
    if (!z.opis2.isEmpty()) {
        // The temporary from toUtf8 lives until the end of the full expression, so constData stays
        // valid during the call.
        icalcomponent_add_property(ev, icalproperty_new_description(z.opis2.toUtf8().constData()));
    }
    // The category carries the rodzaj text; the importer's rodzajProgramu maps values such as
    // urodziny or imieniny back to a kind.
    icalcomponent_add_property(ev, icalproperty_new_categories(z.rodzaj.toUtf8().constData()));
    if (z.przyp == Przyp::Tak) {
        icalcomponent_add_component(ev, alarm(opis, m_dniWyprzedzenia));
    }
    return ev;
}

QByteArray EksportKalendarza::kalendarz(const std::vector<Zdarzenie>& wiersze) const {
    return zloz([&wiersze](const Dla& dla) {
        for (const Zdarzenie& z : wiersze) {
            dla(z);
        }
    });
}

QByteArray EksportKalendarza::zloz(const std::function<void(const Dla&)>& zrodlo, int* ile) const {
    // Każde zdarzenie zamieniane na tekst od razu i zwalniane razem ze swoim wierszem: bez drzewa dziesięciu
    // tysięcy komponentów i bez wszystkich wierszy naraz w pamięci eksport jest wyraźnie szybszy.
    // Tekst i tak w całości pisze libical.
    const icaltimetype znacznik = icaltime_from_timet_with_zone(static_cast<time_t>(m_teraz.toSecsSinceEpoch()), 0,
                                                                icaltimezone_get_utc_timezone());
    QByteArray zdarzenia;
    bool zGodzina = false;
    int licznik = 0;
    zrodlo([&](const Zdarzenie& z) {
        // Each event is freed as soon as it has been turned into text. Rows for which zdarzenie
        // returns nullptr are neither written nor counted.
        const Komponent ev(zdarzenie(z, znacznik, zGodzina));
        if (!ev) {
            return;
        }
        ++licznik;
        char* t = icalcomponent_as_ical_string_r(ev.get());
        zdarzenia.append(t);
        icalmemory_free_buffer(t);
    });
    if (ile != nullptr) {
        *ile = licznik;
    }

    // The frame is built after the events because only then is it known whether the time zone is
    // needed.
    Komponent kal(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(kal.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(kal.get(), icalproperty_new_prodid("-//Kalendarz & Notulnik//Eksport zdarzeń//PL"));
    icalcomponent_add_property(kal.get(), icalproperty_new_calscale("GREGORIAN"));
    icalcomponent_add_property(kal.get(), icalproperty_new_method(ICAL_METHOD_PUBLISH));
    // Strefa przed zdarzeniami, które się do niej odwołują; tylko gdy któreś ma godzinę.
    if (zGodzina) {
        icalcomponent_add_component(kal.get(), strefaWarszawy());
    }
    const QByteArray ramka = tekst(kal.get());
    // The frame is split at its END:VCALENDAR line: the result is the frame's head (properties and
    // time zone), then all event text, then the END line.
    const qsizetype koniec = ramka.lastIndexOf("END:VCALENDAR");
    QByteArray wynik;
    wynik.reserve(ramka.size() + zdarzenia.size());
    wynik.append(ramka.constData(), koniec);
    wynik.append(zdarzenia);
    wynik.append(ramka.constData() + koniec, ramka.size() - koniec);
    return wynik;
}

int EksportKalendarza::zapisz(const Zdarzenia& zdarzenia, const QString& plik) const {
    int ile = 0;
    // Rows come one at a time from dlaWpisowUzytkownika instead of a full vector, and the count of
    // exported events is returned through ile.
    const QByteArray tekst = zloz([&zdarzenia](const Dla& dla) { zdarzenia.dlaWpisowUzytkownika(dla); }, &ile);
    zapiszAtomowo(plik, tekst);
    qCDebug(logWymiany).noquote() << "Eksport do kalendarza" << plik << "zdarzeń:" << ile << "bajtów:" << tekst.size();
    return ile;
}
