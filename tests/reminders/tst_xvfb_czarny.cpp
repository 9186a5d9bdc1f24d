/*
 * Drives the full-screen black window on a real X server and judges what shows by grabbing the
 * root window, not only by widget state. A white helper window, opened once in initTestCase, sits
 * under the black screen at a known point. Each test tells covering from uncovering by sampling
 * that point's pixel. The tests find the window's labels and timers by object name and check four
 * things: the layout, the three ways of closing (timer, Esc, clicking the X label), that a late
 * timer does not reopen the window, and that a trial display closes on its own timer. Pixel checks
 * are polled with QTRY_ because the screen may update after the window reports being exposed.
 */
#include "reminders/okna/OknoCzarnegoEkranu.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>

// Czarny ekran na prawdziwym serwerze X: to, co widać na ekranie, czytane z okna głównego X.
class TestCzarny : public QObject {
    Q_OBJECT

    enum class Zamkniecie { Licznik, Esc, X };

    // Shared by all tests and shown once; its white fill is the reference that every black-screen
    // test must hide and then reveal again.
    QWidget m_inneOkno; // zwykłe białe okno, które czarny ekran ma przykryć
    // Lies inside the helper window's geometry set in initTestCase, which spans x 100..499 and y
    // 350..649, so 150 and 400 both fall inside it.
    const QPoint m_punktInnegoOkna{150, 400};

