#include "exchange/ImportICalendar.h"

#include "exchange/LiniePliku.h"
#include "exchange/PostepCzytania.h"
#include "exchange/ZnacznikiKalendarza.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QTimeZone>
#include <cstring>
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
// serie od 29. i 30.), a od 31. BYMONTHDAY=-1. To jest zwykła seria miesięczna programu.
bool ostatniDoDnia(const icalrecurrencetype& r, const QDate& dzien) {
    if (dzien.day() == 31 && puste(r.by_set_pos) && !puste(r.by_month_day) && tylko(r.by_month_day, -1)) {
        return true;
    }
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
    QString uwaga; // niepusta: program powtarza inaczej niż plik
};

// Wartości części reguły w swoich granicach (BYMONTH=13 biblioteka przyjmuje bez słowa).
template <size_t N> bool wGranicach(const short (&tablica)[N], int najwieksza, bool ujemne) {
    for (size_t i = 0; i < N && tablica[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) {
        const int w = tablica[i];
        if (w == 0 || w > najwieksza || (w < 0 && (!ujemne || -w > najwieksza))) {
            return false;
        }
    }
    return true;
}

bool regulaCzytelna(const icalrecurrencetype& r) {
    return wGranicach(r.by_month, 12, false) && wGranicach(r.by_month_day, 31, true) &&
           wGranicach(r.by_year_day, 366, true) && wGranicach(r.by_week_no, 53, true) &&
           wGranicach(r.by_set_pos, 366, true);
}

// Czy seria co `co` miesięcy od dnia trafia w miesiąc krótszy niż ten dzień (luty liczony jako 28 dni).
// Plik takie miesiące pomija, program przypomina w ich ostatnim dniu.
bool trafiaWKrotszy(const QDate& dzien, int co) {
    static constexpr int DNI[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int krok = 0; krok < 12; ++krok) {
        if (DNI[(dzien.month() - 1 + krok * co) % 12] < dzien.day()) {
            return true;
        }
    }
    return false;
}

// zRegula: plik ma wiersz RRULE (biblioteka odrzuca nieczytelną regułę i zostawia zdarzenie bez niej).
Powtarzanie powtarzanie(icalcomponent* z, const QDate& dzien, bool zRegula) {
    if (icalcomponent_get_first_property(z, ICAL_RECURRENCEID_PROPERTY) != nullptr) {
        return {{},
                icalcomponent_get_status(z) == ICAL_STATUS_CANCELLED
                    ? QStringLiteral("odwołane wystąpienie serii")
                    : QStringLiteral("zmiana jednego wystąpienia serii"),
                {}};
    }
    if (icalcomponent_get_first_property(z, ICAL_RDATE_PROPERTY) != nullptr) {
        return {{}, QStringLiteral("zdarzenie w kilku datach"), {}};
    }
    icalproperty* regula = icalcomponent_get_first_property(z, ICAL_RRULE_PROPERTY);
    if (regula == nullptr) {
        if (zRegula) {
            return {{}, QStringLiteral("nieczytelna reguła powtarzania"), {}};
        }
        return {Usun::Jednorazowe, {}, {}};
    }
    if (icalcomponent_get_next_property(z, ICAL_RRULE_PROPERTY) != nullptr) {
        return {{}, QStringLiteral("kilka reguł powtarzania"), {}};
    }
    const icalrecurrencetype r = icalproperty_get_rrule(regula);
    if (r.freq == ICAL_NO_RECURRENCE || !regulaCzytelna(r)) {
        return {{}, QStringLiteral("nieczytelna reguła powtarzania"), {}};
    }
    const int co = r.interval < 1 ? 1 : r.interval;
    if (r.count > 0 || !icaltime_is_null_time(r.until)) {
        return {{}, QStringLiteral("powtarzanie kończy się po kilku razach albo w dniu końca"), {}};
    }
    const bool doKoncaMiesiaca = r.freq == ICAL_MONTHLY_RECURRENCE && ostatniDoDnia(r, dzien);
    if (!puste(r.by_day) || (!puste(r.by_set_pos) && !doKoncaMiesiaca) || !puste(r.by_week_no) || !puste(r.by_hour) ||
        !puste(r.by_minute)) {
        return {{}, QStringLiteral("powtarzanie w dniu tygodnia albo kilka razy w okresie"), {}};
    }
    switch (r.freq) {
    case ICAL_YEARLY_RECURRENCE: {
        // 29 lutego co rok bywa zapisany jako 60. dzień roku: wtedy w zwykłym roku to 1 marca, jak w programie.
        const bool szescdziesiaty =
            dzien.month() == 2 && dzien.day() == 29 && tylko(r.by_year_day, 60) && !puste(r.by_year_day);
        const bool dzienRoku = puste(r.by_year_day) || tylko(r.by_year_day, dzien.dayOfYear()) || szescdziesiaty;
        if (co != 1) {
            return {{}, QStringLiteral("powtarzane co %1 lata").arg(co), {}};
        }
        if (!dzienRoku || !tylko(r.by_month, dzien.month()) || !tylko(r.by_month_day, dzien.day())) {
            return {{}, QStringLiteral("kilka dni w roku"), {}};
        }
        if (dzien.month() == 2 && dzien.day() == 29 && !szescdziesiaty) {
            return {Usun::CoRok, {}, QStringLiteral("w latach bez 29 lutego przypomni 1 marca (plik je pomija)")};
        }
        return {Usun::CoRok, {}, {}};
    }
    case ICAL_MONTHLY_RECURRENCE:
        if ((!tylko(r.by_month_day, dzien.day()) && !doKoncaMiesiaca) || !puste(r.by_month) || !puste(r.by_year_day)) {
            return {{}, QStringLiteral("kilka dni w miesiącu"), {}};
        }
        for (int miesiace : {1, 2, 3, 6, 12}) {
            if (co == miesiace) {
                QString uwaga;
                if (!doKoncaMiesiaca && trafiaWKrotszy(dzien, co)) {
                    uwaga = QStringLiteral("w miesiącach bez %1. dnia przypomni w ostatnim dniu miesiąca (plik je "
                                           "pomija)")
                                .arg(dzien.day());
                }
                return {QStringLiteral("n%1").arg(miesiace, 2, 10, QLatin1Char('0')), {}, uwaga};
            }
        }
        return {{}, QStringLiteral("powtarzane co %1 miesięcy").arg(co), {}};
    case ICAL_WEEKLY_RECURRENCE:
        return {{}, QStringLiteral("powtarzane co tydzień"), {}};
    case ICAL_DAILY_RECURRENCE:
        return {{}, QStringLiteral("powtarzane codziennie"), {}};
    default:
        return {{}, QStringLiteral("powtarzane kilka razy dziennie"), {}};
    }
}

// Stan czytania jednego pliku: dzisiejszy dzień i strefy poznane po nazwie (jedna nazwa zwykle
// w tysiącach zdarzeń, a strefa z bazy systemu nie jest tania).
struct Czytanie {
    QDate dzis;
    icalcomponent* kalendarz = nullptr; // bieżący VCALENDAR (jego VTIMEZONE)
    QHash<QByteArray, QTimeZone> strefy;
    QSet<QString> serieZeZmianami; // UID-y serii, których przyszłe wystąpienie plik przeniósł albo odwołał

    // Identyfikator IANA albo nazwa strefy Windows (tabela CLDR w Qt); inna nazwa: strefa nieważna.
    // Samo QTimeZone("FOO") jest ważne (reguła POSIX bez przesunięcia, czyli UTC), stąd sprawdzenie listy.
    const QTimeZone& strefa(const char* tzid) {
        // Szukanie bez kopii nazwy; kopia tylko przy pierwszym razie.
        const QByteArray szukana = QByteArray::fromRawData(tzid, static_cast<qsizetype>(std::strlen(tzid)));
        auto jest = strefy.constFind(szukana);
        if (jest == strefy.cend()) {
            const QByteArray nazwa(szukana.constData(), szukana.size());
            QTimeZone qt;
            if (QTimeZone::isTimeZoneIdAvailable(nazwa)) {
                qt = QTimeZone(nazwa);
            } else if (const QByteArray iana = QTimeZone::windowsIdToDefaultIanaId(nazwa); !iana.isEmpty()) {
                qt = QTimeZone(iana);
            }
            jest = strefy.insert(nazwa, qt);
        }
        return *jest;
    }
};

// "HH:mm" bez parsera formatu Qt: woła się raz na zdarzenie, a plik ma ich dziesiątki tysięcy.
QString godzinaIMinuty(QTime t) {
    const char16_t znaki[] = {char16_t(u'0' + t.hour() / 10), char16_t(u'0' + t.hour() % 10), u':',
                              char16_t(u'0' + t.minute() / 10), char16_t(u'0' + t.minute() % 10)};
    return QString(reinterpret_cast<const QChar*>(znaki), 5);
}

// Chwila wartości właściwości (DTSTART, EXDATE, RECURRENCE-ID) w czasie polskim.
QDateTime chwilaWarszawa(icalproperty* p, icaltimetype t, Czytanie& c) {
    static const QTimeZone WARSZAWA(QByteArrayLiteral("Europe/Warsaw"));
    const QDate data(t.year, t.month, t.day);
    const QTime czas(t.hour, t.minute, t.second);
    if (icaltime_is_utc(t)) {
        return QDateTime(data, czas, QTimeZone::utc()).toTimeZone(WARSZAWA);
    }
    icalparameter* parametr = p ? icalproperty_get_first_parameter(p, ICAL_TZID_PARAMETER) : nullptr;
    const char* tzid = parametr ? icalparameter_get_tzid(parametr) : nullptr;
    if (tzid == nullptr) {
        return QDateTime(data, czas); // czas "pływający", taki sam w każdej strefie
    }
    if (const QTimeZone& qt = c.strefa(tzid); qt.isValid()) {
        return QDateTime(data, czas, qt).toTimeZone(WARSZAWA);
    }
    // Nazwa nieznana systemowi, ale opisana w pliku (VTIMEZONE): przesunięcia z opisu.
    if (icaltimezone* zPliku = icalcomponent_get_timezone(c.kalendarz, tzid)) {
        icaltimetype wStrefie = t;
        icaltime_set_timezone(&wStrefie, zPliku);
        const icaltimetype utc = icaltime_convert_to_zone(wStrefie, icaltimezone_get_utc_timezone());
        return QDateTime(QDate(utc.year, utc.month, utc.day), QTime(utc.hour, utc.minute, utc.second), QTimeZone::utc())
            .toTimeZone(WARSZAWA);
    }
    // Strefa nazwana, ale nigdzie nieopisana: też czas pływający.
    return QDateTime(data, czas);
}

// Dzień wartości daty albo chwili w czasie polskim.
QDate dzienWarszawa(icalproperty* p, icaltimetype t, Czytanie& c) {
    return t.is_date ? QDate(t.year, t.month, t.day) : chwilaWarszawa(p, t, c).date();
}

// Czy któryś z odwołanych dni (EXDATE) przypada między od a do (do nieważne: bez końca).
bool odwolanyDzien(icalcomponent* z, Czytanie& c, const QDate& od, const QDate& doDnia) {
    for (icalproperty* p = icalcomponent_get_first_property(z, ICAL_EXDATE_PROPERTY); p != nullptr;
         p = icalcomponent_get_next_property(z, ICAL_EXDATE_PROPERTY)) {
        const icaltimetype t = icalproperty_get_exdate(p);
        if (icaltime_is_null_time(t) || !QDate::isValid(t.year, t.month, t.day)) {
            continue;
        }
        const QDate dzien = dzienWarszawa(p, t, c);
        if (dzien >= od && (!doDnia.isValid() || dzien <= doDnia)) {
            return true;
        }
    }
    return false;
}

void dopiszZdarzenia(icalcomponent* kalendarz, const LiniePliku& linie, Czytanie& c, size_t& numer,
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
        // Wartość bez szukania strefy przez bibliotekę (to kosztuje więcej niż reszta zdarzenia);
        // strefę rozpoznaje chwilaWarszawa.
        const icaltimetype t = icalproperty_get_dtstart(dtstart);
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
            const QDateTime chwila = chwilaWarszawa(dtstart, t, c);
            wpis.data = chwila.date();
            wpis.godzina = godzinaIMinuty(chwila.time());
        }
        // Biblioteka usuwa nieczytelną regułę, zostawiając tylko X-LIC-ERROR; wiersz RRULE w pliku mówi,
        // że to była reguła.
        const bool zRegula = icalcomponent_get_first_property(z, ICAL_RRULE_PROPERTY) != nullptr ||
                             (icalcomponent_get_first_property(z, ICAL_XLICERROR_PROPERTY) != nullptr &&
                              linie.wierszWlasciwosci(wiersz, "RRULE") != wiersz);
        const Powtarzanie p = powtarzanie(z, QDate(t.year, t.month, t.day), zRegula);
        wpis.powtarzanie = p.kod;
        wpis.uwagaImportu = p.uwaga;
        if (wpis.powodPominiecia.isEmpty()) {
            wpis.powodPominiecia = p.powod;
        }
        if (icalproperty* zmiana = icalcomponent_get_first_property(z, ICAL_RECURRENCEID_PROPERTY)) {
            // Seria przypomniałaby w pierwotnym dniu przeniesionego albo odwołanego wystąpienia.
            const icaltimetype kiedy = icalproperty_get_recurrenceid(zmiana);
            if (!wpis.uid.isEmpty() && !icaltime_is_null_time(kiedy) &&
                QDate::isValid(kiedy.year, kiedy.month, kiedy.day) && dzienWarszawa(zmiana, kiedy, c) >= c.dzis) {
                c.serieZeZmianami.insert(wpis.uid);
            }
        }
        const bool seria = !p.kod.isEmpty() && p.kod != Usun::Jednorazowe;
        // Seria: odwołany dzień, który jeszcze nie minął; jednorazowe: tylko jego własny dzień.
        if (wpis.powodPominiecia.isEmpty() &&
            odwolanyDzien(z, c, seria ? c.dzis : wpis.data, seria ? QDate() : wpis.data)) {
            wpis.powodPominiecia = seria ? QStringLiteral("seria z odwołanymi dniami, których program nie pominie")
                                         : QStringLiteral("odwołane");
        }
        if (icalcomponent_get_status(z) == ICAL_STATUS_CANCELLED &&
            !icalcomponent_get_first_property(z, ICAL_RECURRENCEID_PROPERTY)) {
            wpis.powodPominiecia = QStringLiteral("odwołane");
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
        // Rocznica i urodziny liczą lata od dnia, który już był; co rok od przyszłego dnia to przypomnienie
        // co rok (w podglądzie rodzaj można zmienić). Rok z eksportu bez roku nic nie znaczy.
        const bool rokNieznany = maWlasnosc(z, ZnacznikiKalendarza::ROK_NIEZNANY);
        if (!rokNieznany &&
            (wpis.rodzaj == WpisImportu::Rodzaj::Urodziny || wpis.rodzaj == WpisImportu::Rodzaj::Rocznica) &&
            wpis.data > c.dzis) {
            wpis.rodzaj = WpisImportu::Rodzaj::Przypomnienie;
        }
        if (wpis.rodzaj != WpisImportu::Rodzaj::Przypomnienie) {
            wpis.godzina.clear();
        }
        if (rokNieznany) {
            wpis.ustawRokNieznany();
        }
        wpisy.push_back(wpis);
    }
}

} // namespace

