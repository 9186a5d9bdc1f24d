/*
 * Checks what the calendar queries derive from the events table, working on a real copy of the
 * startup database: the colored day markers of a month, the personal rows of one day, and the
 * holiday captions. The Kalendarz fixture adds ZapytaniaKalendarza and PochodneRoku to the
 * database environment and fixes the clock. It also has helpers that write rows the way the editor
 * does, and that flatten query results into color lists or strings QCOMPARE can check. Most tests
 * add personal entries, sometimes call przelicz for a year, then read either one day or a whole
 * month. Day readings are often checked both ways so the two paths must agree.
 */
#include "PamiecProcesu.h"
#include "SrodowiskoBazy.h"
#include "calendar/PochodneRoku.h"
#include "calendar/ZapytaniaKalendarza.h"
#include "events/KoloryRodzajow.h"

#include <QTest>

// Co kalendarz pokazuje z tabeli zdarzeń: paski dni miesiąca, zdarzenia osobiste dnia i napisy świąt,
// na prawdziwej kopii bazy startowej (święta stałe jako pierwsze wiersze tabeli).
namespace {

namespace K = KoloryRodzajow;

// Kolory pasków jednego dnia, od lewej.
using Kolory = QList<quint32>;

// Fixture built fresh in each test, so rows and setting changes never leak between tests.
struct Kalendarz : SrodowiskoBazy {
    // Holds a reference to the same settings object the tests later change, so hiding a kind takes
    // effect on the very next query.
    ZapytaniaKalendarza zapytania{magazyn.baza, *magazyn.ustawienia};
    // Writes the derived rows of one year into the same events table. Moving holidays of a year
    // are absent until przelicz runs for it, and rows it writes land after anything added before
    // the call.
    PochodneRoku pochodne{magazyn.zdarzenia, zegar};

    // Every test sees the same moment, 15 June 2025 at noon, whatever the system clock says.
    Kalendarz() { zegar.ustaw(chwila(QStringLiteral("2025-06-15 12:00:00"))); }

    // Wiersz taki, jak zapisuje go edytor.
    qint64 wpis(const QString& opis, const QString& data, QLatin1String rodzaj, const QString& usun = {},
                const QString& uwagi = {}, const QString& godzina = {}) {
        QDate dzien = QDate::fromString(data, Qt::ISODate);
        // The row gets its date fields from the parsed day. An unparsable string gives an invalid
        // QDate.
        Zdarzenie z = Zdarzenie::wDniu(opis, rodzaj, dzien);
        z.usun = usun;
        z.opis2 = uwagi;
        z.godzina = godzina;
        // Every helper-made row carries przyp = Tak, whatever its kind.
        z.przyp = Przyp::Tak;
        return magazyn.zdarzenia.dodaj(z);
    }

    // Reads the whole month, not just one day, so the colors come in the order the month query
    // emits markers. That order is what the tests check.
    Kolory paski(int rok, int miesiac, int dzien) const {
        Kolory wynik;
        const MiesiacKalendarza odczyt = zapytania.miesiac(rok, miesiac);
        for (const ZnacznikDnia& z : odczyt.znaczniki()) {
            // Marker day text has no leading zero, so day 5 matches "5" and never "05".
            if (z.dzien == QString::number(dzien)) {
                wynik.append(z.kolor);
            }
        }
        return wynik;
    }

    // Wiersze dnia jako "opis|rodzaj|godzina": z odczytu samego dnia albo z odczytu całego miesiąca.
    QStringList dzien(const QDate& d, bool zMiesiaca = false) const {
        // The same day is read either directly or by picking it out of a whole-month reading, so
        // tests can check that both paths agree.
        const DzienKalendarza dane =
            zMiesiaca ? zapytania.miesiac(d.year(), d.month()).dzien(d.day()) : zapytania.dzien(d);
        QStringList wynik;
        for (const WierszDnia& w : dane.wiersze) {
            // Empty time stays as an empty last field, e.g. "Ślub|Rocznica (15)|".
            wynik.append(w.opis + QLatin1Char('|') + w.rodzaj + QLatin1Char('|') + w.godzina);
        }
        return wynik;
    }

