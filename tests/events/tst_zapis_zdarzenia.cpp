/*
 * Checks that ZapisZdarzenia turns editor fields (PolaEdytora) into lumo rows on a real database,
 * and that wczytajDoEdycji turns rows back into editor fields. Each case builds a fresh Srodowisko
 * with the clock fixed at 2025-06-15 14:30. Its save callback counts rebuilds and re-expands
 * series through Cykle. A refused save must leave every row as it was and trigger no rebuild. An
 * accepted save must write the expected column values and trigger exactly one rebuild. Later cases
 * cover duplicates, editing an existing row, and mapping stored repeat codes and generated rows
 * back into the editor.
 */
#include "SrodowiskoBazy.h"
#include "events/Cykle.h"
#include "events/EdycjaZdarzenia.h"
#include "events/ZapisZdarzenia.h"

#include <QTest>

// Registers PolaEdytora with Qt's meta-type system so QTest::addColumn<PolaEdytora> and QFETCH can
// carry whole editor states as data-driven rows.
Q_DECLARE_METATYPE(PolaEdytora)

// Zapis z edytora na prawdziwej bazie: wartości kolumn, pięć sprawdzeń z ich tekstami,
// powtórzony wpis bez zmiany bazy i wczytanie wiersza do edycji.
class TestZapisZdarzenia : public QObject {
    Q_OBJECT

    // Dziś w testach: 15 czerwca 2025, 14:30.
    static QDate dzis() { return QDate(2025, 6, 15); }

    // Sets only kind, description and date; every other field keeps its PolaEdytora default, and
    // the data rows rely on that, e.g. a plain Przypomnienie is treated as one-off until
    // jednorazowe is cleared.
    static PolaEdytora pola(const QString& rodzaj, const QString& opis, const QDate& data) {
        PolaEdytora p;
        p.rodzaj = rodzaj;
        p.opis = opis;
        p.data = data;
        return p;
    }

    // Each successful save runs the callback, which bumps przebudowy and re-expands series from
    // today through cykle, so tests can assert 0 after a refusal and 1 after a save.
    struct Srodowisko : SrodowiskoBazy {
        int przebudowy = 0;
        Cykle cykle{magazyn.zdarzenia, zegar};
        ZapisZdarzenia zapis{magazyn.zdarzenia, zegar, [this] {
                                 ++przebudowy;
                                 cykle.rozpiszOdDzis();
                             }};
        // The clock is set after the members are built, yet saves stamp data_dodania with 14:30,
        // so ZapisZdarzenia reads the clock at save time.
        Srodowisko() { zegar.ustaw(chwila(QStringLiteral("2025-06-15 14:30:00"))); }
        // Snapshot of every lumo row, generated rows included, compared before and after a refused
        // save to show nothing was written.
        QList<QStringList> uzytkownika() { return wiersze(QStringLiteral("SELECT * FROM lumo ORDER BY id")); }
        // Returns the selected columns of one row in query order (opis at 0 through data_dodania
        // at 10), or an empty list when no row has that id, because value(0) on an empty result
        // yields a default list.
        QStringList kolumny(qint64 id) {
            return wiersze(QStringLiteral("SELECT opis, opis2, data, rodzaj, rok, miesiac, dzien, przyp, usun, "
                                          "zapas1, data_dodania FROM lumo WHERE id = %1")
                               .arg(id))
                .value(0);
        }
    };

private slots:
    // Puts the process in the Warsaw time zone before the first case, so local dates and stored
    // times follow Polish local time.
    void initTestCase() { qputenv("TZ", "Europe/Warsaw"); }

