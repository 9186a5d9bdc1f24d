/*
 * Checks the dni and rocznica columns that both list queries (magazyn.zapytanie1 and zapytanie2)
 * compute, running them on the real starting database with the clock set by each test. Srodowisko
 * empties the lumo table, each test adds its own rows through the base helper, and wiersze reads
 * back opis, dni and rocznica as strings. The same expectations apply to both queries, except for
 * recurring series: the first query keeps one repetition per series and the second keeps them all.
 */
#include "SrodowiskoBazy.h"

#include <QTest>

// Zapytanie "dni do najbliższego wystąpienia" z plików lista.sql i lista2.sql,
// na prawdziwej kopii bazy startowej, z zegarem ustawionym przez test.
class TestDni : public QObject {
    Q_OBJECT

    struct Srodowisko : SrodowiskoBazy {
        // Emptying lumo first leaves only the rows a test adds, so the single-row comparisons, the
        // orderings and the row count below are not disturbed by the starting data.
        Srodowisko() { magazyn.zapytania.wykonaj(QStringLiteral("DELETE FROM lumo")); }
        // Forwards to the base helper with birthday kind and an empty usun as defaults; the
        // returned id becomes the source id of series repetitions.
        qint64 dodaj(const QString& opis, const QString& data, const QString& rodzaj = QStringLiteral("Urodziny"),
                     const QVariant& usun = QString(), const QVariant& zrodlo = QVariant()) {
            return SrodowiskoBazy::dodaj(opis, data, rodzaj, usun, zrodlo);
        }
        // opis -> (dni, rocznica)
        QList<QStringList> wiersze(const QString& zapytanie, const QString& dopisek = QString()) {
            // The suffix is appended to the raw query text, so both queries must accept a trailing
            // WHERE or ORDER BY clause, which do_zapytania_da_sie_dopisac_warunek_i_porzadek
            // relies on.
            magazyn.zapytania.otworz(zapytanie + dopisek);
            QList<QStringList> wynik;
            // Each row becomes three strings: opis, then dni and rocznica passed through toInt, so
            // a NULL or non-numeric value would appear as "0".
            for (int i = 0; i < magazyn.zapytania.liczbaWierszy(); ++i) {
                wynik.append({magazyn.zapytania.wartosc(i, QStringLiteral("opis")).toString(),
                              QString::number(magazyn.zapytania.wartosc(i, QStringLiteral("dni")).toInt()),
                              QString::number(magazyn.zapytania.wartosc(i, QStringLiteral("rocznica")).toInt())});
            }
            return wynik;
        }
    };

private slots:
    void dni_i_rocznica_data() {
        QTest::addColumn<QString>("dzis");
        QTest::addColumn<QString>("data");
        QTest::addColumn<int>("dni");
        QTest::addColumn<int>("rocznica");
        const QString d = QStringLiteral("2025-06-15 12:00:00");
        // dni is 0 for today and -1 for yesterday, so a day just past still shows as negative;
        // rocznica is 0 for a date in the current year.
        QTest::newRow("dziś") << d << "2025-06-15" << 0 << 0;
        QTest::newRow("jutro") << d << "2025-06-16" << 1 << 0;
        QTest::newRow("wczoraj") << d << "2025-06-14" << -1 << 0;
        // Two days back already rolls over to next year: 2025-06-15 to 2026-06-13 is 365 - 2 = 363
        // days.
        QTest::newRow("przedwczoraj liczy do przyszłego roku") << d << "2025-06-13" << 363 << 0;
        QTest::newRow("rocznica za pięć dni") << d << "2000-06-20" << 5 << 25;
        // A date after today is counted to itself: 15 days left in June, plus July to December
        // (31+31+30+31+30+31 = 184), plus one day to 1 January gives 200, and rocznica is 2025 -
        // 2026 = -1.
        QTest::newRow("data w przyszłości liczona do niej samej") << d << "2026-01-01" << 200 << -1;
        // Year 1604 is treated like any other birth year: 2025 - 1604 = 421.
        QTest::newRow("imieniny z rokiem 1604") << d << "1604-06-16" << 1 << 421;
        // In a common year a 29 February date falls on 1 March: 1 on 28 February, 0 on 1 March, -1
        // on 2 March, and on 3 March it is 363 days to 2026-03-01.
        QTest::newRow("29 lutego: 28 lutego w roku zwykłym") << "2025-02-28 09:00:00"
                                                             << "2000-02-29" << 1 << 25;
        QTest::newRow("29 lutego: 1 marca w roku zwykłym") << "2025-03-01 09:00:00"
                                                           << "2000-02-29" << 0 << 25;
        QTest::newRow("29 lutego: 2 marca w roku zwykłym") << "2025-03-02 09:00:00"
                                                           << "2000-02-29" << -1 << 25;
        QTest::newRow("29 lutego: 3 marca w roku zwykłym") << "2025-03-03 09:00:00"
                                                           << "2000-02-29" << 363 << 25;
        // In a leap year it stays on 29 February, so 28 February gives 1 and 1 March already gives
        // -1.
        QTest::newRow("29 lutego: 28 lutego w roku przestępnym") << "2024-02-28 09:00:00"
                                                                 << "2000-02-29" << 1 << 24;
        QTest::newRow("29 lutego: 1 marca w roku przestępnym") << "2024-03-01 09:00:00"
                                                               << "2000-02-29" << -1 << 24;
        // Only this year's occurrence counts here: on 1 January the 31 December just past does not
        // give -1; the 364 days lead to 2025-12-31, and rocznica is 2025 - 2010 = 15.
        QTest::newRow("31 grudnia widziany 1 stycznia") << "2025-01-01 10:00:00"
                                                        << "2010-12-31" << 364 << 15;
        // Między północą a 2:00 data UTC jest jeszcze wczorajsza; liczy się data lokalna.
        QTest::newRow("pół godziny po północy") << "2025-06-15 00:30:00"
                                                << "1990-06-15" << 0 << 35;
        // One second before midnight, the same birthday is one day away.
        QTest::newRow("tuż przed północą") << "2025-06-14 23:59:59"
                                           << "1990-06-15" << 1 << 35;
    }

