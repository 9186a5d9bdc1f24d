/*
 * Checks the date calculator against fixed cases and against a walk done one day at a time.
 * obliczRozniceDni counts the days between two dates and splits them into weekdays, Saturdays and
 * Sundays. obliczDodawanieDni moves from a start date by a number of counted days and returns the
 * date it reaches, with the same split. Both take an optional SwietaWolne; when one is given, free
 * days drop out of their class. The local dzienPoDniu helper is the reference, including runs of
 * up to 800 days across several years of holidays.
 */
#include "calendar/Kalkulator.h"
#include "calendar/SwietaWolne.h"

#include <QTest>

// The calculator types must be registered as metatypes so QTest::addColumn and QFETCH can store
// them in data rows.
Q_DECLARE_METATYPE(KlasyDni)
Q_DECLARE_METATYPE(LiczbyDni)
Q_DECLARE_METATYPE(Kierunek)

namespace {
// Fields go in the order weekdays, Saturdays, Sundays, the same order as the LiczbyDni values they
// are compared with below.
const KlasyDni wszystkie{true, true, true};
const KlasyDni tylkoPowszednie{true, false, false};
const KlasyDni tylkoNiedziele{false, false, true};
const KlasyDni zadne{false, false, false};

// Święta stałe jak w bazie startowej programu (miesiąc, dzień); ruchome liczy SwietaWolne.
const SwietaWolne swieta({{1, 1}, {1, 6}, {5, 1}, {5, 3}, {8, 15}, {11, 1}, {11, 11}, {12, 24}, {12, 25}, {12, 26}});

// Przejście dzień po dniu, tak jak liczy użytkownik z kalendarzem w ręku.
QDate dzienPoDniu(QDate x, int ile, Kierunek kierunek, const KlasyDni& klasy, const SwietaWolne* pomijane) {
    // The current day is judged before stepping, so the start date itself can count and the
    // returned date is one step past the last counted day. Example: Friday 2025-01-03, two
    // weekdays forward: Friday counts (1), Saturday and Sunday do not, Monday counts (2), and the
    // loop returns Tuesday 2025-01-07. With ile zero or negative the start comes back unchanged.
    int c = 0;
    while (c < ile) {
        const int dzien = x.dayOfWeek();
        // A null pomijane means no free days, so only the classes decide.
        const bool wolny = pomijane != nullptr && pomijane->wolny(x);
        x = x.addDays(kierunek == Kierunek::Dodaj ? 1 : -1);
        // A day counts only if it is not free and its weekday class is on; Monday to Friday all
        // fall into the weekday class.
        c += !wolny && (dzien == Qt::Sunday     ? klasy.niedziele
                        : dzien == Qt::Saturday ? klasy.soboty
                                                : klasy.powszednie)
                 ? 1
                 : 0;
    }
    return x;
}
} // namespace

// Kalkulator dat: różnica dni według klas i przejście o N policzonych dni.
class TestKalkulator : public QObject {
    Q_OBJECT
private slots:
    // Differences use a half-open span: the earlier date counts and the later does not. For
    // example, Monday 6 to Monday 13 January 2025 gives five weekdays, one Saturday and one
    // Sunday, seven days in all.
    void roznica_data() {
        QTest::addColumn<QDate>("od");
        QTest::addColumn<QDate>("do_");
        QTest::addColumn<KlasyDni>("klasy");
        QTest::addColumn<LiczbyDni>("oczekiwane");
        QTest::newRow("od poniedziałku do poniedziałku")
            << QDate(2025, 1, 6) << QDate(2025, 1, 13) << wszystkie << LiczbyDni{5, 1, 1};
        // Swapped arguments must give the same counts, so the order of od and do_ does not matter.
        QTest::newRow("daty odwrotnie") << QDate(2025, 1, 13) << QDate(2025, 1, 6) << wszystkie << LiczbyDni{5, 1, 1};
        QTest::newRow("cały rok 2025") << QDate(2025, 1, 1) << QDate(2026, 1, 1) << wszystkie << LiczbyDni{261, 52, 52};
        // 2024 has 366 days and starts on a Monday, so its two extra days are a Monday and a
        // Tuesday and the Sunday count stays at 52.
        QTest::newRow("rok przestępny 2024, tylko niedziele")
            << QDate(2024, 1, 1) << QDate(2025, 1, 1) << tylkoNiedziele << LiczbyDni{0, 0, 52};
        // Friday 3 to Tuesday 7 January covers Friday, Saturday, Sunday and Monday; with Saturdays
        // off that leaves two weekdays and one Sunday.
        QTest::newRow("piątek do wtorku, bez sobót")
            << QDate(2025, 1, 3) << QDate(2025, 1, 7) << KlasyDni{true, false, true} << LiczbyDni{2, 0, 1};
        QTest::newRow("ten sam dzień") << QDate(2025, 1, 3) << QDate(2025, 1, 3) << wszystkie << LiczbyDni{};
    }

