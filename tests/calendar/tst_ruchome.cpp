/*
 * Checks how Ruchome writes the movable feasts into lumo as rows with rodzaj2 'ruchome'. It writes
 * either for one year or as the nearest dates relative to a stopped clock. Ruchome reports
 * messages through a callback, which collects them in Stanowisko::komunikaty. Rows are compared in
 * rowid order, so the order of writing counts: twelve feasts starting from Easter. Easter, Easter
 * Monday and Corpus Christi get rodzaj 'swieto' and the rest get 'wazny'. Repeated runs leave one
 * set, a failed write or an out-of-range year keeps the old set, and a user entry on a feast's
 * date makes that feast skip.
 */
#include "SrodowiskoBazy.h"
#include "calendar/Ruchome.h"
#include "core/Blad.h"

#include <QTest>
#include <SQLiteCpp/Exception.h>
#include <memory>

using Wiersze = QList<QStringList>;
// Needed so QTest can carry a list of rows as a data column.
Q_DECLARE_METATYPE(Wiersze)

namespace {

// Magazyn na prawdziwej kopii bazy startowej i zatrzymany zegar.
struct Stanowisko : SrodowiskoBazy {
    QStringList komunikaty;
    // The lambda captures this, so messages land in this object's list; komunikaty is declared
    // first and so exists before ruchome is built.
    Ruchome ruchome{magazyn.zdarzenia, zegar, [this](const QString& k) { komunikaty.append(k); }};

    explicit Stanowisko(const QString& teraz) { zegar.ustaw(chwila(teraz)); }

    // Wiersze świąt ruchomych w kolejności zapisu.
    Wiersze swieta(const QString& kolumny = QStringLiteral("opis,data")) {
        // Rows are read as text; the expected rows spell SQL NULL as "NULL".
        return wiersze(QStringLiteral("SELECT ") + kolumny +
                       QStringLiteral(" FROM lumo WHERE rodzaj2 = 'ruchome' ORDER BY rowid"));
    }
};

} // namespace

class TestRuchome : public QObject {
    Q_OBJECT
private slots:
    void swieta_roku_2025() {
        Stanowisko s(QStringLiteral("2025-01-10 12:00:00"));
        s.ruchome.wypelnijRok(2025);
        const Wiersze oczekiwane = {
            {"Wielkanoc", "2025-04-20", "swieto", "ruchome", "2025", "04", "20", "NULL"},
            {"Poniedziałek Wielkanocny", "2025-04-21", "swieto", "ruchome", "2025", "04", "21", "NULL"},
            {"Wielka Sobota", "2025-04-19", "wazny", "ruchome", "2025", "04", "19", "NULL"},
            {"Wielki Piątek", "2025-04-18", "wazny", "ruchome", "2025", "04", "18", "NULL"},
            {"Wielki Czwartek", "2025-04-17", "wazny", "ruchome", "2025", "04", "17", "NULL"},
            {"Tłusty Czwartek", "2025-02-27", "wazny", "ruchome", "2025", "02", "27", "NULL"},
            {"Boże Ciało", "2025-06-19", "swieto", "ruchome", "2025", "06", "19", "NULL"},
            {"Popielec", "2025-03-05", "wazny", "ruchome", "2025", "03", "05", "NULL"},
            {"Niedziela Palmowa", "2025-04-13", "wazny", "ruchome", "2025", "04", "13", "NULL"},
            {"Wniebowstąpienie Pańskie", "2025-06-01", "wazny", "ruchome", "2025", "06", "01", "NULL"},
            {"Zielone Świątki", "2025-06-08", "wazny", "ruchome", "2025", "06", "08", "NULL"},
            {"Niedziela Miłosierdzia Bożego", "2025-04-27", "wazny", "ruchome", "2025", "04", "27", "NULL"},
        };
        // A year run leaves przyp NULL; rok, miesiac and dzien are zero-padded parts of the date.
        QCOMPARE(s.swieta(QStringLiteral("opis,data,rodzaj,rodzaj2,rok,miesiac,dzien,przyp")), oczekiwane);
        // Święta o stałej dacie zostają nietknięte.
        s.magazyn.zapytania.otworz(QStringLiteral("SELECT count(*) FROM lumo WHERE rodzaj2 = 'stale'"));
        QVERIFY(s.magazyn.zapytania.wartosc(0, 0).toInt() > 0);
    }