    void dni_i_rocznica() {
        QFETCH(QString, dzis);
        QFETCH(QString, data);
        QFETCH(int, dni);
        QFETCH(int, rocznica);
        // A fresh environment for every data row, so the one expected row is the only row in the
        // table.
        Srodowisko s;
        s.zegar.ustaw(chwila(dzis));
        s.dodaj(QStringLiteral("X"), data);
        const QStringList oczekiwany = {QStringLiteral("X"), QString::number(dni), QString::number(rocznica)};
        // Both queries must give exactly this one row, compared as strings.
        QCOMPARE(s.wiersze(s.magazyn.zapytanie1), QList<QStringList>{oczekiwany});
        QCOMPARE(s.wiersze(s.magazyn.zapytanie2), QList<QStringList>{oczekiwany});
    }

    // za miesiąc (30 days away) is cut by dni<=14, and ascending dni orders the rest -1, 0, 2; all
    // three rows pass przyp="tak", so rows added through the helper must carry that value.
    void do_zapytania_da_sie_dopisac_warunek_i_porzadek() {
        Srodowisko s;
        s.zegar.ustaw(chwila(QStringLiteral("2025-06-15 12:00:00")));
        s.dodaj(QStringLiteral("za dwa"), QStringLiteral("1980-06-17"));
        s.dodaj(QStringLiteral("dziś"), QStringLiteral("1980-06-15"));
        s.dodaj(QStringLiteral("za miesiąc"), QStringLiteral("1980-07-15"));
        s.dodaj(QStringLiteral("wczoraj"), QStringLiteral("1980-06-14"));
        for (const QString& zapytanie : {s.magazyn.zapytanie1, s.magazyn.zapytanie2}) {
            const auto wynik =
                s.wiersze(zapytanie, QStringLiteral(" WHERE (dni<=14) and przyp=\"tak\"  order by dni  ASC "));
            QStringList opisy;
            for (const auto& w : wynik) {
                opisy.append(w[0]);
            }
            QCOMPARE(opisy, (QStringList{QStringLiteral("wczoraj"), QStringLiteral("dziś"), QStringLiteral("za dwa")}));
        }
    }

