/*
 * Exercises KopiaZapasowa export and import against real files. Before every test function and
 * data row, init builds a fresh SrodowiskoBazy and a separate temporary archive folder, then fills
 * the user data with wypelnijDane; cleanup drops both, so no state carries over. Exported archives
 * are read back with libzip directly, with the unzip tool and, when present, python3, never
 * through the program's own reader. Import tests write hand-built zipReczny archives to
 * reczne.prz. They then check either the restored content or, for refused archives, the Blad text
 * and unchanged migawka snapshots. Limits on entries, sizes, field lengths and check time come
 * from KopiaZapasowa::Granice.
 */
#include "Migawka.h"
#include "PlikiKopii.h"
#include "SrodowiskoBazy.h"
#include "ZipReczny.h"
#include "backup/KopiaZapasowa.h"
#include "core/Blad.h"
#include "db/Konserwacja.h"
#include "events/Kasowanie.h"
#include "settings/Ustawienia.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <zip.h>

namespace {

// One archive entry as libzip reports it, used to compare exported entries with the source files:
// name, uncompressed bytes, method code and modification time.
struct WpisArchiwum {
    QString nazwa;
    QByteArray tresc;
    // Compression method code from zip_stat, compared with ZIP_CM_DEFLATE.
    int metoda;
    QDateTime zmieniony;
};

// Archiwum przeczytane libzip, niezależnie od kodu programu.
QList<WpisArchiwum> przeczytaj(const QString& plik) {
    // Receives libzip's error code on open; it is not examined, since a failed open simply yields
    // an empty list.
    int kod = 0;
    // ZIP_CHECKCONS makes libzip run consistency checks while opening, so an inconsistent archive
    // fails here and the caller gets no entries.
    zip_t* z = zip_open(QFile::encodeName(plik).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &kod);
    if (!z) {
        // An empty list makes the callers' comparisons fail instead of dereferencing a null
        // handle.
        return {};
    }
    QList<WpisArchiwum> wynik;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, zip_uint64_t(i), 0, &st);
        // The buffer is sized from the declared uncompressed size and left uninitialised, because
        // zip_fread fills it.
        QByteArray tresc(qsizetype(st.size), Qt::Uninitialized);
        zip_file_t* f = zip_fopen_index(z, zip_uint64_t(i), 0);
        // n is the number of bytes actually read, or -1 when reading fails.
        const zip_int64_t n = zip_fread(f, tresc.data(), st.size);
        zip_fclose(f);
        // Trims the buffer to the bytes really read; a -1 from zip_fread becomes 0, so a failed
        // read gives empty content rather than uninitialised bytes.
        tresc.truncate(qsizetype(qMax<zip_int64_t>(n, 0)));
        // Names are decoded as UTF-8; mtime is libzip's conversion of the entry's DOS time into
        // seconds since the epoch.
        wynik.append({QString::fromUtf8(st.name), tresc, int(st.comp_method), QDateTime::fromSecsSinceEpoch(st.mtime)});
    }
    // zip_discard closes the archive without writing anything back, which fits the read-only open.
    zip_discard(z);
    return wynik;
}

// Runs the action and returns the text of a thrown Blad, or an empty string if it completes; other
// exception types propagate and fail the test.
QString komunikatBledu(const std::function<void()>& akcja) {
    try {
        akcja();
    } catch (const Blad& b) {
        return b.tekst();
    }
    return {};
}

// Plik bazy SQLite z podanych instrukcji (tabela lumo w dowolnym kształcie, wiersze), jako bajty do archiwum.
QByteArray bazaZInstrukcji(const QString& sql) {
    // The temporary folder deletes the database file when the function returns, after its bytes
    // have been read.
    QTemporaryDir t;
    const QString plik = t.filePath(QStringLiteral("obca.db"));
    {
        // The inner scope closes the connection before czytajPlik reads the file.
        SQLite::Database d(plik.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // exec runs several semicolon-separated statements, which lets callers append INSERT rows
        // to a CREATE string.
        d.exec(sql.toStdString());
    }
    return czytajPlik(plik);
}

// Tabela zdarzeń z wymaganymi kolumnami i pierwszy, poprawny wiersz "Ala"; dalsze wiersze dopisuje test.
const QString LUMO_Z_ALA = QStringLiteral(
    "CREATE TABLE lumo (id INTEGER PRIMARY KEY, opis TEXT, opis2 TEXT, data TEXT, rodzaj TEXT, rok TEXT, miesiac "
    "TEXT, dzien TEXT, usun TEXT); INSERT INTO lumo (opis, data, rodzaj, rok, miesiac, dzien) VALUES ('Ala', "
    "'1990-06-16', 'Urodziny', '1990', '06', '16');");

// Drugi wiersz tabeli z LUMO_Z_ALA: opis, uwagi i rodzaj podane, dzień poprawny.
QString drugiWiersz(const QString& opis, const QString& uwagi = {},
                    const QString& rodzaj = QStringLiteral("Urodziny")) {
    // Values are spliced in with arg, not bound, so they must not contain single quotes. The fixed
    // date 1991-07-17 lets expected messages identify this row.
    return QStringLiteral("INSERT INTO lumo (opis, opis2, data, rodzaj, rok, miesiac, dzien) VALUES ('%1', '%2', "
                          "'1991-07-17', '%3', '1991', '07', '17');")
        .arg(opis, uwagi, rodzaj);
}

int liczbaZdarzen(const QString& plikBazy) {
    // A separate connection on the file; if lumo is missing, execAndGet throws and the test fails.
    SQLite::Database baza(plikBazy.toStdString(), SQLite::OPEN_READWRITE);
    return baza.execAndGet("SELECT count(*) FROM lumo").getInt();
}

// Pliki użytkownika ze wszystkim, czym różnią się od startowych: wpisy w bazie, ustawienie, godziny, opisy.
void wypelnijDane(SrodowiskoBazy& s) {
    // Two user entries beyond the start data; other tests look the first one up by its description
    // to confirm the program kept its database.
    s.dodaj(QStringLiteral("Urodziny Zosi"), QStringLiteral("2026-09-01"), QStringLiteral("Urodziny"));
    s.dodaj(QStringLiteral("Dentysta żółć"), QStringLiteral("2026-10-02"));
    const Sciezki& p = s.magazyn.sciezki;
    // CRLF line ends make the byte comparisons after export and import catch any newline
    // conversion.
    zapiszPlik(p.dane(QStringLiteral("opisy.dan")), "Zakupy\r\nŻółty ser\r\n");
    // Leading bytes before the first hour here, and the missing final newline in combo_godz.dan,
    // give varied file shapes that must survive byte for byte.
    zapiszPlik(p.dane(QStringLiteral("list_godz.dan")), "\xEF\xBB\xBF"
                                                        "08:00\r\n20:00\r\n");
    zapiszPlik(p.dane(QStringLiteral("combo_godz.dan")), "08:00\r\n12:00\r\n20:00");
    // ustawienia.ini is appended to rather than replaced, so it keeps its existing content plus
    // one marker line.
    QFile ini(p.dane(QStringLiteral("ustawienia.ini")));
    // QVERIFY inside a void helper returns from the helper only; init then continues with the
    // failure recorded.
    QVERIFY(ini.open(QIODevice::Append));
    ini.write("\r\n; dopisek testu\r\n");
}

} // namespace

// Kopia zapasowa na prawdziwych plikach: archiwum czytane libzip, unzip i Pythonem; import wrogich
// i zepsutych archiwów nie zmienia folderu danych ani o bajt.
class TestKopiaZapasowa : public QObject {
    Q_OBJECT

    std::unique_ptr<SrodowiskoBazy> m_s;
    // Archive folder kept apart from the data folder, so each can be snapshotted on its own.
    std::unique_ptr<QTemporaryDir> m_cel;

