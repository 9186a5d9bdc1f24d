#include "PamiecProcesu.h"
#include "gui/Obrazek.h"

#include <QApplication>
#include <QColorSpace>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Obrazki programu: czytane wprost swoim formatem, bez ładowania obcych wtyczek obrazków.
class TestObrazek : public QObject {
    Q_OBJECT

    static QString program(const QString& nazwa) {
        return qEnvironmentVariable("NOTULNIK_FOLDER_PROGRAMU") + QStringLiteral("/") + nazwa;
    }

private slots:
    // Start programu czyta logo PNG: wtyczki GIF i JPEG nie mają wejść do pamięci. Pierwszy przypadek,
    // zanim któryś dalszy (np. plik .jpg) sam załaduje wtyczkę.
    void bezObcychWtyczek() {
        QVERIFY(!Obrazek::wczytaj(program(QStringLiteral("icons/logo.png"))).isNull());
        QVERIFY(!odwzorowany("libqgif.so"));
        QVERIFY(!odwzorowany("libqjpeg.so"));
    }

    void obrazkiProgramu_data() {
        QTest::addColumn<QString>("nazwa");
        for (const char* n : {"icons/logo.png", "icons/lupa.png", "icons/plus.png", "icons/logo.ico"}) {
            QTest::newRow(n) << QString::fromLatin1(n);
        }
    }
    void obrazkiProgramu() {
        QFETCH(QString, nazwa);
        QVERIFY(Obrazek::czytelny(program(nazwa)));
        const QPixmap p = Obrazek::wczytaj(program(nazwa));
        QVERIFY(!p.isNull());
        // Piksel w piksel to samo, co odczyt samego Qt (PNG program czyta własną drogą). Przestrzeń barw
        // z nagłówka PNG Qt tylko zapisuje, malowanie jej nie używa.
        QImage wzor = QPixmap::fromImage(QImage(program(nazwa))).toImage();
        wzor.setColorSpace({});
        QCOMPARE(p.toImage(), wzor);
    }

    // Uszkodzony albo brakujący plik: pusty obrazek, bez zgadywania formatu po treści.
    void zlePliki() {
        QTemporaryDir d;
        QFile tekst(d.filePath(QStringLiteral("tekst.png")));
        QVERIFY(tekst.open(QIODevice::WriteOnly));
        tekst.write("to nie jest obrazek\n");
        tekst.close();
        QFile logo(program(QStringLiteral("icons/logo.png")));
        QVERIFY(logo.open(QIODevice::ReadOnly));
        QFile ucieta(d.filePath(QStringLiteral("ucieta.png")));
        QVERIFY(ucieta.open(QIODevice::WriteOnly));
        ucieta.write(logo.readAll().left(static_cast<int>(logo.size() / 2)));
        ucieta.close();
        // Prawdziwy PNG pod złym rozszerzeniem też nie przechodzi: format bierze się z nazwy.
        QVERIFY(QFile::copy(program(QStringLiteral("icons/logo.png")), d.filePath(QStringLiteral("logo.jpg"))));
        for (const QString& plik : {d.filePath(QStringLiteral("tekst.png")), d.filePath(QStringLiteral("brak.png")),
                                    d.filePath(QStringLiteral("logo.jpg"))}) {
            QVERIFY2(Obrazek::wczytaj(plik).isNull(), qPrintable(plik));
            QVERIFY2(!Obrazek::czytelny(plik), qPrintable(plik));
        }
        // Ucięty PNG ma dobry nagłówek, ale nie daje obrazka z połową śmieci.
        QVERIFY(Obrazek::wczytaj(d.filePath(QStringLiteral("ucieta.png"))).isNull());
    }
};

QTEST_MAIN(TestObrazek)
#include "tst_gui_obrazek.moc"
