#include "ProgramTestowy.h"

#include <QFile>
#include <QTest>

// "--importuj PLIK" na prawdziwym programie: działająca kopia dostaje plik i zostaje (nie jest zastępowana
// jak przy zwykłym drugim starcie), a bez działającej kopii program startuje normalnie z oknem.
class TestImportZWierszaPolecen : public QObject {
    Q_OBJECT

    static QString kontakty(ProgramTestowy& p) {
        const QString plik = p.runtime() + QStringLiteral("/../kontakty.vcf");
        QFile f(plik);
        f.open(QIODevice::WriteOnly);
        f.write("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Jan Nowak\r\nBDAY:1980-01-01\r\nEND:VCARD\r\n");
        return plik;
    }

private slots:
    void plikTrafiaDoDzialajacejKopii() {
        ProgramTestowy p;
        QProcess* dzialajaca = p.uruchom();
        QVERIFY(p.czekajNaStan(QStringLiteral("okno"), QStringLiteral("pokazane")));
        QProcess* druga = p.uruchom({QStringLiteral("--importuj"), kontakty(p)});
        QVERIFY(druga->waitForFinished(10000));
        QCOMPARE(druga->exitStatus(), QProcess::NormalExit);
        QVERIFY2(druga->exitCode() == 0, druga->readAllStandardError().constData());
        QTest::qWait(300);
        QCOMPARE(dzialajaca->state(), QProcess::Running);
        QCOMPARE(p.stan(QStringLiteral("okno")), QStringLiteral("pokazane"));
    }

    void bezDzialajacejKopiiZwyklyStart() {
        ProgramTestowy p;
        QProcess* program = p.uruchom({QStringLiteral("--importuj"), kontakty(p)});
        QVERIFY(p.czekajNaStan(QStringLiteral("okno"), QStringLiteral("pokazane")));
        QCOMPARE(program->state(), QProcess::Running);
    }
};

QTEST_GUILESS_MAIN(TestImportZWierszaPolecen)
#include "tst_e2e_import.moc"