    void zapis_i_sprawdzenia_data() {
        // An empty refusal marks an accepted case whose stored columns must match; otherwise the
        // refusal text must match exactly and the column list is unused.
        QTest::addColumn<PolaEdytora>("wejscie");
        // Oczekiwane: opis2, data, rodzaj, rok, miesiac, dzien, usun, zapas1 — albo tekst odmowy.
        QTest::addColumn<QStringList>("kolumny");
        QTest::addColumn<QString>("odmowa");
        const QString opis = QStringLiteral("Wpis");
        const QString zaDlugiOpis = QStringLiteral("Za długi opis. Opis maksymalnie powinien mieć 99 znaków.");
        const QString zaDlugieUwagi =
            QStringLiteral("Za długie pole \"Uwagi\". Uwaga maksymalnie powinna mieć 1999 znaków.");
        const QString urodzinyPozniej = QStringLiteral(
            "Dla urodzin data powinna być wcześniejsza niż dzisiejsza. Dla późniejszej daty użyj \"przypomnień\".");
        const QString rocznicePozniej = QStringLiteral(
            "Dla rocznic data powinna być wcześniejsza niż dzisiejsza. Dla późniejszej daty użyj \"przypomnień\".");
        const QString przypomnienieWczesniej =
            QStringLiteral("Dla przypomnień data powinna być późniejsza niż dzisiejsza. Dla wcześniejszej daty użyj "
                           "\"urodzin\" lub \"rocznic\" lub \"przypomnień cyklicznych\".");
        const QDate wczoraj = dzis().addDays(-1);
        const QDate jutro = dzis().addDays(1);

        // Boundary pair: 99 characters are accepted and 100 refused.
        QTest::newRow("opis 99 znaków") << pola("Urodziny", QString(99, u'x'), wczoraj)
                                        << QStringList{"", "2025-06-14", "Urodziny", "2025", "06", "14", "", ""}
                                        << QString();
        QTest::newRow("opis 100 znaków") << pola("Urodziny", QString(100, u'x'), wczoraj) << QStringList()
                                         << zaDlugiOpis;
        // Znak spoza BMP to dwie jednostki UTF-16: 1997 + 2 mieści się, 1998 + 2 już nie.
        const QString emoji = QString::fromUtf8("\xF0\x9F\x8E\x82");
        // Notes are stored in opis2, the first expected column, so the accepted case expects the
        // text back unchanged.
        PolaEdytora uwagi1999 = pola("Rocznica", opis, wczoraj);
        uwagi1999.uwagi = QString(1997, u'u') + emoji;
        QTest::newRow("uwagi 1999 jednostek")
            << uwagi1999 << QStringList{uwagi1999.uwagi, "2025-06-14", "Rocznice", "2025", "06", "14", "", ""}
            << QString();
        PolaEdytora uwagi2000 = uwagi1999;
        uwagi2000.uwagi = QString(1998, u'u') + emoji;
        QTest::newRow("uwagi 2000 jednostek") << uwagi2000 << QStringList() << zaDlugieUwagi;
        QTest::newRow("urodziny dziś") << pola("Urodziny", opis, dzis())
                                       << QStringList{"", "2025-06-15", "Urodziny", "2025", "06", "15", "", ""}
                                       << QString();
        // Today is accepted (row above) and tomorrow refused, so only dates after today fail this
        // check.
        QTest::newRow("urodziny jutro") << pola("Urodziny", opis, jutro) << QStringList() << urodzinyPozniej;
        QTest::newRow("rocznica jutro") << pola("Rocznica", opis, jutro) << QStringList() << rocznicePozniej;
        // Kolejność: data urodzin sprawdzana przed długością opisu.
        QTest::newRow("urodziny jutro z za długim opisem")
            << pola("Urodziny", QString(100, u'x'), jutro) << QStringList() << urodzinyPozniej;

        // The one-off reminder dated yesterday is refused, while the same reminder turned into a
        // series in the next rows is accepted with yesterday's date.
        PolaEdytora jednorazowe = pola("Przypomnienie", opis, wczoraj);
        QTest::newRow("jednorazowe wczoraj") << jednorazowe << QStringList() << przypomnienieWczesniej;
        PolaEdytora coMiesiac = jednorazowe;
        coMiesiac.jednorazowe = false;
        coMiesiac.powtarzaj = 0;
        // powtarzaj picks the repeat: 0 stores usun n01, 3 stores n06, 4 stores nie;
        // wczytanie_do_edycji_data lists the full mapping back.
        QTest::newRow("cykliczne co miesiąc wczoraj")
            << coMiesiac << QStringList{"", "2025-06-14", "Przypomnienie", "2025", "06", "14", "n01", ""} << QString();
        PolaEdytora coRok = coMiesiac;
        coRok.powtarzaj = 4;
        QTest::newRow("cykliczne co roku")
            << coRok << QStringList{"", "2025-06-14", "Przypomnienie", "2025", "06", "14", "nie", ""} << QString();
        PolaEdytora coPolRoku = coMiesiac;
        coPolRoku.powtarzaj = 3;
        QTest::newRow("cykliczne co pół roku")
            << coPolRoku << QStringList{"", "2025-06-14", "Przypomnienie", "2025", "06", "14", "n06", ""} << QString();
        // Dziś o godzinie, która już minęła (teraz 14:30): dzień się liczy, nie godzina.
        PolaEdytora rano = pola("Przypomnienie", opis, dzis());
        rano.calyDzien = false;
        // Seconds are dropped: 08:05:42 is stored in zapas1 as 08:05.
        rano.godzina = QTime(8, 5, 42);
        QTest::newRow("jednorazowe dziś rano, godzina bez sekund")
            << rano << QStringList{"", "2025-06-15", "Przypomnienie", "2025", "06", "15", "tak", "08:05"} << QString();
        PolaEdytora calyDzien = rano;
        // Same hour, but with calyDzien set the hour is ignored and zapas1 stays empty.
        calyDzien.calyDzien = true;
        QTest::newRow("cały dzień: pusta godzina")
            << calyDzien << QStringList{"", "2025-06-15", "Przypomnienie", "2025", "06", "15", "tak", ""} << QString();
        // Birthdays store no time even with calyDzien cleared and an hour set.
        PolaEdytora urodzinyZGodzina = pola("Urodziny", opis, wczoraj);
        urodzinyZGodzina.calyDzien = false;
        urodzinyZGodzina.godzina = QTime(9, 0);
        QTest::newRow("urodziny bez godziny mimo ustawionej")
            << urodzinyZGodzina << QStringList{"", "2025-06-14", "Urodziny", "2025", "06", "14", "", ""} << QString();
        // Imieniny: data z rokiem 1604, rok z (ukrytego) pola daty, bez sprawdzania względem dziś.
        PolaEdytora imieniny = pola("Imieniny", QStringLiteral("Roman"), QDate(2031, 1, 1));
        // 29 February is accepted although 2031 has none, because the stored date is built in
        // 1604, a leap year.
        imieniny.miesiac = 2;
        imieniny.dzien = 29;
        QTest::newRow("imieniny 29 lutego")
            << imieniny << QStringList{"", "1604-02-29", "Imieniny", "2031", "02", "29", "", ""} << QString();
        // Quotes, markup, an SQL fragment and line breaks must come back unchanged in both opis
        // (checked against the input) and opis2 (first expected column).
        PolaEdytora dziwne = pola("Urodziny", QStringLiteral("\"Ala\" <b>ma</b> ');DROP TABLE lumo;--\nkota"), wczoraj);
        dziwne.uwagi = QStringLiteral("<b>\"x\"</b>\r\n' OR 1=1 --");
        QTest::newRow("cudzysłowy, znaczniki, SQL i nowe linie dosłownie")
            << dziwne << QStringList{dziwne.uwagi, "2025-06-14", "Urodziny", "2025", "06", "14", "", ""} << QString();
    }

