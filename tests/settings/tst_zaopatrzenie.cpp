/*
 * Tests startup preparation of the user data folder by Magazyn::uruchom and the Zaopatrzenie
 * helpers, working from a program folder supplied by FolderTestowy. Starting files are copied only
 * when absent, missing optional and required files are reported, and a damaged database is moved
 * aside under a timestamped name. Leftovers of interrupted writes and imports are tidied. uruchom
 * returns a list of messages, and tests check how many there are and that they name the affected
 * paths. Crashes are simulated with forked children, a python3 sqlite3 process killed with signal
 * 9, and threads holding SQLite locks through SQLiteCpp, so the tests rely on Linux /proc and
 * python3 on PATH.
 */
#include "FolderTestowy.h"
#include "SrodowiskoBazy.h"
#include "core/Blad.h"
#include "core/TekstPliku.h"
#include "core/Zegar.h"
#include "events/Magazyn.h"
#include "settings/PlikIni.h"
#include "settings/PlikListy.h"
#include "settings/Zaopatrzenie.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <SQLiteCpp/Database.h>
#include <chrono>
#include <csignal>
#include <future>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Przygotowanie folderu danych przy starcie: kopie plików użytkownika, nigdy nadpisane.
class TestZaopatrzenie : public QObject {
    Q_OBJECT

    static QStringList plikiDanych(const Sciezki& s) { return QDir(s.PathAppData).entryList(QDir::Files, QDir::Name); }
    // Opens the given database through the program's own Baza and Zapytanie and returns the row
    // count of lumo. A new Baza is built on each call, so the count reflects the file after other
    // connections have finished.
    static int liczbaZdarzen(const QString& plikBazy, const Zegar& zegar) {
        Baza baza(zegar);
        baza.ustawPlik(plikBazy);
        Zapytanie z(baza);
        z.otworz(QStringLiteral("SELECT count(*) FROM lumo"));
        return z.wartosc(0, 0).toInt();
    }

private slots:
    // The data folder must not exist beforehand. An empty message list means a clean start, and
    // the four files are compared by name in sorted order.
    void pierwszy_start_tworzy_folder_i_kopiuje_pliki() {
        FolderTestowy folder;
        Zegar zegar;
        Magazyn magazyn(folder.sciezki(), zegar);
        QVERIFY(!QDir(folder.sciezki().PathAppData).exists());
        QVERIFY(magazyn.uruchom().isEmpty());
        QCOMPARE(plikiDanych(folder.sciezki()),
                 (QStringList{QStringLiteral("baza.db"), QStringLiteral("combo_godz.dan"),
                              QStringLiteral("list_godz.dan"), QStringLiteral("ustawienia.ini")}));
        // The offered hour list has 23 entries starting at 01:00, while the selected list starts
        // empty.
        QCOMPARE(magazyn.oferowaneGodziny.wpisy.size(), 23);
        QCOMPARE(magazyn.oferowaneGodziny.wpisy.first(), QStringLiteral("01:00"));
        QVERIFY(magazyn.wybraneGodziny.wpisy.isEmpty());
        // The first query text must end with a closing parenthesis after trimming, and the second
        // must read from lumo.
        QVERIFY(magazyn.zapytanie1.trimmed().endsWith(u')'));
        QVERIFY(magazyn.zapytanie2.contains(QStringLiteral("FROM lumo")));
    }