    // Napisy świąt jako "tekst@kolor" (kolor dziesiętnie, "-" dla domyślnego); pusty napis to "".
    QStringList napisy(int miesiac, int dzien, bool zMiesiaca = false) const {
        // The year is always 2025 here, so only the month and day vary.
        const DzienKalendarza dane =
            zMiesiaca ? zapytania.miesiac(2025, miesiac).dzien(dzien) : zapytania.dzien(QDate(2025, miesiac, dzien));
        QStringList wynik;
        for (const NapisSwieta& n : dane.napisy) {
            // An empty caption becomes "" whatever its color. Otherwise an unset optional color
            // prints "-" and a set one prints in decimal.
            wynik.append(n.tekst.isEmpty() ? QString()
                                           : n.tekst + QLatin1Char('@') +
                                                 (n.kolor ? QString::number(*n.kolor) : QStringLiteral("-")));
        }
        return wynik;
    }

    // Zdarzenia wspólne dla testów pasków i siatki dnia.
    void wpisyOsobiste() {
        // The birthday has remarks, which the day rows later mark with " ●" after the description.
        wpis(QStringLiteral("Ala"), QStringLiteral("1990-03-12"), Rodzaj::Urodziny, {}, QStringLiteral("tort"));
        // Yearly reminder starting in 2024, with a time, so day rows show a non-empty time field.
        wpis(QStringLiteral("Składka"), QStringLiteral("2024-04-05"), Rodzaj::Przypomnienie, Usun::CoRok, {},
             QStringLiteral("08:30"));
        // One-off reminder: shown only in its own year.
        wpis(QStringLiteral("Wizyta"), QStringLiteral("2024-04-06"), Rodzaj::Przypomnienie, Usun::Jednorazowe);
        wpis(QStringLiteral("Ślub"), QStringLiteral("2010-04-07"), Rodzaj::Rocznice);
        // Name day dated 1604, well before any tested year. The 1850 check still finds it.
        wpis(QStringLiteral("Józefa"), QStringLiteral("1604-03-19"), Rodzaj::Imieniny);
        // Wszystkich Świętych jest wcześniej w tabeli niż te urodziny.
        wpis(QStringLiteral("Olek"), QStringLiteral("2001-11-01"), Rodzaj::Urodziny);
        // Wpisane przed przeliczeniem roku: Poniedziałek Wielkanocny 2025 trafi do tabeli później.
        wpis(QStringLiteral("Ewa"), QStringLiteral("2003-04-21"), Rodzaj::Urodziny);
    }
};

} // namespace

// Lets Kolory be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(Kolory)

