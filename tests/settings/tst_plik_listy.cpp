/*
 * Round-trips list files through PlikListy. Raw bytes are written to a temporary file, read with
 * wczytaj and compared as entries, then saved back with zapisz and compared as bytes. Data rows
 * cover UTF-8 with and without a BOM, Windows-1250, UTF-16 in both byte orders, and a U+FEFF
 * character right after the BOM. Further rows cover LF, CR and mixed line ends, a missing final
 * newline, empty lines and an empty file. Line ends come back as CRLF in every row, while the
 * encoding and BOM are kept; a failed save must throw and leave the previous file and no extra
 * files.
 */
#include "SrodowiskoBazy.h"
#include "settings/PlikListy.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Pliki list ".dan": odczyt w każdym kodowaniu i z każdym końcem wiersza, zapis w kodowaniu odczytu.
class TestPlikListy : public QObject {
    Q_OBJECT

private slots:
    void odczyt_i_zapis_data() {
        QTest::addColumn<QByteArray>("plik");
        QTest::addColumn<QStringList>("wpisy");
        QTest::addColumn<QByteArray>("poZapisie");
        const QStringList polskie = {QStringLiteral("Zażółć"), QStringLiteral("gęślą jaźń")};
        // The expected entries and bytes come from the same text, so input and output of these
        // rows follow from one string.
        const QByteArray utf8 = QStringLiteral("Zażółć\r\ngęślą jaźń\r\n").toUtf8();
        QTest::newRow("UTF-8 bez znacznika") << utf8 << polskie << utf8;
        QTest::newRow("UTF-8 ze znacznikiem")
            << QByteArray("\xEF\xBB\xBF") + utf8 << polskie << QByteArray("\xEF\xBB\xBF") + utf8;
        const QByteArray cp1250("Za\xBF\xF3\xB3\xE6\r\ng\xEA\x9Cl\xB9 ja\x9F\xF1\r\n");
        QTest::newRow("Windows-1250 (niepoprawne UTF-8)") << cp1250 << polskie << cp1250;
        // UTF-16 built by hand: the BOM, then each code unit with the low byte first; every
        // character here fits in one code unit.
        QByteArray utf16le("\xFF\xFE");
        for (QChar z : QStringLiteral("Zażółć\r\ngęślą jaźń\r\n")) {
            utf16le.append(char(z.unicode() & 0xFF)).append(char(z.unicode() >> 8));
        }
        QTest::newRow("UTF-16 LE ze znacznikiem") << utf16le << polskie << utf16le;
        // The same text with each code unit's high byte first.
        QByteArray utf16be("\xFE\xFF");
        for (QChar z : QStringLiteral("Zażółć\r\ngęślą jaźń\r\n")) {
            utf16be.append(char(z.unicode() >> 8)).append(char(z.unicode() & 0xFF));
        }
        QTest::newRow("UTF-16 BE ze znacznikiem") << utf16be << polskie << utf16be;
        // Znak U+FEFF tuż za znacznikiem to treść wpisu: nie może ginąć przy każdym odczycie i zapisie.
        const QString zFeff = QStringLiteral("\uFEFFa\r\nb\r\n");
        const QStringList wpisyZFeff = {QStringLiteral("\uFEFFa"), QStringLiteral("b")};
        const QByteArray feff8 = QByteArray("\xEF\xBB\xBF") + zFeff.toUtf8();
        QTest::newRow("UTF-8: U+FEFF za znacznikiem") << feff8 << wpisyZFeff << feff8;
        QByteArray feff16le("\xFF\xFE");
        QByteArray feff16be("\xFE\xFF");
        // One loop fills both byte orders from the same text.
        for (QChar z : zFeff) {
            feff16le.append(char(z.unicode() & 0xFF)).append(char(z.unicode() >> 8));
            feff16be.append(char(z.unicode() >> 8)).append(char(z.unicode() & 0xFF));
        }
        QTest::newRow("UTF-16 LE: U+FEFF za znacznikiem") << feff16le << wpisyZFeff << feff16le;
        QTest::newRow("UTF-16 BE: U+FEFF za znacznikiem") << feff16be << wpisyZFeff << feff16be;
        const QStringList godziny = {QStringLiteral("01:00"), QStringLiteral("02:00"), QStringLiteral("03:00")};
        const QByteArray godzinyCrLf("01:00\r\n02:00\r\n03:00\r\n");
        // LF-only and CR-only inputs both read as three entries and are written back with CRLF.
        QTest::newRow("same LF") << QByteArray("01:00\n02:00\n03:00\n") << godziny << godzinyCrLf;
        QTest::newRow("same CR") << QByteArray("01:00\r02:00\r03:00\r") << godziny << godzinyCrLf;
        QTest::newRow("bez końcowego znaku nowego wiersza")
            << QByteArray("01:00\r\n02:00\n03:00") << godziny << godzinyCrLf;
        // Empty lines stay entries whatever their line end: "a", CRLF, bare CRLF, bare LF, "b"
        // gives the four entries a, empty, empty, b.
        QTest::newRow("puste wiersze są wpisami")
            << QByteArray("a\r\n\r\n\nb\r\n")
            << QStringList{QStringLiteral("a"), QString(), QString(), QStringLiteral("b")}
            << QByteArray("a\r\n\r\n\r\nb\r\n");
        // An empty file gives no entries and saves to zero bytes, while a lone CRLF gives one
        // empty entry.
        QTest::newRow("pusty plik") << QByteArray() << QStringList() << QByteArray();
        QTest::newRow("sam znak nowego wiersza") << QByteArray("\r\n") << QStringList{QString()} << QByteArray("\r\n");
    }

    void odczyt_i_zapis() {
        QFETCH(QByteArray, plik);
        QFETCH(QStringList, wpisy);
        QFETCH(QByteArray, poZapisie);
        QTemporaryDir katalog;
        const QString sciezka = katalog.filePath(QStringLiteral("lista.dan"));
        QFile f(sciezka);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(plik);
        f.close();

        // The list is const, so zapisz must be callable on a const object.
        const PlikListy lista = PlikListy::wczytaj(sciezka);
        QCOMPARE(lista.wpisy, wpisy);
        lista.zapisz(sciezka);
        QCOMPARE(czytajPlik(sciezka), poZapisie);
    }

    void zapis_w_miejsce_nie_do_zapisania_zostawia_stary_plik() {
        QTemporaryDir katalog;
        const QString sciezka = katalog.filePath(QStringLiteral("opisy.dan"));
        PlikListy lista;
        lista.wpisy = {QStringLiteral("pierwszy")};
        lista.zapisz(sciezka);
        // Katalog w miejscu pliku tymczasowego nie pozwala dokończyć zapisu.
        QVERIFY(QDir(katalog.path()).mkdir(QStringLiteral("zly")));
        lista.wpisy = {QStringLiteral("drugi")};
        // The target path is the directory just created, so the save cannot complete and must
        // throw a std::exception.
        QVERIFY_THROWS_EXCEPTION(std::exception, lista.zapisz(katalog.filePath(QStringLiteral("zly"))));
        // The earlier file keeps its content and the folder holds no other file, so no temporary
        // file is left behind.
        QCOMPARE(czytajPlik(sciezka), QByteArray("pierwszy\r\n"));
        QCOMPARE(QDir(katalog.path()).entryList(QDir::Files), QStringList{QStringLiteral("opisy.dan")});
    }
};

QTEST_GUILESS_MAIN(TestPlikListy)
#include "tst_plik_listy.moc"
