/*
 * Copies the built program from NOTULNIK_APP into a FolderTestowy program folder and deletes one
 * required file for each data row. It then runs the program with HOME and the XDG data, config and
 * runtime folders all redirected inside the test folder. The program must exit normally with code
 * 1, name the missing file on stderr and leave the data and config folders uncreated.
 */
#include "FolderTestowy.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

// Prawdziwy program bez "baza.db" albo "lista.sql" w swoim folderze kończy się od razu,
// mówi dlaczego i niczego nie tworzy w folderze danych.
class TestPlikiWymagane : public QObject {
    Q_OBJECT
private slots:
    void program_konczy_sie_bez_pliku_wymaganego_data() {
        QTest::addColumn<QString>("brakujacy");
        QTest::newRow("baza.db") << "baza.db";
        QTest::newRow("lista.sql") << "lista.sql";
    }

    void program_konczy_sie_bez_pliku_wymaganego() {
        QFETCH(QString, brakujacy);
        FolderTestowy folder;
        const QString program = folder.sciezki().program(QStringLiteral("notulnik_app"));
        // The copy lands in the program folder of FolderTestowy, next to the files that the next
        // line removes one of.
        QVERIFY(QFile::copy(qEnvironmentVariable("NOTULNIK_APP"), program));
        QVERIFY(QFile::remove(folder.sciezki().program(brakujacy)));

        QProcess proces;
        QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
        srodowisko.insert(QStringLiteral("HOME"), folder.sciezka(QStringLiteral("dom")));
        srodowisko.insert(QStringLiteral("XDG_DATA_HOME"), folder.sciezka(QStringLiteral("dane")));
        srodowisko.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.sciezka(QStringLiteral("konfiguracja")));
        // Własny katalog blokady jednej kopii: inaczej start kończyłby inne działające kopie.
        QDir().mkpath(folder.sciezka(QStringLiteral("runtime")));
        // The runtime folder gets owner-only permissions, the same as the usual XDG runtime folder
        // mode.
        QFile::setPermissions(folder.sciezka(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        srodowisko.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.sciezka(QStringLiteral("runtime")));
        // The offscreen platform lets the program start without a display.
        srodowisko.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        proces.setProcessEnvironment(srodowisko);
        proces.start(program, {});
        QVERIFY(proces.waitForFinished(30000));
        QCOMPARE(proces.exitStatus(), QProcess::NormalExit);
        // A normal exit with code 1, not a crash.
        QCOMPARE(proces.exitCode(), 1);
        const QString blad = QString::fromUtf8(proces.readAllStandardError());
        QVERIFY2(blad.contains(brakujacy), qPrintable(blad));
        // Neither the data folder nor the config folder may exist afterwards, so the check for
        // required files runs before anything is created.
        QVERIFY(!QDir(folder.sciezki().PathAppData).exists());
        QVERIFY(!QDir(folder.sciezka(QStringLiteral("konfiguracja"))).exists());
    }
};

QTEST_GUILESS_MAIN(TestPlikiWymagane)
#include "tst_pliki_wymagane.moc"
