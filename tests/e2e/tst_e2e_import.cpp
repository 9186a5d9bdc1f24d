/*
 * End-to-end tests of the import option, each launching the real program as a child process and
 * checking its exit code, standard output and standard error, and sometimes the database or
 * whether another copy keeps running. Most slots share one ProgramTestowy in m_p, created in
 * initTestCase, so its data folder and database carry state from slot to slot. QTest runs private
 * slots in declaration order, and bazaPoImporcie relies on the rows bezPodgladu left behind.
 * Helpers write vCard input beside the runtime folder, run a command with a timeout, count rows of
 * lumo read-only, and stop a running copy through its local socket.
 */
#include "ProgramTestowy.h"

#include <QFile>
#include <QLocalSocket>
#include <QTest>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

// "--importuj PLIK" na prawdziwym programie: działająca kopia dostaje plik i zostaje (nie jest zastępowana
// jak przy zwykłym drugim starcie), a bez działającej kopii program startuje normalnie z oknem.
// "--importuj PLIK --bez-podgladu": import bez okna, podsumowanie na wyjściu i kod wyjścia.
class TestImportZWierszaPolecen : public QObject {
    Q_OBJECT

    static QString kontakty(ProgramTestowy& p) {
        // The file goes one level above the runtime folder of the given ProgramTestowy; unlike the
        // cards built by vcard, this card has no UID line.
        const QString plik = p.runtime() + QStringLiteral("/../kontakty.vcf");
        QFile f(plik);
        f.open(QIODevice::WriteOnly);
        f.write("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Jan Nowak\r\nBDAY:1980-01-01\r\nEND:VCARD\r\n");
        return plik;
    }

    // Builds one vCard 3.0 card with CRLF line ends, pasting the three C strings in as they are,
    // so each data row can vary the UID, the name and the birthday.
    static QByteArray vcard(const char* uid, const char* nazwa, const char* urodziny) {
        return QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nUID:") + uid + "\r\nFN:" + nazwa + "\r\nBDAY:" + urodziny +
               "\r\nEND:VCARD\r\n";
    }
    static const QByteArray& nowe() {
        static const QByteArray tresc = vcard("u-1", "Jan Nowak", "1980-01-01") +
                                        vcard("u-2", "Ewa Kowal", "1985-02-03") +
                                        vcard("u-3", "Ktoś z przyszłości", "2999-01-01");
        return tresc;
    }

    QString zapisz(const QByteArray& tresc) {
        // Truncate makes each call replace the whole import.vcf, so no data row sees cards from
        // the previous one; the bare name import.vcf is what the not-a-calendar message quotes.
        const QString plik = m_p->runtime() + QStringLiteral("/../import.vcf");
        QFile f(plik);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(tresc);
        return plik;
    }

    // Kod wyjścia, wyjście i wyjście błędów polecenia.
    struct Wynik {
        // Stays -1 when the command times out or does not exit normally, a value no expected exit
        // code in the data matches.
        int kod = -1;
        QString wyjscie;
        QString bledy;
    };
    // Waits up to 60 s; on timeout or crash the default Wynik comes back with empty output, so the
    // caller's exit code check fails.
    Wynik polecenie(const QStringList& argumenty) {
        QProcess* p = m_p->uruchom(argumenty);
        if (!p->waitForFinished(60000) || p->exitStatus() != QProcess::NormalExit) {
            return {};
        }
        return {p->exitCode(), QString::fromUtf8(p->readAllStandardOutput()),
                QString::fromUtf8(p->readAllStandardError())};
    }

    int wierszeWBazie(const QString& opis) const {
        // Opens a fresh read-only connection on each call, so it sees what the finished command
        // committed, and counts rows whose opis equals the text exactly.
        SQLite::Database baza(m_p->dane(QStringLiteral("baza.db")).toStdString(), SQLite::OPEN_READONLY);
        SQLite::Statement q(baza, "SELECT count(*) FROM lumo WHERE opis = ?");
        q.bind(1, opis.toStdString());
        q.executeStep();
        return q.getColumn(0).getInt();
    }

