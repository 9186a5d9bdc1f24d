/*
 * Kills the real program, or the pisarz prób helper that writes through the program's classes,
 * with SIGKILL at a random moment. After each kill it checks that the files are whole, that the
 * next real start reaches idle without leftovers, and that each write is either finished or
 * absent. Each test slot builds a template data folder with przygotujSzablon (a first start on an
 * empty folder), may add data and save it again with zapamietajSzablon, then calls probyPisarza or
 * probyProgramu. Both drive proby, which restores the template before every attempt, calls the
 * kill lambda and hands the Przebieg to sprawdzPoZabiciu; that check ends with the slot's own
 * Sprawdzenie. Delays come from m_los, reseeded per slot from s_ziarno, so one seed reproduces
 * every slot.
 */
#include "ProgramTestowy.h"
#include "backup/ArchiwumZip.h"
#include "backup/KopiaZapasowa.h"
#include "core/Zegar.h"
#include "events/Magazyn.h"
#include "settings/PlikIni.h"
#include "settings/PlikListy.h"
#include "settings/Ustawienia.h"
#include "settings/Zaopatrzenie.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

// Próby awarii: program (albo pisarz prób, który robi zapisy klasami programu) zabity SIGKILL w losowej
// chwili zapisu. Po każdym zabiciu: baza przechodzi integrity_check, pliki są całe, następny start
// prawdziwego programu dochodzi do bezczynności bez resztek w folderze danych, a z zapisów nic nie ginie:
// zakończone są, przerwany jest cały albo wcale. Ziarno losowania podaje NOTULNIK_SEED (do powtórzenia).
class ProbyAwarii : public QObject {
    Q_OBJECT

    // Co zostało z jednego przebiegu: ile zapisów pisarz zgłosił jako zakończone przed śmiercią.
    struct Przebieg {
        // Highest N from the "gotowe N" lines read before the process ended. The write numbered
        // gotowe + 1 may have been cut off, which is why the checks accept either count.
        int gotowe = 0;
        bool wStarcie = false; // zabity przed wierszem "start" (program go nie wypisuje: cały przebieg)
        bool odStartu = false; // opóźnienie liczone od wiersza "start", nie od uruchomienia
        // Delay in microseconds drawn by losoweOpoznienie; it appears in the failure message so an
        // attempt can be described.
        qint64 opoznienieUs = 0;
    };

    // Pomiar jednego przebiegu bez zabijania: start (do wiersza "start") i średni zapis.
    struct Pomiar {
        // Microseconds from launch until the "start" line was read.
        qint64 startUs = 0;
        // Average microseconds per write, measured over ILE_POMIAROWYCH writes after "start".
        qint64 zapisUs = 0;
    };

    // Stan po następnym starcie: co zostało z danych użytkownika (sprawdzenie rodzaju).
    using Sprawdzenie = std::function<QString(const Przebieg&)>;

    // Static so it is read once in initTestCase and quoted in every failure message.
    static inline quint64 s_ziarno = 0;
    QRandomGenerator m_los;
    // Sets the limit for the start after each kill: 3 × m_bezczynnoscMs + 3000 ms, e.g. 2000 ms
    // gives 9000 ms.
    qint64 m_bezczynnoscMs = 0;    // normalny start do bezczynności na tej maszynie
    QTemporaryDir m_szablon;       // folder danych, od którego zaczyna każda próba
    // Replaced by each startDoBezczynnosci; zakoncz stops whichever program this points to.
    QProcess* m_program = nullptr; // ostatnio uruchomiony prawdziwy program
    int m_ponowneStarty = 0;       // starty zatrzymane na komunikacie dla człowieka

    // Number of writes in the measuring run of probyPisarza, and the divisor for the average.
    static constexpr int ILE_POMIAROWYCH = 5;

    // An unset, non-numeric or non-positive NOTULNIK_PROBY gives 30 attempts per kind, since
    // qEnvironmentVariableIntValue returns 0 in those cases.
    static int liczbaProb() {
        const int z = qEnvironmentVariableIntValue("NOTULNIK_PROBY");
        return z > 0 ? z : 30;
    }

    // Path to the helper, taken from the PISARZ_PROB macro; initTestCase fails if the file is not
    // there.
    static QString pisarz() { return QStringLiteral(PISARZ_PROB); }

    // cleanPath gives one normal form of the data folder, so paths passed to the helper and
    // compared in checks match.
    static QString danych(ProgramTestowy& p) { return QDir::cleanPath(p.dane(QString())); }

    // Bez folderu źródłowego (szablon pierwszego startu) nie ma i docelowego.
    static void kopiujFolder(const QString& z, const QString& do_) {
        // The target is removed even when the source is missing, so copying an absent template
        // leaves no data folder at all. Only top-level files, hidden ones included, are copied;
        // subfolders are not.
        QDir(do_).removeRecursively();
        if (!QFileInfo::exists(z)) {
            return;
        }
        QDir().mkpath(do_);
        for (const QString& plik : QDir(z).entryList(QDir::Files | QDir::Hidden)) {
            QFile::copy(z + u'/' + plik, do_ + u'/' + plik);
        }
    }

