/*
 * Checks the backup page's program-level effects: after Polaczenia::kopia wires it, "Zresetuj
 * aplikację" or an accepted import of a valid archive must start one new process and emit
 * zakonczProgram once, while an import of a truncated archive does neither.
 */
#include "OknoTestowe.h"
#include "Kontrolki.h"
#include "SrodowiskoBazy.h"
#include "backup/KopiaZapasowa.h"
#include "backup/okna/StronaKopia.h"
#include "shell/OknoGlowne.h"
#include "shell/Polaczenia.h"
#include "shell/PoleceniaProgramu.h"
#include "shell/Zasilanie.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// Strona "Kopia zapasowa" w programie: udany import i "Zresetuj aplikację" uruchamiają nową kopię
// programu i kończą bieżącą; import odrzucony zostawia program w spokoju.
class TestPolaczeniaKopia : public QObject {
    Q_OBJECT

private slots:
    void ponowny_start_data() {
        QTest::addColumn<QString>("polecenie");
        QTest::addColumn<bool>("restart");
        QTest::newRow("Zresetuj aplikację") << "reset" << true;
        QTest::newRow("udany import") << "import" << true;
        QTest::newRow("import zepsutego archiwum") << "zepsute" << false;
    }
    void ponowny_start() {
        QFETCH(QString, polecenie);
        QFETCH(bool, restart);
        OknoTestowe t;
        // Puts one data file in place before the export, so the archive has something to import.
        zapiszPlik(t.magazyn.sciezki.dane(QStringLiteral("opisy.dan")), "Zakupy\r\n");
        OknoGlowne okno(t.kontekst);
        PoleceniaProgramu polecenia(t.kontekst);
        Zasilanie zasilanie;
        Polaczenia polaczenia(t.kontekst, okno, polecenia, zasilanie);
        // Only the backup wiring is made here, through kopia rather than polacz.
        polaczenia.kopia();
        QSignalSpy koniec(&polecenia, &PoleceniaProgramu::zakonczProgram);

        QTemporaryDir cel;
        const QString archiwum = KopiaZapasowa::celEksportu(cel.filePath(QStringLiteral("kopia")));
        KopiaZapasowa::eksportuj(t.magazyn.sciezki, archiwum);
        if (polecenie == QStringLiteral("zepsute")) {
            // Keeps only the first 100 bytes of the archive; the test expects its import to start
            // nothing.
            zapiszPlik(archiwum, czytajPlik(archiwum).left(100));
        }
        if (polecenie == QStringLiteral("reset")) {
            QTest::mouseClick(kontrolka<QPushButton>(okno.strona<StronaKopia>(), QStringLiteral("Zresetuj aplikację")), Qt::LeftButton);
        } else {
            // Queued answers for the question and the file chooser the import raises.
            t.wiadomosci.zaplanuj(true);
            t.wyborPliku.zaplanuj(archiwum);
            QTest::mouseClick(kontrolka<QPushButton>(okno.strona<StronaKopia>(), QStringLiteral("Importuj z pliku")), Qt::LeftButton);
        }

        // Read right after the click with no wait, so the restart must have happened before
        // mouseClick returned.
        QCOMPARE(t.pulpit.procesy.size(), restart ? 1 : 0);
        QCOMPARE(koniec.size(), restart ? 1 : 0);
        if (restart) {
            // The new process is this same executable with one argument, /pid: followed by the
            // current process id.
            QCOMPARE(t.pulpit.procesy[0].program, QCoreApplication::applicationFilePath());
            QCOMPARE(t.pulpit.procesy[0].argumenty,
                     QStringList{QStringLiteral("/pid:%1").arg(QCoreApplication::applicationPid())});
        }
    }
};

QTEST_MAIN(TestPolaczeniaKopia)
#include "tst_gui_polaczenia_kopia.moc"