class TestZapytaniaKalendarza : public QObject {
    Q_OBJECT

private slots:
    void paski_dnia_data() {
        QTest::addColumn<int>("rok");
        QTest::addColumn<int>("miesiac");
        QTest::addColumn<int>("dzien");
        QTest::addColumn<Kolory>("oczekiwane");
        // Fixed holidays are the first rows of the table, so on 1 November the holiday marker
        // comes before the birthday.
        QTest::newRow("święto i urodziny w kolejności tabeli") << 2025 << 11 << 1 << Kolory{K::Swieto, K::Urodziny};
        // Easter Monday 2025 is written by przelicz after wpisyOsobiste, so the earlier birthday
        // marker comes first. Marker order follows table order, not kind.
        QTest::newRow("urodziny przed świętem ruchomym dopisanym później")
            << 2025 << 4 << 21 << Kolory{K::Urodziny, K::Swieto};
        // The day gets two markers from two different rows, in table order.
        QTest::newRow("Niedziela Palmowa: srebrny, potem pomarańczowy")
            << 2025 << 4 << 13 << Kolory{K::Wazny, K::NiedzielaHandlowa};
        QTest::newRow("dwa święta stałe jednego dnia") << 2025 << 8 << 15 << Kolory{K::Swieto, K::Wazny};
        // Birthdays and anniversaries appear from their first year on. The year before gives no
        // marker at all.
        QTest::newRow("urodziny w roku urodzenia") << 1990 << 3 << 12 << Kolory{K::Urodziny};
        QTest::newRow("urodziny przed rokiem urodzenia") << 1989 << 3 << 12 << Kolory{};
        QTest::newRow("urodziny 35 lat później") << 2025 << 3 << 12 << Kolory{K::Urodziny};
        QTest::newRow("imieniny w każdym roku") << 1850 << 3 << 19 << Kolory{K::Imieniny};
        QTest::newRow("rocznica przed pierwszą datą") << 2009 << 4 << 7 << Kolory{};
        QTest::newRow("rocznica po latach") << 2025 << 4 << 7 << Kolory{K::Rocznice};
        // Yearly reminders appear from their own year on: 2023 gives none; 2024, 2025 and 2026
        // each give one.
        QTest::newRow("przypomnienie co rok przed swoim rokiem") << 2023 << 4 << 5 << Kolory{};
        QTest::newRow("przypomnienie co rok w swoim roku") << 2024 << 4 << 5 << Kolory{K::Przypomnienie};
        QTest::newRow("przypomnienie co rok rok później") << 2025 << 4 << 5 << Kolory{K::Przypomnienie};
        QTest::newRow("przypomnienie co rok dwa lata później") << 2026 << 4 << 5 << Kolory{K::Przypomnienie};
        // A one-off reminder shows in 2024 only.
        QTest::newRow("jednorazowe w swoim roku") << 2024 << 4 << 6 << Kolory{K::Przypomnienie};
        QTest::newRow("jednorazowe rok później") << 2025 << 4 << 6 << Kolory{};
    }

    void paski_dnia() {
        QFETCH(int, rok);
        QFETCH(int, miesiac);
        QFETCH(int, dzien);
        QFETCH(Kolory, oczekiwane);
        Kalendarz k;
        k.wpisyOsobiste();
        // Must run after wpisyOsobiste, or the 21 April row could not show the birthday ahead of
        // the moving holiday.
        k.pochodne.przelicz(2025);
        QCOMPARE(k.paski(rok, miesiac, dzien), oczekiwane);
    }

    void znacznik_to_numer_dnia_bez_zera_a_obcy_rodzaj_bierze_kolor_poprzedniego() {
        Kalendarz k;
        k.wpis(QStringLiteral("Ala"), QStringLiteral("1990-09-03"), Rodzaj::Urodziny);
        // The kind "inny" is not in the color table.
        k.wpis(QStringLiteral("Coś"), QStringLiteral("2025-09-04"), QLatin1String("inny"));
        const std::vector<ZnacznikDnia> znaczniki = k.zapytania.miesiac(2025, 9).znaczniki();
        // Wrzesień bazy startowej: 1 (ważny), 30 (ważny), potem wpisy w kolejności dodania.
        const std::vector<ZnacznikDnia> oczekiwane{
            {QStringLiteral("1"), K::Wazny},
            {QStringLiteral("30"), K::Wazny},
            {QStringLiteral("3"), K::Urodziny},
            {QStringLiteral("4"), K::Urodziny},
        };
        // The 4 September row of unknown kind takes the color of the marker before it, the
        // birthday, rather than a color of its own.
        QCOMPARE(znaczniki, oczekiwane);

        // Pierwszy wiersz miesiąca spoza tabeli kolorów: czarny.
        k.wpis(QStringLiteral("Coś"), QStringLiteral("2025-07-04"), QLatin1String("inny"));
        // This July row of unknown kind is expected in black, not in an inherited color.
        QCOMPARE(k.paski(2025, 7, 4), Kolory{K::Czarny});
    }