    void zapis_i_sprawdzenia() {
        QFETCH(PolaEdytora, wejscie);
        QFETCH(QStringList, kolumny);
        QFETCH(QString, odmowa);
        Srodowisko s;
        const auto przed = s.uzytkownika();
        // std::nullopt asks for a new row; passing an id edits that row instead.
        const WynikZapisu wynik = s.zapis.zapisz(wejscie, std::nullopt);
        if (!odmowa.isEmpty()) {
            QVERIFY(!wynik.zapisano());
            QCOMPARE(wynik.odmowa, odmowa);
            QCOMPARE(s.uzytkownika(), przed);
            QCOMPARE(s.przebudowy, 0);
            return;
        }
        // If an expected save is refused, the refusal text becomes the failure message.
        QVERIFY2(wynik.zapisano(), qPrintable(wynik.odmowa));
        // Row columns sit one place ahead of the expected list, because opis (0) is compared with
        // the input and przyp (7) is always tak: expected 0–2 match row 1–3, 3–5 match 4–6, and
        // 6–7 match 8–9.
        const QStringList w = s.kolumny(*wynik.id);
        QCOMPARE(w.value(0), wejscie.opis);
        QCOMPARE(w.mid(1, 3), kolumny.mid(0, 3));                     // opis2, data, rodzaj
        QCOMPARE(w.mid(4, 3), kolumny.mid(3, 3));                     // rok, miesiac, dzien
        QCOMPARE(w.value(7), QStringLiteral("tak"));                  // przyp
        QCOMPARE(w.mid(8, 2), kolumny.mid(6, 2));                     // usun, zapas1
        QCOMPARE(w.value(10), QStringLiteral("2025-06-15 14:30:00")); // data_dodania
        QCOMPARE(s.przebudowy, 1);
    }

