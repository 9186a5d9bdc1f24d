/*
 * Installs the build tree once into a temporary prefix in initTestCase, then checks that install
 * from several sides. It looks at the expected files and the relative command link, loads the
 * modules from their installed location, and validates the desktop and AppStream files. It also
 * starts the installed command, reads ELF dependencies with readelf, runs the uninstaller outside
 * a package and builds a Debian package with cpack. Most slots read from m_prefiks, so they depend
 * on the install step. wykonaj runs the external tools and turns a nonzero exit, a crash or a
 * timeout into a test failure that carries the tool's merged output.
 */
#include "KluczeTestowe.h"
#include "ProgramTestowy.h"
#include "backup/ArchiwumZip.h"
#include "core/Blad.h"
#include "core/Modul.h"
#include "core/Sciezki.h"
#include "reminders/OdtwarzaczKurantu.h"
#include "update/Podpis.h"
#include "core/Transfer.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>

// Instalacja do tymczasowego prefiksu, program uruchomiony poleceniem z PATH
// na świeżym koncie, deinstalator poza pakietem i zawartość pakietu Debiana.
class TestInstalacji : public QObject {
    Q_OBJECT

    QTemporaryDir m_prefiks;

    // NOTULNIK_KATALOG_BUDOWY is a string macro naming the build tree that both cmake --install
    // and cpack read.
    static QString budowa() { return QStringLiteral(NOTULNIK_KATALOG_BUDOWY); }

    // Polecenie z wyjściem; błąd testu, gdy skończy się inaczej niż kodem 0.
    static QByteArray wykonaj(const QString& program, const QStringList& argumenty, int ms = 120000) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, argumenty);
        // A timeout, a crash or any nonzero code fails the current test. qFail only records the
        // failure and does not stop the caller, so the caller carries on with an empty result and
        // its later checks may fail as well.
        if (!p.waitForFinished(ms) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            QTest::qFail(qPrintable(program + u' ' + argumenty.join(u' ') + u'\n' + QString::fromUtf8(p.readAll())),
                         __FILE__, __LINE__);
            return {};
        }
        return p.readAll();
    }

    // Paths are relative to the prefix: "bin/kalendarz-notulnik" becomes
    // <prefix>/bin/kalendarz-notulnik.
    QString zainstalowany(const QString& sciezka) const { return m_prefiks.filePath(sciezka); }

    // Pliki, które musi mieć każda instalacja (względem prefiksu, bez "/usr").
    static QStringList plikiInstalacji() {
        QStringList pliki{QStringLiteral("bin/kalendarz-notulnik"),
                          QStringLiteral("share/applications/kalendarz-notulnik.desktop"),
                          QStringLiteral("share/metainfo/pl.notulnik.KalendarzNotulnik.metainfo.xml"),
                          QStringLiteral("share/doc/kalendarz-notulnik/copyright"),
                          QStringLiteral("share/man/man1/kalendarz-notulnik.1.gz")};
        // Program-private files live under lib/kalendarz-notulnik. pakietDebiana reuses this same
        // list and puts ./usr/ in front of each entry.
        for (const char* p : {"notulnik_app", "baza.db", "lista.sql", "lista2.sql", "ustawienia.ini", "list_godz.dan",
                              "combo_godz.dan", "opisy.dan", "unins000", "icons/lupa.png", "icons/logo.png",
                              "dzwieki/0.mp3", "dzwieki/23.mp3", "libnotulnik_logic.so", "moduly/okna.so",
                              "moduly/kurant.so", "moduly/zip.so", "moduly/siec.so", "moduly/podpis.so"}) {
            pliki << QStringLiteral("lib/kalendarz-notulnik/") + QLatin1String(p);
        }
        // One PNG per hicolor size. %1 is used twice, so 16 gives
        // share/icons/hicolor/16x16/apps/kalendarz-notulnik.png.
        for (int r : {16, 24, 32, 48, 64, 128, 256}) {
            pliki << QStringLiteral("share/icons/hicolor/%1x%1/apps/kalendarz-notulnik.png").arg(r);
        }
        return pliki;
    }