    void istniejace_pliki_uzytkownika_zostaja_a_usuniete_wracaja() {
        FolderTestowy folder;
        Zegar zegar;
        const Sciezki& s = folder.sciezki();
        // The first temporary Magazyn creates the folder. The second changes user data by deleting
        // the 'wazny' rows, so the user's row count differs from the starting database.
        Magazyn(s, zegar).uruchom();
        {
            Magazyn m(s, zegar);
            m.uruchom();
            m.zapytania.wykonaj(QStringLiteral("DELETE FROM lumo WHERE rodzaj='wazny'"));
        }
        const int zdarzeniaUzytkownika = liczbaZdarzen(s.dane(QStringLiteral("baza.db")), zegar);
        // The hour list is replaced and the settings file deleted to check both halves: existing
        // user files are kept, and removed ones come back.
        zapiszPlik(s.dane(QStringLiteral("list_godz.dan")), "12:00\r\n");
        QFile::remove(s.dane(QStringLiteral("ustawienia.ini")));
        // Nowsza baza startowa w folderze programu nie zastępuje bazy użytkownika.
        {
            // A row is added to the program's starting database. Copying it over the user's
            // database would change the count checked below.
            Baza startowa(zegar);
            startowa.ustawPlik(s.program(QStringLiteral("baza.db")));
            Zapytanie(startowa).wykonaj(QStringLiteral(
                "INSERT INTO lumo (opis, data, rodzaj, rok, miesiac, dzien) VALUES ('nowe', '2000-02-02', 'wazny', "
                "'2000', '02', '02')"));
        }

        Magazyn m(s, zegar);
        m.uruchom();
        QCOMPARE(liczbaZdarzen(s.dane(QStringLiteral("baza.db")), zegar), zdarzeniaUzytkownika);
        QCOMPARE(m.wybraneGodziny.wpisy, QStringList{QStringLiteral("12:00")});
        QVERIFY(QFile::exists(s.dane(QStringLiteral("ustawienia.ini"))));
        // The recreated settings take their default values, with baza_ equal to baza_3.
        QCOMPARE(m.ustawienia->baza_, QStringLiteral("baza_3"));
    }

    void bez_ustawien_startowych_plik_powstaje_z_wartosci_domyslnych() {
        FolderTestowy folder(QStringList{QStringLiteral("baza.db"), QStringLiteral("lista.sql")});
        Zegar zegar;
        Magazyn m(folder.sciezki(), zegar);
        m.uruchom();
        QFile plik(folder.sciezki().dane(QStringLiteral("ustawienia.ini")));
        QVERIFY(plik.open(QIODevice::ReadOnly));
        QCOMPARE(plik.readAll().count('\n'), 29); // nagłówek sekcji i 28 kluczy
        QVERIFY(m.wybraneGodziny.wpisy.isEmpty());
        // Without a second query file the second query equals the first, so startup still has a
        // usable query.
        QCOMPARE(m.zapytanie2, m.zapytanie1);
    }

    // Start zgłasza plik ustawień, którego nie przeczytał w całości, i nie dopisuje do niego
    // wartości domyślnych.
    void nieprzeczytany_plik_ustawien_zgloszony_przy_starcie() {
        FolderTestowy folder;
        Zegar zegar;
        const Sciezki& s = folder.sciezki();
        QDir().mkpath(s.PathAppData);
        // The NUL byte sits at offset 14, and the explicit length 22 keeps it and the following
        // line in the array. Startup must report the path in its only message and leave the bytes
        // unchanged, with no defaults appended.
        const QByteArray zawartosc("[Main]\nrazy=7\n\0dni=30\n", 22);
        zapiszPlik(s.dane(QStringLiteral("ustawienia.ini")), zawartosc);
        Magazyn m(s, zegar);
        const QStringList komunikaty = m.uruchom();
        QCOMPARE(komunikaty.size(), 1);
        QVERIFY(komunikaty.first().contains(s.dane(QStringLiteral("ustawienia.ini"))));
        QCOMPARE(czytajPlik(s.dane(QStringLiteral("ustawienia.ini"))), zawartosc);
    }

