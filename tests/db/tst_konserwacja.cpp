/*
 * Tests the start-up maintenance of the lumo table: konserwacjaStartowa renumbers duplicate
 * descriptions, creates idx_unikalny_cykl and turns the program's fixed Christmas Eve row into
 * 'swieto', while usun_przyp_klik removes one-off reminders whose day has passed. Each test builds
 * a Srodowisko, adds rows through dodaj, runs a maintenance function on magazyn.zapytania and
 * reads the result back with SQL through kolumna. Srodowisko drops idx_unikalny_cykl on
 * construction, so duplicates can be inserted before maintenance and the tests can see whether the
 * index is created again.
 */
#include "SrodowiskoBazy.h"
#include "core/Blad.h"
#include "db/Konserwacja.h"
#include "events/Magazyn.h"
#include "core/Zegar.h"

#include <QTest>
#include <SQLiteCpp/Exception.h>

// Porządki startowe tabeli lumo i usuwanie minionych jednorazowych przypomnień.
class TestKonserwacja : public QObject {
    Q_OBJECT

    struct Srodowisko : SrodowiskoBazy {
        // Baza startowa ma już indeks; tu sprawdzamy bazę użytkownika sprzed jego powstania.
        Srodowisko() { magazyn.zapytania.wykonaj(QStringLiteral("DROP INDEX IF EXISTS idx_unikalny_cykl")); }
        // The condition is pasted into the SQL text as written. Rows come back by rowid, i.e. in
        // insertion order, which decides which duplicate keeps its plain name.
        QStringList opisy(const QString& warunek) {
            return kolumna(QStringLiteral("SELECT opis FROM lumo WHERE ") + warunek +
                           QStringLiteral(" ORDER BY rowid"));
        }
    };

private slots:
    // Four X and two Y on 2025-05-05 plus one X on 2024-05-05: within one date, the first copy
    // keeps its name and later ones get " (2)", " (3)", " (4)" in rowid order. The X on another
    // date is not a duplicate.
    void duplikaty_dostaja_kolejne_numery_i_powstaje_indeks() {
        Srodowisko s;
        for (int i = 0; i < 4; ++i) {
            s.dodaj(QStringLiteral("X"), QStringLiteral("2025-05-05"));
        }
        s.dodaj(QStringLiteral("Y"), QStringLiteral("2025-05-05"));
        s.dodaj(QStringLiteral("Y"), QStringLiteral("2025-05-05"));
        s.dodaj(QStringLiteral("X"), QStringLiteral("2024-05-05"));

        // Runs with duplicates present, so renumbering has to finish before the index can be
        // created.
        konserwacjaStartowa(s.magazyn.zapytania);

        QCOMPARE(s.opisy(QStringLiteral("data='2025-05-05'")),
                 (QStringList{QStringLiteral("X"), QStringLiteral("X (2)"), QStringLiteral("X (3)"),
                              QStringLiteral("X (4)"), QStringLiteral("Y"), QStringLiteral("Y (2)")}));
        QCOMPARE(s.opisy(QStringLiteral("data='2024-05-05'")), QStringList{QStringLiteral("X")});

        // Indeks odrzuca odtąd drugi taki sam wpis tego dnia.
        try {
            // A third Y on the same date would be a second row described "Y" on that date.
            s.dodaj(QStringLiteral("Y"), QStringLiteral("2025-05-05"));
            QFAIL("powtórzony wpis przeszedł mimo indeksu");
        } catch (const SQLite::Exception& e) {
            // 2067 is SQLite's extended code for a UNIQUE constraint failure, which shows the
            // index refused the row rather than some other error.
            QCOMPARE(e.getExtendedErrorCode(), 2067);
        }
    }

    // After the first run there is nothing left to renumber, so the second run must leave every
    // description as it was. The UPDATE in between puts back 'wazny' on the Christmas Eve row to
    // show the holiday step runs again on every start.
    void drugi_start_niczego_nie_zmienia_poza_wigilia() {
        Srodowisko s;
        s.dodaj(QStringLiteral("X"), QStringLiteral("2025-05-05"));
        s.dodaj(QStringLiteral("X"), QStringLiteral("2025-05-05"));
        konserwacjaStartowa(s.magazyn.zapytania);
        // The condition "1" selects every row.
        const QStringList poPierwszym = s.opisy(QStringLiteral("1"));

        s.magazyn.zapytania.wykonaj(QStringLiteral("UPDATE lumo SET rodzaj='wazny' WHERE opis='Wigilia Bożego Narodzenia'"));
        konserwacjaStartowa(s.magazyn.zapytania);

        QCOMPARE(s.opisy(QStringLiteral("1")), poPierwszym);
        QCOMPARE(s.kolumna(QStringLiteral("SELECT rodzaj FROM lumo WHERE opis='Wigilia Bożego Narodzenia'")),
                 QStringList{QStringLiteral("swieto")});
    }

