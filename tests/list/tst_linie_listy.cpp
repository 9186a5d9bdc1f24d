/*
 * Checks how single event rows become list lines. Each case seeds one row into a freshly emptied
 * lumo table under a test clock, runs the list query, and compares the five displayed fields plus
 * the row id. Stanowisko pins the clock to noon of the given day and clears the table before
 * anything is inserted. Its linie() must open the query before building lines, because the lines
 * are read from the rows the query leaves in magazyn.zapytania. Separate cases cover a monthly
 * series written out over the year with repetitions enabled, and an empty table, where the count
 * is zero.
 */
#include "SrodowiskoBazy.h"
#include "events/Cykle.h"
#include "list/LinieListy.h"

#include <QTest>

// Linie listy zdarzeń z prawdziwego zapytania listy na prawdziwej bazie, z zegarem testu.
class TestLinieListy : public QObject {
    Q_OBJECT

    struct Stanowisko : SrodowiskoBazy {
        // Noon on the given day becomes the clock's today, from which the day counts such as
        // Dzisiaj, Wczoraj or 209 are measured.
        explicit Stanowisko(const QString& dzis) {
            zegar.ustaw(chwila(dzis + QStringLiteral(" 12:00:00")));
            // Every row is removed first so razem counts only what the test inserts; a leftover
            // row would break the expected counts of 1, 13 and 0.
            magazyn.zapytania.wykonaj(QStringLiteral("DELETE FROM lumo"));
        }

        // The optional fields default to empty strings, so a call with three arguments inserts a
        // row with no rodzaj2, remarks, hour or usun.
        qint64 wstaw(const QString& opis, const QString& data, const QString& rodzaj, const QString& rodzaj2 = {},
                     const QString& uwagi = {}, const QString& godzina = {}, const QString& usun = {}) {
            return wstawWiersz(magazyn.zapytania, {.opis = opis,
                                                   .opis2 = uwagi,
                                                   .data = data,
                                                   .rodzaj = rodzaj,
                                                   .rodzaj2 = rodzaj2,
                                                   .usun = usun,
                                                   .godzina = godzina});
        }

        WynikListy linie() {
            // otworz runs the list query into magazyn.zapytania and linieListy then reads those
            // rows, so swapping the two calls would build lines from a stale or empty result.
            lista.otworz(magazyn.zapytania);
            return linieListy(magazyn.zapytania, zegar.dzis());
        }
    };

private slots:
    // The time zone is fixed before any case runs, so the clock change case hits the same missing
    // hour on every machine.
    void initTestCase() { qputenv("TZ", "Europe/Warsaw"); }

    void linia_data() {
        QTest::addColumn<QString>("dzis");
        QTest::addColumn<QStringList>("wiersz"); // opis, data, rodzaj, rodzaj2, uwagi, godzina
        QTest::addColumn<QStringList>("linia");  // za dni, opis, data, rodzaj, godzina
        const QString d = QStringLiteral("2025-06-15");
        // A birthday today shows the age reached this year, 2025 − 1990 = 35.
        QTest::newRow("urodziny dziś: liczba tegorocznych")
            << d << QStringList{"Ola", "1990-06-15", "Urodziny"}
            << QStringList{"Dzisiaj", "Ola", "15.06.1990", "Urodziny (35)", ""};
        // A birthday that was yesterday counts as passed, so the number is the age at the next
        // one, 2026 − 1990 = 36.
        QTest::newRow("urodziny wczoraj: liczba następnych")
            << d << QStringList{"Ola", "1990-06-14", "Urodziny"}
            << QStringList{"Wczoraj", "Ola", "14.06.1990", "Urodziny (36)", ""};
        QTest::newRow("urodziny jutro") << d << QStringList{"Ola", "1990-06-16", "Urodziny"}
                                        << QStringList{"Jutro", "Ola", "16.06.1990", "Urodziny (35)", ""};
        // A date already passed this year is counted to next year: 15 days left in June, plus 184
        // from July to December, plus 10 in January gives 209, at age 36.
        QTest::newRow("urodziny minione w tym roku") << d << QStringList{"Ola", "1990-01-10", "Urodziny"}
                                                     << QStringList{"209", "Ola", "10.01.1990", "Urodziny (36)", ""};
        // For someone born this year the next date, 2026-02-01, is 199 + 31 + 1 = 231 days away,
        // and the expected type carries no number.
        QTest::newRow("urodzony w tym roku: bez liczby") << d << QStringList{"Staś", "2025-02-01", "Urodziny"}
                                                         << QStringList{"231", "Staś", "01.02.2025", "Urodziny", ""};
        // The anniversary on 1 July 2025 is 16 days away and marks 2025 − 2010 = 15 years.
        QTest::newRow("rocznica") << d << QStringList{"Ślub", "2010-07-01", "Rocznice"}
                                  << QStringList{"16", "Ślub", "01.07.2010", "Rocznica (15)", ""};
        QTest::newRow("rocznica z tego roku: bez liczby") << d << QStringList{"Ślub", "2025-03-01", "Rocznice"}
                                                          << QStringList{"259", "Ślub", "01.03.2025", "Rocznica", ""};
        // In a common year a 29 February date falls on 1 March: on 2025-03-01 it is today with 25,
        // and on the next day it counts as passed and shows 26.
        QTest::newRow("29 lutego 1 marca roku zwykłego: dziś, tegoroczne")
            << "2025-03-01" << QStringList{"Leon", "2000-02-29", "Urodziny"}
            << QStringList{"Dzisiaj", "Leon", "29.02.2000", "Urodziny (25)", ""};
        QTest::newRow("29 lutego 2 marca roku zwykłego: wczoraj, następne")
            << "2025-03-02" << QStringList{"Leon", "2000-02-29", "Urodziny"}
            << QStringList{"Wczoraj", "Leon", "29.02.2000", "Urodziny (26)", ""};
        // The stored year, here 1604, is ignored: the line shows the day with the month name.
        // Fixed holidays and important days do the same, while the movable holiday keeps its full
        // date.
        QTest::newRow("imieniny: dzień i miesiąc słownie") << d << QStringList{"Anna", "1604-07-26", "Imieniny"}
                                                           << QStringList{"41", "Anna", "26 Lipiec", "Imieniny", ""};
        QTest::newRow("stałe święto: bez roku") << d << QStringList{"Święto Pracy", "2000-05-05", "swieto", "stale"}
                                                << QStringList{"324", "Święto Pracy", "05 Maj", "Święto (wolne)", ""};
        QTest::newRow("stały dzień ważny") << d << QStringList{"Dzień Matki", "2000-05-26", "wazny", "stale"}
                                           << QStringList{"345", "Dzień Matki", "26 Maj", "Ważny dzień", ""};
        QTest::newRow("ruchome święto: pełna data")
            << d << QStringList{"Boże Ciało", "2025-06-19", "swieto", "ruchome"}
            << QStringList{"4", "Boże Ciało", "19.06.2025", "Święto (wolne)", ""};
        QTest::newRow("niedziela handlowa")
            << d << QStringList{"Niedziela Handlowa", "2025-06-29", "niedziela handlowa"}
            << QStringList{"14", "Niedziela Handlowa", "29.06.2025", "Niedziela Handlowa", ""};
        // A non-empty remark appends the marker to the description, and the hour appears in its
        // own field.
        QTest::newRow("przypomnienie z uwagami i godziną")
            << d << QStringList{"Lekarz", "2025-06-20", "Przypomnienie", "", "gabinet 5", "08:30"}
            << QStringList{"5", "Lekarz ●", "20.06.2025", "Przypomnienie", "08:30"};
        // 02:30 w dniu wiosennej zmiany czasu nie istnieje: lista pokazuje godzinę, o której przyjdzie przypomnienie.
        QTest::newRow("przypomnienie o godzinie z luki zmiany czasu")
            << "2027-03-20" << QStringList{"Leki", "2027-03-28", "Przypomnienie", "", "", "02:30"}
            << QStringList{"8", "Leki", "28.03.2027", "Przypomnienie", "03:30"};
    }