    void zakonczKopie(QProcess* kopia) {
        QLocalSocket gniazdo;
        // Sends the line zakoncz through the socket in the shared runtime folder, then waits up to
        // 20 s for the given process to exit, so the next slot starts with no running copy.
        gniazdo.connectToServer(m_p->runtime() + QStringLiteral("/kalendarz-notulnik.sock"));
        QVERIFY(gniazdo.waitForConnected(2000));
        gniazdo.write("zakoncz\n");
        gniazdo.waitForBytesWritten(2000);
        QVERIFY(kopia->waitForFinished(20000));
    }

    std::unique_ptr<ProgramTestowy> m_p;

private slots:
    // Folder danych i baza z pierwszego startu; potem program już nie działa.
    void initTestCase() {
        // The first run creates the data folder and database; waiting for idle before shutting
        // down lets startup work finish before any command runs against that database.
        m_p = std::make_unique<ProgramTestowy>();
        QProcess* kopia = m_p->uruchom();
        QVERIFY(m_p->czekajNaBezczynnosc() >= 0);
        zakonczKopie(kopia);
    }

    // Wiersze po kolei na tej samej bazie: każdy widzi skutki poprzednich.
    void bezPodgladu_data() {
        QTest::addColumn<QByteArray>("tresc");
        QTest::addColumn<QStringList>("argumenty"); // PLIK zamieniany na ścieżkę zapisanego pliku
        QTest::addColumn<int>("kod");
        QTest::addColumn<QString>("wyjscie");
        QTest::addColumn<QString>("bledy");
        const QStringList zwykle{QStringLiteral("--importuj"), QStringLiteral("PLIK"),
                                 QStringLiteral("--bez-podgladu")};
        // Trace on the shared database: row one adds u-1 and u-2 and skips the 2999 birthday, row
        // two finds both present, row three keeps UID u-1 with a new name and counts as one
        // change.
        QTest::newRow("nowe wpisy") << nowe() << zwykle << 0
                                    << "zdarzeń 3, dodano 2, zmieniono 0, już jest 0, pominięto 1\n"
                                       "wiersz 17, „Ktoś z przyszłości”: data późniejsza niż dzisiejsza\n"
                                    << "";
        QTest::newRow("ten sam plik drugi raz") << nowe() << zwykle << 0
                                                << "zdarzeń 3, dodano 0, zmieniono 0, już jest 2, pominięto 1\n"
                                                   "wiersz 17, „Ktoś z przyszłości”: data późniejsza niż dzisiejsza\n"
                                                << "";
        QTest::newRow("zmieniony wpis o tym samym UID-zie")
            << vcard("u-1", "Jan Nowak-Zieliński", "1980-01-01") << zwykle << 0
            << "zdarzeń 1, dodano 0, zmieniono 1, już jest 0, pominięto 0\n"
            << "";
        // Failure rows: exit 1 when the file is missing or not a calendar, exit 2 when the
        // arguments themselves are wrong; stdout must be empty and stderr is matched only by
        // substring.
        QTest::newRow("nie kalendarz") << QByteArray("Lista zakupów\nchleb\n") << zwykle << 1 << ""
                                       << "Plik „import.vcf”, wiersz 1: to nie jest plik kalendarza";
        QTest::newRow("brak pliku") << QByteArray()
                                    << QStringList{QStringLiteral("--importuj"), QStringLiteral("/brak/x.ics"),
                                                   QStringLiteral("--bez-podgladu")}
                                    << 1 << ""
                                    << "x.ics";
        QTest::newRow("bez --importuj") << QByteArray() << QStringList{QStringLiteral("--bez-podgladu")} << 2 << ""
                                        << "--bez-podgladu";
        QTest::newRow("bez nazwy pliku") << QByteArray()
                                         << QStringList{QStringLiteral("--importuj"), QStringLiteral("--bez-podgladu")}
                                         << 2 << ""
                                         << "wymaga jednej nazwy pliku";
    }
    void bezPodgladu() {
        QFETCH(QByteArray, tresc);
        QFETCH(QStringList, argumenty);
        QFETCH(int, kod);
        QFETCH(QString, wyjscie);
        QFETCH(QString, bledy);
        // zapisz runs for every row, also those without PLIK, so import.vcf is rewritten each time
        // (empty for such rows); only an argument containing PLIK gets the written path.
        argumenty.replaceInStrings(QStringLiteral("PLIK"), zapisz(tresc));
        const Wynik w = polecenie(argumenty);
        // The program's stderr is the failure message, so an unexpected exit code shows the
        // program's own error.
        QVERIFY2(w.kod == kod, qPrintable(w.bledy));
        QCOMPARE(w.wyjscie, wyjscie);
        QVERIFY2(w.bledy.contains(bledy), qPrintable(w.bledy));
    }

