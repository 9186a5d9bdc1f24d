/*
 * Checks that EksportKalendarza writes user entries to an iCalendar file that two readers
 * interpret alike: libical in this process and a python3 script run as a child process. A shared
 * database is filled once in initTestCase from the Przypadek table, plus rows the export must
 * leave out; one export is then parsed by both readers. Per-case tests compare start, rule, first
 * two occurrences from 2027, notes, category and alarm. The rest check omitted rows, the Warsaw
 * zone, escaping, UIDs kept across exports and a failed write; slots run in declaration order and
 * a later one adds a row.
 */
#include "SrodowiskoBazy.h"
#include "core/Blad.h"
#include "exchange/EksportKalendarza.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <libical/ical.h>

namespace {

// Wpisy bazy i to, jak ma je zobaczyć każdy czytnik kalendarza.
struct Przypadek {
    const char* nazwa;
    // Inserted as given; its opis is the key used to find the event in both readers' output.
    Zdarzenie wiersz;
    const char* start;       // DTSTART jak w pliku
    const char* regula;      // RRULE albo pusto
    const char* wystapienia; // dwa pierwsze dni od 1 stycznia 2027
    int alarm;               // sekundy wyzwalacza; 1: bez alarmu
};

// Marker for no alarm; every alarm case expects the negative ALARM offset, so 1 never clashes with
// one.
constexpr int BEZ_ALARMU = 1;
constexpr int DNI_WYPRZEDZENIA = 3;
// Alarm fires three days before start: -3 × 86400 = -259200 seconds.
constexpr int ALARM = -DNI_WYPRZEDZENIA * 86400;

// Defaults give a yearly (usun nie), alarmed (przyp tak), whole-day entry with no notes;
// data_dodania is fixed so every row has the same stamp.
Zdarzenie wpis(const char* opis, QLatin1String rodzaj, const char* data, const char* usun = "nie",
               const char* przyp = "tak", const char* godzina = "", const char* uwagi = "") {
    Zdarzenie z;
    z.opis = QString::fromUtf8(opis);
    z.rodzaj = rodzaj;
    z.data = QString::fromLatin1(data);
    z.usun = QString::fromLatin1(usun);
    z.przyp = QString::fromLatin1(przyp);
    z.godzina = QString::fromLatin1(godzina);
    z.opis2 = QString::fromUtf8(uwagi);
    z.data_dodania = QStringLiteral("2026-01-02 10:00:00");
    return z;
}

const QList<Przypadek>& przypadki() {
    // Built once and kept for the whole run, so test rows can refer to entries by index.
    // Placeholder-year 1604 entries start in 1970, or 1972 for 29 February since 1970 has none;
    // BYYEARDAY=60 then gives 1 March in common 2027 and 29 February in leap 2028. For the 29th
    // monthly, BYMONTHDAY=28,29 with BYSETPOS=-1 takes the last existing day: 29 January, 28
    // February.
    static const QList<Przypadek> lista = {
        {"urodziny ze znanym rokiem", wpis("Zosia", Rodzaj::Urodziny, "1990-05-15"), "19900515", "FREQ=YEARLY",
         "2027-05-15 2028-05-15", ALARM},
        {"urodziny 29 lutego: 1 marca w roku zwykłym", wpis("Leon", Rodzaj::Urodziny, "1996-02-29"), "19960229",
         "FREQ=YEARLY;BYYEARDAY=60", "2027-03-01 2028-02-29", ALARM},
        {"urodziny bez roku", wpis("Ala bez roku", Rodzaj::Urodziny, "1604-07-04", "nie", "nie"), "19700704",
         "FREQ=YEARLY", "2027-07-04 2028-07-04", BEZ_ALARMU},
        {"imieniny", wpis("Barbary", Rodzaj::Imieniny, "1604-12-04"), "19701204", "FREQ=YEARLY",
         "2027-12-04 2028-12-04", ALARM},
        {"imieniny 29 lutego", wpis("Romana", Rodzaj::Imieniny, "1604-02-29"), "19720229", "FREQ=YEARLY;BYYEARDAY=60",
         "2027-03-01 2028-02-29", ALARM},
        {"rocznica", wpis("Ślub", Rodzaj::Rocznice, "2010-06-20"), "20100620", "FREQ=YEARLY", "2027-06-20 2028-06-20",
         ALARM},
        {"przypomnienie coroczne o godzinie",
         wpis("Przegląd auta", Rodzaj::Przypomnienie, "2026-01-10", "nie", "tak", "09:30"), "20260110T093000",
         "FREQ=YEARLY", "2027-01-10 2028-01-10", ALARM},
        {"co miesiąc", wpis("Czynsz", Rodzaj::Przypomnienie, "2026-11-05", "n01", "nie"), "20261105", "FREQ=MONTHLY",
         "2027-01-05 2027-02-05", BEZ_ALARMU},
        // Od 29. i 30. krótszy miesiąc dostaje swój ostatni dzień; od 31. każdy miesiąc ma ostatni dzień,
        // co reguła mówi bez BYSETPOS, którego nie rozumie część programów.
        {"co miesiąc 29.: 28 lutego w roku zwykłym", wpis("Rata", Rodzaj::Przypomnienie, "2026-12-29", "n01", "nie"),
         "20261229", "FREQ=MONTHLY;BYMONTHDAY=28,29;BYSETPOS=-1", "2027-01-29 2027-02-28", BEZ_ALARMU},
        {"co dwa miesiące 30.: ostatni dzień lutego",
         wpis("Abonament", Rodzaj::Przypomnienie, "2026-12-30", "n02", "nie"), "20261230",
         "FREQ=MONTHLY;INTERVAL=2;BYMONTHDAY=28,29,30;BYSETPOS=-1", "2027-02-28 2027-04-30", BEZ_ALARMU},
        {"co miesiąc 31.: ostatni dzień każdego miesiąca",
         wpis("Faktury", Rodzaj::Przypomnienie, "2027-01-31", "n01", "nie"), "20270131", "FREQ=MONTHLY;BYMONTHDAY=-1",
         "2027-01-31 2027-02-28", BEZ_ALARMU},
        {"co kwartał 31.: ostatni dzień krótszego miesiąca",
         wpis("Rozliczenie", Rodzaj::Przypomnienie, "2026-10-31", "n03", "nie"), "20261031",
         "FREQ=MONTHLY;INTERVAL=3;BYMONTHDAY=-1", "2027-01-31 2027-04-30", BEZ_ALARMU},
        {"co pół roku", wpis("Filtr wody", Rodzaj::Przypomnienie, "2026-08-15", "n06"), "20260815",
         "FREQ=MONTHLY;INTERVAL=6", "2027-02-15 2027-08-15", ALARM},
        {"jednorazowe z uwagami do ucieczki",
         wpis("Żółć gęślą jaźń, dentysta", Rodzaj::Przypomnienie, "2027-02-14", "tak", "tak", "",
              "Zabrać: kartę, skierowanie; wyniki\nI pieniądze — długa linia z polskimi literami: zażółć gęślą "
              "jaźń, źdźbło, łódź, śnieżyca, żółw, ćma"),
         "20270214", "", "2027-02-14", ALARM},
    };
    return lista;
}

// Komponent libical zwalniany razem z obiektem.
struct KalendarzLibical {
    // Owned parse tree, null if parsing failed; the destructor frees it and copying is deleted so
    // it is freed only once.
    icalcomponent* c;
    explicit KalendarzLibical(const QByteArray& tekst) : c(icalparser_parse_string(tekst.constData())) {}
    ~KalendarzLibical() { icalcomponent_free(c); }
    KalendarzLibical(const KalendarzLibical&) = delete;
    KalendarzLibical& operator=(const KalendarzLibical&) = delete;

