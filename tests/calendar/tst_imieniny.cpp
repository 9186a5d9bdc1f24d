/*
 * Tests the name-day lookups imieninyDnia and szukajImienin against three bases. baza_1 reads
 * per-month files imieniny/N.inc, baza_3 reads imieniny/moje/N.txt, and baza_2 reads one year file
 * imieniny/imieniny.csv of day;month;names rows, while ODMIANA pairs nominative and genitive forms
 * for searches. FolderImienin builds a throwaway program folder whose Sciezki each call receives.
 * The shared m_folder is filled once in initTestCase for the data-driven slots, while the error
 * tests build their own folders from path/content pairs. Failures must arrive as Blad exceptions
 * whose text names the file at fault, and the last tests check the bases shipped in the build's
 * program folder.
 */
#include "FolderTestowy.h"
#include "calendar/Imieniny.h"
#include "core/Blad.h"
#include "core/TekstPliku.h"
#include "settings/PlikListy.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Folder programu z własnymi plikami baz imienin. pliki: naprzemiennie ścieżka i treść.
class FolderImienin {
public:
    // Each instance owns its own temporary directory, so files written for one test row never show
    // up in another, and QTemporaryDir removes the directory when the object is destroyed.
    explicit FolderImienin(const QStringList& pliki = {}) {
        // Program and data roots are subfolders of the temporary directory, and every relative
        // path used by the tests is resolved against the program root through Sciezki::program.
        m_sciezki = Sciezki::zFolderow(m_katalog.filePath(QStringLiteral("program")),
                                       m_katalog.filePath(QStringLiteral("dane")));
        // mkpath also creates program/imieniny, so the directories for both month-file layouts
        // exist before the first write.
        QDir().mkpath(m_katalog.filePath(QStringLiteral("program/imieniny/moje")));
        // Takes items in pairs, path then content; an odd trailing item is skipped because i + 1
        // must stay in range, e.g. three items write one file.
        for (qsizetype i = 0; i + 1 < pliki.size(); i += 2) {
            zapisz(pliki[i], pliki[i + 1]);
        }
    }

    // Bazy w Windows-1250, jak dostarczone; UTF-8 też musi przejść.
    void zapisz(const QString& nazwa, const QString& tekst, Kodowanie kodowanie = Kodowanie::Cp1250) {
        // Text is encoded first, Windows-1250 unless another Kodowanie is passed, and only then
        // written atomically under the program root.
        zapiszAtomowo(m_sciezki.program(nazwa), kodujTekst(tekst, kodowanie));
    }

    // Returned by reference, so it is valid only while this folder lives; every test keeps the
    // folder in scope during its calls.
    const Sciezki& sciezki() const { return m_sciezki; }

private:
    // Owning the directory ties the lifetime of every written file to this object.
    QTemporaryDir m_katalog;
    Sciezki m_sciezki;
};

// Callback that szukajImienin uses to name months in result lines. Only January, February and
// December carry names in the fixture, so every other month gets an empty string.
QString nazwaMiesiaca(int m) {
    switch (m) {
    case 1:
        return QStringLiteral("Styczeń");
    case 2:
        return QStringLiteral("Luty");
    case 12:
        return QStringLiteral("Grudzień");
    default:
        return {};
    }
}

// Reduces hits to their display text so a whole result list can be compared with QCOMPARE in one
// step.
QStringList linie(const QList<TrafienieImienin>& wyniki) {
    QStringList tekst;
    for (const TrafienieImienin& t : wyniki) {
        tekst << t.linia;
    }
    return tekst;
}

// Odmiana imion małych baz: mianownik;dopełniacz.
const QString ODMIANA = QStringLiteral("Anna;Anny\r\nJoanna;Joanny\r\nHanna;Hanny\r\nMarianna;Marianny\r\n"
                                       "Barbara;Barbary\r\nKacper;Kacpra\r\n");

// Pliki folderu z plikiem odmiany na początku.
QStringList zOdmiana(QStringList pliki) {
    // The odmiana pair goes first; since every path is distinct, order only decides which file is
    // written first.
    return QStringList{QStringLiteral("imieniny/odmiana.csv"), ODMIANA} + pliki;
}