    // Brak pliku, bez którego program działa dalej: zgłoszony przy starcie, a start idzie dalej.
    void brak_pliku_pomocniczego_zgloszony_data() {
        QTest::addColumn<QString>("brakujacy");
        QTest::newRow("lista2.sql") << "lista2.sql";
        QTest::newRow("icons/lupa.png") << "icons/lupa.png";
    }
    void brak_pliku_pomocniczego_zgloszony() {
        QFETCH(QString, brakujacy);
        FolderTestowy folder;
        Zegar zegar;
        // The optional file is removed from the program folder. Startup must name its full program
        // path in one message, and still produce both queries and the user database.
        QVERIFY(QFile::remove(folder.sciezki().program(brakujacy)));
        Magazyn m(folder.sciezki(), zegar);
        const QStringList komunikaty = m.uruchom();
        QCOMPARE(komunikaty.size(), 1);
        // On failure the message text is printed, which shows what was reported instead.
        QVERIFY2(komunikaty.first().contains(folder.sciezki().program(brakujacy)), qPrintable(komunikaty.first()));
        QVERIFY(m.zapytanie1.contains(QStringLiteral("FROM lumo")));
        QVERIFY(m.zapytanie2.contains(QStringLiteral("FROM lumo")));
        QVERIFY(QFile::exists(folder.sciezki().dane(QStringLiteral("baza.db"))));
    }

    void brak_pliku_wymaganego_data() {
        QTest::addColumn<QString>("brakujacy");
        QTest::newRow("baza.db") << "baza.db";
        QTest::newRow("lista.sql") << "lista.sql";
    }

    void brak_pliku_wymaganego() {
        QFETCH(QString, brakujacy);
        FolderTestowy folder;
        // brakPlikuWymaganego is called directly. It must return nothing for a complete program
        // folder, and a message naming the file once baza.db or lista.sql is gone.
        QVERIFY(!Zaopatrzenie::brakPlikuWymaganego(folder.sciezki()));
        QFile::remove(folder.sciezki().program(brakujacy));
        const auto komunikat = Zaopatrzenie::brakPlikuWymaganego(folder.sciezki());
        QVERIFY(komunikat.has_value());
        QVERIFY(komunikat->contains(brakujacy));
    }

    void uszkodzona_baza_zostaje_odsunieta_a_nie_usunieta_data() {
        QTest::addColumn<QByteArray>("zawartosc");
        // Four kinds of damage: text that is not SQLite, an empty file, a valid database whose
        // lumo table was renamed, and a database with an intact schema but an overwritten lumo
        // root page. "sqlite" and "strony" only select a setup branch below and are never written
        // as file contents.
        QTest::newRow("śmieci") << QByteArray("to nie jest baza danych, tylko tekst").repeated(200);
        QTest::newRow("pusty plik") << QByteArray();
        QTest::newRow("baza bez tabeli lumo") << QByteArray("sqlite");
        QTest::newRow("zepsute strony tabeli lumo") << QByteArray("strony");
    }