    // Hidden and system entries are included and sorted by name, so leftover temporary files show
    // up and comparisons with fixed lists are stable.
    static QStringList zawartosc(const QString& folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }

    static QStringList wierszeBazy(const QString& baza, const char* sql) {
        // The third argument is SQLite's busy timeout in milliseconds, so a briefly locked file is
        // waited for rather than failing.
        SQLite::Database b(baza.toStdString(), SQLite::OPEN_READONLY, 5000);
        SQLite::Statement z(b, sql);
        QStringList wynik;
        while (z.executeStep()) {
            wynik.append(QString::fromUtf8(z.getColumn(0).getText()));
        }
        return wynik;
    }

    // Numery wpisów "Próba N" w bazie, rosnąco.
    static QList<int> numeryProb(const QString& baza) {
        QList<int> numery;
        for (const QString& opis : wierszeBazy(baza, "SELECT opis FROM lumo WHERE opis LIKE 'Próba %'")) {
            // "Próba " is six characters, so mid(6) leaves the number: "Próba 12" gives 12.
            numery.append(opis.mid(6).toInt());
        }
        // Sorted so the list can be compared directly with zakres.
        std::sort(numery.begin(), numery.end());
        return numery;
    }

    // Inclusive range; od greater than do_ gives an empty list, e.g. zakres(1, 0) when nothing
    // finished.
    static QList<int> zakres(int od, int do_) {
        QList<int> wynik;
        for (int i = od; i <= do_; ++i) {
            wynik.append(i);
        }
        return wynik;
    }

    static QString tekst(const QList<int>& liczby) {
        QStringList t;
        for (int l : liczby) {
            t.append(QString::number(l));
        }
        return t.join(u',');
    }

    // Baza otwarta tak jak przez program (gorący dziennik SQLite wycofuje) i sprawdzona cała.
    static QString bladBazy(const QString& sciezka) {
        try {
            SQLite::Database b(sciezka.toStdString(), SQLite::OPEN_READWRITE, 5000);
            // execAndGet reads only the first row, which is "ok" for a sound file and otherwise
            // the first problem found.
            const std::string wynik = b.execAndGet("PRAGMA integrity_check").getString();
            if (wynik != "ok") {
                return QStringLiteral("integrity_check: ") + QString::fromStdString(wynik);
            }
            if (b.execAndGet("SELECT count(*) FROM sqlite_master WHERE name = 'lumo'").getInt() != 1) {
                return QStringLiteral("baza bez tabeli lumo");
            }
        } catch (const std::exception& e) {
            // Any error opening or reading becomes a message, so the attempt is reported with its
            // description instead of ending the test.
            return QStringLiteral("baza: ") + QString::fromUtf8(e.what());
        }
        return {};
    }

    static QString bladUstawien(const QString& sciezka) {
        QFile plik(sciezka);
        if (!plik.open(QIODevice::ReadOnly)) {
            return QStringLiteral("ustawienia nieczytelne");
        }
        const QByteArray bajty = plik.readAll();
        // Przerwany zapis zostawiłby plik urwany w pół wiersza.
        if (!bajty.contains("[Main]") || !bajty.endsWith('\n')) {
            return QStringLiteral("ustawienia urwane: ") + QString::fromUtf8(bajty.right(80));
        }
        // After the cut-off check, parse errors from PlikIni are returned; no error gives an empty
        // string.
        return PlikIni(sciezka).bladOdczytu().value_or(QString());
    }

    static QString bladListy(const QString& sciezka) {
        try {
            // Each entry must have the HH:MM shape with digits; the values themselves are not
            // range-checked.
            static const QRegularExpression godzina(QStringLiteral("^\\d\\d:\\d\\d$"));
            for (const QString& wpis : PlikListy::wczytaj(sciezka).wpisy) {
                if (!godzina.match(wpis).hasMatch()) {
                    return QStringLiteral("lista %1: wpis „%2”").arg(sciezka, wpis);
                }
            }
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    }

    // Każdy plik użytkownika, który jest, jest cały.
    static QString bladPlikow(const QString& dane) {
        // Returns the first error found. Absent files are skipped, since a kill during the first
        // start may leave only some of them.
        QString blad;
        if (QFileInfo::exists(dane + QStringLiteral("/baza.db"))) {
            blad = bladBazy(dane + QStringLiteral("/baza.db"));
        }
        if (blad.isEmpty() && QFileInfo::exists(dane + QStringLiteral("/ustawienia.ini"))) {
            blad = bladUstawien(dane + QStringLiteral("/ustawienia.ini"));
        }
        for (const char* lista : {"/list_godz.dan", "/combo_godz.dan"}) {
            if (blad.isEmpty() && QFileInfo::exists(dane + QLatin1String(lista))) {
                blad = bladListy(dane + QLatin1String(lista));
            }
        }
        return blad;
    }

    // nsecsElapsed is in nanoseconds; dividing by 1000 gives microseconds.
    static qint64 terazUs(const QElapsedTimer& zegar) { return zegar.nsecsElapsed() / 1000; }

    // Czeka na wiersz "start" pisarza; zwraca fałsz, gdy proces skończył się bez niego.
    static bool czekajNaStart(QProcess& proces, QByteArray& wyjscie) {
        // Output is accumulated into wyjscie, so text read here is not lost to later reads. Each
        // wait lasts up to 30 s; a timeout or the process ending stops the loop.
        while (!wyjscie.contains("start\n")) {
            if (!proces.waitForReadyRead(30000)) {
                return false;
            }
            wyjscie += proces.readAllStandardOutput();
        }
        return true;
    }

    // The last "gotowe" line wins, since the helper counts up from 1.
    static int ostatnieGotowe(const QByteArray& wyjscie) {
        int ostatnie = 0;
        for (const QByteArray& wiersz : wyjscie.split('\n')) {
            if (wiersz.startsWith("gotowe ")) {
                ostatnie = wiersz.mid(7).toInt();
            }
        }
        return ostatnie;
    }

    // Sleeps only the remaining time from the clock's start to doUs; if that moment has passed, it
    // returns at once.
    static void spij(const QElapsedTimer& zegar, qint64 doUs) {
        const qint64 reszta = doUs - terazUs(zegar);
        if (reszta > 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(reszta));
        }
    }

