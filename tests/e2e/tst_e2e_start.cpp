#include "ProgramTestowy.h"
#include "store/PlikIni.h"
#include "store/Ustawienia.h"

#include <QTest>
#include <csignal>

// Prawdziwy program w świeżym katalogu domowym: pierwszy start, start z autostartu,
// jedna kopia.
class TestStartProgramu : public QObject {
    Q_OBJECT

private slots:
    void pierwszyStart_data() {
        QTest::addColumn<bool>("ustawieniaStartowe");
        QTest::newRow("z ustawieniami startowymi") << true;
        QTest::newRow("bez ustawień startowych") << false;
    }
    void pierwszyStart() {
        QFETCH(bool, ustawieniaStartowe);
        ProgramTestowy p;
        if (!ustawieniaStartowe) {
            QFile::remove(p.program() + QStringLiteral("/ustawienia.ini"));
        }
        p.uruchom();
        QVERIFY(p.czekajNaStan(QStringLiteral("okno"), QStringLiteral("pokazane")));
        for (const char* plik : {"baza.db", "ustawienia.ini", "list_godz.dan", "combo_godz.dan"}) {
            QVERIFY2(QFile::exists(p.dane(plik)), qPrintable(plik));
        }
        // Każdy klucz okna głównego jest w pliku.
        PlikIni ini(p.dane(QStringLiteral("ustawienia.ini")));
        for (const Ustawienia::Klucz& k : Ustawienia::klucze()) {
            if (k.grupa == Ustawienia::Grupa::OknoGlowne) {
                QCOMPARE(ini.czytajTekst(QStringLiteral("Main"), QString::fromLatin1(k.nazwa), QStringLiteral("?")),
                         QString::fromLatin1(k.domyslna));
            }
        }
        // "RunWindows" = "Tak" zapisuje wpis autostartu z tą kopią programu.
        QFile wpis(p.autostart());
        QVERIFY(wpis.open(QIODevice::ReadOnly));
        QVERIFY(wpis.readAll().contains(("Exec=\"" + p.program() + "/notulnik_app\" /ukryj").toUtf8()));
        QProcess walidator;
        walidator.start(QStringLiteral("desktop-file-validate"), {p.autostart()});
        QVERIFY(walidator.waitForFinished(10000));
        QCOMPARE(walidator.exitCode(), 0);
    }

    // Dwie kopie obok siebie (osobne katalogi domowe): z autostartu i z menu.
    void sprawdzenieStartoweTylkoZAutostartu() {
        ProgramTestowy autostart, menu;
        autostart.uruchom({QStringLiteral("/ukryj")});
        menu.uruchom();
        QVERIFY(menu.czekajNaStan(QStringLiteral("okno"), QStringLiteral("pokazane")));
        QVERIFY(autostart.czekajNaStan(QStringLiteral("sprawdzenia"), QStringLiteral("0")));
        // Bez zasobnika (offscreen) ukryty start zostaje zminimalizowany, nie pokazany.
        QCOMPARE(autostart.stan(QStringLiteral("okno")), QStringLiteral("zminimalizowane"));
        QTest::qWait(5000);
        QCOMPARE(autostart.stan(QStringLiteral("sprawdzenia")), QStringLiteral("0"));
        QVERIFY(autostart.czekajNaStan(QStringLiteral("sprawdzenia"), QStringLiteral("1"), 10000));
        QCOMPARE(autostart.stan(QStringLiteral("ostatnie")), QStringLiteral(" - start systemu Windows"));
        QCOMPARE(menu.stan(QStringLiteral("sprawdzenia")), QStringLiteral("0"));
        // Sprawdzenie naprawdę przeszło: licznik dnia i jego data zapisane w ustawieniach.
        const PlikIni poAutostarcie(autostart.dane(QStringLiteral("ustawienia.ini")));
        QCOMPARE(poAutostarcie.czytajLiczbe(QStringLiteral("Main"), QStringLiteral("licznik"), -1), 1);
        QCOMPARE(poAutostarcie.czytajDate(QStringLiteral("Main"), QStringLiteral("data_razy"), {}),
                 QDate::currentDate());
        const PlikIni poMenu(menu.dane(QStringLiteral("ustawienia.ini")));
        QCOMPARE(poMenu.czytajLiczbe(QStringLiteral("Main"), QStringLiteral("licznik"), -1), 0);
    }

    void drugiStartZostawiaJednaKopie_data() {
        QTest::addColumn<QStringList>("argumenty");
        QTest::addColumn<bool>("zatrzymanaPierwsza");
        QTest::newRow("z menu") << QStringList{} << false;
        QTest::newRow("z autostartu") << QStringList{QStringLiteral("/ukryj")} << false;
        QTest::newRow("ponowne uruchomienie") << QStringList{QStringLiteral("/pid:1")} << false;
        QTest::newRow("pierwsza nie odpowiada") << QStringList{} << true;
    }
    void drugiStartZostawiaJednaKopie() {
        QFETCH(QStringList, argumenty);
        QFETCH(bool, zatrzymanaPierwsza);
        ProgramTestowy p;
        QProcess* pierwsza = p.uruchom();
        QVERIFY(p.czekajNaStan(QStringLiteral("okno"), QStringLiteral("pokazane")));
        if (zatrzymanaPierwsza) {
            ::kill(static_cast<pid_t>(pierwsza->processId()), SIGSTOP);
        }
        QProcess* druga = p.uruchom(argumenty);
        QVERIFY(pierwsza->waitForFinished(30000));
        QCOMPARE(druga->state(), QProcess::Running);
        // Świeża kopia jest pokazana, nawet gdy przyszła z "/ukryj".
        QVERIFY(p.czekajNaStan(QStringLiteral("okno"), QStringLiteral("pokazane")));
        QCOMPARE(druga->state(), QProcess::Running);
    }
};

QTEST_GUILESS_MAIN(TestStartProgramu)
#include "tst_e2e_start.moc"
