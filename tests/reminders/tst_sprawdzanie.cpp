/*
 * Tests Sprawdzanie, the reminder check, against a real database and a real settings file, with
 * the clock under test control. Stanowisko builds on SrodowiskoBazy: it sets the clock, makes a
 * Sprawdzanie on the same store and reads the reminder-window settings group. automatyczne and
 * reczne set the kliknieto flag and the reason text before each sprawdzTeraz, and their results
 * (lines, title, pokaz) are compared, often after being turned into "zaDni|rodzaj|weekday|date"
 * strings. zPliku rereads keys from disk to show what a check saved. Separate data-driven tests
 * cover the pure helpers warunekPrzypomnien, dniWyprzedzenia, indeksWczesniej and indeksRazy.
 */
#include "SrodowiskoBazy.h"
#include "reminders/Powody.h"
#include "reminders/Sprawdzanie.h"
#include "reminders/UstawieniaPrzypomnien.h"
#include "reminders/WarunekPrzypomnien.h"
#include "settings/PlikIni.h"
#include "settings/Ustawienia.h"

#include <QSet>
#include <QTest>
#include <SQLiteCpp/Exception.h>
#include <array>
#include <limits>

// Sprawdzenie przypomnień na prawdziwej bazie i prawdziwym pliku ustawień, z zegarem testu.
class TestSprawdzanie : public QObject {
    Q_OBJECT

    struct Stanowisko : SrodowiskoBazy {
        // Initialized from magazyn in the SrodowiskoBazy base, which is constructed before any
        // member of Stanowisko.
        Sprawdzanie sprawdzanie{magazyn};
        // A reference into the settings held by the store, so changes made through u are the ones
        // the check reads.
        Ustawienia& u = *magazyn.ustawienia;

        explicit Stanowisko(const QString& teraz) {
            zegar.ustaw(chwila(teraz));
            // Stan ciszy czyta okno przy tworzeniu; tu bez okna.
            u.zapewnijIOdczytaj(Ustawienia::Grupa::OknoPrzypomnien);
        }
        // The row is first inserted through dodaj and then updated with the note (opis2) and hour
        // (zapas1) as bound parameters; by default both are empty.
        qint64 dodajZ(const QString& opis, const QString& data, const QString& rodzaj, const QString& usun = {},
                      const QVariant& uwagi = {}, const QString& godzina = {}) {
            const qint64 id = dodaj(opis, data, rodzaj, usun);
            magazyn.zapytania.wykonaj(QStringLiteral("UPDATE lumo SET opis2 = :u, zapas1 = :g WHERE id = %1").arg(id),
                                      {{QStringLiteral("u"), uwagi}, {QStringLiteral("g"), godzina}});
            return id;
        }
        // Tylko zdarzenia użytkownika: święta, ważne dni i niedziele handlowe wyłączone.
        void bezSwiat() {
            u.ustaw(&Ustawienia::stSwieto, false);
            u.ustaw(&Ustawienia::stWazny, false);
            u.ustaw(&Ustawienia::stNiedziele, false);
        }
        // kliknieto is reset each time, so every call counts as an automatic check against the
        // daily limit and the silence setting.
        WynikSprawdzenia automatyczne(const QString& powod = Powody::GODZINY_UZYTKOWNIKA) {
            sprawdzanie.kliknieto = false;
            sprawdzanie.zdarzenie_kom = powod;
            return sprawdzanie.sprawdzTeraz();
        }
        // kliknieto is put back to false afterwards, so the shared object is left in automatic
        // mode.
        WynikSprawdzenia reczne() {
            sprawdzanie.kliknieto = true;
            sprawdzanie.zdarzenie_kom = Powody::KLIKNIETO;
            WynikSprawdzenia w = sprawdzanie.sprawdzTeraz();
            sprawdzanie.kliknieto = false;
            return w;
        }
        // Wartość klucza odczytana z pliku na dysku, nie z pamięci programu.
        QString zPliku(const QString& klucz) const {
            // A new PlikIni reads straight from the path, bypassing in-memory settings; "<brak>"
            // comes back when the key is absent.
            return PlikIni(u.INI.sciezka()).czytajTekst(Ustawienia::SEKCJA, klucz, QStringLiteral("<brak>"));
        }
    };

