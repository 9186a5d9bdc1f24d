/*
 * Checks how Niedziele writes trade Sundays into the lumo table of a database set up by
 * SrodowiskoBazy. wypelnijRok(year) writes the set for one calendar year. wypelnijNajblizsze
 * writes the next date for each slot as of the stopped clock and marks those rows as reminders.
 * Rows with rodzaj 'niedziela handlowa' are read back in id order. The checks show that a new run
 * replaces the earlier set, a failed write keeps the old one, and a date the user already holds is
 * skipped. oblicz_niedziele is checked on its own for the last Sunday of a month.
 */
#include "SrodowiskoBazy.h"
#include "calendar/Niedziele.h"

#include <QTest>
#include <SQLiteCpp/Exception.h>

// Niedziele handlowe zapisane w bazie: daty według ustawy i kolumny wierszy.
class TestNiedziele : public QObject {
    Q_OBJECT

    struct Stanowisko : SrodowiskoBazy {
        // Declared in the derived struct, so it is built after the base and can take the base's
        // magazyn and zegar.
        Niedziele niedziele{magazyn.zdarzenia, zegar};
        explicit Stanowisko(const QString& teraz = QStringLiteral("2025-06-15 12:00:00")) {
            // The clock is set once, before any test call; the date-relative results in
            // najblizsze_terminy rest on it.
            zegar.ustaw(chwila(teraz));
        }
        // Wiersze niedziel w kolejności zapisu.
        QStringList daty(const QString& pole = QStringLiteral("data")) {
            // Rows come back in id order, so the expected lists give the order of writing. First
            // come the last Sundays of January, April, June and August, then the December Sundays
            // from latest to earliest, then the Sunday before Easter.
            return kolumna(
                QStringLiteral("SELECT %1 FROM lumo WHERE rodzaj = 'niedziela handlowa' ORDER BY id").arg(pole));
        }
    };

private slots:
    void rok_kalendarza_data() {
        QTest::addColumn<int>("rok");
        QTest::addColumn<QStringList>("oczekiwane");
        // Do 2024 dwie niedziele przed 25 grudnia (sam 25 grudnia nigdy), od 2025 trzy przed Wigilią.
        QTest::newRow("2022, Boże Narodzenie w niedzielę")
            << 2022 << QStringList{"2022-01-30", "2022-04-24", "2022-06-26", "2022-08-28",
                                   "2022-12-18", "2022-12-11", "2022-04-10"};
        // Easter 2024 fell on 31 March, so the last slot is 24 March, one week before it.
        QTest::newRow("2024") << 2024 << QStringList{"2024-01-28", "2024-04-28", "2024-06-30", "2024-08-25",
                                                     "2024-12-22", "2024-12-15", "2024-03-24"};
        // From 2025 there are eight dates. 24 December 2025 is a Wednesday, so December gives 21,
        // 14 and 7.
        QTest::newRow("2025, 31 sierpnia to niedziela")
            << 2025 << QStringList{"2025-01-26", "2025-04-27", "2025-06-29", "2025-08-31",
                                   "2025-12-21", "2025-12-14", "2025-12-07", "2025-04-13"};
        QTest::newRow("2026") << 2026 << QStringList{"2026-01-25", "2026-04-26", "2026-06-28", "2026-08-30",
                                                     "2026-12-20", "2026-12-13", "2026-12-06", "2026-03-29"};
        // When 24 December is itself a Sunday it is not taken, so the December dates are 17, 10
        // and 3.
        QTest::newRow("2028, Wigilia w niedzielę")
            << 2028 << QStringList{"2028-01-30", "2028-04-30", "2028-06-25", "2028-08-27",
                                   "2028-12-17", "2028-12-10", "2028-12-03", "2028-04-09"};
    }