    // Returns the first VEVENT whose SUMMARY equals opis, or null if none; each call restarts the
    // scan from the first child.
    icalcomponent* zdarzenie(const QString& opis) const {
        for (icalcomponent* e = icalcomponent_get_first_component(c, ICAL_VEVENT_COMPONENT); e;
             e = icalcomponent_get_next_component(c, ICAL_VEVENT_COMPONENT)) {
            if (QString::fromUtf8(icalcomponent_get_summary(e)) == opis) {
                return e;
            }
        }
        return nullptr;
    }
};

// Null QString when the property is absent, which compares equal to an empty expected rule.
QString tekstWlasciwosci(icalcomponent* e, icalproperty_kind rodzaj) {
    icalproperty* p = icalcomponent_get_first_property(e, rodzaj);
    return p ? QString::fromUtf8(icalproperty_get_value_as_string(p)) : QString();
}

// Wystąpienia z iteratora reguł libical, od 1 stycznia 2027.
QString wystapieniaLibical(icalcomponent* e) {
    // Without RRULE the single start date counts only from 2027 on, e.g. 2027-02-14; earlier dates
    // give an empty result.
    const icaltimetype start = icalcomponent_get_dtstart(e);
    icalproperty* r = icalcomponent_get_first_property(e, ICAL_RRULE_PROPERTY);
    if (!r) {
        return start.year >= 2027 ? QDate(start.year, start.month, start.day).toString(Qt::ISODate) : QString();
    }
    // Walks the rule from DTSTART, skipping occurrences before 2027 and stopping after two or when
    // the iterator runs out; Zosia from 1990 skips 37 years before 2027-05-15 and 2028-05-15.
    icalrecur_iterator* it = icalrecur_iterator_new(icalproperty_get_rrule(r), start);
    QStringList wynik;
    for (icaltimetype t = icalrecur_iterator_next(it); !icaltime_is_null_time(t) && wynik.size() < 2;
         t = icalrecur_iterator_next(it)) {
        if (t.year >= 2027) {
            wynik.append(QDate(t.year, t.month, t.day).toString(Qt::ISODate));
        }
    }
    icalrecur_iterator_free(it);
    return wynik.join(u' ');
}

// Runs the script named by NOTULNIK_CZYTNIK_ICS on the file with 2027 as first year, waiting up to
// 60 s. A timeout or non-zero exit logs the script's stderr and returns an empty object, which
// initTestCase rejects; otherwise stdout is parsed as JSON.
QJsonObject czytajPythonem(const QString& plik) {
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(NOTULNIK_CZYTNIK_ICS), plik, QStringLiteral("2027")});
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        qWarning().noquote() << python.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// First event with that opis, or an empty object, which callers check with isEmpty.
QJsonObject zdarzeniePythona(const QJsonObject& kalendarz, const QString& opis) {
    for (const QJsonValue& v : kalendarz.value(QStringLiteral("zdarzenia")).toArray()) {
        if (v.toObject().value(QStringLiteral("opis")).toString() == opis) {
            return v.toObject();
        }
    }
    return {};
}

} // namespace