    // Zabija proces SIGKILL po opóźnieniu liczonym od uruchomienia albo od wiersza "start".
    static Przebieg zabij(QProcess& proces, const QElapsedTimer& zegarUruchomienia, qint64 opoznienieUs,
                          bool odStartu) {
        Przebieg przebieg;
        przebieg.opoznienieUs = opoznienieUs;
        przebieg.odStartu = odStartu;
        QByteArray wyjscie;
        // A copy of the launch clock. With odStartu it is restarted once "start" is read, so the
        // delay counts from there. If no "start" arrives, the delay still runs and the process has
        // usually ended already.
        QElapsedTimer zegar = zegarUruchomienia;
        if (odStartu) {
            czekajNaStart(proces, wyjscie);
            zegar.start();
        }
        spij(zegar, opoznienieUs);
        // Proces, który zdążył skończyć (np. cały eksport), nie dostaje sygnału: jego numer mógłby już być cudzy.
        if (proces.state() == QProcess::Running) {
            ::kill(static_cast<pid_t>(proces.processId()), SIGKILL);
        }
        // Waits up to 10 s for the killed or finished process, then reads whatever output it wrote
        // before dying.
        proces.waitForFinished(10000);
        wyjscie += proces.readAllStandardOutput();
        przebieg.gotowe = ostatnieGotowe(wyjscie);
        przebieg.wStarcie = !wyjscie.contains("start\n");
        return przebieg;
    }

    // Order expected by the helper: kind, program folder, data folder, count, then extra files.
    QStringList argumentyPisarza(ProgramTestowy& p, const QString& rodzaj, int ile, const QStringList& pliki) {
        return QStringList{rodzaj, p.program(), danych(p), QString::number(ile)} + pliki;
    }

    // Pisarz do końca (ILE zapisów); zwraca czasy startu i średniego zapisu, a nic, gdy zapisy zawiodły.
    std::optional<Pomiar> pisz(ProgramTestowy& p, const QString& rodzaj, int ile, const QStringList& pliki = {}) {
        QElapsedTimer zegar;
        zegar.start();
        QProcess* proces = p.uruchom(argumentyPisarza(p, rodzaj, ile, pliki), pisarz());
        QByteArray wyjscie;
        Pomiar pomiar;
        // The return value is not checked; a failed start shows up later as fewer finished writes
        // than ile.
        czekajNaStart(*proces, wyjscie);
        pomiar.startUs = terazUs(zegar);
        // Do wiersza ostatniego zapisu, bez końca procesu (sprzątanie przy wyjściu to nie zapis).
        const QByteArray ostatni = "gotowe " + QByteArray::number(ile) + '\n';
        // Stops at the line for the last write, or after 60 s of silence.
        while (!wyjscie.contains(ostatni) && proces->waitForReadyRead(60000)) {
            wyjscie += proces->readAllStandardOutput();
        }
        // Average over the writes, e.g. 5 writes ending 50,000 us after "start" give 10,000 us;
        // qMax keeps ile 0 from dividing by zero.
        pomiar.zapisUs = (terazUs(zegar) - pomiar.startUs) / qMax(1, ile);
        proces->waitForFinished(60000);
        wyjscie += proces->readAllStandardOutput();
        // Fewer finished writes than asked means the helper failed; its stderr is logged and no
        // measurement is returned.
        if (ostatnieGotowe(wyjscie) != ile) {
            qWarning() << rodzaj << proces->readAllStandardError();
            return std::nullopt;
        }
        return pomiar;
    }