    void wiersze_dnia_data() {
        QTest::addColumn<QDate>("dzien");
        QTest::addColumn<QStringList>("oczekiwane");
        // In the birth year the age is 0. Remarks add " ●" to the description, and an entry
        // without a time leaves the last field empty.
        QTest::newRow("urodziny w roku urodzenia, z uwagami")
            << QDate(1990, 3, 12) << QStringList{"Ala ●|Urodziny (0)|"};
        QTest::newRow("urodziny po 35 latach") << QDate(2025, 3, 12) << QStringList{"Ala ●|Urodziny (35)|"};
        QTest::newRow("urodziny przed rokiem urodzenia") << QDate(1989, 3, 12) << QStringList{};
        // The years are counted from the first date: 2025 − 2010 = 15. Name days carry no count.
        QTest::newRow("rocznica") << QDate(2025, 4, 7) << QStringList{"Ślub|Rocznica (15)|"};
        QTest::newRow("imieniny bez względu na rok") << QDate(2025, 3, 19) << QStringList{"Józefa|Imieniny|"};
        QTest::newRow("przypomnienie co rok z godziną")
            << QDate(2026, 4, 5) << QStringList{"Składka|Przypomnienie|08:30"};
        QTest::newRow("przypomnienie co rok przed swoim rokiem") << QDate(2023, 4, 5) << QStringList{};
        QTest::newRow("jednorazowe rok później") << QDate(2025, 4, 6) << QStringList{};
        // The 1 November holiday is not a personal row, so only the birthday is listed, at 2025 −
        // 2001 = 24.
        QTest::newRow("święto nie jest zdarzeniem osobistym")
            << QDate(2025, 11, 1) << QStringList{"Olek|Urodziny (24)|"};
    }

    void wiersze_dnia() {
        QFETCH(QDate, dzien);
        QFETCH(QStringList, oczekiwane);
        Kalendarz k;
        k.wpisyOsobiste();
        // The day-only reading and the month reading must give the same rows.
        QCOMPARE(k.dzien(dzien), oczekiwane);
        QCOMPARE(k.dzien(dzien, true), oczekiwane);
    }

    // Przypomnienie co rok o 02:30 z dnia wiosennej zmiany czasu: tego dnia przychodzi o 03:30 i tak je pokazuje
    // panel dnia; rok później ten sam dzień jest zwykłym poniedziałkiem i godzina znów jest 02:30.
    void godzina_z_luki_zmiany_czasu() {
        // Set before any reading, since the shown time depends on the local zone.
        qputenv("TZ", "Europe/Warsaw");
        Kalendarz k;
        k.wpis(QStringLiteral("Leki"), QStringLiteral("2025-03-30"), Rodzaj::Przypomnienie, Usun::CoRok, {},
               QStringLiteral("02:30"));
        for (const bool zMiesiaca : {false, true}) {
            // In Europe/Warsaw clocks jump from 02:00 to 03:00 on 30 March 2025, so 02:30 does not
            // exist that day and shows one hour later.
            QCOMPARE(k.dzien(QDate(2025, 3, 30), zMiesiaca), QStringList{"Leki|Przypomnienie|03:30"});
            // In 2026 the same date is not a change day, so the stored time shows unchanged.
            QCOMPARE(k.dzien(QDate(2026, 3, 30), zMiesiaca), QStringList{"Leki|Przypomnienie|02:30"});
        }
    }