class TestEksportuKalendarza : public QObject {
    Q_OBJECT

private:
    // Created once in initTestCase and kept across slots, so every test reads the same database
    // and first export.
    std::unique_ptr<SrodowiskoBazy> m_srodowisko;
    QString m_plik;
    // Bytes of the first export; m_python is the script's reading of the same file.
    QByteArray m_tekst;
    QJsonObject m_python;

    // Exports with a three-day alarm lead as of the given moment, then returns the file as
    // written.
    QByteArray eksportuj(const QString& plik, const QDateTime& teraz) {
        EksportKalendarza(DNI_WYPRZEDZENIA, teraz).zapisz(m_srodowisko->magazyn.zdarzenia, plik);
        return czytajPlik(plik);
    }

private slots:
    void initTestCase() {
        m_srodowisko = std::make_unique<SrodowiskoBazy>();
        m_srodowisko->zegar.ustaw(QDateTime(QDate(2026, 12, 16), QTime(12, 0)));
        for (const Przypadek& p : przypadki()) {
            Zdarzenie z = p.wiersz;
            // Placeholder-year rows also get rok 1604; other rows leave rok unset.
            if (z.data.startsWith(QStringLiteral("1604"))) {
                z.rok = QStringLiteral("1604");
            }
            wstawWiersz(m_srodowisko->magazyn.zapytania, z);
        }
        // Czego eksport nie bierze: powtórzenie serii i wiersze liczone przez program.
        Zdarzenie powtorzenie = wpis("Czynsz", Rodzaj::Przypomnienie, "2026-12-05", "gen");
        // This repeat shares its description with the monthly Czynsz case; if it were exported,
        // the event count in tylkoWpisyUzytkownika would no longer match.
        powtorzenie.idZrodla = 1;
        wstawWiersz(m_srodowisko->magazyn.zapytania, powtorzenie);
        wstawWiersz(m_srodowisko->magazyn.zapytania, wpis("Własne święto", Rodzaj::Swieto, "2026-12-20"));
        wstawWiersz(m_srodowisko->magazyn.zapytania, wpis("Ważny dzień", Rodzaj::Wazny, "2026-12-21"));
        m_plik = m_srodowisko->folder.sciezki().dane(QStringLiteral("eksport.ics"));
        // One export at the fixed clock time, reused by every later slot.
        m_tekst = eksportuj(m_plik, m_srodowisko->zegar.teraz());
        m_python = czytajPythonem(m_plik);
        QVERIFY(!m_python.isEmpty());
    }

    void zdarzenie_data() {
        QTest::addColumn<int>("indeks");
        // One row per case, named after it and carrying its index into przypadki().
        for (int i = 0; i < przypadki().size(); ++i) {
            QTest::newRow(przypadki().at(i).nazwa) << i;
        }
    }