    // A second identical save is refused with the duplicate text and writes nothing.
    void powtorzony_wpis_nie_zmienia_bazy() {
        Srodowisko s;
        const PolaEdytora p = pola("Urodziny", QStringLiteral("Jan"), QDate(1990, 3, 4));
        QVERIFY(s.zapis.zapisz(p, std::nullopt).zapisano());
        const auto przed = s.uzytkownika();
        const WynikZapisu drugi = s.zapis.zapisz(p, std::nullopt);
        QVERIFY(!drugi.zapisano());
        QCOMPARE(drugi.odmowa, QStringLiteral("Taki wpis już istnieje w tym dniu. Zmień pole \"Opis\" na inne."));
        QCOMPARE(s.uzytkownika(), przed);
        // Ten sam opis innego dnia, także jako zmiana innego wiersza na zajęty dzień.
        const WynikZapisu inny = s.zapis.zapisz(pola("Urodziny", QStringLiteral("Jan"), QDate(1990, 3, 5)), {});
        QVERIFY(inny.zapisano());
        // Editing row inny into p's description and day collides with the first row; the refusal
        // leaves inny's date at 5 March.
        const WynikZapisu zmiana = s.zapis.zapisz(p, inny.id);
        QCOMPARE(zmiana.odmowa, ZapisZdarzenia::POWTORZONY_WPIS);
        QCOMPARE(s.kolumny(*inny.id).value(2), QStringLiteral("1990-03-05"));
    }

    // Name days with the same month and day are told apart by rok, taken from the date field: 24
    // December with year 2025 is accepted once and refused when repeated, while year 2026 makes a
    // new entry.
    void imieniny_tego_samego_dnia_rozroznia_rok() {
        Srodowisko s;
        PolaEdytora p = pola("Imieniny", QStringLiteral("Ewa"), QDate(2025, 1, 1));
        p.miesiac = 12;
        p.dzien = 24;
        QVERIFY(s.zapis.zapisz(p, std::nullopt).zapisano());
        QVERIFY(!s.zapis.zapisz(p, std::nullopt).zapisano());
        p.data = QDate(2026, 1, 1);
        QVERIFY(s.zapis.zapisz(p, std::nullopt).zapisano());
    }

    void zmiana_zostawia_date_dodania_i_przebudowuje_serie() {
        Srodowisko s;
        PolaEdytora p = pola("Przypomnienie", QStringLiteral("Czynsz"), QDate(2025, 6, 10));
        p.jednorazowe = false;
        p.powtarzaj = 0;
        // Monthly reminder from 10 June, saved on 15 June, yields 12 generated rows whose zapas2
        // holds the source id.
        const qint64 id = *s.zapis.zapisz(p, std::nullopt).id;
        QCOMPARE(s.kolumna(QStringLiteral("SELECT count(*) FROM lumo WHERE zapas2 = %1").arg(id)).value(0), "12");
        // Moving the clock makes a rewritten data_dodania show a different stamp.
        s.zegar.ustaw(chwila(QStringLiteral("2025-06-16 09:00:00")));
        p.opis = QStringLiteral("Czynsz i prąd");
        p.powtarzaj = 2; // kwartał
        // Editing in place returns the same id; the row gets usun n03 and the new text, keeps its
        // first data_dodania, and the rebuilt series has 4 rows, all with the new description.
        QCOMPARE(s.zapis.zapisz(p, id).id, std::optional<qint64>(id));
        const QStringList w = s.kolumny(id);
        QCOMPARE(w.value(0), p.opis);
        QCOMPARE(w.value(8), QStringLiteral("n03"));
        QCOMPARE(w.value(10), QStringLiteral("2025-06-15 14:30:00"));
        QCOMPARE(s.kolumna(QStringLiteral("SELECT DISTINCT opis FROM lumo WHERE zapas2 = %1").arg(id)),
                 QStringList{p.opis});
        QCOMPARE(s.kolumna(QStringLiteral("SELECT count(*) FROM lumo WHERE zapas2 = %1").arg(id)).value(0), "4");
    }

    // Reverse of the save mapping, from stored usun code to editor flags. Codes with no editor
    // choice (n12, empty) report powtarzanieZnane false, and the flags are not checked then.
    void wczytanie_do_edycji_data() {
        QTest::addColumn<QString>("usun");
        QTest::addColumn<bool>("znane");
        QTest::addColumn<bool>("jednorazowe");
        QTest::addColumn<int>("powtarzaj");
        QTest::newRow("jednorazowe") << "tak" << true << true << 0;
        QTest::newRow("co roku") << "nie" << true << false << 4;
        QTest::newRow("co miesiąc") << "n01" << true << false << 0;
        QTest::newRow("co drugi miesiąc") << "n02" << true << false << 1;
        QTest::newRow("co kwartał") << "n03" << true << false << 2;
        QTest::newRow("co pół roku") << "n06" << true << false << 3;
        QTest::newRow("co 12 miesięcy: nieznane edytorowi") << "n12" << false << true << 0;
        QTest::newRow("pusty kod") << "" << false << true << 0;
    }