    // Lista domyślna pokazuje z serii cyklicznej jedno, najbliższe powtórzenie; druga lista wszystkie.
    void seria_cykliczna_w_obu_listach() {
        // Czynsz has its source on 2025-01-10 and repetitions on the tenth of June to September;
        // Rata has its source on 2025-01-20 and repetitions in July and October. Generated rows
        // carry usun "gen" and their source's id.
        Srodowisko s;
        s.zegar.ustaw(chwila(QStringLiteral("2025-06-15 12:00:00")));
        const qint64 zrodlo = s.dodaj(QStringLiteral("Czynsz"), QStringLiteral("2025-01-10"),
                                      QStringLiteral("Przypomnienie"), QStringLiteral("n01"));
        for (const QString& data : {QStringLiteral("2025-06-10"), QStringLiteral("2025-07-10"),
                                    QStringLiteral("2025-08-10"), QStringLiteral("2025-09-10")}) {
            s.dodaj(QStringLiteral("Czynsz"), data, QStringLiteral("Przypomnienie"), QStringLiteral("gen"), zrodlo);
        }
        const qint64 drugie = s.dodaj(QStringLiteral("Rata"), QStringLiteral("2025-01-20"),
                                      QStringLiteral("Przypomnienie"), QStringLiteral("n03"));
        s.dodaj(QStringLiteral("Rata"), QStringLiteral("2025-07-20"), QStringLiteral("Przypomnienie"),
                QStringLiteral("gen"), drugie);
        s.dodaj(QStringLiteral("Rata"), QStringLiteral("2025-10-20"), QStringLiteral("Przypomnienie"),
                QStringLiteral("gen"), drugie);

        const QString porzadek = QStringLiteral(" WHERE usun=\"gen\" order by data");
        // One repetition per series: 2025-06-10, five days past, gives way to 2025-07-10, and
        // Rata's 2025-07-20 comes before 2025-10-20.
        sprawdzDaty(s, s.magazyn.zapytanie1 + porzadek, {QStringLiteral("2025-07-10"), QStringLiteral("2025-07-20")});
        // The second query returns every repetition; ordering by data interleaves the two series.
        sprawdzDaty(s, s.magazyn.zapytanie2 + porzadek,
                    {QStringLiteral("2025-06-10"), QStringLiteral("2025-07-10"), QStringLiteral("2025-07-20"),
                     QStringLiteral("2025-08-10"), QStringLiteral("2025-09-10"), QStringLiteral("2025-10-20")});
        // Źródła serii i zwykłe wiersze są w obu listach.
        s.magazyn.zapytania.otworz(s.magazyn.zapytanie1 + QStringLiteral(" WHERE usun<>\"gen\""));
        // The two series sources are the only added rows whose usun is not "gen".
        QCOMPARE(s.magazyn.zapytania.liczbaWierszy(), 2);
    }

    // No clock is needed, because only the column list is checked: the fourteen table columns in
    // table order, then dni and rocznica.
    void kolumny_wyniku_to_kolumny_tabeli_i_dwie_wyliczone() {
        Srodowisko s;
        const QStringList oczekiwane = {
            QStringLiteral("id"),      QStringLiteral("opis"),    QStringLiteral("opis2"),
            QStringLiteral("data"),    QStringLiteral("rodzaj"),  QStringLiteral("rodzaj2"),
            QStringLiteral("rok"),     QStringLiteral("miesiac"), QStringLiteral("dzien"),
            QStringLiteral("przyp"),   QStringLiteral("usun"),    QStringLiteral("data_dodania"),
            QStringLiteral("zapas1"),  QStringLiteral("zapas2"),  QStringLiteral("dni"),
            QStringLiteral("rocznica")};
        for (const QString& zapytanie : {s.magazyn.zapytanie1, s.magazyn.zapytanie2}) {
            s.magazyn.zapytania.otworz(zapytanie);
            QCOMPARE(s.magazyn.zapytania.kolumny(), oczekiwane);
        }
    }

private:
    static void sprawdzDaty(Srodowisko& s, const QString& zapytanie, const QStringList& oczekiwane) {
        // Wrapping the query as a subquery makes the outer SELECT return only data, while the
        // filter and ordering stay inside the subquery.
        QCOMPARE(s.kolumna(QStringLiteral("SELECT data FROM (") + zapytanie + u')'), oczekiwane);
    }
};

// A main without a GUI application, since these tests use only the database.
QTEST_GUILESS_MAIN(TestDni)
#include "tst_dni.moc"
