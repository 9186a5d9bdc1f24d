/*
 * Exercises ZapytanieListy on a real database seeded with eight known rows. Each filter action is
 * judged by the set of descriptions the opened query returns, by the filter flag, and by the kind
 * index it leaves behind. Data-driven cases hold the action as a std::function, so one test body
 * replays every kind filter, date range, date pattern and text search. Further cases follow how
 * the search, the typed search field, sort order, direction, repetitions and date filter
 * visibility survive or reset as later calls come in. The SQL text parts are compared with the
 * base queries held by magazyn.
 */
#include "SrodowiskoBazy.h"
#include "list/ZapytanieListy.h"

#include <QTest>
#include <functional>

using Akcja = std::function<void(ZapytanieListy&)>;
// Registering the std::function type lets QTest keep actions in a data column and QFETCH them
// back.
Q_DECLARE_METATYPE(Akcja)

// Zapytanie strony listy na prawdziwej bazie z wierszami znanymi testowi.
class TestZapytanieListy : public QObject {
    Q_OBJECT

    struct Stanowisko : SrodowiskoBazy {
        Stanowisko() {
            // With today fixed at 2025-06-15, "added today" matches exactly the two rows whose
            // data_dodania falls on that date.
            zegar.ustaw(chwila(QStringLiteral("2025-06-15 12:00:00")));
            magazyn.zapytania.wykonaj(QStringLiteral("DELETE FROM lumo"));
            // The descriptions and remarks mix Polish capitals, an apostrophe, quotes, % and _, so
            // the search cases can tell literal matching from pattern matching.
            wstaw("Łukasz", "1990-03-01", "Urodziny", "", "", "2025-06-15 10:00:00");
            wstaw("Ania", "1604-07-26", "Imieniny", "", "", "2025-06-14 09:00:00");
            wstaw("Ślub", "2010-05-05", "Rocznice", "", "", "2025-01-01 08:00:00");
            wstaw("Rachunek 50% rabatu", "2025-07-05", "Przypomnienie", "", "zapłacić O'Brienowi \"szybko\"",
                  "2025-06-15 11:00:00");
            wstaw("kod_pocztowy", "2025-05-05", "Przypomnienie", "", "", "2025-05-05 07:00:00");
            // The last three rows get no added date and are stored with NULL data_dodania. The
            // "added by me" and addition order cases return only the five rows that have one.
            wstaw("Święto Pracy", "2000-05-01", "swieto", "stale");
            wstaw("Dzień Matki", "2000-05-26", "wazny", "stale");
            wstaw("Niedziela Handlowa", "2025-06-29", "niedziela handlowa");
        }

        void wstaw(const char* opis, const char* data, const char* rodzaj, const char* rodzaj2 = "",
                   const char* uwagi = "", const char* dodano = nullptr) {
            const QString d = QString::fromUtf8(data);
            // The date is cut at fixed positions, so "2025-07-05" yields rok "2025", miesiac "07"
            // and dzien "05"; it must be given as YYYY-MM-DD.
            magazyn.zapytania.wykonaj(
                QStringLiteral("INSERT INTO lumo (opis, opis2, data, rodzaj, rodzaj2, rok, miesiac, dzien, przyp, "
                               "data_dodania) VALUES (:opis, :opis2, :data, :rodzaj, :rodzaj2, :rok, :mc, :dz, 'tak', "
                               ":dodano)"),
                {{QStringLiteral("opis"), QString::fromUtf8(opis)},
                 {QStringLiteral("opis2"), QString::fromUtf8(uwagi)},
                 {QStringLiteral("data"), d},
                 {QStringLiteral("rodzaj"), QString::fromUtf8(rodzaj)},
                 {QStringLiteral("rodzaj2"), QString::fromUtf8(rodzaj2)},
                 {QStringLiteral("rok"), d.left(4)},
                 {QStringLiteral("mc"), d.mid(5, 2)},
                 {QStringLiteral("dz"), d.mid(8, 2)},
                 {QStringLiteral("dodano"), dodano ? QVariant(QString::fromUtf8(dodano)) : QVariant()}});
        }

        // Opisy wierszy listy w kolejności zapytania.
        QStringList opisy() {
            // otworz runs the query into magazyn.zapytania, which is then read row by row, so the
            // order returned is the query's own.
            lista.otworz(magazyn.zapytania);
            QStringList wynik;
            for (int i = 0; i < magazyn.zapytania.liczbaWierszy(); ++i) {
                wynik.append(magazyn.zapytania.wartosc(i, QStringLiteral("opis")).toString());
            }
            return wynik;
        }
        QStringList opisyPosortowane() {
            // Sorting makes the filter checks independent of the list's current order.
            QStringList wynik = opisy();
            wynik.sort();
            return wynik;
        }
    };

