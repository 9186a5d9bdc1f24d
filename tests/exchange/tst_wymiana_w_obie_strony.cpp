/*
 * Round-trip tests for calendar exchange: events are written to an .ics file by EksportKalendarza
 * and read back by ImportZdarzen, and the tests compare database rows, import item states and
 * single properties of the exported text. The Wymiana fixture seeds a database under a fixed
 * clock, and its eksportuj writes into a temporary folder. wlasnosc pulls one property of one
 * event out of an exported file. Each test keeps the same order: seed, export, optionally edit the
 * file or a row, then wczytaj and importuj on a fresh ImportZdarzen.
 */
#include "SrodowiskoBazy.h"
#include "exchange/EksportKalendarza.h"
#include "exchange/ImportZdarzen.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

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

    // Baza z wpisami zapisanymi jak z edytora (imieniny z rokiem wpisania, nie 1970 eksportu) i jednym
    // wierszem starszej wersji, bez tożsamości; eksport do folderu tymczasowego.
    struct Wymiana : SrodowiskoBazy {
        // Holds every exported file of one fixture and is removed together with it.
        QTemporaryDir katalog;
        Wymiana() {
            // The clock is set before any entry is added, because unchanged entries are later
            // expected to export LAST-MODIFIED 20261216T110000Z, which is TERAZ in Polish winter
            // time (UTC+1) converted to UTC.
            zegar.ustaw(TERAZ);
            // Entries go through zdarzenia.dodaj, while the Ślub row below goes through
            // wstawWiersz, so that exactly one row has no identity.
            const auto wpis = [this](const char* opis, QDate data, QLatin1String rodzaj, QLatin1String usun) {
                Zdarzenie z = Zdarzenie::wDniu(QString::fromUtf8(opis), rodzaj, data);
                z.przyp = Przyp::Tak;
                z.usun = usun;
                z.data_dodania = QStringLiteral("2026-01-05 10:00:00");
                if (rodzaj == Rodzaj::Imieniny) {
                    // The date column takes year 1604 with the entry's own month and day, and rok
                    // keeps 2026. For Lutego (2024-02-29) this gives 29 February 1604, which
                    // exists because 1604 is a leap year.
                    z.data = QStringLiteral("1604-%1-%2").arg(z.miesiac, z.dzien);
                    z.rok = QStringLiteral("2026");
                }
                magazyn.zdarzenia.dodaj(z);
            };
            wpis("Ala Nowak", QDate(1990, 6, 16), Rodzaj::Urodziny, QLatin1String(""));
            wpis("Anny", QDate(2026, 7, 26), Rodzaj::Imieniny, QLatin1String(""));
            wpis("Lutego", QDate(2024, 2, 29), Rodzaj::Imieniny, QLatin1String(""));
            wpis("Czynsz", QDate(2026, 12, 28), Rodzaj::Przypomnienie, Usun::CoMiesiac);
            Zdarzenie stary;
            stary.opis = QStringLiteral("Ślub");
            stary.data = QStringLiteral("2010-05-15");
            stary.rodzaj = Rodzaj::Rocznice;
            stary.data_dodania = QStringLiteral("2015-01-01 09:00:00");
            // Writes the row directly, bypassing the path that creates an identity.
            wstawWiersz(magazyn.zapytania, stary);
        }
        QString eksportuj(const QString& nazwa) {
            const QString plik = katalog.filePath(nazwa);
            // The returned count of written events is ignored here; only the path is handed back.
            EksportKalendarza(3, zegar.teraz()).zapisz(magazyn.zdarzenia, plik);
            return plik;
        }
        qint64 id(const QString& opis) {
            // opis is pasted into the SQL text as is, so it must not contain an apostrophe. When
            // no row matches, value(0) is empty and the result is 0.
            return kolumna(QStringLiteral("SELECT id FROM lumo WHERE opis = '%1'").arg(opis)).value(0).toLongLong();
        }
    };
    // Wartość własności zdarzenia o danym opisie w tekście pliku .ics.
    static QString wlasnosc(const QString& plik, const QString& opis, const QString& nazwa) {
        // The file is cut at each BEGIN:VEVENT, and a piece matches only on a whole SUMMARY line
        // ending in CRLF, so "Ala" would not match "Ala Nowak".
        for (const QString& zdarzenie : QString::fromUtf8(czytajPlik(plik)).split(QStringLiteral("BEGIN:VEVENT"))) {
            if (zdarzenie.contains(QStringLiteral("\r\nSUMMARY:") + opis + QStringLiteral("\r\n"))) {
                // The property name must be followed directly by a colon, so a line carrying
                // parameters is not found. The value runs up to the next CR. A missing event or
                // property gives an empty string.
                return QRegularExpression(QStringLiteral("\r\n") + nazwa + QStringLiteral(":([^\r]*)\r\n"))
                    .match(zdarzenie)
                    .captured(1);
            }
        }
        return {};
    }