    // Window id 0 grabs the whole root window of the primary screen, so whatever any window draws
    // on top of another shows up here.
    static QImage ekran() { return QGuiApplication::primaryScreen()->grabWindow(0).toImage(); }
    // Thresholds leave room for colour conversion: every channel below 16 of 255 counts as black,
    // every channel above 240 as white.
    static bool czarny(QRgb p) { return qRed(p) < 16 && qGreen(p) < 16 && qBlue(p) < 16; }
    static bool bialy(QRgb p) { return qRed(p) > 240 && qGreen(p) > 240 && qBlue(p) > 240; }
    // Scans every pixel of the area, with right and bottom edges inclusive as QRect defines them,
    // and stops at the first white one; an empty rectangle runs no loop and yields false.
    static bool cosBialegoW(const QImage& obraz, const QRect& obszar) {
        for (int y = obszar.top(); y <= obszar.bottom(); ++y) {
            for (int x = obszar.left(); x <= obszar.right(); ++x) {
                if (bialy(obraz.pixel(x, y))) {
                    return true;
                }
            }
        }
        return false;
    }
    // Napisy i liczniki czarnego ekranu po nazwach obiektów.
    static QLabel* etykieta(const QWidget& okno, const char* nazwa) {
        // Returns null when no child label has that object name.
        return okno.findChild<QLabel*>(QString::fromUtf8(nazwa));
    }
    static QTimer* licznik(const QWidget& okno, const char* nazwa) {
        return okno.findChild<QTimer*>(QString::fromUtf8(nazwa));
    }
    // True while the sample point inside the helper window still shows white on the real screen.
    bool inneOknoWidac() const { return bialy(ekran().pixel(m_punktInnegoOkna)); }

private slots:
    void initTestCase() {
        // A palette alone does not paint a plain QWidget's background; autoFillBackground below
        // makes it fill with the white Window colour.
        QPalette p = m_inneOkno.palette();
        p.setColor(QPalette::Window, Qt::white);
        m_inneOkno.setPalette(p);
        m_inneOkno.setAutoFillBackground(true);
        m_inneOkno.setGeometry(100, 350, 400, 300);
        m_inneOkno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_inneOkno));
        // Exposure does not mean the pixels have reached the screen yet, so the white is polled
        // until it appears.
        QTRY_VERIFY(inneOknoWidac());
    }

    void godzina_na_srodku_calego_czarnego_ekranu() {
        OknoCzarnegoEkranu okno;
        okno.pokazGodzine(14, 0);
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        // testFlags requires both flags to be set: frameless and staying on top.
        QVERIFY(okno.windowFlags().testFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint));
        const QRect obszarEkranu = QGuiApplication::primaryScreen()->geometry();
        // A frame geometry equal to the screen geometry means no frame and full coverage of the
        // primary screen.
        QCOMPARE(okno.frameGeometry(), obszarEkranu);
        const QLabel* napis = etykieta(okno, "napisGodziny");
        const QLabel* podpowiedz = etykieta(okno, "podpowiedz");
        const QLabel* krzyzyk = etykieta(okno, "krzyzyk");
        QVERIFY(napis && podpowiedz && krzyzyk);
        QCOMPARE(krzyzyk->accessibleName(), QStringLiteral("X"));

        QCOMPARE(napis->text(), QStringLiteral("Godzina: 14:00"));
        QCOMPARE(napis->font().pixelSize(), 64);
        // A Manhattan distance of at most 2 pixels between the centres allows for rounding when
        // odd sizes are centred.
        QVERIFY((napis->geometry().center() - okno.rect().center()).manhattanLength() <= 2);
        QCOMPARE(podpowiedz->text(), QStringLiteral("Klawisz ESC - wyjście"));
        QCOMPARE(podpowiedz->pos(), QPoint(10, 6));
        QCOMPARE(krzyzyk->text(), QStringLiteral("X"));
        // right() is inclusive, so +1 gives the label's outer right edge, which must sit 10 pixels
        // in from the window's right edge.
        QCOMPARE(krzyzyk->geometry().right() + 1, okno.width() - 10);
        QCOMPARE(krzyzyk->y(), 5);
        QCOMPARE(krzyzyk->cursor().shape(), Qt::PointingHandCursor);

        // Na prawdziwym ekranie: czerń także tam, gdzie było inne okno, i biały napis godziny.
        QTRY_VERIFY(!inneOknoWidac());
        const QImage obraz = ekran();
        // The sample point now reads black, so the black window is drawn above the helper window.
        QVERIFY(czarny(obraz.pixel(m_punktInnegoOkna)));
        // The pixel 2 in from the bottom-right corner checks that the black reaches the far edges
        // of the screen.
        QVERIFY(czarny(obraz.pixel(obszarEkranu.width() - 2, obszarEkranu.height() - 2)));
        // Label geometry is in window coordinates; it can be used on the screen image because the
        // window frame was checked to equal the screen rectangle.
        QVERIFY(cosBialegoW(obraz, napis->geometry()));
        QVERIFY(cosBialegoW(obraz, krzyzyk->geometry()));
        // Optional screenshot for inspection, saved only when the environment variable is set.
        const QString zrzut = qEnvironmentVariable("NOTULNIK_ZRZUT");
        if (!zrzut.isEmpty()) {
            obraz.save(zrzut);
        }
    }

    void zamyka_sie_data() {
        QTest::addColumn<Zamkniecie>("sposob");
        QTest::newRow("licznik zamykania") << Zamkniecie::Licznik;
        QTest::newRow("klawisz Esc") << Zamkniecie::Esc;
        QTest::newRow("kliknięcie X") << Zamkniecie::X;
    }
    void zamyka_sie() {
        QFETCH(Zamkniecie, sposob);
        OknoCzarnegoEkranu okno;
        // The timer row gets 500 ms so it closes well within the 3000 ms wait. The Esc and X rows
        // get 1500 ms so that a close seen right after the key or click cannot come from the
        // timer.
        okno.ustawCzasEkran(sposob == Zamkniecie::Licznik ? 500 : 1500);
        okno.pokazGodzine(0, 0);
        okno.uruchomZamykanie(); // jak takt godzinowy po pokazaniu
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        // Hour 0 prints without a leading zero, as 0:00.
        QCOMPARE(etykieta(okno, "napisGodziny")->text(), QStringLiteral("Godzina: 0:00"));
        QTRY_VERIFY(!inneOknoWidac());

        if (sposob == Zamkniecie::Esc) {
            QTest::keyClick(&okno, Qt::Key_Escape);
            // Checked right after the key with no wait, so Esc must hide the window synchronously.
            QVERIFY(!okno.isVisible());
        } else if (sposob == Zamkniecie::X) {
            QTest::mouseClick(etykieta(okno, "krzyzyk"), Qt::LeftButton);
            QVERIFY(!okno.isVisible());
        }
        // For the timer row this is where the 500 ms close is awaited; the other rows already
        // pass.
        QTRY_VERIFY_WITH_TIMEOUT(!okno.isVisible(), 3000);
        QTRY_VERIFY(inneOknoWidac());
        // Licznik, który przyjdzie po zamknięciu, niczego już nie pokazuje i staje.
        QTRY_VERIFY_WITH_TIMEOUT(!licznik(okno, "zamykanie")->isActive(), 3000);
        QVERIFY(!okno.isVisible());
    }

    void proba_z_pelna_godzina_zamyka_sie_sama() {
        OknoCzarnegoEkranu okno;
        okno.ustawCzasEkran(500);
        okno.pokazProbe(9);
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QCOMPARE(etykieta(okno, "napisGodziny")->text(), QStringLiteral("Godzina: 9:00"));
        // A trial display runs on its own timer with the set 500 ms and leaves the hourly closing
        // timer stopped.
        QCOMPARE(licznik(okno, "zamykanieProby")->interval(), 500);
        QVERIFY(!licznik(okno, "zamykanie")->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(!okno.isVisible(), 3000);
        // Once the window has closed, the trial timer has stopped as well, so it will not fire
        // again.
        QVERIFY(!licznik(okno, "zamykanieProby")->isActive());
        QTRY_VERIFY(inneOknoWidac());
    }
};

QTEST_MAIN(TestCzarny)
#include "tst_xvfb_czarny.moc"
