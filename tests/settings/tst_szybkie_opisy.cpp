/*
 * Checks SzybkieOpisy against a real list file. opisy.dan is seeded in the program folder, copied
 * into the data folder on construction and sorted in memory. Entries compare without regard to
 * letter case, dodaj returns -1 for a duplicate, and usun ignores indexes outside the list.
 * poZapisieZdarzenia uses the reaction and an asking callback to decide whether an event's
 * description joins the list. The chosen reaction is stored in the settings file under
 * OpisReakcja_.
 */
#include "SrodowiskoBazy.h"
#include "settings/SzybkieOpisy.h"

#include <QTest>

// Lista szybkich opisów na prawdziwym pliku: porządek, opisy równe bez względu na wielkość liter,
// reakcja po zapisie zdarzenia sprawdzona w pliku i zapamiętany wybór reakcji.
class TestSzybkieOpisy : public QObject {
    Q_OBJECT

    static QString plik(SrodowiskoBazy& s) { return s.folder.sciezki().dane(QStringLiteral("opisy.dan")); }

    static void ustawPlik(SrodowiskoBazy& s, const QByteArray& tresc) {
        // Writes into the program folder, which is the source the data-folder copy is made from.
        zapiszPlik(s.folder.sciezki().program(QStringLiteral("opisy.dan")), tresc);
    }

private slots:
    void lista_z_pliku_programu_posortowana_po_polsku() {
        SrodowiskoBazy s;
        ustawPlik(s, "\xc5\x81\xc3\xb3"
                     "d\xc5\xba\r\nzupa\r\nLas\r\nbaba\r\n");
        const SzybkieOpisy opisy(s.folder.sciezki(), *s.magazyn.ustawienia);
        // Sorted in Polish order without regard to case, so capitalised and accented entries fall
        // among the lowercase ones.
        QCOMPARE(opisy.wpisy(), (QStringList{"baba", "Las", "Łódź", "zupa"}));
        // Plik skopiowany do folderu danych bez zmian; porządek trafia do niego dopiero przy zapisie.
        QCOMPARE(czytajPlik(plik(s)), QByteArray("\xc5\x81\xc3\xb3"
                                                 "d\xc5\xba\r\nzupa\r\nLas\r\nbaba\r\n"));
        // With no stored reaction the default is Pytaj, and it is also written to the file as
        // "pytaj".
        QCOMPARE(opisy.zapisanaReakcja(), SzybkieOpisy::Reakcja::Pytaj);
        QCOMPARE(s.magazyn.ustawienia->INI.czytajTekst(Ustawienia::SEKCJA, QStringLiteral("OpisReakcja_"), {}),
                 QStringLiteral("pytaj"));
    }

    void dodawanie_i_usuwanie() {
        SrodowiskoBazy s;
        ustawPlik(s, "Apteka\r\nKino\r\n");
        SzybkieOpisy opisy(s.folder.sciezki(), *s.magazyn.ustawienia);
        // A duplicate that differs only in case is refused with -1. The new entry returns its
        // sorted index 1, which moves Kino to index 2.
        QCOMPARE(opisy.dodaj(QStringLiteral("APTEKA")), -1);
        QCOMPARE(opisy.dodaj(QStringLiteral("ćwiczenia")), 1);
        QCOMPARE(opisy.indeks(QStringLiteral("kino")), 2);
        // Index 0 drops Apteka; index 7 lies past the end and changes nothing.
        opisy.usun(0);
        opisy.usun(7); // poza listą: nic
        opisy.zapisz();
        QCOMPARE(czytajPlik(plik(s)), QByteArray("\xc4\x87wiczenia\r\nKino\r\n"));
        opisy.usun(0);
        opisy.usun(0);
        opisy.zapisz();
        // Removing both entries leaves an empty list, which is saved as an empty file.
        QCOMPARE(czytajPlik(plik(s)), QByteArray());
    }

    void reakcja_po_zapisie_data() {
        // reakcja is cast to SzybkieOpisy::Reakcja, and pytania is how many times the asking
        // callback must run.
        QTest::addColumn<int>("reakcja");
        QTest::addColumn<QString>("opis");
        QTest::addColumn<bool>("odpowiedz");
        QTest::addColumn<int>("pytania");
        QTest::addColumn<QByteArray>("plikPo");
        const QByteArray bez = "Kino\r\n";
        const QByteArray z = "Basen\r\nKino\r\n";
        QTest::newRow("pytaj: tak") << 0 << "Basen" << true << 1 << z;
        QTest::newRow("pytaj: nie") << 0 << "Basen" << false << 1 << bez;
        // A match that differs only in case counts as already present, so no question is asked.
        QTest::newRow("pytaj: inna wielkość liter") << 0 << "KINO" << true << 0 << bez;
        QTest::newRow("dodawaj") << 1 << "Basen" << false << 0 << z;
        QTest::newRow("dodawaj: już jest") << 1 << "kino" << false << 0 << bez;
        QTest::newRow("nic") << 2 << "Basen" << true << 0 << bez;
        // A description spanning two lines is not added, even when adding is automatic.
        QTest::newRow("opis w dwóch wierszach") << 1 << "Basen\nrano" << true << 0 << bez;
    }

    void reakcja_po_zapisie() {
        QFETCH(int, reakcja);
        QFETCH(QString, opis);
        QFETCH(bool, odpowiedz);
        QFETCH(int, pytania);
        QFETCH(QByteArray, plikPo);
        SrodowiskoBazy s;
        ustawPlik(s, "Kino\r\n");
        SzybkieOpisy opisy(s.folder.sciezki(), *s.magazyn.ustawienia);
        int zadane = 0;
        const bool dodano = opisy.poZapisieZdarzenia(opis, SzybkieOpisy::Reakcja(reakcja), [&] {
            ++zadane;
            return odpowiedz;
        });
        QCOMPARE(zadane, pytania);
        // The return value must be true exactly when the file grew beyond the 6 bytes of
        // "Kino\r\n".
        QCOMPARE(dodano, plikPo.size() > 6);
        QCOMPARE(czytajPlik(plik(s)), plikPo);
    }

    void zapamietana_reakcja() {
        SrodowiskoBazy s;
        {
            // The inner scope destroys this object before the settings file is read back.
            SzybkieOpisy opisy(s.folder.sciezki(), *s.magazyn.ustawienia);
            opisy.zapiszReakcje(SzybkieOpisy::Reakcja::Nic);
        }
        Ustawienia zPliku(s.folder.sciezki().dane(QStringLiteral("ustawienia.ini")));
        QCOMPARE(zPliku.INI.czytajTekst(Ustawienia::SEKCJA, QStringLiteral("OpisReakcja_"), {}), QStringLiteral("nic"));
        zPliku.zapewnijIOdczytaj(Ustawienia::Grupa::OknoGlowne);
        QCOMPARE(SzybkieOpisy(s.folder.sciezki(), zPliku).zapisanaReakcja(), SzybkieOpisy::Reakcja::Nic);
        // Nieznana wartość zostawia pytanie.
        zPliku.ustaw(&Ustawienia::OpisReakcja, QStringLiteral("zawsze"));
        QCOMPARE(SzybkieOpisy(s.folder.sciezki(), zPliku).zapisanaReakcja(), SzybkieOpisy::Reakcja::Pytaj);
    }
};

QTEST_GUILESS_MAIN(TestSzybkieOpisy)
#include "tst_szybkie_opisy.moc"
