/*
 * Tests the event import against a real database, driving it with sample files, hand-built
 * calendar and contact texts, and broken files. Each test sets the database clock to TERAZ so that
 * "past" and "future" are measured from 16 December 2026 and saved rows can be found by their
 * insertion time. The usual path is: construct ImportZdarzen, call wczytaj to build the preview of
 * entries, optionally change entries, then call importuj to write the selected ones. Some tests
 * stop after wczytaj and check the preview; others check the saved rows, the result counts, the
 * plain-text report of the import without preview, or the error raised by a bad file.
 */
#include "SrodowiskoBazy.h"
#include "core/Blad.h"
#include "exchange/ImportBezPodgladu.h"
#include "exchange/ImportVCard.h"
#include "exchange/ImportZdarzen.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Import z plików w kształtach, jakie zapisują programy pocztowe, kalendarze i telefony: każdy plik
// przez prawdziwą bazę, wiersz po wierszu; zły plik nie zmienia w pliku bazy ani bajtu.
class TestImportZdarzen : public QObject {
    Q_OBJECT

    static inline const QDateTime TERAZ{QDate(2026, 12, 16), QTime(12, 0)};
    // Only rows whose insertion time equals TERAZ are selected, so each test sees just what its
    // own import wrote, in insertion order by id. The expected strings in the tests join these ten
    // columns with '|' in exactly this order.
    static inline const QString KOLUMNY =
        QStringLiteral("SELECT opis, data, rodzaj, rok, miesiac, dzien, przyp, usun, zapas1, opis2 FROM lumo "
                       "WHERE data_dodania = '2026-12-16 12:00:00' ORDER BY id");

    // NOTULNIK_PLIKI_IMPORTU is a compile-time macro naming the folder that holds the sample
    // files.
    static QString plik(const QString& nazwa) { return QStringLiteral(NOTULNIK_PLIKI_IMPORTU "/") + nazwa; }

    static QStringList zapisane(SrodowiskoBazy& s) { return s.wierszeTekstem(KOLUMNY); }

    // Plik kalendarza z tymi zdarzeniami w folderze; zwraca jego ścieżkę.
    static QString kalendarz(const QTemporaryDir& katalog, const QByteArray& zdarzenia) {
        // The name is fixed, so calling this twice with the same folder overwrites the earlier
        // calendar.
        const QString sciezka = katalog.filePath(QStringLiteral("kalendarz.ics"));
        // Only the calendar envelope is added. The caller supplies complete
        // BEGIN:VEVENT…END:VEVENT blocks, each line ending in CRLF.
        zapiszPlik(sciezka, "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n" + zdarzenia + "END:VCALENDAR\r\n");
        return sciezka;
    }

    // Kontakt vCard 3.0 z podanymi wierszami między nazwą a końcem.
    static QByteArray kontakt(const QByteArray& nazwa, const QByteArray& wiersze, const QByteArray& wersja = "3.0") {
        // Each line in wiersze must already end with CRLF, because END:VCARD is appended directly
        // after them.
        return "BEGIN:VCARD\r\nVERSION:" + wersja + "\r\nFN:" + nazwa + "\r\n" + wiersze + "END:VCARD\r\n";
    }

    // Plik kontaktów na dysku i import do prawdziwej bazy, jeszcze niewczytany.
    struct PlikKontaktow {
        // The members are initialised in declaration order, so the database and folder exist
        // before sciezka and import use them; reordering the fields would break this.
        SrodowiskoBazy s;
        QTemporaryDir katalog;
        // The path refers to the temporary folder, and the file disappears when the struct is
        // destroyed.
        QString sciezka = katalog.filePath(QStringLiteral("kontakty.vcf"));
        ImportZdarzen import{s.magazyn.baza, s.magazyn.zdarzenia, s.zegar};

        // Sets the clock and writes the file, but leaves wczytaj to the test so that the test can
        // time it or catch its errors.
        explicit PlikKontaktow(const QByteArray& tresc) {
            s.zegar.ustaw(TERAZ);
            zapiszPlik(sciezka, tresc);
        }
    };