private slots:
    void initTestCase() {
        // Runs once before the test slots, and if it fails QTest skips all of them.
        wykonaj(QStringLiteral("cmake"),
                {QStringLiteral("--install"), budowa(), QStringLiteral("--prefix"), m_prefiks.path()});
    }

    void plikiNaMiejscu() {
        for (const QString& plik : plikiInstalacji()) {
            QVERIFY2(QFileInfo::exists(zainstalowany(plik)), qPrintable(plik));
        }
        // The imieniny folder is checked only for being non-empty; its files are not listed.
        QVERIFY(!QDir(zainstalowany(QStringLiteral("lib/kalendarz-notulnik/imieniny"))).isEmpty());
        // Polecenie w PATH to dowiązanie względne do pliku wykonywalnego w folderze programu.
        const QFileInfo polecenie(zainstalowany(QStringLiteral("bin/kalendarz-notulnik")));
        QVERIFY(polecenie.isSymLink());
        // A relative link still works when the whole prefix is moved or packaged. pakietDebiana
        // checks the same link as ../lib/... inside the archive.
        QVERIFY(std::filesystem::read_symlink(polecenie.filePath().toStdString()).is_relative());
        // Comparing canonical paths resolves the link, so it must lead to notulnik_app itself.
        QCOMPARE(polecenie.canonicalFilePath(),
                 QFileInfo(zainstalowany(QStringLiteral("lib/kalendarz-notulnik/notulnik_app"))).canonicalFilePath());
        // Unlike the modules checked in modulyZInstalacji, the uninstaller must keep its
        // executable bit.
        QVERIFY(QFileInfo(zainstalowany(QStringLiteral("lib/kalendarz-notulnik/unins000"))).isExecutable());
    }

    // Zainstalowane moduły (okrojone, bez prawa wykonania) ładują się: archiwum przechodzi tam i z powrotem,
    // odtwarzacz kurantu ma swoją fabrykę.
    void modulyZInstalacji() {
        // Sciezki is built from the installed program folder and a data folder inside the prefix,
        // so modules are found in the install rather than in the build tree.
        const Sciezki s = Sciezki::zFolderow(zainstalowany(QStringLiteral("lib/kalendarz-notulnik")),
                                             zainstalowany(QStringLiteral("dane")));
        for (const QString& plik :
             {Modul::plik(s, QStringLiteral("okna")), Modul::plik(s, QStringLiteral("kurant")),
              Modul::plik(s, QStringLiteral("zip")), Modul::plik(s, QStringLiteral("siec")),
              Modul::plik(s, QStringLiteral("podpis")), s.program(QStringLiteral("libnotulnik_logic.so"))}) {
            const QFileInfo modul(plik);
            QVERIFY2(modul.isFile(), qPrintable(plik));
            // Installed modules and the logic library must carry no executable bit for owner,
            // group or others.
            QVERIFY2(!(modul.permissions() & (QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther)), qPrintable(plik));
        }
        try {
            // CRLF line ends and Polish letters show that the bytes come back unchanged.
            const QByteArray tresc("Zakupy\r\nŻółty ser\r\n");
            const QString plik = m_prefiks.filePath(QStringLiteral("proba.zip"));
            QFile zapis(plik);
            QVERIFY(zapis.open(QIODevice::WriteOnly));
            // The archive is built in memory and written to a file, then read back from that file
            // with Czytnik.
            zapis.write(ArchiwumZip::zbuduj(s, {{QStringLiteral("opisy.dan"), tresc, QDateTime::currentDateTime()}}));
            zapis.close();
            const ArchiwumZip::Czytnik czytnik(s, plik);
            QCOMPARE(czytnik.liczba(), 1);
            QCOMPARE(czytnik.wpis(0).nazwa, QStringLiteral("opisy.dan"));
            QByteArray przeczytane;
            // czytaj hands the entry's content to the callback in pieces, and the pieces are
            // joined before the comparison.
            czytnik.czytaj(0, [&](QByteArrayView kawalek) { przeczytane += kawalek; });
            QCOMPARE(przeczytane, tresc);
            // Only the presence of the two factory symbols is checked; neither function is called.
            QVERIFY(Modul::funkcja(Modul::plik(s, QLatin1String(MODUL_KURANTU)), FABRYKA_ODTWARZACZA,
                                   QStringLiteral("odtwarzacza kurantu")) != nullptr);
            QVERIFY(Modul::funkcja(Modul::plik(s, QLatin1String(Transfer::MODUL_SIECI)), Transfer::FABRYKA_SIECI,
                                   QStringLiteral("sieci")) != nullptr);
            // Podpis: dane zgodne z kluczem przechodzą, jeden zmieniony bajt już nie.
            const KluczeTestowe klucze;
            const QByteArray dane("Setup_Notulnik.deb");
            const QByteArray podpis = klucze.podpisz(dane);
            QByteArray zmienione = dane;
            // One byte changed: 'S' becomes 's'.
            zmienione[0] = 's';
            const Podpis::Sprawdzenie sprawdz = Podpis::zModulu(Modul::plik(s, QLatin1String(Podpis::MODUL_PODPISU)));
            const auto bajty = [](const QByteArray& b) {
                return reinterpret_cast<const unsigned char*>(b.constData());
            };
            // The check returns 0 for the matching data and 1 for the altered data under the same
            // signature and public key.
            QCOMPARE(sprawdz(bajty(podpis), bajty(dane), dane.size(), klucze.publiczny), 0);
            QCOMPARE(sprawdz(bajty(podpis), bajty(zmienione), zmienione.size(), klucze.publiczny), 1);
        } catch (const Blad& b) {
            // Any Blad thrown while loading a module or handling the archive becomes a test
            // failure that carries its text.
            QFAIL(qPrintable(b.tekst()));
        }
    }

    void wpisyPulpituPoprawne() {
        wykonaj(QStringLiteral("desktop-file-validate"),
                {zainstalowany(QStringLiteral("share/applications/kalendarz-notulnik.desktop"))});
        wykonaj(QStringLiteral("appstreamcli"),
                {QStringLiteral("validate"), QStringLiteral("--no-net"), QStringLiteral("--pedantic"),
                 zainstalowany(QStringLiteral("share/metainfo/pl.notulnik.KalendarzNotulnik.metainfo.xml"))});
    }

    // Zainstalowany program znajduje swój folder przez dowiązanie, zakłada folder danych
    // i kończy się czysto na polecenie. Bez zasobnika (offscreen) ukryty start minimalizuje okno.
    void programZPathNaSwiezymKoncie() {
        ProgramTestowy p;
        // The installed bin folder comes first on PATH, so the shell resolves kalendarz-notulnik
        // to the installed link.
        p.srodowisko().insert(QStringLiteral("PATH"),
                              zainstalowany(QStringLiteral("bin")) + u':' + qEnvironmentVariable("PATH"));
        // exec replaces the shell, so the returned process is the program itself and its exit code
        // is the program's own; /ukryj asks for a hidden start.
        QProcess* program = p.uruchom({QStringLiteral("-c"), QStringLiteral("exec kalendarz-notulnik /ukryj")},
                                      QStringLiteral("/bin/sh"));
        QVERIFY(p.czekajNaStan(QStringLiteral("okno"), QStringLiteral("zminimalizowane")));
        for (const char* plik : {"baza.db", "ustawienia.ini", "list_godz.dan", "combo_godz.dan"}) {
            // p.dane resolves each name inside the data folder of the started program, and all
            // four files must exist after this first start.
            QVERIFY2(QFile::exists(p.dane(QLatin1String(plik))), plik);
        }
        QLocalSocket gniazdo;
        // The test connects as a client to the socket that the running program keeps in its
        // runtime folder.
        gniazdo.connectToServer(p.runtime() + QStringLiteral("/kalendarz-notulnik.sock"));
        QVERIFY(gniazdo.waitForConnected(2000));
        // The newline-terminated zakoncz command asks the program to quit. flush pushes it out
        // before the wait for the exit.
        gniazdo.write("zakoncz\n");
        gniazdo.flush();
        QVERIFY(program->waitForFinished(10000));
        QCOMPARE(program->exitStatus(), QProcess::NormalExit);
        QCOMPARE(program->exitCode(), 0);
    }

    // Plik wykonywalny i logika to samo Qt Core (polecenia dla skryptów), okna siedzą w module okien,
    // a biblioteki pozostałych modułów nie są zależnościami żadnego z nich: start ich nie ładuje.
    void programBezBibliotekModulow_data() {
        QTest::addColumn<QString>("plik");
        QTest::addColumn<QStringList>("sa");
        QTest::addColumn<QStringList>("brak");
        // Libraries that belong only to the optional modules; none of them may appear among the
        // dependencies of the executable, the logic library or the window module.
        const QStringList moduly{QStringLiteral("libQt6Network"), QStringLiteral("libQt6Multimedia"),
                                 QStringLiteral("libzip"), QStringLiteral("libsodium")};
        QTest::newRow("plik wykonywalny")
            << QStringLiteral("lib/kalendarz-notulnik/notulnik_app")
            << QStringList{QStringLiteral("libQt6Core"), QStringLiteral("libnotulnik_logic")}
            << moduly + QStringList{QStringLiteral("libQt6Widgets"), QStringLiteral("libQt6Gui")};
        QTest::newRow("logika") << QStringLiteral("lib/kalendarz-notulnik/libnotulnik_logic.so")
                                << QStringList{QStringLiteral("libQt6Core"), QStringLiteral("libsqlite3")}
                                << moduly + QStringList{QStringLiteral("libQt6Widgets"), QStringLiteral("libQt6Gui")};
        QTest::newRow("moduł okien") << QStringLiteral("lib/kalendarz-notulnik/moduly/okna.so")
                                     << QStringList{QStringLiteral("libQt6Widgets"),
                                                    QStringLiteral("libnotulnik_logic")}
                                     << moduly;
    }
    void programBezBibliotekModulow() {
        QFETCH(QString, plik);
        QFETCH(QStringList, sa);
        QFETCH(QStringList, brak);
        // readelf -d lists the NEEDED entries. Matching is by substring, so libQt6Core also
        // matches a versioned name such as libQt6Core.so.6.
        const QString zaleznosci =
            QString::fromUtf8(wykonaj(QStringLiteral("readelf"), {QStringLiteral("-d"), zainstalowany(plik)}));
        for (const QString& biblioteka : sa) {
            QVERIFY2(zaleznosci.contains(biblioteka), qPrintable(biblioteka));
        }
        for (const QString& biblioteka : brak) {
            QVERIFY2(!zaleznosci.contains(biblioteka), qPrintable(biblioteka));
        }
    }

    // Poza pakietem deinstalator tylko mówi, że nie ma czego odinstalować, i niczego nie usuwa.
    void deinstalatorPozaPakietem() {
        QTemporaryDir dom;
        QProcess p;
        QProcessEnvironment srodowisko;
        // A minimal PATH and an empty temporary HOME, so the uninstaller does not run in the
        // test's own environment.
        srodowisko.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
        srodowisko.insert(QStringLiteral("HOME"), dom.path());
        p.setProcessEnvironment(srodowisko);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(zainstalowany(QStringLiteral("lib/kalendarz-notulnik/unins000")), {});
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitCode(), 0);
        // The message is searched for in the merged stdout and stderr.
        QVERIFY(QString::fromUtf8(p.readAll()).contains(QStringLiteral("nie jest zainstalowany z pakietu")));
        // The program file still exists, which shows that nothing was removed from the prefix.
        QVERIFY(QFileInfo::exists(zainstalowany(QStringLiteral("lib/kalendarz-notulnik/notulnik_app"))));
    }

    void pakietDebiana() {
        QTemporaryDir wyjscie;
        wykonaj(QStringLiteral("cpack"),
                {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                 budowa() + QStringLiteral("/CPackConfig.cmake"), QStringLiteral("-B"), wyjscie.path()},
                600000);
        const QStringList deby = QDir(wyjscie.path()).entryList({QStringLiteral("*.deb")});
        // The output folder starts empty, so exactly one .deb must appear in it.
        QCOMPARE(deby.size(), 1);
        const QString deb = wyjscie.filePath(deby.first());
        // Only the start of the file name is checked: package name, version 4.7 and an underscore.
        QVERIFY2(deby.first().startsWith(QStringLiteral("kalendarz-notulnik_4.7_")), qPrintable(deby.first()));

        // dpkg-deb -f prints the control fields of the package.
        const QString pola = QString::fromUtf8(wykonaj(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb}));
        QVERIFY(pola.contains(QStringLiteral("Package: kalendarz-notulnik\n")));
        QVERIFY(pola.contains(QStringLiteral("Version: 4.7\n")));
        // Biblioteki modułów też trafiają do zależności.
        for (const char* zaleznosc : {"libqt6widgets6", "libsqlite3", "gstreamer1.0-plugins-good", "libqt6multimedia6",
                                      "libzip", "libqt6network6", "libsodium"}) {
            // Each dependency name is matched as a substring of the whole control text.
            QVERIFY2(pola.contains(QLatin1String(zaleznosc)), zaleznosc);
        }

        // dpkg-deb -c lists the archive contents with paths that begin with ./usr/.
        const QString spis = QString::fromUtf8(wykonaj(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), deb}));
        for (const QString& plik : plikiInstalacji()) {
            QVERIFY2(spis.contains(QStringLiteral("./usr/") + plik), qPrintable(plik));
        }
        // The link must appear with exactly this relative target.
        QVERIFY(
            spis.contains(QStringLiteral("./usr/bin/kalendarz-notulnik -> ../lib/kalendarz-notulnik/notulnik_app")));
        // Testy i pomiary nie trafiają do pakietu.
        QVERIFY(!spis.contains(QStringLiteral("tst_")));
    }
};

QTEST_GUILESS_MAIN(TestInstalacji)
#include "tst_instalacja.moc"
