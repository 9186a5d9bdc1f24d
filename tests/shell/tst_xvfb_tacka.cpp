/*
 * Runs tray tests against a real system tray under Xvfb. The first test builds the main window
 * in-process, with a real Pulpit placed in the otherwise test-made Kontekst. It closes the window,
 * then checks the tray icon, its on-screen geometry and its quit action. The second test starts
 * the program as a separate process with "/ukryj" and reads its state over the program's socket.
 * initTestCase runs before both and waits until a tray is available.
 */
#include "OknoTestowe.h"
#include "ProgramTestowy.h"
#include "shell/OknoGlowne.h"
#include "shell/StartProgramu.h"
#include "shell/Tacka.h"
#include <QMenu>

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>

// Prawdziwy zasobnik na Xvfb: ikona pojawia się po zamknięciu okna, "Zakończ" kończy program,
// a start z autostartu zostaje w zasobniku bez okna.
class TestTacka : public QObject {
    Q_OBJECT

private slots:
    // The tray host may come up after the test process, so availability is polled for up to 15 s.
    // Without a tray, every later check on the icon would fail for the wrong reason.
    void initTestCase() { QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 15000); }

    void ikonaPoZamknieciuIZakoncz() {
        OknoTestowe t;
        Pulpit prawdziwy; // prawdziwy zasobnik zamiast nagrywanego pulpitu
        Kontekst kontekst{t.magazyn, t.zegar, t.wiadomosci, t.wyborPliku, prawdziwy, t.autostart};
        OknoGlowne okno(kontekst);
        StartProgramu start(kontekst, okno);
        start.uruchom(QString());
        start.pokazPoStarcie();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QVERIFY(!okno.tackaWidoczna());

        okno.close();
        QVERIFY(!okno.isVisible());
        // The icon is looked up among the window's children, so the test does not depend on
        // OknoGlowne's fields.
        auto* ikona = okno.findChild<QSystemTrayIcon*>();
        QVERIFY(ikona);
        QVERIFY(ikona->isVisible());
        QVERIFY(!ikona->icon().isNull());
        // Ikona naprawdę osadzona w zasobniku: ma miejsce na ekranie.
        QTRY_VERIFY_WITH_TIMEOUT(!ikona->geometry().isEmpty(), 10000);
        // A screenshot is taken only when NOTULNIK_ZRZUTY is set. The area is widened 40 px to the
        // left and 8 px on the other sides: an icon at (100,0) sized 24x24 gives a grab of (60,-8)
        // sized 72x40.
        const QString zrzuty = qEnvironmentVariable("NOTULNIK_ZRZUTY");
        if (!zrzuty.isEmpty()) {
            QTest::qWait(500);
            const QRect obszar = ikona->geometry().adjusted(-40, -8, 8, 8);
            QGuiApplication::primaryScreen()
                ->grabWindow(0, obszar.x(), obszar.y(), obszar.width(), obszar.height())
                .save(zrzuty + QStringLiteral("/zasobnik.png"));
        }

        // The spy must exist before trigger() so that the emission is counted; a count of 1 means
        // the quit signal came exactly once.
        QSignalSpy koniec(&okno, &OknoGlowne::zakonczenie);
        // Pierwsza pozycja menu ikony to "Zakończ".
        QAction* zakoncz = ikona->contextMenu()->actions().first();
        QCOMPARE(zakoncz->text(), QStringLiteral("Zakończ"));
        zakoncz->trigger();
        QCOMPARE(koniec.count(), 1);
    }

    void startZAutostartuWZasobniku() {
        ProgramTestowy p;
        // The process is killed explicitly and given up to 5 s to finish; any process still
        // running is also killed by ProgramTestowy's destructor.
        QProcess* proces = p.uruchom({QStringLiteral("/ukryj")});
        QVERIFY(p.czekajNaStan(QStringLiteral("tacka"), QStringLiteral("widoczna")));
        QCOMPARE(p.stan(QStringLiteral("okno")), QStringLiteral("ukryte"));
        proces->kill();
        proces->waitForFinished(5000);
    }
};

QTEST_MAIN(TestTacka)
#include "tst_xvfb_tacka.moc"
