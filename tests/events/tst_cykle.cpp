/*
 * Tests Cykle, which writes generated repetitions of recurring reminders into the lumo table of a
 * test database. Each Stanowisko holds a fresh SrodowiskoBazy with its clock set to a given
 * moment. It inserts source rows the way the editor does and reads back the rows marked usun =
 * 'gen'. A source's usun field holds the cycle code, such as n01 or n12, and each rozpiszOdDzis or
 * rozpiszRok run replaces the earlier generated rows. The tests cover month ends, repeated runs,
 * keeping the old rows when a write fails, and bad source dates.
 */
#include "DziennikTestowy.h"
#include "SrodowiskoBazy.h"
#include "core/Blad.h"
#include "events/Cykle.h"

#include <QTest>
#include <SQLiteCpp/Exception.h>

// Powtórzenia przypomnień cyklicznych w prawdziwej bazie.
class TestCykle : public QObject {
    Q_OBJECT

    struct Stanowisko : SrodowiskoBazy {
        // Cykle gets the database's event store and the test clock; the constructor body then sets
        // that clock.
        Cykle cykle{magazyn.zdarzenia, zegar};
        explicit Stanowisko(const QString& teraz) { zegar.ustaw(chwila(teraz)); }
        // Źródło tak, jak zapisuje je edytor; zwraca id.
        qint64 dodajZrodlo(const QString& opis, const QDate& data, const QString& kod,
                           const QVariant& uwagi = QVariant(), const QString& godzina = QStringLiteral("08:30")) {
            // rok, miesiac and dzien are stored as zero-padded text, so 2025-01-31 gives '2025',
            // '01' and '31'. zapas1 holds the time and usun holds the cycle code.
            magazyn.zapytania.wykonaj(
                QStringLiteral("INSERT INTO lumo (opis, opis2, data, rodzaj, rok, miesiac, dzien, przyp, usun, zapas1) "
                               "VALUES (:opis, :opis2, :data, 'Przypomnienie', :rok, :mc, :dz, 'tak', :usun, :godz)"),
                {{QStringLiteral("opis"), opis},
                 {QStringLiteral("opis2"), uwagi},
                 {QStringLiteral("data"), data.toString(Qt::ISODate)},
                 {QStringLiteral("rok"), data.toString(QStringLiteral("yyyy"))},
                 {QStringLiteral("mc"), data.toString(QStringLiteral("MM"))},
                 {QStringLiteral("dz"), data.toString(QStringLiteral("dd"))},
                 {QStringLiteral("usun"), kod},
                 {QStringLiteral("godz"), godzina}});
            // The returned id is later compared with zapas2 of the generated rows.
            return magazyn.zapytania.ostatnieId();
        }
        // Wiersze selecta jako tekst, pola rozdzielone "|".
        QStringList polaczone(const QString& sql) {
            QStringList wynik;
            for (const QStringList& pola : wiersze(sql)) {
                wynik.append(pola.join(QLatin1Char('|')));
            }
            return wynik;
        }
        // Wygenerowane wiersze posortowane po dacie.
        QStringList powtorzenia(const QString& kolumny = QStringLiteral("data")) {
            // Only rows marked 'gen' are returned, ordered by date and then description, so the
            // result does not depend on insert order.
            return polaczone(QStringLiteral("SELECT %1 FROM lumo WHERE usun = 'gen' ORDER BY data, opis").arg(kolumny));
        }
    };