    void napisy_swiat() {
        Kalendarz k;
        // Without this, 13 April 2025 would have no Palm Sunday or trading-Sunday captions.
        k.pochodne.przelicz(2025);
        const QString wojsko = QStringLiteral("Święto Wojska Polskiego@%1").arg(K::WaznyNapis);
        // Exactly three caption slots. The second holiday uses the caption color WaznyNapis, not
        // the marker color Wazny, and the unused third slot is "".
        QCOMPARE(k.napisy(8, 15),
                 (QStringList{QStringLiteral("Wniebowzięcie Najświętszej Maryi Panny@%1").arg(K::Swieto), wojsko, {}}));
        // Both captions of the day, in table order, followed by one empty slot.
        QCOMPARE(k.napisy(4, 13), (QStringList{QStringLiteral("Niedziela Palmowa@%1").arg(K::WaznyNapis),
                                               QStringLiteral("Niedziela Handlowa@%1").arg(K::NiedzielaHandlowa),
                                               {}}));
        // Dzień bez świąt: trzy puste napisy, także gdy ma zdarzenia osobiste.
        k.wpis(QStringLiteral("Ala"), QStringLiteral("1990-07-09"), Rodzaj::Urodziny);
        // Personal entries never fill caption slots, so a birthday-only day still has three empty
        // ones.
        QCOMPARE(k.napisy(7, 9), (QStringList{{}, {}, {}}));

        // Cztery święta jednego dnia: mieszczą się trzy pierwsze w kolejności tabeli.
        for (const char* opis : {"Dzień trzeci", "Dzień czwarty"}) {
            // Raw fixed-holiday rows go in after the startup rows, so they come third and fourth
            // on 15 August. The dates are stored as text in rok, miesiac and dzien.
            k.magazyn.zapytania.wykonaj(
                QStringLiteral("INSERT INTO lumo (opis, data, rodzaj, rodzaj2, rok, miesiac, dzien) "
                               "VALUES (:opis, '2000-08-15', 'swieto', 'stale', '2000', '08', '15')"),
                {{QStringLiteral("opis"), QString::fromUtf8(opis)}});
        }
        // Only the first three fit: "Dzień trzeci" takes the last slot and "Dzień czwarty" is
        // dropped.
        QCOMPARE(k.napisy(8, 15).last(), QStringLiteral("Dzień trzeci@%1").arg(K::Swieto));
        QCOMPARE(k.napisy(8, 15).size(), 3);
        // The month path keeps the same three-caption cut.
        QCOMPARE(k.napisy(8, 15, true), k.napisy(8, 15));
    }

    void ukryte_rodzaje_znikaja_z_paskow_wierszy_i_napisow() {
        Kalendarz k;
        k.wpisyOsobiste();
        k.pochodne.przelicz(2025);
        Ustawienia& u = *k.magazyn.ustawienia;
        // Settings are changed on the live object with no new fixture; the next queries must
        // reflect them.
        u.stSwietoKalendarz = false;
        u.stPrzypomnienieKalendarz = false;
        // With holidays hidden, 1 November keeps only the birthday marker.
        QCOMPARE(k.paski(2025, 11, 1), Kolory{K::Urodziny});
        // The hidden yearly reminder disappears from markers and from both day readings.
        QCOMPARE(k.paski(2025, 4, 5), Kolory{});
        QCOMPARE(k.dzien(QDate(2025, 4, 5)), QStringList{});
        QCOMPARE(k.dzien(QDate(2025, 4, 5), true), QStringList{});
        // Ukryte święto znika z napisów, ważny dzień tego samego dnia zostaje i przesuwa się na pierwszy.
        QCOMPARE(k.napisy(8, 15).first(), QStringLiteral("Święto Wojska Polskiego@%1").arg(K::WaznyNapis));
        QCOMPARE(k.napisy(8, 15, true), k.napisy(8, 15));
        // 1 November had only a holiday caption, so all three slots are now empty.
        QCOMPARE(k.napisy(11, 1), (QStringList{{}, {}, {}}));

        u.stNiedzieleKalendarz = false;
        u.stWaznyKalendarz = false;
        u.stUrodzinykalendarz = false;
        u.stImieninyKalendarz = false;
        u.stRocznicaKalendarz = false;
        // With every kind switched off, April has no markers at all.
        QVERIFY(k.zapytania.miesiac(2025, 4).znaczniki().empty());
        QCOMPARE(k.napisy(4, 13), (QStringList{{}, {}, {}}));
        QCOMPARE(k.dzien(QDate(2025, 3, 12)), QStringList{});
    }

    // Both limits are excluded: 1800 and 2200 are not recomputed, while 1801 and 2199 are.
    void rok_przeliczany_tylko_miedzy_1800_a_2200_data() {
        QTest::addColumn<int>("rok");
        QTest::addColumn<bool>("przeliczany");
        QTest::newRow("1800") << 1800 << false;
        QTest::newRow("1801") << 1801 << true;
        QTest::newRow("2199") << 2199 << true;
        QTest::newRow("2200") << 2200 << false;
    }

    void rok_przeliczany_tylko_miedzy_1800_a_2200() {
        QFETCH(int, rok);
        QFETCH(bool, przeliczany);
        QCOMPARE(PochodneRoku::przeliczany(rok), przeliczany);
    }