    void linia() {
        QFETCH(QString, dzis);
        QFETCH(QStringList, wiersz);
        QFETCH(QStringList, linia);
        Stanowisko s(dzis);
        // Shorter data rows are padded with empty strings so all six indexes below are valid.
        while (wiersz.size() < 6) {
            wiersz.append(QString());
        }
        const qint64 id = s.wstaw(wiersz[0], wiersz[1], wiersz[2], wiersz[3], wiersz[4], wiersz[5]);
        const WynikListy w = s.linie();
        QCOMPARE(w.razem, 1);
        QCOMPARE(w.linie.size(), 1);
        const LiniaListy& l = w.linie.first();
        QCOMPARE((QStringList{l.zaDni, l.opis, l.data, l.rodzaj, l.godzina}), linia);
        // The line must carry the same id the insert returned.
        QCOMPARE(l.id, id);
    }

    // Seria co miesiąc od zeszłego roku, z powtórzeniami rozpisanymi od stycznia (jak po
    // kalendarzu): ani źródło, ani minione powtórzenia nie trafiają na listę, nadchodzące tak.
    void przypomnienie_cykliczne_z_zeszlego_roku() {
        Stanowisko s(QStringLiteral("2025-06-15"));
        // The source row is dated the previous November and carries a usun value; Cykle then
        // writes its 2025 repetitions into the table.
        s.wstaw(QStringLiteral("Czynsz"), QStringLiteral("2024-11-10"), QStringLiteral("Przypomnienie"), {}, {}, {},
                QStringLiteral("n01"));
        Cykle cykle(s.magazyn.zdarzenia, s.zegar);
        cykle.rozpiszRok(2025);
        // Repetitions must be switched on for the rows Cykle wrote to reach the list query.
        s.lista.ustawPowtorzenia(true);
        const WynikListy w = s.linie();
        QStringList daty;
        for (const LiniaListy& l : w.linie) {
            QCOMPARE(l.opis, QStringLiteral("Czynsz"));
            daty.append(l.data);
        }
        // Only dates after 15 June remain; 10 June is dropped although it lies in the current
        // month.
        QCOMPARE(daty,
                 (QStringList{"10.07.2025", "10.08.2025", "10.09.2025", "10.10.2025", "10.11.2025", "10.12.2025"}));
        // Licznik obejmuje pominięte wiersze: źródło i powtórzenia od stycznia do czerwca.
        QCOMPARE(w.razem, 1 + 12);
    }

    void pusty_wynik() {
        // With nothing inserted, both the count and the line list are empty.
        Stanowisko s(QStringLiteral("2025-06-15"));
        const WynikListy w = s.linie();
        QCOMPARE(w.razem, 0);
        QVERIFY(w.linie.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestLinieListy)
#include "tst_linie_listy.moc"