    void uszkodzona_baza_zostaje_odsunieta_a_nie_usunieta() {
        QFETCH(QByteArray, zawartosc);
        FolderTestowy folder;
        Zegar zegar;
        // A fixed clock makes the moved-aside name predictable: 2026-12-15 10:20:30 becomes the
        // suffix 2026-12-15_102030.
        zegar.ustaw(chwila(QStringLiteral("2026-12-15 10:20:30")));
        const Sciezki& s = folder.sciezki();
        QDir().mkpath(s.PathAppData);
        if (zawartosc == "sqlite") {
            Baza inna(zegar);
            QFile::copy(s.program(QStringLiteral("baza.db")), s.dane(QStringLiteral("baza.db")));
            inna.ustawPlik(s.dane(QStringLiteral("baza.db")));
            Zapytanie(inna).wykonaj(QStringLiteral("ALTER TABLE lumo RENAME TO inna"));
        } else if (zawartosc == "strony") {
            // Nagłówek i schemat całe, zepsuty tylko korzeń tabeli: samo czytanie schematu tego nie widzi.
            QFile::copy(s.program(QStringLiteral("baza.db")), s.dane(QStringLiteral("baza.db")));
            // The root page number of lumo and the page size give the page's byte offset. Pages
            // are numbered from 1, so page k starts at (k-1)*page_size; root 2 with 4096-byte
            // pages starts at byte 4096.
            qint64 korzen = 0, strona = 0;
            {
                Baza inna(zegar);
                inna.ustawPlik(s.dane(QStringLiteral("baza.db")));
                Zapytanie z(inna);
                z.otworz(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name='lumo'"));
                korzen = z.wartosc(0, 0).toLongLong();
                z.otworz(QStringLiteral("PRAGMA page_size"));
                strona = z.wartosc(0, 0).toLongLong();
            }
            // Page 1 holds the file header and schema, so a root above 1 guarantees the overwrite
            // hits only the table. Then 64 bytes of 0x7f are written over the start of the root
            // page.
            QVERIFY(korzen > 1);
            QFile plik(s.dane(QStringLiteral("baza.db")));
            QVERIFY(plik.open(QIODevice::ReadWrite));
            QVERIFY(plik.seek((korzen - 1) * strona));
            plik.write(QByteArray(64, '\x7f'));
        } else {
            zapiszPlik(s.dane(QStringLiteral("baza.db")), zawartosc);
        }

        // Startup must give one message naming both the original path and the moved-aside copy.
        // The damaged file must remain under the new name, and a fresh database with lumo rows
        // must be in its place.
        Magazyn m(s, zegar);
        const QStringList komunikaty = m.uruchom();
        const QString odsunieta = s.dane(QStringLiteral("baza-uszkodzona-2026-12-15_102030.db"));
        QCOMPARE(komunikaty.size(), 1);
        QVERIFY(komunikaty.first().contains(s.dane(QStringLiteral("baza.db"))));
        QVERIFY(komunikaty.first().contains(odsunieta));
        QVERIFY(QFile::exists(odsunieta));
        QVERIFY(Zaopatrzenie::jestBazaProgramu(s.dane(QStringLiteral("baza.db"))));
        m.zapytania.otworz(QStringLiteral("SELECT count(*) FROM lumo"));
        QVERIFY(m.zapytania.wartosc(0, 0).toInt() > 0);
    }

    // Baza, którą inny proces trzyma pod blokadą wyłączną, jest zajęta, a nie uszkodzona:
    // krótka blokada jest przeczekana, długa zgłoszona, a plik nigdy nie jest odsuwany.
    void zajeta_baza_zostaje_na_miejscu_data() {
        QTest::addColumn<int>("blokadaMs");
        QTest::addColumn<bool>("zgloszona");
        // A 500 ms lock is released during the wait, while 6500 ms outlasts it. Only the longer
        // one is expected to be reported.
        QTest::newRow("blokada puszczona po chwili") << 500 << false;
        QTest::newRow("blokada dłuższa niż czekanie") << 6500 << true;
    }
    void zajeta_baza_zostaje_na_miejscu() {
        QFETCH(int, blokadaMs);
        QFETCH(bool, zgloszona);
        FolderTestowy folder;
        Zegar zegar;
        const Sciezki& s = folder.sciezki();
        Magazyn(s, zegar).uruchom();
        const QString plik = s.dane(QStringLiteral("baza.db"));
        // The promise ensures the exclusive lock is held before odsunUszkodzonaBaze starts, so the
        // check really meets a locked file. The join comes before the assertions, so the lock is
        // released when the file is verified.
        std::promise<void> zablokowana;
        std::thread inny([&] {
            SQLite::Database baza(plik.toStdString(), SQLite::OPEN_READWRITE);
            baza.exec("BEGIN EXCLUSIVE");
            zablokowana.set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds(blokadaMs));
            baza.exec("COMMIT");
        });
        zablokowana.get_future().wait();
        const std::optional<QString> komunikat = Zaopatrzenie::odsunUszkodzonaBaze(s, zegar);
        inny.join();
        QCOMPARE(komunikat.has_value(), zgloszona);
        if (komunikat) {
            QVERIFY(komunikat->contains(plik));
        }
        // Whether reported or not, nothing named "uszkodzona" appears, and the file is still
        // recognised as a program database.
        QCOMPARE(plikiDanych(s).filter(QStringLiteral("uszkodzona")), QStringList{});
        QVERIFY(Zaopatrzenie::jestBazaProgramu(plik));
    }

