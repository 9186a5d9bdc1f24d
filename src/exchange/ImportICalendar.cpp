#include "exchange/ImportICalendar.h"

#include "exchange/LiniePliku.h"
#include "exchange/PostepCzytania.h"
#include "exchange/ZnacznikiKalendarza.h"

#include <QDateTime>
#include <QTimeZone>
#include <libical/ical.h>
#include <memory>

namespace {

struct UsunSkladnik {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using Skladnik = std::unique_ptr<icalcomponent, UsunSkladnik>;

struct StanCzytania {
    const QByteArray* bajty;
    PostepCzytania* postep;
    qsizetype od = 0;
};

// Kolejne wiersze bufora dla icalparser_parse (jak fgets).
char* nastepnyWiersz(char* s, size_t rozmiar, void* dane) {
    auto* stan = static_cast<StanCzytania*>(dane);
    const QByteArray& b = *stan->bajty;
    if (stan->od >= b.size() || rozmiar < 2 || !PostepCzytania::dalej(stan->postep, stan->od)) {
        return nullptr;
    }
    qsizetype koniec = b.indexOf('\n', stan->od);
    koniec = koniec < 0 ? b.size() : koniec + 1;
    const qsizetype ile = std::min<qsizetype>(koniec - stan->od, static_cast<qsizetype>(rozmiar) - 1);
    std::memcpy(s, b.constData() + stan->od, static_cast<size_t>(ile));
    s[ile] = '\0';
    stan->od += ile;
    return s;
}

QString tekst(const char* s) {
    return s == nullptr ? QString() : QString::fromUtf8(s);
}

// Wszystkie wartości CATEGORIES (każda może nieść kilka po przecinku), małymi literami.
QStringList kategorie(icalcomponent* z) {
    QStringList wynik;
    for (icalproperty* p = icalcomponent_get_first_property(z, ICAL_CATEGORIES_PROPERTY); p != nullptr;
         p = icalcomponent_get_next_property(z, ICAL_CATEGORIES_PROPERTY)) {
        for (const QString& k : tekst(icalproperty_get_categories(p)).split(u',', Qt::SkipEmptyParts)) {
            wynik.append(k.trimmed().toLower());
        }
    }
    return wynik;
}

// Rodzaj zapisany przez ten program w CATEGORIES (eksport), jeśli jest.
std::optional<WpisImportu::Rodzaj> rodzajProgramu(const QStringList& kat) {
    for (const QString& k : kat) {
        if (k == u"urodziny") {
            return WpisImportu::Rodzaj::Urodziny;
        }
        if (k == u"imieniny") {
            return WpisImportu::Rodzaj::Imieniny;
        }
        if (k == u"rocznice" || k == u"rocznica") {
            return WpisImportu::Rodzaj::Rocznica;
        }
        if (k == u"przypomnienie") {
            return WpisImportu::Rodzaj::Przypomnienie;
        }
    }
    return std::nullopt;
}

// Urodziny poznane po kategorii, nazwie albo znaczniku programu (np. X-KDE-BIRTHDAY, kalendarz urodzin).
bool urodziny(icalcomponent* z, const QStringList& kat, const QString& opis) {
    for (const QString& k : kat) {
        if (k.startsWith(u"birthday") || k == u"urodziny") {
            return true;
        }
    }
    if (opis.contains(QStringLiteral("urodziny"), Qt::CaseInsensitive) ||
        opis.contains(QStringLiteral("birthday"), Qt::CaseInsensitive)) {
        return true;
    }
    for (icalproperty* p = icalcomponent_get_first_property(z, ICAL_X_PROPERTY); p != nullptr;
         p = icalcomponent_get_next_property(z, ICAL_X_PROPERTY)) {
        if (tekst(icalproperty_get_x_name(p)).contains(QStringLiteral("BIRTHDAY"), Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

bool maWlasnosc(icalcomponent* z, const char* nazwa) {
    for (icalproperty* p = icalcomponent_get_first_property(z, ICAL_X_PROPERTY); p != nullptr;
         p = icalcomponent_get_next_property(z, ICAL_X_PROPERTY)) {
        if (qstricmp(icalproperty_get_x_name(p), nazwa) == 0) {
            return true;
        }
    }
    return false;
}

bool puste(const short* tablica) {
    return tablica[0] == ICAL_RECURRENCE_ARRAY_MAX;
}

// Jedyna wartość tablicy reguły równa oczekiwanej (albo tablica pusta).
bool tylko(const short* tablica, int wartosc) {
    return puste(tablica) || (tablica[0] == wartosc && tablica[1] == ICAL_RECURRENCE_ARRAY_MAX);
}

// "Dzień d, a w krótszym miesiącu ostatni": BYMONTHDAY=28,…,d;BYSETPOS=-1 (tak zapisuje własny eksport
// serie od 29., 30. i 31.). To jest zwykła seria miesięczna programu.
bool ostatniDoDnia(const icalrecurrencetype& r, const QDate& dzien) {
    if (!tylko(r.by_set_pos, -1) || puste(r.by_set_pos) || dzien.day() < 29) {
        return false;
    }
    int i = 0;
    for (int d = 28; d <= dzien.day(); ++d, ++i) {
        if (r.by_month_day[i] != d) {
            return false;
        }
    }
    return r.by_month_day[i] == ICAL_RECURRENCE_ARRAY_MAX;
}

struct Powtarzanie {
    QString kod;   // "tak", "nie", "n01" …
    QString powod; // niepusty: nie do zapisania
};

Powtarzanie powtarzanie(icalcomponent* z, const QDate& dzien) {
    if (icalcomponent_get_first_property(z, ICAL_RDATE_PROPERTY) != nullptr) {
        return {{}, QStringLiteral("zdarzenie w kilku datach")};
    }
    if (icalcomponent_get_first_property(z, ICAL_RECURRENCEID_PROPERTY) != nullptr) {
        return {{}, QStringLiteral("zmiana jednego wystąpienia serii")};
    }
    icalproperty* regula = icalcomponent_get_first_property(z, ICAL_RRULE_PROPERTY);
    if (regula == nullptr) {
        return {Usun::Jednorazowe, {}};
    }
    if (icalcomponent_get_next_property(z, ICAL_RRULE_PROPERTY) != nullptr) {
        return {{}, QStringLiteral("kilka reguł powtarzania")};
    }
    const icalrecurrencetype r = icalproperty_get_rrule(regula);
    const int co = r.interval < 1 ? 1 : r.interval;
    if (r.count > 0 || !icaltime_is_null_time(r.until)) {
        return {{}, QStringLiteral("powtarzanie kończy się po kilku razach albo w dniu końca")};
    }
    const bool doKoncaMiesiaca = r.freq == ICAL_MONTHLY_RECURRENCE && ostatniDoDnia(r, dzien);
    if (!puste(r.by_day) || (!puste(r.by_set_pos) && !doKoncaMiesiaca) || !puste(r.by_week_no) || !puste(r.by_hour) ||
        !puste(r.by_minute)) {
        return {{}, QStringLiteral("powtarzanie w dniu tygodnia albo kilka razy w okresie")};
    }
    switch (r.freq) {
    case ICAL_YEARLY_RECURRENCE: {
        // 29 lutego co rok bywa zapisany jako 60. dzień roku.
        const bool dzienRoku = puste(r.by_year_day) || tylko(r.by_year_day, dzien.dayOfYear()) ||
                               (dzien.month() == 2 && dzien.day() == 29 && tylko(r.by_year_day, 60));
        if (co != 1) {
            return {{}, QStringLiteral("powtarzane co %1 lata").arg(co)};
        }
        if (!dzienRoku || !tylko(r.by_month, dzien.month()) || !tylko(r.by_month_day, dzien.day())) {
            return {{}, QStringLiteral("kilka dni w roku")};
        }
        return {Usun::CoRok, {}};
    }
    case ICAL_MONTHLY_RECURRENCE:
        if ((!tylko(r.by_month_day, dzien.day()) && !doKoncaMiesiaca) || !puste(r.by_month) || !puste(r.by_year_day)) {
            return {{}, QStringLiteral("kilka dni w miesiącu")};
        }
        for (int miesiace : {1, 2, 3, 6, 12}) {
            if (co == miesiace) {
                return {QStringLiteral("n%1").arg(miesiace, 2, 10, QLatin1Char('0')), {}};
            }
        }
        return {{}, QStringLiteral("powtarzane co %1 miesięcy").arg(co)};
    case ICAL_WEEKLY_RECURRENCE:
        return {{}, QStringLiteral("powtarzane co tydzień")};
    case ICAL_DAILY_RECURRENCE:
        return {{}, QStringLiteral("powtarzane codziennie")};
    case ICAL_NO_RECURRENCE:
        return {{}, QStringLiteral("nieczytelna reguła powtarzania")};
    default:
        return {{}, QStringLiteral("powtarzane kilka razy dziennie")};
    }
}

// Chwila początku w czasie polskim; strefa z VTIMEZONE pliku albo z nazwy strefy.
QDateTime poczatekWarszawa(icalcomponent* z, icaltimetype t) {
    static const QTimeZone WARSZAWA(QByteArrayLiteral("Europe/Warsaw"));
    const QDateTime lokalna(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second));
    if (icaltime_is_utc(t)) {
        return QDateTime(lokalna.date(), lokalna.time(), QTimeZone::utc()).toTimeZone(WARSZAWA);
    }
    if (const icaltimezone* strefa = icaltime_get_timezone(t)) {
        const char* nazwa = icaltimezone_get_location(const_cast<icaltimezone*>(strefa));
        const QTimeZone qt(nazwa ? QByteArray(nazwa)
                                 : QByteArray(icaltimezone_get_tzid(const_cast<icaltimezone*>(strefa))));
        if (qt.isValid()) {
            return QDateTime(lokalna.date(), lokalna.time(), qt).toTimeZone(WARSZAWA);
        }
        icaltimetype utc = icaltime_convert_to_zone(t, icaltimezone_get_utc_timezone());
        return QDateTime(QDate(utc.year, utc.month, utc.day), QTime(utc.hour, utc.minute, utc.second), QTimeZone::utc())
            .toTimeZone(WARSZAWA);
    }
    // Strefa nazwana, ale bez VTIMEZONE w pliku: nazwa IANA wystarczy Qt.
    icalproperty* p = icalcomponent_get_first_property(z, ICAL_DTSTART_PROPERTY);
    icalparameter* tzid = p ? icalproperty_get_first_parameter(p, ICAL_TZID_PARAMETER) : nullptr;
    if (tzid != nullptr) {
        const QTimeZone qt(QByteArray(icalparameter_get_tzid(tzid)));
        if (qt.isValid()) {
            return QDateTime(lokalna.date(), lokalna.time(), qt).toTimeZone(WARSZAWA);
        }
    }
    return lokalna; // czas "pływający": taki sam w każdej strefie
}

void dopiszZdarzenia(icalcomponent* kalendarz, const LiniePliku& linie, size_t& numer,
                     std::vector<WpisImportu>& wpisy) {
    const std::vector<int>& poczatki = linie.poczatki();
    for (icalcomponent* z = icalcomponent_get_first_component(kalendarz, ICAL_VEVENT_COMPONENT); z != nullptr;
         z = icalcomponent_get_next_component(kalendarz, ICAL_VEVENT_COMPONENT), ++numer) {
        const int wiersz = numer < poczatki.size() ? poczatki[numer] : 1;
        const int wierszDaty = linie.wierszWlasciwosci(wiersz, "DTSTART");
        icalproperty* dtstart = icalcomponent_get_first_property(z, ICAL_DTSTART_PROPERTY);
        if (dtstart == nullptr) {
            linie.blad(wiersz, QStringLiteral("zdarzenie bez daty początku (DTSTART)."));
        }
        const icaltimetype t = icalcomponent_get_dtstart(z);
        if (icaltime_is_null_time(t) || !QDate::isValid(t.year, t.month, t.day) ||
            (!t.is_date && !QTime::isValid(t.hour, t.minute, t.second))) {
            linie.blad(
                wierszDaty,
                QStringLiteral("nieprawidłowa data „%1”.").arg(tekst(icalproperty_get_value_as_string(dtstart))));
        }
        WpisImportu wpis;
        wpis.wiersz = wiersz;
        wpis.opis = tekst(icalcomponent_get_summary(z));
        wpis.uwagi = tekst(icalcomponent_get_description(z));
        wpis.uid = tekst(icalcomponent_get_uid(z)).trimmed();
        wpis.przypominaj = icalcomponent_get_first_component(z, ICAL_VALARM_COMPONENT) != nullptr;
        if (t.is_date) {
            wpis.data = QDate(t.year, t.month, t.day);
            // Zdarzenie całodniowe kończy się następnego dnia; dłuższe trwa kilka dni.
            const icaltimetype k = icalcomponent_get_dtend(z);
            if (!icaltime_is_null_time(k) && QDate::isValid(k.year, k.month, k.day) &&
                wpis.data.daysTo(QDate(k.year, k.month, k.day)) > 1) {
                wpis.powodPominiecia = QStringLiteral("trwa kilka dni");
            }
        } else {
            const QDateTime chwila = poczatekWarszawa(z, t);
            wpis.data = chwila.date();
            wpis.godzina = chwila.time().toString(QStringLiteral("HH:mm"));
        }
        const Powtarzanie p = powtarzanie(z, QDate(t.year, t.month, t.day));
        wpis.powtarzanie = p.kod;
        if (wpis.powodPominiecia.isEmpty()) {
            wpis.powodPominiecia = p.powod;
        }
        const QStringList kat = kategorie(z);
        const bool coRok = p.kod == Usun::CoRok;
        if (const auto r = rodzajProgramu(kat); r && coRok) {
            wpis.rodzaj = *r;
        } else if (coRok && t.is_date) {
            wpis.rodzaj = urodziny(z, kat, wpis.opis) ? WpisImportu::Rodzaj::Urodziny : WpisImportu::Rodzaj::Rocznica;
        } else {
            wpis.rodzaj = WpisImportu::Rodzaj::Przypomnienie;
        }
        if (wpis.rodzaj != WpisImportu::Rodzaj::Przypomnienie) {
            wpis.godzina.clear();
        }
        if (maWlasnosc(z, ZnacznikiKalendarza::ROK_NIEZNANY)) {
            wpis.ustawRokNieznany();
        }
        wpisy.push_back(wpis);
    }
}

} // namespace

std::vector<WpisImportu> ImportICalendar::czytaj(const LiniePliku& linie, PostepCzytania* postep) {
    icalparser* parser = icalparser_new();
    StanCzytania stan{&linie.bajty(), postep};
    icalparser_set_gen_data(parser, &stan);
    Skladnik korzen(icalparser_parse(parser, nastepnyWiersz));
    icalparser_free(parser);
    PostepCzytania::sprawdz(postep);
    if (!korzen) {
        linie.blad(1, QStringLiteral("nie da się odczytać kalendarza."));
    }
    std::vector<WpisImportu> wpisy;
    size_t numer = 0;
    if (icalcomponent_isa(korzen.get()) == ICAL_VCALENDAR_COMPONENT) {
        dopiszZdarzenia(korzen.get(), linie, numer, wpisy);
    } else {
        // Kilka kalendarzy w jednym pliku: biblioteka zbiera je pod wspólnym korzeniem.
        for (icalcomponent* k = icalcomponent_get_first_component(korzen.get(), ICAL_VCALENDAR_COMPONENT); k != nullptr;
             k = icalcomponent_get_next_component(korzen.get(), ICAL_VCALENDAR_COMPONENT)) {
            dopiszZdarzenia(k, linie, numer, wpisy);
        }
    }
    return wpisy;
}
