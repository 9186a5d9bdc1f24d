/*
 * Checks the texts and row flags that wczytajOpis builds for the details window, for user events,
 * seeded holidays and recurring series, each computed at a chosen moment. Every slot makes a
 * Stanowisko on a SrodowiskoBazy database with its clock set, inserts rows through dodaj or
 * magazyn.zdarzenia.dodaj, and reads the resulting OpisZdarzenia through opisz. Recurring cases
 * may run Cykle::rozpiszOdDzis first, because the nearest occurrence comes from generated series
 * rows. The last test covers the free function wysokoscUwag that sizes the notes row.
 */
#include "SrodowiskoBazy.h"
#include "events/Cykle.h"
#include "events/OpisZdarzenia.h"

#include <QTest>

// Teksty okna szczegółów liczone z prawdziwej bazy przy ustawionym zegarze.
class TestOpisZdarzenia : public QObject {
    Q_OBJECT

    struct Stanowisko : SrodowiskoBazy {
        // The clock is set from the given text, so every day count is relative to it.
        explicit Stanowisko(const QString& teraz) { zegar.ustaw(chwila(teraz)); }
        OpisZdarzenia opisz(qint64 id) {
            // The description is computed for the clock's current time; an empty optional means
            // the row is missing or its series source is gone.
            const std::optional<OpisZdarzenia> o = wczytajOpis(magazyn.zdarzenia, id, zegar.teraz());
            if (!o) {
                // An empty optional fails the slot through an exception instead of being
                // dereferenced.
                throw std::runtime_error("brak opisu zdarzenia");
            }
            return *o;
        }
        qint64 idOpisu(const QString& opis) {
            // Takes the first id from the single-column query result for a description.
            return kolumna(QStringLiteral("SELECT id FROM lumo WHERE opis = '%1'").arg(opis)).value(0).toLongLong();
        }
    };

private slots:
    void najblizszeWystapienie_data() {
        QTest::addColumn<QString>("rodzaj");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("usun");
        QTest::addColumn<QString>("teraz");
        // dataL is the entry's own date and dataZd the nearest occurrence from teraz; etykieta
        // drops "za" when zaDni is Dzisiaj or Jutro.
        QTest::addColumn<QString>("dataL");
        QTest::addColumn<QString>("dataZd");
        QTest::addColumn<QString>("etykieta");
        QTest::addColumn<QString>("zaDni");
        QTest::addColumn<QString>("rocznica"); // pusty: wiersz rocznicy zwinięty

        const QString za = QStringLiteral("Najbliższe zdarzenie za:");
        const QString bez = QStringLiteral("Najbliższe zdarzenie:");
        QTest::newRow("urodziny przed dniem w tym roku") << "Urodziny"
                                                         << "1990-05-17"
                                                         << ""
                                                         << "2025-03-01 10:00:00"
                                                         << "17.05.1990r. (Czwartek)"
                                                         << "17.05.2025r. (Sobota)" << za << "77 dni"
                                                         << "35";
        // Once this year's day has passed, next year is used and the anniversary increments: 1
        // June 2025 to 17 May 2026 is 350 days, 36 years.
        QTest::newRow("urodziny już minęły: przyszły rok i następna rocznica")
            << "Urodziny"
            << "1990-05-17"
            << ""
            << "2025-06-01 10:00:00"
            << "17.05.1990r. (Czwartek)"
            << "17.05.2026r. (Niedziela)" << za << "350 dni"
            << "36";
        QTest::newRow("urodziny dziś") << "Urodziny"
                                       << "1990-03-01"
                                       << ""
                                       << "2025-03-01 10:00:00"
                                       << "01.03.1990r. (Czwartek)"
                                       << "01.03.2025r. (Sobota)" << bez << "Dzisiaj"
                                       << "35";
        // Jutro at 23:59 shows that days are counted by calendar date, not by elapsed hours.
        QTest::newRow("rocznica jutro tuż przed północą") << "Rocznice"
                                                          << "2015-03-02"
                                                          << ""
                                                          << "2025-03-01 23:59:00"
                                                          << "02.03.2015r. (Poniedziałek)"
                                                          << "02.03.2025r. (Niedziela)" << bez << "Jutro"
                                                          << "10";
        // 29 February in a common year falls on 28 February: 1 to 28 February 2025 is 27 days.
        QTest::newRow("29 lutego w roku zwykłym: 28 lutego") << "Urodziny"
                                                             << "2000-02-29"
                                                             << ""
                                                             << "2025-02-01 10:00:00"
                                                             << "29.02.2000r. (Wtorek)"
                                                             << "28.02.2025r. (Piątek)" << za << "27 dni"
                                                             << "25";
        QTest::newRow("29 lutego w roku przestępnym przed dniem") << "Urodziny"
                                                                  << "2000-02-29"
                                                                  << ""
                                                                  << "2024-02-10 10:00:00"
                                                                  << "29.02.2000r. (Wtorek)"
                                                                  << "29.02.2024r. (Czwartek)" << za << "19 dni"
                                                                  << "24";
        // After 29 February 2024 the next occurrence is 28 February 2025; 1 March 2024 plus 365
        // days is 1 March 2025, so it is 364 days away.
        QTest::newRow("29 lutego po dniu w roku przestępnym: 28 lutego przyszłego roku")
            << "Urodziny"
            << "2000-02-29"
            << ""
            << "2024-03-01 10:00:00"
            << "29.02.2000r. (Wtorek)"
            << "28.02.2025r. (Piątek)" << za << "364 dni"
            << "25";
        // From 1 March 2023 the next leap day, 29 February 2024, is 365 days away.
        QTest::newRow("29 lutego po dniu w roku zwykłym: przyszły rok przestępny ma swój dzień")
            << "Urodziny"
            << "2000-02-29"
            << ""
            << "2023-03-01 10:00:00"
            << "29.02.2000r. (Wtorek)"
            << "29.02.2024r. (Czwartek)" << za << "365 dni"
            << "24";
        // A one-off reminder (usun "tak") keeps its own date and shows no anniversary.
        QTest::newRow("przypomnienie jednorazowe za tydzień: własna data") << "Przypomnienie"
                                                                           << "2025-03-08"
                                                                           << "tak"
                                                                           << "2025-03-01 10:00:00"
                                                                           << "08.03.2025r. (Sobota)"
                                                                           << "08.03.2025r. (Sobota)" << za << "7 dni"
                                                                           << "";
        // A future date with usun "nie" is kept as is: 365 + 4 = 369 days.
        QTest::newRow("przypomnienie za rok: własna data, nie tegoroczna")
            << "Przypomnienie"
            << "2026-03-05"
            << "nie"
            << "2025-03-01 10:00:00"
            << "05.03.2026r. (Czwartek)"
            << "05.03.2026r. (Czwartek)" << za << "369 dni"
            << "";
        // A past date with usun "nie" moves to this year's day.
        QTest::newRow("przypomnienie co rok z przeszłości: tegoroczny dzień")
            << "Przypomnienie"
            << "2020-03-02"
            << "nie"
            << "2025-03-01 10:00:00"
            << "02.03.2020r. (Poniedziałek)"
            << "02.03.2025r. (Niedziela)" << bez << "Jutro"
            << "";
        // The name day's own date shows only day and month name.
        QTest::newRow("imieniny bez roku 1604") << "Imieniny"
                                                << "1604-05-17"
                                                << ""
                                                << "2025-03-01 10:00:00"
                                                << "17 maj"
                                                << "17.05.2025r. (Sobota)" << za << "77 dni"
                                                << "";
    }
    void najblizszeWystapienie() {
        QFETCH(QString, rodzaj);
        QFETCH(QString, data);
        QFETCH(QString, usun);
        QFETCH(QString, teraz);
        Stanowisko s(teraz);
        // This fixture's dodaj takes the date before the kind, unlike the window test's helper.
        const OpisZdarzenia o = s.opisz(s.dodaj(QStringLiteral("Ania"), data, rodzaj, usun));
        QTEST(o.dataL, "dataL");
        QTEST(o.dataZd, "dataZd");
        QTEST(o.etykietaZaDni, "etykieta");
        QTEST(o.zaDni, "zaDni");
        QFETCH(QString, rocznica);
        // The anniversary text is compared only when its row is shown.
        QCOMPARE(o.pokazRocznice, !rocznica.isEmpty());
        if (o.pokazRocznice) {
            QCOMPARE(o.rocznica, rocznica);
        }
        // The year 1604 never appears in either date text, for any row.
        QVERIFY(!o.dataL.contains(QLatin1String("1604")) && !o.dataZd.contains(QLatin1String("1604")));
    }