// Base identifiers exactly as the lookups expect them; matching is case-sensitive, as Baza_1 in
// nieznana_baza_niczego_nie_zmienia shows.
const QStringList BAZY = {QStringLiteral("baza_1"), QStringLiteral("baza_2"), QStringLiteral("baza_3")};

} // namespace

// Qt Test runs initTestCase first and feeds each slot from its *_data twin. m_folder is built
// together with the test object, so its directory exists before initTestCase writes to it and
// lasts for the whole run.
class TestImieniny : public QObject {
    Q_OBJECT

    FolderImienin m_folder;

private slots:
    // Małe bazy: styczeń z nagłówkiem (CR LF), luty w UTF-8 z samym LF, grudzień na końcu roku.
    void initTestCase() {
        // The header line counts as day 0, so line N of a month file is day N and the three name
        // lines are days 1 to 3 of January.
        m_folder.zapisz(QStringLiteral("imieniny/1.inc"),
                        QStringLiteral("Styczeń\r\nMieczysław, Mieszko\r\nAbel, Bazyli\r\nAnna, Joanna, Hanna\r\n"));
        // Written as UTF-8 with bare LF endings, so both decoding and line splitting must adapt
        // for this one file.
        m_folder.zapisz(QStringLiteral("imieniny/2.inc"), QStringLiteral("Luty\nIgnacy\nŁucja, Dąbrówka\n"),
                        Kodowanie::Utf8);
        // Months 3 to 11 get header-only files in both layouts because a search walks every month
        // file and a missing one throws. Their headers match none of the search strings used
        // below.
        for (int m = 3; m <= 11; ++m) {
            m_folder.zapisz(QStringLiteral("imieniny/%1.inc").arg(m), QStringLiteral("Miesiąc %1\r\n").arg(m));
            m_folder.zapisz(QStringLiteral("imieniny/moje/%1.txt").arg(m), QStringLiteral("Miesiąc %1\r\n").arg(m));
        }
        m_folder.zapisz(QStringLiteral("imieniny/12.inc"),
                        QStringLiteral("Grudzień\r\nJoanna\r\nBarbara\r\nAnna, Marianna\r\n"));
        // The baza_3 files hold the same days as baza_1 in genitive forms, mirroring January,
        // February and December.
        m_folder.zapisz(QStringLiteral("imieniny/moje/1.txt"), QStringLiteral("Styczeń\r\nMieczysława, Mieszka\r\n"));
        m_folder.zapisz(QStringLiteral("imieniny/moje/2.txt"), QStringLiteral("Luty\r\nIgnacego\r\n"));
        m_folder.zapisz(QStringLiteral("imieniny/moje/12.txt"),
                        QStringLiteral("Grudzień\r\nJoanny\r\nBarbary\r\nAnny, Marianny\r\n"));
        // Rows cover the parser's edge cases. 6;1 is duplicated, the last row winning in the panel
        // while search finds both; 7;;1 has an empty field that drops out; 8;1 carries an extra
        // field that is ignored; 09;1 has a leading zero that keeps day 9 from reaching it; 4;12
        // and 3;12 have a two-digit month.
        m_folder.zapisz(QStringLiteral("imieniny/imieniny.csv"), QStringLiteral("1;1;Mieczysława Mieszka\r\n"
                                                                                "5;1;Edwarda Emiliana Szymona\r\n"
                                                                                "6;1;Kacpra\r\n"
                                                                                "6;1;Kacpra Melchiora Baltazara\r\n"
                                                                                "7;;1;Juliana\r\n"
                                                                                "8;1;Seweryna;dalsze pole\r\n"
                                                                                "09;1;Antoniego\r\n"
                                                                                "4;12;Barbary\r\n"
                                                                                "3;12;Anny Marianny\r\n"));
        // Lets a search match a name in either form, e.g. Anna also finds Anny in baza_2 and
        // baza_3, and Anny finds Anna in baza_1.
        m_folder.zapisz(QStringLiteral("imieniny/odmiana.csv"), ODMIANA);
    }

