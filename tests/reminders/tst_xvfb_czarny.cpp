#include "reminders/okna/OknoCzarnegoEkranu.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

// Czarny ekran na prawdziwym serwerze X: to, co widać na ekranie, czytane z okna głównego X.
class TestCzarny : public QObject {
    Q_OBJECT

    enum class Zamkniecie { m_zamykanie, Esc, X };

    QWidget m_inneOkno; // zwykłe białe okno, które czarny ekran ma przykryć
    const QPoint m_punktInnegoOkna{150, 400};

    static QImage ekran() { return QGuiApplication::primaryScreen()->grabWindow(0).toImage(); }
    static bool czarny(QRgb p) { return qRed(p) < 16 && qGreen(p) < 16 && qBlue(p) < 16; }
    static bool bialy(QRgb p) { return qRed(p) > 240 && qGreen(p) > 240 && qBlue(p) > 240; }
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
    bool inneOknoWidac() const { return bialy(ekran().pixel(m_punktInnegoOkna)); }

private slots:
    void initTestCase() {
        QPalette p = m_inneOkno.palette();
        p.setColor(QPalette::Window, Qt::white);
        m_inneOkno.setPalette(p);
        m_inneOkno.setAutoFillBackground(true);
        m_inneOkno.setGeometry(100, 350, 400, 300);
        m_inneOkno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_inneOkno));
        QTRY_VERIFY(inneOknoWidac());
    }

    void godzina_na_srodku_calego_czarnego_ekranu() {
        OknoCzarnegoEkranu okno;
        okno.pokazGodzine(14, 0);
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QVERIFY(okno.windowFlags().testFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint));
        const QRect obszarEkranu = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(okno.frameGeometry(), obszarEkranu);

        QCOMPARE(okno.m_napisGodziny->text(), QStringLiteral("Godzina: 14:00"));
        QCOMPARE(okno.m_napisGodziny->font().pixelSize(), 64);
        QVERIFY((okno.m_napisGodziny->geometry().center() - okno.rect().center()).manhattanLength() <= 2);
        QCOMPARE(okno.m_podpowiedz->text(), QStringLiteral("Klawisz ESC - wyjście"));
        QCOMPARE(okno.m_podpowiedz->pos(), QPoint(10, 6));
        QCOMPARE(okno.m_krzyzyk->text(), QStringLiteral("X"));
        QCOMPARE(okno.m_krzyzyk->geometry().right() + 1, okno.width() - 10);
        QCOMPARE(okno.m_krzyzyk->y(), 5);
        QCOMPARE(okno.m_krzyzyk->cursor().shape(), Qt::PointingHandCursor);

        // Na prawdziwym ekranie: czerń także tam, gdzie było inne okno, i biały napis godziny.
        QTRY_VERIFY(!inneOknoWidac());
        const QImage obraz = ekran();
        QVERIFY(czarny(obraz.pixel(m_punktInnegoOkna)));
        QVERIFY(czarny(obraz.pixel(obszarEkranu.width() - 2, obszarEkranu.height() - 2)));
        QVERIFY(cosBialegoW(obraz, okno.m_napisGodziny->geometry()));
        QVERIFY(cosBialegoW(obraz, okno.m_krzyzyk->geometry()));
        const QString zrzut = qEnvironmentVariable("NOTULNIK_ZRZUT");
        if (!zrzut.isEmpty()) {
            obraz.save(zrzut);
        }
    }

    void zamyka_sie_data() {
        QTest::addColumn<Zamkniecie>("sposob");
        QTest::newRow("licznik m_zamykanie") << Zamkniecie::m_zamykanie;
        QTest::newRow("klawisz Esc") << Zamkniecie::Esc;
        QTest::newRow("kliknięcie X") << Zamkniecie::X;
    }
    void zamyka_sie() {
        QFETCH(Zamkniecie, sposob);
        OknoCzarnegoEkranu okno;
        okno.ustawCzasEkran(sposob == Zamkniecie::m_zamykanie ? 500 : 1500);
        okno.pokazGodzine(0, 0);
        okno.m_zamykanie.start(); // jak takt godzinowy po pokazaniu
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QCOMPARE(okno.m_napisGodziny->text(), QStringLiteral("Godzina: 0:00"));
        QTRY_VERIFY(!inneOknoWidac());

        if (sposob == Zamkniecie::Esc) {
            QTest::keyClick(&okno, Qt::Key_Escape);
            QVERIFY(!okno.isVisible());
        } else if (sposob == Zamkniecie::X) {
            QTest::mouseClick(okno.m_krzyzyk, Qt::LeftButton);
            QVERIFY(!okno.isVisible());
        }
        QTRY_VERIFY_WITH_TIMEOUT(!okno.isVisible(), 3000);
        QTRY_VERIFY(inneOknoWidac());
        // Licznik, który przyjdzie po zamknięciu, niczego już nie pokazuje i staje.
        QTRY_VERIFY_WITH_TIMEOUT(!okno.m_zamykanie.isActive(), 3000);
        QVERIFY(!okno.isVisible());
    }

    void proba_z_pelna_godzina_zamyka_sie_sama() {
        OknoCzarnegoEkranu okno;
        okno.ustawCzasEkran(500);
        okno.pokazProbe(9);
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QCOMPARE(okno.m_napisGodziny->text(), QStringLiteral("Godzina: 9:00"));
        QCOMPARE(okno.m_zamykanieProby.interval(), 500);
        QVERIFY(!okno.m_zamykanie.isActive());
        QTRY_VERIFY_WITH_TIMEOUT(!okno.isVisible(), 3000);
        QVERIFY(!okno.m_zamykanieProby.isActive());
        QTRY_VERIFY(inneOknoWidac());
    }
};

QTEST_MAIN(TestCzarny)
#include "tst_xvfb_czarny.moc"