    // Wiersze zwijane według rodzaju i teksty odznaki, godziny, powtarzania i daty wpisu.
    void wierszeWedlugRodzaju_data() {
        // zapas1 feeds z.godzina; an expected repetition row is shown only for kind Przypomnienie.
        QTest::addColumn<QString>("rodzaj");
        QTest::addColumn<QString>("usun");
        QTest::addColumn<QString>("zapas1");
        QTest::addColumn<QString>("odznaka");
        QTest::addColumn<uint>("tlo");
        QTest::addColumn<QString>("godzina");     // pusty: wiersz zwinięty
        QTest::addColumn<QString>("powtarzanie"); // pusty: wiersz zwinięty
        QTest::addColumn<bool>("wpisUzytkownika");

        // rodzajTlo keeps red in the low byte: 0x00FFFF here is the birthday badge seen as
        // QColor(FF, FF, 00) in the window test.
        QTest::newRow("urodziny") << "Urodziny"
                                  << ""
                                  << ""
                                  << "Urodziny" << 0x00FFFFu << ""
                                  << "" << true;
        QTest::newRow("rocznica") << "Rocznice"
                                  << ""
                                  << ""
                                  << "Rocznica" << 0x00FF00u << ""
                                  << "" << true;
        QTest::newRow("imieniny") << "Imieniny"
                                  << ""
                                  << ""
                                  << "Imieniny" << 0xFFFF00u << ""
                                  << "" << true;
        // A reminder without a time shows Cały dzień, and usun "tak" makes it one-off.
        QTest::newRow("przypomnienie na cały dzień") << "Przypomnienie"
                                                     << "tak"
                                                     << ""
                                                     << "Przypomnienie" << 0xF0CAA6u << "Cały dzień"
                                                     << "Przypomnienie jednorazowe (usuń po przypomnieniu)" << true;
        // n03 repeats every quarter; the stored time 07:30 is shown as is.
        QTest::newRow("przypomnienie o godzinie co kwartał")
            << "Przypomnienie"
            << "n03"
            << "07:30"
            << "Przypomnienie" << 0xF0CAA6u << "07:30"
            << "Przypomnienie cykliczne - Powtarzaj co kwartał" << true;
        QTest::newRow("przypomnienie co pół roku") << "Przypomnienie"
                                                   << "n06"
                                                   << ""
                                                   << "Przypomnienie" << 0xF0CAA6u << "Cały dzień"
                                                   << "Przypomnienie cykliczne - Powtarzaj co pół roku" << true;
        // Kinds wazny and niedziela handlowa are not user entries, so the reminder and entry-date
        // rows are hidden.
        QTest::newRow("dzień ważny") << "wazny"
                                     << ""
                                     << ""
                                     << "Ważny dzień" << 0xC0C0C0u << ""
                                     << "" << false;
        QTest::newRow("niedziela handlowa") << "niedziela handlowa"
                                            << ""
                                            << ""
                                            << "Niedziela Handlowa" << 0x4080FFu << ""
                                            << "" << false;
    }
    void wierszeWedlugRodzaju() {
        QFETCH(QString, rodzaj);
        QFETCH(QString, usun);
        QFETCH(QString, zapas1);
        Stanowisko s(QStringLiteral("2025-03-01 10:00:00"));
        // Fixed date of 10 April 2025, after the clock, in every row.
        Zdarzenie z = Zdarzenie::wDniu(QStringLiteral("Coś"), rodzaj, QDate(2025, 4, 10));
        z.usun = usun;
        z.godzina = zapas1;
        // przyp "nie" makes przypominaj false in every row.
        z.przyp = QStringLiteral("nie");
        z.data_dodania = QStringLiteral("2025-02-03 08:09:10");
        const OpisZdarzenia o = s.opisz(s.magazyn.zdarzenia.dodaj(z));
        QTEST(o.rodzajKolor, "odznaka");
        QFETCH(uint, tlo);
        // The background is compared as a raw integer against the table value.
        QCOMPARE(uint(o.rodzajTlo), tlo);
        QFETCH(QString, godzina);
        QCOMPARE(o.pokazGodzine, !godzina.isEmpty());
        QCOMPARE(o.godzina, godzina);
        QFETCH(QString, powtarzanie);
        QCOMPARE(o.pokazPowtarzanie, rodzaj == QLatin1String("Przypomnienie"));
        QCOMPARE(o.powtarzanie, powtarzanie);
        QFETCH(bool, wpisUzytkownika);
        QCOMPARE(o.pokazPrzypominaj, wpisUzytkownika);
        QCOMPARE(o.pokazWpisane, wpisUzytkownika);
        // The entry date is formatted with its time only for user entries and stays empty
        // otherwise.
        QCOMPARE(o.dataWpisania, wpisUzytkownika ? QStringLiteral("03.02.2025r. godz. 08:09:10") : QString());
        QVERIFY(!o.przypominaj);
    }