    // Wigilia staje się świętem tylko w stałym wierszu programu; wpis użytkownika o tym
    // samym opisie zachowuje swój rodzaj (inaczej jednorazowe przypomnienie stałoby się
    // corocznym świętem, którego nic nie usuwa).
    void wigilia_uzytkownika_zachowuje_rodzaj_data() {
        // rodzaj and usun are passed to dodaj for the user's own row with the Christmas Eve
        // description. An invalid QVariant leaves usun without a value.
        QTest::addColumn<QString>("rodzaj");
        QTest::addColumn<QVariant>("usun");
        QTest::newRow("jednorazowe przypomnienie") << "Przypomnienie" << QVariant(QStringLiteral("tak"));
        QTest::newRow("urodziny") << "Urodziny" << QVariant();
        QTest::newRow("ważny dzień użytkownika") << "wazny" << QVariant();
    }
    void wigilia_uzytkownika_zachowuje_rodzaj() {
        QFETCH(QString, rodzaj);
        QFETCH(QVariant, usun);
        Srodowisko s;
        // Only the program's fixed row (rodzaj2='stale') is set back to 'wazny', so the test can
        // see maintenance turn it into 'swieto'.
        s.magazyn.zapytania.wykonaj(QStringLiteral("UPDATE lumo SET rodzaj='wazny' WHERE rodzaj2='stale' AND "
                                              "opis='Wigilia Bożego Narodzenia'"));
        s.dodaj(QStringLiteral("Wigilia Bożego Narodzenia"), QStringLiteral("2030-12-24"), rodzaj, usun);

        konserwacjaStartowa(s.magazyn.zapytania);

        // ORDER BY rodzaj2 IS NULL sorts false before true, so the fixed row with a rodzaj2 comes
        // first, followed by the user's row with a null rodzaj2.
        QCOMPARE(s.kolumna(QStringLiteral("SELECT rodzaj FROM lumo WHERE opis='Wigilia Bożego Narodzenia' "
                                          "ORDER BY rodzaj2 IS NULL")),
                 (QStringList{QStringLiteral("swieto"), rodzaj}));
    }

    // Przenumerowany opis może trafić na istniejący: indeks nie powstaje, błąd jest
    // zgłoszony, a krok z Wigilią i tak się wykonuje.
    void nieudany_indeks_zglasza_blad_po_ostatnim_kroku() {
        // Renumbering the second X gives "X (2)", which already exists on that date, so creating
        // the unique index must fail.
        Srodowisko s;
        s.dodaj(QStringLiteral("X"), QStringLiteral("2025-05-05"));
        s.dodaj(QStringLiteral("X (2)"), QStringLiteral("2025-05-05"));
        s.dodaj(QStringLiteral("X"), QStringLiteral("2025-05-05"));
        s.magazyn.zapytania.wykonaj(QStringLiteral("UPDATE lumo SET rodzaj='wazny' WHERE opis='Wigilia Bożego Narodzenia'"));

        // The failure surfaces as Blad thrown from konserwacjaStartowa, not as a raw SQLite
        // exception.
        QVERIFY_THROWS_EXCEPTION(Blad, konserwacjaStartowa(s.magazyn.zapytania));

        // Although an exception was thrown, the Christmas Eve step after the index has already
        // turned the row into 'swieto'.
        s.magazyn.zapytania.otworz(QStringLiteral("SELECT rodzaj FROM lumo WHERE opis='Wigilia Bożego Narodzenia'"));
        QCOMPARE(s.magazyn.zapytania.wartosc(0, 0).toString(), QStringLiteral("swieto"));
        // The failed index must not exist in sqlite_master.
        s.magazyn.zapytania.otworz(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name='idx_unikalny_cykl'"));
        QCOMPARE(s.magazyn.zapytania.wartosc(0, 0).toInt(), 0);
    }

    void usuwane_sa_tylko_minione_jednorazowe_przypomnienia() {
        Srodowisko s;
        // 00:30 czasu letniego: w UTC to jeszcze 14 czerwca, a "dziś" to już 15.
        s.zegar.ustaw(chwila(QStringLiteral("2025-06-15 00:30:00")));
        // Expected results: yesterday's one-off reminder is removed, today's stays, a reminder
        // with 'nie' stays whatever its date, and a birthday with 'tak' stays because its rodzaj
        // is not 'Przypomnienie'.
        s.dodaj(QStringLiteral("wczorajsze"), QStringLiteral("2025-06-14"), QStringLiteral("Przypomnienie"),
                QStringLiteral("tak"));
        s.dodaj(QStringLiteral("dzisiejsze"), QStringLiteral("2025-06-15"), QStringLiteral("Przypomnienie"),
                QStringLiteral("tak"));
        s.dodaj(QStringLiteral("coroczne"), QStringLiteral("2020-06-14"), QStringLiteral("Przypomnienie"),
                QStringLiteral("nie"));
        s.dodaj(QStringLiteral("urodziny"), QStringLiteral("2020-06-14"), QStringLiteral("Urodziny"),
                QStringLiteral("tak"));

        usun_przyp_klik(s.magazyn.zapytania);

        // rodzaj2 IS NULL limits the check to rows added by dodaj, leaving out the program's fixed
        // rows.
        QCOMPARE(s.opisy(QStringLiteral("rodzaj2 IS NULL")),
                 (QStringList{QStringLiteral("dzisiejsze"), QStringLiteral("coroczne"), QStringLiteral("urodziny")}));
    }
};

QTEST_GUILESS_MAIN(TestKonserwacja)
#include "tst_konserwacja.moc"