    // Start prawdziwego programu do bezczynności; zwraca czas w ms albo -1.
    qint64 startDoBezczynnosci(ProgramTestowy& p, qint64 limitMs) {
        // Keeps the process in m_program, so zakoncz can stop it later.
        m_program = p.uruchom();
        return p.czekajNaBezczynnosc(limitMs);
    }

    static void zakoncz(ProgramTestowy& p, QProcess* program) {
        // Asks the running program to quit by sending "zakoncz" to its local socket under
        // runtime(); if it has not exited within 10 s, it is killed.
        QLocalSocket gniazdo;
        gniazdo.connectToServer(p.runtime() + QStringLiteral("/kalendarz-notulnik.sock"));
        if (gniazdo.waitForConnected(1000)) {
            gniazdo.write("zakoncz\n");
            gniazdo.waitForBytesWritten(1000);
        }
        if (!program->waitForFinished(10000)) {
            program->kill();
            program->waitForFinished(5000);
        }
    }

    // Pierwszy start na pustym folderze danych: ten folder (i czas startu) jest szablonem prób.
    void przygotujSzablon(ProgramTestowy& p) {
        // Removing the data folder makes this a real first start, which also measures the idle
        // time used for later limits. The program is stopped before copying, so no file is in the
        // middle of a write.
        QDir(danych(p)).removeRecursively();
        m_bezczynnoscMs = startDoBezczynnosci(p, 60000);
        QVERIFY(m_bezczynnoscMs > 0);
        zakoncz(p, m_program);
        kopiujFolder(danych(p), m_szablon.path());
    }

    void zapamietajSzablon(ProgramTestowy& p) { kopiujFolder(danych(p), m_szablon.path()); }

    // Kopia zapasowa potrzebuje też listy szybkich opisów, którą daje dopiero pierwsze otwarcie edytora.
    static void jakPoOtwarciuEdytora(ProgramTestowy& p) {
        // Copies opisy.dan into the data folder only if it is missing, the way the editor's first
        // opening does.
        Zaopatrzenie::kopiujJesliBrak(Sciezki::zFolderow(p.program(), danych(p)), QStringLiteral("opisy.dan"));
    }

    // Następny start po zabiciu: pliki całe, program bezczynny w normalnym czasie, bez resztek.
    QString sprawdzPoZabiciu(ProgramTestowy& p, const Przebieg& przebieg, const Sprawdzenie& sprawdzenie) {
        const QString dane = danych(p);
        // Files are checked before the restart, so damage is blamed on the kill and not on the
        // start that follows.
        if (QString blad = bladPlikow(dane); !blad.isEmpty()) {
            return QStringLiteral("po zabiciu: ") + blad;
        }
        const qint64 limit = 3 * m_bezczynnoscMs + 3000;
        qint64 czas = startDoBezczynnosci(p, limit);
        // A leftover hidden ".import-*" folder after a start that did not reach idle gets its own
        // message.
        if (czas < 0 && !QDir(dane).entryList({QStringLiteral(".import-*")}, QDir::Dirs | QDir::Hidden).isEmpty()) {
            return QStringLiteral("folder przerwanego importu po starcie");
        }
        // Only one retry is made, and it is counted for the summary line in proby.
        if (czas < 0 && p.stan(QStringLiteral("okno")).isEmpty()) {
            // Komunikat startowy (np. o dokończonym imporcie) czeka na człowieka: drugi start już bez niego.
            ++m_ponowneStarty;
            zakoncz(p, m_program);
            czas = startDoBezczynnosci(p, limit);
        }
        if (czas < 0) {
            return QStringLiteral("start nie doszedł do bezczynności w %1 ms").arg(limit);
        }
        // After a clean start only these names may remain; any other entry, such as a temporary
        // file or an import folder, is a leftover.
        const QStringList dozwolone{QStringLiteral("baza.db"), QStringLiteral("combo_godz.dan"),
                                    QStringLiteral("list_godz.dan"), QStringLiteral("opisy.dan"),
                                    QStringLiteral("ustawienia.ini")};
        for (const QString& plik : zawartosc(dane)) {
            if (!dozwolone.contains(plik)) {
                return QStringLiteral("resztka po następnym starcie: %1 (%2 B)")
                    .arg(plik)
                    .arg(QFileInfo(dane + u'/' + plik).size());
            }
        }
        // The program is stopped before the second file check, so it is not writing while files
        // are read.
        zakoncz(p, m_program);
        if (QString blad = bladPlikow(dane); !blad.isEmpty()) {
            return QStringLiteral("po następnym starcie: ") + blad;
        }
        // Every main-window setting key has to be present after the start, even when the kill left
        // an older or empty settings file.
        const PlikIni ini(dane + QStringLiteral("/ustawienia.ini"));
        for (const Ustawienia::Klucz& k : Ustawienia::klucze()) {
            if (k.grupa == Ustawienia::Grupa::OknoGlowne && !ini.istnieje(Ustawienia::SEKCJA, QLatin1String(k.nazwa))) {
                return QStringLiteral("brak klucza ustawień ") + QLatin1String(k.nazwa);
            }
        }
        return sprawdzenie(przebieg);
    }