    const Sciezki& sciezki() const { return m_s->magazyn.sciezki; }
    QString cel(const QString& nazwa) const { return m_cel->filePath(nazwa); }
    // Routes the name through celEksportu, which adds .prz as the rows of nazwy_celu_i_propozycji
    // show, and returns the path actually written.
    QString eksportuj(const QString& nazwa = QStringLiteral("kopia")) {
        const QString plik = KopiaZapasowa::celEksportu(cel(nazwa));
        KopiaZapasowa::eksportuj(sciezki(), plik);
        return plik;
    }
    // Every hand-built archive gets the same name, which is why refusal messages are expected to
    // name „reczne.prz”.
    QString zapiszArchiwum(const QByteArray& bajty) {
        const QString plik = cel(QStringLiteral("reczne.prz"));
        zapiszPlik(plik, bajty);
        return plik;
    }

private slots:
    // QtTest calls init before each test function and each data row, so every row starts from
    // freshly filled data.
    void init() {
        m_s = std::make_unique<SrodowiskoBazy>();
        m_cel = std::make_unique<QTemporaryDir>();
        wypelnijDane(*m_s);
    }
    void cleanup() {
        // The environment is released first, then the archive folder with its files.
        m_s.reset();
        m_cel.reset();
    }

    // The rows show the rule: .prz, in any case, is kept only as the final suffix; any other
    // ending, including .prz followed by more text, gets .prz appended.
    void nazwy_celu_i_propozycji_data() {
        QTest::addColumn<QString>("wybrana");
        QTest::addColumn<QString>("cel");
        QTest::newRow("bez końcówki") << "/k/kopia"
                                      << "/k/kopia.prz";
        QTest::newRow("z końcówką") << "/k/kopia.prz"
                                    << "/k/kopia.prz";
        QTest::newRow("wielkimi literami") << "/k/kopia.PRZ"
                                           << "/k/kopia.PRZ";
        QTest::newRow("inna końcówka") << "/k/kopia.zip"
                                       << "/k/kopia.zip.prz";
        QTest::newRow("prz w środku") << "/k/kopia.prz.bak"
                                      << "/k/kopia.prz.bak.prz";
    }
    void nazwy_celu_i_propozycji() {
        QFETCH(QString, wybrana);
        QFETCH(QString, cel);
        QCOMPARE(KopiaZapasowa::celEksportu(wybrana), cel);
        // The proposed name uses a zero-padded day.month.year date; it does not depend on the row
        // but is checked in each one.
        QCOMPARE(KopiaZapasowa::proponowanaNazwa(QDate(2026, 8, 27)),
                 QStringLiteral("Notulnik Kopia Zapasowa 27.08.2026"));
    }