    // The format used by every expected list: relative day, label, weekday, date in dd.MM.yyyy.
    static QString opisz(const LiniaPrzypomnienia& l) {
        return QStringList{l.zaDni, l.rodzaj, l.dzienTygodnia, l.data}.join(QLatin1Char('|'));
    }
    // Only lines whose description equals opis exactly are kept, so a suffix such as " ●" needs
    // its own query.
    static QStringList linieO(const WynikSprawdzenia& w, const QString& opis) {
        QStringList wynik;
        for (const LiniaPrzypomnienia& l : w.linie) {
            if (l.opis == opis) {
                wynik.append(opisz(l));
            }
        }
        return wynik;
    }
    // The part after the last " - " is the counter, for example "2/3" or "12/bez ograniczeń".
    static QString konczySie(const WynikSprawdzenia& w) { return w.tytul.section(QStringLiteral(" - "), -1); }

private slots:
    void linie_data() {
        QTest::addColumn<QString>("teraz");
        QTest::addColumn<QString>("wyprzedzenie");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("rodzaj");
        QTest::addColumn<QString>("usun");
        QTest::addColumn<QStringList>("oczekiwane");
        // 15 June 2025 is a Sunday; most rows are checked at this noon.
        const QString poludnie = QStringLiteral("2025-06-15 12:00:00");
        QTest::newRow("urodziny dziś") << poludnie << "14"
                                       << "1984-06-15"
                                       << "Urodziny"
                                       << "" << QStringList{"Dzisiaj|Urodziny (41)|Niedziela|15.06.2025"};
        // With an advance of 0, yesterday's event still appears, marked "Wczoraj".
        QTest::newRow("wczoraj także przy wyprzedzeniu 0")
            << poludnie << "0"
            << "1990-06-14"
            << "Urodziny"
            << "" << QStringList{"Wczoraj|Urodziny (35)|Sobota|14.06.2025"};
        QTest::newRow("jutro poza wyprzedzeniem 0") << poludnie << "0"
                                                    << "1990-06-16"
                                                    << "Urodziny"
                                                    << "" << QStringList{};
        // 30 June is 15 days after the 15th, one day past an advance of 14.
        QTest::newRow("15 dni poza wyprzedzeniem 14") << poludnie << "14"
                                                      << "1990-06-30"
                                                      << "Urodziny"
                                                      << "" << QStringList{};
        // From 20 Dec 2025, 5 January is 11 + 5 = 16 days away, in 2026, so the age is 2026 − 1980
        // = 46.
        QTest::newRow("5 stycznia widziany 20 grudnia: rok następny, liczba lat o jeden większa")
            << "2025-12-20 12:00:00"
            << "21"
            << "1980-01-05"
            << "Urodziny"
            << "" << QStringList{"16|Urodziny (46)|Poniedziałek|05.01.2026"};
        QTest::newRow("rocznica 5 stycznia widziana 20 grudnia")
            << "2025-12-20 12:00:00"
            << "21"
            << "2000-01-05"
            << "Rocznice"
            << "" << QStringList{"16|Rocznica (26)|Poniedziałek|05.01.2026"};
        // In a leap year 29 February keeps its own date on the day before, on the day and on the
        // day after.
        QTest::newRow("29 lutego, rok przestępny, 28 lutego")
            << "2024-02-28 12:00:00"
            << "14"
            << "2000-02-29"
            << "Urodziny"
            << "" << QStringList{"Jutro|Urodziny (24)|Czwartek|29.02.2024"};
        QTest::newRow("29 lutego, rok przestępny, w dniu")
            << "2024-02-29 12:00:00"
            << "14"
            << "2000-02-29"
            << "Urodziny"
            << "" << QStringList{"Dzisiaj|Urodziny (24)|Czwartek|29.02.2024"};
        QTest::newRow("29 lutego, rok przestępny, 1 marca")
            << "2024-03-01 12:00:00"
            << "14"
            << "2000-02-29"
            << "Urodziny"
            << "" << QStringList{"Wczoraj|Urodziny (24)|Czwartek|29.02.2024"};
        // W roku zwykłym baza liczy 29 lutego jako 1 marca; linia pokazuje ten sam dzień.
        QTest::newRow("29 lutego, rok zwykły, 28 lutego") << "2025-02-28 12:00:00"
                                                          << "14"
                                                          << "2000-02-29"
                                                          << "Urodziny"
                                                          << "" << QStringList{"Jutro|Urodziny (25)|Sobota|01.03.2025"};
        QTest::newRow("29 lutego, rok zwykły, 1 marca") << "2025-03-01 12:00:00"
                                                        << "14"
                                                        << "2000-02-29"
                                                        << "Urodziny"
                                                        << "" << QStringList{"Dzisiaj|Urodziny (25)|Sobota|01.03.2025"};
        QTest::newRow("29 lutego, rok zwykły, 2 marca") << "2025-03-02 12:00:00"
                                                        << "14"
                                                        << "2000-02-29"
                                                        << "Urodziny"
                                                        << "" << QStringList{"Wczoraj|Urodziny (25)|Sobota|01.03.2025"};
        // A name day with year 1604 shows no age and uses the current year's date.
        QTest::newRow("imieniny z rokiem 1604") << poludnie << "14"
                                                << "1604-06-16"
                                                << "Imieniny"
                                                << "" << QStringList{"Jutro|Imieniny|Poniedziałek|16.06.2025"};
        QTest::newRow("przypomnienie jednorazowe za tydzień z własną datą")
            << poludnie << "14"
            << "2025-06-20"
            << "Przypomnienie"
            << "tak" << QStringList{"5|Przypomnienie|Piątek|20.06.2025"};
        QTest::newRow("przypomnienie jednorazowe wczoraj")
            << poludnie << "14"
            << "2025-06-14"
            << "Przypomnienie"
            << "tak" << QStringList{"Wczoraj|Przypomnienie|Sobota|14.06.2025"};
        // A one-time reminder from last year does not come back three days before its anniversary.
        QTest::newRow("przypomnienie jednorazowe sprzed roku nie wraca w rocznicę") << poludnie << "14"
                                                                                    << "2024-06-18"
                                                                                    << "Przypomnienie"
                                                                                    << "tak" << QStringList{};
        // The "nie" marker makes the reminder yearly: 18 June is 3 days away.
        QTest::newRow("przypomnienie coroczne") << poludnie << "14"
                                                << "2020-06-18"
                                                << "Przypomnienie"
                                                << "nie" << QStringList{"3|Przypomnienie|Środa|18.06.2025"};
    }