    void poniedzialek_w_innym_miesiacu_niz_wielkanoc() {
        Stanowisko s(QStringLiteral("2025-01-10 12:00:00"));
        s.ruchome.wypelnijRok(2024);
        const Wiersze wiersze = s.swieta(QStringLiteral("opis,data,miesiac,dzien"));
        // Easter 2024 was 31 March, so the Monday's month and day columns must come from its own
        // date, 1 April.
        QCOMPARE(wiersze.at(0), (QStringList{"Wielkanoc", "2024-03-31", "03", "31"}));
        QCOMPARE(wiersze.at(1), (QStringList{"Poniedziałek Wielkanocny", "2024-04-01", "04", "01"}));
    }

    void najblizsze_wystapienia_data() {
        QTest::addColumn<QString>("teraz");
        QTest::addColumn<Wiersze>("oczekiwane");
        // Po Wielkanocy: minione święta biorą daty z 2026, nadchodzące zostają w 2025.
        const Wiersze po25Kwietnia = {
            {"Wielkanoc", "2026-04-05"},         {"Poniedziałek Wielkanocny", "2026-04-06"},
            {"Wielka Sobota", "2026-04-04"},     {"Wielki Piątek", "2026-04-03"},
            {"Wielki Czwartek", "2026-04-02"},   {"Tłusty Czwartek", "2026-02-12"},
            {"Boże Ciało", "2025-06-19"},        {"Popielec", "2026-02-18"},
            {"Niedziela Palmowa", "2026-03-29"}, {"Wniebowstąpienie Pańskie", "2025-06-01"},
            {"Zielone Świątki", "2025-06-08"},   {"Niedziela Miłosierdzia Bożego", "2025-04-27"}};
        // By 25 April 2025, Easter (20 April) and the feasts before it have passed and take 2026
        // dates. Divine Mercy Sunday on 27 April, Ascension, Pentecost and Corpus Christi are
        // still ahead.
        QTest::newRow("2025-04-25") << "2025-04-25 08:00:00" << po25Kwietnia;
        // W sam dzień Wielkanocy, do ostatniej sekundy, święto zostaje dzisiejsze; różnią się tylko dwa pierwsze.
        Wiersze wWielkanoc = po25Kwietnia;
        // Only these two change; Wielka Sobota, 19 April, has already passed on Easter evening and
        // keeps its 2026 date.
        wWielkanoc[0] = {"Wielkanoc", "2025-04-20"};
        wWielkanoc[1] = {"Poniedziałek Wielkanocny", "2025-04-21"};
        QTest::newRow("Wielkanoc wieczorem") << "2025-04-20 23:59:59" << wWielkanoc;
    }

    void najblizsze_wystapienia() {
        QFETCH(QString, teraz);
        QFETCH(Wiersze, oczekiwane);
        Stanowisko s(teraz);
        s.ruchome.wypelnijNajblizsze();
        QCOMPARE(s.swieta(), oczekiwane);
        // Każdy wiersz trafia do przypomnień, a rok i dzień zgadzają się z datą.
        const Wiersze pola = s.swieta(QStringLiteral("przyp, data = rok || '-' || miesiac || '-' || dzien"));
        for (const QStringList& p : pola) {
            QCOMPARE(p, (QStringList{"tak", "1"}));
        }
    }

    void dwa_przebiegi_zostawiaja_jeden_komplet_data() {
        QTest::addColumn<bool>("pierwszyNajblizsze");
        QTest::addColumn<bool>("drugiNajblizsze");
        QTest::addColumn<QString>("przypPo");
        // przypPo is what the last run leaves: 'tak' after a nearest-dates run and NULL after a
        // year run.
        QTest::newRow("rok i rok") << false << false << "NULL";
        QTest::newRow("najbliższe i najbliższe") << true << true << "tak";
        QTest::newRow("rok, potem najbliższe") << false << true << "tak";
        QTest::newRow("najbliższe, potem rok") << true << false << "NULL";
    }

