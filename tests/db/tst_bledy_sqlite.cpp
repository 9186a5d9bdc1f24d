/*
 * Checks that BledySqlite turns SQLite exceptions raised by real files and connections into Polish
 * reasons, and that it recognises when the database path is not a usable file. Each test row gets
 * its own temporary folder from init, which cleanup deletes, so file names chosen by one case
 * never meet another. wywolaj provokes one kind of failure and returns the caught
 * SQLite::Exception. powod_po_polsku compares BledySqlite::opis with the expected sentence and,
 * where an English SQLite fragment is given, requires that fragment in what() but not in the
 * Polish reason. brak_pliku_bazy builds a file, folder or symlink at the database path and
 * compares the optional message from BledySqlite::brakPlikuBazy.
 */
#include "SrodowiskoBazy.h"
#include "db/BledySqlite.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>

// Błędy SQLite z prawdziwych plików i połączeń: powód po polsku, bez angielskiego tekstu SQLite tam,
// gdzie mamy własne zdanie; brak pliku bazy nazwany tym, czym naprawdę jest.
class TestBledySqlite : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_folder;

    // Resolves a name inside the current row's temporary folder, so it may only be called between
    // init and cleanup, while m_folder is set.
    QString plik(const QString& nazwa) const { return m_folder->filePath(nazwa); }

    // Baza z tabelą z kilkuset wierszami (kilka stron), z unikalną kolumną.
    QString nowaBaza(const QString& nazwa) const {
        const QString sciezka = plik(nazwa);
        // OPEN_CREATE makes the file. The connection closes when the function returns, so callers
        // reopen it with whatever mode their case needs.
        SQLite::Database d(sciezka.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // The recursive CTE counts i from 1 to 500, and printf('%0200d', i) turns each i into a
        // distinct 200-digit string (i = 7 gives 199 zeros, then 7). The UNIQUE column therefore
        // accepts all rows, and the table fills several pages.
        d.exec("CREATE TABLE t (x TEXT UNIQUE); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
               "i < 500) INSERT INTO t SELECT printf('%0200d', i) FROM n;");
        return sciezka;
    }

    // Wyjątek SQLite z jednego przypadku; test woła każdy w świeżym folderze tymczasowym.
    SQLite::Exception wywolaj(const QString& przypadek) const {
        // Every branch must throw inside this try block. Each connection is a local of its branch,
        // so it is closed as the exception leaves that scope.
        try {
            if (przypadek == QStringLiteral("nie baza")) {
                // 4096 bytes of 'x' form no valid SQLite header. The error is expected from the
                // first query, not necessarily from opening.
                zapiszPlik(plik(QStringLiteral("tekst.db")), QByteArray(4096, 'x'));
                SQLite::Database d(plik(QStringLiteral("tekst.db")).toStdString(), SQLite::OPEN_READONLY);
                d.exec("SELECT * FROM sqlite_master");
            } else if (przypadek == QStringLiteral("folder")) {
                // A directory sits at the database path, so SQLite cannot open it as a file.
                QDir().mkpath(plik(QStringLiteral("folder.db")));
                SQLite::Database d(plik(QStringLiteral("folder.db")).toStdString(), SQLite::OPEN_READWRITE);
                d.exec("SELECT * FROM sqlite_master");
            } else if (przypadek == QStringLiteral("tylko do odczytu")) {
                // nowaBaza creates the file writable, but it is reopened read-only, so the INSERT
                // must fail with SQLite's read-only error.
                SQLite::Database d(nowaBaza(QStringLiteral("odczyt.db")).toStdString(), SQLite::OPEN_READONLY);
                d.exec("INSERT INTO t VALUES ('nowy')");
            } else if (przypadek == QStringLiteral("zajęta")) {
                const QString sciezka = nowaBaza(QStringLiteral("zajeta.db"));
                SQLite::Database pisze(sciezka.toStdString(), SQLite::OPEN_READWRITE);
                // The exclusive transaction holds the write lock for as long as pisze lives. No
                // busy timeout is passed for czyta, so its read fails at once instead of waiting.
                pisze.exec("BEGIN EXCLUSIVE");
                SQLite::Database czyta(sciezka.toStdString(), SQLite::OPEN_READONLY);
                czyta.exec("SELECT count(*) FROM t");
            } else if (przypadek == QStringLiteral("powtórzona wartość")) {
                SQLite::Database d(nowaBaza(QStringLiteral("unikalna.db")).toStdString(), SQLite::OPEN_READWRITE);
                // Copies an existing x back into t, which puts a duplicate into the UNIQUE column.
                d.exec("INSERT INTO t SELECT x FROM t LIMIT 1");
            } else if (przypadek == QStringLiteral("uszkodzona")) {
                const QString sciezka = nowaBaza(QStringLiteral("uszkodzona.db"));
                // Starting at offset 4096 + 16, every third byte up to the end is overwritten. The
                // first 4112 bytes stay as nowaBaza wrote them.
                QByteArray bajty = czytajPlik(sciezka);
                // Strony tabeli zamazane: nagłówek i schemat zostają czytelne.
                for (qsizetype i = 4096 + 16; i < bajty.size(); i += 3) {
                    bajty[i] = char(0xA5);
                }
                zapiszPlik(sciezka, bajty);
                SQLite::Database d(sciezka.toStdString(), SQLite::OPEN_READONLY);
                // max(x) has to read the overwritten pages of the table or its index, which is
                // where the damage is reported.
                d.exec("SELECT max(x) FROM t");
            } else {
                // The default branch covers "zapytanie" and any other name. Querying a table that
                // does not exist gives SQLite's generic error with its own English text.
                SQLite::Database d(nowaBaza(QStringLiteral("zapytanie.db")).toStdString(), SQLite::OPEN_READONLY);
                d.exec("SELECT * FROM brak");
            }
        } catch (const SQLite::Exception& e) {
            return e;
        }
        // Reached only when no branch threw. qFatal aborts the run rather than returning an
        // exception the case never produced.
        qFatal("przypadek „%s” nie dał błędu SQLite", qPrintable(przypadek));
    }

private slots:
    // Called before every data row, so each case starts in an empty folder of its own.
    void init() {
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
    }
    // Destroying the QTemporaryDir removes the folder and everything the case left in it.
    void cleanup() { m_folder.reset(); }

    void powod_po_polsku_data() {
        QTest::addColumn<QString>("przypadek");
        QTest::addColumn<QString>("powod");
        QTest::addColumn<QString>("angielski"); // tekst SQLite, którego nie może być w powodzie
        // Columns: case key for wywolaj, expected reason, English fragment that must appear in
        // what() and must not appear in the reason.
        QTest::newRow("nie baza") << "nie baza"
                                  << "plik nie jest bazą danych"
                                  << "file is not a database";
        // The row name differs from the key; only the second value, "folder", is matched by
        // wywolaj.
        QTest::newRow("folder zamiast pliku") << "folder"
                                              << "nie można otworzyć pliku bazy danych"
                                              << "unable to open";
        QTest::newRow("tylko do odczytu") << "tylko do odczytu"
                                          << "baza danych jest tylko do odczytu"
                                          << "readonly";
        QTest::newRow("zajęta") << "zajęta"
                                << "baza danych jest zajęta przez trwający zapis"
                                << "locked";
        QTest::newRow("powtórzona wartość") << "powtórzona wartość"
                                            << "wartość narusza ograniczenie tabeli bazy danych"
                                            << "UNIQUE";
        QTest::newRow("uszkodzona") << "uszkodzona"
                                    << "plik bazy danych jest uszkodzony"
                                    << "malformed";
        // Błąd w zapytaniu zostaje z tekstem SQLite: tylko on mówi, czego brak.
        QTest::newRow("błąd w zapytaniu") << "zapytanie"
                                          << "błąd bazy danych SQLite nr 1: no such table: brak"
                                          << "";
    }
    void powod_po_polsku() {
        QFETCH(QString, przypadek);
        QFETCH(QString, powod);
        QFETCH(QString, angielski);
        // A case that produced no SQLite error never reaches this point, because wywolaj stops the
        // whole run with qFatal.
        const SQLite::Exception e = wywolaj(przypadek);
        // The reason is compared whole, so any added or changed wording fails the row.
        const QString opis = BledySqlite::opis(e);
        QCOMPARE(opis, powod);
        if (!angielski.isEmpty()) {
            // Looking for the fragment in the raw SQLite text first proves the case hit the
            // intended error. Without it, the negative check below could pass just because the
            // fragment appears nowhere. what() is printed on failure.
            QVERIFY2(QString::fromUtf8(e.what()).contains(angielski, Qt::CaseInsensitive), e.what());
            QVERIFY(!opis.contains(angielski, Qt::CaseInsensitive));
        }
    }

    void brak_pliku_bazy_data() {
        QTest::addColumn<QString>("przypadek");
        QTest::addColumn<QString>("komunikat"); // pusty: plik jest, nic do powiedzenia
        // A regular file and a symlink to a regular file both count as present, so no message is
        // expected.
        QTest::newRow("plik") << "plik" << QString();
        QTest::newRow("dowiązanie do pliku") << "dowiązanie" << QString();
        // %1 is filled with the database path in brak_pliku_bazy before comparing.
        QTest::newRow("brak") << "brak"
                              << "Brak bazy danych „%1”. Uruchom najpierw program Kalendarz & Notulnik.";
        QTest::newRow("folder") << "folder"
                                << "W miejscu bazy danych „%1” jest folder, a nie plik. Przenieś ten folder w inne "
                                   "miejsce.";
        // A symlink loop and a link to a missing target must produce the same message.
        const QString donikad =
            QStringLiteral("Baza danych „%1” jest dowiązaniem, które nie prowadzi do pliku (brak celu "
                           "albo pętla dowiązań). Popraw albo usuń dowiązanie.");
        QTest::newRow("pętla dowiązań") << "pętla" << donikad;
        QTest::newRow("dowiązanie donikąd") << "donikąd" << donikad;
    }
    void brak_pliku_bazy() {
        QFETCH(QString, przypadek);
        QFETCH(QString, komunikat);
        // Every case inspects the same path; only what is created there differs.
        const QString baza = plik(QStringLiteral("baza.db"));
        if (przypadek == QStringLiteral("plik")) {
            // The returned path is ignored; the call only creates baza.db as a real database.
            nowaBaza(QStringLiteral("baza.db"));
        } else if (przypadek == QStringLiteral("dowiązanie")) {
            // QFile::link takes the target first and the link name second, so baza.db becomes a
            // link to the new database cel.db.
            QVERIFY(QFile::link(nowaBaza(QStringLiteral("cel.db")), baza));
        } else if (przypadek == QStringLiteral("folder")) {
            QVERIFY(QDir().mkpath(baza));
        } else if (przypadek == QStringLiteral("pętla")) {
            // baza.db points to druga.db, which is only created on the next line as a link back to
            // baza.db, so resolving either never reaches a file.
            QVERIFY(QFile::link(plik(QStringLiteral("druga.db")), baza));
            QVERIFY(QFile::link(baza, plik(QStringLiteral("druga.db"))));
        } else if (przypadek == QStringLiteral("donikąd")) {
            // nie-ma.db is never created, so the link leads nowhere.
            QVERIFY(QFile::link(plik(QStringLiteral("nie-ma.db")), baza));
        }
        const std::optional<QString> brak = BledySqlite::brakPlikuBazy(baza);
        // nullopt is compared as an empty string. An empty expected message therefore accepts
        // either nullopt or an empty string, and a filled one has %1 replaced by the path.
        QCOMPARE(brak.value_or(QString()), komunikat.isEmpty() ? QString() : komunikat.arg(baza));
    }
};

QTEST_GUILESS_MAIN(TestBledySqlite)
#include "tst_bledy_sqlite.moc"