    // Program zabity w środku zapisu zostawia gorący dziennik: to zwykłe odtwarzanie SQLite,
    // więc start je wykonuje (zapis wycofany, dane sprzed zapisu) i nic nie mówi.
    void goracy_dziennik_wycofany_bez_slowa() {
        FolderTestowy folder;
        Zegar zegar;
        const Sciezki& s = folder.sciezki();
        Magazyn(s, zegar).uruchom();
        const QString plik = s.dane(QStringLiteral("baza.db"));
        const int przed = liczbaZdarzen(plik, zegar);
        QVERIFY(przed > 0);
        // Osobny proces zaczyna kasowanie, strony trafiają do pliku bazy, i ginie przed zatwierdzeniem.
        QProcess zabity;
        // isolation_level=None leaves the explicit BEGIN open. journal_mode=DELETE and a one-page
        // cache make SQLite spill changed pages into the database file during the DELETE. After
        // kill -9 the file can only be restored from the rollback journal.
        zabity.start(QStringLiteral("python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import sqlite3, os, sys\n"
                                     "c = sqlite3.connect(sys.argv[1], isolation_level=None)\n"
                                     "c.execute('PRAGMA journal_mode=DELETE'); c.execute('PRAGMA cache_size=1')\n"
                                     "c.execute('BEGIN'); c.execute('DELETE FROM lumo')\n"
                                     "os.kill(os.getpid(), 9)\n"),
                      plik});
        QVERIFY(zabity.waitForFinished(10000));
        QCOMPARE(zabity.exitStatus(), QProcess::CrashExit);
        // The leftover -journal file is a hot journal. odsunUszkodzonaBaze must return no message
        // and move nothing aside, and the next read must see the row count from before the delete.
        QVERIFY(QFileInfo::exists(plik + QStringLiteral("-journal")));
        QCOMPARE(Zaopatrzenie::odsunUszkodzonaBaze(s, zegar), std::nullopt);
        QCOMPARE(plikiDanych(s).filter(QStringLiteral("uszkodzona")), QStringList{});
        QCOMPARE(liczbaZdarzen(plik, zegar), przed);
    }

    // Zapis zabity, zanim strony trafiły do pliku bazy, zostawia dziennik bez nagłówka: SQLite go pomija,
    // ale plik leżałby do następnego zapisu, a import kopii brałby go za inny program. Start go usuwa;
    // dziennik trwającego zapisu innego połączenia zostaje.
    void dziennik_bez_naglowka_usuniety_przy_starcie_data() {
        QTest::addColumn<bool>("trwajacyZapis");
        QTest::newRow("zapis zabity przed stronami bazy") << false;
        QTest::newRow("trwający zapis innego połączenia") << true;
    }
    void dziennik_bez_naglowka_usuniety_przy_starcie() {
        QFETCH(bool, trwajacyZapis);
        FolderTestowy folder;
        Zegar zegar;
        const Sciezki& s = folder.sciezki();
        Magazyn(s, zegar).uruchom();
        const QString plik = s.dane(QStringLiteral("baza.db"));
        const QString dziennik = plik + QStringLiteral("-journal");
        const int przed = liczbaZdarzen(plik, zegar);
        std::promise<void> zaczety;
        std::promise<void> koniec;
        std::thread inny;
        // In the ongoing-write case a thread keeps a transaction open with its journal. The two
        // promises order the steps: the journal exists before startup runs, and the rollback
        // happens only after startup has been checked.
        if (trwajacyZapis) {
            inny = std::thread([&] {
                SQLite::Database baza(plik.toStdString(), SQLite::OPEN_READWRITE);
                baza.exec("BEGIN");
                baza.exec("DELETE FROM lumo");
                zaczety.set_value();
                koniec.get_future().wait();
                baza.exec("ROLLBACK");
            });
            zaczety.get_future().wait();
        } else {
            // Unlike the hot-journal test, no small cache is set here, so the deleted pages are
            // not spilled into the database file before the kill.
            QProcess zabity;
            zabity.start(QStringLiteral("python3"),
                         {QStringLiteral("-c"),
                          QStringLiteral("import sqlite3, os, sys\n"
                                         "c = sqlite3.connect(sys.argv[1], isolation_level=None)\n"
                                         "c.execute('BEGIN'); c.execute('DELETE FROM lumo')\n"
                                         "os.kill(os.getpid(), 9)\n"),
                          plik});
            QVERIFY(zabity.waitForFinished(10000));
            QCOMPARE(zabity.exitStatus(), QProcess::CrashExit);
        }
        QVERIFY(QFileInfo::exists(dziennik));
        Magazyn(s, zegar).uruchom();
        // Startup must remove the headerless journal only when no other connection is writing. The
        // live transaction's journal stays.
        QCOMPARE(QFileInfo::exists(dziennik), trwajacyZapis);
        if (trwajacyZapis) {
            koniec.set_value();
            inny.join();
        }
        // Either way the row count matches the original, and after the rollback no journal
        // remains.
        QCOMPARE(liczbaZdarzen(plik, zegar), przed);
        QVERIFY(!QFileInfo::exists(dziennik));
    }

    // Zapis pliku przerwany zabiciem procesu w trakcie pisania (dziecko pisze duży plik i ginie, gdy jego plik
    // tymczasowy jest otwarty): plik zostaje nietknięty, a obok nie ma żadnej resztki, także poza folderem danych,
    // którego żaden start nie sprząta.
    void przerwany_zapis_pliku_bez_resztek_data() {
        QTest::addColumn<QString>("plik");
        QTest::newRow("ustawienia") << QStringLiteral("ustawienia.ini");
        QTest::newRow("lista godzin") << QStringLiteral("list_godz.dan");
        QTest::newRow("plik poza folderem danych") << QString();
    }
    void przerwany_zapis_pliku_bez_resztek() {
        QFETCH(QString, plik);
        FolderTestowy folder;
        Zegar zegar;
        const Sciezki& s = folder.sciezki();
        Magazyn(s, zegar).uruchom();
        QTemporaryDir uzytkownika;
        // An empty name selects a user file outside the data folder, in its own temporary folder,
        // with existing content "stara kopia".
        const QString sciezka = plik.isEmpty() ? uzytkownika.filePath(QStringLiteral("kopia.prz")) : s.dane(plik);
        if (plik.isEmpty()) {
            zapiszPlik(sciezka, "stara kopia");
        }
        const QString katalog = QFileInfo(sciezka).absolutePath();
        const auto wszystkie = [&katalog] {
            return QDir(katalog).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
        };
        const QByteArray przed = czytajPlik(sciezka);
        const QStringList pliki = wszystkie();
        // The child writes something large: 64 M characters of settings, 8 M list lines, or 256
        // MiB of raw bytes. That keeps it writing long enough for the parent to see its temporary
        // file. _exit skips Qt and test teardown in the child.
        const pid_t dziecko = ::fork();
        if (dziecko == 0) {
            if (plik == QStringLiteral("ustawienia.ini")) {
                PlikIni(sciezka).zapiszTekst(QStringLiteral("Main"), QStringLiteral("duzy"), QString(64 << 20, u'x'));
            } else if (plik == QStringLiteral("list_godz.dan")) {
                PlikListy lista;
                lista.wpisy = QStringList(8 << 20, QStringLiteral("12:00"));
                lista.zapisz(sciezka);
            } else {
                zapiszAtomowo(sciezka, QByteArray(256 << 20, 'k'));
            }
            ::_exit(0);
        }
        // Dziecko ma otwarty plik tymczasowy w tym folderze: widać go w jego deskryptorach.
        const auto piszeTymczasowy = [&] {
            // Looks through the child's /proc fd links for an open file in the target folder other
            // than the destination itself. That file is the temporary file of the atomic write.
            // Polling runs every 200 µs, up to 30 s.
            QDirIterator fd(QStringLiteral("/proc/%1/fd").arg(dziecko), QDir::System | QDir::Files);
            while (fd.hasNext()) {
                const QString cel = QFileInfo(fd.next()).symLinkTarget();
                if (cel.startsWith(katalog + u'/') && cel != QFileInfo(sciezka).absoluteFilePath()) {
                    return true;
                }
            }
            return false;
        };
        QElapsedTimer czas;
        czas.start();
        while (!piszeTymczasowy() && czas.elapsed() < 30000) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        ::kill(dziecko, SIGKILL);
        int stan = 0;
        ::waitpid(dziecko, &stan, 0);
        QVERIFY(WIFSIGNALED(stan));
        QCOMPARE(wszystkie(), pliki);
        QCOMPARE(czytajPlik(sciezka), przed);
    }

    // Resztka zapisu z systemu plików bez plików bez nazwy (".<nazwa>.zapis-…") znika przy starcie; plik
    // użytkownika o podobnej nazwie zostaje.
    void resztka_zapisu_usunieta_przy_starcie() {
        FolderTestowy folder;
        Zegar zegar;
        const Sciezki& s = folder.sciezki();
        Magazyn(s, zegar).uruchom();
        // A hidden ".name.zapis-" file counts as a write leftover and is removed.
        // "ustawienia.ini.backup" shares the name but not the pattern, so it stays.
        zapiszPlik(s.dane(QStringLiteral(".ustawienia.ini.zapis-1a2b")), "pół pliku");
        zapiszPlik(s.dane(QStringLiteral("ustawienia.ini.backup")), "kopia użytkownika");
        Magazyn(s, zegar).uruchom();
        QVERIFY(!QFileInfo::exists(s.dane(QStringLiteral(".ustawienia.ini.zapis-1a2b"))));
        QVERIFY(QFileInfo::exists(s.dane(QStringLiteral("ustawienia.ini.backup"))));
    }

    // Import przerwany w każdym miejscu podmiany: start kończy z tym, co na dysku — stare dane albo
    // komplet nowych, nigdy pusta baza — i sprząta folder importu. Pliki: "s" stary, "n" nowy, "-" brak.
    void przerwany_import_uporzadkowany_data() {
        QTest::addColumn<QString>("miejsce"); // baza.db i ustawienia.ini kolejno: folder danych
        QTest::addColumn<QString>("nowe");    // w folderze importu
        QTest::addColumn<QString>("stare");   // w jego "stare/"
        QTest::addColumn<bool>("zaczeta");    // jest "stare/"
        QTest::addColumn<QString>("wynik");   // w folderze danych po starcie
        // Each row is one point in the swap. In "po odsunięciu starej bazy" the old database is
        // already in stare/, so startup finishes with both new files. In "przed podmianą" there is
        // no stare/, so the new files are dropped and the old data kept.
        QTest::newRow("przed podmianą") << "ss"
                                        << "nn"
                                        << "--" << false << "ss";
        QTest::newRow("po odsunięciu starej bazy") << "-s"
                                                   << "nn"
                                                   << "s-" << true << "nn";
        QTest::newRow("baza podmieniona, ustawienia nie") << "ns"
                                                          << "-n"
                                                          << "s-" << true << "nn";
        QTest::newRow("ustawienia odsunięte") << "n-"
                                              << "-n"
                                              << "ss" << true << "nn";
        QTest::newRow("po podmianie, przed sprzątaniem") << "nn"
                                                         << "--"
                                                         << "ss" << true << "nn";
    }
    void przerwany_import_uporzadkowany() {
        QFETCH(QString, miejsce);
        QFETCH(QString, nowe);
        QFETCH(QString, stare);
        QFETCH(bool, zaczeta);
        QFETCH(QString, wynik);
        FolderTestowy folder;
        Zegar zegar;
        const Sciezki& s = folder.sciezki();
        QDir dane(s.PathAppData);
        // mkpath creates the import folder and stare/. When the swap has not begun only stare/ is
        // removed, which leaves the import folder itself in place.
        QVERIFY(dane.mkpath(QStringLiteral(".import-Ab12Cd/stare")));
        if (!zaczeta) {
            QVERIFY(dane.rmdir(QStringLiteral(".import-Ab12Cd/stare")));
        }
        // Baza z jednym wierszem, po którym ją poznać; ustawienia z jedną wartością.
        const auto zapisz = [&](const QString& gdzie, int ktory, QChar jaki) {
            if (jaki == u'-') {
                return;
            }
            const QString plik =
                dane.filePath(gdzie + (ktory == 0 ? QStringLiteral("baza.db") : QStringLiteral("ustawienia.ini")));
            if (ktory == 1) {
                zapiszPlik(plik, QByteArray("[Main]\r\ndni=") + (jaki == u's' ? "3" : "9") + "\r\n");
                return;
            }
            QVERIFY(QFile::copy(s.program(QStringLiteral("baza.db")), plik));
            QFile::setPermissions(plik, QFile::ReadOwner | QFile::WriteOwner);
            SQLite::Database d(plik.toStdString(), SQLite::OPEN_READWRITE);
            d.exec(QStringLiteral("INSERT INTO lumo (opis, data, rodzaj, rok, miesiac, dzien) VALUES ('%1', "
                                  "'2000-01-01', 'Przypomnienie', '2000', '01', '01')")
                       .arg(jaki == u's' ? QStringLiteral("stary") : QStringLiteral("nowy"))
                       .toStdString());
        };
        // Index 0 is baza.db and index 1 is ustawienia.ini in every column string.
        for (int i = 0; i < 2; ++i) {
            zapisz(QString(), i, miejsce.at(i));
            zapisz(QStringLiteral(".import-Ab12Cd/"), i, nowe.at(i));
            zapisz(QStringLiteral(".import-Ab12Cd/stare/"), i, stare.at(i));
        }

        Magazyn m(s, zegar);
        const QStringList komunikaty = m.uruchom();
        // An import message is expected only when the swap had begun and new files were still
        // waiting. In every row the import folder must be gone afterwards.
        QCOMPARE(komunikaty.filter(QStringLiteral("import")).size(), zaczeta && nowe != QStringLiteral("--") ? 1 : 0);
        QCOMPARE(dane.entryList({QStringLiteral(".import-*")}, QDir::Dirs | QDir::Hidden), QStringList{});
        m.zapytania.otworz(QStringLiteral("SELECT opis FROM lumo WHERE opis IN ('stary', 'nowy')"));
        QCOMPARE(m.zapytania.wartosc(0, 0).toString(),
                 wynik.at(0) == u's' ? QStringLiteral("stary") : QStringLiteral("nowy"));
        QCOMPARE(m.ustawienia->dni, wynik.at(1) == u's' ? QStringLiteral("3") : QStringLiteral("9"));
        QCOMPARE(plikiDanych(s).filter(QStringLiteral("uszkodzona")), QStringList{});
        // An interrupted import is not a first start, even in rows where the data folder lacked
        // baza.db.
        QVERIFY(!m.pierwszyStart);
    }

    void folderu_danych_nie_da_sie_utworzyc() {
        FolderTestowy folder;
        // Plik w miejscu folderu nadrzędnego: mkdir zawodzi także administratorowi.
        const Sciezki s =
            Sciezki::zFolderow(folder.sciezki()._PATH, folder.sciezka(QStringLiteral("plik/Kalendarz_Notulnik")));
        zapiszPlik(folder.sciezka(QStringLiteral("plik")), "x");
        Zegar zegar;
        Magazyn m(s, zegar);
        try {
            m.uruchom();
            QFAIL("folder danych powstał");
        } catch (const Blad& b) {
            QVERIFY(b.tekst().contains(s.PathAppData));
        }
    }
};

QTEST_GUILESS_MAIN(TestZaopatrzenie)
#include "tst_zaopatrzenie.moc"