    void eksport_piec_wpisow_czytelnych_dla_innych_narzedzi() {
        const QString plik = eksportuj();
        QCOMPARE(QFileInfo(plik).fileName(), QStringLiteral("kopia.prz"));
        // Obok archiwum nie zostaje nic (plik tymczasowy zmienił nazwę).
        QCOMPARE(QDir(m_cel->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("kopia.prz")});

        // Reading with libzip alone keeps the program's own archive code out of the check.
        const QList<WpisArchiwum> wpisy = przeczytaj(plik);
        QStringList nazwy;
        for (const WpisArchiwum& w : wpisy) {
            nazwy.append(w.nazwa);
            // Every entry must be stored with deflate compression, not stored raw.
            QCOMPARE(w.metoda, ZIP_CM_DEFLATE);
            // Each entry must equal its source file byte for byte, including the line ends and
            // leading bytes written by wypelnijDane.
            QCOMPARE(w.tresc, czytajPlik(sciezki().dane(w.nazwa)));
            // Czas DOS ma dwie sekundy dokładności.
            QVERIFY2(qAbs(w.zmieniony.secsTo(QFileInfo(sciezki().dane(w.nazwa)).lastModified())) <= 2,
                     qPrintable(w.nazwa));
        }
        // The entries must appear exactly in the order KopiaZapasowa::pliki gives, with nothing
        // extra.
        QCOMPARE(nazwy, KopiaZapasowa::pliki());

        QProcess unzip;
        // unzip -t tests every entry's checksum; a nonzero exit fails the test and prints its
        // output.
        unzip.start(QStringLiteral("unzip"), {QStringLiteral("-t"), plik});
        // If unzip cannot be started, waitForFinished returns false and the test fails; unlike
        // python3 below, unzip is not optional.
        QVERIFY(unzip.waitForFinished());
        QVERIFY2(unzip.exitCode() == 0, unzip.readAllStandardOutput().constData());

        // Without python3 the rest is skipped, after the libzip and unzip checks have already
        // passed.
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty()) {
            QSKIP("brak python3: archiwum sprawdzone tylko libzip i unzip");
        }
        QProcess py;
        // The script prints a JSON list: first the testzip result, then one triple per entry with
        // the name, compression type and the 0x800 bit of the flags.
        py.start(python,
                 {QStringLiteral("-c"),
                  QStringLiteral("import json,sys,zipfile\n"
                                 "z=zipfile.ZipFile(sys.argv[1])\n"
                                 "print(json.dumps([z.testzip()]+[[i.filename,i.compress_type,i.flag_bits&0x800]"
                                 " for i in z.infolist()]))"),
                  plik});
        QVERIFY(py.waitForFinished());
        const QJsonArray wynik = QJsonDocument::fromJson(py.readAllStandardOutput()).array();
        // Six elements means the testzip result plus five entry triples; stderr is shown if the
        // script failed and printed nothing.
        QVERIFY2(wynik.size() == 6, py.readAllStandardError().constData());
        QVERIFY(wynik[0].isNull()); // testzip: żaden wpis nie ma złej sumy
        for (int i = 0; i < 5; ++i) {
            const QJsonArray w = wynik[i + 1].toArray();
            QCOMPARE(w[0].toString(), KopiaZapasowa::pliki()[i]);
            // Method 8 is deflate in the zip format, the same check made through ZIP_CM_DEFLATE
            // above.
            QCOMPARE(w[1].toInt(), 8);
            QCOMPARE(w[2].toInt(), 0x800); // nazwa w UTF-8, z flagą kodowania
        }
    }

    void baza_w_archiwum_cala_mimo_wal_data() {
        QTest::addColumn<bool>("otwarteZapytanie");
        QTest::newRow("WAL bez czytelnika") << false;
        QTest::newRow("WAL z otwartym zapytaniem") << true;
    }
    // Both rows leave the database in WAL mode with uncheckpointed data at export time; the second
    // also keeps a statement mid-read.
    void baza_w_archiwum_cala_mimo_wal() {
        QFETCH(bool, otwarteZapytanie);
        const QString baza = sciezki().dane(QStringLiteral("baza.db"));
        // Closing the program's connection leaves the test's own connection in control of journal
        // mode and checkpointing.
        m_s->magazyn.baza.zamknij();
        SQLite::Database inne(baza.toStdString(), SQLite::OPEN_READWRITE);
        inne.exec("PRAGMA journal_mode=WAL");
        // With automatic checkpoints off, the 500 rows inserted next stay in the -wal file instead
        // of reaching the main file.
        inne.exec("PRAGMA wal_autocheckpoint=0");
        inne.exec("CREATE TABLE wal_proba(x)");
        // The recursive CTE yields the numbers 1 to 500, one row each.
        inne.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<500) "
                  "INSERT INTO wal_proba SELECT i FROM n");
        // Guards the premise: if the log were empty, the test would pass without proving anything.
        QVERIFY(QFileInfo(baza + QStringLiteral("-wal")).size() > 0);
        std::unique_ptr<SQLite::Statement> zapytanie;
        // In the second row a stepped statement stays open during export, so a read is in progress
        // on this connection while the archive is made.
        if (otwarteZapytanie) {
            zapytanie = std::make_unique<SQLite::Statement>(inne, "SELECT x FROM wal_proba");
            QVERIFY(zapytanie->executeStep());
        }

        const QString plik = eksportuj();
        const QString rozpakowana = cel(QStringLiteral("z-archiwum.db"));
        // Only baza.db is taken from the raw entry bytes and written without any -wal file beside
        // it.
        for (const WpisArchiwum& w : przeczytaj(plik)) {
            if (w.nazwa == QStringLiteral("baza.db")) {
                zapiszPlik(rozpakowana, w.tresc);
            }
        }
        SQLite::Database kopia(rozpakowana.toStdString(), SQLite::OPEN_READWRITE);
        // All 500 rows in the extracted file alone prove the exported copy contains what was held
        // in the write-ahead log.
        QCOMPARE(kopia.execAndGet("SELECT count(*) FROM wal_proba").getInt(), 500);
        QCOMPARE(QString::fromStdString(kopia.execAndGet("PRAGMA integrity_check").getString()), QStringLiteral("ok"));
    }

    void eksport_z_bledem_nie_zostawia_nic_data() {
        QTest::addColumn<QString>("przypadek");
        QTest::addColumn<QString>("fragment");
        QTest::newRow("brak pliku danych") << "brak"
                                           << "Brak pliku „list_godz.dan”";
        QTest::newRow("folder bez prawa zapisu") << "folder"
                                                 << "Nie można zapisać kopii zapasowej";
        QTest::newRow("brak pliku przy istniejącym archiwum") << "nadpisanie"
                                                              << "Brak pliku „list_godz.dan”";
    }
    void eksport_z_bledem_nie_zostawia_nic() {
        QFETCH(QString, przypadek);
        QFETCH(QString, fragment);
        // The target already carries .prz, which the folder row then replaces.
        QString plik = KopiaZapasowa::celEksportu(cel(QStringLiteral("kopia")));
        if (przypadek == QStringLiteral("folder")) {
            // Testy działają jako root, więc brak prawa zapisu udaje plik w miejscu folderu.
            zapiszPlik(cel(QStringLiteral("nie-folder")), "zwykły plik");
            // The target's parent is a regular file, so creating the archive there cannot succeed.
            plik = cel(QStringLiteral("nie-folder/kopia.prz"));
        } else {
            // In the two other rows a data file on the backup list is missing, so export fails
            // while collecting files.
            QFile::remove(sciezki().dane(QStringLiteral("list_godz.dan")));
        }
        if (przypadek == QStringLiteral("nadpisanie")) {
            // An older archive at the target must come out of a failed export unchanged.
            zapiszPlik(plik, "wcześniejsze archiwum");
        }
        // The snapshot is taken after setup, so a leftover temporary file or a partly written
        // archive would show as a difference.
        const auto przed = migawka(m_cel->path());
        const QString komunikat = komunikatBledu([&] { KopiaZapasowa::eksportuj(sciezki(), plik); });
        QVERIFY2(komunikat.contains(fragment), qPrintable(komunikat));
        QCOMPARE(migawka(m_cel->path()), przed);
    }

    // Bez modułu archiwów (albo z zepsutym) eksport i import kończą się polskim komunikatem
    // i niczego nie zmieniają: ani folderu danych, ani folderu z kopiami.
    void bez_modulu_zip_komunikat_i_nic_nie_ginie_data() {
        QTest::addColumn<QByteArray>("modul"); // pusty: brak pliku modułu
        QTest::newRow("brak modułu") << QByteArray();
        // A file that exists under the expected name but cannot be loaded as a library.
        QTest::newRow("moduł nie jest biblioteką") << QByteArray("to nie jest biblioteka\n");
    }
    void bez_modulu_zip_komunikat_i_nic_nie_ginie() {
        QFETCH(QByteArray, modul);
        // Archiwum bez modułu programu: moduł raz załadowany z tej ścieżki zostałby w procesie.
        const QString archiwum = zapiszArchiwum(zipReczny({wpisReczny("opisy.dan", "Nowy opis\r\n")}));
        // QFile::remove removes files, not folders, so the check requires the moduly path to exist
        // as a file at this point; the row with a module then replaces it with a folder.
        const QString moduly = sciezki().program(QStringLiteral("moduly"));
        QVERIFY(QFile::remove(moduly));
        if (!modul.isEmpty()) {
            QVERIFY(QDir().mkpath(moduly));
            zapiszPlik(moduly + QStringLiteral("/zip.so"), modul);
        }
        // Snapshots of both folders, taken once the module is removed or broken and before export
        // and import.
        const auto dane = migawka(sciezki().PathAppData);
        const auto kopie = migawka(m_cel->path());

        // The export goes through the helper, so it targets kopia.prz in the archive folder.
        const QString eksport = komunikatBledu([&] { eksportuj(); });
        QVERIFY2(eksport.startsWith(QStringLiteral("Nie można przygotować archiwum: ")), qPrintable(eksport));
        const QString import = komunikatBledu([&] { KopiaZapasowa::importuj(m_s->magazyn, archiwum); });
        QVERIFY2(import.startsWith(QStringLiteral("Nie zaimportowano kopii zapasowej z pliku „reczne.prz”: ")),
                 qPrintable(import));
        // Both messages must name the exact module path and tell the user to reinstall.
        for (const QString& komunikat : {eksport, import}) {
            QVERIFY2(komunikat.contains(QStringLiteral("modułu archiwów ZIP „") + moduly + QStringLiteral("/zip.so”")),
                     qPrintable(komunikat));
            QVERIFY2(komunikat.contains(QStringLiteral("zainstaluj program ponownie")), qPrintable(komunikat));
        }
        QCOMPARE(migawka(sciezki().PathAppData), dane);
        QCOMPARE(migawka(m_cel->path()), kopie);
    }

    void eksport_zaimportowany_odtwarza_piec_plikow() {
        // plikiKopii gives the bytes of each backed-up file, indexed by name as the loops below
        // use it.
        const auto oryginal = plikiKopii(sciezki());
        const int zdarzenia = liczbaZdarzen(sciezki().dane(QStringLiteral("baza.db")));
        const QString plik = eksportuj();

        // Wszystko po eksporcie zmienione: import ma przywrócić stan z archiwum.
        usunWpisyUzytkownika(m_s->magazyn.zapytania);
        for (const QString& n : KopiaZapasowa::pliki()) {
            if (n != QStringLiteral("baza.db")) {
                zapiszPlik(sciezki().dane(n), "zmienione po eksporcie\n");
            }
        }
        // Guards the premise that something really changed before the import.
        QVERIFY(plikiKopii(sciezki()) != oryginal);

        KopiaZapasowa::importuj(m_s->magazyn, plik);
        // Do ponownego startu program zmienia ustawienia już tylko w pamięci (licznik sprawdzeń, zegary).
        m_s->magazyn.ustawienia->ustaw(&Ustawienia::razy, 9);
        const auto po = plikiKopii(sciezki());
        for (const QString& n : KopiaZapasowa::pliki()) {
            QVERIFY2(po[n] == oryginal[n], qPrintable(n));
        }
        // Połączenie programu otwiera się na zaimportowanej bazie; folder tymczasowy zniknął.
        QCOMPARE(m_s->kolumna(QStringLiteral("SELECT count(*) FROM lumo")), QStringList{QString::number(zdarzenia)});
        // Five entries, hidden ones included, the same count as the archived files, so no
        // temporary folder or other leftover may remain.
        QCOMPARE(QDir(sciezki().PathAppData).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
                 5);
    }

    void import_usuwa_przeszle_jednorazowe_przypomnienia() {
        // The test clock is set to 10:00 on 27 August, so an entry dated the 26th lies in the past
        // and one dated the 27th is today.
        m_s->zegar.ustaw(chwila(QStringLiteral("2026-08-27 10:00:00")));
        // Two reminders carry the extra argument tak, which the test name treats as one-off; the
        // third call adds an ordinary past entry.
        m_s->dodaj(QStringLiteral("minione jednorazowe"), QStringLiteral("2026-08-26"), QStringLiteral("Przypomnienie"),
                   QStringLiteral("tak"));
        m_s->dodaj(QStringLiteral("dzisiejsze jednorazowe"), QStringLiteral("2026-08-27"),
                   QStringLiteral("Przypomnienie"), QStringLiteral("tak"));
        m_s->dodaj(QStringLiteral("minione stałe"), QStringLiteral("2026-08-20"));
        const QString plik = eksportuj();
        KopiaZapasowa::importuj(m_s->magazyn, plik);
        // After import only the past one-off reminder is gone; today's one and the past ordinary
        // entry remain.
        QCOMPARE(m_s->kolumna(QStringLiteral("SELECT opis FROM lumo WHERE opis LIKE '%jednorazowe' OR opis LIKE "
                                             "'minione%' ORDER BY opis")),
                 (QStringList{QStringLiteral("dzisiejsze jednorazowe"), QStringLiteral("minione stałe")}));
    }

    // Kopia niesie tożsamość wpisów i nagrobki usuniętych: po imporcie są takie jak w chwili eksportu.
    void tozsamosc_przechodzi_przez_kopie() {
        // Startup maintenance runs first; the add, edit and delete that follow are what the
        // identity rows and the tombstone must reflect.
        konserwacjaStartowa(m_s->magazyn.zapytania);
        Zdarzenia& zdarzenia = m_s->magazyn.zdarzenia;
        const qint64 ala =
            zdarzenia.dodaj(Zdarzenie::wDniu(QStringLiteral("Ala"), Rodzaj::Urodziny, QDate(1990, 6, 16)));
        const qint64 ola =
            zdarzenia.dodaj(Zdarzenie::wDniu(QStringLiteral("Ola"), Rodzaj::Urodziny, QDate(1991, 7, 17)));
        // Editing the first entry is meant to change its identity row, whose licznik and zmieniono
        // are part of the comparison.
        Zdarzenie zmiana = *zdarzenia.wczytaj(ala);
        zmiana.opis2 = QStringLiteral("tort");
        QVERIFY(zdarzenia.zmien(zmiana));
        // Deleting the second entry leaves its uid in usuniete, the tombstone the archive must
        // carry.
        QVERIFY(zdarzenia.usun(ola));
        // Identity rows joined to their events by id, then the tombstones, each row as one text
        // line, so a single list compares both tables.
        const auto tozsamosc = [this] {
            return m_s->wierszeTekstem(QStringLiteral("SELECT l.opis, t.uid, t.licznik, t.zmieniono FROM tozsamosc t "
                                                      "JOIN lumo l ON l.id = t.id ORDER BY l.id")) +
                   m_s->wierszeTekstem(QStringLiteral("SELECT uid, usunieto FROM usuniete ORDER BY uid"));
        };
        const QStringList przed = tozsamosc();
        QCOMPARE(przed.size(), 4); // dwa wpisy z wypelnijDane, Ala i nagrobek Oli
        const QString plik = eksportuj();

        usunWpisyUzytkownika(m_s->magazyn.zapytania);
        // Guards the premise that clearing user entries changed what is compared.
        QVERIFY(tozsamosc() != przed);
        KopiaZapasowa::importuj(m_s->magazyn, plik);
        // Equal lists mean uid, licznik, zmieniono and the tombstone all came back as they were at
        // export.
        QCOMPARE(tozsamosc(), przed);
    }

    // Archiwum starszej wersji (baza bez tabel tożsamości): wpisy użytkownika dostają przy imporcie UID-y,
    // które miały w dawnym eksporcie .ics (stała policzona niezależnie), a święta żadnych.
    void archiwum_bez_tozsamosci_dostaje_uidy_przy_imporcie() {
        QTemporaryDir t;
        const QString plikBazy = t.filePath(QStringLiteral("stara.db"));
        {
            SQLite::Database d(plikBazy.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            // Schema of an older database: lumo only, with no tozsamosc or usuniete table. Row 5
            // is a user entry with a creation time; row 6 has rodzaj2 set to stale and no creation
            // time.
            d.exec("CREATE TABLE lumo (id INTEGER PRIMARY KEY, opis TEXT, opis2 TEXT, data TEXT, rodzaj TEXT, rodzaj2 "
                   "TEXT, rok TEXT, miesiac TEXT, dzien TEXT, przyp TEXT, usun TEXT, data_dodania TEXT, zapas1 TEXT, "
                   "zapas2 INTEGER); INSERT INTO lumo (id, opis, data, rodzaj, rodzaj2, rok, miesiac, dzien, "
                   "data_dodania) VALUES (5, 'Ala', '1990-06-16', 'Urodziny', NULL, '1990', '06', '16', '2020-01-01 "
                   "10:00:00'), (6, 'Dzień Ziemi', '2000-04-22', 'wazny', 'stale', '2000', '04', '22', NULL);");
        }
        // The archive holds only baza.db, so every other data file stays as it is.
        const QString plik = zapiszArchiwum(zipReczny({wpisReczny("baza.db", czytajPlik(plikBazy))}));
        KopiaZapasowa::importuj(m_s->magazyn, plik);
        // Only id 5 gets an identity row, with licznik 0 and zmieniono taken from data_dodania;
        // the stale row gets none. The uid is the fixed constant mentioned above.
        QCOMPARE(m_s->wierszeTekstem(QStringLiteral("SELECT * FROM tozsamosc")),
                 QStringList{QStringLiteral("5|931db243-35de-5b35-b171-0c6071daf49c|0|2020-01-01 10:00:00")});
        // An archive without tombstones yields none after import.
        QCOMPARE(m_s->kolumna(QStringLiteral("SELECT count(*) FROM usuniete")), QStringList{QStringLiteral("0")});
    }

    void archiwum_bez_bazy_podmienia_tylko_swoje_pliki() {
        const auto przed = migawka(sciezki().PathAppData);
        // No baza.db, plus a file that is not on the backup list.
        const QString plik = zapiszArchiwum(zipReczny({wpisReczny("opisy.dan", "Nowy opis\r\n"),
                                                       wpisReczny("ustawienia.ini", "[Main]\r\nbaza_=baza_1\r\n"),
                                                       wpisReczny("obcy.txt", "nie rozpakowywać")}));
        KopiaZapasowa::importuj(m_s->magazyn, plik);
        // Expected state: the earlier snapshot with only the two listed files replaced; obcy.txt
        // must not appear and baza.db keeps its bytes.
        auto oczekiwane = przed;
        oczekiwane[QStringLiteral("opisy.dan")] = "Nowy opis\r\n";
        oczekiwane[QStringLiteral("ustawienia.ini")] = "[Main]\r\nbaza_=baza_1\r\n";
        QCOMPARE(migawka(sciezki().PathAppData), oczekiwane);
    }

    void wrogie_i_zepsute_archiwa_niczego_nie_zmieniaja_data() {
        QTest::addColumn<QByteArray>("archiwum");
        QTest::addColumn<QString>("fragment");

        // The start database shipped with the build serves as a valid baza.db.
        const QByteArray bazaStartowa = czytajPlik(FolderTestowy::folderProgramuZBudowy() + QStringLiteral("/baza.db"));
        QByteArray uszkodzona = bazaStartowa;
        // Środek pliku (strony tabel i indeksów) zamazany: nagłówek i schemat zostają czytelne.
        for (qsizetype i = 4096 + 16; i < uszkodzona.size() - 4096; i += 7) {
            uszkodzona[i] = char(0xA5);
        }
        // A valid SQLite file with a table, but none named lumo.
        QByteArray bezLumo;
        {
            QTemporaryDir t;
            const QString p = t.filePath(QStringLiteral("x.db"));
            SQLite::Database d(p.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            d.exec("CREATE TABLE inna(x)");
            bezLumo = czytajPlik(p);
        }
        const WpisReczny opisy = wpisReczny("opisy.dan", "Wrogi opis\r\n");
        // A valid two-entry archive; the truncated row keeps only its first half.
        const QByteArray dobre = zipReczny({opisy, wpisReczny("baza.db", bazaStartowa)});
        WpisReczny zlaSuma = opisy;
        // Flipping the lowest bit of the stored CRC makes the checksum fail when the entry is
        // read, while the data itself is intact.
        zlaSuma.crc ^= 1;
        QList<WpisReczny> wiele;
        // 65 entries, one more than the limit of 64 checked in granica_liczby_wpisow.
        for (int i = 0; i < 65; ++i) {
            wiele.append(wpisReczny(QByteArray("inny") + QByteArray::number(i), "x"));
        }
        // Bomba: każdy wpis to 64 MiB zer w kilkudziesięciu kilobajtach; siedemnaście to ponad 1 GiB.
        const WpisReczny zera = wpisReczny("zera", QByteArray(64 << 20, '\0'));
        QList<WpisReczny> bomba;
        QList<WpisReczny> bombaKlamliwa;
        for (int i = 0; i < 17; ++i) {
            // All seventeen entries share the compressed data of zera and differ only in name: 17
            // × 64 MiB = 1088 MiB, over the 1024 MiB limit, while 16 would be exactly 1024.
            bomba.append(zera);
            bomba.last().nazwa = "zera" + QByteArray::number(i);
            bombaKlamliwa.append(bomba.last());
            // The declared size of 10 bytes must not be trusted, so the limit has to count bytes
            // actually produced.
            bombaKlamliwa.last().rozmiar = 10; // zadeklarowany rozmiar kłamie
        }

        // The first three rows are not readable as a zip at all: plain text, an empty file and a
        // cut-off archive.
        QTest::newRow("nie zip") << QByteArray("To jest zwykły tekst, nie archiwum.\n") << "to nie jest archiwum ZIP";
        QTest::newRow("pusty plik") << QByteArray() << "to nie jest archiwum ZIP";
        QTest::newRow("ucięte archiwum") << dobre.left(dobre.size() / 2) << "to nie jest archiwum ZIP";
        // From here on, entry names that would place files outside the data folder or somewhere
        // unexpected are refused; the absolute path is checked again after the import.
        QTest::newRow("wpis z ..") << zipReczny({opisy, wpisReczny("../opisy.dan", "poza")}) << "(„..”)";
        QTest::newRow("wpis .") << zipReczny({opisy, wpisReczny(".", "x")})
                                << "wpis „.” oznacza sam folder, a nie plik";
        QTest::newRow("wpis bezwzględny")
            << zipReczny({wpisReczny("/tmp/notulnik-wrogi.dan", "poza")}) << "nazwę bezwzględną";
        QTest::newRow("wpis z literą dysku") << zipReczny({wpisReczny("C:opisy.dan", "poza")}) << "literę dysku";
        QTest::newRow("wpis z folderem") << zipReczny({opisy, wpisReczny("podfolder/opisy.dan", "x")})
                                         << "zawiera folder";
        // The third argument of wpisReczny carries Unix mode bits: a folder here, a symbolic link
        // in the next row.
        QTest::newRow("sam folder") << zipReczny({wpisReczny("podfolder/", "", S_IFDIR | 0755)}) << "zawiera folder";
        QTest::newRow("dowiązanie") << zipReczny({wpisReczny("opisy.dan", "/etc/passwd", S_IFLNK | 0777)})
                                    << "jest dowiązaniem";
        // Only the start of the word is checked for duplicate names.
        QTest::newRow("zdublowane nazwy") << zipReczny({opisy, wpisReczny("opisy.dan", "drugi\r\n")}) << "powt";
        QTest::newRow("ponad 64 wpisy") << zipReczny(wiele) << "ma 65 wpisów";
        QTest::newRow("bomba") << zipReczny(bomba) << "więcej niż 1024 MiB";
        QTest::newRow("bomba z zaniżonym rozmiarem") << zipReczny(bombaKlamliwa) << "więcej niż 1024 MiB";
        // A good baza.db beside the bad checksum shows the whole import is refused, not only that
        // one entry.
        QTest::newRow("zła suma kontrolna")
            << zipReczny({zlaSuma, wpisReczny("baza.db", bazaStartowa)}) << "nie da się przeczytać";
        // Powód po polsku, bez angielskiego tekstu SQLite ("file is not a database").
        QTest::newRow("baza.db tekstem") << zipReczny({opisy, wpisReczny("baza.db", QByteArray(4096, 'x'))})
                                         << "nie jest poprawną bazą danych (plik nie jest bazą danych)";
        QTest::newRow("baza.db bez lumo") << zipReczny({wpisReczny("baza.db", bezLumo)}) << "nie ma tabeli zdarzeń";
        // For the damaged database, the message only has to name baza.db.
        QTest::newRow("uszkodzona baza.db") << zipReczny({opisy, wpisReczny("baza.db", uszkodzona)}) << "baza.db";
        // Pola dłuższe, niż przyjmuje edytor (jednostki UTF-16), z numerem wiersza w komunikacie.
        const auto zPolem = [](const QString& wiersz) {
            return zipReczny({wpisReczny("baza.db", bazaZInstrukcji(LUMO_Z_ALA + wiersz))});
        };
        // 100 characters, one over 99; the message names row 2, quotes the description shortened
        // with an ellipsis, and gives the row's date.
        QTest::newRow("opis o znak za długi")
            << zPolem(drugiWiersz(QString(100, u'o')))
            << "w wierszu 2 tabeli zdarzeń („oooooooooooooooooooooooooooooooooooooooo…” z datą 1991-07-17) pole "
               "„opis” ma ponad 99 znaków";
        // 50 emoji are 100 UTF-16 units, so a length counted in UTF-16 units exceeds 99 even
        // though SQLite sees 50 characters.
        QTest::newRow("opis ze znakami spoza BMP")
            << zPolem(drugiWiersz(QStringLiteral("😀").repeated(50))) << "pole „opis” ma ponad 99 znaków";
        // A 5 MiB description gets the same message as one a single character too long.
        QTest::newRow("opis 5 MiB") << zPolem(drugiWiersz(QString(5 << 20, u'x'))) << "pole „opis” ma ponad 99 znaków";
        // 2000 characters against a limit of 1999; the message quotes the short description and
        // the date.
        QTest::newRow("uwagi o znak za długie") << zPolem(drugiWiersz(QStringLiteral("Ola"), QString(2000, u'u')))
                                                << "(„Ola” z datą 1991-07-17) pole „uwagi” ma ponad 1999 znaków";
        // 65 characters against a limit of 64.
        QTest::newRow("rodzaj za długi") << zPolem(drugiWiersz(QStringLiteral("Ola"), {}, QString(65, u'r')))
                                         << "pole „rodzaj” ma ponad 64 znaków";
        // An embedded NUL and a control byte make the file binary; the explicit size 8 keeps the
        // NUL, which a plain string literal would cut off.
        QTest::newRow("ustawienia binarne")
            << zipReczny({wpisReczny("ustawienia.ini", QByteArray("[Main]\0\x01", 8))}) << "nie jest plikiem tekstowym";
        // Raw UTF-16 code units with a leading byte order mark, in the host's byte order.
        const QString utf16 = QStringLiteral("\uFEFF[Main]\r\ndni=7\r\n");
        QTest::newRow("ustawienia w UTF-16")
            << zipReczny({wpisReczny("ustawienia.ini",
                                     QByteArray(reinterpret_cast<const char*>(utf16.utf16()), utf16.size() * 2))})
            << "„ustawienia.ini” jest zapisany w UTF-16";
        QByteArray duzeUstawienia = "[Main]\r\n";
        // Lines are added until the file passes 5 MiB, safely over the 4 MiB limit named in the
        // message.
        while (duzeUstawienia.size() <= (5 << 20)) {
            duzeUstawienia += "klucz" + QByteArray::number(duzeUstawienia.size()) + "=wartosc\r\n";
        }
        QTest::newRow("ustawienia ponad 4 MiB")
            << zipReczny({wpisReczny("ustawienia.ini", duzeUstawienia)}) << "„ustawienia.ini” ma ponad 4 MiB";
        // A data list over 4 MiB gets its own size message.
        QTest::newRow("lista ponad 4 MiB")
            << zipReczny({wpisReczny("list_godz.dan", QByteArray(5 << 20, '1'))}) << "„list_godz.dan” ma ponad 4 MiB";
    }
    void wrogie_i_zepsute_archiwa_niczego_nie_zmieniaja() {
        QFETCH(QByteArray, archiwum);
        QFETCH(QString, fragment);
        const QString plik = zapiszArchiwum(archiwum);
        const auto przed = migawka(sciezki().PathAppData);
        // The data folder's parent is snapshotted too, so a file written beside the data folder,
        // for example through a .. entry, would show.
        const auto obok = migawka(QFileInfo(sciezki().PathAppData).path());
        const QString komunikat = komunikatBledu([&] { KopiaZapasowa::importuj(m_s->magazyn, plik); });
        QVERIFY2(komunikat.startsWith(QStringLiteral("Nie zaimportowano kopii zapasowej z pliku „reczne.prz”: ")),
                 qPrintable(komunikat));
        QVERIFY2(komunikat.contains(fragment), qPrintable(komunikat));
        QCOMPARE(migawka(sciezki().PathAppData), przed);
        QCOMPARE(migawka(QFileInfo(sciezki().PathAppData).path()), obok);
        // The target of the absolute-path row must not have been created.
        QVERIFY(!QFileInfo::exists(QStringLiteral("/tmp/notulnik-wrogi.dan")));
        // Program dalej pracuje na swojej bazie.
        QVERIFY(!m_s->kolumna(QStringLiteral("SELECT opis FROM lumo WHERE opis='Urodziny Zosi'")).isEmpty());
    }

    // Z bazy w archiwum przechodzą tylko dane: schemat jest programu (bez wyzwalaczy, widoków, obcych
    // indeksów i tabel), wartości w typach kolumn programu; bez wymaganej kolumny import odmawia.
    void baza_z_archiwum_wchodzi_jako_dane_data() {
        QTest::addColumn<QString>("schemat");
        QTest::addColumn<QString>("fragment");    // pusty: import się udaje
        QTest::addColumn<QStringList>("wiersze"); // opis|typ roku|rok|zapas2|opis2 po imporcie, po id
        const QString lumo = QStringLiteral(
            "CREATE TABLE lumo (id INTEGER PRIMARY KEY, opis TEXT, opis2 TEXT, data TEXT, rodzaj TEXT, rodzaj2 TEXT, "
            "rok TEXT, miesiac TEXT, dzien TEXT, przyp TEXT, usun TEXT, data_dodania TEXT, zapas1 TEXT, zapas2 "
            "INTEGER);");
        const QString dwa = QStringLiteral(
            "INSERT INTO lumo (id, opis, data, rodzaj, rok, miesiac, dzien) VALUES "
            "(1, 'Ala', '1990-06-16', 'Urodziny', '1990', '06', '16'), (2, 'Ola', '1991-07-17', 'Urodziny', '1991', "
            "'07', '17');");
        // Expected form of each row: opis|type of rok|rok|zapas2|opis2, in id order.
        const QStringList alaOla{QStringLiteral("Ala|text|1990||"), QStringLiteral("Ola|text|1991||")};
        // t1 would delete every other row on insert and t2 would insert a row of hex from a
        // million random bytes on delete; import refuses as soon as it finds a trigger.
        QTest::newRow("wyzwalacze kasujące")
            << lumo + dwa +
                   QStringLiteral("CREATE TRIGGER t1 AFTER INSERT ON lumo BEGIN DELETE FROM lumo WHERE id <> new.id; "
                                  "END; CREATE TRIGGER t2 AFTER DELETE ON lumo BEGIN INSERT INTO lumo (opis) "
                                  "SELECT hex(randomblob(1000000)); END;")
            << QStringLiteral("ma wyzwalacz „t1”") << QStringList();
        // Foreign indexes are not refused; the schema check in the test function shows none of
        // them remain.
        QTest::newRow("obce indeksy na kolumnach")
            << lumo + dwa +
                   QStringLiteral("CREATE INDEX idx_unikalny_cykl ON lumo(data); CREATE INDEX inny ON lumo(rok, opis);")
            << QString() << alaOla;
        QTest::newRow("obca tabela") << lumo + dwa +
                                            QStringLiteral("CREATE TABLE obca(x); INSERT INTO obca VALUES (1);")
                                     << QStringLiteral("ma obcą tabelę „obca”") << QStringList();
        QTest::newRow("widok") << lumo + dwa + QStringLiteral("CREATE VIEW widok AS SELECT * FROM lumo;")
                               << QStringLiteral("ma widok „widok”") << QStringList();
        // Kolumna wyliczana jest niewidoczna dla table_info, a integrity_check liczy ją dla każdego wiersza.
        QTest::newRow("kolumna wyliczana")
            << lumo.chopped(2) + QStringLiteral(", ciezka TEXT AS (hex(zeroblob(100000))));") + dwa
            << QStringLiteral("kolumna „ciezka” tabeli „lumo” w baza.db jest wyliczana") << QStringList();
        // writable_schema edits the stored CREATE text directly, so the generated column appears
        // in a table created without it; the import still reports it.
        QTest::newRow("kolumna wyliczana dopisana do schematu")
            << lumo + dwa +
                   QStringLiteral("PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = replace(sql, 'zapas2 "
                                  "INTEGER', 'zapas2 INTEGER, x AS (hex(zeroblob(100000))) VIRTUAL') WHERE name = "
                                  "'lumo';")
            << QStringLiteral("kolumna „x” tabeli „lumo”") << QStringList();
        // The same check covers the tozsamosc table, not only lumo.
        QTest::newRow("kolumna wyliczana w tabeli tożsamości")
            << lumo + dwa +
                   QStringLiteral("CREATE TABLE tozsamosc (id INTEGER PRIMARY KEY, uid TEXT, licznik INTEGER, "
                                  "zmieniono TEXT, y AS (hex(zeroblob(1000 + id))) STORED);")
            << QStringLiteral("kolumna „y” tabeli „tozsamosc”") << QStringList();
        // Index expressions run for every row, so they are refused like generated columns.
        QTest::newRow("indeks na wyrażeniu")
            << lumo + dwa + QStringLiteral("CREATE INDEX ciezki ON lumo(hex(zeroblob(100000 + id)));")
            << QStringLiteral("indeks „ciezki” w baza.db liczy wyrażenie") << QStringList();
        QTest::newRow("indeks z warunkiem")
            << lumo + dwa +
                   QStringLiteral("CREATE INDEX czesciowy ON lumo(opis) WHERE length(hex(zeroblob(1000))) > 0;")
            << QStringLiteral("indeks „czesciowy” w baza.db liczy wyrażenie") << QStringList();
        // Warunek CHECK nie jest liczony: z archiwum przechodzą same wartości.
        QTest::newRow("warunek CHECK niespełniony")
            << lumo.chopped(2) + QStringLiteral(", CHECK (length(opis) > 50));") +
                   QStringLiteral("PRAGMA ignore_check_constraints = ON;") + dwa
            << QString() << alaOla;
        // SQLite nie rozróżnia wielkości liter w nazwach kolumn.
        QTest::newRow("nazwy kolumn wielkimi literami")
            << QStringLiteral("CREATE TABLE lumo (ID INTEGER PRIMARY KEY, OPIS TEXT, Data TEXT, RODZAJ TEXT, ROK TEXT, "
                              "MIESIAC TEXT, DZIEN TEXT);") +
                   dwa
            << QString() << alaOla;
        // Untyped columns, and none of opis2, rodzaj2, zapas2 and the other optional columns; the
        // missing ones import as empty.
        QTest::newRow("brak kolumn nieobowiązkowych")
            << QStringLiteral("CREATE TABLE lumo (id INTEGER PRIMARY KEY, opis, data, rodzaj, rok, miesiac, dzien);") +
                   dwa
            << QString() << alaOla;
        // Values are converted to the program's column types: the integer rok becomes text, opis2
        // 12 becomes '12', zapas2 '3' becomes 3, and 'abc' shows empty.
        QTest::newRow("wartości w innych typach")
            << QStringLiteral("CREATE TABLE lumo (id TEXT, opis BLOB, opis2 INTEGER, data INTEGER, rodzaj, rok "
                              "INTEGER, miesiac INTEGER, dzien INTEGER, zapas2 TEXT); INSERT INTO lumo VALUES ('7', "
                              "'Ala', 12, '1990-06-16', 'Urodziny', 1990, 6, 16, '3'), ('x', 'Ola', NULL, "
                              "'1991-07-17', 'Urodziny', 1991, 7, 17, 'abc');")
            // Ola bez liczbowego id dostaje nowe, mniejsze niż 7 Ali.
            << QString() << QStringList{QStringLiteral("Ola|text|1991||"), QStringLiteral("Ala|text|1990|3|12")};
        // Both rows carry id 5 and both arrive, in the order of the expected list, so they cannot
        // both keep that id.
        QTest::newRow("bez rowid z powtórzonym id")
            << QStringLiteral("CREATE TABLE lumo (id INTEGER, opis TEXT, data TEXT, rodzaj TEXT, rok TEXT, miesiac "
                              "TEXT, dzien TEXT, PRIMARY KEY (opis, data)) WITHOUT ROWID; INSERT INTO lumo VALUES (5, "
                              "'Ala', '1990-06-16', 'Urodziny', '1990', '06', '16'), (5, 'Ola', '1991-07-17', "
                              "'Urodziny', '1991', '07', '17');")
            << QString() << alaOla;
        // A required column is missing, and the message names it.
        QTest::newRow("brak kolumny opisu")
            << QStringLiteral("CREATE TABLE lumo (id INTEGER PRIMARY KEY, data, rodzaj, rok, miesiac, dzien);")
            << QStringLiteral("brakuje kolumn: opis") << QStringList();
        // A view named lumo is not the events table.
        QTest::newRow("widok zamiast tabeli")
            << QStringLiteral("CREATE TABLE x(a); CREATE VIEW lumo AS SELECT * FROM brak;")
            << QStringLiteral("nie ma tabeli zdarzeń") << QStringList();
    }
    void baza_z_archiwum_wchodzi_jako_dane() {
        QFETCH(QString, schemat);
        QFETCH(QString, fragment);
        QFETCH(QStringList, wiersze);
        // Each row's schema string fully defines the archived database.
        QTemporaryDir t;
        const QString plikBazy = t.filePath(QStringLiteral("obca.db"));
        {
            SQLite::Database d(plikBazy.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            d.exec(schemat.toStdString());
        }
        const QString plik = zapiszArchiwum(zipReczny({wpisReczny("baza.db", czytajPlik(plikBazy))}));
        const auto przed = migawka(sciezki().PathAppData);
        const QString komunikat = komunikatBledu([&] { KopiaZapasowa::importuj(m_s->magazyn, plik); });
        // For a refused row only the message and the unchanged data folder are checked; the test
        // ends there.
        if (!fragment.isEmpty()) {
            QVERIFY2(komunikat.contains(fragment), qPrintable(komunikat));
            QCOMPARE(migawka(sciezki().PathAppData), przed);
            return;
        }
        QVERIFY2(komunikat.isEmpty(), qPrintable(komunikat));
        // Lists every sqlite_master entry as type, name and SQL text, ordered by name.
        const auto elementy = [](const QString& baza) {
            SQLite::Database d(baza.toStdString(), SQLite::OPEN_READONLY);
            SQLite::Statement st(d, "SELECT type || ' ' || name || ' ' || ifnull(sql, '') FROM sqlite_master "
                                    "ORDER BY name");
            QStringList wynik;
            while (st.executeStep()) {
                wynik.append(QString::fromUtf8(st.getColumn(0).getText()));
            }
            return wynik;
        };
        // Whatever the archive's schema, the imported database's schema equals the shipped start
        // database exactly.
        QCOMPARE(elementy(sciezki().dane(QStringLiteral("baza.db"))),
                 elementy(FolderTestowy::folderProgramuZBudowy() + QStringLiteral("/baza.db")));
        // Program pracuje na nowej bazie: zapis nie budzi niczego z archiwum.
        m_s->dodaj(QStringLiteral("Po imporcie"), QStringLiteral("2026-10-02"));
        // Each remaining row as opis|type of rok|rok|zapas2|opis2 in id order; the entry added
        // after import is left out.
        QCOMPARE(m_s->kolumna(QStringLiteral("SELECT opis || '|' || typeof(rok) || '|' || ifnull(rok, '') || '|' || "
                                             "ifnull(zapas2, '') || '|' || ifnull(opis2, '') FROM lumo WHERE opis <> "
                                             "'Po imporcie' ORDER BY id")),
                 wiersze);
        // Exactly one such row, so nothing that came with the archive acted on the insert.
        QCOMPARE(m_s->kolumna(QStringLiteral("SELECT count(*) FROM lumo WHERE opis = 'Po imporcie'")),
                 QStringList{QStringLiteral("1")});
    }

    // Pola dokładnie tak długie, jak pozwala edytor, przechodzą (znak spoza BMP liczy się podwójnie).
    void pola_na_granicy_edytora_przechodza() {
        // 49 emoji plus one letter: 98 UTF-16 units + 1 = 99, exactly the limit, while SQLite's
        // length() gives 50.
        const QString trzeci =
            QStringLiteral("INSERT INTO lumo (opis, data, rodzaj, rok, miesiac, dzien) VALUES ('%1', "
                           "'1992-08-18', 'Urodziny', '1992', '08', '18');")
                .arg(QStringLiteral("😀").repeated(49) + QStringLiteral("a"));
        const QString plik = zapiszArchiwum(zipReczny({wpisReczny(
            "baza.db", bazaZInstrukcji(LUMO_Z_ALA + drugiWiersz(QString(99, u'o'), QString(1999, u'u')) + trzeci))}));
        // A successful import returns its remarks; an empty string means nothing was skipped.
        QCOMPARE(KopiaZapasowa::importuj(m_s->magazyn, plik), QString());
        // Rows in id order: the first row from LUMO_Z_ALA (3 characters, no notes), then the two
        // boundary rows.
        QCOMPARE(
            m_s->kolumna(QStringLiteral("SELECT length(opis) || '/' || ifnull(length(opis2), 0) FROM lumo ORDER BY "
                                        "id")),
            (QStringList{QStringLiteral("3/0"), QStringLiteral("99/1999"), QStringLiteral("50/0")}));
    }

    // Wiersz z dniem, którego nie ma w kalendarzu, nie wchodzi do bazy (zepsułby potem każde sprawdzenie
    // przypomnień); import mówi, ile takich pominął. Reszta archiwum wchodzi.
    void import_pomija_wiersze_z_data_spoza_kalendarza_data() {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("rok");
        QTest::addColumn<QString>("miesiac");
        QTest::addColumn<QString>("dzien");
        QTest::newRow("dzień 32") << "2026-12-32"
                                  << "2026"
                                  << "12"
                                  << "32";
        QTest::newRow("miesiąc 13") << "2026-13-01"
                                    << "2026"
                                    << "13"
                                    << "01";
        QTest::newRow("dzień 0") << "2026-12-00"
                                 << "2026"
                                 << "12"
                                 << "00";
        QTest::newRow("30 lutego") << "2026-02-30"
                                   << "2026"
                                   << "02"
                                   << "30";
        QTest::newRow("rok 0") << "0000-06-01"
                               << "0000"
                               << "06"
                               << "01";
        QTest::newRow("rok 99999") << "99999-06-01"
                                   << "99999"
                                   << "06"
                                   << "01";
        // In these two rows only the data column, or only dzien, is invalid, so each form of the
        // date is checked on its own.
        QTest::newRow("zła sama data") << "2026-12-32"
                                       << "2026"
                                       << "12"
                                       << "01";
        QTest::newRow("zły sam dzień") << "2026-12-01"
                                       << "2026"
                                       << "12"
                                       << "32";
        // Text that is not a date at all, with valid year, month and day columns.
        QTest::newRow("data słowem") << "jutro"
                                     << "2026"
                                     << "12"
                                     << "01";
    }
    void import_pomija_wiersze_z_data_spoza_kalendarza() {
        QFETCH(QString, data);
        QFETCH(QString, rok);
        QFETCH(QString, miesiac);
        QFETCH(QString, dzien);
        // Źródło serii co miesiąc: takie wiersze rozpisuje każde sprawdzenie przypomnień.
        const QString zly = QStringLiteral("INSERT INTO lumo (opis, data, rodzaj, rok, miesiac, dzien, usun) VALUES "
                                           "('Zły', '%1', 'Przypomnienie', '%2', '%3', '%4', 'n01');")
                                .arg(data, rok, miesiac, dzien);
        // A good first row, the bad one, then a good second row.
        const QString plik = zapiszArchiwum(
            zipReczny({wpisReczny("baza.db", bazaZInstrukcji(LUMO_Z_ALA + zly + drugiWiersz(QStringLiteral("Ola"))))}));
        // A skipped row does not make the import fail; it is reported as a returned remark.
        const QString uwagi = KopiaZapasowa::importuj(m_s->magazyn, plik);
        // One skipped row, named by its description and the raw data column value.
        QCOMPARE(uwagi, QStringLiteral("Pominięto wpisy z datą, której nie ma w kalendarzu: 1 (pierwszy z nich: „Zły” "
                                       "z datą %1).")
                            .arg(data));
        // Only the two good rows remain, in id order.
        QCOMPARE(m_s->kolumna(QStringLiteral("SELECT opis FROM lumo ORDER BY id")),
                 (QStringList{QStringLiteral("Ala"), QStringLiteral("Ola")}));
    }

    // Zaraz po pierwszym starcie nie ma jeszcze opisy.dan w folderze danych (tworzy go edytor): kopia bierze
    // listę z folderu programu, a import zapisuje ją jak każdy plik.
    void eksport_zaraz_po_pierwszym_starcie() {
        // A fresh environment without wypelnijDane, as right after the first start.
        SrodowiskoBazy swieze;
        const Sciezki& p = swieze.magazyn.sciezki;
        // Guards the premise that opisy.dan is missing from the data folder.
        QVERIFY(!QFileInfo::exists(p.dane(QStringLiteral("opisy.dan"))));
        const QString plik = cel(QStringLiteral("pierwszy.prz"));
        // Exports straight to a path that already ends in .prz, without celEksportu.
        KopiaZapasowa::eksportuj(p, plik);
        QStringList nazwy;
        for (const WpisArchiwum& w : przeczytaj(plik)) {
            nazwy.append(w.nazwa);
            if (w.nazwa == QStringLiteral("opisy.dan")) {
                // The archived opisy.dan equals the copy in the program folder.
                QCOMPARE(w.tresc, czytajPlik(p.program(QStringLiteral("opisy.dan"))));
            }
        }
        // Even so, the archive lists every file in the standard order.
        QCOMPARE(nazwy, KopiaZapasowa::pliki());
        // Importing into the test's own filled environment replaces its opisy.dan with the program
        // folder's copy.
        KopiaZapasowa::importuj(m_s->magazyn, plik);
        QCOMPARE(czytajPlik(sciezki().dane(QStringLiteral("opisy.dan"))),
                 czytajPlik(p.program(QStringLiteral("opisy.dan"))));
    }

    // Granica liczby wpisów: tyle, ile pozwala, przechodzi; jeden więcej już nie.
    void granica_liczby_wpisow_data() {
        QTest::addColumn<int>("ile");
        QTest::addColumn<bool>("przyjete");
        QTest::newRow("dokładnie 64") << 64 << true;
        QTest::newRow("65") << 65 << false;
    }
    void granica_liczby_wpisow() {
        QFETCH(int, ile);
        QFETCH(bool, przyjete);
        // The default limit is 64 entries, and the rows test 64 and 65.
        QCOMPARE(KopiaZapasowa::Granice{}.wpisy, 64);
        // The first entry is a real backup file, so an accepted archive visibly changes opisy.dan;
        // the rest use names off the list, starting at inny1.
        QList<WpisReczny> wpisy{wpisReczny("opisy.dan", "Z granicy\r\n")};
        while (wpisy.size() < ile) {
            wpisy.append(wpisReczny("inny" + QByteArray::number(wpisy.size()), "x"));
        }
        const QString plik = zapiszArchiwum(zipReczny(wpisy));
        const QString komunikat = komunikatBledu([&] { KopiaZapasowa::importuj(m_s->magazyn, plik); });
        if (przyjete) {
            QVERIFY2(komunikat.isEmpty(), qPrintable(komunikat));
            QCOMPARE(czytajPlik(sciezki().dane(QStringLiteral("opisy.dan"))), QByteArray("Z granicy\r\n"));
        } else {
            QVERIFY2(komunikat.contains(QStringLiteral("archiwum ma 65 wpisów, a kopia zapasowa najwyżej 64")),
                     qPrintable(komunikat));
        }
    }

    // Sprawdzenie bazy z archiwum ma granicę czasu: po niej import odmawia zamiast liczyć bez końca.
    void sprawdzenie_bazy_ma_granice_czasu() {
        // Twenty thousand extra rows plus an index, so checking the database takes noticeable
        // time.
        const QByteArray baza = bazaZInstrukcji(
            LUMO_Z_ALA + QStringLiteral("CREATE INDEX po_opisie ON lumo(opis, opis2); WITH RECURSIVE n(i) AS (SELECT 1 "
                                        "UNION ALL SELECT i + 1 FROM n WHERE i < 20000) INSERT INTO lumo (opis, "
                                        "opis2, data, rodzaj, rok, miesiac, dzien) SELECT 'Wpis ' || i, hex(i), "
                                        "'2000-01-01', 'Urodziny', '2000', '01', '01' FROM n;"));
        const QString plik = zapiszArchiwum(zipReczny({wpisReczny("baza.db", baza)}));
        const auto przed = migawka(sciezki().PathAppData);
        KopiaZapasowa::Granice granice;
        // A zero-millisecond budget stops the check at its first time test, which gives the
        // message with 0 s.
        granice.sprawdzenieBazyMs = 0;
        const QString komunikat = komunikatBledu([&] { KopiaZapasowa::importuj(m_s->magazyn, plik, granice); });
        QVERIFY2(komunikat.contains(QStringLiteral("sprawdzenie baza.db przerwano po 0 s")), qPrintable(komunikat));
        QCOMPARE(migawka(sciezki().PathAppData), przed);
        // Ta sama baza ze zwykłą granicą przechodzi.
        QCOMPARE(komunikatBledu([&] { KopiaZapasowa::importuj(m_s->magazyn, plik); }), QString());
        // 20000 generated rows plus the first row from LUMO_Z_ALA give 20001.
        QCOMPARE(m_s->kolumna(QStringLiteral("SELECT count(*) FROM lumo")), QStringList{QStringLiteral("20001")});
    }
};

// Creates a QCoreApplication without a GUI and runs every private slot; the moc include below is
// needed because a Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestKopiaZapasowa)
#include "tst_kopia_zapasowa.moc"