    // baza_1 and baza_3 hide the caption on an empty cell and show it otherwise, while baza_2
    // never touches visibility, so its rows use -1. baza_1 has its own caption text, and the other
    // two share one.
    void panel_dnia_data() {
        QTest::addColumn<QString>("baza");
        QTest::addColumn<QString>("dzien");
        QTest::addColumn<int>("miesiac");
        QTest::addColumn<QString>("podpis");
        QTest::addColumn<int>("widoczny"); // 1 pokazany, 0 ukryty, -1 bez zmian
        QTest::addColumn<QString>("imiona");
        const QString obchodzi = QStringLiteral("Imieniny obchodzi:");
        const QString imieniny = QStringLiteral("Imieniny:");
        // Day 1 maps to the line after the header, Mieczysław, Mieszko, not to the header itself.
        QTest::newRow("baza 1: nagłówek nie jest dniem 1") << "baza_1"
                                                           << "1" << 1 << obchodzi << 1 << "Mieczysław, Mieszko";
        QTest::newRow("baza 1: ostatni wiersz pliku") << "baza_1"
                                                      << "3" << 1 << obchodzi << 1 << "Anna, Joanna, Hanna";
        QTest::newRow("baza 1: plik UTF-8 z końcami LF") << "baza_1"
                                                         << "2" << 2 << obchodzi << 1 << "Łucja, Dąbrówka";
        QTest::newRow("baza 1: pusta komórka") << "baza_1"
                                               << "" << 1 << obchodzi << 0 << "";
        QTest::newRow("baza 3: dopełniacz") << "baza_3"
                                            << "1" << 1 << imieniny << 1 << "Mieczysława, Mieszka";
        QTest::newRow("baza 3: pusta komórka") << "baza_3"
                                               << "" << 12 << imieniny << 0 << "";
        // Space-separated names in the year file come back joined with comma and space, e.g.
        // Edwarda Emiliana Szymona becomes Edwarda, Emiliana, Szymona.
        QTest::newRow("baza 2: spacje na przecinki") << "baza_2"
                                                     << "5" << 1 << imieniny << -1 << "Edwarda, Emiliana, Szymona";
        // Both 6;1 rows match, and the later one replaces the earlier, giving Kacpra, Melchiora,
        // Baltazara instead of Kacpra.
        QTest::newRow("baza 2: ostatni pasujący wiersz wygrywa")
            << "baza_2"
            << "6" << 1 << imieniny << -1 << "Kacpra, Melchiora, Baltazara";
        QTest::newRow("baza 2: puste pole wypada") << "baza_2"
                                                   << "7" << 1 << imieniny << -1 << "Juliana";
        QTest::newRow("baza 2: dalsze pola pominięte") << "baza_2"
                                                       << "8" << 1 << imieniny << -1 << "Seweryna";
        // Day 9 does not reach the 09 row, so the names are empty, and this is not an error.
        QTest::newRow("baza 2: zero wiodące nieosiągalne") << "baza_2"
                                                           << "9" << 1 << imieniny << -1 << "";
        // The fixture has no 29;2 row; a day missing from the year file gives empty names, not an
        // exception.
        QTest::newRow("baza 2: brak 29 lutego") << "baza_2"
                                                << "29" << 2 << imieniny << -1 << "";
        QTest::newRow("baza 2: pusta komórka") << "baza_2"
                                               << "" << 1 << imieniny << -1 << "";
        QTest::newRow("baza 2: miesiąc dwucyfrowy") << "baza_2"
                                                    << "4" << 12 << imieniny << -1 << "Barbary";
    }

    // Each valid base returns a value, even for an empty cell. has_value of podpisWidoczny is
    // compared before its contents, so a -1 row never dereferences an empty optional.
    void panel_dnia() {
        QFETCH(QString, baza);
        QFETCH(QString, dzien);
        QFETCH(int, miesiac);
        QFETCH(QString, podpis);
        QFETCH(int, widoczny);
        QFETCH(QString, imiona);
        const std::optional<ImieninyDnia> wynik = imieninyDnia(m_folder.sciezki(), baza, dzien, miesiac);
        QVERIFY(wynik.has_value());
        QCOMPARE(wynik->podpis, podpis);
        QCOMPARE(wynik->podpisWidoczny.has_value(), widoczny >= 0);
        if (widoczny >= 0) {
            QCOMPARE(*wynik->podpisWidoczny, widoczny == 1);
        }
        QCOMPARE(wynik->imiona, imiona);
    }