    void linie() {
        QFETCH(QString, teraz);
        QFETCH(QString, wyprzedzenie);
        QFETCH(QString, data);
        QFETCH(QString, rodzaj);
        QFETCH(QString, usun);
        QFETCH(QStringList, oczekiwane);
        Stanowisko s(teraz);
        // The advance is stored as text, as the settings file holds it.
        s.u.ustaw(&Ustawienia::dni, wyprzedzenie);
        s.dodajZ(QStringLiteral("Zdarzenie"), data, rodzaj, usun);
        const WynikSprawdzenia w = s.automatyczne();
        QCOMPARE(linieO(w, QStringLiteral("Zdarzenie")), oczekiwane);
    }

    // A non-empty note adds " ●" to the description; Basen has an empty note and keeps its plain
    // description.
    void uwagi_godzina_i_id() {
        Stanowisko s(QStringLiteral("2025-06-15 12:00:00"));
        const qint64 zUwagami =
            s.dodajZ(QStringLiteral("Dentysta"), QStringLiteral("2025-06-16"), QStringLiteral("Przypomnienie"),
                     QStringLiteral("tak"), QStringLiteral("zabrać kartę"), QStringLiteral("08:30"));
        s.dodajZ(QStringLiteral("Basen"), QStringLiteral("2025-06-17"), QStringLiteral("Przypomnienie"),
                 QStringLiteral("tak"), QString(""));
        const WynikSprawdzenia w = s.automatyczne();
        QCOMPARE(linieO(w, QStringLiteral("Dentysta ●")).size(), 1);
        QCOMPARE(linieO(w, QStringLiteral("Basen")).size(), 1);
        for (const LiniaPrzypomnienia& l : w.linie) {
            if (l.opis.startsWith(QStringLiteral("Dentysta"))) {
                QCOMPARE(l.godzina, QStringLiteral("08:30"));
                QCOMPARE(l.id, zUwagami);
            }
        }
    }

    // Each generated occurrence of the series has usun 'gen' and zapas2 pointing at the source id;
    // today's line must carry the generated row's id only.
    void cykliczne_zrodlo_obok_powtorzenia() {
        // Źródło miesięczne z 15.06.2024 nie wraca w rocznicę startu jako drugie wystąpienie obok
        // dzisiejszego powtórzenia: dzisiejszy dzień serii jest jeden, z dzisiejszą datą.
        Stanowisko s(QStringLiteral("2025-06-15 12:00:00"));
        const qint64 zrodlo = s.dodajZ(QStringLiteral("Czynsz"), QStringLiteral("2024-06-15"),
                                       QStringLiteral("Przypomnienie"), QStringLiteral("n01"));
        const WynikSprawdzenia w = s.automatyczne();
        QCOMPARE(linieO(w, QStringLiteral("Czynsz")), QStringList{"Dzisiaj|Przypomnienie|Niedziela|15.06.2025"});
        const QStringList idPowtorzenia =
            s.kolumna(QStringLiteral("SELECT id FROM lumo WHERE usun = 'gen' AND data = '2025-06-15' AND zapas2 = %1")
                          .arg(zrodlo));
        QCOMPARE(idPowtorzenia.size(), 1);
        QSet<qint64> ids;
        for (const LiniaPrzypomnienia& l : w.linie) {
            if (l.opis == QLatin1String("Czynsz")) {
                ids.insert(l.id);
            }
        }
        QCOMPARE(ids, (QSet<qint64>{idPowtorzenia[0].toLongLong()}));
    }

