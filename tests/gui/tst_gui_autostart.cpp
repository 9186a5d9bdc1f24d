/*
 * Tests Autostart's desktop entry. wlacz writes the file at a given path with a quoted Exec line,
 * which is checked line by line and by the desktop-file-validate tool. przelaczAutostart ties that
 * file to the RunWindows setting. m_katalog is shared by all test functions, so each uses its own
 * file path.
 */
#include "gui/Autostart.h"
#include "settings/Ustawienia.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Wpis autostartu: poprawny plik Desktop Entry dla każdej ścieżki programu,
// zapisywany przy zaznaczeniu, usuwany przy odznaczeniu, razem z "RunWindows".
class TestAutostart : public QObject {
    Q_OBJECT

    QTemporaryDir m_katalog;

    // Returns the first line that starts with the given prefix, or an empty string when none does.
    static QString linia(const QString& tresc, const QString& poczatek) {
        for (const QString& l : tresc.split(u'\n')) {
            if (l.startsWith(poczatek)) {
                return l;
            }
        }
        return {};
    }

private slots:
    void wpisDlaSciezki_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("exec");
        // In each expected Exec value, a quote or dollar in the path gets two backslashes in front
        // of it, a backslash becomes four, and a percent sign is doubled. Under the Desktop Entry
        // rules these characters are escaped inside a quoted argument, and that escaping backslash
        // is escaped again as part of the string value.
        QTest::newRow("zwykła") << "/opt/notulnik/notulnik_app"
                                << "Exec=\"/opt/notulnik/notulnik_app\" /ukryj";
        QTest::newRow("spacja i polskie litery") << "/home/żaneta/Moje programy/notulnik_app"
                                                 << "Exec=\"/home/żaneta/Moje programy/notulnik_app\" /ukryj";
        QTest::newRow("cudzysłów i dolar") << "/opt/a\"b$c/notulnik_app"
                                           << "Exec=\"/opt/a\\\\\"b\\\\$c/notulnik_app\" /ukryj";
        QTest::newRow("ukośnik wsteczny") << "/opt/a\\b/notulnik_app"
                                          << "Exec=\"/opt/a\\\\\\\\b/notulnik_app\" /ukryj";
        QTest::newRow("procent") << "/opt/100%/notulnik_app"
                                 << "Exec=\"/opt/100%%/notulnik_app\" /ukryj";
    }
    void wpisDlaSciezki() {
        QFETCH(QString, program);
        QFETCH(QString, exec);
        // The autostart subfolder does not exist beforehand, so the test also shows that wlacz
        // creates missing folders.
        const QString plik = m_katalog.filePath(QStringLiteral("autostart/kalendarz-notulnik.desktop"));
        Autostart autostart(plik, program);
        autostart.wlacz();
        QFile f(plik);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString tresc = QString::fromUtf8(f.readAll());
        QCOMPARE(linia(tresc, QStringLiteral("Exec=")), exec);
        QCOMPARE(linia(tresc, QStringLiteral("Name=")), QStringLiteral("Name=Kalendarz & Notulnik"));
        QCOMPARE(linia(tresc, QStringLiteral("Type=")), QStringLiteral("Type=Application"));
        // Ta sama ikona co w menu programów po instalacji z pakietu.
        QCOMPARE(linia(tresc, QStringLiteral("Icon=")), QStringLiteral("Icon=kalendarz-notulnik"));

        QProcess walidator;
        // Needs desktop-file-validate on PATH; if the tool cannot start, the wait fails. The check
        // passes only on exit code 0 with no output at all, so warnings fail it too.
        walidator.start(QStringLiteral("desktop-file-validate"), {plik});
        QVERIFY(walidator.waitForFinished(10000));
        const QByteArray uwagi = walidator.readAllStandardOutput() + walidator.readAllStandardError();
        QVERIFY2(walidator.exitCode() == 0 && uwagi.trimmed().isEmpty(), uwagi.constData());
    }

    // Program przeniesiony do innego folderu: następny start zapisuje wpis z nową ścieżką.
    void przeniesionyProgramOdnawiaWpis() {
        const QString plik = m_katalog.filePath(QStringLiteral("przeniesiony/kalendarz-notulnik.desktop"));
        // The second wlacz overwrites the file written by the first.
        Autostart(plik, QStringLiteral("/stary/notulnik_app")).wlacz();
        Autostart(plik, QStringLiteral("/nowy/notulnik_app")).wlacz();
        QFile f(plik);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(linia(QString::fromUtf8(f.readAll()), QStringLiteral("Exec=")),
                 QStringLiteral("Exec=\"/nowy/notulnik_app\" /ukryj"));
    }

    void zaznaczenieIOdznaczenie() {
        QTemporaryDir dane;
        Ustawienia ustawienia(dane.filePath(QStringLiteral("ustawienia.ini")));
        ustawienia.zapewnijIOdczytaj(Ustawienia::Grupa::OknoGlowne);
        Autostart autostart(m_katalog.filePath(QStringLiteral("a/b/kalendarz-notulnik.desktop")),
                            QStringLiteral("/opt/notulnik_app"));
        // Switching off with no file present is not an error, and it still writes RunWindows=Nie
        // under Main.
        przelaczAutostart(autostart, ustawienia, false);
        QVERIFY(!autostart.jest()); // brak wpisu to nie błąd
        QCOMPARE(ustawienia.INI.czytajTekst(QStringLiteral("Main"), QStringLiteral("RunWindows"), {}),
                 QStringLiteral("Nie"));
        // Switching on creates the file and sets the flag, and switching off removes the file and
        // clears the flag again.
        przelaczAutostart(autostart, ustawienia, true);
        QVERIFY(autostart.jest());
        QVERIFY(ustawienia.RunWindows);
        przelaczAutostart(autostart, ustawienia, false);
        QVERIFY(!autostart.jest());
        QVERIFY(!ustawienia.RunWindows);
    }
};

// Uses a full application, because the tests link GUI code.
QTEST_MAIN(TestAutostart)
#include "tst_gui_autostart.moc"
