/*
 * Exercises the Zdarzenia gateway on a fresh copy of the start-up database: adding, reading,
 * editing and deleting user rows, recognising duplicate description-and-day writes as exceptions,
 * and replacing whole categories of derived rows. Stanowisko wraps SrodowiskoBazy with a clock
 * preset to noon on 15 June 2025 and a query returning one row with NULL columns shown as the text
 * NULL. The last cases check the row helpers that classify a Zdarzenie as computed or a series
 * source, and find its series id.
 */
#include "SrodowiskoBazy.h"
#include "events/Zdarzenia.h"

#include <QTest>
#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

using Wiersze = QList<QStringList>;

// Brama tabeli lumo na prawdziwej kopii bazy startowej.
class TestZdarzenia : public QObject {
    Q_OBJECT

    struct Stanowisko : SrodowiskoBazy {
        // The base, with its magazyn, is constructed before this member, so the reference binds to
        // a live object.
        Zdarzenia& zdarzenia = magazyn.zdarzenia;
        // Time defaults to noon; the nearest-date test passes a moment just after midnight.
        explicit Stanowisko(const QString& teraz = QStringLiteral("2025-06-15 12:00:00")) {
            zegar.ustaw(chwila(teraz));
        }
        // Wiersz taki, jak zapisuje go edytor.
        static Zdarzenie urodziny(const QString& opis, const QString& data) {
            // Other fields keep the values wDniu gives them; przyp Tak and the fixed data_dodania
            // are what the expected rows compare against.
            Zdarzenie z = Zdarzenie::wDniu(opis, Rodzaj::Urodziny, QDate::fromString(data, Qt::ISODate));
            z.przyp = Przyp::Tak;
            z.data_dodania = QStringLiteral("2025-06-15 12:00:00");
            return z;
        }
        // Thirteen columns in this order, index 10 being data_dodania; NULL columns come back as
        // the string NULL, as the expected rows show.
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
        // Quotes, a semicolon and an SQL comment must be stored verbatim, as the column comparison
        // below shows.
        z.opis2 = QStringLiteral("tort \"czekoladowy\"; DROP TABLE lumo; --'");
        const qint64 id = s.zdarzenia.dodaj(z);
        QVERIFY(id > 0);
        // Puste pola edytora zapisane jako pusty tekst, nie NULL; rodzaj2 i zapas2 nie są pisane.
        QCOMPARE(s.wiersz(id), (Wiersze{{"Ania", z.opis2, "1990-05-17", "Urodziny", "NULL", "1990", "05", "17", "tak",
                                         "", "2025-06-15 12:00:00", "", "NULL"}}));

        // Reading back, rodzaj2 stays null, usun is an empty but non-null string, and with no
        // zapas2 there is no idZrodla.
        const std::optional<Zdarzenie> wczytany = s.zdarzenia.wczytaj(id);
        QVERIFY(wczytany.has_value());
        QCOMPARE(wczytany->id, id);
        QCOMPARE(wczytany->opis2, z.opis2);
        QVERIFY(wczytany->rodzaj2.isNull());
        QVERIFY(!wczytany->usun.isNull());
        QVERIFY(!wczytany->idZrodla.has_value());

        Zdarzenie zmiana = *wczytany;
        zmiana.opis = QStringLiteral("Anna");
        // The edit tries to overwrite data_dodania; zmien must leave the stored stamp as it was.
        zmiana.data_dodania = QStringLiteral("2030-01-01 00:00:00");
        QVERIFY(s.zdarzenia.zmien(zmiana));
        // Data wpisania zostaje z dodania.
        QCOMPARE(s.wiersz(id).at(0).at(0), QStringLiteral("Anna"));
        QCOMPARE(s.wiersz(id).at(0).at(10), QStringLiteral("2025-06-15 12:00:00"));

        // Delete returns true once; afterwards the row is gone, a second delete returns false, and
        // editing the deleted id returns false rather than throwing.
        QVERIFY(s.zdarzenia.usun(id));
        QVERIFY(!s.zdarzenia.wczytaj(id).has_value());
        QVERIFY(!s.zdarzenia.usun(id));
        zmiana.id = id;
        QVERIFY(!s.zdarzenia.zmien(zmiana));
    }