    // Pusta komórka nie sięga do pliku: brak bazy na dysku nie jest wtedy błędem.
    void pusta_komorka_nie_czyta_pliku_miesiaca() {
        // A fresh folder holds no base files, so any attempt to read a month file here would
        // throw.
        const FolderImienin pusty;
        for (const QString& baza : {QStringLiteral("baza_1"), QStringLiteral("baza_3")}) {
            const std::optional<ImieninyDnia> wynik = imieninyDnia(pusty.sciezki(), baza, QString(), 5);
            QVERIFY(wynik.has_value());
            QCOMPARE(wynik->podpisWidoczny, std::optional<bool>(false));
            QVERIFY(wynik->imiona.isEmpty());
        }
    }

    void nieznana_baza_niczego_nie_zmienia() {
        // An empty, unknown or differently cased name gives nullopt. wyniki is seeded with one
        // entry so the check proves szukajImienin empties the list rather than merely adding
        // nothing.
        for (const QString& baza : {QString(), QStringLiteral("baza_4"), QStringLiteral("Baza_1")}) {
            QVERIFY(!imieninyDnia(m_folder.sciezki(), baza, QStringLiteral("1"), 1).has_value());
            QList<TrafienieImienin> wyniki{{QStringLiteral("1"), 1, QStringLiteral("1 Styczeń")}};
            szukajImienin(m_folder.sciezki(), baza, QStringLiteral("anna"), nazwaMiesiaca, wyniki);
            QVERIFY(wyniki.isEmpty());
        }
    }

    // Each row builds its own folder from pliki, so only the listed files exist; plik is the path,
    // relative to the program root, that the error text must contain.
    void bledy_panelu_data() {
        QTest::addColumn<QStringList>("pliki");
        QTest::addColumn<QString>("baza");
        QTest::addColumn<QString>("dzien");
        QTest::addColumn<int>("miesiac");
        QTest::addColumn<QString>("plik");
        QTest::newRow("brak pliku miesiąca") << QStringList() << "baza_1"
                                             << "5" << 3 << "imieniny/3.inc";
        QTest::newRow("brak pliku roku") << QStringList() << "baza_2"
                                         << "5" << 3 << "imieniny/imieniny.csv";
        // Day 30 of a file with only a header and one name line lies past its end, which is an
        // error rather than an empty result.
        QTest::newRow("plik miesiąca krótszy niż dzień")
            << QStringList{"imieniny/moje/4.txt", "Kwiecień\r\nHugona\r\n"} << "baza_3"
            << "30" << 4 << "imieniny/moje/4.txt";
        // Wszystkie wiersze są czytane, więc zły wiersz za pasującym też jest błędem.
        QTest::newRow("wiersz roku z pustym polem")
            << QStringList{"imieniny/imieniny.csv", "1;1;Mieczysława\r\n5;;Edwarda\r\n"} << "baza_2"
            << "1" << 1 << "imieniny/imieniny.csv";
        // A blank line inside the year file is rejected even though the requested day 2 sits on a
        // valid row after it.
        QTest::newRow("pusty wiersz w pliku roku")
            << QStringList{"imieniny/imieniny.csv", "1;1;Mieczysława\r\n\r\n2;1;Abla\r\n"} << "baza_2"
            << "2" << 1 << "imieniny/imieniny.csv";
    }

    // Reaching QFAIL means nothing was thrown. The catch checks that the message names the full
    // path of the file at fault and prints the text on mismatch.
    void bledy_panelu() {
        QFETCH(QStringList, pliki);
        QFETCH(QString, baza);
        QFETCH(QString, dzien);
        QFETCH(int, miesiac);
        QFETCH(QString, plik);
        const FolderImienin folder(pliki);
        try {
            imieninyDnia(folder.sciezki(), baza, dzien, miesiac);
            QFAIL("oczekiwano wyjątku Blad");
        } catch (const Blad& blad) {
            QVERIFY2(blad.tekst().contains(folder.sciezki().program(plik)), qPrintable(blad.tekst()));
        }
    }

