/*
 * Tests the Zapytanie query objects and their shared connection: binding named parameters,
 * reopening after a close, dropping earlier rows on each statement, running a second statement
 * while rows are read, rolling back inside transakcja, and not creating a missing database file.
 * Srodowisko adds ile, which counts lumo rows through a Zapytanie of its own on magazyn.baza, so
 * rows held by magazyn.zapytania stay untouched.
 */
#include "SrodowiskoBazy.h"
#include "core/Blad.h"
#include "events/Magazyn.h"
#include "core/Zegar.h"

#include <QTest>
#include <SQLiteCpp/Exception.h>

// Połączenie i obiekty zapytań: parametry, ponowne otwarcie, transakcje generatorów.
class TestZapytanie : public QObject {
    Q_OBJECT

    struct Srodowisko : SrodowiskoBazy {
        // The condition is pasted into the SQL text; count(*) always returns one row, so cell (0,
        // 0) exists even when nothing matches.
        int ile(const QString& warunek) {
            Zapytanie z(magazyn.baza);
            z.otworz(QStringLiteral("SELECT count(*) FROM lumo WHERE ") + warunek);
            return z.wartosc(0, 0).toInt();
        }
    };

private slots:
    void tekst_uzytkownika_idzie_tylko_parametrem() {
        Srodowisko s;
        // A quote, a statement separator and a comment marker: bound as a parameter, the text must
        // come back unchanged.
        const QString opis = QStringLiteral("O'Brien \"; DROP TABLE lumo; --");
        s.magazyn.zapytania.wykonaj(
            QStringLiteral("INSERT INTO lumo (opis, data, rodzaj, rok, miesiac, dzien) VALUES (:opis, '2025-01-02', "
                           "'Urodziny', :rok, '01', '02')"),
            {{QStringLiteral("opis"), opis}, {QStringLiteral("rok"), 2025}});
        s.magazyn.zapytania.otworz(QStringLiteral("SELECT opis, rok FROM lumo WHERE id=:id"),
                              {{QStringLiteral("id"), s.magazyn.zapytania.ostatnieId()}});
        QCOMPARE(s.magazyn.zapytania.wartosc(0, QStringLiteral("opis")).toString(), opis);
        // Rok wiązany jako liczba równa się rokowi zapisanemu tekstem.
        QCOMPARE(s.ile(QStringLiteral("rok=\"2025\" AND miesiac='01'")), 1);
    }

    void polaczenie_otwiera_sie_samo_po_zamknieciu() {
        Srodowisko s;
        s.magazyn.zapytania.otworz(QStringLiteral("SELECT count(*) FROM lumo"));
        const int przed = s.magazyn.zapytania.wartosc(0, 0).toInt();
        // Closing the shared connection must not stop the next query, which reopens it by itself.
        s.magazyn.baza.zamknij();
        QVERIFY(!s.magazyn.baza.otwarta());
        s.magazyn.zapytania.otworz(QStringLiteral("SELECT count(*) FROM lumo"));
        QCOMPARE(s.magazyn.zapytania.wartosc(0, 0).toInt(), przed);
        // Requiring a non-empty table keeps the equality from passing trivially on 0 == 0.
        QVERIFY(przed > 0);
    }

    void kazda_instrukcja_porzuca_wczesniejsze_wiersze() {
        Srodowisko s;
        s.magazyn.zapytania.otworz(QStringLiteral("SELECT * FROM lumo"));
        QVERIFY(!s.magazyn.zapytania.pusty());
        // WHERE 0 matches no row, yet the earlier SELECT rows must still be gone afterwards, so
        // every statement, not only a query, resets the result.
        s.magazyn.zapytania.wykonaj(QStringLiteral("UPDATE lumo SET przyp='tak' WHERE 0"));
        QVERIFY(s.magazyn.zapytania.pusty());
    }

    // Wstawianie przez drugi obiekt zapytania w trakcie przechodzenia po wierszach baza.
    void druga_instrukcja_w_trakcie_przegladania() {
        Srodowisko s;
        // A second query object on the same connection writes while magazyn.zapytania still holds
        // the holiday rows being walked.
        Zapytanie bazaInsert{s.magazyn.baza};
        s.magazyn.zapytania.otworz(QStringLiteral("SELECT opis FROM lumo WHERE rodzaj='swieto'"));
        for (int i = 0; i < s.magazyn.zapytania.liczbaWierszy(); ++i) {
            bazaInsert.wykonaj(
                QStringLiteral("INSERT OR IGNORE INTO lumo (opis, data, rodzaj, rok, miesiac, dzien) VALUES "
                               "(:opis, '2030-01-01', 'kopia', 2030, '01', '01')"),
                {{QStringLiteral("opis"), s.magazyn.zapytania.wartosc(i, 0)}});
        }
        // One copy per holiday row shows the walk read every row and every insert succeeded.
        QCOMPARE(s.ile(QStringLiteral("rodzaj='kopia'")), s.magazyn.zapytania.liczbaWierszy());
    }

    void nieudany_generator_zostawia_poprzednie_wiersze() {
        Srodowisko s;
        const int swieta = s.ile(QStringLiteral("rodzaj='swieto'"));
        // The first statement in the lambda deletes the holidays and the second fails on a missing
        // table. The exception leaves transakcja, and the following count shows the delete was
        // rolled back.
        QVERIFY_THROWS_EXCEPTION(SQLite::Exception, s.magazyn.baza.transakcja([&] {
            s.magazyn.zapytania.wykonaj(QStringLiteral("DELETE FROM lumo WHERE rodzaj='swieto'"));
            s.magazyn.zapytania.wykonaj(QStringLiteral("INSERT INTO brak_tabeli VALUES (1)"));
        }));
        QCOMPARE(s.ile(QStringLiteral("rodzaj='swieto'")), swieta);

        // The same delete without a failing step is committed.
        s.magazyn.baza.transakcja(
            [&] { s.magazyn.zapytania.wykonaj(QStringLiteral("DELETE FROM lumo WHERE rodzaj='swieto'")); });
        QCOMPARE(s.ile(QStringLiteral("rodzaj='swieto'")), 0);
    }

    void brak_pliku_bazy_nie_tworzy_nowego() {
        Srodowisko s;
        // The connection is pointed at a file that does not exist. Opening it on the next query
        // must throw, and no empty database may appear.
        s.magazyn.baza.ustawPlik(s.folder.sciezka(QStringLiteral("nie_ma.db")));
        QVERIFY_THROWS_EXCEPTION(SQLite::Exception, s.magazyn.zapytania.otworz(QStringLiteral("SELECT 1")));
        QVERIFY(!QFile::exists(s.folder.sciezka(QStringLiteral("nie_ma.db"))));
    }
};

QTEST_GUILESS_MAIN(TestZapytanie)
#include "tst_zapytanie.moc"
