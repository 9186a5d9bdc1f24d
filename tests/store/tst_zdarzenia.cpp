/*
 * Tests the Zdarzenia gateway against a real copy of the starting database, through the Stanowisko
 * fixture built on SrodowiskoBazy. One test walks a single row through add, read, change and
 * delete, and checks the raw column text. The other checks that a second entry with the same
 * description on the same day is rejected, on both add and change. The rejection must be an
 * exception that powtorzonyWpis recognises, while other errors must not be taken for duplicates.
 */
#include "SrodowiskoBazy.h"
#include "store/Zdarzenia.h"

#include <QTest>
#include <SQLiteCpp/Exception.h>

using Wiersze = QList<QStringList>;

// Brama tabeli lumo na prawdziwej kopii bazy startowej.
class TestZdarzenia : public QObject {
    Q_OBJECT

    struct Stanowisko : SrodowiskoBazy {
        Zdarzenia& zdarzenia = magazyn.zdarzenia;
        // The clock is fixed so that time-dependent values are predictable; the default matches
        // the data_dodania that urodziny writes.
        explicit Stanowisko(const QString& teraz = QStringLiteral("2025-06-15 12:00:00")) {
            zegar.ustaw(chwila(teraz));
        }
        // Wiersz taki, jak zapisuje go edytor.
        static Zdarzenie urodziny(const QString& opis, const QString& data) {
            Zdarzenie z = Zdarzenie::wDniu(opis, Rodzaj::Urodziny, QDate::fromString(data, Qt::ISODate));
            z.przyp = Przyp::Tak;
            z.data_dodania = QStringLiteral("2025-06-15 12:00:00");
            return z;
        }
        // Returns the raw columns as text through wiersze, with SQL NULL shown as "NULL". Column
        // order matters: index 10 is data_dodania. The date is also split into rok, miesiac and
        // dzien, so 1990-05-17 becomes "1990", "05", "17".
        Wiersze wiersz(qint64 id) {
            return wiersze(QStringLiteral("SELECT opis, opis2, data, rodzaj, rodzaj2, rok, miesiac, dzien, przyp, "
                                          "usun, data_dodania, zapas1, zapas2 FROM lumo WHERE id = %1")
                               .arg(id));
        }
    };

private slots:
    void dodaj_wczytaj_zmien_usun() {
        Stanowisko s;
        Zdarzenie z = Stanowisko::urodziny(QStringLiteral("Ania"), QStringLiteral("1990-05-17"));
        // The text holds quotes, a semicolon and comment markers. It must come back unchanged and
        // the table must survive, which would fail if the value were spliced into the SQL.
        z.opis2 = QStringLiteral("tort \"czekoladowy\"; DROP TABLE lumo; --'");
        const qint64 id = s.zdarzenia.dodaj(z);
        QVERIFY(id > 0);
        // Puste pola edytora zapisane jako pusty tekst, nie NULL; rodzaj2 i zapas2 nie są pisane.
        QCOMPARE(s.wiersz(id), (Wiersze{{"Ania", z.opis2, "1990-05-17", "Urodziny", "NULL", "1990", "05", "17", "tak",
                                         "", "2025-06-15 12:00:00", "", "NULL"}}));

        const std::optional<Zdarzenie> wczytany = s.zdarzenia.wczytaj(id);
        QVERIFY(wczytany.has_value());
        QCOMPARE(wczytany->id, id);
        QCOMPARE(wczytany->opis2, z.opis2);
        QVERIFY(wczytany->rodzaj2.isNull());
        QVERIFY(!wczytany->usun.isNull());
        QVERIFY(!wczytany->zapas2.has_value());

        // The copy keeps the id of the stored row. data_dodania is deliberately changed to show
        // that zmien does not write that column.
        Zdarzenie zmiana = *wczytany;
        zmiana.opis = QStringLiteral("Anna");
        zmiana.data_dodania = QStringLiteral("2030-01-01 00:00:00");
        QVERIFY(s.zdarzenia.zmien(zmiana));
        // Data wpisania zostaje z dodania.
        QCOMPARE(s.wiersz(id).at(0).at(0), QStringLiteral("Anna"));
        QCOMPARE(s.wiersz(id).at(0).at(10), QStringLiteral("2025-06-15 12:00:00"));

        QVERIFY(s.zdarzenia.usun(id));
        QVERIFY(!s.zdarzenia.wczytaj(id).has_value());
        // Deleting or changing a row that no longer exists returns false instead of throwing.
        QVERIFY(!s.zdarzenia.usun(id));
        zmiana.id = id;
        QVERIFY(!s.zdarzenia.zmien(zmiana));
    }

    void ten_sam_opis_w_tym_samym_dniu_rozpoznawalny() {
        Stanowisko s;
        const Zdarzenie z = Stanowisko::urodziny(QStringLiteral("Ania"), QStringLiteral("1990-05-17"));
        const qint64 pierwszy = s.zdarzenia.dodaj(z);
        try {
            s.zdarzenia.dodaj(z);
            QFAIL("Drugi taki sam wpis został przyjęty.");
        } catch (const std::exception& e) {
            QVERIFY2(powtorzonyWpis(e), e.what());
        }
        // Zmiana innego wiersza na ten sam opis i dzień też.
        Zdarzenie inny = Stanowisko::urodziny(QStringLiteral("Basia"), QStringLiteral("1990-05-17"));
        // The id returned by dodaj is stored so that the later zmien targets Basia's row.
        inny.id = s.zdarzenia.dodaj(inny);
        inny.opis = z.opis;
        try {
            s.zdarzenia.zmien(inny);
            QFAIL("Zmiana na istniejący wpis została przyjęta.");
        } catch (const std::exception& e) {
            QVERIFY2(powtorzonyWpis(e), e.what());
        }
        // Ten sam opis w innym dniu przechodzi; inny błąd bazy nie jest powtórzeniem.
        QVERIFY(s.zdarzenia.dodaj(Stanowisko::urodziny(z.opis, QStringLiteral("1990-05-18"))) > pierwszy);
        // Code 1 is SQLite's generic error. powtorzonyWpis must therefore look at the specific
        // error, not just at the exception type.
        QVERIFY(!powtorzonyWpis(SQLite::Exception("inny błąd", 1)));
        QVERIFY(!powtorzonyWpis(std::runtime_error("nie z bazy")));
    }
};

QTEST_GUILESS_MAIN(TestZdarzenia)
#include "tst_zdarzenia.moc"