    // Each expected line is the day as written in the file, the month name from nazwaMiesiaca, a
    // dash, then those names of the row that matched. Search ignores case, Polish letters
    // included, and gives one hit per matching row. Hits come in file order, month by month,
    // except that whole-name hits come first.
    void szukaj_data() {
        QTest::addColumn<QString>("baza");
        QTest::addColumn<QString>("imie");
        QTest::addColumn<QStringList>("oczekiwane");
        // ann is part of every name in the January row, so all three appear; no name equals ann,
        // so the December rows keep file order.
        QTest::newRow("baza 1: ann łapie Annę, Joannę i Hannę, jeden wynik na wiersz")
            << "baza_1"
            << "ann"
            << QStringList{"3 Styczeń — Anna, Joanna, Hanna", "1 Grudzień — Joanna", "3 Grudzień — Anna, Marianna"};
        QTest::newRow("baza 1: małe ł znajduje Łucję") << "baza_1"
                                                       << "łucja" << QStringList{"2 Luty — Łucja"};
        QTest::newRow("baza 1: Ł jak w pliku, reszta dowolnie") << "baza_1"
                                                                << "ŁUCJA" << QStringList{"2 Luty — Łucja"};
        QTest::newRow("baza 1: wielkie Ą znajduje małe ą") << "baza_1"
                                                           << "DĄBRÓWKA" << QStringList{"2 Luty — Dąbrówka"};
        QTest::newRow("baza 1: ą jak w pliku") << "baza_1"
                                               << "dąbrówka" << QStringList{"2 Luty — Dąbrówka"};
        // The header line is searched too and reported as day 0, with the header text as the name.
        QTest::newRow("baza 1: nagłówek to dzień 0") << "baza_1"
                                                     << "stycz" << QStringList{"0 Styczeń — Styczeń"};
        // An empty query returns no hits instead of matching everything.
        QTest::newRow("baza 1: puste pole nic nie znajduje") << "baza_1"
                                                             << "" << QStringList();
        QTest::newRow("baza 3: dopełniacz") << "baza_3"
                                            << "joanny" << QStringList{"1 Grudzień — Joanny"};
        // The hit keeps the day as written in the row, 09, not a normalized 9.
        QTest::newRow("baza 2: dzień jak w pliku") << "baza_2"
                                                   << "antoniego" << QStringList{"09 Styczeń — Antoniego"};
        QTest::newRow("baza 2: każdy pasujący wiersz")
            << "baza_2"
            << "kacpra" << QStringList{"6 Styczeń — Kacpra", "6 Styczeń — Kacpra"};
        // The January row precedes the December one, and only Baltazara from the Kacpra Melchiora
        // Baltazara row contains ba, so only it is shown.
        QTest::newRow("baza 2: kolejność pliku")
            << "baza_2"
            << "ba" << QStringList{"6 Styczeń — Baltazara", "4 Grudzień — Barbary"};
        // Only the names field is searched, so text in the extra field of the 8;1 row finds
        // nothing.
        QTest::newRow("baza 2: tylko pole imion") << "baza_2"
                                                  << "dalsze" << QStringList();
        QTest::newRow("baza 2: puste pole nic nie znajduje") << "baza_2"
                                                             << "" << QStringList();
        // Imię w mianowniku albo dopełniaczu w każdej bazie; całe imię przed częścią dłuższego.
        const QStringList annaWBazie1{"3 Styczeń — Anna, Joanna, Hanna", "3 Grudzień — Anna, Marianna",
                                      "1 Grudzień — Joanna"};
        // In baza_3, Anny in the Anny, Marianny row is a whole-name hit and comes before Joanny,
        // which only contains the query.
        const QStringList annaWBazie3{"3 Grudzień — Anny, Marianny", "1 Grudzień — Joanny"};
        // Both forms give the same list because ODMIANA maps each to the other.
        QTest::newRow("baza 1: mianownik") << "baza_1"
                                           << "Anna" << annaWBazie1;
        QTest::newRow("baza 1: dopełniacz") << "baza_1"
                                            << "Anny" << annaWBazie1;
        // The year file has only one row with Anny and no Joanny, so both query forms find that
        // single row.
        QTest::newRow("baza 2: mianownik") << "baza_2"
                                           << "anna" << QStringList{"3 Grudzień — Anny, Marianny"};
        QTest::newRow("baza 2: dopełniacz") << "baza_2"
                                            << "ANNY" << QStringList{"3 Grudzień — Anny, Marianny"};
        QTest::newRow("baza 3: mianownik") << "baza_3"
                                           << "Anna" << annaWBazie3;
        QTest::newRow("baza 3: dopełniacz") << "baza_3"
                                            << "anny" << annaWBazie3;
        // Marianna maps to Marianny, so only that name of the row is shown, not Anny.
        QTest::newRow("baza 3: mianownik pełnego imienia") << "baza_3"
                                                           << "Marianna" << QStringList{"3 Grudzień — Marianny"};
        // The nominative Kacper never appears in the year file but reaches both Kacpra rows
        // through its genitive.
        QTest::newRow("baza 2: mianownik Kacpra")
            << "baza_2"
            << "Kacper" << QStringList{"6 Styczeń — Kacpra", "6 Styczeń — Kacpra"};
    }