    // Expected dates of a series: the month i*co months after od, with the day clamped to that
    // month's length. For od 2025-01-31 and co 1 this gives 2025-01-31, 2025-02-28, 2025-03-31.
    static QStringList daty(const QDate& od, int co, int ile) {
        QStringList wynik;
        for (int i = 0; i < ile; ++i) {
            // Starting from the 1st means addMonths never clamps the day; the clamp is applied
            // afterwards from od.day().
            const QDate miesiac = QDate(od.year(), od.month(), 1).addMonths(i * co);
            wynik.append(
                QDate(miesiac.year(), miesiac.month(), qMin(od.day(), miesiac.daysInMonth())).toString(Qt::ISODate));
        }
        return wynik;
    }

private slots:
    void terminy_data() {
        QTest::addColumn<QString>("teraz");
        QTest::addColumn<int>("rokKalendarza"); // 0: od dziś (lista i przypomnienia)
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QStringList>("oczekiwane");
        // The next repeat after 2025-02-10 falls on the 28th, later months return to the 31st, and
        // there are twelve repeats in all.
        QTest::newRow("co miesiąc od 31 stycznia: wraca na 31., w krótszych ostatni dzień")
            << "2025-02-10 12:00:00" << 0 << QDate(2025, 1, 31) << "n01"
            << QStringList{"2025-02-28", "2025-03-31", "2025-04-30", "2025-05-31", "2025-06-30", "2025-07-31",
                           "2025-08-31", "2025-09-30", "2025-10-31", "2025-11-30", "2025-12-31", "2026-01-31"};
        // The source date 2025-09-15 is not repeated itself; the eleven repeats start on
        // 2025-10-15.
        QTest::newRow("start w przyszłości: własny dzień źródła pominięty")
            << "2025-03-01 12:00:00" << 0 << QDate(2025, 9, 15) << "n01" << daty(QDate(2025, 10, 15), 1, 11);
        // Today, 2025-04-10, is itself an occurrence and becomes the first repeat.
        QTest::newRow("kwartał, dziś to dzień wystąpienia")
            << "2025-04-10 12:00:00" << 0 << QDate(2024, 1, 10) << "n03"
            << QStringList{"2025-04-10", "2025-07-10", "2025-10-10", "2026-01-10"};
        QTest::newRow("co drugi miesiąc, dzień wystąpienia minął")
            << "2025-05-20 12:00:00" << 0 << QDate(2025, 1, 15) << "n02" << daty(QDate(2025, 7, 15), 2, 6);
        // The 2025 date of a yearly series from 2020-03-15 has already passed on 2025-05-20, so
        // the single repeat is 2026-03-15.
        QTest::newRow("n12 od dziś") << "2025-05-20 12:00:00" << 0 << QDate(2020, 3, 15) << "n12"
                                     << QStringList{"2026-03-15"};
        // The year 2024 shows all twelve months, including 2024-02-29 from the leap year.
        QTest::newRow("rok kalendarza przestępny, co miesiąc od 31.")
            << "2025-06-15 12:00:00" << 2024 << QDate(2023, 1, 31) << "n01" << daty(QDate(2024, 1, 31), 1, 12);
        // For a half-year series from 2024-08-31 in 2030, February clamps to the 28th and August
        // keeps the 31st.
        QTest::newRow("pół roku, rok kalendarza długo po starcie")
            << "2025-06-15 12:00:00" << 2030 << QDate(2024, 8, 31) << "n06" << QStringList{"2030-02-28", "2030-08-31"};
        // A year before the series starts does not give an empty list: five repeats every two
        // months from 2025-07-10 are expected.
        QTest::newRow("rok kalendarza przed startem serii")
            << "2025-06-15 12:00:00" << 2024 << QDate(2025, 5, 10) << "n02" << daty(QDate(2025, 7, 10), 2, 5);
        QTest::newRow("n12 w roku kalendarza")
            << "2025-06-15 12:00:00" << 2027 << QDate(2020, 11, 30) << "n12" << QStringList{"2027-11-30"};
    }

    void terminy() {
        QFETCH(QString, teraz);
        QFETCH(int, rokKalendarza);
        QFETCH(QDate, start);
        QFETCH(QString, kod);
        QFETCH(QStringList, oczekiwane);
        Stanowisko s(teraz);
        s.dodajZrodlo(QStringLiteral("Czynsz"), start, kod);
        // 0 picks the from-today run, and any other value picks the calendar-year run.
        if (rokKalendarza == 0) {
            s.cykle.rozpiszOdDzis();
        } else {
            s.cykle.rozpiszRok(rokKalendarza);
        }
        QCOMPARE(s.powtorzenia(), oczekiwane);
    }