    // Złamana wartość base64: wiersze po 75 znaków zaczęte odstępem.
    static QByteArray base64Zlamane(qsizetype bajtow) {
        // Base64 of n bytes has 4·ceil(n/3) characters. For example, 300 bytes give 400
        // characters, which become five lines of 75 characters and one of 25.
        const QByteArray dane = QByteArray(bajtow, '\xAB').toBase64();
        QByteArray wynik;
        for (qsizetype i = 0; i < dane.size(); i += 75) {
            // The leading space makes every piece a continuation line, so the result must follow a
            // property line that ends right after its colon.
            wynik += ' ' + dane.mid(i, 75) + "\r\n";
        }
        return wynik;
    }

private slots:
    // The columns are the sample file name, the expected saved rows, and how many entries the file
    // has that the import skips.
    void plikiProgramow_data() {
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QStringList>("wiersze");
        QTest::addColumn<int>("pominiete");
        // opis|data|rodzaj|rok|miesiac|dzien|przyp|usun|zapas1|opis2
        QTest::newRow("Thunderbird: godzina ze strefy, co miesiąc; co tydzień i seria z końcem pominięte")
            << "thunderbird.ics"
            << QStringList{"Wizyta u dentysty|2027-01-15|Przypomnienie|2027|01|15|tak|tak|09:30|Gabinet na Długiej, "
                           "pokój 4",
                           "Czynsz|2026-01-10|Przypomnienie|2026|01|10|nie|n01||"}
            << 2;
        QTest::newRow("Evolution: urodziny z kategorii, czas UTC, co kwartał; kilka dni pominięte")
            << "evolution.ics"
            << QStringList{"Marek|1980-07-04|Urodziny|1980|07|04|nie|||",
                           "Przegląd samochodu|2027-03-01|Przypomnienie|2027|03|01|nie|tak|09:00|",
                           "Podatek kwartalny|2026-03-31|Przypomnienie|2026|03|31|nie|n03||"}
            << 1;
        QTest::newRow("KOrganizer: znacznik urodzin kontaktu, rocznica; codzienne pominięte")
            << "korganizer.ics"
            << QStringList{"Alicja Zając|1975-03-15|Urodziny|1975|03|15|nie|||",
                           "Ślub Alicji i Tomasza|2000-08-26|Rocznice|2000|08|26|nie|||"}
            << 1;
        QTest::newRow("Google: kalendarz urodzin, strefa bez VTIMEZONE; kilka dat i zmiana wystąpienia pominięte")
            << "google.ics"
            << QStringList{"Urodziny: Katarzyna Lis|1992-04-20|Urodziny|1992|04|20|nie|||",
                           "Rozmowa z Nowym Jorkiem|2027-05-05|Przypomnienie|2027|05|05|nie|tak|16:00|"}
            << 2;
        // The name-day row keeps 1604 in data but the current year 2026 in rok, unlike the
        // year-less birthday rows, which carry 1604 in both.
        QTest::newRow("eksport tego programu: rodzaj z kategorii, 29 lutego, rok nieznany, alarm")
            << "eksport_programu.ics"
            << QStringList{"Jan Kowalski|1990-05-12|Urodziny|1990|05|12|tak|||lubi kawę\nbez cukru",
                           "Ślub|1992-02-29|Rocznice|1992|02|29|nie|||",
                           "Babcia Ela|1604-01-01|Urodziny|1604|01|01|tak|||",
                           "Jana|1604-06-23|Imieniny|2026|06|23|nie|||",
                           "Wymiana opon|2026-11-11|Przypomnienie|2026|11|11|nie|nie||"}
            << 0;
        // Year-less birthdays appear in the expected rows with year 1604, here for "--MMDD"
        // values.
        QTest::newRow("telefon vCard 2.1: QUOTED-PRINTABLE UTF-8 ze złamaniem, --MMDD bez roku")
            << "telefon_21_utf8.vcf"
            << QStringList{"Łukasz Żółć|1985-03-12|Urodziny|1985|03|12|tak|||",
                           "Jadwiga Wróbel|1604-07-04|Urodziny|1604|07|04|tak|||"}
            << 0;
        QTest::newRow("telefon vCard 2.1: Windows-1250, bez FN, rocznica X-MS-ANNIVERSARY")
            << "telefon_21_cp1250.vcf"
            << QStringList{"Grażyna Ślęzak|1962-08-15|Urodziny|1962|08|15|tak|||",
                           "Grażyna Ślęzak|1988-05-21|Rocznice|1988|05|21|tak|||"}
            << 0;
        QTest::newRow("telefon vCard 2.1: CHARSET bez wartości")
            << "telefon_21_charset_bez_wartosci.vcf"
            << QStringList{"Jan Kowalski|1980-01-01|Urodziny|1980|01|01|tak|||"} << 0;
        QTest::newRow("Google Contacts vCard 3.0: --MM-DD, X-ANNIVERSARY, kontakt bez dat")
            << "google_30.vcf"
            << QStringList{"Zofia Kowalska-Nowak|1604-05-17|Urodziny|1604|05|17|tak|||",
                           "Zofia Kowalska-Nowak|2011-09-03|Rocznice|2011|09|03|tak|||"}
            << 0;
        QTest::newRow("Apple vCard 3.0: rok pominięty 1604, X-ABDATE z etykietą rocznicy")
            << "apple_30.vcf"
            << QStringList{"Piotr Wiśniewski|1604-02-29|Urodziny|1604|02|29|tak|||",
                           "Piotr Wiśniewski|2005-06-11|Rocznice|2005|06|11|tak|||"}
            << 0;
        QTest::newRow("Evolution i KAddressBook vCard 3.0: rocznice w polach rozszerzeń, data z godziną")
            << "evolution_kaddressbook_30.vcf"
            << QStringList{"Anna Dąbrowska|1970-10-20|Urodziny|1970|10|20|tak|||",
                           "Anna Dąbrowska|2001-09-15|Rocznice|2001|09|15|tak|||",
                           "Marek Zięba|1978-12-24|Urodziny|1978|12|24|tak|||",
                           "Marek Zięba|2003-04-05|Rocznice|2003|04|05|tak|||"}
            << 0;
        QTest::newRow("Thunderbird vCard 4.0: BDAY, ANNIVERSARY, --MMDD")
            << "thunderbird_40.vcf"
            << QStringList{"Tomasz Król|1990-01-01|Urodziny|1990|01|01|tak|||",
                           "Tomasz Król|2015-06-20|Rocznice|2015|06|20|tak|||",
                           "Ewa Świątek|1604-11-30|Urodziny|1604|11|30|tak|||"}
            << 0;
    }
    // Reads and saves in one go, relying on every readable entry being selected by default, since
    // no selection is changed here.
    void plikiProgramow() {
        QFETCH(QString, nazwa);
        QFETCH(QStringList, wiersze);
        QFETCH(int, pominiete);
        SrodowiskoBazy s;
        s.zegar.ustaw(TERAZ);
        ImportZdarzen import(s.magazyn.baza, s.magazyn.zdarzenia, s.zegar);
        import.wczytaj(plik(nazwa));
        // The count of added entries must equal the number of expected rows, so each saved row is
        // counted once and skipped entries are counted separately.
        const ImportZdarzen::Wynik wynik = import.importuj();
        QCOMPARE(zapisane(s), wiersze);
        QCOMPARE(wynik.dodane, wiersze.size());
        QCOMPARE(wynik.pominiete, pominiete);
    }

