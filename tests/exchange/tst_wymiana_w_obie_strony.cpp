#include "SrodowiskoBazy.h"
#include "exchange/EksportKalendarza.h"
#include "exchange/ImportZdarzen.h"

#include <QTemporaryDir>
#include <QTest>

// Eksport do .ics i import tego pliku do pustej bazy dają te same wiersze: każdy rodzaj, cykle,
// godziny, uwagi ze znakami specjalnymi, 29 lutego i rok nieznany.
class TestWymianaWObieStrony : public QObject {
    Q_OBJECT

    static inline const QDateTime TERAZ{QDate(2026, 12, 16), QTime(12, 0)};
    // Rok imienin nic nie znaczy (edytor wpisuje tam rok z pola daty): porównujemy bez niego.
    static inline const QString KOLUMNY =
        QStringLiteral("SELECT opis, data, rodzaj, iif(rodzaj = 'Imieniny', '', rok), miesiac, dzien, przyp, usun, "
                       "zapas1, opis2 FROM lumo "
                       "WHERE rodzaj IN ('Urodziny', 'Imieniny', 'Rocznice', 'Przypomnienie') AND "
                       "ifnull(usun, '') <> 'gen' ORDER BY opis");

private slots:
    void eksportIImportDajaTeSameWiersze() {
        SrodowiskoBazy zrodlo;
        zrodlo.zegar.ustaw(TERAZ);
        struct Wpis {
            const char* opis;
            const char* data;
            const char* rodzaj;
            const char* usun;
            const char* godzina;
            const char* przyp;
            const char* uwagi;
        };
        const Wpis wpisy[] = {
            {"Ala Nowak", "1990-06-16", "Urodziny", "", "", "tak", "lubi; kawę, herbatę\nkwiaty \\ bez"},
            {"Bez roku", "1604-08-20", "Urodziny", "", "", "tak", ""},
            {"Luty", "1992-02-29", "Urodziny", "", "", "tak", ""},
            {"Anny", "1604-07-26", "Imieniny", "", "", "tak", ""},
            {"Ślub", "2010-05-15", "Rocznice", "", "", "nie", ""},
            {"Przegląd auta", "2027-03-10", "Przypomnienie", "nie", "", "tak", ""},
            {"Czynsz", "2026-12-28", "Przypomnienie", "n01", "09:30", "tak", ""},
            {"Kwartalne", "2026-12-31", "Przypomnienie", "n03", "", "nie", ""},
            {"Dentysta", "2027-01-05", "Przypomnienie", "tak", "14:15", "tak", "gabinet 3"},
        };
        for (const Wpis& w : wpisy) {
            Zdarzenie z;
            z.opis = QString::fromUtf8(w.opis);
            z.data = QString::fromLatin1(w.data);
            z.rodzaj = QString::fromLatin1(w.rodzaj);
            z.rok = z.data.left(4);
            z.usun = QString::fromLatin1(w.usun);
            z.zapas1 = QString::fromLatin1(w.godzina);
            z.przyp = QString::fromLatin1(w.przyp);
            z.opis2 = QString::fromUtf8(w.uwagi);
            wstawWiersz(zrodlo.magazyn.zapytania, z);
        }
        QTemporaryDir katalog;
        const QString plik = katalog.filePath(QStringLiteral("eksport.ics"));
        QCOMPARE(EksportKalendarza(3, TERAZ).zapisz(zrodlo.magazyn.zdarzenia, plik), 9);

        SrodowiskoBazy cel;
        cel.zegar.ustaw(TERAZ);
        cel.magazyn.zapytania.wykonaj(QStringLiteral("DELETE FROM lumo WHERE rodzaj IN ('Urodziny', 'Imieniny', "
                                                     "'Rocznice', 'Przypomnienie')"));
        ImportZdarzen import(cel.magazyn.baza, cel.magazyn.zdarzenia, cel.zegar);
        import.wczytaj(plik);
        QCOMPARE(import.importuj().dodane, 9);
        QCOMPARE(cel.wierszeTekstem(KOLUMNY), zrodlo.wierszeTekstem(KOLUMNY));
    }
};

QTEST_GUILESS_MAIN(TestWymianaWObieStrony)
#include "tst_wymiana_w_obie_strony.moc"