    void powtorzenie_niesie_kolumny_zrodla() {
        Stanowisko s(QStringLiteral("2025-02-10 12:00:00"));
        // The generated row holds 1 in opis2 for a source with notes and NULL for one without, not
        // the notes text.
        const qint64 zUwagami = s.dodajZrodlo(QStringLiteral("Rachunek za prąd"), QDate(2025, 1, 31),
                                              QStringLiteral("n06"), QStringLiteral("konto 12 3456"));
        const qint64 bezUwag =
            s.dodajZrodlo(QStringLiteral("Przegląd"), QDate(2024, 3, 5), QStringLiteral("n12"), QString(), QString());
        // IS NOT also matches rows whose usun is NULL, which != would skip.
        const QString reszta = QStringLiteral("SELECT * FROM lumo WHERE usun IS NOT 'gen' ORDER BY id");
        const QStringList przed = s.polaczone(reszta);
        s.cykle.rozpiszOdDzis();
        const QString kolumny = QStringLiteral("opis, rok, miesiac, dzien, usun, zapas2, data, rodzaj, zapas1, przyp, "
                                               "opis2, rodzaj2, data_dodania");
        // zapas2 holds the source id, data agrees with rok, miesiac and dzien, and rodzaj2 and
        // data_dodania stay NULL.
        QCOMPARE(
            s.powtorzenia(kolumny),
            (QStringList{
                QStringLiteral("Przegląd|2025|03|05|gen|%1|2025-03-05|Przypomnienie||tak|NULL|NULL|NULL").arg(bezUwag),
                QStringLiteral("Rachunek za prąd|2025|07|31|gen|%1|2025-07-31|Przypomnienie|08:30|tak|1|NULL|NULL")
                    .arg(zUwagami),
                QStringLiteral("Rachunek za prąd|2026|01|31|gen|%1|2026-01-31|Przypomnienie|08:30|tak|1|NULL|NULL")
                    .arg(zUwagami)}));
        // The run leaves the sources and all other rows as they were.
        QCOMPARE(s.polaczone(reszta), przed);
    }

    void przebudowy_zastepuja_sie_nawzajem() {
        Stanowisko s(QStringLiteral("2025-02-10 12:00:00"));
        s.dodajZrodlo(QStringLiteral("Czynsz"), QDate(2025, 1, 31), QStringLiteral("n01"));
        s.dodajZrodlo(QStringLiteral("Woda"), QDate(2024, 11, 30), QStringLiteral("n03"));
        const QString wszystko = QStringLiteral("opis, rok, miesiac, dzien, usun, zapas2, data, rodzaj, zapas1, "
                                                "przyp, opis2");
        s.cykle.rozpiszOdDzis();
        const QStringList pierwsza = s.powtorzenia(wszystko);
        // 12 monthly rows plus 4 quarterly ones: 2025-02-28, 05-30, 08-30 and 11-30 for Woda.
        QCOMPARE(pierwsza.size(), 16);
        s.cykle.rozpiszOdDzis();
        // A second run gives the same rows, not duplicates.
        QCOMPARE(s.powtorzenia(wszystko), pierwsza);
        s.cykle.rozpiszRok(2030);
        // The year run replaces the from-today rows instead of adding to them, so there are still
        // 16.
        QCOMPARE(s.powtorzenia().first(), QStringLiteral("2030-01-31"));
        QCOMPARE(s.powtorzenia().size(), 16);
        s.cykle.rozpiszOdDzis();
        // Switching back to from-today gives the first result again.
        QCOMPARE(s.powtorzenia(wszystko), pierwsza);
    }

    void blad_zostawia_poprzednie_powtorzenia() {
        Stanowisko s(QStringLiteral("2025-02-10 12:00:00"));
        s.dodajZrodlo(QStringLiteral("Czynsz"), QDate(2025, 1, 31), QStringLiteral("n01"));
        s.cykle.rozpiszOdDzis();
        const QStringList przed = s.powtorzenia();
        // Awaria zapisu w połowie przebudowy.
        s.magazyn.zapytania.wykonaj(
            QStringLiteral("CREATE TRIGGER awaria BEFORE INSERT ON lumo WHEN NEW.data = '2030-06-30' "
                           "BEGIN SELECT RAISE(ABORT, 'awaria zapisu'); END"));
        QVERIFY_THROWS_EXCEPTION(SQLite::Exception, s.cykle.rozpiszRok(2030));
        // The earlier rows survive, so the failed rebuild does not leave a partial set.
        QCOMPARE(s.powtorzenia(), przed);
    }

    void zrodlo_z_bledna_data() {
        Stanowisko s(QStringLiteral("2025-02-10 12:00:00"));
        s.dodajZrodlo(QStringLiteral("Czynsz"), QDate(2025, 1, 31), QStringLiteral("n01"));
        s.cykle.rozpiszOdDzis();
        const QStringList przed = s.powtorzenia();
        // Inserted directly, without a data column, for 2025-02-30.
        s.magazyn.zapytania.wykonaj(QStringLiteral("INSERT INTO lumo (opis, rok, miesiac, dzien, usun) "
                                                   "VALUES ('Rata', '2025', '02', '30', 'n01')"));
        try {
            s.cykle.rozpiszOdDzis();
            QFAIL("Przebudowa przyjęła datę 30 lutego.");
        } catch (const Blad& blad) {
            // Here the rebuild must throw Blad, and its text must name the source in „…” quotes.
            QVERIFY2(blad.tekst().contains(QStringLiteral("„Rata”")), qPrintable(blad.tekst()));
        }
        QCOMPARE(s.powtorzenia(), przed);
    }