    // Każdy wpis tak samo w libical i w python3-icalendar z dateutil.
    void zdarzenie() {
        QFETCH(int, indeks);
        const Przypadek& p = przypadki().at(indeks);
        // Each slot parses the shared text anew, so no iterator state carries between cases.
        const KalendarzLibical kal(m_tekst);
        QVERIFY(kal.c);
        icalcomponent* e = kal.zdarzenie(p.wiersz.opis);
        QVERIFY(e);
        const icaltimetype start = icalcomponent_get_dtstart(e);
        // DTSTART as libical prints it: a date alone for whole-day entries, date and local time
        // for timed ones.
        QCOMPARE(QString::fromLatin1(icaltime_as_ical_string(start)), QLatin1String(p.start));
        QCOMPARE(tekstWlasciwosci(e, ICAL_RRULE_PROPERTY), QLatin1String(p.regula));
        QCOMPARE(wystapieniaLibical(e), QLatin1String(p.wystapienia));
        const char* uwagi = icalcomponent_get_description(e);
        // A missing DESCRIPTION gives null, compared as an empty string with empty notes.
        QCOMPARE(uwagi ? QString::fromUtf8(uwagi) : QString(), p.wiersz.opis2);
        QCOMPARE(tekstWlasciwosci(e, ICAL_CATEGORIES_PROPERTY), p.wiersz.rodzaj);
        icalcomponent* alarm = icalcomponent_get_first_component(e, ICAL_VALARM_COMPONENT);
        QCOMPARE(alarm != nullptr, p.alarm != BEZ_ALARMU);
        if (alarm) {
            const icaltriggertype t =
                icalproperty_get_trigger(icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY));
            QCOMPARE(icaldurationtype_as_int(t.duration), p.alarm);
            QCOMPARE(tekstWlasciwosci(alarm, ICAL_ACTION_PROPERTY), QStringLiteral("DISPLAY"));
        }
        // Całodniowe zdarzenie trwa jeden dzień, z godziną ma strefę.
        icalproperty* dtstart = icalcomponent_get_first_property(e, ICAL_DTSTART_PROPERTY);
        icalparameter* strefa = icalproperty_get_first_parameter(dtstart, ICAL_TZID_PARAMETER);
        QCOMPARE(strefa ? QString::fromLatin1(icalparameter_get_tzid(strefa)) : QString(),
                 p.wiersz.godzina.isEmpty() ? QString() : QStringLiteral("Europe/Warsaw"));
        QCOMPARE(start.is_date == 1, p.wiersz.godzina.isEmpty());
        if (start.is_date) {
            // Day-of-year difference of DTEND and DTSTART; no whole-day case starts on 31
            // December, so 1 means the next day.
            QCOMPARE(icaltime_day_of_year(icalcomponent_get_dtend(e)) - icaltime_day_of_year(start), 1);
        }