    void wczytanie_do_edycji() {
        QFETCH(QString, usun);
        QFETCH(bool, znane);
        QFETCH(bool, jednorazowe);
        QFETCH(int, powtarzaj);
        Srodowisko s;
        // Inserted directly with no time, so the loaded fields must report a whole-day event on
        // the stored date.
        const qint64 id =
            s.dodaj(QStringLiteral("Wpis"), QStringLiteral("2025-07-01"), QStringLiteral("Przypomnienie"), usun);
        const auto wynik = wczytajDoEdycji(s.magazyn.zdarzenia, id, 2025);
        // std::get throws if the loader returned a refusal instead, which fails the case.
        const DoEdycji& d = std::get<DoEdycji>(wynik);
        QCOMPARE(d.id, id);
        QCOMPARE(d.powtarzanieZnane, znane);
        if (znane) {
            QCOMPARE(d.pola.jednorazowe, jednorazowe);
            QCOMPARE(d.pola.powtarzaj, powtarzaj);
        }
        QCOMPARE(d.pola.data, QDate(2025, 7, 1));
        QVERIFY(d.pola.calyDzien);
    }

    void wczytanie_powtorzenia_swieta_i_imienin() {
        Srodowisko s;
        PolaEdytora p = pola("Przypomnienie", QStringLiteral("Leki"), QDate(2025, 6, 20));
        p.jednorazowe = false;
        p.calyDzien = false;
        p.godzina = QTime(7, 45);
        p.uwagi = QStringLiteral("dwie tabletki");
        const qint64 zrodlo = *s.zapis.zapisz(p, std::nullopt).id;
        // A generated repeat of the series that starts on 20 June; opening it must load the source
        // row with its id, its own date, notes and time.
        const QString powtorzenie =
            s.kolumna(QStringLiteral("SELECT id FROM lumo WHERE zapas2 = %1 AND data = '2025-07-20'").arg(zrodlo))
                .value(0);
        const DoEdycji d = std::get<DoEdycji>(wczytajDoEdycji(s.magazyn.zdarzenia, powtorzenie.toLongLong(), 2025));
        QCOMPARE(d.id, zrodlo);
        QCOMPARE(d.pola.data, QDate(2025, 6, 20));
        QCOMPARE(d.pola.uwagi, p.uwagi);
        QVERIFY(!d.pola.calyDzien);
        QCOMPARE(d.pola.godzina, QTime(7, 45));

        // A fixed holiday from the start-up data; loading it must give OdmowaEdycji with this
        // text.
        const QString swieto =
            s.kolumna(QStringLiteral("SELECT id FROM lumo WHERE rodzaj2 = 'stale' LIMIT 1")).value(0);
        QVERIFY(!swieto.isEmpty());
        QCOMPARE(std::get<OdmowaEdycji>(wczytajDoEdycji(s.magazyn.zdarzenia, swieto.toLongLong(), 2025)).tekst,
                 QStringLiteral("Nie można edytować świąt, dni ważnych, ani niedziel handlowych."));

        const qint64 imieniny =
            s.dodaj(QStringLiteral("Roman"), QStringLiteral("1604-02-29"), QStringLiteral("Imieniny"));
        // For 2025 the 1604-02-29 name day shows as 28 February, while miesiac and dzien keep 2
        // and 29; for leap 2024 it shows 29 February.
        const DoEdycji zwykly = std::get<DoEdycji>(wczytajDoEdycji(s.magazyn.zdarzenia, imieniny, 2025));
        QCOMPARE(zwykly.pola.data, QDate(2025, 2, 28));
        QCOMPARE(zwykly.pola.miesiac, 2);
        QCOMPARE(zwykly.pola.dzien, 29);
        QCOMPARE(std::get<DoEdycji>(wczytajDoEdycji(s.magazyn.zdarzenia, imieniny, 2024)).pola.data,
                 QDate(2024, 2, 29));

        const qint64 rocznica =
            s.dodaj(QStringLiteral("Ślub"), QStringLiteral("2001-09-08"), QStringLiteral("Rocznice"));
        // The stored kind Rocznice appears in the editor as Rocznica.
        QCOMPARE(std::get<DoEdycji>(wczytajDoEdycji(s.magazyn.zdarzenia, rocznica, 2025)).pola.rodzaj,
                 QStringLiteral("Rocznica"));
    }
};

QTEST_GUILESS_MAIN(TestZapisZdarzenia)
#include "tst_zapis_zdarzenia.moc"
