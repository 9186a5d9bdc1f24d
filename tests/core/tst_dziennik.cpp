/*
 * Checks two parts of the logging setup. logDziedzinyPliku picks a category from a source path,
 * and dzialanieNaPliku wraps a file action: on failure it logs a warning and rethrows, and on
 * success it returns the action's result, logging a start line only when debug is on.
 * DziennikTestowy gathers log records while it is in scope. Filter rules are global, so the test
 * turns debug on and then clears the rules again.
 */
#include "DziennikTestowy.h"
#include "core/Blad.h"
#include "core/Dziennik.h"

#include <QLoggingCategory>
#include <QTest>

// Kategorie dziennika: dziedzina z miejsca w drzewie źródeł i zapis działań na plikach.
class TestDziennika : public QObject {
    Q_OBJECT

private slots:
    // The folder right after the last src/ path part names the category. "mysrc" does not count,
    // and an unknown folder or a path outside src falls back to core.
    void dziedzinaZeSciezki_data() {
        QTest::addColumn<QString>("sciezka");
        QTest::addColumn<QString>("kategoria");
        QTest::newRow("okno dziedziny") << "/work/notulnik/src/backup/okna/StronaKopia.cpp"
                                        << "notulnik.backup";
        QTest::newRow("ścieżka względna (ccache)") << "../src/db/Baza.cpp"
                                                   << "notulnik.db";
        QTest::newRow("od src/") << "src/shell/Polaczenia.cpp"
                                 << "notulnik.shell";
        QTest::newRow("drzewo pod innym src/") << "/home/src/notulnik/src/reminders/Sprawdzanie.cpp"
                                               << "notulnik.reminders";
        QTest::newRow("baza okien") << "/x/src/gui/Straznik.cpp"
                                    << "notulnik.gui";
        QTest::newRow("src w nazwie folderu") << "/x/mysrc/gui/a.cpp"
                                              << "notulnik.core";
        QTest::newRow("nieznany folder") << "/x/src/moduly/Zip.cpp"
                                         << "notulnik.core";
        QTest::newRow("poza src/") << "tests/gui/tst_gui_wiadomosci.cpp"
                                   << "notulnik.core";
    }
    void dziedzinaZeSciezki() {
        QFETCH(QString, sciezka);
        QFETCH(QString, kategoria);
        QCOMPARE(QLatin1String(logDziedzinyPliku(sciezka.toUtf8().constData()).categoryName()), kategoria);
    }

    // Niepowodzenie: ostrzeżenie z działaniem, plikiem i tekstem błędu, a wyjątek leci dalej. Zdanie o początku
    // tylko po włączeniu reguł; wynik działania wraca bez zmian.
    void dzialanieNaPliku() {
        // Spaces and angle brackets in the path must appear in the message exactly as given.
        const QString plik = QStringLiteral("/tmp/kopia <1>.prz");
        {
            const DziennikTestowy dziennik;
            QVERIFY_THROWS_EXCEPTION(Blad, ::dzialanieNaPliku(logKopii, "Eksport kopii zapasowej", plik, [] {
                                         throw Blad(QStringLiteral("Brak miejsca na dysku."));
                                     }));
            // Exactly one warning in the backup category: action, path in „” quotes, "nieudany",
            // then the error text.
            const auto zapisy = dziennik.zapisy(QStringLiteral("notulnik.backup"));
            QCOMPARE(zapisy.size(), 1);
            QCOMPARE(zapisy[0].tekst,
                     QStringLiteral("Eksport kopii zapasowej „/tmp/kopia <1>.prz” nieudany: Brak miejsca na dysku."));
        }
        // Debug is off for this category until the rules turn it on.
        QVERIFY(!logKopii().isDebugEnabled());
        // Turns on debug for every subcategory, so the start line is logged.
        QLoggingCategory::setFilterRules(QStringLiteral("notulnik.*.debug=true"));
        {
            const DziennikTestowy dziennik;
            // The lambda's value 7 passes through the wrapper unchanged.
            QCOMPARE(::dzialanieNaPliku(logWymiany, "Eksport do kalendarza", plik, [] { return 7; }), 7);
            // A successful action leaves no warning-level records.
            QVERIFY(dziennik.zapisy(QStringLiteral("notulnik.exchange")).isEmpty());
            const auto zdania = dziennik.zapisy(QStringLiteral("notulnik.exchange"), QtDebugMsg);
            QCOMPARE(zdania.size(), 1);
            // The start line is the action, a space and the bare path, with no quotes.
            QCOMPARE(zdania[0].tekst, QStringLiteral("Eksport do kalendarza ") + plik);
        }
        // Clears the rules so later tests see the default levels again.
        QLoggingCategory::setFilterRules(QString());
        QVERIFY(!logWymiany().isDebugEnabled());
    }
};

QTEST_GUILESS_MAIN(TestDziennika)
#include "tst_dziennik.moc"