    void szukaj() {
        QFETCH(QString, baza);
        QFETCH(QString, imie);
        QFETCH(QStringList, oczekiwane);
        QList<TrafienieImienin> wyniki;
        // wyniki starts empty, and the callback supplies the month names for the display lines.
        szukajImienin(m_folder.sciezki(), baza, imie, nazwaMiesiaca, wyniki);
        QCOMPARE(linie(wyniki), oczekiwane);
    }

    // Strona imienin rozbiera wynik na dzień i miesiąc; nagłówek daje dzień 0.
    void trafienie_niesie_dzien_i_miesiac() {
        QList<TrafienieImienin> wyniki;
        // grudz matches only the December header of baza_1, which gives a day-0 hit.
        szukajImienin(m_folder.sciezki(), QStringLiteral("baza_1"), QStringLiteral("grudz"), nazwaMiesiaca, wyniki);
        QCOMPARE(wyniki.size(), 1);
        QCOMPARE(wyniki[0].dzien, QStringLiteral("0"));
        QCOMPARE(wyniki[0].miesiac, 12);
        // Reusing wyniki shows that a new search replaces the previous hits instead of appending,
        // since the size is 1 again.
        szukajImienin(m_folder.sciezki(), QStringLiteral("baza_2"), QStringLiteral("barbary"), nazwaMiesiaca, wyniki);
        QCOMPARE(wyniki.size(), 1);
        QCOMPARE(wyniki[0].dzien, QStringLiteral("4"));
        QCOMPARE(wyniki[0].miesiac, 12);
    }