    // Próby jednego rodzaju: folder danych od szablonu, zabicie w losowej chwili, sprawdzenie po nim.
    void proby(ProgramTestowy& p, const QString& rodzaj, const std::function<Przebieg()>& zabicie,
               const Sprawdzenie& sprawdzenie) {
        int wStarcie = 0;
        int zapisow = 0;
        m_ponowneStarty = 0;
        // The template is restored before every attempt, so attempts never depend on one another.
        for (int i = 0; i < liczbaProb(); ++i) {
            kopiujFolder(m_szablon.path(), danych(p));
            const Przebieg przebieg = zabicie();
            wStarcie += przebieg.wStarcie ? 1 : 0;
            zapisow += przebieg.gotowe;
            // The description carries the delay, its reference point and the seed, so a failing
            // attempt can be repeated.
            const QString opis =
                QStringLiteral("%1, próba %2, zabity po %3 us %4, zakończonych zapisów %5, "
                               "NOTULNIK_SEED=%6")
                    .arg(rodzaj)
                    .arg(i + 1)
                    .arg(przebieg.opoznienieUs)
                    .arg(przebieg.odStartu ? QStringLiteral("od startu") : QStringLiteral("od uruchomienia"))
                    .arg(przebieg.gotowe)
                    .arg(s_ziarno);
            const QString blad = sprawdzPoZabiciu(p, przebieg, sprawdzenie);
            // QVERIFY2 ends the slot at the first failing attempt, with the error and the
            // description.
            QVERIFY2(blad.isEmpty(), qPrintable(blad + QStringLiteral(" (") + opis + u')'));
        }
        // Summary per kind: attempts, kills before "start", writes finished before the kills, and
        // starts that needed a retry.
        qInfo("%s: %d prób, %d zabitych przed pierwszym zapisem, %d zakończonych zapisów przed zabiciem, "
              "%d następnych startów z komunikatem",
              qPrintable(rodzaj), liczbaProb(), wStarcie, zapisow, m_ponowneStarty);
    }

    // Próby zapisu pisarza: pomiar, potem co piąta próba w czasie jego startu, reszta w oknie trzech zapisów.
    void probyPisarza(ProgramTestowy& p, const QString& rodzaj, const QStringList& pliki,
                      const Sprawdzenie& sprawdzenie) {
        // Measuring run of 5 writes on a fresh template copy; its writes are discarded when proby
        // restores the template.
        kopiujFolder(m_szablon.path(), danych(p));
        const std::optional<Pomiar> zmierzony = pisz(p, rodzaj, ILE_POMIAROWYCH, pliki);
        QVERIFY(zmierzony);
        const Pomiar pomiar = *zmierzony;
        qInfo("%s: start pisarza %lld us, zapis %lld us", qPrintable(rodzaj), pomiar.startUs, pomiar.zapisUs);
        proby(
            p, rodzaj,
            [&] {
                // bounded(5) == 0 picks one attempt in five to be killed during start-up, within
                // startUs counted from launch. The others are killed within three writes after
                // "start", e.g. zapisUs 10,000 gives a delay below 30,000 us.
                const bool wStarcie = m_los.bounded(5) == 0;
                const qint64 okno = wStarcie ? pomiar.startUs : 3 * pomiar.zapisUs;
                QElapsedTimer zegar;
                zegar.start();
                // ILE 0 makes the helper write without end until it is killed.
                QProcess* proces = p.uruchom(argumentyPisarza(p, rodzaj, 0, pliki), pisarz());
                return zabij(*proces, zegar, losoweOpoznienie(okno), !wStarcie);
            },
            sprawdzenie);
    }

    // Prawdziwy program zabity w losowej chwili od uruchomienia, w oknie o podanej długości.
    void probyProgramu(ProgramTestowy& p, const QString& rodzaj, const QStringList& argumenty, qint64 oknoUs,
                       const Sprawdzenie& sprawdzenie) {
        proby(
            p, rodzaj,
            [&] {
                QElapsedTimer zegar;
                zegar.start();
                // The real program never prints "start", so the delay always counts from launch.
                QProcess* program = p.uruchom(argumenty);
                return zabij(*program, zegar, losoweOpoznienie(oknoUs), false);
            },
            sprawdzenie);
    }

    qint64 losoweOpoznienie(qint64 oknoUs) {
        // bounded takes a quint32, so the window is clamped to 1 … UINT32_MAX; the delay is drawn
        // from [0, window).
        return static_cast<qint64>(m_los.bounded(static_cast<quint32>(qBound<qint64>(1, oknoUs, UINT32_MAX))));
    }