    static QStringList posortowane(QStringList l) {
        l.sort();
        return l;
    }

    // Built once and kept sorted so it compares directly with opisyPosortowane.
    static const QStringList& wszystkie() {
        static const QStringList w = posortowane({"Łukasz", "Ania", "Ślub", "Rachunek 50% rabatu", "kod_pocztowy",
                                                  "Święto Pracy", "Dzień Matki", "Niedziela Handlowa"});
        return w;
    }

private slots:
    void akcje_filtra_data() {
        QTest::addColumn<Akcja>("akcja");
        QTest::addColumn<QStringList>("oczekiwane");
        // filtrWlaczony is the expected flag after the action; rodzaj is the kind index it leaves,
        // 0 for actions that are not kind filters.
        QTest::addColumn<bool>("filtrWlaczony");
        QTest::addColumn<int>("rodzaj");
        using Z = ZapytanieListy;
        const auto rodzaj = [](int i) { return Akcja([i](Z& z) { z.ustawRodzaj(i); }); };
        // The five rows inserted with an added date.
        const QStringList wpisy = {"Ania", "Łukasz", "Rachunek 50% rabatu", "Ślub", "kod_pocztowy"};

        // Showing everything is the one kind choice that turns the filter off.
        QTest::newRow("Wszystko") << rodzaj(Z::Wszystko) << wszystkie() << false << 0;
        QTest::newRow("Tylko urodziny") << rodzaj(Z::TylkoUrodziny) << QStringList{"Łukasz"} << true << 1;
        QTest::newRow("Tylko imieniny") << rodzaj(Z::TylkoImieniny) << QStringList{"Ania"} << true << 2;
        QTest::newRow("Tylko rocznice") << rodzaj(Z::TylkoRocznice) << QStringList{"Ślub"} << true << 3;
        QTest::newRow("Tylko święta") << rodzaj(Z::TylkoSwieta) << QStringList{"Święto Pracy"} << true << 4;
        QTest::newRow("Tylko ważne dni") << rodzaj(Z::TylkoWazneDni) << QStringList{"Dzień Matki"} << true << 5;
        QTest::newRow("Tylko urodziny, imieniny i rocznice")
            << rodzaj(Z::TylkoUrodzinyImieninyRocznice) << posortowane({"Ania", "Łukasz", "Ślub"}) << true << 6;
        QTest::newRow("Tylko święta i ważne dni")
            << rodzaj(Z::TylkoSwietaIWazneDni) << posortowane({"Dzień Matki", "Święto Pracy"}) << true << 7;
        QTest::newRow("Tylko niedziele handlowe")
            << rodzaj(Z::TylkoNiedzieleHandlowe) << QStringList{"Niedziela Handlowa"} << true << 8;
        QTest::newRow("Tylko przypomnienia")
            << rodzaj(Z::TylkoPrzypomnienia) << posortowane({"Rachunek 50% rabatu", "kod_pocztowy"}) << true << 9;
        QTest::newRow("Tylko dodane przeze mnie")
            << rodzaj(Z::TylkoDodanePrzezeMnie) << posortowane(wpisy) << true << 10;
        // Choosing addition order also selects kind 10, the same as "added by me", and limits the
        // list to the five dated rows.
        QTest::newRow("porządek dodawania: tylko wpisy użytkownika")
            << Akcja([](Z& z) { z.ustawKolejnosc(Z::WedlugPorzadkuDodawania); }) << posortowane(wpisy) << true << 10;
        QTest::newRow("dodane dzisiaj") << Akcja([](Z& z) { z.tylkoDodaneDzisiaj(true); })
                                        << posortowane({"Łukasz", "Rachunek 50% rabatu"}) << true << 0;
        QTest::newRow("dodane dzisiaj odznaczone")
            << Akcja([](Z& z) { z.tylkoDodaneDzisiaj(false); }) << wszystkie() << false << 0;
        // A range whose two ends are the same day still includes that day.
        QTest::newRow("zakres zdarzenia jednego dnia")
            << Akcja([](Z& z) { z.filtrujZakres(QDate(2025, 7, 5), QDate(2025, 7, 5), false); })
            << QStringList{"Rachunek 50% rabatu"} << true << 0;
        // The range compares full dates: Ślub 2010-05-05 and Dzień Matki 2000-05-26 stay out
        // although their day and month lie inside.
        QTest::newRow("zakres zdarzenia, oba końce włącznie")
            << Akcja([](Z& z) { z.filtrujZakres(QDate(2025, 5, 5), QDate(2025, 6, 29), false); })
            << posortowane({"Niedziela Handlowa", "kod_pocztowy"}) << true << 0;
        // The final true applies the range to data_dodania instead: Ania on 14 June and the two
        // rows added on 15 June.
        QTest::newRow("zakres dat wpisania")
            << Akcja([](Z& z) { z.filtrujZakres(QDate(2025, 6, 14), QDate(2025, 6, 15), true); })
            << posortowane({"Ania", "Łukasz", "Rachunek 50% rabatu"}) << true << 0;
        // The arguments are day, month and year, with 0 meaning any. Month 5 alone matches May in
        // 2000, 2010 and 2025.
        QTest::newRow("filtr daty: tylko maj dowolnego roku")
            << Akcja([](Z& z) { z.filtrujDate(0, 5, 0); })
            << posortowane({"Dzień Matki", "kod_pocztowy", "Ślub", "Święto Pracy"}) << true << 0;
        // Day 5 within 2025 matches 5 July and 5 May 2025, but not Ślub on 2010-05-05.
        QTest::newRow("filtr daty: piąty dzień miesięcy 2025")
            << Akcja([](Z& z) { z.filtrujDate(5, 0, 2025); })
            << posortowane({"Rachunek 50% rabatu", "kod_pocztowy"}) << true << 0;
        // With every part 0 nothing is excluded, yet the filter still counts as on.
        QTest::newRow("filtr daty bez wyboru")
            << Akcja([](Z& z) { z.filtrujDate(0, 0, 0); }) << wszystkie() << true << 0;
        // Case is ignored for Polish letters too, so lower-case "łukasz" finds "Łukasz".
        QTest::newRow("szukanie małymi literami po polskiej wielkiej")
            << Akcja([](Z& z) { z.szukajTekstu(QStringLiteral("łukasz")); }) << QStringList{"Łukasz"} << true << 0;
        QTest::newRow("szukanie wielkimi literami")
            << Akcja([](Z& z) { z.szukajTekstu(QStringLiteral("ŚLUB")); }) << QStringList{"Ślub"} << true << 0;
        // Search also covers the remarks column opis2, where the apostrophe is stored.
        QTest::newRow("szukanie w uwagach z apostrofem")
            << Akcja([](Z& z) { z.szukajTekstu(QStringLiteral("o'brien")); }) << QStringList{"Rachunek 50% rabatu"}
            << true << 0;
        QTest::newRow("szukanie cudzysłowu") << Akcja([](Z& z) { z.szukajTekstu(QStringLiteral("\"szybko\"")); })
                                             << QStringList{"Rachunek 50% rabatu"} << true << 0;
        // % and _ match as literal characters, not LIKE wildcards: "%" finds only the row with
        // 50%, and "_" only kod_pocztowy.
        QTest::newRow("procent znaczy procent") << Akcja([](Z& z) { z.szukajTekstu(QStringLiteral("%")); })
                                                << QStringList{"Rachunek 50% rabatu"} << true << 0;
        QTest::newRow("podkreślnik znaczy podkreślnik")
            << Akcja([](Z& z) { z.szukajTekstu(QStringLiteral("_")); }) << QStringList{"kod_pocztowy"} << true << 0;
        // A backslash matches no row, and the query still runs.
        QTest::newRow("ukośnik wsteczny niczego nie psuje")
            << Akcja([](Z& z) { z.szukajTekstu(QStringLiteral("\\")); }) << QStringList{} << true << 0;
        QTest::newRow("doklejony SQL to tylko tekst")
            << Akcja([](Z& z) { z.szukajTekstu(QStringLiteral("x') OR 1=1 --")); }) << QStringList{} << true << 0;
        // wylaczFiltr after a kind filter returns to kind 0 with the filter off and all rows
        // listed.
        QTest::newRow("wyłączenie filtra po filtrze rodzaju") << Akcja([](Z& z) {
            z.ustawRodzaj(Z::TylkoUrodziny);
            z.wylaczFiltr();
        }) << wszystkie() << false << 0;
    }