    // przedBledem lists the hits that must remain after the exception; each row searches for ann.
    void bledy_szukania_data() {
        QTest::addColumn<QStringList>("pliki");
        QTest::addColumn<QString>("baza");
        QTest::addColumn<QString>("plik");
        QTest::addColumn<QStringList>("przedBledem");
        // January holds Anna and months 2 to 11 exist, so one hit is found before the missing
        // December file fails, which shows months are read in order.
        QStringList jedenastuMiesiecy = zOdmiana({"imieniny/1.inc", "Styczeń\r\nAnna\r\n"});
        for (int m = 2; m <= 11; ++m) {
            jedenastuMiesiecy << QStringLiteral("imieniny/%1.inc").arg(m) << QStringLiteral("Miesiąc\r\n");
        }
        QTest::newRow("brak pliku grudnia") << jedenastuMiesiecy << "baza_1"
                                            << "imieniny/12.inc" << QStringList{"1 Styczeń — Anna"};
        // With no moje files, baza_3 fails on its first month before finding anything.
        QTest::newRow("brak plików bazy 3") << zOdmiana({}) << "baza_3"
                                            << "imieniny/moje/1.txt" << QStringList();
        // An empty year file is an error, not an empty base.
        QTest::newRow("pusty plik roku") << zOdmiana({"imieniny/imieniny.csv", ""}) << "baza_2"
                                         << "imieniny/imieniny.csv" << QStringList();
        // The 2;1 row lacks a names field. The hit from row 1 stays, and row 3 yields no hit
        // although it contains Anny.
        QTest::newRow("wiersz roku bez imion")
            << zOdmiana({"imieniny/imieniny.csv", "1;1;Anny\r\n2;1\r\n3;1;Anny\r\n"}) << "baza_2"
            << "imieniny/imieniny.csv" << QStringList{"1 Styczeń — Anny"};
        // Month II is not a number, so the hit from row 1 stays and the search stops on the bad
        // row.
        QTest::newRow("miesiąc nie jest liczbą")
            << zOdmiana({"imieniny/imieniny.csv", "1;1;Anny\r\n2;II;Anny\r\n"}) << "baza_2"
            << "imieniny/imieniny.csv" << QStringList{"1 Styczeń — Anny"};
        // Plik odmiany też jest plikiem bazy: brak albo zły wiersz to błąd, nie cicha pustka.
        QTest::newRow("brak pliku odmiany") << QStringList{"imieniny/imieniny.csv", "1;1;Anny\r\n"} << "baza_2"
                                            << "imieniny/odmiana.csv" << QStringList();
        // A line with a single field is invalid. With no month files present, the error names the
        // odmiana file, so baza_1 reads it before any month.
        QTest::newRow("wiersz odmiany bez dopełniacza")
            << QStringList{"imieniny/odmiana.csv", "Anna;Anny\r\nJan\r\n"} << "baza_1"
            << "imieniny/odmiana.csv" << QStringList();
    }

    // Błąd przerywa szukanie, ale to, co znaleziono wcześniej, zostaje na liście.
    void bledy_szukania() {
        QFETCH(QStringList, pliki);
        QFETCH(QString, baza);
        QFETCH(QString, plik);
        QFETCH(QStringList, przedBledem);
        // The folder is built from the row alone, so fixture files are not visible here.
        const FolderImienin folder(pliki);
        QList<TrafienieImienin> wyniki;
        try {
            szukajImienin(folder.sciezki(), baza, QStringLiteral("ann"), nazwaMiesiaca, wyniki);
            QFAIL("oczekiwano wyjątku Blad");
        } catch (const Blad& blad) {
            QVERIFY2(blad.tekst().contains(folder.sciezki().program(plik)), qPrintable(blad.tekst()));
        }
        // Compared after the catch, so hits gathered before the throw must still be in wyniki.
        QCOMPARE(linie(wyniki), przedBledem);
    }

    // Bazy dostarczane z programem: każdy dzień roku przestępnego w każdej bazie, w każdej tyle samo imion.
    void dostarczone_bazy_maja_kazdy_dzien_roku() {
        // Reads the bases shipped in the build's program folder, with the system temp path as the
        // data root.
        const Sciezki sciezki = dostarczone();
        // 2024 is a leap year, so the loop covers all 366 days, 29 February included, and ends
        // when addDays crosses into 2025.
        for (QDate data(2024, 1, 1); data.year() == 2024; data = data.addDays(1)) {
            // -1 means no base has been counted yet for this day; each later base must match the
            // first count.
            qsizetype ileImion = -1;
            for (const QString& baza : BAZY) {
                const std::optional<ImieninyDnia> wynik =
                    imieninyDnia(sciezki, baza, QString::number(data.day()), data.month());
                const QString opis = baza + u' ' + data.toString(Qt::ISODate);
                // The has_value check short-circuits, and QVERIFY2 returns on failure, so the
                // dereferences below run only on a value.
                QVERIFY2(wynik.has_value() && !wynik->imiona.isEmpty(), qPrintable(opis));
                // Counted by splitting on comma and space, the separator the lookups put between
                // names.
                const qsizetype ile = wynik->imiona.split(QStringLiteral(", ")).size();
                QVERIFY2(ileImion < 0 || ile == ileImion, qPrintable(opis));
                ileImion = ile;
            }
        }
        // The year file must hold exactly one entry per day of a leap year, as counted by
        // PlikListy::wczytaj.
        QCOMPARE(PlikListy::wczytaj(sciezki.program(QStringLiteral("imieniny/imieniny.csv"))).wpisy.size(), 366);
    }