    // Wiersze z dniem spoza kalendarza (źródło serii i jednorazowe) nie wyłączają przypomnień o reszcie;
    // o źródle serii człowiek dowiaduje się raz, nie przy każdym sprawdzeniu.
    void wiersz_z_bledna_data_nie_wylacza_przypomnien() {
        // 27 Aug 2026 is a Thursday, so the Dentysta entry is "Jutro".
        Stanowisko s(QStringLiteral("2026-08-27 10:00:00"));
        s.bezSwiat();
        s.dodajZ(QStringLiteral("Dentysta"), QStringLiteral("2026-08-28"), QStringLiteral("Przypomnienie"),
                 QStringLiteral("tak"));
        const qint64 seria = s.dodajZ(QStringLiteral("Seria z 32 grudnia"), QStringLiteral("2026-09-01"),
                                      QStringLiteral("Przypomnienie"), QStringLiteral("n01"));
        const qint64 jednorazowe = s.dodajZ(QStringLiteral("Jednorazowe z 32 grudnia"), QStringLiteral("2026-09-02"),
                                            QStringLiteral("Przypomnienie"), QStringLiteral("tak"));
        // The direct SQL writes a day that no calendar has, which normal insertion would not
        // produce.
        s.magazyn.zapytania.wykonaj(
            QStringLiteral("UPDATE lumo SET data = '2026-12-32', dzien = '32', miesiac = '12' WHERE id IN (%1, %2)")
                .arg(seria)
                .arg(jednorazowe));
        QStringList komunikaty;
        // This second Sprawdzanie reports messages through the callback, so the test can count
        // them.
        Sprawdzanie sprawdzanie(s.magazyn, [&komunikaty](const QString& t) { komunikaty.append(t); });
        // Manual checks are not stopped by the daily limit, so all three runs really query the
        // database.
        sprawdzanie.kliknieto = true;
        for (int i = 0; i < 3; ++i) {
            const WynikSprawdzenia w = sprawdzanie.sprawdzTeraz();
            QVERIFY(w.pokaz);
            QCOMPARE(linieO(w, QStringLiteral("Dentysta")),
                     QStringList{QStringLiteral("Jutro|Przypomnienie|Piątek|28.08.2026")});
        }
        // Three checks produce one message about the series, and none about the one-time row.
        QCOMPARE(komunikaty.size(), 1);
        QVERIFY2(komunikaty[0].startsWith(QStringLiteral("Przypomnienie cykliczne „Seria z 32 grudnia” ma błędną datę: "
                                                         "2026-12-32.")),
                 qPrintable(komunikaty[0]));
    }

    void generatory_odswiezaja_wiersze_pochodne() {
        // Boże Ciało 2025 wypada 19 czerwca, niedziela handlowa 29 czerwca: oba pojawiają się
        // bez otwierania kalendarza, bo sprawdzenie samo odświeża wiersze pochodne.
        Stanowisko s(QStringLiteral("2025-06-15 12:00:00"));
        // Without the derived rows, the check itself must create them: 19 − 15 = 4 days to Corpus
        // Christi and 29 − 15 = 14 to the trading Sunday.
        s.magazyn.zapytania.wykonaj(
            QStringLiteral("DELETE FROM lumo WHERE rodzaj2 = 'ruchome' OR rodzaj = 'niedziela handlowa'"));
        QStringList pochodne;
        for (const LiniaPrzypomnienia& l : s.automatyczne().linie) {
            pochodne.append(QStringList{l.zaDni, l.opis, l.rodzaj, l.data}.join(QLatin1Char('|')));
        }
        QVERIFY(pochodne.contains(QStringLiteral("4|Boże Ciało|Święto (wolne)|19.06.2025")));
        QVERIFY(pochodne.contains(QStringLiteral("14|Niedziela Handlowa|Niedziela Handlowa|29.06.2025")));
    }

    void wpisy_uzytkownika_w_dniach_wierszy_pochodnych() {
        // Własne wpisy o opisie i dniu jak przyszłoroczna Wielkanoc i najbliższa niedziela handlowa
        // nie zatrzymują sprawdzeń, a same zostają przypomnieniami.
        Stanowisko s(QStringLiteral("2025-04-25 12:00:00"));
        s.dodajZ(QStringLiteral("Wielkanoc"), QStringLiteral("2026-04-05"), QStringLiteral("Przypomnienie"));
        s.dodajZ(QStringLiteral("Niedziela Handlowa"), QStringLiteral("2025-04-27"), QStringLiteral("Przypomnienie"));
        // A second check proves the first one left nothing that blocks the next.
        for (int i = 0; i < 2; ++i) {
            const WynikSprawdzenia w = s.automatyczne();
            QCOMPARE(linieO(w, QStringLiteral("Niedziela Handlowa")),
                     QStringList{QStringLiteral("2|Przypomnienie|Niedziela|27.04.2025")});
        }
    }