    void akcje_filtra() {
        QFETCH(Akcja, akcja);
        QFETCH(QStringList, oczekiwane);
        QFETCH(bool, filtrWlaczony);
        QFETCH(int, rodzaj);
        Stanowisko s;
        // Każda akcja zastępuje filtr, który był wcześniej.
        s.lista.ustawRodzaj(ZapytanieListy::TylkoSwieta);
        akcja(s.lista);
        QCOMPARE(s.opisyPosortowane(), oczekiwane);
        QCOMPARE(s.lista.filtrWlaczony(), filtrWlaczony);
        QCOMPARE(s.lista.rodzaj(), rodzaj);
        // Tekst użytkownika nigdy nie trafia do instrukcji: inne słowo daje tę samą instrukcję.
        if (!s.lista.szukany().isEmpty()) {
            // The copy keeps every other setting of the original, so only the search word differs
            // between the two SQL texts.
            ZapytanieListy inne = s.lista;
            inne.szukajTekstu(QStringLiteral("inne słowo"));
            QCOMPARE(inne.tekst(), s.lista.tekst());
        }
    }

    void szukanie_zostaje_przy_kolejnosci_i_powtorzeniach() {
        Stanowisko s;
        // "a" must match more than one row but not all of them; otherwise the checks below could
        // not tell a kept search from a dropped one.
        s.lista.szukajTekstu(QStringLiteral("a"));
        const QStringList znalezione = s.opisyPosortowane();
        QVERIFY(znalezione.size() > 1 && znalezione.size() < wszystkie().size());
        // Ordering, direction and repetitions each reopen the query, and the found set must stay
        // the same through all three.
        s.lista.ustawKolejnosc(ZapytanieListy::Opisie);
        QCOMPARE(s.opisyPosortowane(), znalezione);
        s.lista.odwrocKierunek();
        QCOMPARE(s.opisyPosortowane(), znalezione);
        s.lista.ustawPowtorzenia(true);
        QCOMPARE(s.opisyPosortowane(), znalezione);
        QCOMPARE(s.lista.szukany(), QStringLiteral("a"));
    }

