/*
 * Checks the date and text helpers: two-digit padding, Polish month and weekday names, DPI
 * scaling, the digit-only check, spelled-out dates, distance from a given day, week and
 * day-of-year text, and zodiac signs. Each data-driven test declares its columns in the _data
 * slot, and the matching slot fetches them by the same names. The reference day is passed in
 * explicitly, so no result depends on the system clock.
 */
#include "core/Daty.h"

#include <QTest>

class TestDaty : public QObject {
    Q_OBJECT
private slots:
    void nazwy_i_dwie_cyfry() {
        // Pads only to two digits: 9 becomes "09", 10 stays "10".
        QCOMPARE(DodajZero(0), QStringLiteral("00"));
        QCOMPARE(DodajZero(9), QStringLiteral("09"));
        QCOMPARE(DodajZero(10), QStringLiteral("10"));
        // Miesiac gives the lower-case name, miesiac the capitalized one. Months 0 and 13 give an
        // empty string.
        QCOMPARE(Miesiac(10), QStringLiteral("październik"));
        QCOMPARE(miesiac(10), QStringLiteral("Październik"));
        QCOMPARE(miesiac(1), QStringLiteral("Styczeń"));
        QCOMPARE(Miesiac(12), QStringLiteral("grudzień"));
        QCOMPARE(Miesiac(0), QString());
        QCOMPARE(miesiac(13), QString());
        // Takes a digit string where "1" is Sunday and "7" is Saturday. "8" and the padded "01"
        // both give an empty string.
        QCOMPARE(DzienTygodnia(QStringLiteral("1")), QStringLiteral("Niedziela"));
        QCOMPARE(DzienTygodnia(QStringLiteral("4")), QStringLiteral("Środa"));
        QCOMPARE(DzienTygodnia(QStringLiteral("7")), QStringLiteral("Sobota"));
        QCOMPARE(DzienTygodnia(QStringLiteral("8")), QString());
        QCOMPARE(DzienTygodnia(QStringLiteral("01")), QString());
    }

    // Expected results equal value × ppi / 96, rounded half away from zero: 3 × 144 / 96 = 4.5 →
    // 5, −3 → −5, 7 × 120 / 96 = 8.75 → 9.
    void scale_data() {
        QTest::addColumn<int>("wartosc");
        QTest::addColumn<int>("ppi");
        QTest::addColumn<int>("wynik");
        QTest::newRow("10 przy 120") << 10 << 120 << 13; // 12,5
        QTest::newRow("12 przy 120") << 12 << 120 << 15;
        // At 96 ppi the value is returned unchanged.
        QTest::newRow("10 przy 96") << 10 << 96 << 10;
        QTest::newRow("12 przy 144") << 12 << 144 << 18;
        QTest::newRow("połówka w górę") << 3 << 144 << 5;                // 4,5
        QTest::newRow("ujemna połówka od zera") << -3 << 144 << -5;      // -4,5
        QTest::newRow("poniżej połówki") << 7 << 120 << 9;               // 8,75 -> 9
        QTest::newRow("ułamek w dół") << 1 << 120 << 1;                  // 1,25
        QTest::newRow("mała połówka od zera") << 1 << 144 << 2;          // 1,5
        QTest::newRow("mała ujemna połówka od zera") << -1 << 144 << -2; // -1,5
    }

    void scale() {
        QFETCH(int, wartosc);
        QFETCH(int, ppi);
        QFETCH(int, wynik);
        QCOMPARE(Scale(wartosc, ppi), wynik);
    }

