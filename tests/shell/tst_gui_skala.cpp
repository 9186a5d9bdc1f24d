/*
 * Runs the main window under the offscreen platform with three fake screens described by a JSON
 * file that main writes. The window is moved from the first screen to another, and the test counts
 * how often ObserverEkranu emits zmianaSkali. A screen with a different logical dpi must emit it
 * once, and a screen with the same dpi must not emit it.
 */
#include "OknoTestowe.h"
#include "shell/ObserwatorEkranu.h"
#include "shell/OknoGlowne.h"
#include "shell/StartProgramu.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

// Okno przeniesione na ekran o innej skali każe uruchomić program od nowa;
// ekran o tej samej skali niczego nie zmienia. Dwa ekrany udaje wtyczka offscreen.
class TestSkala : public QObject {
    Q_OBJECT

    void przeniesNaEkran(int numer, int oczekiwane) {
        OknoTestowe t;
        OknoGlowne okno(t.kontekst);
        StartProgramu start(t.kontekst, okno);
        ObserwatorEkranu ekran(okno);
        start.uruchom(QString());
        ekran.obserwuj();
        start.pokazPoStarcie();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        // Every move therefore starts from screen A at 96 dpi.
        QCOMPARE(okno.windowHandle()->screen(), QGuiApplication::screens().at(0));
        // The spy is created only after the window is exposed, so signals sent during start-up are
        // not counted.
        QSignalSpy restart(&ekran, &ObserwatorEkranu::zmianaSkali);
        okno.windowHandle()->setScreen(QGuiApplication::screens().at(numer));
        QCOMPARE(restart.count(), oczekiwane);
    }

private slots:
    // Fails early if the platform ignored the config file; both moves index screens 1 and 2.
    void initTestCase() { QCOMPARE(QGuiApplication::screens().size(), 3); }
    void ekranOInnejSkali() { przeniesNaEkran(1, 1); }
    void ekranOTejSamejSkali() { przeniesNaEkran(2, 0); }
};

int main(int argc, char* argv[]) {
    // Trzy ekrany: 96 dpi, 144 dpi i znów 96 dpi.
    const QString plik = QDir::temp().filePath(QStringLiteral("notulnik-ekrany-%1.json").arg(getpid()));
    QFile konfiguracja(plik);
    konfiguracja.open(QIODevice::WriteOnly);
    konfiguracja.write(R"({"screens": [
        {"name": "A", "x": 0, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "B", "x": 1280, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 144, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "C", "x": 2560, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}
    ]})");
    konfiguracja.close();
    // This must be set before QApplication is constructed, because the platform plugin reads it at
    // that point.
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + plik).toLocal8Bit());
    int wynik = 0;
    {
        QApplication aplikacja(argc, argv);
        TestSkala test;
        wynik = QTest::qExec(&test, argc, argv);
    }
    // Runs after the application scope ends, so the plugin no longer needs the file.
    QFile::remove(plik);
    return wynik;
}

#include "tst_gui_skala.moc"