    void roznica() {
        QFETCH(QDate, od);
        QFETCH(QDate, do_);
        QFETCH(KlasyDni, klasy);
        QFETCH(LiczbyDni, oczekiwane);
        // Called without a holiday set, so no day is skipped here.
        const LiczbyDni wynik = obliczRozniceDni(od, do_, klasy);
        QCOMPARE(wynik.powszednie, oczekiwane.powszednie);
        QCOMPARE(wynik.soboty, oczekiwane.soboty);
        QCOMPARE(wynik.niedziele, oczekiwane.niedziele);
    }

    // dodawanie passes 2026-12-15 as the fifth calculator argument; the "bez klas" row shows that
    // this date comes back when no class is on.
    void dodawanie_data() {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<int>("ile");
        QTest::addColumn<Kierunek>("kierunek");
        QTest::addColumn<KlasyDni>("klasy");
        QTest::addColumn<QDate>("oczekiwana");
        QTest::addColumn<LiczbyDni>("liczby");
        const QDate piatek(2025, 1, 3);
        // The start day counts, so one weekday from Friday lands on Saturday.
        QTest::newRow("piątek + 1 powszedni: sam piątek się liczy")
            << piatek << 1 << Kierunek::Dodaj << tylkoPowszednie << QDate(2025, 1, 4) << LiczbyDni{1, 0, 0};
        QTest::newRow("piątek + 2 powszednie: przez weekend")
            << piatek << 2 << Kierunek::Dodaj << tylkoPowszednie << QDate(2025, 1, 7) << LiczbyDni{2, 0, 0};
        // Going backward the start also counts: Monday is the one weekday, and the result is the
        // day before it.
        QTest::newRow("poniedziałek - 1 powszedni: wynik w niedzielę")
            << QDate(2025, 1, 6) << 1 << Kierunek::Odejmij << tylkoPowszednie << QDate(2025, 1, 5)
            << LiczbyDni{1, 0, 0};
        QTest::newRow("zero") << piatek << 0 << Kierunek::Dodaj << wszystkie << piatek << LiczbyDni{};
        // A negative N behaves like zero: the start comes back with no days counted.
        QTest::newRow("ujemne") << piatek << -5 << Kierunek::Odejmij << wszystkie << piatek << LiczbyDni{};
        QTest::newRow("wszystkie klasy: zwykłe dni kalendarza")
            << QDate(2025, 1, 1) << 365 << Kierunek::Dodaj << wszystkie << QDate(2026, 1, 1) << LiczbyDni{261, 52, 52};
        // Going back from Wednesday 2025-01-08, Sunday 2025-01-05 is the first counted day. The
        // 53rd is 52 weeks earlier, 2024-01-07, and the result is the day before it, 2024-01-06.
        QTest::newRow("wiele tygodni samych niedziel wstecz")
            << QDate(2025, 1, 8) << 53 << Kierunek::Odejmij << tylkoNiedziele << QDate(2024, 1, 6)
            << LiczbyDni{0, 0, 53};
        QTest::newRow("bez klas: dziś, zera")
            << piatek << 10 << Kierunek::Dodaj << zadne << QDate(2026, 12, 15) << LiczbyDni{};
        // N bez górnej granicy: wynik zatrzymuje się na krańcu zakresu dat.
        QTest::newRow("ogromne N w przód")
            << piatek << std::numeric_limits<int>::max() << Kierunek::Dodaj << wszystkie << najpozniejszaDataKalkulatora
            << obliczRozniceDni(piatek, najpozniejszaDataKalkulatora, wszystkie);
        // The expected counts end at piatek.addDays(1), an exclusive end, so the starting Friday
        // lies inside the span; this matches the rule that the start counts.
        QTest::newRow("ogromne N wstecz, same niedziele")
            << piatek << std::numeric_limits<int>::max() << Kierunek::Odejmij << tylkoNiedziele
            << QDate(100, 1, 2) // dzień przed najwcześniejszą niedzielą zakresu (3 stycznia 100)
            << obliczRozniceDni(QDate(100, 1, 2), piatek.addDays(1), tylkoNiedziele);
    }

    void dodawanie() {
        QFETCH(QDate, start);
        QFETCH(int, ile);
        QFETCH(Kierunek, kierunek);
        QFETCH(KlasyDni, klasy);
        QFETCH(QDate, oczekiwana);
        QFETCH(LiczbyDni, liczby);
        // Counts are compared field by field, so a failure names the class that differs.
        const WynikDodawania wynik = obliczDodawanieDni(start, ile, kierunek, klasy, QDate(2026, 12, 15));
        QCOMPARE(wynik.data, oczekiwana);
        QCOMPARE(wynik.liczby.powszednie, liczby.powszednie);
        QCOMPARE(wynik.liczby.soboty, liczby.soboty);
        QCOMPARE(wynik.liczby.niedziele, liczby.niedziele);
    }