    // A duplicate description on the same day surfaces as an exception from dodaj or zmien, and
    // powtorzonyWpis must recognise it; other SQLite errors and non-database exceptions must not
    // be taken for duplicates.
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
        QVERIFY(!powtorzonyWpis(SQLite::Exception("inny błąd", 1)));
        QVERIFY(!powtorzonyWpis(std::runtime_error("nie z bazy")));
    }

    // zastapPochodne replaces one category of derived rows at a time.
    void zastapienie_pochodnych() {
        Stanowisko s;
        const qint64 wlasny =
            s.zdarzenia.dodaj(Stanowisko::urodziny(QStringLiteral("Rata"), QStringLiteral("2025-07-10")));
        Zdarzenie swieto = Zdarzenie::wDniu(QStringLiteral("Boże Ciało"), Rodzaj::Swieto, QDate(2025, 6, 19));
        swieto.rodzaj2 = Rodzaj2::Ruchome;
        s.zdarzenia.zastapPochodne(Pochodne::SwietaRuchome, {swieto});

        Zdarzenie powtorzenie = Zdarzenie::wDniu(QStringLiteral("Rata"), Rodzaj::Przypomnienie, QDate(2025, 8, 10));
        powtorzenie.usun = Usun::Powtorzenie;
        powtorzenie.idZrodla = wlasny;
        // Empty time text must be stored as empty text in zapas1, while fields left unset become
        // NULL.
        powtorzenie.godzina = QStringLiteral("");
        // This repeat matches the user's own Rata row and must be skipped instead of failing the
        // whole replacement.
        Zdarzenie kolizja = powtorzenie; // ten sam opis i dzień co wpis użytkownika
        kolizja.data = QStringLiteral("2025-07-10");
        kolizja.rok = QStringLiteral("2025");
        kolizja.miesiac = QStringLiteral("07");
        kolizja.dzien = QStringLiteral("10");
        // Two identical replacements must still leave a single gen row; the movable holiday from
        // another category stays untouched.
        for (int i = 0; i < 2; ++i) {
            s.zdarzenia.zastapPochodne(Pochodne::Powtorzenia, {kolizja, powtorzenie});
        }
        // Pominięta kolizja, brak wartości to NULL, pusty tekst zostaje tekstem; cudze wiersze pochodne zostają.
        QCOMPARE(s.wiersze(QStringLiteral("SELECT opis, opis2, data, rodzaj, rodzaj2, rok, miesiac, dzien, przyp, "
                                          "usun, data_dodania, zapas1, zapas2 FROM lumo WHERE usun = 'gen'")),
                 (Wiersze{{"Rata", "NULL", "2025-08-10", "Przypomnienie", "NULL", "2025", "08", "10", "NULL", "gen",
                           "NULL", "", QString::number(wlasny)}}));
        QCOMPARE(s.kolumna(QStringLiteral("SELECT usun FROM lumo WHERE opis = 'Rata' AND data = '2025-07-10'")),
                 QStringList{""});
        QCOMPARE(s.kolumna(QStringLiteral("SELECT opis FROM lumo WHERE rodzaj2 = 'ruchome'")),
                 QStringList{"Boże Ciało"});
    }

    // Przeliczenie z tym samym wynikiem nie pisze do bazy (każdy start i każda zmiana roku);
    // inny komplet, nawet różniący się tylko NULL-em od pustego tekstu, zapisuje się od nowa.
    void niezmienione_pochodne_bez_zapisu() {
        // sqlite3_total_changes counts rows changed on this connection; an unchanged count after a
        // call means that call wrote nothing.
        Stanowisko s;
        sqlite3* db = s.magazyn.baza.polaczenie().getHandle();
        Zdarzenie boze = Zdarzenie::wDniu(QStringLiteral("Boże Ciało"), Rodzaj::Swieto, QDate(2025, 6, 19));
        boze.rodzaj2 = Rodzaj2::Ruchome;
        Zdarzenie zielone = Zdarzenie::wDniu(QStringLiteral("Zielone Świątki"), Rodzaj::Swieto, QDate(2025, 6, 8));
        zielone.rodzaj2 = Rodzaj2::Ruchome;
        zielone.godzina = QStringLiteral("");
        s.zdarzenia.zastapPochodne(Pochodne::SwietaRuchome, {boze, zielone});
        const QStringList numery =
            s.kolumna(QStringLiteral("SELECT id FROM lumo WHERE rodzaj2 = 'ruchome' ORDER BY id"));
        const int zmiany = sqlite3_total_changes(db);

        // Same two holidays in reverse order: order does not matter, so nothing is written and the
        // ids stay.
        s.zdarzenia.zastapPochodne(Pochodne::SwietaRuchome, {zielone, boze});
        QCOMPARE(sqlite3_total_changes(db), zmiany);
        QCOMPARE(s.kolumna(QStringLiteral("SELECT id FROM lumo WHERE rodzaj2 = 'ruchome' ORDER BY id")), numery);

        // A null time instead of empty text makes a different set, so rows are rewritten and both
        // now have zapas1 NULL.
        zielone.godzina = QString();
        s.zdarzenia.zastapPochodne(Pochodne::SwietaRuchome, {zielone, boze});
        QVERIFY(sqlite3_total_changes(db) > zmiany);
        QCOMPARE(s.kolumna(QStringLiteral("SELECT count(*) FROM lumo WHERE rodzaj2 = 'ruchome' AND zapas1 IS NULL")),
                 QStringList{"2"});
    }

    // At 00:30 local the series has rows on 14 June, 15 June and 14 July. The nearest date must be
    // 15 June, so today's row counts and yesterday's does not, judged by the local date.
    // zrodlaSerii must return only the source, not its repeats.
    void najblizsza_data_serii_wedlug_daty_lokalnej() {
        // Pół godziny po północy czasu polskiego: w UTC jest jeszcze wczoraj.
        Stanowisko s(QStringLiteral("2025-06-15 00:30:00"));
        Zdarzenie zrodlo = Zdarzenie::wDniu(QStringLiteral("Czynsz"), Rodzaj::Przypomnienie, QDate(2025, 1, 14));
        zrodlo.usun = Usun::CoMiesiac;
        // The source id is needed before building the repeats, which point at it through idZrodla.
        zrodlo.id = s.zdarzenia.dodaj(zrodlo);
        std::vector<Zdarzenie> powtorzenia;
        for (const QDate& d : {QDate(2025, 6, 14), QDate(2025, 6, 15), QDate(2025, 7, 14)}) {
            Zdarzenie z = Zdarzenie::wDniu(zrodlo.opis, zrodlo.rodzaj, d);
            z.usun = Usun::Powtorzenie;
            z.idZrodla = zrodlo.id;
            powtorzenia.push_back(z);
        }
        s.zdarzenia.zastapPochodne(Pochodne::Powtorzenia, powtorzenia);
        QCOMPARE(s.zdarzenia.najblizszaWSerii(zrodlo.id), std::optional<QDate>(QDate(2025, 6, 15)));

        const std::vector<Zdarzenie> zrodla = s.zdarzenia.zrodlaSerii();
        QCOMPARE(zrodla.size(), size_t(1));
        QCOMPARE(zrodla.front().id, zrodlo.id);

        // Seria bez przyszłych dat nie ma najbliższej.
        s.zegar.ustaw(chwila(QStringLiteral("2025-08-01 12:00:00")));
        QCOMPARE(s.zdarzenia.najblizszaWSerii(zrodlo.id), std::nullopt);
    }

    // Only the program's own kinds count as obliczony. Only nXX codes give a positive month count
    // (nie, empty and gen give 0), and that count alone decides zrodloSerii. idSerii is the row's
    // own id (7) except for gen rows, which lead to idZrodla (3).
    void fakty_wiersza_data() {
        QTest::addColumn<QString>("rodzaj");
        QTest::addColumn<QString>("rodzaj2");
        QTest::addColumn<QString>("usun");
        QTest::addColumn<bool>("obliczony");
        QTest::addColumn<int>("miesiaceCyklu");
        QTest::addColumn<qint64>("idSerii");
        QTest::newRow("święto stałe") << "swieto"
                                      << "stale" << QString() << true << 0 << qint64(7);
        QTest::newRow("dzień ważny ruchomy") << "wazny"
                                             << "ruchome" << QString() << true << 0 << qint64(7);
        QTest::newRow("niedziela handlowa") << "niedziela handlowa" << QString() << QString() << true << 0 << qint64(7);
        QTest::newRow("urodziny") << "Urodziny" << QString() << "" << false << 0 << qint64(7);
        QTest::newRow("co rok") << "Przypomnienie" << QString() << "nie" << false << 0 << qint64(7);
        QTest::newRow("co kwartał") << "Przypomnienie" << QString() << "n03" << false << 3 << qint64(7);
        QTest::newRow("co 12 miesięcy") << "Przypomnienie" << QString() << "n12" << false << 12 << qint64(7);
        QTest::newRow("powtórzenie prowadzi do źródła")
            << "Przypomnienie" << QString() << "gen" << false << 0 << qint64(3);
    }

    void fakty_wiersza() {
        QFETCH(QString, rodzaj);
        QFETCH(QString, rodzaj2);
        QFETCH(QString, usun);
        QFETCH(bool, obliczony);
        QFETCH(int, miesiaceCyklu);
        QFETCH(qint64, idSerii);
        Zdarzenie z;
        z.id = 7;
        z.rodzaj = rodzaj;
        z.rodzaj2 = rodzaj2;
        z.usun = usun;
        // idZrodla is set on every row, so the cases show it is used only for gen rows.
        z.idZrodla = 3;
        QCOMPARE(z.obliczony(), obliczony);
        QCOMPARE(Usun::miesiaceCyklu(usun), miesiaceCyklu);
        QCOMPARE(z.zrodloSerii(), miesiaceCyklu > 0);
        QCOMPARE(z.idSerii(), idSerii);
    }
};

QTEST_GUILESS_MAIN(TestZdarzenia)
#include "tst_zdarzenia.moc"