    void kolejnosc_po_dniach_i_wiecej_niz_szesc() {
        Stanowisko s(QStringLiteral("2025-06-15 12:00:00"));
        s.bezSwiat();
        // Rows are inserted from day 7 down to day 0, so the ascending result comes from sorting
        // by day, not from insertion order; eight lines show that there is no limit of six.
        for (int d = 7; d >= 0; --d) {
            s.dodajZ(QStringLiteral("Osoba %1").arg(d), QDate(1990, 6, 15).addDays(d).toString(Qt::ISODate),
                     QStringLiteral("Urodziny"));
        }
        const WynikSprawdzenia w = s.automatyczne();
        QStringList zaDni;
        for (const LiniaPrzypomnienia& l : w.linie) {
            zaDni.append(l.zaDni);
        }
        QCOMPARE(zaDni, (QStringList{"Dzisiaj", "Jutro", "2", "3", "4", "5", "6", "7"}));
    }

    // All seven kinds are switched off, so even a manual check has nothing to show.
    void wszystkie_rodzaje_wylaczone() {
        Stanowisko s(QStringLiteral("2025-06-15 12:00:00"));
        s.dodajZ(QStringLiteral("Zdarzenie"), QStringLiteral("1984-06-15"), QStringLiteral("Urodziny"));
        for (auto pole :
             {&Ustawienia::stUrodziny, &Ustawienia::stImieniny, &Ustawienia::stRocznica, &Ustawienia::stWazny,
              &Ustawienia::stSwieto, &Ustawienia::stNiedziele, &Ustawienia::stPrzypomnienie}) {
            s.u.ustaw(pole, false);
        }
        const WynikSprawdzenia w = s.reczne();
        QVERIFY(!w.pokaz);
        QVERIFY(w.linie.isEmpty());
    }

    void bez_znacznika_przyp_nie_przypomina() {
        Stanowisko s(QStringLiteral("2025-06-15 12:00:00"));
        const qint64 id =
            s.dodajZ(QStringLiteral("Zdarzenie"), QStringLiteral("1984-06-15"), QStringLiteral("Urodziny"));
        // przyp set to 'nie' removes the row from reminders even on its own day.
        s.magazyn.zapytania.wykonaj(QStringLiteral("UPDATE lumo SET przyp = 'nie' WHERE id = %1").arg(id));
        QVERIFY(linieO(s.automatyczne(), QStringLiteral("Zdarzenie")).isEmpty());
    }

    void warunek_data() {
        QTest::addColumn<QList<int>>("wlaczone"); // pozycje w kolejności otwierania
        QTest::addColumn<QString>("rodzaje");
        // Builds the " or rodzaj=…" fragment that follows the first kind in the condition.
        const auto r = [](const char* slowo) {
            return QStringLiteral(" or rodzaj=\"%1\" ").arg(QString::fromUtf8(slowo));
        };
        // The first enabled kind in kolejnosc opens the bracket and the rest follow in a fixed
        // order without repeating it; for {1,3}, swieto opens and only Urodziny follows.
        QTest::newRow("wszystkie") << QList<int>{0, 1, 2, 3, 4, 5, 6}
                                   << " and (rodzaj=\"niedziela handlowa\" " + r("Imieniny") + r("Rocznice") +
                                          r("Urodziny") + r("wazny") + r("swieto") + r("Przypomnienie");
        QTest::newRow("bez niedziel: otwiera święto, które potem się nie powtarza")
            << QList<int>{1, 3} << " and (rodzaj=\"swieto\" " + r("Urodziny");
        QTest::newRow("same rocznice") << QList<int>{6} << QStringLiteral(" and (rodzaj=\"Rocznice\" ");
        QTest::newRow("przypomnienia i imieniny: otwierają imieniny")
            << QList<int>{4, 5} << " and (rodzaj=\"Imieniny\" " + r("Przypomnienie");
        // With nothing enabled, the condition holds a single "NIC" kind.
        QTest::newRow("żaden") << QList<int>{} << QStringLiteral(" and (rodzaj=\"NIC\" ");
    }

    void warunek() {
        QFETCH(QList<int>, wlaczone);
        QFETCH(QString, rodzaje);
        SrodowiskoBazy s;
        Ustawienia& u = *s.magazyn.ustawienia;
        // Index i in each data row means this field; the order decides which kind opens the
        // bracket.
        const std::array<bool Ustawienia::*, 7> kolejnosc = {
            &Ustawienia::stNiedziele, &Ustawienia::stSwieto,        &Ustawienia::stWazny,   &Ustawienia::stUrodziny,
            &Ustawienia::stImieniny,  &Ustawienia::stPrzypomnienie, &Ustawienia::stRocznica};
        for (int i = 0; i < 7; ++i) {
            u.ustaw(kolejnosc[i], wlaczone.contains(i));
        }
        u.ustaw(&Ustawienia::dni, QStringLiteral("7"));
        // Besides kinds, the condition requires przyp="tak" and drops one-time or series rows
        // dated before yesterday.
        QCOMPARE(
            warunekPrzypomnien(u),
            " WHERE (dni<=7) " + rodzaje +
                " ) and przyp=\"tak\"  and not (ifnull(usun,'') in (\"tak\",\"n01\",\"n02\",\"n03\",\"n06\",\"n12\") "
                "and data<date('now','localtime','-1 day')) ");
    }