    // Przejście dzień po dniu, tak jak liczy użytkownik z kalendarzem w ręku.
    void zgodne_z_liczeniem_dzien_po_dniu() {
        // Every set has at least one class on, so the reference walk always ends.
        const QList<KlasyDni> zestawy{
            wszystkie, tylkoPowszednie, tylkoNiedziele, {false, true, false}, {true, true, false}};
        for (const KlasyDni& klasy : zestawy) {
            for (const Kierunek kierunek : {Kierunek::Dodaj, Kierunek::Odejmij}) {
                for (int ile = 1; ile <= 30; ++ile) {
                    // The start day is 1 + ile % 7, so as ile runs the start falls on each of 1 to
                    // 7 March 2025, every weekday once in each seven values.
                    const QDate start(2025, 3, 1 + ile % 7);
                    const WynikDodawania wynik = obliczDodawanieDni(start, ile, kierunek, klasy, start);
                    QCOMPARE(wynik.data, dzienPoDniu(start, ile, kierunek, klasy, nullptr));
                    // razem() must equal ile exactly: every requested day is counted in exactly
                    // one class.
                    QCOMPARE(wynik.liczby.razem(), ile);
                }
            }
        }
    }

    void swieta_pominiete_w_roznicy_data() {
        QTest::addColumn<QDate>("od");
        QTest::addColumn<QDate>("do_");
        QTest::addColumn<KlasyDni>("klasy");
        QTest::addColumn<LiczbyDni>("bezSwiat");
        QTest::addColumn<LiczbyDni>("zeSwietami");
        QTest::newRow("24–26 grudnia 2025, środa–piątek")
            << QDate(2025, 12, 22) << QDate(2025, 12, 29) << wszystkie << LiczbyDni{2, 1, 1} << LiczbyDni{5, 1, 1};
        // The 14 days from 24 December hold ten weekdays. 24, 25 and 26 December and 1 and 6
        // January are free, which leaves five.
        QTest::newRow("przez Nowy Rok i Trzech Króli")
            << QDate(2025, 12, 24) << QDate(2026, 1, 7) << tylkoPowszednie << LiczbyDni{5, 0, 0} << LiczbyDni{10, 0, 0};
        QTest::newRow("Poniedziałek Wielkanocny 2025")
            << QDate(2025, 4, 21) << QDate(2025, 4, 28) << wszystkie << LiczbyDni{4, 1, 1} << LiczbyDni{5, 1, 1};
        QTest::newRow("Wielkanoc w niedzielę 2025")
            << QDate(2025, 4, 14) << QDate(2025, 4, 21) << tylkoNiedziele << LiczbyDni{0, 0, 0} << LiczbyDni{0, 0, 1};
        // Easter 2024 fell on 31 March, so Easter Sunday and Easter Monday, 1 April, are both free
        // and nothing is left.
        QTest::newRow("Poniedziałek Wielkanocny 2024 w marcu")
            << QDate(2024, 3, 31) << QDate(2024, 4, 2) << wszystkie << LiczbyDni{0, 0, 0} << LiczbyDni{1, 0, 1};
        QTest::newRow("Boże Ciało 2026") << QDate(2026, 6, 1) << QDate(2026, 6, 8) << tylkoPowszednie
                                         << LiczbyDni{4, 0, 0} << LiczbyDni{5, 0, 0};
        // Good Friday counts as an ordinary weekday; the full-year row shows that in 2025 the only
        // movable days lost are Easter Sunday, Easter Monday and Corpus Christi.
        QTest::newRow("Wielki Piątek nie jest wolny")
            << QDate(2025, 4, 18) << QDate(2025, 4, 19) << wszystkie << LiczbyDni{1, 0, 0} << LiczbyDni{1, 0, 0};
        QTest::newRow("koniec wyłącznie: 24 grudnia niepoliczony i tak")
            << QDate(2025, 12, 23) << QDate(2025, 12, 24) << wszystkie << LiczbyDni{1, 0, 0} << LiczbyDni{1, 0, 0};
        // Easter is not calculated for 2600, so only the fixed dates 24 to 26 December drop here.
        QTest::newRow("rok bez liczonej Wielkanocy: tylko stałe")
            << QDate(2600, 12, 20) << QDate(2600, 12, 31) << wszystkie << LiczbyDni{4, 2, 2} << LiczbyDni{7, 2, 2};
        // 2025 loses 13 days. The weekdays lost are eight fixed holidays plus Easter Monday and
        // Corpus Christi. The Saturdays lost are 3 May and 1 November, and the Sunday lost is
        // Easter.
        QTest::newRow("cały rok 2025") << QDate(2025, 1, 1) << QDate(2026, 1, 1) << wszystkie
                                       << LiczbyDni{261 - 10, 52 - 2, 52 - 1} << LiczbyDni{261, 52, 52};
    }

