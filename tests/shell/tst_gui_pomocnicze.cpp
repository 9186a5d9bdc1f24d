/*
 * Checks two shared helpers with table-driven cases. Scale converts a length given for 96 dpi to
 * another dpi and rounds halves away from zero. IsDigitsOnly accepts only non-empty text made of
 * ASCII digits.
 */
#include "shell/Pomocnicze.h"

#include <QTest>

// Wspólne drobiazgi: przeliczanie długości na dpi ekranu i test "same cyfry".
class TestPomocnicze : public QObject {
    Q_OBJECT

private slots:
    void skala_data() {
        QTest::addColumn<int>("wartosc");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("wynik");
        // 10 × 120 / 96 = 12.5, which rounds up to 13. The rows at 144 dpi give ±1.5, which round
        // to ±2, so negative halves also move away from zero.
        QTest::newRow("10 przy 120") << 10 << 120 << 13;
        QTest::newRow("12 przy 120") << 12 << 120 << 15;
        QTest::newRow("10 przy 96") << 10 << 96 << 10;
        QTest::newRow("12 przy 144") << 12 << 144 << 18;
        QTest::newRow("połówka od zera") << 1 << 144 << 2;
        QTest::newRow("ujemna połówka od zera") << -1 << 144 << -2;
    }
    void skala() {
        QFETCH(int, wartosc);
        QFETCH(int, dpi);
        QFETCH(int, wynik);
        QCOMPARE(Scale(wartosc, dpi), wynik);
    }

    void sameCyfry_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("wynik");
        QTest::newRow("pusty") << "" << false;
        QTest::newRow("z literą") << "12a" << false;
        QTest::newRow("zero na początku") << "07" << true;
        QTest::newRow("spacja") << "1 2" << false;
        // U+0663 is a Unicode decimal digit, yet the expected result is false, so only '0' to '9'
        // count.
        QTest::newRow("cyfra arabsko-indyjska") << QString(QChar(0x0663)) << false;
    }
    void sameCyfry() {
        QFETCH(QString, tekst);
        QFETCH(bool, wynik);
        QCOMPARE(IsDigitsOnly(tekst), wynik);
    }
};

QTEST_MAIN(TestPomocnicze)
#include "tst_gui_pomocnicze.moc"
