#include "calendar/Kalkulator.h"

#include <QTest>

Q_DECLARE_METATYPE(KlasyDni)
Q_DECLARE_METATYPE(LiczbyDni)
Q_DECLARE_METATYPE(Kierunek)

namespace {
const KlasyDni wszystkie{true, true, true};
const KlasyDni tylkoPowszednie{true, false, false};
const KlasyDni tylkoNiedziele{false, false, true};
const KlasyDni zadne{false, false, false};
} // namespace

// Kalkulator dat: różnica dni według klas i przejście o N policzonych dni.
class TestKalkulator : public QObject {
    Q_OBJECT
private slots:
    void roznica_data() {
        QTest::addColumn<QDate>("od");
        QTest::addColumn<QDate>("do_");
        QTest::addColumn<KlasyDni>("klasy");
        QTest::addColumn<LiczbyDni>("oczekiwane");
        QTest::newRow("od poniedziałku do poniedziałku")
            << QDate(2025, 1, 6) << QDate(2025, 1, 13) << wszystkie << LiczbyDni{5, 1, 1};
        QTest::newRow("daty odwrotnie") << QDate(2025, 1, 13) << QDate(2025, 1, 6) << wszystkie << LiczbyDni{5, 1, 1};
        QTest::newRow("cały rok 2025") << QDate(2025, 1, 1) << QDate(2026, 1, 1) << wszystkie << LiczbyDni{261, 52, 52};
        QTest::newRow("rok przestępny 2024, tylko niedziele")
            << QDate(2024, 1, 1) << QDate(2025, 1, 1) << tylkoNiedziele << LiczbyDni{0, 0, 52};
        QTest::newRow("piątek do wtorku, bez sobót")
            << QDate(2025, 1, 3) << QDate(2025, 1, 7) << KlasyDni{true, false, true} << LiczbyDni{2, 0, 1};
        QTest::newRow("ten sam dzień") << QDate(2025, 1, 3) << QDate(2025, 1, 3) << wszystkie << LiczbyDni{};
    }

    void roznica() {
        QFETCH(QDate, od);
        QFETCH(QDate, do_);
        QFETCH(KlasyDni, klasy);
        QFETCH(LiczbyDni, oczekiwane);
        const LiczbyDni wynik = obliczRozniceDni(od, do_, klasy);
        QCOMPARE(wynik.powszednie, oczekiwane.powszednie);
        QCOMPARE(wynik.soboty, oczekiwane.soboty);
        QCOMPARE(wynik.niedziele, oczekiwane.niedziele);
    }

    void dodawanie_data() {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<int>("ile");
        QTest::addColumn<Kierunek>("kierunek");
        QTest::addColumn<KlasyDni>("klasy");
        QTest::addColumn<QDate>("oczekiwana");
        QTest::addColumn<LiczbyDni>("liczby");
        const QDate piatek(2025, 1, 3);
        QTest::newRow("piątek + 1 powszedni: sam piątek się liczy")
            << piatek << 1 << Kierunek::Dodaj << tylkoPowszednie << QDate(2025, 1, 4) << LiczbyDni{1, 0, 0};
        QTest::newRow("piątek + 2 powszednie: przez weekend")
            << piatek << 2 << Kierunek::Dodaj << tylkoPowszednie << QDate(2025, 1, 7) << LiczbyDni{2, 0, 0};
        QTest::newRow("poniedziałek - 1 powszedni: wynik w niedzielę")
            << QDate(2025, 1, 6) << 1 << Kierunek::Odejmij << tylkoPowszednie << QDate(2025, 1, 5)
            << LiczbyDni{1, 0, 0};
        QTest::newRow("zero") << piatek << 0 << Kierunek::Dodaj << wszystkie << piatek << LiczbyDni{};
        QTest::newRow("ujemne") << piatek << -5 << Kierunek::Odejmij << wszystkie << piatek << LiczbyDni{};
        QTest::newRow("wszystkie klasy: zwykłe dni kalendarza")
            << QDate(2025, 1, 1) << 365 << Kierunek::Dodaj << wszystkie << QDate(2026, 1, 1) << LiczbyDni{261, 52, 52};
        QTest::newRow("wiele tygodni samych niedziel wstecz")
            << QDate(2025, 1, 8) << 53 << Kierunek::Odejmij << tylkoNiedziele << QDate(2024, 1, 6)
            << LiczbyDni{0, 0, 53};
        QTest::newRow("bez klas: dziś, zera")
            << piatek << 10 << Kierunek::Dodaj << zadne << QDate(2026, 12, 15) << LiczbyDni{};
        // N bez górnej granicy: wynik zatrzymuje się na krańcu zakresu dat.
        QTest::newRow("ogromne N w przód")
            << piatek << std::numeric_limits<int>::max() << Kierunek::Dodaj << wszystkie << najpozniejszaDataKalkulatora
            << obliczRozniceDni(piatek, najpozniejszaDataKalkulatora, wszystkie);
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
        const WynikDodawania wynik = obliczDodawanieDni(start, ile, kierunek, klasy, QDate(2026, 12, 15));
        QCOMPARE(wynik.data, oczekiwana);
        QCOMPARE(wynik.liczby.powszednie, liczby.powszednie);
        QCOMPARE(wynik.liczby.soboty, liczby.soboty);
        QCOMPARE(wynik.liczby.niedziele, liczby.niedziele);
    }

    // Przejście dzień po dniu, tak jak liczy użytkownik z kalendarzem w ręku.
    void zgodne_z_liczeniem_dzien_po_dniu() {
        const QList<KlasyDni> zestawy{
            wszystkie, tylkoPowszednie, tylkoNiedziele, {false, true, false}, {true, true, false}};
        for (const KlasyDni& klasy : zestawy) {
            for (const Kierunek kierunek : {Kierunek::Dodaj, Kierunek::Odejmij}) {
                for (int ile = 1; ile <= 30; ++ile) {
                    const QDate start(2025, 3, 1 + ile % 7);
                    QDate x = start;
                    int c = 0;
                    while (c < ile) {
                        const int dzien = x.dayOfWeek();
                        x = x.addDays(kierunek == Kierunek::Dodaj ? 1 : -1);
                        c += (dzien == Qt::Sunday     ? klasy.niedziele
                              : dzien == Qt::Saturday ? klasy.soboty
                                                      : klasy.powszednie)
                                 ? 1
                                 : 0;
                    }
                    const WynikDodawania wynik = obliczDodawanieDni(start, ile, kierunek, klasy, start);
                    QCOMPARE(wynik.data, x);
                    QCOMPARE(wynik.liczby.razem(), ile);
                }
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestKalkulator)
#include "tst_kalkulator.moc"