    // Pominięte święta wypadają ze swojej klasy; bez pomijania wynik jak dotąd.
    void swieta_pominiete_w_roznicy() {
        QFETCH(QDate, od);
        QFETCH(QDate, do_);
        QFETCH(KlasyDni, klasy);
        QFETCH(LiczbyDni, bezSwiat);
        QFETCH(LiczbyDni, zeSwietami);
        // With the holiday set, both argument orders must agree; without it the plain calendar
        // counts must come back.
        QCOMPARE(obliczRozniceDni(od, do_, klasy, &swieta), bezSwiat);
        QCOMPARE(obliczRozniceDni(do_, od, klasy, &swieta), bezSwiat);
        QCOMPARE(obliczRozniceDni(od, do_, klasy), zeSwietami);
    }

    void swieta_pominiete_w_dodawaniu_data() {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<int>("ile");
        QTest::addColumn<Kierunek>("kierunek");
        QTest::addColumn<QDate>("oczekiwana");
        // Tuesday 23 December counts first. 24 to 26 December are free and 27 to 28 are the
        // weekend, so Monday 29 counts second and the result is 30 December.
        QTest::newRow("wtorek 23 grudnia + 2 robocze: przez święta i weekend")
            << QDate(2025, 12, 23) << 2 << Kierunek::Dodaj << QDate(2025, 12, 30);
        // Going backward, Tuesday 22 April counts and Easter Monday is free. The weekend is
        // skipped, Friday 18 counts, and the result is the day before, 17 April.
        QTest::newRow("wtorek po Wielkanocy - 2 robocze: bez poniedziałku")
            << QDate(2025, 4, 22) << 2 << Kierunek::Odejmij << QDate(2025, 4, 17);
        // The free start does not count, so the first counted day is Monday 29 December.
        QTest::newRow("24 grudnia + 1 roboczy: sam start jest wolny")
            << QDate(2025, 12, 24) << 1 << Kierunek::Dodaj << QDate(2025, 12, 30);
        // Friday 2 January counts, New Year's Day is free and Wednesday 31 December counts, so the
        // result is 30 December.
        QTest::newRow("2 stycznia - 2 robocze: przez Nowy Rok")
            << QDate(2026, 1, 2) << 2 << Kierunek::Odejmij << QDate(2025, 12, 30);
    }

    void swieta_pominiete_w_dodawaniu() {
        QFETCH(QDate, start);
        QFETCH(int, ile);
        QFETCH(Kierunek, kierunek);
        QFETCH(QDate, oczekiwana);
        const WynikDodawania wynik = obliczDodawanieDni(start, ile, kierunek, tylkoPowszednie, start, &swieta);
        QCOMPARE(wynik.data, oczekiwana);
        // With only weekdays on, every counted day lands in the weekday field.
        QCOMPARE(wynik.liczby, (LiczbyDni{ile, 0, 0}));
    }

    // Długie przejścia skaczą tygodniami: to samo co dzień po dniu, także przez kilka lat świąt.
    void swieta_pominiete_zgodne_z_liczeniem_dzien_po_dniu() {
        // Covers four class sets and three starts: one near Christmas, Easter Monday itself and
        // one in mid-year. Lengths run from 1 to 800 days. The calculator must reach the same date
        // as the walk that knows the free days.
        for (const KlasyDni& klasy : {wszystkie, tylkoPowszednie, tylkoNiedziele, KlasyDni{true, true, false}}) {
            for (const Kierunek kierunek : {Kierunek::Dodaj, Kierunek::Odejmij}) {
                for (const QDate& start : {QDate(2025, 12, 20), QDate(2025, 4, 21), QDate(2024, 6, 1)}) {
                    for (const int ile : {1, 3, 7, 20, 61, 250, 800}) {
                        const WynikDodawania wynik = obliczDodawanieDni(start, ile, kierunek, klasy, start, &swieta);
                        QCOMPARE(wynik.data, dzienPoDniu(start, ile, kierunek, klasy, &swieta));
                        QCOMPARE(wynik.liczby.razem(), ile);
                    }
                }
            }
        }
    }
};

// Runs the tests without a GUI application; the .moc include is needed because the Q_OBJECT class
// is declared in this source file.
QTEST_GUILESS_MAIN(TestKalkulator)
#include "tst_kalkulator.moc"