    void swietoStaleZeSwojejBazy() {
        Stanowisko s(QStringLiteral("2025-03-01 10:00:00"));
        // A seeded holiday: przypominaj is true although no reminder flag is set here, and every
        // optional row is hidden.
        const OpisZdarzenia o = s.opisz(s.idOpisu(QStringLiteral("Święto Pracy")));
        QCOMPARE(o.rodzajKolor, QStringLiteral("Święto (wolne)"));
        QCOMPARE(o.rodzajTlo, 0x8080FFu); // RGB FF 80 80
        QCOMPARE(o.dataL, QStringLiteral("1 maj"));
        QCOMPARE(o.dataZd, QStringLiteral("01.05.2025r. (Czwartek)"));
        QVERIFY(!o.pokazRocznice && !o.pokazGodzine && !o.pokazPowtarzanie);
        QVERIFY(!o.pokazWpisane && !o.pokazPrzypominaj);
        QVERIFY(o.uwagi.isEmpty());
        QVERIFY(o.przypominaj);
    }

    void wpisBezDatyWprowadzeniaNieMaTegoWiersza() {
        Stanowisko s(QStringLiteral("2025-03-01 10:00:00"));
        // This dodaj leaves the entry timestamp unset, so the entry-date row is hidden while the
        // reminder row stays.
        const OpisZdarzenia o =
            s.opisz(s.dodaj(QStringLiteral("Ania"), QStringLiteral("1990-05-17"), QStringLiteral("Urodziny")));
        QVERIFY(o.pokazPrzypominaj);
        QVERIFY(!o.pokazWpisane);
    }