    // Wiersze złamane w dowolnym miejscu, także przed ":", jak zapisują je kalendarze i telefony: plik
    // przechodzi, a wartości są złożone bez odstępu złamania.
    void zlamaneWiersze_data() {
        // The file is written under the given name so that its extension matches its content,
        // either a calendar or a contact file.
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QByteArray>("tresc");
        QTest::addColumn<QStringList>("wiersze");
        // opis|data|rodzaj|rok|miesiac|dzien|przyp|usun|zapas1|opis2
        QTest::newRow("uczestnik złamany w parametrach")
            << "google.ics"
            << QByteArray("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20270110\r\n"
                          "ATTENDEE;CUTYPE=INDIVIDUAL;ROLE=REQ-PARTICIPANT;PARTSTAT=ACCEPTED;CN=Jan Kowa\r\n"
                          " lski;X-NUM-GUESTS=0:mailto:jan@example.com\r\nSUMMARY:Zebranie\r\nEND:VEVENT\r\n"
                          "END:VCALENDAR\r\n")
            << QStringList{"Zebranie|2027-01-10|Przypomnienie|2027|01|10|nie|tak||"};
        // With LF-only line ends, the continuation " :2.0" joins onto "VERSION", which gives back
        // "VERSION:2.0".
        QTest::newRow("wersja złamana tuż przed dwukropkiem, same LF")
            << "mozilla.ics"
            << QByteArray("BEGIN:VCALENDAR\nVERSION\n :2.0\nBEGIN:VEVENT\nDTSTART;VALUE=DATE:20270110\n"
                          "SUMMARY:Zebranie\nEND:VEVENT\nEND:VCALENDAR\n")
            << QStringList{"Zebranie|2027-01-10|Przypomnienie|2027|01|10|nie|tak||"};
        // A tab also marks a continuation. In "  u lekarza" only the first space is the fold
        // marker, so the title becomes "Wizyta u lekarza". The parts "DTST"+"ART" and
        // "Europe/"+"Warsaw" are joined the same way.
        QTest::newRow("nazwa i strefa złamane w środku, wartość z odstępem po złamaniu")
            << "apple.ics"
            << QByteArray(
                   "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nDTST\r\n ART;TZID=Europe/\r\n"
                   "\tWarsaw:20270110T093000\r\nSUMMARY:Wizyta\r\n  u lekarza\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")
            << QStringList{"Wizyta u lekarza|2027-01-10|Przypomnienie|2027|01|10|nie|tak|09:30|"};
        // The parameter value is rebuilt as "date" in lower case, and it must still be accepted as
        // a date.
        QTest::newRow("kontakt: data urodzin złamana przed dwukropkiem")
            << "apple.vcf"
            << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Jan Kowa\r\n lski\r\nBDAY;VALUE=da\r\n te:1985-03-12\r\n"
                          "END:VCARD\r\n")
            << QStringList{"Jan Kowalski|1985-03-12|Urodziny|1985|03|12|tak|||"};
        // After joining, the name is item1.X-ABDATE, and its anniversary meaning comes from the
        // label in the same item1 group.
        QTest::newRow("kontakt: złamana nazwa właściwości z grupą")
            << "telefon.vcf"
            << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ewa\r\nitem1.X-AB\r\n DATE:2005-06-11\r\n"
                          "item1.X-ABLabel:_$!<Anniversary>!$_\r\nEND:VCARD\r\n")
            << QStringList{"Ewa|2005-06-11|Rocznice|2005|06|11|tak|||"};
        // Kodowanie widać dopiero po złożeniu parametrów, a od niego zależy, że "druga" ciągnie wiersz.
        QTest::newRow("kontakt 2.1: QUOTED-PRINTABLE w złamanych parametrach, miękki koniec")
            << "telefon.vcf"
            << QByteArray("BEGIN:VCARD\r\nVERSION:2.1\r\nFN:Ewa\r\nNOTE;ENCODING=QUOTED-\r\n PRINTABLE:pierwsza=\r\n"
                          "druga\r\nBDAY:19850312\r\nEND:VCARD\r\n")
            << QStringList{"Ewa|1985-03-12|Urodziny|1985|03|12|tak|||"};
    }
    // The content is written to disk under the row's name and then read through the same path a
    // user file would take.
    void zlamaneWiersze() {
        QFETCH(QString, nazwa);
        QFETCH(QByteArray, tresc);
        QFETCH(QStringList, wiersze);
        SrodowiskoBazy s;
        s.zegar.ustaw(TERAZ);
        QTemporaryDir katalog;
        zapiszPlik(katalog.filePath(nazwa), tresc);
        ImportZdarzen import(s.magazyn.baza, s.magazyn.zdarzenia, s.zegar);
        import.wczytaj(katalog.filePath(nazwa));
        // Checking the count before the rows gives a clearer failure when nothing was added at
        // all.
        QCOMPARE(import.importuj().dodane, wiersze.size());
        QCOMPARE(zapisane(s), wiersze);
    }

    // Zdarzenia kalendarza, które program zapisuje inaczej niż plik albo wcale: co wraca z czytania
    // (dziś 16.12.2026, zdarzenia w jednym kalendarzu).
    void zdarzeniaKalendarza_data() {
        // The expected strings use the preview fields, not database columns. Their layout is given
        // by the comment inside the data function.
        QTest::addColumn<QByteArray>("zdarzenia");
        QTest::addColumn<QStringList>("wpisy");
        // Each event gets a UID computed from its own properties, so separate events in one row do
        // not share a series unless a row builds matching UIDs, as seria and przeniesione do.
        const auto z = [](const QByteArray& wlasnosci) {
            return "BEGIN:VEVENT\r\nUID:" + QByteArray::number(qHash(wlasnosci)) + "\r\n" + wlasnosci +
                   "END:VEVENT\r\n";
        };
        // opis|data|rodzaj|godzina|usun (tylko do zapisu)|powód pominięcia|uwaga
        QTest::newRow("co rok od przyszłego dnia: przypomnienie co rok, nie rocznica")
            << z("SUMMARY:Przegląd kotła\r\nDTSTART;VALUE=DATE:20270301\r\nRRULE:FREQ=YEARLY\r\n")
            << QStringList{"Przegląd kotła|2027-03-01|Przypomnienie||nie||"};
        QTest::newRow("co rok od dnia, który już był: rocznica")
            << z("SUMMARY:Przegląd kotła\r\nDTSTART;VALUE=DATE:20200301\r\nRRULE:FREQ=YEARLY\r\n")
            << QStringList{"Przegląd kotła|2020-03-01|Rocznica||nie||"};
        QTest::newRow("urodziny od przyszłego dnia: przypomnienie co rok")
            << z("SUMMARY:Urodziny Ani\r\nDTSTART;VALUE=DATE:20270105\r\nRRULE:FREQ=YEARLY\r\n")
            << QStringList{"Urodziny Ani|2027-01-05|Przypomnienie||nie||"};

        // A monthly series starting 10 January 2026. When it is saved, its repetition is stored as
        // "n01". The INTERVAL=3 and INTERVAL=12 rows below give "n03" and "n12".
        const QByteArray czynsz = "SUMMARY:Czynsz\r\nDTSTART;VALUE=DATE:20260110\r\nRRULE:FREQ=MONTHLY\r\n";
        // The excluded day 2027-03-10 is still ahead of TERAZ, and the program cannot skip it, so
        // the whole series is skipped. The row at 235 excludes 2026-03-10, which has already
        // passed, and there the series is kept.
        QTest::newRow("odwołany przyszły dzień serii: seria pominięta")
            << z(czynsz + "EXDATE;VALUE=DATE:20270310\r\n")
            << QStringList{"Czynsz|2026-01-10|Przypomnienie|||seria z odwołanymi dniami, których program nie "
                           "pominie|"};
        // The EXDATE list holds two values. The first is past and the second (2027-01-05) is
        // future; a single future value is enough to skip the series.
        QTest::newRow("odwołany dzień serii z godziną i strefą, jeden z kilku")
            << z("SUMMARY:Basen\r\nDTSTART;TZID=Europe/Warsaw:20260105T180000\r\nRRULE:FREQ=MONTHLY\r\n"
                 "EXDATE;TZID=Europe/Warsaw:20260205T180000,20270105T180000\r\n")
            << QStringList{"Basen|2026-01-05|Przypomnienie|18:00||seria z odwołanymi dniami, których program nie "
                           "pominie|"};
        QTest::newRow("odwołany dzień serii, który już minął: seria zostaje")
            << z(czynsz + "EXDATE;VALUE=DATE:20260310\r\n") << QStringList{"Czynsz|2026-01-10|Przypomnienie||n01||"};
        // When a one-off event excludes its own day, it is treated as cancelled. Excluding a
        // different day, as in the next row, has no effect, and the event is saved with "tak".
        QTest::newRow("jednorazowe z odwołanym swoim dniem") << z("SUMMARY:Zebranie\r\nDTSTART;VALUE=DATE:20270110\r\n"
                                                                  "EXDATE;VALUE=DATE:20270110\r\n")
                                                             << QStringList{"Zebranie|2027-01-10|Przypomnienie|||"
                                                                            "odwołane|"};
        QTest::newRow("jednorazowe z odwołanym innym dniem")
            << z("SUMMARY:Zebranie\r\nDTSTART;VALUE=DATE:20270110\r\nEXDATE;VALUE=DATE:20270111\r\n")
            << QStringList{"Zebranie|2027-01-10|Przypomnienie||tak||"};
        // This event has the same UID as seria, and its RECURRENCE-ID names the 2027-03-10
        // occurrence, which is moved to the 12th.
        const QByteArray przeniesione = "BEGIN:VEVENT\r\nUID:seria-1\r\nSUMMARY:Czynsz (przeniesiony)\r\n"
                                        "RECURRENCE-ID;VALUE=DATE:20270310\r\nDTSTART;VALUE=DATE:20270312\r\n"
                                        "END:VEVENT\r\n";
        const QByteArray seria = "BEGIN:VEVENT\r\nUID:seria-1\r\n" + czynsz + "END:VEVENT\r\n";
        // The following row reverses the order of the two components and expects the same reasons.
        // This shows that the override is matched to its series regardless of which comes first in
        // the file.
        QTest::newRow("przeniesione przyszłe wystąpienie po serii: obie pominięte")
            << seria + przeniesione
            << QStringList{"Czynsz|2026-01-10|Przypomnienie|||seria z przeniesionym albo odwołanym wystąpieniem|",
                           "Czynsz (przeniesiony)|2027-03-12|Przypomnienie|||zmiana jednego wystąpienia serii|"};
        QTest::newRow("przeniesione wystąpienie przed serią")
            << przeniesione + seria
            << QStringList{"Czynsz (przeniesiony)|2027-03-12|Przypomnienie|||zmiana jednego wystąpienia serii|",
                           "Czynsz|2026-01-10|Przypomnienie|||seria z przeniesionym albo odwołanym wystąpieniem|"};
        // Keeping the occurrence on its own day and adding STATUS:CANCELLED turns the move into a
        // cancellation, which changes only the override's reason.
        QByteArray odwolane = przeniesione;
        odwolane.replace("DTSTART;VALUE=DATE:20270312", "DTSTART;VALUE=DATE:20270310\r\nSTATUS:CANCELLED");
        QTest::newRow("odwołane przyszłe wystąpienie")
            << seria + odwolane
            << QStringList{"Czynsz|2026-01-10|Przypomnienie|||seria z przeniesionym albo odwołanym wystąpieniem|",
                           "Czynsz (przeniesiony)|2027-03-10|Przypomnienie|||odwołane wystąpienie serii|"};
        // Both dates move a year back, to before TERAZ. The series is then kept with "n01", but
        // the override entry is still skipped.
        QByteArray dawne = przeniesione;
        dawne.replace("20270310", "20260310").replace("20270312", "20260312");
        QTest::newRow("przeniesione wystąpienie, które już minęło: seria zostaje")
            << seria + dawne
            << QStringList{"Czynsz|2026-01-10|Przypomnienie||n01||",
                           "Czynsz (przeniesiony)|2026-03-12|Przypomnienie|||zmiana jednego wystąpienia serii|"};
        QTest::newRow("odwołane jednorazowe")
            << z("SUMMARY:Zebranie\r\nDTSTART;VALUE=DATE:20270110\r\nSTATUS:CANCELLED\r\n")
            << QStringList{"Zebranie|2027-01-10|Przypomnienie|||odwołane|"};
        QTest::newRow("odwołana seria") << z(czynsz + "STATUS:CANCELLED\r\n")
                                        << QStringList{"Czynsz|2026-01-10|Przypomnienie|||odwołane|"};

        // An unknown one-word zone is read as floating time, so 09:30 stays 09:30.
        QTest::newRow("strefa jednym słowem nieopisana: czas pływający")
            << z("SUMMARY:Wizyta\r\nDTSTART;TZID=FOO:20270110T093000\r\n")
            << QStringList{"Wizyta|2027-01-10|Przypomnienie|09:30|tak||"};
        // The expected time is the converted one: 09:30 at UTC−5 becomes 15:30, which is six hours
        // later.
        QTest::newRow("strefa Windows nieopisana")
            << z("SUMMARY:Wizyta\r\nDTSTART;TZID=Eastern Standard Time:20270110T093000\r\n")
            << QStringList{"Wizyta|2027-01-10|Przypomnienie|15:30|tak||"};
        // The quoted TZID value contains spaces, and in July the conversion leaves 09:30
        // unchanged.
        QTest::newRow("strefa Windows latem")
            << z("SUMMARY:Wizyta\r\nDTSTART;TZID=\"W. Europe Standard Time\":20270710T093000\r\n")
            << QStringList{"Wizyta|2027-07-10|Przypomnienie|09:30|tak||"};
        // A six-hour shift pushes 23:30 on 10 January past midnight, so both the date and the time
        // change, to 2027-01-11 at 05:30.
        QTest::newRow("strefa IANA nieopisana")
            << z("SUMMARY:Wizyta\r\nDTSTART;TZID=America/New_York:20270110T233000\r\n")
            << QStringList{"Wizyta|2027-01-11|Przypomnienie|05:30|tak||"};
        // The VTIMEZONE in the file defines a fixed +0300 offset, and 09:30 there is expected as
        // 07:30.
        QTest::newRow("strefa o własnej nazwie opisana w pliku")
            << QByteArray("BEGIN:VTIMEZONE\r\nTZID:Moja strefa\r\nBEGIN:STANDARD\r\nDTSTART:19700101T000000\r\n"
                          "TZOFFSETFROM:+0300\r\nTZOFFSETTO:+0300\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n") +
                   z("SUMMARY:Wizyta\r\nDTSTART;TZID=Moja strefa:20270110T093000\r\n")
            << QStringList{"Wizyta|2027-01-10|Przypomnienie|07:30|tak||"};

        // %1 is replaced with the day of the month that is missing in shorter months.
        const QString krotsze = QStringLiteral("w miesiącach bez %1. dnia przypomni w ostatnim dniu miesiąca (plik "
                                               "je pomija)");
        QTest::newRow("co miesiąc 31.")
            << z("SUMMARY:Rachunek\r\nDTSTART;VALUE=DATE:20270131\r\nRRULE:FREQ=MONTHLY\r\n")
            << QStringList{"Rachunek|2027-01-31|Przypomnienie||n01||" + krotsze.arg(31)};
        // Every three months from 30 November, the series reaches February, which has no 30th, so
        // the note is shown for day 30.
        QTest::newRow("co kwartał 30. trafia w luty")
            << z("SUMMARY:Rachunek\r\nDTSTART;VALUE=DATE:20261130\r\nRRULE:FREQ=MONTHLY;INTERVAL=3\r\n")
            << QStringList{"Rachunek|2026-11-30|Przypomnienie||n03||" + krotsze.arg(30)};
        // A twelve-month interval from 31 January always lands in January, so no month is short
        // and no note appears.
        QTest::newRow("co 12 miesięcy 31. stycznia: zawsze ten dzień")
            << z("SUMMARY:Rachunek\r\nDTSTART;VALUE=DATE:20270131\r\nRRULE:FREQ=MONTHLY;INTERVAL=12\r\n")
            << QStringList{"Rachunek|2027-01-31|Przypomnienie||n12||"};
        // BYSETPOS=-1 over days 28–31 picks the last day of each month. That matches how the
        // program saves the series, so no note is given.
        QTest::newRow("co miesiąc 31., w krótszym ostatni: jak w programie")
            << z("SUMMARY:Rachunek\r\nDTSTART;VALUE=DATE:20270131\r\n"
                 "RRULE:FREQ=MONTHLY;BYMONTHDAY=28,29,30,31;BYSETPOS=-1\r\n")
            << QStringList{"Rachunek|2027-01-31|Przypomnienie||n01||"};
        QTest::newRow("co rok 29 lutego")
            << z("SUMMARY:Ślub\r\nDTSTART;VALUE=DATE:20240229\r\nRRULE:FREQ=YEARLY\r\n")
            << QStringList{"Ślub|2024-02-29|Rocznica||nie||w latach bez 29 lutego przypomni 1 marca (plik je pomija)"};
        // Day 60 of the year is 29 February in a leap year and 1 March otherwise (31+28=59), which
        // is the program's own behaviour, so no note appears.
        QTest::newRow("co rok 60. dnia roku: jak w programie")
            << z("SUMMARY:Ślub\r\nDTSTART;VALUE=DATE:20240229\r\nRRULE:FREQ=YEARLY;BYYEARDAY=60\r\n")
            << QStringList{"Ślub|2024-02-29|Rocznica||nie||"};

        // When the rule is unreadable, the kind stays a reminder even though the start date has
        // passed.
        QTest::newRow("miesiąc 13")
            << z("SUMMARY:Ślub\r\nDTSTART;VALUE=DATE:20200301\r\nRRULE:FREQ=YEARLY;BYMONTH=13\r\n")
            << QStringList{"Ślub|2020-03-01|Przypomnienie|||nieczytelna reguła powtarzania|"};
        QTest::newRow("dzień miesiąca 32")
            << z("SUMMARY:Czynsz\r\nDTSTART;VALUE=DATE:20270101\r\nRRULE:FREQ=MONTHLY;BYMONTHDAY=1,32\r\n")
            << QStringList{"Czynsz|2027-01-01|Przypomnienie|||nieczytelna reguła powtarzania|"};
        QTest::newRow("bez częstotliwości") << z("SUMMARY:Czynsz\r\nDTSTART;VALUE=DATE:20270101\r\nRRULE:FREQ=\r\n")
                                            << QStringList{"Czynsz|2027-01-01|Przypomnienie|||nieczytelna reguła "
                                                           "powtarzania|"};
    }
    // Checks only the preview that wczytaj builds, before anything is written, and then confirms
    // how many entries importuj saves.
    void zdarzeniaKalendarza() {
        QFETCH(QByteArray, zdarzenia);
        QFETCH(QStringList, wpisy);
        SrodowiskoBazy s;
        s.zegar.ustaw(TERAZ);
        QTemporaryDir katalog;
        const QString sciezka = kalendarz(katalog, zdarzenia);
        ImportZdarzen import(s.magazyn.baza, s.magazyn.zdarzenia, s.zegar);
        import.wczytaj(sciezka);
        QStringList przeczytane;
        for (const ImportZdarzen::Pozycja& p : import.pozycje()) {
            const WpisImportu& w = p.wpis;
            // The repetition code is shown only for entries that would be saved, because skipped
            // entries have no meaningful stored repetition.
            przeczytane << QStringList{w.opis,
                                       w.data.toString(Qt::ISODate),
                                       WpisImportu::nazwa(w.rodzaj),
                                       w.godzina,
                                       w.doZapisu() ? w.powtarzanie : QString(),
                                       w.powodPominiecia,
                                       w.uwagaImportu}
                               .join(u'|');
        }
        QCOMPARE(przeczytane, wpisy);
        // Pominięte nie są zaznaczone, więc zapis nie dodaje ich ani ich serii.
        const ImportZdarzen::Wynik wynik = import.importuj();
        // Field 5 of each expected string is the skip reason. The number saved must equal the
        // number of entries with an empty reason, because skipped entries start unselected.
        QCOMPARE(wynik.dodane, static_cast<int>(std::ranges::count_if(
                                   wpisy, [](const QString& w) { return w.split(u'|')[5].isEmpty(); })));
    }

    // Co rok od przyszłego dnia jest przypomnieniem; podgląd może zrobić z niego rocznicę (wtedy nie do
    // zapisania, jak w edytorze) i z powrotem. Powód z pliku nie znika przy żadnym rodzaju.
    void rodzajPrzyszlegoCoRok() {
        // The file has a yearly event in the future, which may switch kind, and a weekly one,
        // whose kind is fixed and which the program skips.
        SrodowiskoBazy s;
        s.zegar.ustaw(TERAZ);
        QTemporaryDir katalog;
        const QString sciezka =
            kalendarz(katalog, "BEGIN:VEVENT\r\nSUMMARY:Przegląd kotła\r\nDTSTART;VALUE=DATE:20270301\r\n"
                               "RRULE:FREQ=YEARLY\r\nEND:VEVENT\r\nBEGIN:VEVENT\r\nSUMMARY:Kurs\r\n"
                               "DTSTART;VALUE=DATE:20270301\r\nRRULE:FREQ=WEEKLY\r\nEND:VEVENT\r\n");
        ImportZdarzen import(s.magazyn.baza, s.magazyn.zdarzenia, s.zegar);
        import.wczytaj(sciezka);
        // Only entry 0 may switch between reminder and anniversary. Entry 1 cannot switch kind.
        QVERIFY(import.rodzajDoZmiany(0));
        QVERIFY(!import.rodzajDoZmiany(1));
        import.ustawRodzaj(0, WpisImportu::Rodzaj::Rocznica);
        // An anniversary dated after today gets this reason and loses its selection. Switching it
        // back to a reminder clears the reason and selects it again.
        QCOMPARE(import.pozycje()[0].wpis.powodPominiecia, QStringLiteral("data późniejsza niż dzisiejsza"));
        QVERIFY(!import.pozycje()[0].zaznaczona);
        QVERIFY(import.rodzajDoZmiany(0));
        import.ustawRodzaj(0, WpisImportu::Rodzaj::Przypomnienie);
        QVERIFY(import.pozycje()[0].wpis.doZapisu());
        QVERIFY(import.pozycje()[0].zaznaczona);
        import.ustawRodzaj(1, WpisImportu::Rodzaj::Rocznica);
        QCOMPARE(import.pozycje()[1].wpis.rodzaj, WpisImportu::Rodzaj::Przypomnienie);
        // Only the yearly event is written. It is stored as a reminder with usun "nie".
        QCOMPARE(import.importuj().dodane, 1);
        QCOMPARE(zapisane(s), QStringList{"Przegląd kotła|2027-03-01|Przypomnienie|2027|03|01|nie|nie||"});
    }

    // Import bez podglądu mówi to samo co podgląd: powód pominięcia i uwagę o dniach, które zapis zmieni.
    void bezPodgladuMowiUwagi() {
        SrodowiskoBazy s;
        s.zegar.ustaw(TERAZ);
        QTemporaryDir katalog;
        const QString sciezka =
            kalendarz(katalog, "BEGIN:VEVENT\r\nSUMMARY:Rachunek\r\nDTSTART;VALUE=DATE:20270131\r\n"
                               "RRULE:FREQ=MONTHLY\r\nEND:VEVENT\r\nBEGIN:VEVENT\r\nSUMMARY:Zebranie\r\n"
                               "DTSTART;VALUE=DATE:20270110\r\nSTATUS:CANCELLED\r\nEND:VEVENT\r\n");
        QCOMPARE(importujBezPodgladu(s.magazyn.baza, s.magazyn.zdarzenia, s.zegar, sciezka).tekst(),
                 QStringLiteral("zdarzeń 2, dodano 1, zmieniono 0, już jest 0, pominięto 1\n"
                                "wiersz 8, „Zebranie”: odwołane\n"
                                "wiersz 3, „Rachunek”: w miesiącach bez 31. dnia przypomni w ostatnim dniu miesiąca "
                                "(plik je pomija)\n"));
    }

    // Ponowny import tego samego pliku: wszystko "już jest", nic nie zaznaczone, nic nie dopisane.
    void drugiImportNicNieDodaje() {
        SrodowiskoBazy s;
        s.zegar.ustaw(TERAZ);
        // The first import writes four rows, one birthday and one anniversary for each of the two
        // contacts.
        ImportZdarzen pierwszy(s.magazyn.baza, s.magazyn.zdarzenia, s.zegar);
        pierwszy.wczytaj(plik(QStringLiteral("evolution_kaddressbook_30.vcf")));
        QCOMPARE(pierwszy.importuj().dodane, 4);
        ImportZdarzen drugi(s.magazyn.baza, s.magazyn.zdarzenia, s.zegar);
        drugi.wczytaj(plik(QStringLiteral("evolution_kaddressbook_30.vcf")));
        // On the second read every entry is recognised as already present. None is selected, so
        // saving adds nothing and the row count stays at four.
        QCOMPARE(drugi.zaznaczone(), 0);
        for (const ImportZdarzen::Pozycja& p : drugi.pozycje()) {
            QVERIFY(p.juzJest);
        }
        QCOMPARE(drugi.importuj().dodane, 0);
        QCOMPARE(zapisane(s).size(), 4);
    }

    // Przypomnienie co miesiąc po imporcie ma swoje powtórzenia, jak po zapisie z edytora.
    void cykliczneDostajaPowtorzenia() {
        SrodowiskoBazy s;
        s.zegar.ustaw(TERAZ);
        ImportZdarzen import(s.magazyn.baza, s.magazyn.zdarzenia, s.zegar);
        import.wczytaj(plik(QStringLiteral("thunderbird.ics")));
        import.importuj();
        // Generated repetitions of the monthly "Czynsz" entry are stored as separate rows marked
        // usun = 'gen'. The check only requires at least one such row.
        QVERIFY(!s.kolumna(QStringLiteral("SELECT data FROM lumo WHERE usun = 'gen' AND opis = 'Czynsz'")).isEmpty());
    }

    void zlyPlik_data() {
        // The columns are the file name, its raw bytes, and the expected start of the error text.
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QByteArray>("tresc");
        QTest::addColumn<QString>("komunikat");
        QTest::newRow("zwykły tekst") << "notatki.ics" << QByteArray("Lista zakupów\nchleb\n")
                                      << "Plik „notatki.ics”, wiersz 1: to nie jest plik kalendarza";
        // The explicit length of 16 keeps the embedded zero bytes. Without it, QByteArray would
        // stop at the first zero.
        QTest::newRow("obrazek z rozszerzeniem vcf") << "zdjecie.vcf" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                                                     << "Plik „zdjecie.vcf”, wiersz 1: to nie jest plik kalendarza";
        QTest::newRow("pusty") << "pusty.vcf" << QByteArray() << "Plik „pusty.vcf”, wiersz 1: plik jest pusty";
        QTest::newRow("urwane kontakty")
            << "urwany.vcf"
            << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Jan Nowak\r\nBDAY:1990-01-01\r\nEND:VCARD\r\n"
                          "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ewa Nowak\r\nBDAY:1991-0")
            << "Plik „urwany.vcf”, wiersz 9: plik się urywa: brak END:VCARD (początek w wierszu 6)";
        QTest::newRow("urwany kalendarz")
            << "urwany.ics"
            << QByteArray("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nSUMMARY:Zebranie\r\n"
                          "DTSTART;VALUE=DATE:20270110\r\nEND:VEVENT\r\n")
            << "Plik „urwany.ics”, wiersz 6: plik się urywa: brak END:VCALENDAR (początek w wierszu 1)";
        QTest::newRow("złamanie bez odstępu")
            << "lamanie.ics"
            << QByteArray("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20270110\r\n"
                          "SUMMARY:Zebranie zarządu wspólnoty mieszkaniowej przy ulicy Długiej w sprawie da\r\n"
                          "chu i elewacji\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")
            << "Plik „lamanie.ics”, wiersz 6: wiersz nie ma postaci „NAZWA:wartość”";
        QTest::newRow("zła data po złamanych wierszach: wiersz pliku, w którym się zaczyna")
            << "data.ics"
            << QByteArray("BEGIN:VCALENDAR\r\nVERSION\r\n :2.0\r\nBEGIN:VEVENT\r\nSUMMARY:Ze\r\n branie\r\n"
                          "DTSTART;VALUE=\r\n DATE:20270230\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")
            << "Plik „data.ics”, wiersz 7: nieprawidłowa data";
        QTest::newRow("bez dwukropka także po złożeniu")
            << "lamanie.vcf"
            << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Jan\r\n Nowak\r\nX-UWAGA;TYP=\r\n a\r\nEND:VCARD\r\n")
            << "Plik „lamanie.vcf”, wiersz 5: wiersz nie ma postaci";
        QTest::newRow("nieprawidłowy dzień w kalendarzu")
            << "data.ics"
            << QByteArray("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nSUMMARY:Zebranie\r\n"
                          "DTSTART;VALUE=DATE:20270230\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")
            << "Plik „data.ics”, wiersz 5: nieprawidłowa data";
        QTest::newRow("nieprawidłowa data urodzin")
            << "data.vcf"
            << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Jan Nowak\r\nEND:VCARD\r\n"
                          "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ewa Nowak\r\nNOTE:x\r\nBDAY:1990-13-45\r\nEND:VCARD\r\n")
            << "Plik „data.vcf”, wiersz 9: nieprawidłowa data „1990-13-45” w BDAY.";
        // Wiersze, na których biblioteka kontaktów pada: pusta grupa albo nazwa, także po samym CR.
        QTest::newRow("pusta grupa właściwości")
            << "grupa.vcf" << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Jan\r\n.X:y\r\nEND:VCARD\r\n")
            << "Plik „grupa.vcf”, wiersz 4: wiersz nie ma postaci";
        QTest::newRow("kropka po samym CR")
            << "cr.vcf" << QByteArray("BEGIN:VCARD\r\nVERSION:30\r.\r\nFN:Jan\r\nEND:VCARD\r\n")
            << "Plik „cr.vcf”, wiersz 3: wiersz nie ma postaci";
        QTest::newRow("kilka kropek w parametrach")
            << "kropki.vcf"
            << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Jan\r\nURL;X-ETYKIETA=www.firma.pl:https://www.firma.pl\r\n"
                          "BDAY:1980-05-04\r\nEND:VCARD\r\n")
            << "Plik „kropki.vcf”, wiersz 4: kilka kropek w parametrach";
        // An END that does not match the open BEGIN is reported with both names.
        QTest::newRow("END bez BEGIN") << "koniec.vcf" << QByteArray("BEGIN:VCARD\r\nFN:Jan\r\nEND:VCALENDAR\r\n")
                                       << "Plik „koniec.vcf”, wiersz 3: END:VCALENDAR tam, gdzie powinno być END:VCARD";
        // Ponad granicę rozmiaru: komunikat mówi o rozmiarze, plik nie jest nawet czytany do końca.
        QByteArray duzy = QByteArray("BEGIN:VCARD\r\nNOTE:") + QByteArray(21 * 1024 * 1024, 'x');
        // The 21 MiB of content plus the short header is reported as "21 MB". It must be rejected
        // for its size before the content is parsed.
        QTest::newRow("100 MB to pomyłka") << "ogromny.vcf" << duzy << "Plik „ogromny.vcf” ma 21 MB.";
    }
    // A valid file is loaded first, so the test can check that a failed wczytaj keeps the previous
    // preview instead of clearing it.
    void zlyPlik() {
        QFETCH(QString, nazwa);
        QFETCH(QByteArray, tresc);
        QFETCH(QString, komunikat);
        SrodowiskoBazy s;
        s.zegar.ustaw(TERAZ);
        QTemporaryDir katalog;
        const QString sciezka = katalog.filePath(nazwa);
        zapiszPlik(sciezka, tresc);
        ImportZdarzen import(s.magazyn.baza, s.magazyn.zdarzenia, s.zegar);
        import.wczytaj(plik(QStringLiteral("google_30.vcf")));
        // The database file is captured after the good read, so the comparison covers only the
        // failed read and anything it might have written.
        const QByteArray przed = czytajPlik(s.magazyn.baza.plik());
        try {
            import.wczytaj(sciezka);
            QFAIL("plik przyjęty");
        } catch (const Blad& b) {
            // Only the start of the message is compared, so rows can give a shortened text, for
            // example without the remaining explanation.
            QVERIFY2(b.tekst().startsWith(komunikat), qPrintable(b.tekst()));
        }
        // Poprzedni podgląd zostaje, a zapis po błędzie nie dodaje nic z złego pliku.
        QCOMPARE(import.pozycje().size(), size_t(2));
        QCOMPARE(czytajPlik(s.magazyn.baza.plik()), przed);
    }

    // Kontakty z pliku przez cały import: zapisane wiersze bazy i powody pominięcia, które pokazuje podgląd.
    // Jeden kontakt z datą, której program nie zapisze, nie zatrzymuje reszty książki adresowej.
    void kontakty_data() {
        QTest::addColumn<QByteArray>("tresc");
        QTest::addColumn<QStringList>("wiersze");
        QTest::addColumn<QStringList>("powody");
        // Every row ends with this valid contact, to show that one bad date does not stop the
        // contacts after it.
        const QByteArray ewa = kontakt("Ewa Nowak", "BDAY:1991-04-02\r\n");
        const QString ewaWiersz = QStringLiteral("Ewa Nowak|1991-04-02|Urodziny|1991|04|02|tak|||");
        const struct {
            const char* przypadek;
            QByteArray wlasciwosc;
        } NIEPELNE[] = {{"sam rok", "BDAY:1985"},          {"rok 0000", "BDAY:0000"},
                        {"rok i miesiąc", "BDAY:1985-03"}, {"sam miesiąc", "BDAY:--12"},
                        {"sam dzień", "BDAY:---12"},       {"rocznica bez dnia", "ANNIVERSARY:2001-06"}};
        for (const auto& n : NIEPELNE) {
            // The quoted value is everything after the first colon. For example, "BDAY:--12" gives
            // "--12" in the expected reason.
            const QString wartosc = QString::fromLatin1(n.wlasciwosc.mid(n.wlasciwosc.indexOf(':') + 1));
            QTest::newRow(n.przypadek)
                << kontakt("Jan Lis", n.wlasciwosc + "\r\n", "4.0") + ewa << QStringList{ewaWiersz}
                << QStringList{QStringLiteral("Jan Lis: niepełna data „%1”: brak dnia albo miesiąca").arg(wartosc)};
        }
        // Dates without a year are not incomplete. Both are saved with year 1604.
        QTest::newRow("dzień i miesiąc bez roku dalej wchodzą")
            << kontakt("Jan Lis", "BDAY:--0312\r\nANNIVERSARY:--06-20\r\n", "4.0")
            << QStringList{"Jan Lis|1604-03-12|Urodziny|1604|03|12|tak|||",
                           "Jan Lis|1604-06-20|Rocznice|1604|06|20|tak|||"}
            << QStringList();

        // Zdarzenia kontaktu z telefonu z Androidem: typ 1 to rocznica, 3 urodziny, inne (2: "inne") nie są
        // zdarzeniem. Urodziny są już w BDAY; te same w polu Androida nie dają drugiego wpisu.
        QTest::newRow("Android: rocznica, drugie urodziny i data innego typu")
            << kontakt("Grażyna Ślęzak",
                       "UID:g1\r\nBDAY:19620815\r\n"
                       "X-ANDROID-CUSTOM:vnd.android.cursor.item/contact_event;1988-05-21;1;;;;;;;;;;;;;\r\n"
                       "X-ANDROID-CUSTOM:vnd.android.cursor.item/contact_event;1962-08-15;3;;;;;;;;;;;;;\r\n"
                       "X-ANDROID-CUSTOM:vnd.android.cursor.item/contact_event;2010-01-09;2;;;;;;;;;;;;;\r\n"
                       "X-ANDROID-CUSTOM:vnd.android.cursor.item/nickname;Gosia;1;;;;;;;;;;;;;\r\n",
                       "2.1")
            << QStringList{"Grażyna Ślęzak|1962-08-15|Urodziny|1962|08|15|tak|||",
                           "Grażyna Ślęzak|1988-05-21|Rocznice|1988|05|21|tak|||"}
            << QStringList();
        // A birthday given only as "--07-04" in the custom field is saved with year 1604, and both
        // type-1 entries are kept, with or without a label.
        QTest::newRow("Android: urodziny tylko w polu Androida, dwie rocznice")
            << kontakt("Adam Zięba",
                       "UID:a1\r\n"
                       "X-ANDROID-CUSTOM:vnd.android.cursor.item/contact_event;--07-04;3;;;;;;;;;;;;;\r\n"
                       "X-ANDROID-CUSTOM:vnd.android.cursor.item/contact_event;2001-09-15;1;Ślub;;;;;;;;;;;;\r\n"
                       "X-ANDROID-CUSTOM:vnd.android.cursor.item/contact_event;2011-02-01;1;;;;;;;;;;;;;\r\n",
                       "2.1")
            << QStringList{"Adam Zięba|1604-07-04|Urodziny|1604|07|04|tak|||",
                           "Adam Zięba|2001-09-15|Rocznice|2001|09|15|tak|||",
                           "Adam Zięba|2011-02-01|Rocznice|2011|02|01|tak|||"}
            << QStringList();

        // Zdjęcia i inne załączniki znikają przed biblioteką razem ze złamanymi wierszami; to, co po nich,
        // zostaje. Załącznik przed nazwą: gdyby wycięcie zjadło za dużo, kontakt byłby bez nazwy.
        const QByteArray base64 = base64Zlamane(300);
        // The attachment lines are placed before FN, so if too much were cut out with them, Jan
        // Lis would lose his name and his birthday row would not match.
        const auto zalacznik = [&](const char* nazwa, const QByteArray& wiersze, const QByteArray& wersja = "3.0") {
            QTest::newRow(nazwa) << "BEGIN:VCARD\r\nVERSION:" + wersja + "\r\n" + wiersze +
                                        "FN:Jan Lis\r\nBDAY:1980-05-04\r\nEND:VCARD\r\n" + ewa
                                 << QStringList{"Jan Lis|1980-05-04|Urodziny|1980|05|04|tak|||", ewaWiersz}
                                 << QStringList();
        };
        zalacznik("zdjęcie 3.0", "PHOTO;ENCODING=b;TYPE=JPEG:\r\n" + base64);
        // Dropping the first space makes the base64 start on the property line itself, right after
        // the colon. The property and parameter names are in lower case and inside a group.
        zalacznik("zdjęcie w grupie, małe litery", "item1.photo;encoding=b:" + base64.mid(1));
        zalacznik("zdjęcie 2.1 z pustym wierszem na końcu", "PHOTO;ENCODING=BASE64;TYPE=JPEG:\r\n" + base64 + "\r\n",
                  "2.1");
        zalacznik("logo, dźwięk i klucz 4.0",
                  "LOGO:data:image/png;base64,\r\n" + base64 + "SOUND:data:audio/ogg;base64,\r\n" + base64 +
                      "KEY:data:application/pgp-keys;base64,\r\n" + base64,
                  "4.0");
        // The "=" at the end of a line is a quoted-printable soft break. The next line "PGP=3D="
        // has no colon, so if the break were not followed, the file would be rejected.
        zalacznik("klucz w QUOTED-PRINTABLE z miękkim złamaniem",
                  "KEY;ENCODING=QUOTED-PRINTABLE:-----BEGIN=\r\nPGP=3D=\r\nKEY-----\r\n", "2.1");
        // Every CRLF, including those inside the base64 lines, becomes LF.
        zalacznik("same końce LF", QByteArray("PHOTO;ENCODING=b:\r\n" + base64).replace("\r\n", "\n"));
    }
    void kontakty() {
        QFETCH(QByteArray, tresc);
        QFETCH(QStringList, wiersze);
        QFETCH(QStringList, powody);
        PlikKontaktow k(tresc);
        k.import.wczytaj(k.sciezka);
        QStringList pominiete;
        // The reasons are collected as "name: reason" in preview order, so the expected list must
        // follow the file order.
        for (const ImportZdarzen::Pozycja& p : k.import.pozycje()) {
            if (!p.wpis.doZapisu()) {
                pominiete.append(p.wpis.opis + QStringLiteral(": ") + p.wpis.powodPominiecia);
            }
        }
        QCOMPARE(pominiete, powody);
        k.import.importuj();
        QCOMPARE(zapisane(k.s), wiersze);
    }

    // Książka adresowa ze zdjęciami czyta się w czasie liniowym: kilka megabajtów zdjęć to chwila, nie godziny
    // (biblioteka sklejała każde zdjęcie w czasie kwadratowym: 256 KB to pół minuty).
    void zdjeciaCzytajaSieSzybko() {
        // 256 KiB gives 349,528 base64 characters in 4,661 lines, about 360 KB per contact and
        // under 6 MB for the sixteen contacts.
        const QByteArray zdjecie = "PHOTO;ENCODING=b;TYPE=JPEG:\r\n" + base64Zlamane(256 * 1024);
        QByteArray tresc;
        for (int i = 0; i < 16; ++i) {
            tresc += kontakt("Osoba " + QByteArray::number(i), zdjecie + "BDAY:1980-05-04\r\n");
        }
        PlikKontaktow k(tresc);
        QElapsedTimer czas;
        czas.start();
        k.import.wczytaj(k.sciezka);
        // The limit allows ten seconds, and the message shows the measured milliseconds when the
        // test fails.
        QVERIFY2(czas.elapsed() < 10000, qPrintable(QString::number(czas.elapsed())));
        // Each of the sixteen contacts gives one birthday entry, which shows that the photo lines
        // did not swallow the BDAY after them.
        QCOMPARE(k.import.pozycje().size(), size_t(16));
    }

    void datyKontaktow_data() {
        QTest::addColumn<QString>("wartosc");
        // The year a source writes when the year is unknown. When the value's year equals it, the
        // result takes RokNieznany, and zero turns this check off.
        QTest::addColumn<int>("rokPominiety");
        QTest::addColumn<QDate>("data");
        QTest::newRow("z myślnikami") << "1985-03-12" << 0 << QDate(1985, 3, 12);
        QTest::newRow("bez myślników") << "19850312" << 0 << QDate(1985, 3, 12);
        QTest::newRow("z godziną UTC") << "1985-03-12T00:00:00Z" << 0 << QDate(1985, 3, 12);
        // Only the date part is taken, so the time and offset after T do not change the result.
        QTest::newRow("z godziną i strefą") << "19850312T230000+0200" << 0 << QDate(1985, 3, 12);
        QTest::newRow("--MMDD") << "--0312" << 0 << QDate(RokNieznany, 3, 12);
        QTest::newRow("--MM-DD") << "--03-12" << 0 << QDate(RokNieznany, 3, 12);
        QTest::newRow("29 lutego bez roku") << "--0229" << 0 << QDate(RokNieznany, 2, 29);
        QTest::newRow("rok pominięty przez telefon") << "1604-02-29" << 1604 << QDate(RokNieznany, 2, 29);
        // The marker applies only to a matching year, so 1990 stays 1990.
        QTest::newRow("inny rok przy znaczniku") << "1990-02-28" << 1604 << QDate(1990, 2, 28);
        QTest::newRow("miesiąc 13") << "1990-13-01" << 0 << QDate();
        QTest::newRow("30 lutego") << "1990-02-30" << 0 << QDate();
        QTest::newRow("słowa") << "wiosna 1990" << 0 << QDate();
    }
    void datyKontaktow() {
        QFETCH(QString, wartosc);
        QFETCH(int, rokPominiety);
        QFETCH(QDate, data);
        // An unreadable value gives a null QDate, as in the last three rows.
        QCOMPARE(ImportVCard::data(wartosc, rokPominiety), data);
    }
};

// The tests need no windows, so they run without a GUI application object. The .moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestImportZdarzen)
#include "tst_import_zdarzen.moc"