    void przeliczenie_roku_pisze_swieta_niedziele_i_powtorzenia_tego_roku() {
        Kalendarz k;
        // Quarterly reminder starting in 2020, well before the recomputed year.
        k.wpis(QStringLiteral("Czynsz"), QStringLiteral("2020-01-10"), Rodzaj::Przypomnienie, Usun::CoKwartal);
        k.pochodne.przelicz(2030);
        const QString lata = QStringLiteral("SELECT DISTINCT rok FROM lumo WHERE %1");
        // Moving holidays and trading Sundays are written only for the year passed to przelicz.
        QCOMPARE(k.kolumna(lata.arg(QStringLiteral("rodzaj2 = 'ruchome'"))), QStringList{"2030"});
        QCOMPARE(k.kolumna(lata.arg(QStringLiteral("rodzaj = 'niedziela handlowa'"))), QStringList{"2030"});
        // Repeats are the rows with usun = 'gen': four in 2030, on day 10 of every third month
        // from January, as set by the source date.
        QCOMPARE(k.kolumna(QStringLiteral("SELECT data FROM lumo WHERE usun = 'gen' ORDER BY data")),
                 (QStringList{"2030-01-10", "2030-04-10", "2030-07-10", "2030-10-10"}));
    }

    // Miesiąc czytany w tle przy starcie oddaje wiersze tylko temu samemu odczytowi i tylko wtedy,
    // gdy program w międzyczasie niczego nie zapisał; inaczej kalendarz czyta sam.
    // Pierwszy miesiąc przy pustej pamięci podręcznej (start, powrót z zasobnika) czyta się z pliku
    // odwzorowanego w pamięci, które potem znika; następne miesiące przez pamięć podręczną stron.
    void pierwszy_miesiac_z_odwzorowania_ktore_nie_zostaje() {
        Kalendarz k;
        // Kilkadziesiąt stron tabeli, jak u kogoś, kto wpisał setki zdarzeń.
        k.magazyn.baza.transakcja([&] {
            // 2000 rows, one every three days from 1 January 2000, spread the table over many
            // pages. The transaction wraps them all.
            for (int i = 0; i < 2000; ++i) {
                k.wpis(QStringLiteral("Zdarzenie numer %1 z opisem").arg(i),
                       QDate(2000, 1, 1).addDays(i * 3).toString(Qt::ISODate), Rodzaj::Urodziny);
            }
        });
        // Frees the database cache so that poOddaniu is a baseline for the cache size.
        k.magazyn.baza.oddajPamiec();
        Baza& baza = k.magazyn.baza;
        const auto pamiec = [&] { return pamiecPodrecznaBazy(baza); };
        const auto odwzorowany = [&] { return ::odwzorowany(baza.plik().toUtf8()); };
        const int poOddaniu = pamiec();
        const MiesiacKalendarza pierwszy = k.zapytania.miesiac(2025, 6);
        // The second reading of the same month must give the same number of markers as the first.
        QCOMPARE(pierwszy.znaczniki().size(), k.zapytania.miesiac(2025, 6).znaczniki().size());
        QVERIFY(!pierwszy.znaczniki().empty());
        // No file mapping may remain after the first reading.
        QVERIFY(!odwzorowany());

        k.magazyn.baza.oddajPamiec();
        k.zapytania.miesiac(2025, 6);
        // After freeing the cache again, re-reading a month must grow the cache by under 16 KiB.
        QVERIFY2(pamiec() < poOddaniu + 16 * 1024, "pierwszy odczyt po oddaniu pamięci poszedł przez pamięć podręczną");
        k.zapytania.miesiac(2025, 7);
        // A different month afterwards must grow the cache by more than 100 KiB, showing it now
        // reads through the cache.
        QVERIFY2(pamiec() > poOddaniu + 100 * 1024, "kolejny miesiąc nie zagrzał pamięci podręcznej");
        QVERIFY(!odwzorowany());
    }
};

QTEST_GUILESS_MAIN(TestZapytaniaKalendarza)
#include "tst_zapytania_kalendarza.moc"