    // The XOR with a hash of the slot name gives each slot its own sequence, independent of which
    // other slots run, and still fixed by one seed.
    void zacznijRodzaj(const char* rodzaj) { m_los.seed(s_ziarno ^ qHash(QByteArray(rodzaj))); }

private slots:
    void initTestCase() {
        bool ok = false;
        // A missing or non-numeric NOTULNIK_SEED falls back to a random 64-bit seed from the
        // system generator, printed below so the run can be repeated.
        s_ziarno = qEnvironmentVariable("NOTULNIK_SEED").toULongLong(&ok);
        if (!ok) {
            s_ziarno = QRandomGenerator::system()->generate64();
        }
        qInfo("Ziarno prób: NOTULNIK_SEED=%llu, prób na rodzaj: %d", s_ziarno, liczbaProb());
        // Every writer-based slot needs the helper, so a missing file fails the whole run here.
        QVERIFY(QFileInfo::exists(pisarz()));
    }

    // Pierwszy start: tworzenie folderu danych i kopiowanie plików startowych.
    void pierwszyStart() {
        zacznijRodzaj("pierwszyStart");
        ProgramTestowy p;
        przygotujSzablon(p);
        // Szablon prób to pusty folder danych.
        QDir(m_szablon.path()).removeRecursively();
        // The window is the whole measured start-up, converted from ms to us.
        probyProgramu(p, QStringLiteral("pierwszy start"), {}, m_bezczynnoscMs * 1000, [&p](const Przebieg&) {
            // After the next start, every main-window setting must hold its default, whatever the
            // kill interrupted.
            const PlikIni ini(p.dane(QStringLiteral("ustawienia.ini")));
            for (const Ustawienia::Klucz& k : Ustawienia::klucze()) {
                if (k.grupa == Ustawienia::Grupa::OknoGlowne &&
                    ini.czytajTekst(Ustawienia::SEKCJA, QLatin1String(k.nazwa), {}) != QLatin1String(k.domyslna)) {
                    return QStringLiteral("ustawienie %1 inne niż domyślne").arg(QLatin1String(k.nazwa));
                }
            }
            return QString();
        });
    }

    // Zapis nowego zdarzenia: zakończone są, przerwane całe albo wcale.
    void zapis() {
        zacznijRodzaj("zapis");
        ProgramTestowy p;
        przygotujSzablon(p);
        probyPisarza(p, QStringLiteral("zapis"), {}, [&p](const Przebieg& b) {
            const QString baza = p.dane(QStringLiteral("baza.db"));
            const QList<int> sa = numeryProb(baza);
            // With gotowe finished writes, entries are 1..gotowe or 1..gotowe + 1, e.g. gotowe 3
            // gives {1,2,3} or {1,2,3,4}; anything else means a lost or extra entry.
            if (sa != zakres(1, b.gotowe) && sa != zakres(1, b.gotowe + 1)) {
                return QStringLiteral("wpisy po zapisach: %1").arg(tekst(sa));
            }
            // substr in SQLite counts from 1, so position 7 starts the number after "Próba ". Any
            // row whose opis2 does not match its own number was written only in part.
            const QStringList uwagi =
                wierszeBazy(baza, "SELECT opis || '|' || opis2 FROM lumo WHERE opis LIKE 'Próba %' AND opis2 <> "
                                  "'uwagi próby ' || substr(opis, 7)");
            return uwagi.isEmpty() ? QString() : QStringLiteral("wpis niecały: ") + uwagi.join(u';');
        });
    }

    // Usuwanie zdarzeń po kolei.
    void usuwanie() {
        zacznijRodzaj("usuwanie");
        ProgramTestowy p;
        przygotujSzablon(p);
        // 40 entries are written once and saved into the template, so every attempt deletes
        // starting from "Próba 1".
        constexpr int WPISOW = 40;
        QVERIFY(pisz(p, QStringLiteral("zapis"), WPISOW));
        QCOMPARE(numeryProb(p.dane(QStringLiteral("baza.db"))), zakres(1, WPISOW));
        zapamietajSzablon(p);
        probyPisarza(p, QStringLiteral("usuwanie"), {}, [&p](const Przebieg& b) {
            const QList<int> sa = numeryProb(p.dane(QStringLiteral("baza.db")));
            // gotowe 3 leaves 4..40, or 5..40 if the fourth delete had finished.
            if (sa != zakres(b.gotowe + 1, WPISOW) && sa != zakres(b.gotowe + 2, WPISOW)) {
                return QStringLiteral("wpisy po usuwaniu: %1").arg(tekst(sa));
            }
            return QString();
        });
    }