    void szukanie_znika_przy_innym_filtrze_data() {
        QTest::addColumn<Akcja>("akcja");
        using Z = ZapytanieListy;
        QTest::newRow("filtr rodzaju") << Akcja([](Z& z) { z.ustawRodzaj(Z::Wszystko); });
        QTest::newRow("dodane dzisiaj") << Akcja([](Z& z) { z.tylkoDodaneDzisiaj(true); });
        QTest::newRow("zakres dat") << Akcja([](Z& z) { z.filtrujZakres(QDate(2000, 1, 1), QDate(2030, 1, 1), false); });
        QTest::newRow("filtr daty") << Akcja([](Z& z) { z.filtrujDate(0, 0, 0); });
        QTest::newRow("porządek dodawania") << Akcja([](Z& z) { z.ustawKolejnosc(Z::WedlugPorzadkuDodawania); });
        QTest::newRow("wyłącz filtr") << Akcja([](Z& z) { z.wylaczFiltr(); });
    }

    void szukanie_znika_przy_innym_filtrze() {
        QFETCH(Akcja, akcja);
        Stanowisko s;
        s.lista.szukajTekstu(QStringLiteral("łukasz"));
        akcja(s.lista);
        // Beyond the visible text, the internal clause szuk and the bound parameters must also be
        // empty, and the list must return more than the single match.
        QVERIFY(s.lista.szukany().isEmpty());
        QVERIFY(s.lista.szuk().isEmpty());
        QVERIFY(s.lista.parametry().empty());
        QVERIFY(s.opisy().size() > 1);
    }

    // Tekst wpisany, ale jeszcze nieszukany: nie jest szukaniem, zostaje przy zmianie kolejności
    // i znika z każdym wyczyszczeniem szukania.
    void pole_szukania() {
        Stanowisko s;
        s.lista.szukajTekstu(QStringLiteral("łukasz"));
        // The query uses the search for "łukasz"; "ania" is only typed into the field and not
        // searched.
        s.lista.wpiszSzukanie(QStringLiteral("ania"));
        s.lista.ustawKolejnosc(ZapytanieListy::Opisie);
        s.lista.odwrocKierunek();
        QCOMPARE(s.lista.poleSzukania(), QStringLiteral("ania"));
        // The query still uses the earlier search, not the typed text.
        QCOMPARE(s.opisy(), QStringList{"Łukasz"});
        s.lista.ustawRodzaj(ZapytanieListy::TylkoImieniny);
        // A kind filter clears the typed field along with the search.
        QVERIFY(s.lista.poleSzukania().isEmpty());
    }