    // Źródło serii z dniem spoza kalendarza (np. z importu starszej kopii) jest pomijane: reszta serii
    // rozpisuje się dalej, a o złym wierszu mówi dziennik i zgłoszenie, raz, nie przy każdym rozpisaniu.
    void zrodlo_z_bledna_data_pominiete_raz_zgloszone_data() {
        QTest::addColumn<QString>("rok");
        QTest::addColumn<QString>("miesiac");
        QTest::addColumn<QString>("dzien");
        QTest::newRow("dzień 32") << "2026"
                                  << "12"
                                  << "32";
        QTest::newRow("miesiąc 13") << "2026"
                                    << "13"
                                    << "01";
        QTest::newRow("dzień 0") << "2026"
                                 << "12"
                                 << "0";
        QTest::newRow("rok 0") << "0"
                               << "06"
                               << "01";
        QTest::newRow("rok 99999") << "99999"
                                   << "06"
                                   << "01";
        QTest::newRow("puste") << ""
                               << ""
                               << "";
    }
    void zrodlo_z_bledna_data_pominiete_raz_zgloszone() {
        QFETCH(QString, rok);
        QFETCH(QString, miesiac);
        QFETCH(QString, dzien);
        Stanowisko s(QStringLiteral("2026-08-27 10:00:00"));
        // The good series is quarterly from 2026-09-03.
        s.dodajZrodlo(QStringLiteral("Dobre"), QDate(2026, 9, 3), QStringLiteral("n03"));
        // Opis z nazwą przypadku: zgłoszenie pamięta wiersze przez cały proces testu.
        const QString opis = QStringLiteral("Złe ") + QString::fromUtf8(QTest::currentDataTag());
        // The row is created valid, and then only rok, miesiac and dzien are overwritten; the data
        // column keeps 2026-09-01.
        const qint64 zle = s.dodajZrodlo(opis, QDate(2026, 9, 1), QStringLiteral("n01"));
        s.magazyn.zapytania.wykonaj(
            QStringLiteral("UPDATE lumo SET rok = :r, miesiac = :m, dzien = :d WHERE id = %1").arg(zle),
            {{QStringLiteral("r"), rok}, {QStringLiteral("m"), miesiac}, {QStringLiteral("d"), dzien}});
        QStringList zgloszenia;
        DziennikTestowy dziennik;
        // Najpierw rozpisanie bez zgłoszenia (jak lista): nie zabiera człowiekowi komunikatu przy sprawdzeniu.
        Cykle(s.magazyn.zdarzenia, s.zegar).rozpiszOdDzis();
        // Two reporting runs, yet only one message is expected across both of them.
        for (int i = 0; i < 2; ++i) {
            Cykle(s.magazyn.zdarzenia, s.zegar, [&zgloszenia](const QString& t) {
                zgloszenia.append(t);
            }).rozpiszOdDzis();
        }
        // Pierwsze wystąpienie to samo źródło (3.09), więc powtórzeń jest trzy.
        QCOMPARE(s.powtorzenia(QStringLiteral("opis || ' ' || data")),
                 (QStringList{"Dobre 2026-12-03", "Dobre 2027-03-03", "Dobre 2027-06-03"}));
        const QString tekst = QStringLiteral("Przypomnienie cykliczne „%1” ma błędną datę: %2-%3-%4. Program pomija je "
                                             "przy przypomnieniach; popraw jego datę albo je usuń.")
                                  .arg(opis, rok, miesiac, dzien);
        QCOMPARE(zgloszenia, QStringList{tekst});
        // Exactly one warning in the notulnik.events category across all three runs.
        const auto ostrzezenia = dziennik.zapisy(QStringLiteral("notulnik.events"));
        QCOMPARE(ostrzezenia.size(), 1);
        QVERIFY2(ostrzezenia[0].tekst.contains(tekst), qPrintable(ostrzezenia[0].tekst));
    }
};

QTEST_GUILESS_MAIN(TestCykle)
#include "tst_cykle.moc"
