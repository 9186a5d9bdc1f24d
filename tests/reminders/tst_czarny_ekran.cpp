/*
 * Checks the static helpers behind the black screen and the hourly chime: the hour caption, slider
 * position to milliseconds and its seconds label, parsing and saving the stored position, and the
 * chime file for each hour. Saving is checked by rereading the settings file into a new Ustawienia
 * object, so a value kept only in memory would not pass.
 */
#include "SrodowiskoBazy.h"
#include "reminders/CzarnyEkran.h"
#include "settings/Ustawienia.h"

#include <QFile>
#include <QTest>

// Teksty, czasy i pliki czarnego ekranu i kurantu.
class TestCzarnyEkran : public QObject {
    Q_OBJECT

    // Plik czytany od nowa, tak jak przy następnym starcie programu.
    static QString czasEkranPoStarcie(const SrodowiskoBazy& s) {
        // A new object on the same ustawienia.ini in the data folder sees only what was written to
        // the file.
        Ustawienia odczytane(s.folder.sciezki().dane(QStringLiteral("ustawienia.ini")));
        odczytane.zapewnijIOdczytaj(Ustawienia::Grupa::OknoGlowne);
        return odczytane.CzasEkran;
    }

private slots:
    void tekst_godziny_data() {
        QTest::addColumn<int>("godzina");
        QTest::addColumn<int>("minuta");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("pełna godzina") << 14 << 0 << QStringLiteral("Godzina: 14:00");
        QTest::newRow("północ") << 0 << 0 << QStringLiteral("Godzina: 0:00");
        // Hours have no leading zero, while minutes always have two digits.
        QTest::newRow("godzina bez zera, minuta z zerem") << 9 << 5 << QStringLiteral("Godzina: 9:05");
    }
    void tekst_godziny() {
        QFETCH(int, godzina);
        QFETCH(int, minuta);
        QFETCH(QString, tekst);
        QCOMPARE(CzarnyEkran::tekstGodziny(godzina, minuta), tekst);
    }

    // Testy biegną z LC_ALL=C: przecinek musi pochodzić z polskiego formatu programu.
    void czas_i_opis_suwaka_data() {
        // Each slider step adds 500 ms: position 3 gives 3 × 500 = 1500 ms, labelled "1,5". Whole
        // seconds drop the decimal part.
        QTest::addColumn<int>("pozycja");
        QTest::addColumn<int>("ms");
        QTest::addColumn<QString>("sekundy");
        QTest::newRow("najkrócej") << 1 << 500 << QStringLiteral("0,5");
        QTest::newRow("domyślnie") << 2 << 1000 << QStringLiteral("1");
        QTest::newRow("połówka") << 3 << 1500 << QStringLiteral("1,5");
        QTest::newRow("najdłużej") << 10 << 5000 << QStringLiteral("5");
    }
    void czas_i_opis_suwaka() {
        QFETCH(int, pozycja);
        QFETCH(int, ms);
        QFETCH(QString, sekundy);
        QCOMPARE(CzarnyEkran::czasEkranMs(pozycja), ms);
        QCOMPARE(CzarnyEkran::etykietaCzasu(pozycja),
                 QStringLiteral("Czas wyświetlania czarnego ekranu: ") + sekundy + QStringLiteral(" sek"));
    }

    void pozycja_z_ustawienia_data() {
        QTest::addColumn<QString>("wartosc");
        QTest::addColumn<int>("pozycja");
        QTest::newRow("zwykła") << QStringLiteral("7") << 7;
        // Surrounding spaces are trimmed, and a 0x prefix is read as hexadecimal.
        QTest::newRow("ze spacjami") << QStringLiteral(" 4 ") << 4;
        QTest::newRow("szesnastkowo") << QStringLiteral("0x3") << 3;
        // Values below 1 clamp to 1 and values above 10 clamp to 10. Anything unparsable,
        // including a comma fraction or an empty string, gives the default position 2.
        QTest::newRow("zero") << QStringLiteral("0") << 1;
        QTest::newRow("ujemna") << QStringLiteral("-5") << 1;
        QTest::newRow("za duża") << QStringLiteral("15") << 10;
        QTest::newRow("nie liczba") << QStringLiteral("dwie") << 2;
        QTest::newRow("ułamek") << QStringLiteral("1,5") << 2;
        QTest::newRow("pusta") << QString() << 2;
    }
    void pozycja_z_ustawienia() {
        QFETCH(QString, wartosc);
        QFETCH(int, pozycja);
        QCOMPARE(CzarnyEkran::pozycjaZUstawienia(wartosc), pozycja);
    }

    void pozycja_suwaka_trafia_do_pliku_ustawien() {
        SrodowiskoBazy s;
        Ustawienia& u = *s.magazyn.ustawienia;
        // Saving writes the position as text into the CzasEkran setting.
        CzarnyEkran::zapiszPozycje(u, 7);
        QCOMPARE(u.CzasEkran, QStringLiteral("7"));
        QCOMPARE(czasEkranPoStarcie(s), QStringLiteral("7"));
        CzarnyEkran::zapiszPozycje(u, 12); // poza suwakiem: zapisany koniec zakresu
        QCOMPARE(czasEkranPoStarcie(s), QStringLiteral("10"));
    }

    void kurant_kazdej_godziny_w_folderze_programu() {
        const Sciezki sciezki = Sciezki::zFolderow(FolderTestowy::folderProgramuZBudowy(), QStringLiteral("/brak"));
        // Each hour maps to a file named after the hour in the dzwieki folder under the program
        // folder.
        QVERIFY(CzarnyEkran::plikKurantu(sciezki, 14).endsWith(QStringLiteral("/dzwieki/14.mp3")));
        for (int godzina = 0; godzina < 24; ++godzina) {
            QFile plik(CzarnyEkran::plikKurantu(sciezki, godzina));
            QVERIFY2(plik.open(QIODevice::ReadOnly), qPrintable(plik.fileName()));
            // Ramka MPEG zaczyna się od 11 bitów synchronizacji (albo plik od znacznika ID3).
            const QByteArray poczatek = plik.read(3);
            // 0xFF supplies eight sync bits, and the mask 0xE0 checks the top three bits of the
            // next byte: 8 + 3 = 11.
            QVERIFY2(poczatek == "ID3" ||
                         (static_cast<uchar>(poczatek[0]) == 0xFF && (static_cast<uchar>(poczatek[1]) & 0xE0) == 0xE0),
                     qPrintable(plik.fileName()));
            // The size bounds reject empty or truncated files as well as unexpectedly large ones.
            QVERIFY(plik.size() > 4000 && plik.size() < 40000);
        }
    }
};

QTEST_GUILESS_MAIN(TestCzarnyEkran)
#include "tst_czarny_ekran.moc"