    // Only whole numbers 0 to 365 pass, leading zero allowed; anything else, including a value
    // carrying SQL, becomes 14.
    void dni_wyprzedzenia_data() {
        QTest::addColumn<QString>("zapisane");
        QTest::addColumn<int>("wSql");
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("30") << "30" << 30;
        QTest::newRow("zero z przodu") << "07" << 7;
        QTest::newRow("365") << "365" << 365;
        QTest::newRow("366") << "366" << 14;
        QTest::newRow("ujemna") << "-1" << 14;
        QTest::newRow("pusty") << "" << 14;
        QTest::newRow("słowo") << "dwa" << 14;
        QTest::newRow("doklejony SQL") << "7) or (1=1" << 14;
    }

    void dni_wyprzedzenia() {
        QFETCH(QString, zapisane);
        QFETCH(int, wSql);
        QCOMPARE(dniWyprzedzenia(zapisane), wSql);
    }

    void wyprzedzenie_z_pliku_nie_zmienia_zapytania() {
        // Plik ustawień z doklejonym warunkiem: liczy się jak 14 dni, a zapytanie działa.
        Stanowisko s(QStringLiteral("2025-06-15 12:00:00"));
        // The text is written straight to the file and reread, so the check sees the damaged
        // value; with 14 days, the 29th (14 days away) shows and the 30th does not.
        s.u.INI.zapiszTekst(Ustawienia::SEKCJA, QStringLiteral("dni"), QStringLiteral("1) or (1=1"));
        s.u.zapewnijIOdczytaj(Ustawienia::Grupa::OknoGlowne);
        s.dodajZ(QStringLiteral("Blisko"), QStringLiteral("1990-06-29"), QStringLiteral("Urodziny"));
        s.dodajZ(QStringLiteral("Daleko"), QStringLiteral("1990-06-30"), QStringLiteral("Urodziny"));
        const WynikSprawdzenia w = s.automatyczne();
        QCOMPARE(linieO(w, QStringLiteral("Blisko")).size(), 1);
        QVERIFY(linieO(w, QStringLiteral("Daleko")).isEmpty());
    }

    void zapytanie_listy_nietkniete() {
        Stanowisko s(QStringLiteral("2025-06-15 12:00:00"));
        // Sprawdzenie dokleja swój warunek do kopii zapytania: strona listy zbudowana potem go nie ma.
        const QString zapytanie = s.magazyn.zapytanie1;
        s.automatyczne();
        QCOMPARE(s.magazyn.zapytanie1, zapytanie);
        // A list built afterwards from the same queries must have only its own rodzaj condition.
        ZapytanieListy lista(s.zegar);
        lista.ustawZapytania(s.magazyn.zapytanie1, s.magazyn.zapytanie2);
        lista.ustawRodzaj(ZapytanieListy::TylkoImieniny);
        QVERIFY(lista.tekst().contains(QStringLiteral(" WHERE rodzaj=\"Imieniny\" ")));
    }

    void tytul_data() {
        QTest::addColumn<QString>("teraz");
        QTest::addColumn<int>("razy");
        QTest::addColumn<QString>("powod");
        QTest::addColumn<QString>("tytul");
        // The hour has no leading zero ("0:00", "9:30") while minutes always have two digits; a
        // limit of 999 appears as "bez ograniczeń".
        QTest::newRow("zmiana dnia") << "2025-03-05 00:00:05" << 3 << Powody::ZMIANA_DNIA
                                     << "Kalendarz. & Notulnik - Przypomnienie 05.03.2025 - 0:00 - zmiana dnia "
                                        "(daty) - 1/3";
        QTest::newRow("przycisk") << "2025-03-05 09:30:00" << 3 << Powody::KLIKNIETO
                                  << "Kalendarz. & Notulnik - Przypomnienie 05.03.2025 - 9:30 - kliknięto przycisk "
                                     "\"Sprawdź przypomnienia\" - 1/3";
        QTest::newRow("bez ograniczeń, minuta dwucyfrowo")
            << "2025-03-05 14:07:00" << 999 << Powody::WZNOWIENIE
            << "Kalendarz. & Notulnik - Przypomnienie 05.03.2025 - 14:07 - wznowienie systemu - "
               "1/bez ograniczeń";
    }