    // Zmiana ustawień: dni wyprzedzenia i godzina sprawdzenia przenoszona między listami.
    void ustawienia() {
        zacznijRodzaj("ustawienia");
        ProgramTestowy p;
        przygotujSzablon(p);
        // The template holds hours only in the offered list; the chosen list starts empty.
        const PlikListy poczatkowe = PlikListy::wczytaj(p.dane(QStringLiteral("combo_godz.dan")));
        QVERIFY(!poczatkowe.wpisy.isEmpty());
        QVERIFY(PlikListy::wczytaj(p.dane(QStringLiteral("list_godz.dan"))).wpisy.isEmpty());
        probyPisarza(p, QStringLiteral("ustawienia"), {}, [&p, poczatkowe](const Przebieg& b) {
            const QString dni = PlikIni(p.dane(QStringLiteral("ustawienia.ini")))
                                    .czytajTekst(Ustawienia::SEKCJA, QStringLiteral("dni"), {});
            // Before any write dni keeps the template value "14". After gotowe writes it is gotowe
            // or gotowe + 1, e.g. gotowe 5 gives 5 or 6.
            const QString przed = b.gotowe == 0 ? QStringLiteral("14") : QString::number(b.gotowe);
            if (dni != przed && dni != QString::number(b.gotowe + 1)) {
                return QStringLiteral("dni %1 po %2 zapisach").arg(dni).arg(b.gotowe);
            }
            // Listy tak, jak czyta je start programu: godzina jest w dokładnie jednej z nich.
            Zegar zegar;
            // Lists are loaded through Magazyn as a start would load them. Together they must give
            // back the initial hours, with none lost or duplicated.
            Magazyn m(Sciezki::zFolderow(p.program(), danych(p)), zegar);
            m.uruchom();
            QStringList razem = m.wybraneGodziny.wpisy + m.oferowaneGodziny.wpisy;
            razem.sort();
            if (razem != poczatkowe.wpisy) {
                return QStringLiteral("godziny: wybrane %1, oferowane %2")
                    .arg(m.wybraneGodziny.wpisy.join(u' '), m.oferowaneGodziny.wpisy.join(u' '));
            }
            return QString();
        });
    }

    // Sprawdzenie przypomnień z licznikiem dnia.
    void sprawdzenie() {
        zacznijRodzaj("sprawdzenie");
        ProgramTestowy p;
        przygotujSzablon(p);
        // The template counter must start at 0, so after each attempt it equals gotowe or gotowe +
        // 1.
        QCOMPARE(PlikIni(p.dane(QStringLiteral("ustawienia.ini")))
                     .czytajLiczbe(Ustawienia::SEKCJA, QStringLiteral("licznik"), -1),
                 0);
        probyPisarza(p, QStringLiteral("sprawdzenie"), {}, [&p](const Przebieg& b) {
            const int licznik = PlikIni(p.dane(QStringLiteral("ustawienia.ini")))
                                    .czytajLiczbe(Ustawienia::SEKCJA, QStringLiteral("licznik"), -1);
            if (licznik != b.gotowe && licznik != b.gotowe + 1) {
                return QStringLiteral("licznik %1 po %2 sprawdzeniach").arg(licznik).arg(b.gotowe);
            }
            return QString();
        });
    }

    // Eksport kopii zapasowej nadpisujący poprzednią: archiwum zawsze całe, obok niego nic.
    void eksport() {
        zacznijRodzaj("eksport");
        ProgramTestowy p;
        przygotujSzablon(p);
        // The backup folder lies outside the data folder, so its contents can be checked for
        // leftovers on their own.
        const QString folder = p.runtime() + QStringLiteral("/../kopie");
        QDir().mkpath(folder);
        const QString cel = QDir::cleanPath(folder + QStringLiteral("/kopia.prz"));
        QVERIFY(pisz(p, QStringLiteral("zapis"), 10));
        jakPoOtwarciuEdytora(p);
        zapamietajSzablon(p);
        // One export before the attempts makes cel exist, so every attempt overwrites a complete
        // archive.
        QVERIFY(pisz(p, QStringLiteral("eksport"), 1, {cel}));
        QVERIFY(QFileInfo::exists(cel));
        probyPisarza(p, QStringLiteral("eksport"), {cel}, [&p, folder, cel](const Przebieg&) {
            // Only the archive may be in the folder; a temporary file next to it would show an
            // interrupted write.
            if (zawartosc(folder) != QStringList{QStringLiteral("kopia.prz")}) {
                return QStringLiteral("obok kopii: ") + zawartosc(folder).join(u' ');
            }
            try {
                // Each entry is extracted into a temporary folder, so the same file checks as for
                // the data folder apply.
                const ArchiwumZip::Czytnik czytnik(Sciezki::zFolderow(p.program(), danych(p)), cel);
                QStringList nazwy;
                QTemporaryDir rozpakowane;
                for (qint64 i = 0; i < czytnik.liczba(); ++i) {
                    const QString nazwa = czytnik.wpis(i).nazwa;
                    nazwy.append(nazwa);
                    QFile plik(rozpakowane.filePath(nazwa));
                    plik.open(QIODevice::WriteOnly);
                    czytnik.czytaj(i, [&plik](QByteArrayView k) { plik.write(k.data(), k.size()); });
                }
                // Names and their order must match KopiaZapasowa::pliki().
                if (nazwy != KopiaZapasowa::pliki()) {
                    return QStringLiteral("wpisy kopii: ") + nazwy.join(u' ');
                }
                if (const QString blad = bladPlikow(rozpakowane.path()); !blad.isEmpty()) {
                    return QStringLiteral("w kopii: ") + blad;
                }
                // The archive must hold the 10 entries written before the template was saved.
                if (numeryProb(rozpakowane.filePath(QStringLiteral("baza.db"))) != zakres(1, 10)) {
                    return QStringLiteral("kopia bez wpisów");
                }
            } catch (const std::exception& e) {
                return QStringLiteral("kopia nieczytelna: ") + QString::fromUtf8(e.what());
            }
            return QString();
        });
    }