private slots:
    // The source rows are written directly, exported, and then imported into a target emptied of
    // the compared kinds. The two tables must then read the same under KOLUMNY.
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
        // The notes contain a semicolon, commas, a newline and a backslash, which the .ics text
        // has to escape. Year 1604 marks an unknown year, and the rows carry several usun values
        // with and without an hour.
        const Wpis wpisy[] = {
            {"Ala Nowak", "1990-06-16", "Urodziny", "", "", "tak", "lubi; kawę, herbatę\nkwiaty \\ bez"},
            {"Bez roku", "1604-08-20", "Urodziny", "", "", "tak", ""},
            {"Luty", "1992-02-29", "Urodziny", "", "", "tak", ""},
            {"Anny", "1604-07-26", "Imieniny", "", "", "tak", ""},
            {"Ślub", "2010-05-15", "Rocznice", "", "", "nie", ""},
            {"Przegląd auta", "2027-03-10", "Przypomnienie", "nie", "", "tak", ""},
            {"Czynsz", "2026-12-28", "Przypomnienie", "n01", "09:30", "tak", ""},
            {"Kwartalne", "2026-12-31", "Przypomnienie", "n03", "", "nie", ""},
            {"Rata", "2026-12-29", "Przypomnienie", "n01", "", "nie", ""},
            {"Abonament", "2026-11-30", "Przypomnienie", "n02", "", "nie", ""},
            {"Faktury", "2026-10-31", "Przypomnienie", "n01", "08:00", "tak", ""},
            {"Dentysta", "2027-01-05", "Przypomnienie", "tak", "14:15", "tak", "gabinet 3"},
        };
        for (const Wpis& w : wpisy) {
            Zdarzenie z;
            z.opis = QString::fromUtf8(w.opis);
            z.data = QString::fromLatin1(w.data);
            z.rodzaj = QString::fromLatin1(w.rodzaj);
            // rok is the first four characters of data, for example "1604" for Bez roku.
            z.rok = z.data.left(4);
            z.usun = QString::fromLatin1(w.usun);
            z.godzina = QString::fromLatin1(w.godzina);
            z.przyp = QString::fromLatin1(w.przyp);
            z.opis2 = QString::fromUtf8(w.uwagi);
            wstawWiersz(zrodlo.magazyn.zapytania, z);
        }
        QTemporaryDir katalog;
        const QString plik = katalog.filePath(QStringLiteral("eksport.ics"));
        // The export count must equal the twelve rows of the array.
        QCOMPARE(EksportKalendarza(3, TERAZ).zapisz(zrodlo.magazyn.zdarzenia, plik), 12);

        SrodowiskoBazy cel;
        cel.zegar.ustaw(TERAZ);
        // Removes the target's rows of the four compared kinds, so every imported entry counts as
        // new and dodane has to reach exactly 12.
        cel.magazyn.zapytania.wykonaj(QStringLiteral("DELETE FROM lumo WHERE rodzaj IN ('Urodziny', 'Imieniny', "
                                                     "'Rocznice', 'Przypomnienie')"));
        ImportZdarzen import(cel.magazyn.baza, cel.magazyn.zdarzenia, cel.zegar);
        import.wczytaj(plik);
        QCOMPARE(import.importuj().dodane, 12);
        // KOLUMNY leaves out id, which differs between the two databases, and orders by opis, so
        // the lists compare row by row.
        QCOMPARE(cel.wierszeTekstem(KOLUMNY), zrodlo.wierszeTekstem(KOLUMNY));
    }

    // Własny eksport wczytany z powrotem do tej samej bazy nic nie dodaje: z UID-ami trafia po nich, a plik
    // bez UID-ów po opisie i dniu (imieniny bez roku).
    void ponownyImportWlasnegoEksportuNicNieDodaje_data() {
        QTest::addColumn<bool>("zUidami");
        QTest::newRow("po UID-ach") << true;
        QTest::newRow("po opisie i dniu") << false;
    }
    void ponownyImportWlasnegoEksportuNicNieDodaje() {
        QFETCH(bool, zUidami);
        // With zUidami false, every CRLF plus UID line is stripped, and the check below confirms
        // none is left, so matching has to fall back to description and day.
        Wymiana s;
        const QString plik = s.eksportuj(QStringLiteral("eksport.ics"));
        if (!zUidami) {
            QString bez = QString::fromUtf8(czytajPlik(plik));
            bez.remove(QRegularExpression(QStringLiteral("\r\nUID:[^\r]*")));
            zapiszPlik(plik, bez.toUtf8());
            QVERIFY(!bez.contains(QStringLiteral("UID:")));
        }
        // Snapshot of every column of every row, including the Ślub row that has no identity.
        const QStringList przed = s.wierszeTekstem(QStringLiteral("SELECT * FROM lumo ORDER BY id"));

        ImportZdarzen import(s.magazyn.baza, s.magazyn.zdarzenia, s.zegar);
        import.wczytaj(plik);
        // All five seeded rows are exported, the identity-less one included.
        QCOMPARE(import.pozycje().size(), size_t(5));
        for (const ImportZdarzen::Pozycja& p : import.pozycje()) {
            // Each item must already be present, unchanged and left unselected; the description is
            // the failure message.
            QVERIFY2(p.juzJest && !p.zmieniona && !p.zaznaczona, qPrintable(p.wpis.opis));
        }
        const ImportZdarzen::Wynik wynik = import.importuj();
        // Neither an added nor a changed row is allowed, and the table must stay byte for byte the
        // same.
        QCOMPARE(wynik.dodane + wynik.zmienione, 0);
        QCOMPARE(s.wierszeTekstem(QStringLiteral("SELECT * FROM lumo ORDER BY id")), przed);
    }

    // Zmieniony wpis wychodzi w następnym eksporcie z tym samym UID-em i późniejszym LAST-MODIFIED (UTC).
    void zmienionyWpisMaTenSamUidINowszaZmiane() {
        Wymiana s;
        const QString przed = s.eksportuj(QStringLiteral("przed.ics"));
        // Local 18:45:10 on 20 December is expected below as 17:45:10 UTC.
        s.zegar.ustaw(QDateTime(QDate(2026, 12, 20), QTime(18, 45, 10)));
        // The loaded entry is dereferenced without a check, so Anny must exist.
        Zdarzenie z = *s.magazyn.zdarzenia.wczytaj(s.id(QStringLiteral("Anny")));
        z.opis2 = QStringLiteral("kwiaty");
        QVERIFY(s.magazyn.zdarzenia.zmien(z));
        const QString po = s.eksportuj(QStringLiteral("po.ics"));

        const QString uid = wlasnosc(przed, QStringLiteral("Anny"), QStringLiteral("UID"));
        QVERIFY(!uid.isEmpty());
        // Editing the row keeps its UID across exports.
        QCOMPARE(wlasnosc(po, QStringLiteral("Anny"), QStringLiteral("UID")), uid);
        // Dodany przez bramę 16 grudnia o 12:00 czasu polskiego, zmieniony 20 grudnia o 18:45:10.
        QCOMPARE(wlasnosc(przed, QStringLiteral("Anny"), QStringLiteral("LAST-MODIFIED")),
                 QStringLiteral("20261216T110000Z"));
        QCOMPARE(wlasnosc(po, QStringLiteral("Anny"), QStringLiteral("LAST-MODIFIED")),
                 QStringLiteral("20261220T174510Z"));
        // The untouched entry keeps the time of its addition.
        QCOMPARE(wlasnosc(po, QStringLiteral("Ala Nowak"), QStringLiteral("LAST-MODIFIED")),
                 QStringLiteral("20261216T110000Z"));
    }

    // Wpis pliku o znanym UID-zie ze zmienionym tekstem jest "zmienione", zaznaczony, a zapis zmienia ten
    // wiersz (ten sam UID, licznik w górę), zamiast dopisać nowy.
    void znanyUidZeZmianaZmieniaTenWiersz() {
        Wymiana s;
        const QString plik = s.eksportuj(QStringLiteral("eksport.ics"));
        QString tekst = QString::fromUtf8(czytajPlik(plik));
        QVERIFY(tekst.contains(QStringLiteral("SUMMARY:Ala Nowak\r\n")));
        // Only SUMMARY changes while the UID stays, so the import has to match by UID and then see
        // a different text.
        tekst.replace(QStringLiteral("SUMMARY:Ala Nowak\r\n"), QStringLiteral("SUMMARY:Alicja Nowak\r\n"));
        zapiszPlik(plik, tekst.toUtf8());
        const qint64 id = s.id(QStringLiteral("Ala Nowak"));
        // The UID and the row count are taken before the import, to check afterwards that the same
        // row was rewritten.
        const QString uid = s.kolumna(QStringLiteral("SELECT uid FROM tozsamosc WHERE id = %1").arg(id)).value(0);
        const int wierszy = s.kolumna(QStringLiteral("SELECT count(*) FROM lumo")).value(0).toInt();

        ImportZdarzen import(s.magazyn.baza, s.magazyn.zdarzenia, s.zegar);
        import.wczytaj(plik);
        QStringList stany;
        for (const ImportZdarzen::Pozycja& p : import.pozycje()) {
            // Each item becomes "opis|state|selected|existing id". "już jest" wins over
            // "zmienione", and istniejacy is printed only for a changed item, otherwise 0.
            stany.append(QStringLiteral("%1|%2|%3|%4")
                             .arg(p.wpis.opis)
                             .arg(p.juzJest     ? QStringLiteral("już jest")
                                  : p.zmieniona ? QStringLiteral("zmienione")
                                                : QString())
                             .arg(p.zaznaczona ? QStringLiteral("tak") : QStringLiteral("nie"))
                             .arg(p.zmieniona ? p.istniejacy : 0));
        }
        // On failure the message lists every item's state.
        QVERIFY2(stany.contains(QStringLiteral("Alicja Nowak|zmienione|tak|%1").arg(id)), qPrintable(stany.join(u',')));
        QCOMPARE(import.zaznaczone(), 1);

        // One minute after TERAZ, which the identity's zmieniono must show as 2026-12-16 12:01:00.
        s.zegar.ustaw(TERAZ.addSecs(60));
        const ImportZdarzen::Wynik wynik = import.importuj();
        QCOMPARE(wynik.zmienione, 1);
        QCOMPARE(wynik.dodane, 0);
        // The row count is unchanged, so the change updated a row instead of appending one.
        QCOMPARE(s.kolumna(QStringLiteral("SELECT count(*) FROM lumo")).value(0).toInt(), wierszy);
        QCOMPARE(s.wierszeTekstem(QStringLiteral("SELECT l.opis, t.uid, t.licznik, t.zmieniono FROM lumo l JOIN "
                                                 "tozsamosc t ON t.id = l.id WHERE l.id = %1")
                                      .arg(id)),
                 QStringList{QStringLiteral("Alicja Nowak|%1|1|2026-12-16 12:01:00").arg(uid)});
        // Po zapisie ten wpis już jest w bazie taki jak w pliku.
        QVERIFY(std::ranges::all_of(import.pozycje(), [](const ImportZdarzen::Pozycja& p) { return p.juzJest; }));
    }
};

// The test needs no widgets, so it runs without a GUI application.
QTEST_GUILESS_MAIN(TestWymianaWObieStrony)
#include "tst_wymiana_w_obie_strony.moc"
