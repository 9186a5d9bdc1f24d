/*
 * End-to-end check that the program counts a resume only for a PrepareForSleep signal with a false
 * argument sent by the owner of org.freedesktop.login1. initTestCase starts a private bus that the
 * whole test shares. Two named connections on that bus send the signals, and only one of them
 * claims the logind name. The program under test is pointed at the bus through
 * DBUS_SYSTEM_BUS_ADDRESS, and its counters are read back through ProgramTestowy's state queries.
 */
#include "ProgramTestowy.h"
#include "PrywatnaSzyna.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QTest>

// Wznowienie po uśpieniu na prywatnej szynie: sygnał logind od właściciela nazwy
// org.freedesktop.login1 uruchamia jedno sprawdzenie, ten sam sygnał od kogoś innego nic.
class TestWznowienie : public QObject {
    Q_OBJECT

    PrywatnaSzyna m_szyna;

    static void wyslij(QDBusConnection& polaczenie, bool zasypia) {
        QDBusMessage sygnal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                                         QStringLiteral("org.freedesktop.login1.Manager"),
                                                         QStringLiteral("PrepareForSleep"));
        // The single boolean argument is true when the system is going to sleep and false on
        // resume, so only a false value should count as a resume.
        sygnal << zasypia;
        QVERIFY(polaczenie.send(sygnal));
    }

private slots:
    void initTestCase() { m_szyna.uruchom(); }
    void cleanupTestCase() { m_szyna.zatrzymaj(); }

    void sygnalTylkoOdLogind() {
        QDBusConnection logind = QDBusConnection::connectToBus(m_szyna.adres(), QStringLiteral("logind"));
        QDBusConnection obcy = QDBusConnection::connectToBus(m_szyna.adres(), QStringLiteral("obcy"));
        QVERIFY(logind.isConnected() && obcy.isConnected());
        QVERIFY(logind.registerService(QStringLiteral("org.freedesktop.login1")));

        ProgramTestowy p;
        p.srodowisko().insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_szyna.adres());
        p.uruchom();
        // Signals go out only after the program reports its window as shown, so none is sent
        // before it has started.
        QVERIFY(p.czekajNaStan(QStringLiteral("okno"), QStringLiteral("pokazane")));

        wyslij(obcy, false);
        wyslij(logind, true); // zasypianie to nie wznowienie
        // A fixed wait, because here nothing should change: after both ignored signals the count
        // must still be 0.
        QTest::qWait(1500);
        QCOMPARE(p.stan(QStringLiteral("sprawdzenia")), QStringLiteral("0"));

        wyslij(logind, false);
        QVERIFY(p.czekajNaStan(QStringLiteral("sprawdzenia"), QStringLiteral("1"), 10000));
        QCOMPARE(p.stan(QStringLiteral("ostatnie")), QStringLiteral(" - wznowienie systemu"));
        // A second wait shows that the one resume produced exactly one check and no more.
        QTest::qWait(1000);
        QCOMPARE(p.stan(QStringLiteral("sprawdzenia")), QStringLiteral("1"));

        // Dwa wznowienia jedno po drugim to dwa sprawdzenia.
        wyslij(logind, false);
        // Both signals are sent back to back with no wait, and the count must reach 3, so neither
        // of them is merged away.
        wyslij(logind, false);
        QVERIFY(p.czekajNaStan(QStringLiteral("sprawdzenia"), QStringLiteral("3"), 10000));
    }
};

QTEST_GUILESS_MAIN(TestWznowienie)
#include "tst_e2e_wznowienie.moc"