std::vector<WpisImportu> ImportICalendar::czytaj(const LiniePliku& linie, const QDate& dzis, PostepCzytania* postep) {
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
    Czytanie c{dzis, korzen.get(), {}, {}};
    size_t numer = 0;
    if (icalcomponent_isa(korzen.get()) == ICAL_VCALENDAR_COMPONENT) {
        dopiszZdarzenia(korzen.get(), linie, c, numer, wpisy);
    } else {
        // Kilka kalendarzy w jednym pliku: biblioteka zbiera je pod wspólnym korzeniem.
        for (icalcomponent* k = icalcomponent_get_first_component(korzen.get(), ICAL_VCALENDAR_COMPONENT); k != nullptr;
             k = icalcomponent_get_next_component(korzen.get(), ICAL_VCALENDAR_COMPONENT)) {
            c.kalendarz = k;
            dopiszZdarzenia(k, linie, c, numer, wpisy);
        }
    }
    // Zmiany wystąpień bywają przed serią albo po niej: seria dostaje powód, gdy cały plik jest przeczytany.
    if (!c.serieZeZmianami.isEmpty()) {
        for (WpisImportu& w : wpisy) {
            if (w.doZapisu() && c.serieZeZmianami.contains(w.uid) && w.powtarzanie != Usun::Jednorazowe) {
                w.powodPominiecia = QStringLiteral("seria z przeniesionym albo odwołanym wystąpieniem");
            }
        }
    }
    return wpisy;
}