    void porzadek_dodawania_i_kierunek() {
        Stanowisko s;
        s.lista.ustawRodzaj(ZapytanieListy::TylkoRocznice);
        // Choosing addition order replaces the anniversaries filter, so all five dated rows come
        // back.
        s.lista.ustawKolejnosc(ZapytanieListy::WedlugPorzadkuDodawania);
        // Ordered by data_dodania: Ślub 01-01, kod_pocztowy 05-05, Ania 06-14, then on 06-15
        // Łukasz at 10:00 and the bill at 11:00.
        const QStringList wgDodania = {"Ślub", "kod_pocztowy", "Ania", "Łukasz", "Rachunek 50% rabatu"};
        QCOMPARE(s.opisy(), wgDodania);
        // "Tylko dodane przeze mnie" zostawia porządek dodawania, każdy inny rodzaj go zdejmuje.
        s.lista.ustawRodzaj(ZapytanieListy::TylkoDodanePrzezeMnie);
        QCOMPARE(s.lista.porzadek(), int(ZapytanieListy::WedlugPorzadkuDodawania));
        s.lista.odwrocKierunek();
        QVERIFY(!s.lista.rosnaco());
        // The direction text has spaces on both sides so it can be joined directly after the sort
        // clause.
        QCOMPARE(s.lista.RodzajSort(), QStringLiteral(" DESC "));
        QStringList odwrotnie = wgDodania;
        std::reverse(odwrotnie.begin(), odwrotnie.end());
        QCOMPARE(s.opisy(), odwrotnie);
        s.lista.ustawRodzaj(ZapytanieListy::TylkoUrodziny);
        // Any other kind resets the order to days-away, and the sort clause ends in a space for
        // the direction that follows.
        QCOMPARE(s.lista.porzadek(), int(ZapytanieListy::ZaIleDni));
        QCOMPARE(s.lista.sort(), QStringLiteral("order by dni "));
        // Pełne wyłączenie filtra zostawia kierunek.
        s.lista.wylaczFiltr();
        QCOMPARE(s.lista.RodzajSort(), QStringLiteral(" DESC "));
        s.lista.odwrocKierunek();
        QCOMPARE(s.lista.RodzajSort(), QStringLiteral(" ASC "));
    }

    void piec_czesci_i_zapytanie_bazowe() {
        Stanowisko s;
        const QString& z1 = s.magazyn.zapytanie1;
        // The full text joins the base query, the sort clause and the direction. The double space
        // comes from the trailing space of "order by dni " and the leading space of " ASC ".
        QCOMPARE(s.lista.tekst(), z1 + QStringLiteral(" order by dni  ASC "));
        // tekstBezFiltra drops only the direction.
        QCOMPARE(s.lista.tekstBezFiltra(), z1 + QStringLiteral(" order by dni "));
        // Turning repetitions on swaps the base query str for zapytanie2.
        s.lista.ustawPowtorzenia(true);
        QCOMPARE(s.lista.str(), s.magazyn.zapytanie2);
        QVERIFY(s.lista.powtorzenia());
        // Filtr i powtórzenia zostają razem; pełne wyłączenie wraca do zapytania podstawowego.
        s.lista.ustawRodzaj(ZapytanieListy::TylkoImieniny);
        QCOMPARE(s.lista.str(), s.magazyn.zapytanie2);
        QCOMPARE(s.opisy(), QStringList{"Ania"});
        s.lista.wylaczFiltr();
        // wylaczFiltr restores zapytanie1 and switches repetitions off.
        QCOMPARE(s.lista.str(), z1);
        QVERIFY(!s.lista.powtorzenia());
    }

    void widocznosc_filtra_daty() {
        Stanowisko s;
        s.lista.odslonFiltrDaty();
        QVERIFY(s.lista.filtrDatyWidoczny());
        // "OK" zostawia pola widoczne, inne filtry je chowają.
        s.lista.filtrujDate(0, 5, 0);
        QVERIFY(s.lista.filtrDatyWidoczny());
        s.lista.szukajTekstu(QStringLiteral("x"));
        QVERIFY(!s.lista.filtrDatyWidoczny());
    }
};

QTEST_GUILESS_MAIN(TestZapytanieListy)
#include "tst_zapytanie_listy.moc"
