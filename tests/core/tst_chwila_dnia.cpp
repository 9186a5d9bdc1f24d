#include "core/ChwilaDnia.h"

#include <QTest>
#include <QTimeZone>

// Godzina zdarzenia w dniu zmiany czasu (strefa Europe/Warsaw): godzina z luki wiosennej wypada
// później o długość luki, jak w innych kalendarzach; w pozostałych dniach to ta sama godzina zegara.
class TestChwilaDnia : public QObject {
    Q_OBJECT

    static QDateTime utc(const QString& tekst) {
        return QDateTime::fromString(tekst, Qt::ISODate).toTimeZone(QTimeZone::utc());
    }

private slots:
    void initTestCase() { qputenv("TZ", "Europe/Warsaw"); }

    void chwila_data() {
        QTest::addColumn<QDate>("dzien");
        QTest::addColumn<QString>("godzina");
        QTest::addColumn<QDateTime>("chwila"); // w UTC
        QTest::addColumn<QString>("pokazana");
        const QDate wiosna(2027, 3, 28);
        QTest::newRow("zwykły dzień zimą") << QDate(2027, 1, 10) << "02:30" << utc("2027-01-10T01:30:00Z") << "02:30";
        QTest::newRow("zwykły dzień latem") << QDate(2027, 7, 10) << "02:30" << utc("2027-07-10T00:30:00Z") << "02:30";
        QTest::newRow("przed luką") << wiosna << "01:59" << utc("2027-03-28T00:59:00Z") << "01:59";
        QTest::newRow("początek luki") << wiosna << "02:00" << utc("2027-03-28T01:00:00Z") << "03:00";
        QTest::newRow("w luce") << wiosna << "02:30" << utc("2027-03-28T01:30:00Z") << "03:30";
        QTest::newRow("koniec luki") << wiosna << "02:59" << utc("2027-03-28T01:59:00Z") << "03:59";
        QTest::newRow("po luce") << wiosna << "03:30" << utc("2027-03-28T01:30:00Z") << "03:30";
        // Jesienią 02:30 jest dwa razy: pierwsza, jeszcze w czasie letnim.
        QTest::newRow("jesienna godzina podwójna")
            << QDate(2027, 10, 31) << "02:30" << utc("2027-10-31T00:30:00Z") << "02:30";
    }
    void chwila() {
        QFETCH(QDate, dzien);
        QFETCH(QString, godzina);
        QFETCH(QDateTime, chwila);
        QFETCH(QString, pokazana);
        const QDateTime wynik = chwilaWDniu(dzien, QTime::fromString(godzina, QStringLiteral("HH:mm")));
        QVERIFY(wynik.isValid());
        QCOMPARE(wynik.toTimeZone(QTimeZone::utc()), chwila);
        QCOMPARE(godzinaWDniu(dzien, godzina), pokazana);
    }

    // Zdarzenie bez godziny i wartość nieczytelna zostają, jakie były.
    void bezGodziny() {
        QCOMPARE(godzinaWDniu(QDate(2027, 3, 28), QString()), QString());
        QCOMPARE(godzinaWDniu(QDate(2027, 3, 28), QStringLiteral("rano")), QStringLiteral("rano"));
        QCOMPARE(godzinaWDniu(QDate(), QStringLiteral("02:30")), QStringLiteral("02:30"));
    }
};

QTEST_GUILESS_MAIN(TestChwilaDnia)
#include "tst_chwila_dnia.moc"
