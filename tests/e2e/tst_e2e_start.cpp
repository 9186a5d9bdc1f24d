#include "ProgramTestowy.h"
#include "settings/PlikIni.h"
#include "settings/Ustawienia.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLocalSocket>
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

    // Powitanie tylko przy pierwszym starcie z menu: nie z autostartu i nie wtedy, gdy plik ustawień już jest
    // (także po skasowaniu bazy, które ustawienia zostawia).
    void powitanieTylkoPrzyPierwszymStarcie_data() {
        QTest::addColumn<QStringList>("argumenty");
        QTest::addColumn<bool>("ustawieniaJuzSa");
        QTest::addColumn<QString>("okno");
        QTest::addColumn<QString>("powitanie");
        QTest::newRow("pierwszy start z menu") << QStringList{} << false << "pokazane"
                                               << "pokazane";
        QTest::newRow("pierwszy start z autostartu")
            << QStringList{QStringLiteral("/ukryj")} << false << "zminimalizowane"
            << "brak";
        QTest::newRow("ustawienia zostały, bazy brak") << QStringList{} << true << "pokazane"
                                                       << "brak";
    }
    void powitanieTylkoPrzyPierwszymStarcie() {
        QFETCH(QStringList, argumenty);
        QFETCH(bool, ustawieniaJuzSa);
        QFETCH(QString, okno);
        QFETCH(QString, powitanie);
        ProgramTestowy p;
        if (ustawieniaJuzSa) {
            QDir().mkpath(p.dane(QString()));
            QVERIFY(
                QFile::copy(p.program() + QStringLiteral("/ustawienia.ini"), p.dane(QStringLiteral("ustawienia.ini"))));
        }
        p.uruchom(argumenty);
        QVERIFY(p.czekajNaStan(QStringLiteral("okno"), okno));
        // Powitanie przychodzi po pierwszym malowaniu okna głównego.
        if (powitanie == QStringLiteral("pokazane")) {
            QVERIFY(p.czekajNaStan(QStringLiteral("powitanie"), powitanie));
        } else {
            QTest::qWait(2000);
            QCOMPARE(p.stan(QStringLiteral("powitanie")), powitanie);
        }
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
        QCOMPARE(autostart.stan(QStringLiteral("ostatnie")), QStringLiteral(" - start systemu"));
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
        QElapsedTimer czas;
        czas.start();
        QProcess* druga = p.uruchom(argumenty);
        QVERIFY(pierwsza->waitForFinished(30000));
        if (zatrzymanaPierwsza) {
            // Tylko kopię, która nie odpowiada, kończy sygnał.
            QCOMPARE(pierwsza->exitStatus(), QProcess::CrashExit);
        } else {
            // Działająca kopia kończy się sama i czysto, zanim nowa zacznie ją zabijać (po 5 s).
            QCOMPARE(pierwsza->exitStatus(), QProcess::NormalExit);
            QCOMPARE(pierwsza->exitCode(), 0);
            QVERIFY2(czas.elapsed() < 3000, qPrintable(QString::number(czas.elapsed())));
        }
        QCOMPARE(druga->state(), QProcess::Running);
        // Świeża kopia jest pokazana, nawet gdy przyszła z "/ukryj".
        QVERIFY(p.czekajNaStan(QStringLiteral("okno"), QStringLiteral("pokazane")));
        QCOMPARE(druga->state(), QProcess::Running);
    }

    // Opcja z jednym myślnikiem, której nie zna ani program, ani Qt: odmowa z kodem 2, a działająca kopia
    // zostaje nietknięta. Opcja Qt (-platform) przechodzi i zastępuje kopię jak każdy start z oknem.
    void nieznanaOpcjaZJednymMyslnikiem_data() {
        QTest::addColumn<QStringList>("argumenty");
        QTest::newRow("-x") << QStringList{QStringLiteral("-x")};
        QTest::newRow("po /ukryj") << QStringList{QStringLiteral("/ukryj"), QStringLiteral("-ukryj")};
        QTest::newRow("po opcji Qt") << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"),
                                                    QStringLiteral("-x")};
    }
    void nieznanaOpcjaZJednymMyslnikiem() {
        QFETCH(QStringList, argumenty);
        ProgramTestowy p;
        QProcess* pierwsza = p.uruchom();
        QVERIFY(p.czekajNaStan(QStringLiteral("okno"), QStringLiteral("pokazane")));
        QProcess* druga = p.uruchom(argumenty);
        QVERIFY(druga->waitForFinished(30000));
        const QString bledy = QString::fromUtf8(druga->readAllStandardError());
        QCOMPARE(druga->exitStatus(), QProcess::NormalExit);
        QVERIFY2(druga->exitCode() == 2, qPrintable(bledy));
        QVERIFY2(bledy.contains(QStringLiteral("Nieznana opcja „%1”").arg(argumenty.last())), qPrintable(bledy));
        QVERIFY2(bledy.contains(QStringLiteral("kalendarz-notulnik --help")), qPrintable(bledy));
        QCOMPARE(pierwsza->state(), QProcess::Running);
        QCOMPARE(p.stan(QStringLiteral("okno")), QStringLiteral("pokazane"));

        QProcess* zQt = p.uruchom({QStringLiteral("-platform"), QStringLiteral("offscreen")});
        QVERIFY(pierwsza->waitForFinished(30000));
        QVERIFY(p.czekajNaStan(QStringLiteral("okno"), QStringLiteral("pokazane")));
        QCOMPARE(zQt->state(), QProcess::Running);
    }

    // Kopia zabita bez sprzątania zostawia blokadę i gniazdo; następna zajmuje miejsce od razu,
    // bez czekania na odpowiedź ani kończenia kogokolwiek.
    void zabitaKopiaNieBlokujeNastepnej() {
        ProgramTestowy p;
        QProcess* zabita = p.uruchom();
        QVERIFY(p.czekajNaStan(QStringLiteral("okno"), QStringLiteral("pokazane")));
        zabita->kill();
        QVERIFY(zabita->waitForFinished(10000));
        QVERIFY(QFile::exists(p.runtime() + QStringLiteral("/kalendarz-notulnik.lock")));
        QVERIFY(QFile::exists(p.runtime() + QStringLiteral("/kalendarz-notulnik.sock")));
        QElapsedTimer czas;
        czas.start();
        QProcess* nastepna = p.uruchom({QStringLiteral("/ukryj")});
        // Zastąpiona kopia byłaby pokazana; jedyna z "/ukryj" zostaje zminimalizowana.
        QVERIFY(p.czekajNaStan(QStringLiteral("okno"), QStringLiteral("zminimalizowane")));
        QVERIFY2(czas.elapsed() < 5000, qPrintable(QString::number(czas.elapsed())));
        QCOMPARE(nastepna->state(), QProcess::Running);
    }

    // Polecenie "zakoncz" przez gniazdo (tak nowa kopia każe starej odejść): koniec od razu,
    // z kodem 0, po sprzątnięciu blokady i gniazda, bez względu na to, czy okno jest pokazane.
    void polecenieZakonczeniaNicNieAnuluje_data() {
        QTest::addColumn<QStringList>("argumenty");
        QTest::addColumn<QString>("okno"); // pusty: kopia czeka na komunikacie startowym, okna jeszcze nie ma
        QTest::newRow("okno pokazane") << QStringList{} << QStringLiteral("pokazane");
        QTest::newRow("start ukryty") << QStringList{QStringLiteral("/ukryj")} << QStringLiteral("zminimalizowane");
        QTest::newRow("komunikat startowy") << QStringList{} << QString();
    }
    void polecenieZakonczeniaNicNieAnuluje() {
        QFETCH(QStringList, argumenty);
        QFETCH(QString, okno);
        ProgramTestowy p;
        if (okno.isEmpty()) {
            // Baza, która nie jest bazą: start odsuwa ją i mówi o tym w okienku, zanim powstanie okno główne.
            QVERIFY(QDir().mkpath(p.dane(QString())));
            QFile baza(p.dane(QStringLiteral("baza.db")));
            QVERIFY(baza.open(QIODevice::WriteOnly) && baza.write(QByteArray(4096, 'x')) == 4096);
        }
        QProcess* program = p.uruchom(argumenty);
        if (okno.isEmpty()) {
            QTRY_VERIFY_WITH_TIMEOUT(
                !QDir(p.dane(QString())).entryList({QStringLiteral("baza-uszkodzona-*")}).isEmpty(), 10000);
            QTest::qWait(1000);
            QCOMPARE(p.stan(QStringLiteral("okno")), QString());
        } else {
            QVERIFY(p.czekajNaStan(QStringLiteral("okno"), okno));
        }
        QLocalSocket gniazdo;
        gniazdo.connectToServer(p.runtime() + QStringLiteral("/kalendarz-notulnik.sock"));
        QVERIFY(gniazdo.waitForConnected(1000));
        QElapsedTimer czas;
        czas.start();
        gniazdo.write("zakoncz\n");
        QVERIFY(gniazdo.waitForBytesWritten(1000));
        QVERIFY(program->waitForFinished(10000));
        QVERIFY2(czas.elapsed() < 1000, qPrintable(QString::number(czas.elapsed())));
        QCOMPARE(program->exitStatus(), QProcess::NormalExit);
        QCOMPARE(program->exitCode(), 0);
        // Blokada i gniazdo znikają dopiero w destruktorach, po ustawieniach i bazie.
        QVERIFY(!QFile::exists(p.runtime() + QStringLiteral("/kalendarz-notulnik.lock")));
        QVERIFY(!QFile::exists(p.runtime() + QStringLiteral("/kalendarz-notulnik.sock")));
        QVERIFY(!QFile::exists(p.dane(QStringLiteral("baza.db-journal"))));
    }
};

QTEST_GUILESS_MAIN(TestStartProgramu)
#include "tst_e2e_start.moc"