    void tytul() {
        QFETCH(QString, teraz);
        QFETCH(int, razy);
        QFETCH(QString, powod);
        QFETCH(QString, tytul);
        Stanowisko s(teraz);
        s.u.ustaw(&Ustawienia::razy, razy);
        // A birthday on the same day ensures every check has something to show.
        s.dodajZ(QStringLiteral("Zdarzenie"), QStringLiteral("1984-03-05"), QStringLiteral("Urodziny"));
        QCOMPARE(s.automatyczne(powod).tytul, tytul);
    }

    void limit_dzienny_przez_dni() {
        Stanowisko s(QStringLiteral("2025-06-15 09:00:00"));
        s.dodajZ(QStringLiteral("Zdarzenie"), QStringLiteral("1984-06-15"), QStringLiteral("Urodziny"));
        // With the limit 3, automatic checks 1–3 show "1/3" to "3/3"; the fourth is hidden but
        // still stores 4.
        for (int i = 1; i <= 3; ++i) {
            const WynikSprawdzenia w = s.automatyczne();
            QVERIFY(w.pokaz);
            QCOMPARE(konczySie(w), QStringLiteral("%1/3").arg(i));
        }
        QVERIFY(!s.automatyczne().pokaz);
        QCOMPARE(s.zPliku(QStringLiteral("licznik")), QStringLiteral("4"));
        QCOMPARE(s.zPliku(QStringLiteral("data_razy")), QStringLiteral("15.06.2025"));

        // A manual check still shows, labelled 4/3, and does not raise the stored counter.
        const WynikSprawdzenia reczne = s.reczne();
        QVERIFY(reczne.pokaz);
        QCOMPARE(konczySie(reczne), QStringLiteral("4/3"));
        QCOMPARE(s.zPliku(QStringLiteral("licznik")), QStringLiteral("4"));

        s.zegar.ustaw(chwila(QStringLiteral("2025-06-16 00:00:05")));
        // Ręczne sprawdzenie nowego dnia nie zeruje licznika.
        QCOMPARE(konczySie(s.reczne()), QStringLiteral("4/3"));
        QCOMPARE(s.zPliku(QStringLiteral("data_razy")), QStringLiteral("15.06.2025"));
        // Only an automatic check on the new day resets the counter to 1 and writes the new date.
        const WynikSprawdzenia nastepnyDzien = s.automatyczne(Powody::ZMIANA_DNIA);
        QVERIFY(nastepnyDzien.pokaz);
        QCOMPARE(konczySie(nastepnyDzien), QStringLiteral("1/3"));
        QCOMPARE(s.zPliku(QStringLiteral("licznik")), QStringLiteral("1"));
        QCOMPARE(s.zPliku(QStringLiteral("data_razy")), QStringLiteral("16.06.2025"));
    }

    void bez_ograniczen() {
        Stanowisko s(QStringLiteral("2025-06-15 09:00:00"));
        // With 999, twelve automatic checks in a row all show.
        s.u.ustaw(&Ustawienia::razy, 999);
        s.dodajZ(QStringLiteral("Zdarzenie"), QStringLiteral("1984-06-15"), QStringLiteral("Urodziny"));
        WynikSprawdzenia w;
        for (int i = 0; i < 12; ++i) {
            w = s.automatyczne();
            QVERIFY(w.pokaz);
        }
        QCOMPARE(konczySie(w), QStringLiteral("12/bez ograniczeń"));
    }

    void licznik_liczy_takze_puste_i_wyciszone() {
        Stanowisko s(QStringLiteral("2025-06-15 09:00:00"));
        s.bezSwiat();
        // A check with nothing to show and one under silence both raise the counter, giving 2.
        s.automatyczne(); // nic do pokazania
        ustawNiePokazujDzisiaj(s.u, true, s.zegar.dzis());
        s.automatyczne();
        QCOMPARE(s.zPliku(QStringLiteral("licznik")), QStringLiteral("2"));
    }

    // Licznik z pliku użytkownika na górnej granicy typu: dalsze sprawdzenia go nie przepełniają
    // (zawinięcie dałoby liczbę ujemną i zdjęło limit dnia).
    void licznik_z_pliku_na_granicy_typu_zostaje_na_granicy() {
        Stanowisko s(QStringLiteral("2025-06-15 09:00:00"));
        s.dodajZ(QStringLiteral("Zdarzenie"), QStringLiteral("1984-06-15"), QStringLiteral("Urodziny"));
        // INT_MAX dated today: automatic checks are refused and the counter stays at 2147483647
        // instead of wrapping.
        s.u.ustaw(&Ustawienia::licznik, std::numeric_limits<int>::max());
        s.u.ustaw(&Ustawienia::data_razy, s.zegar.dzis());
        for (int i = 0; i < 2; ++i) {
            QVERIFY(!s.automatyczne().pokaz);
            QCOMPARE(s.zPliku(QStringLiteral("licznik")), QStringLiteral("2147483647"));
        }
        // The manual check ignores the limit, so it still shows.
        QVERIFY(s.reczne().pokaz);
    }