    void rok_kalendarza() {
        QFETCH(int, rok);
        QFETCH(QStringList, oczekiwane);
        Stanowisko s;
        s.niedziele.wypelnijRok(rok);
        QCOMPARE(s.daty(), oczekiwane);
        // Druga przebudowa nie dokłada wierszy.
        s.niedziele.wypelnijRok(rok);
        QCOMPARE(s.daty(), oczekiwane);
    }

    void najblizsze_terminy_data() {
        QTest::addColumn<QString>("teraz");
        QTest::addColumn<QStringList>("oczekiwane");
        // Each slot keeps its position and takes its next date. 21 December 2025 is still ahead,
        // while 14 and 7 December and the earlier slots have passed and move to 2026.
        QTest::newRow("16 grudnia 2025: najbliższa grudniowa zostaje, reszta z 2026")
            << "2025-12-16 09:00:00" << QStringList{"2026-01-25", "2026-04-26", "2026-06-28", "2026-08-30",
                                                    "2025-12-21", "2026-12-13", "2026-12-06", "2026-03-29"};
        QTest::newRow("22 grudnia 2025: cały grudzień z 2026")
            << "2025-12-22 09:00:00" << QStringList{"2026-01-25", "2026-04-26", "2026-06-28", "2026-08-30",
                                                    "2026-12-20", "2026-12-13", "2026-12-06", "2026-03-29"};
        // A trade Sunday stays upcoming for the whole of its day, even at 23:30.
        QTest::newRow("w samą niedzielę handlową wieczorem")
            << "2025-12-21 23:30:00" << QStringList{"2026-01-25", "2026-04-26", "2026-06-28", "2026-08-30",
                                                    "2025-12-21", "2026-12-13", "2026-12-06", "2026-03-29"};
        // 27 April 2025 is itself the last Sunday of April and stays. Palm Sunday, 13 April, has
        // passed and moves to 29 March 2026.
        QTest::newRow("w niedzielę kwietniową, po Niedzieli Palmowej")
            << "2025-04-27 10:00:00" << QStringList{"2026-01-25", "2025-04-27", "2025-06-29", "2025-08-31",
                                                    "2025-12-21", "2025-12-14", "2025-12-07", "2026-03-29"};
        // W 2024 trzecia grudniowa niedziela istnieje dopiero w regułach roku następnego.
        QTest::newRow("16 grudnia 2024, zmiana ustawy")
            << "2024-12-16 09:00:00" << QStringList{"2025-01-26", "2025-04-27", "2025-06-29", "2025-08-31",
                                                    "2024-12-22", "2025-12-14", "2025-12-07", "2025-04-13"};
    }

    void najblizsze_terminy() {
        QFETCH(QString, teraz);
        QFETCH(QStringList, oczekiwane);
        Stanowisko s(teraz);
        // The 2022 rows written first must be gone afterwards, so only the eight newest dates are
        // expected.
        s.niedziele.wypelnijRok(2022);
        s.niedziele.wypelnijNajblizsze();
        QCOMPARE(s.daty(), oczekiwane);
        // Every row written by the nearest-dates run has 'tak' in przyp.
        QCOMPARE(s.daty(QStringLiteral("przyp")), QStringList(oczekiwane.size(), QStringLiteral("tak")));
    }

    void wiersz_ma_kolumny_niedzieli() {
        Stanowisko s;
        s.niedziele.wypelnijNajblizsze();
        s.niedziele.wypelnijRok(2025);
        // The WHERE clause already fixes data, so column 1 is not compared; rok, miesiac and dzien
        // are zero-padded text.
        s.magazyn.zapytania.otworz(QStringLiteral("SELECT opis, data, rok, miesiac, dzien, przyp, rodzaj2, usun FROM lumo "
                                             "WHERE rodzaj = 'niedziela handlowa' AND data = '2025-04-13'"));
        QCOMPARE(s.magazyn.zapytania.liczbaWierszy(), 1);
        const QVariantList w = s.magazyn.zapytania.wiersz(0);
        QCOMPARE(w[0].toString(), QStringLiteral("Niedziela Handlowa"));
        QCOMPARE(w[2].toString(), QStringLiteral("2025"));
        QCOMPARE(w[3].toString(), QStringLiteral("04"));
        QCOMPARE(w[4].toString(), QStringLiteral("13"));
        // Rok kalendarza nie przypomina; generator najbliższych terminów już nic nie zostawił.
        QVERIFY(w[5].isNull());
        QVERIFY(w[6].isNull());
        QVERIFY(w[7].isNull());
        // Eight rows, not sixteen: the year run replaced the rows left by the nearest-dates run.
        QCOMPARE(s.daty().size(), 8);
    }

