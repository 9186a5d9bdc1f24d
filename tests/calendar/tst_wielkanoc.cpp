/*
 * Checks ObliczWielkanoc, which returns Easter as year-MM-DD text for years 33 to 2499, and
 * wielkanoc2, which gives the same Easter as a count of days after 22 March. Years up to 1582 are
 * compared with a Julian calculation and later years with a Gregorian one, both written in this
 * file. Years outside the range must return empty text and report one message through the
 * callback.
 */
#include "calendar/Wielkanoc.h"

#include <QTest>

namespace {

QString tekstDaty(int rok, int miesiac, int dzien) {
    // The year is not padded; month and day are padded to two digits, which gives "33-04-05".
    return QStringLiteral("%1-%2-%3")
        .arg(rok)
        .arg(miesiac, 2, 10, QLatin1Char('0'))
        .arg(dzien, 2, 10, QLatin1Char('0'));
}

// Niezależna rachuba kalendarza gregoriańskiego (Meeus, Jones, Butcher).
QString wielkanocGregorianska(int y) {
    const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    // s holds both month and day: s/31 is the month and s%31+1 the day. For 2025: a=11, b=20,
    // c=25, h=23, l=6, m=0 and s=143, which gives month 4 and day 20, so 2025-04-20.
    const int s = h + l - 7 * m + 114;
    return tekstDaty(y, s / 31, s % 31 + 1);
}

// Niezależna rachuba kalendarza juliańskiego (Meeus).
QString wielkanocJulianska(int y) {
    const int d = (19 * (y % 19) + 15) % 30;
    const int e = (2 * (y % 4) + 4 * (y % 7) - d + 34) % 7;
    // For year 33: d=11, e=3 and s=128, which gives month 4 and day 5.
    const int s = d + e + 114;
    return tekstDaty(y, s / 31, s % 31 + 1);
}

} // namespace

class TestWielkanoc : public QObject {
    Q_OBJECT
private slots:
    void zgodna_z_niezalezna_rachuba_w_calym_zakresie() {
        int komunikaty = 0;
        const KomunikatRoku licz = [&](const QString&) { ++komunikaty; };
        // The Julian rule applies through 1582 and the Gregorian rule from 1583.
        for (int rok = 33; rok <= 1582; ++rok) {
            QCOMPARE(ObliczWielkanoc(rok, licz), wielkanocJulianska(rok));
        }
        for (int rok = 1583; rok <= 2499; ++rok) {
            QCOMPARE(ObliczWielkanoc(rok, licz), wielkanocGregorianska(rok));
        }
        // No year in the range may report a message.
        QCOMPARE(komunikaty, 0);
    }

    void znane_daty_data() {
        QTest::addColumn<int>("rok");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("koniec marca") << 2024 << "2024-03-31";
        QTest::newRow("kwiecień") << 2025 << "2025-04-20";
        QTest::newRow("dzień jednocyfrowy") << 2026 << "2026-04-05";
        QTest::newRow("najpóźniej") << 2038 << "2038-04-25";
        QTest::newRow("wyjątek d=28") << 1954 << "1954-04-18";
        QTest::newRow("25 kwietnia XIX w.") << 1886 << "1886-04-25";
        QTest::newRow("wyjątek d=29") << 2049 << "2049-04-18";
        QTest::newRow("najwcześniej") << 1818 << "1818-03-22";
        QTest::newRow("rok bez zer wiodących") << 33 << "33-04-05";
    }

    void znane_daty() {
        QFETCH(int, rok);
        QFETCH(QString, tekst);
        // An empty callback is passed; the loop above shows it is never called for years in the
        // range.
        QCOMPARE(ObliczWielkanoc(rok, {}), tekst);
        // Suma Gaussa wskazuje ten sam dzień licząc od 22 marca.
        const int dzien = tekst.section(QLatin1Char('-'), 2).toInt();
        // April days are shifted by the 31 days of March: 25 April 2038 gives 56, so
        // wielkanoc2(2038) must be 34.
        const int odMarca = tekst.section(QLatin1Char('-'), 1, 1) == QLatin1String("03") ? dzien : dzien + 31;
        QCOMPARE(22 + wielkanoc2(rok), odMarca);
    }

    void rok_spoza_zakresu_data() {
        QTest::addColumn<int>("rok");
        QTest::addColumn<bool>("wZakresie");
        QTest::newRow("32") << 32 << false;
        QTest::newRow("33") << 33 << true;
        QTest::newRow("2499") << 2499 << true;
        QTest::newRow("2500") << 2500 << false;
        QTest::newRow("ujemny") << -2025 << false;
    }

    void rok_spoza_zakresu() {
        QFETCH(int, rok);
        QFETCH(bool, wZakresie);
        QStringList komunikaty;
        const QString tekst = ObliczWielkanoc(rok, [&](const QString& k) { komunikaty.append(k); });
        QCOMPARE(tekst.isEmpty(), !wZakresie);
        // Exactly one message for each year out of range; the bounds 33 and 2499 are themselves
        // inside the range.
        QCOMPARE(komunikaty, wZakresie ? QStringList() : QStringList{"Podany rok nie jest w zakresie 33-2499."});
    }
};

QTEST_GUILESS_MAIN(TestWielkanoc)
#include "tst_wielkanoc.moc"