    // "--eksport-ics" prawdziwego programu nadpisujący poprzedni plik.
    void eksportIcs() {
        zacznijRodzaj("eksportIcs");
        ProgramTestowy p;
        przygotujSzablon(p);
        QVERIFY(pisz(p, QStringLiteral("zapis"), 10));
        zapamietajSzablon(p);
        const QString folder = p.runtime() + QStringLiteral("/../ics");
        QDir().mkpath(folder);
        const QString cel = QDir::cleanPath(folder + QStringLiteral("/kalendarz.ics"));
        QElapsedTimer zegar;
        zegar.start();
        // One uninterrupted export measures the time used as the kill window.
        QProcess* eksport = p.uruchom({QStringLiteral("--eksport-ics"), cel});
        QVERIFY(eksport->waitForFinished(30000));
        QCOMPARE(eksport->exitCode(), 0);
        const qint64 czasUs = terazUs(zegar);
        qInfo("--eksport-ics: %lld us", czasUs);
        probyProgramu(p, QStringLiteral("--eksport-ics"), {QStringLiteral("--eksport-ics"), cel}, czasUs,
                      [&p, folder, cel](const Przebieg&) {
                          if (zawartosc(folder) != QStringList{QStringLiteral("kalendarz.ics")}) {
                              return QStringLiteral("obok pliku: ") + zawartosc(folder).join(u' ');
                          }
                          QFile plik(cel);
                          plik.open(QIODevice::ReadOnly);
                          const QByteArray bajty = plik.readAll();
                          // A complete file has both framing lines and one event for each of the
                          // 10 entries.
                          if (!bajty.startsWith("BEGIN:VCALENDAR\r\n") || !bajty.endsWith("END:VCALENDAR\r\n") ||
                              bajty.count("BEGIN:VEVENT") != 10) {
                              return QStringLiteral("plik .ics niecały (%1 bajtów)").arg(bajty.size());
                          }
                          // Export must not change the database.
                          return numeryProb(p.dane(QStringLiteral("baza.db"))) == zakres(1, 10)
                                     ? QString()
                                     : QStringLiteral("baza zmieniona");
                      });
    }

    // Import kopii zapasowej na przemian z dwóch archiwów: folder danych jest zawsze w całości jednym stanem.
    void import() {
        zacznijRodzaj("import");
        ProgramTestowy p;
        przygotujSzablon(p);
        jakPoOtwarciuEdytora(p);
        zapamietajSzablon(p);
        const QString folder = QDir::cleanPath(p.runtime() + QStringLiteral("/../kopie"));
        QDir().mkpath(folder);
        // Kopia A: 2 wpisy i dni 1; kopia B: 5 wpisów i dni 2 (szablon: żadnego i 14).
        const QStringList archiwa{folder + QStringLiteral("/a.prz"), folder + QStringLiteral("/b.prz")};
        // For each archive: restore the template, write 2 or 5 entries, run the settings writer k
        // + 1 times so dni becomes k + 1, then export.
        for (int k = 0; k < 2; ++k) {
            kopiujFolder(m_szablon.path(), danych(p));
            QVERIFY(pisz(p, QStringLiteral("zapis"), k == 0 ? 2 : 5));
            QVERIFY(pisz(p, QStringLiteral("ustawienia"), k + 1));
            QVERIFY(pisz(p, QStringLiteral("eksport"), 1, {archiwa.at(k)}));
            QVERIFY(QFileInfo::exists(archiwa.at(k)));
        }
        // Imports alternate starting with a.prz (the helper uses file (n - 1) % 2). Zero imports
        // leave the template, an odd count leaves archive A and an even count archive B.
        const auto stan = [](int gotowe) {
            return gotowe == 0       ? QStringLiteral("0|14")
                   : gotowe % 2 == 1 ? QStringLiteral("2|1")
                                     : QStringLiteral("5|2");
        };
        probyPisarza(p, QStringLiteral("import"), archiwa, [&p, stan](const Przebieg& b) {
            const QString jest = QStringLiteral("%1|%2")
                                     .arg(numeryProb(p.dane(QStringLiteral("baza.db"))).size())
                                     .arg(PlikIni(p.dane(QStringLiteral("ustawienia.ini")))
                                              .czytajTekst(Ustawienia::SEKCJA, QStringLiteral("dni"), {}));
            // The folder must show the state after gotowe imports, or after one more, never a mix
            // of two archives.
            if (jest != stan(b.gotowe) && jest != stan(b.gotowe + 1)) {
                return QStringLiteral("stan %1 po %2 importach").arg(jest).arg(b.gotowe);
            }
            return QString();
        });
    }
};

QTEST_GUILESS_MAIN(ProbyAwarii)
#include "proby_awarii.moc"