    void blad_zostawia_poprzednie_wiersze() {
        Stanowisko s;
        s.niedziele.wypelnijRok(2025);
        const QStringList przed = s.daty();
        // Awaria zapisu przy grudniowej niedzieli 2026.
        s.magazyn.zapytania.wykonaj(
            QStringLiteral("CREATE TRIGGER awaria BEFORE INSERT ON lumo WHEN NEW.data = '2026-12-13' "
                           "BEGIN SELECT RAISE(ABORT, 'awaria zapisu'); END"));
        // The SQLite error raised by the trigger comes out of wypelnijRok, yet the 2025 rows must
        // all remain. Removing the old set and inserting the new one therefore fail together.
        QVERIFY_THROWS_EXCEPTION(SQLite::Exception, s.niedziele.wypelnijRok(2026));
        QCOMPARE(s.daty(), przed);
    }

    void wlasna_niedziela_handlowa_uzytkownika_data() {
        QTest::addColumn<bool>("najblizsze");
        QTest::newRow("rok kalendarza") << false;
        QTest::newRow("najbliższe terminy") << true;
    }

    void wlasna_niedziela_handlowa_uzytkownika() {
        QFETCH(bool, najblizsze);
        // Przypomnienie użytkownika opisane "Niedziela Handlowa" w dniu niedzieli handlowej: generator je omija.
        Stanowisko s(QStringLiteral("2025-06-15 12:00:00"));
        // The query at the end shows that this helper stores the row with rodzaj 'Przypomnienie'.
        s.dodaj(QStringLiteral("Niedziela Handlowa"), QStringLiteral("2025-06-29"));
        if (najblizsze) {
            s.niedziele.wypelnijNajblizsze();
        } else {
            s.niedziele.wypelnijRok(2025);
        }
        // 29 June 2025 is the last Sunday of June; it clashes with the user's entry and is
        // skipped, which leaves seven of the eight slots.
        QCOMPARE(s.daty().size(), 7);
        QVERIFY(!s.daty().contains(QStringLiteral("2025-06-29")));
        QCOMPARE(s.kolumna(QStringLiteral("SELECT rodzaj FROM lumo WHERE data = '2025-06-29'")),
                 QStringList{"Przypomnienie"});
    }

    void ostatnia_niedziela_miesiaca_data() {
        QTest::addColumn<QString>("klucz");
        QTest::addColumn<QDate>("oczekiwana");
        QTest::newRow("styczeń") << "styczen" << QDate(2023, 1, 29);
        // When the last day of the month is a Sunday, that day itself is the result.
        QTest::newRow("kwiecień, 30 kwietnia to niedziela") << "kwiecien" << QDate(2023, 4, 30);
        QTest::newRow("czerwiec") << "czerwiec" << QDate(2023, 6, 25);
        QTest::newRow("sierpień") << "sierpien" << QDate(2023, 8, 27);
    }

    void ostatnia_niedziela_miesiaca() {
        QFETCH(QString, klucz);
        QFETCH(QDate, oczekiwana);
        // The key is the month name without diacritics, as in the rows above.
        QCOMPARE(oblicz_niedziele(2023, klucz), oczekiwana);
    }
};

// Runs the tests without a GUI application; the .moc include is needed for the Q_OBJECT class
// declared here.
QTEST_GUILESS_MAIN(TestNiedziele)
#include "tst_niedziele.moc"