    // Spot checks of known days in the shipped bases; baza_1 rows use nominatives and baza_2 and
    // baza_3 rows genitives, e.g. Roman against Romana on 29 February.
    void dostarczone_bazy_znane_dni_data() {
        QTest::addColumn<QString>("baza");
        QTest::addColumn<int>("dzien");
        QTest::addColumn<int>("miesiac");
        QTest::addColumn<QString>("imie");
        QTest::newRow("1 stycznia, mianownik") << "baza_1" << 1 << 1 << "Mieczysław";
        QTest::newRow("29 lutego, mianownik") << "baza_1" << 29 << 2 << "Roman";
        QTest::newRow("29 lutego, plik roku") << "baza_2" << 29 << 2 << "Romana";
        QTest::newRow("29 lutego, moje") << "baza_3" << 29 << 2 << "Romana";
        QTest::newRow("14 lutego") << "baza_1" << 14 << 2 << "Walenty";
        QTest::newRow("19 marca") << "baza_3" << 19 << 3 << "Józefa";
        QTest::newRow("24 czerwca, mianownik") << "baza_1" << 24 << 6 << "Jan";
        QTest::newRow("24 czerwca, plik roku") << "baza_2" << 24 << 6 << "Jana";
        QTest::newRow("29 września, brakujące przecinki") << "baza_1" << 29 << 9 << "Rafał";
        QTest::newRow("4 grudnia") << "baza_2" << 4 << 12 << "Barbary";
        QTest::newRow("6 grudnia, mianownik") << "baza_1" << 6 << 12 << "Mikołaj";
        QTest::newRow("6 grudnia, moje") << "baza_3" << 6 << 12 << "Mikołaja";
        QTest::newRow("31 grudnia") << "baza_2" << 31 << 12 << "Sylwestra";
    }

    void dostarczone_bazy_znane_dni() {
        QFETCH(QString, baza);
        QFETCH(int, dzien);
        QFETCH(int, miesiac);
        QFETCH(QString, imie);
        const std::optional<ImieninyDnia> wynik = imieninyDnia(dostarczone(), baza, QString::number(dzien), miesiac);
        QVERIFY(wynik.has_value());
        // Membership is tested after splitting on comma and space, so a name counts only as a
        // whole entry; the full names go into the failure message.
        QVERIFY2(wynik->imiona.split(QStringLiteral(", ")).contains(imie), qPrintable(wynik->imiona));
    }

    // Bazy są w Windows-1250, jak je opisuje format plików.
    void dostarczone_bazy_w_windows_1250() {
        // dekodujTekst reports the encoding it detects, and each sampled file, one per layout,
        // must come out as Windows-1250.
        const Sciezki sciezki = dostarczone();
        for (const QString& nazwa : {QStringLiteral("imieniny/1.inc"), QStringLiteral("imieniny/imieniny.csv"),
                                     QStringLiteral("imieniny/moje/12.txt")}) {
            QFile plik(sciezki.program(nazwa));
            QVERIFY2(plik.open(QIODevice::ReadOnly), qPrintable(nazwa));
            QCOMPARE(dekodujTekst(plik.readAll()).kodowanie, Kodowanie::Cp1250);
        }
        // The shipped folder must also carry the NOTICE file next to the bases.
        QVERIFY(QFileInfo::exists(sciezki.program(QStringLiteral("imieniny/NOTICE"))));
    }

private:
    // The program root comes from the build tree, so these tests read the real shipped files
    // instead of the fixture.
    static Sciezki dostarczone() {
        return Sciezki::zFolderow(FolderTestowy::folderProgramuZBudowy(), QDir::tempPath());
    }
};

// Runs the suite without a GUI application; the moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestImieniny)
#include "tst_imieniny.moc"
