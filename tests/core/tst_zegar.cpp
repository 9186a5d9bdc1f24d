/*
 * Checks that SQLite's 'now' follows the program's Zegar. After the clock is set,
 * date('now','localtime'), datetime('now') and julianday('now') must all report that moment, as a
 * local date, as UTC and as a Julian day. The rows cover summer, just after midnight, winter and
 * both daylight-saving changes. A second test checks that puscWolno makes the clock follow system
 * time again.
 */
#include "FolderTestowy.h"
#include "db/Baza.h"
#include "events/Magazyn.h"
#include "core/Zegar.h"

#include <QTest>

// Zegar programu i 'now' w SQL to jedno: test ustawia zegar i czyta czas z bazy.
class TestZegar : public QObject {
    Q_OBJECT
private slots:
    void teraz_w_bazie_idzie_za_zegarem_data() {
        QTest::addColumn<QString>("lokalnie");
        QTest::addColumn<QString>("dataLokalna");
        QTest::addColumn<QString>("czasUtc");
        // Zwykły dzień, tuż po północy (data lokalna już jutrzejsza, UTC jeszcze wczorajsza)
        // i obie zmiany czasu w Polsce.
        QTest::newRow("lato") << "2025-06-15 12:00:00"
                              << "2025-06-15"
                              << "2025-06-15 10:00:00";
        // 00:30 local summer time (UTC+2) is 22:30 UTC on the previous day, so the local date and
        // the UTC date differ.
        QTest::newRow("po północy latem") << "2025-06-15 00:30:00"
                                          << "2025-06-15"
                                          << "2025-06-14 22:30:00";
        QTest::newRow("zima") << "2025-01-10 08:15:00"
                              << "2025-01-10"
                              << "2025-01-10 07:15:00";
        // One second before the spring change the offset is still +1, and right after the jump it
        // is +2.
        QTest::newRow("przed zmianą na letni") << "2025-03-30 01:59:59"
                                               << "2025-03-30"
                                               << "2025-03-30 00:59:59";
        QTest::newRow("po zmianie na letni") << "2025-03-30 03:00:00"
                                             << "2025-03-30"
                                             << "2025-03-30 01:00:00";
        // After the autumn change the offset is back to +1, so 03:30 local is 02:30 UTC.
        QTest::newRow("po zmianie na zimowy") << "2025-10-26 03:30:00"
                                              << "2025-10-26"
                                              << "2025-10-26 02:30:00";
    }

    void teraz_w_bazie_idzie_za_zegarem() {
        QFETCH(QString, lokalnie);
        QFETCH(QString, dataLokalna);
        QFETCH(QString, czasUtc);
        FolderTestowy folder;
        Zegar zegar;
        Magazyn magazyn(folder.sciezki(), zegar);
        magazyn.uruchom();
        // The clock is set after uruchom, yet the next query sees it, so the database reads the
        // clock at query time.
        zegar.ustaw(chwila(lokalnie));

        magazyn.zapytania.otworz(QStringLiteral("SELECT date('now','localtime'), datetime('now'), julianday('now')"));
        QCOMPARE(magazyn.zapytania.wartosc(0, 0).toString(), dataLokalna);
        QCOMPARE(magazyn.zapytania.wartosc(0, 1).toString(), czasUtc);
        // 2440587.5 is the Julian day of the Unix epoch. Dividing milliseconds by 86,400,000
        // converts them to days.
        const double oczekiwanyJulian =
            2440587.5 + static_cast<double>(chwila(lokalnie).toMSecsSinceEpoch()) / 86400000.0;
        // The tolerance of 1e-6 days is under 0.1 s.
        QVERIFY(qAbs(magazyn.zapytania.wartosc(0, 2).toDouble() - oczekiwanyJulian) < 1e-6);
        QCOMPARE(zegar.teraz(), chwila(lokalnie));
    }

    void puszczony_zegar_wraca_do_czasu_systemu() {
        Zegar zegar;
        zegar.ustaw(chwila(QStringLiteral("2001-01-01 00:00:00")));
        zegar.puscWolno();
        // Allows 5 s between the two readings of system time.
        QVERIFY(qAbs(zegar.teraz().secsTo(QDateTime::currentDateTime())) < 5);
    }
};

QTEST_GUILESS_MAIN(TestZegar)
#include "tst_zegar.moc"