    void cisza_dzis_i_wygasla_jutro() {
        Stanowisko s(QStringLiteral("2025-06-15 09:00:00"));
        s.dodajZ(QStringLiteral("Zdarzenie"), QStringLiteral("1984-06-15"), QStringLiteral("Urodziny"));
        ustawNiePokazujDzisiaj(s.u, true, s.zegar.dzis());
        QCOMPARE(s.zPliku(QStringLiteral("NiePokazujDzisiaj")), QStringLiteral("Tak"));
        QCOMPARE(s.zPliku(QStringLiteral("NiePokazujDzisData")), QStringLiteral("15.06.2025"));

        QVERIFY(!s.automatyczne().pokaz);
        QVERIFY(s.reczne().pokaz);
        // Ręczne sprawdzenie zostawia ciszę.
        QCOMPARE(s.zPliku(QStringLiteral("NiePokazujDzisiaj")), QStringLiteral("Tak"));
        QVERIFY(!s.automatyczne().pokaz);

        // On the next day the old silence no longer applies; the automatic check shows and resets
        // the file to "Nie" with date 01.01.1900.
        s.zegar.ustaw(chwila(QStringLiteral("2025-06-16 08:00:00")));
        QVERIFY(s.automatyczne().pokaz);
        QCOMPARE(s.zPliku(QStringLiteral("NiePokazujDzisiaj")), QStringLiteral("Nie"));
        QCOMPARE(s.zPliku(QStringLiteral("NiePokazujDzisData")), QStringLiteral("01.01.1900"));
        QVERIFY(!s.u.stNiePokazujDzisiaj);
    }

    void listy_ustawien_data() {
        QTest::addColumn<bool>("wyprzedzenie"); // false: limit dzienny
        QTest::addColumn<int>("indeks");
        QTest::addColumn<QString>("wPliku");
        // List index to stored value: advance 0→0, 4→5, 9→30; 10 is outside the list and keeps 14.
        // Limit 0→1, 9→10, 10→999; −1 keeps 3.
        QTest::newRow("w tym samym dniu") << true << 0 << "0";
        QTest::newRow("5 dni wcześniej") << true << 4 << "5";
        QTest::newRow("30 dni wcześniej") << true << 9 << "30";
        QTest::newRow("wyprzedzenie spoza listy: bez zmian") << true << 10 << "14";
        QTest::newRow("jeden raz") << false << 0 << "1";
        QTest::newRow("dziesięć razy") << false << 9 << "10";
        QTest::newRow("bez ograniczeń") << false << 10 << "999";
        QTest::newRow("limit spoza listy: bez zmian") << false << -1 << "3";
    }

    void listy_ustawien() {
        QFETCH(bool, wyprzedzenie);
        QFETCH(int, indeks);
        QFETCH(QString, wPliku);
        SrodowiskoBazy s;
        Ustawienia& u = *s.magazyn.ustawienia;
        const QString klucz = wyprzedzenie ? QStringLiteral("dni") : QStringLiteral("razy");
        // Plik zmieniony z boku: obsługa zapisuje wartość pola także wtedy, gdy indeks nic nie zmienia.
        u.INI.zapiszTekst(Ustawienia::SEKCJA, klucz, QStringLiteral("obce"));
        if (wyprzedzenie) {
            ustawDniWczesniej(u, indeks);
            QCOMPARE(u.dni, wPliku);
            // For the unchanged value 14, indeksWczesniej gives 7; for the limit 3, indeksRazy
            // gives 2.
            QCOMPARE(indeksWczesniej(u.dni), indeks < 10 ? indeks : 7);
        } else {
            ustawLiczbeRazy(u, indeks);
            QCOMPARE(u.razy, wPliku.toInt());
            QCOMPARE(indeksRazy(u.razy), indeks >= 0 ? indeks : 2);
        }
        QCOMPARE(PlikIni(u.INI.sciezka()).czytajTekst(Ustawienia::SEKCJA, klucz, QString()), wPliku);
    }

    void indeksy_bez_pozycji() {
        // Wartość spoza list zostawia listę w stanie z projektu.
        QCOMPARE(indeksWczesniej(QStringLiteral("4")), -1);
        QCOMPARE(indeksRazy(0), -1);
        QCOMPARE(indeksRazy(11), -1);
    }
};

// No widgets are created here, so no GUI application object is needed.
QTEST_GUILESS_MAIN(TestSprawdzanie)
#include "tst_sprawdzanie.moc"