    // Zmiany z poprzedniego testu są w bazie, a blokada jednej kopii po poleceniu wolna.
    void bazaPoImporcie() {
        // The old name Jan Nowak was replaced by the renamed row, and the 2999 birthday was never
        // stored.
        QCOMPARE(wierszeWBazie(QStringLiteral("Jan Nowak-Zieliński")), 1);
        QCOMPARE(wierszeWBazie(QStringLiteral("Jan Nowak")), 0);
        QCOMPARE(wierszeWBazie(QStringLiteral("Ewa Kowal")), 1);
        QCOMPARE(wierszeWBazie(QStringLiteral("Ktoś z przyszłości")), 0);
    }

    // Przy działającej kopii importuje ona (polecenie nie dostałoby jej blokady) i zostaje.
    void bezPodgladuWDzialajacejKopii() {
        // A running copy on the same folder, idle before the command starts; the summary must show
        // the one new UID u-9 as added.
        QProcess* kopia = m_p->uruchom();
        QVERIFY(m_p->czekajNaBezczynnosc() >= 0);
        const Wynik w = polecenie({QStringLiteral("--importuj"), zapisz(vcard("u-9", "Zofia Wiśniewska", "1990-06-07")),
                                   QStringLiteral("--bez-podgladu")});
        QVERIFY2(w.kod == 0, qPrintable(w.bledy));
        QCOMPARE(w.wyjscie, QStringLiteral("zdarzeń 1, dodano 1, zmieniono 0, już jest 0, pominięto 0\n"));
        // The copy must still run after the command exits, and the row must already be readable
        // once the command has returned.
        QCOMPARE(kopia->state(), QProcess::Running);
        QCOMPARE(wierszeWBazie(QStringLiteral("Zofia Wiśniewska")), 1);
        zakonczKopie(kopia);
    }

    void plikTrafiaDoDzialajacejKopii() {
        // A separate ProgramTestowy gives a fresh folder, so this slot neither sees nor changes
        // the shared database.
        ProgramTestowy p;
        QProcess* dzialajaca = p.uruchom();
        QVERIFY(p.czekajNaStan(QStringLiteral("okno"), QStringLiteral("pokazane")));
        QProcess* druga = p.uruchom({QStringLiteral("--importuj"), kontakty(p)});
        QVERIFY(druga->waitForFinished(10000));
        QCOMPARE(druga->exitStatus(), QProcess::NormalExit);
        QVERIFY2(druga->exitCode() == 0, druga->readAllStandardError().constData());
        // The 300 ms pause gives the first copy time to handle the file before its process state
        // and window state are checked.
        QTest::qWait(300);
        QCOMPARE(dzialajaca->state(), QProcess::Running);
        QCOMPARE(p.stan(QStringLiteral("okno")), QStringLiteral("pokazane"));
    }

    void bezDzialajacejKopiiZwyklyStart() {
        ProgramTestowy p;
        // With no copy running, --importuj without --bez-podgladu must show the window and keep
        // running.
        QProcess* program = p.uruchom({QStringLiteral("--importuj"), kontakty(p)});
        QVERIFY(p.czekajNaStan(QStringLiteral("okno"), QStringLiteral("pokazane")));
        QCOMPARE(program->state(), QProcess::Running);
    }
};

// A core application without GUI runs the tests; the program under test always runs in child
// processes.
QTEST_GUILESS_MAIN(TestImportZWierszaPolecen)
#include "tst_e2e_import.moc"