    // Seria cykliczna: najbliższy wiersz serii od dziś (data lokalna), powtórzenie prowadzi do źródła.
    void seriaCykliczna_data() {
        QTest::addColumn<QString>("teraz");
        // przebuduj runs rozpiszOdDzis; otworzPowtorzenie opens a generated row instead of the
        // source.
        QTest::addColumn<bool>("przebuduj");
        QTest::addColumn<bool>("otworzPowtorzenie");
        QTest::addColumn<QString>("dataZd");
        QTest::addColumn<QString>("zaDni");

        QTest::newRow("źródło w przeszłości: najbliższe powtórzenie")
            << "2025-03-01 10:00:00" << true << false << "15.03.2025r. (Sobota)"
            << "14 dni";
        QTest::newRow("powtórzenie otwarte z listy: źródło i najbliższa data serii")
            << "2025-03-01 10:00:00" << true << true << "15.03.2025r. (Sobota)"
            << "14 dni";
        // Without generated rows the nearest date is the one in this row's table.
        QTest::newRow("bez nadchodzącego wiersza serii: 13.02.2099")
            << "2025-03-01 10:00:00" << false << false << "13.02.2099r. (Piątek)"
            << "27012 dni";
        // At 08:00 on the occurrence day the distance is Dzisiaj.
        QTest::newRow("w dniu powtórzenia: dziś") << "2025-03-15 08:00:00" << true << true << "15.03.2025r. (Sobota)"
                                                  << "Dzisiaj";
    }
    void seriaCykliczna() {
        QFETCH(QString, teraz);
        QFETCH(bool, przebuduj);
        QFETCH(bool, otworzPowtorzenie);
        Stanowisko s(teraz);
        // A monthly source from 15 November 2024.
        const qint64 zrodlo = s.dodaj(QStringLiteral("Czynsz"), QStringLiteral("2024-11-15"),
                                      QStringLiteral("Przypomnienie"), QStringLiteral("n01"));
        if (przebuduj) {
            Cykle(s.magazyn.zdarzenia, s.zegar).rozpiszOdDzis();
        }
        // ORDER BY data DESC picks the generated row with the latest date; its description still
        // reports the source's text, own date and repetition, plus the nearest occurrence from
        // today.
        const qint64 id = otworzPowtorzenie
                              ? s.kolumna(QStringLiteral("SELECT id FROM lumo WHERE usun='gen' ORDER BY data DESC"))
                                    .value(0)
                                    .toLongLong()
                              : zrodlo;
        // An id above 0 confirms that generated rows existed.
        QVERIFY(id > 0);
        const OpisZdarzenia o = s.opisz(id);
        QCOMPARE(o.opis, QStringLiteral("Czynsz"));
        QCOMPARE(o.dataL, QStringLiteral("15.11.2024r. (Piątek)"));
        QCOMPARE(o.powtarzanie, QStringLiteral("Przypomnienie cykliczne - Powtarzaj co miesiąc"));
        QTEST(o.dataZd, "dataZd");
        QTEST(o.zaDni, "zaDni");
    }