    void same_cyfry_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("wynik");
        // Empty text is not counted as digits only.
        QTest::newRow("pusty") << "" << false;
        QTest::newRow("z literą") << "12a" << false;
        QTest::newRow("z zerem") << "07" << true;
        QTest::newRow("ze spacją") << " 7" << false;
        QTest::newRow("spacja w środku") << "1 2" << false;
        // ARABIC-INDIC DIGIT THREE is a Unicode digit, yet it must not pass.
        QTest::newRow("cyfra arabska") << QStringLiteral("\u0663") << false;
    }

    void same_cyfry() {
        QFETCH(QString, tekst);
        QFETCH(bool, wynik);
        QCOMPARE(IsDigitsOnly(tekst), wynik);
    }

    void data_slownie() {
        // Day text, capitalized month name and year joined by spaces. An empty day text gives an
        // empty result.
        QCOMPARE(dataDuza(QStringLiteral("5"), 1, 2025), QStringLiteral("5 Styczeń 2025"));
        QCOMPARE(dataDuza(QStringLiteral("31"), 8, 1999), QStringLiteral("31 Sierpień 1999"));
        QCOMPARE(dataDuza(QString(), 1, 2025), QString());
    }

    void odleglosc_od_dzis_data() {
        QTest::addColumn<QString>("komorka");
        QTest::addColumn<int>("miesiac");
        QTest::addColumn<int>("rok");
        QTest::addColumn<QString>("dni");
        QTest::addColumn<QString>("dzien");
        // Dziś: niedziela 15 czerwca 2025.
        QTest::newRow("dziś") << "15" << 6 << 2025 << "Dzisiaj"
                              << "Niedziela";
        QTest::newRow("jutro") << "16" << 6 << 2025 << "Jutro"
                               << "Poniedziałek";
        QTest::newRow("pojutrze") << "17" << 6 << 2025 << "Pojutrze"
                                  << "Wtorek";
        QTest::newRow("za trzy dni") << "18" << 6 << 2025 << "Za 3 dni"
                                     << "Środa";
        QTest::newRow("wczoraj") << "14" << 6 << 2025 << "Wczoraj"
                                 << "Sobota";
        QTest::newRow("przedwczoraj") << "13" << 6 << 2025 << "Przedwczoraj"
                                      << "Piątek";
        QTest::newRow("trzy dni temu") << "12" << 6 << 2025 << "3 dni temu"
                                       << "Czwartek";
        QTest::newRow("dziesięć dni temu") << "5" << 6 << 2025 << "10 dni temu"
                                           << "Czwartek";
        // Exactly one year later is 365 days, since there is no 29 February between the two dates,
        // and it falls on a Monday.
        QTest::newRow("za rok") << "15" << 6 << 2026 << "Za 365 dni"
                                << "Poniedziałek";
        // An empty cell gives an empty count and an empty weekday.
        QTest::newRow("pusta komórka") << "" << 6 << 2025 << ""
                                       << "";
    }

    void odleglosc_od_dzis() {
        QFETCH(QString, komorka);
        QFETCH(int, miesiac);
        QFETCH(int, rok);
        QFETCH(QString, dni);
        QFETCH(QString, dzien);
        // Today is passed as an argument, so the expected texts hold on any run date.
        const OdlegloscDnia wynik = iledni(komorka, miesiac, rok, QDate(2025, 6, 15));
        QCOMPARE(wynik.dni, dni);
        QCOMPARE(wynik.dzien, dzien);
    }

    void tydzien_i_dzien_roku_data() {
        QTest::addColumn<QString>("komorka");
        QTest::addColumn<int>("miesiac");
        QTest::addColumn<int>("rok");
        QTest::addColumn<QString>("tekst");
        // 2025-01-01 is a Wednesday, so ISO week 3 spans 13 to 19 January. Days left: 365 − 15 =
        // 350.
        QTest::newRow("zwykły dzień") << "15" << 1 << 2025
                                      << "3 tydzień roku, 15 dzień roku, do końca roku pozostało 350 dni";
        // 2024 is a leap year, so 31 December is day 366 with 0 days left. It is a Tuesday, so it
        // falls in ISO week 1 of 2025.
        QTest::newRow("sylwester w 1. tygodniu następnego roku")
            << "31" << 12 << 2024 << "1 tydzień roku, 366 dzień roku, do końca roku pozostało 0 dni";
        // 1 January 2027 is a Friday and 2026 began on a Thursday, so that day is in week 53. 1
        // January 2023 is a Sunday and belongs to week 52 of 2022.
        QTest::newRow("Nowy Rok w 53. tygodniu poprzedniego")
            << "1" << 1 << 2027 << "53 tydzień roku, 1 dzień roku, do końca roku pozostało 364 dni";
        QTest::newRow("Nowy Rok w 52. tygodniu poprzedniego")
            << "1" << 1 << 2023 << "52 tydzień roku, 1 dzień roku, do końca roku pozostało 364 dni";
        QTest::newRow("pusta komórka") << "" << 1 << 2025 << "";
    }

    void tydzien_i_dzien_roku() {
        QFETCH(QString, komorka);
        QFETCH(int, miesiac);
        QFETCH(int, rok);
        QFETCH(QString, tekst);
        QCOMPARE(tydzienile(komorka, miesiac, rok), tekst);
    }

    void znak_zodiaku_data() {
        QTest::addColumn<int>("miesiac");
        QTest::addColumn<int>("dzien");
        QTest::addColumn<QString>("znak");
        // Pierwszy i ostatni dzień każdego znaku.
        const struct {
            // Start and end month and day of each sign. Capricorn's range wraps from December to
            // January.
            int odM, odD, doM, doD;
            const char* nazwa;
        } znaki[] = {{3, 21, 4, 19, "Baran"},       {4, 20, 5, 20, "Byk"},        {5, 21, 6, 20, "Bliźnięta"},
                     {6, 21, 7, 22, "Rak"},         {7, 23, 8, 22, "Lew"},        {8, 23, 9, 22, "Panna"},
                     {9, 23, 10, 22, "Waga"},       {10, 23, 11, 21, "Skorpion"}, {11, 22, 12, 21, "Strzelec"},
                     {12, 22, 1, 19, "Koziorożec"}, {1, 20, 2, 18, "Wodnik"},     {2, 19, 3, 20, "Ryby"}};
        for (const auto& z : znaki) {
            const QString znak = QStringLiteral("Znak zodiaku: ") + QString::fromUtf8(z.nazwa);
            // Two rows per sign, one for its first day and one for its last, named after the sign.
            QTest::addRow("%s od", z.nazwa) << z.odM << z.odD << znak;
            QTest::addRow("%s do", z.nazwa) << z.doM << z.doD << znak;
        }
        // 29 February falls inside Pisces. 31 December and 1 January check both sides of
        // Capricorn's year wrap.
        QTest::newRow("29 lutego") << 2 << 29 << "Znak zodiaku: Ryby";
        QTest::newRow("sylwester") << 12 << 31 << "Znak zodiaku: Koziorożec";
        QTest::newRow("Nowy Rok") << 1 << 1 << "Znak zodiaku: Koziorożec";
    }

    void znak_zodiaku() {
        QFETCH(int, miesiac);
        QFETCH(int, dzien);
        QFETCH(QString, znak);
        QCOMPARE(zodiak(miesiac, dzien), znak);
    }
};

QTEST_GUILESS_MAIN(TestDaty)
#include "tst_daty.moc"