        const QJsonObject py = zdarzeniePythona(m_python, p.wiersz.opis);
        QVERIFY2(!py.isEmpty(), "python3-icalendar nie widzi zdarzenia");
        QCOMPARE(py.value(QStringLiteral("start")).toString(), QLatin1String(p.start));
        QCOMPARE(py.value(QStringLiteral("wystapienia")).toVariant().toStringList().join(u' '),
                 QLatin1String(p.wystapienia));
        QCOMPARE(py.value(QStringLiteral("uwagi")).toString(), p.wiersz.opis2);
        QCOMPARE(py.value(QStringLiteral("kategorie")).toVariant().toStringList(), QStringList{p.wiersz.rodzaj});
        const QJsonArray alarmy = py.value(QStringLiteral("alarmy")).toArray();
        // An empty alarm list maps to BEZ_ALARMU so both readers compare in the same seconds.
        QCOMPARE(alarmy.isEmpty() ? BEZ_ALARMU : alarmy.first().toInt(), p.alarm);
    }

    // Święta, dni ważne, niedziele handlowe z bazy startowej i powtórzenia serii zostają w programie.
    void tylkoWpisyUzytkownika() {
        const KalendarzLibical kal(m_tekst);
        // One VEVENT per case, so the gen repeat, the inserted holiday and important day, and the
        // start-up holidays are all left out.
        QCOMPARE(icalcomponent_count_components(kal.c, ICAL_VEVENT_COMPONENT), przypadki().size());
        QCOMPARE(m_python.value(QStringLiteral("zdarzenia")).toArray().size(), przypadki().size());
        QVERIFY(!m_tekst.contains("Własne święto"));
        QVERIFY(!m_tekst.contains("Ważny dzień"));
    }

    // Godzina przypomnienia to czas warszawski: strefa w pliku i przeliczenie na UTC zgodne z czasem zimowym.
    void strefaWarszawy() {
        const KalendarzLibical kal(m_tekst);
        QCOMPARE(icalcomponent_count_errors(kal.c), 0);
        icalcomponent* strefa = icalcomponent_get_first_component(kal.c, ICAL_VTIMEZONE_COMPONENT);
        QVERIFY(strefa);
        QCOMPARE(tekstWlasciwosci(strefa, ICAL_TZID_PROPERTY), QStringLiteral("Europe/Warsaw"));
        QCOMPARE(m_python.value(QStringLiteral("strefy")).toVariant().toStringList(),
                 QStringList{QStringLiteral("Europe/Warsaw")});
        const QJsonObject py = zdarzeniePythona(m_python, QStringLiteral("Przegląd auta"));
        // 09:30 on 10 January in Warsaw is winter time, UTC+1, so 08:30Z.
        QCOMPARE(py.value(QStringLiteral("utc")).toString(), QStringLiteral("20260110T083000Z"));
        // The file must open with the calendar line and a CRLF ending.
        QVERIFY(m_tekst.startsWith("BEGIN:VCALENDAR\r\n"));
    }

    // Przecinek, średnik i nowa linia w uwagach są w pliku poprzedzone ukośnikiem (inaczej czytnik utnie tekst);
    // długie linie są łamane, a oba czytniki składają z nich te same polskie litery (porównanie w zdarzenie()).
    void uwagiZeZnakamiSpecjalnymi() {
        QVERIFY(m_tekst.contains(QStringLiteral("Zabrać: kartę\\, skierowanie\\; wyniki\\nI").toUtf8()));
    }

    // Drugi eksport (później, z nowym wpisem) daje tym samym wpisom te same UID-y: inny program je zaktualizuje.
    void uidStalyMiedzyEksportami() {
        // 1 March 2027 08:00 in Warsaw is still winter time, so DTSTAMP must read 07:00Z.
        const QDateTime pozniej(QDate(2027, 3, 1), QTime(8, 0));
        // The added row stays in the shared database; earlier slots saw only the original set.
        wstawWiersz(m_srodowisko->magazyn.zapytania, wpis("Nowy wpis", Rodzaj::Urodziny, "2001-01-01"));
        const QString drugi = m_srodowisko->folder.sciezki().dane(QStringLiteral("drugi.ics"));
        const QJsonObject pierwszyPy = m_python;
        eksportuj(drugi, pozniej);
        const QJsonObject drugiPy = czytajPythonem(drugi);
        QSet<QString> uidy;
        for (const Przypadek& p : przypadki()) {
            const QString uid = zdarzeniePythona(pierwszyPy, p.wiersz.opis).value(QStringLiteral("uid")).toString();
            QVERIFY(!uid.isEmpty());
            QCOMPARE(zdarzeniePythona(drugiPy, p.wiersz.opis).value(QStringLiteral("uid")).toString(), uid);
            uidy.insert(uid);
        }
        const QString nowy =
            zdarzeniePythona(drugiPy, QStringLiteral("Nowy wpis")).value(QStringLiteral("uid")).toString();
        QVERIFY(!nowy.isEmpty());
        uidy.insert(nowy);
        // A set size of cases plus one shows every UID is distinct.
        QCOMPARE(uidy.size(), przypadki().size() + 1);
        QVERIFY(czytajPlik(drugi).contains("DTSTAMP:20270301T070000Z"));
    }

    // Nieudany zapis: polski komunikat, a poprzedni plik zostaje nietknięty.
    void bladZapisu() {
        QString komunikat;
        try {
            // The folder does not exist; if no Blad is thrown, komunikat stays empty and the check
            // below fails.
            eksportuj(m_srodowisko->folder.sciezki().dane(QStringLiteral("brak/folderu/x.ics")),
                      m_srodowisko->zegar.teraz());
        } catch (const Blad& b) {
            komunikat = b.tekst();
        }
        QVERIFY2(komunikat.startsWith(QStringLiteral("Nie można zapisać pliku „")), qPrintable(komunikat));
        // The first export's file keeps its earlier content.
        QCOMPARE(czytajPlik(m_plik), m_tekst);
    }
};

QTEST_GUILESS_MAIN(TestEksportuKalendarza)
#include "tst_eksport_kalendarza.moc"