    // Po północy czasu lokalnego, a przed północą UTC, wczorajszy wiersz serii już minął.
    void seriaWedlugDatyLokalnej() {
        Stanowisko s(QStringLiteral("2025-03-15 00:30:00"));
        // A source on the 14th and two generated rows for March and April linked through the fifth
        // argument; at 00:30 on 15 March the March row is past, so 14 April is next: 16 + 14 = 30
        // days.
        const qint64 zrodlo = s.dodaj(QStringLiteral("Czynsz"), QStringLiteral("2024-11-14"),
                                      QStringLiteral("Przypomnienie"), QStringLiteral("n01"));
        s.dodaj(QStringLiteral("Czynsz"), QStringLiteral("2025-03-14"), QStringLiteral("Przypomnienie"),
                QStringLiteral("gen"), zrodlo);
        s.dodaj(QStringLiteral("Czynsz"), QStringLiteral("2025-04-14"), QStringLiteral("Przypomnienie"),
                QStringLiteral("gen"), zrodlo);
        const OpisZdarzenia o = s.opisz(zrodlo);
        QCOMPARE(o.dataZd, QStringLiteral("14.04.2025r. (Poniedziałek)"));
        QCOMPARE(o.zaDni, QStringLiteral("30 dni"));
    }

    void brakWierszaAlboZrodlaPowtorzenia() {
        Stanowisko s(QStringLiteral("2025-03-01 10:00:00"));
        const qint64 zrodlo = s.dodaj(QStringLiteral("Czynsz"), QStringLiteral("2024-11-15"),
                                      QStringLiteral("Przypomnienie"), QStringLiteral("n01"));
        // A generated row pointing at a source that is then deleted; wczytajOpis gives no
        // description for either.
        const qint64 sierota = s.dodaj(QStringLiteral("Czynsz"), QStringLiteral("2025-03-15"),
                                       QStringLiteral("Przypomnienie"), QStringLiteral("gen"), zrodlo);
        QVERIFY(s.magazyn.zdarzenia.usun(zrodlo));
        QVERIFY(!wczytajOpis(s.magazyn.zdarzenia, zrodlo, s.zegar.teraz()));
        QVERIFY(!wczytajOpis(s.magazyn.zdarzenia, sierota, s.zegar.teraz()));
    }

    void wysokoscUwagWedlugLinii_data() {
        // wysokoscUwag gives 0 for empty notes whatever the line count, 20 per line otherwise,
        // capped at 60 so that seven lines still give 60.
        QTest::addColumn<QString>("uwagi");
        QTest::addColumn<int>("linie");
        QTest::addColumn<int>("wysokosc");
        QTest::newRow("brak uwag") << "" << 1 << 0;
        QTest::newRow("jedna linia") << "x" << 1 << 20;
        QTest::newRow("dwie linie") << "x" << 2 << 40;
        QTest::newRow("więcej") << "x" << 7 << 60;
    }
    void wysokoscUwagWedlugLinii() {
        QFETCH(QString, uwagi);
        QFETCH(int, linie);
        QTEST(wysokoscUwag(uwagi, linie), "wysokosc");
    }
};

// QTEST_GUILESS_MAIN because only texts are computed and no widgets are created.
QTEST_GUILESS_MAIN(TestOpisZdarzenia)
#include "tst_opis_zdarzenia.moc"