    void dwa_przebiegi_zostawiaja_jeden_komplet() {
        QFETCH(bool, pierwszyNajblizsze);
        QFETCH(bool, drugiNajblizsze);
        QFETCH(QString, przypPo);
        Stanowisko s(QStringLiteral("2025-04-25 08:00:00"));
        for (const bool najblizsze : {pierwszyNajblizsze, drugiNajblizsze}) {
            if (najblizsze) {
                s.ruchome.wypelnijNajblizsze();
            } else {
                s.ruchome.wypelnijRok(2025);
            }
        }
        const Wiersze wiersze = s.swieta(QStringLiteral("przyp"));
        // Twelve rows after any pair of runs: the second run replaces the first set.
        QCOMPARE(wiersze.size(), 12);
        for (const QStringList& w : wiersze) {
            QCOMPARE(w.at(0), przypPo);
        }
    }

    void nieudany_zapis_zostawia_poprzedni_komplet() {
        Stanowisko s(QStringLiteral("2025-01-10 12:00:00"));
        s.ruchome.wypelnijRok(2024);
        const Wiersze przed = s.swieta();
        // Awaria zapisu w połowie generacji.
        s.magazyn.zapytania.wykonaj(
            QStringLiteral("CREATE TRIGGER awaria BEFORE INSERT ON lumo WHEN NEW.opis = 'Boże Ciało' "
                           "BEGIN SELECT RAISE(ABORT, 'awaria zapisu'); END"));
        // The trigger stops the Corpus Christi insert partway through; the exception comes out and
        // the twelve 2024 rows must stay unchanged.
        QVERIFY_THROWS_EXCEPTION(SQLite::Exception, s.ruchome.wypelnijRok(2025));
        QCOMPARE(s.swieta(), przed);
        QCOMPARE(przed.size(), 12);
    }

    void wpis_uzytkownika_w_dniu_swieta_data() {
        QTest::addColumn<bool>("najblizsze");
        QTest::newRow("rok kalendarza") << false;
        QTest::newRow("najbliższe wystąpienia") << true;
    }

    void wpis_uzytkownika_w_dniu_swieta() {
        QFETCH(bool, najblizsze);
        // Własne przypomnienie "Wielkanoc" w dniu przyszłorocznej Wielkanocy: generator je omija, nie pada.
        Stanowisko s(QStringLiteral("2025-04-25 08:00:00"));
        // 5 April 2026 is both the nearest Easter as of 25 April 2025 and Easter in the 2026 year
        // run, so both variants hit this entry.
        s.dodaj(QStringLiteral("Wielkanoc"), QStringLiteral("2026-04-05"));
        if (najblizsze) {
            s.ruchome.wypelnijNajblizsze();
        } else {
            s.ruchome.wypelnijRok(2026);
        }
        const Wiersze swieta = s.swieta();
        // Only Easter is skipped, so Easter Monday becomes the first row; the user's row keeps
        // rodzaj 'Przypomnienie' and has no rodzaj2.
        QCOMPARE(swieta.size(), 11);
        QCOMPARE(swieta.at(0), (QStringList{"Poniedziałek Wielkanocny", "2026-04-06"}));
        QCOMPARE(s.wiersze(QStringLiteral("SELECT data, rodzaj, rodzaj2 FROM lumo WHERE opis = 'Wielkanoc'")),
                 (Wiersze{{"2026-04-05", "Przypomnienie", "NULL"}}));
        // W roku bez kolizji znów cały komplet.
        s.ruchome.wypelnijRok(2025);
        // The 2025 run replaces the eleven rows with a full set.
        QCOMPARE(s.swieta().size(), 12);
    }

    void rok_poza_rachuba_nie_rusza_wierszy() {
        // W ostatni dzień 2499 roku wszystkie święta minęły, a rok 2500 jest poza zakresem.
        Stanowisko s(QStringLiteral("2499-01-01 12:00:00"));
        // On 1 January 2499 the feasts of 2499 are still ahead, so this run succeeds and sets the
        // baseline.
        s.ruchome.wypelnijNajblizsze();
        const Wiersze przed = s.swieta();
        s.zegar.ustaw(chwila(QStringLiteral("2499-12-31 12:00:00")));
        // The run must both report through the callback and throw Blad, and the set written on 1
        // January must stay.
        QVERIFY_THROWS_EXCEPTION(Blad, s.ruchome.wypelnijNajblizsze());
        QCOMPARE(s.komunikaty, QStringList{"Podany rok nie jest w zakresie 33-2499."});
        QCOMPARE(s.swieta(), przed);
    }
};

// Runs the tests without a GUI application; the .moc include is needed for the Q_OBJECT class
// declared here.
QTEST_GUILESS_MAIN(TestRuchome)
#include "tst_ruchome.moc"
