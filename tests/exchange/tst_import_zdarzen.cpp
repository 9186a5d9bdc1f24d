#include "SrodowiskoBazy.h"
#include "core/Blad.h"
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
    static inline const QString KOLUMNY =
        QStringLiteral("SELECT opis, data, rodzaj, rok, miesiac, dzien, przyp, usun, zapas1, opis2 FROM lumo "
                       "WHERE data_dodania = '2026-12-16 12:00:00' ORDER BY id");

    static QString plik(const QString& nazwa) { return QStringLiteral(NOTULNIK_PLIKI_IMPORTU "/") + nazwa; }

    static QStringList zapisane(SrodowiskoBazy& s) { return s.wierszeTekstem(KOLUMNY); }

    // Kontakt vCard 3.0 z podanymi wierszami między nazwą a końcem.
    static QByteArray kontakt(const QByteArray& nazwa, const QByteArray& wiersze, const QByteArray& wersja = "3.0") {
        return "BEGIN:VCARD\r\nVERSION:" + wersja + "\r\nFN:" + nazwa + "\r\n" + wiersze + "END:VCARD\r\n";
    }

    // Plik kontaktów na dysku i import do prawdziwej bazy, jeszcze niewczytany.
    struct PlikKontaktow {
        SrodowiskoBazy s;
        QTemporaryDir katalog;
        QString sciezka = katalog.filePath(QStringLiteral("kontakty.vcf"));
        ImportZdarzen import{s.magazyn.baza, s.magazyn.zdarzenia, s.zegar};

        explicit PlikKontaktow(const QByteArray& tresc) {
            s.zegar.ustaw(TERAZ);
            zapiszPlik(sciezka, tresc);
        }
    };

    // Złamana wartość base64: wiersze po 75 znaków zaczęte odstępem.
    static QByteArray base64Zlamane(qsizetype bajtow) {
        const QByteArray dane = QByteArray(bajtow, '\xAB').toBase64();
        QByteArray wynik;
        for (qsizetype i = 0; i < dane.size(); i += 75) {
            wynik += ' ' + dane.mid(i, 75) + "\r\n";
        }
        return wynik;
    }

private slots:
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
        QTest::newRow("eksport tego programu: rodzaj z kategorii, 29 lutego, rok nieznany, alarm")
            << "eksport_programu.ics"
            << QStringList{"Jan Kowalski|1990-05-12|Urodziny|1990|05|12|tak|||lubi kawę\nbez cukru",
                           "Ślub|1992-02-29|Rocznice|1992|02|29|nie|||",
                           "Babcia Ela|1604-01-01|Urodziny|1604|01|01|tak|||",
                           "Jana|1604-06-23|Imieniny|2026|06|23|nie|||",
                           "Wymiana opon|2026-11-11|Przypomnienie|2026|11|11|nie|nie||"}
            << 0;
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
    void plikiProgramow() {
        QFETCH(QString, nazwa);
        QFETCH(QStringList, wiersze);
        QFETCH(int, pominiete);
        SrodowiskoBazy s;
        s.zegar.ustaw(TERAZ);
        ImportZdarzen import(s.magazyn.baza, s.magazyn.zdarzenia, s.zegar);
        import.wczytaj(plik(nazwa));
        const ImportZdarzen::Wynik wynik = import.importuj();
        QCOMPARE(zapisane(s), wiersze);
        QCOMPARE(wynik.dodane, wiersze.size());
        QCOMPARE(wynik.pominiete, pominiete);
    }

    // Ponowny import tego samego pliku: wszystko "już jest", nic nie zaznaczone, nic nie dopisane.
    void drugiImportNicNieDodaje() {
        SrodowiskoBazy s;
        s.zegar.ustaw(TERAZ);
        ImportZdarzen pierwszy(s.magazyn.baza, s.magazyn.zdarzenia, s.zegar);
        pierwszy.wczytaj(plik(QStringLiteral("evolution_kaddressbook_30.vcf")));
        QCOMPARE(pierwszy.importuj().dodane, 4);
        ImportZdarzen drugi(s.magazyn.baza, s.magazyn.zdarzenia, s.zegar);
        drugi.wczytaj(plik(QStringLiteral("evolution_kaddressbook_30.vcf")));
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
        QVERIFY(!s.kolumna(QStringLiteral("SELECT data FROM lumo WHERE usun = 'gen' AND opis = 'Czynsz'")).isEmpty());
    }

    void zlyPlik_data() {
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QByteArray>("tresc");
        QTest::addColumn<QString>("komunikat");
        QTest::newRow("zwykły tekst") << "notatki.ics" << QByteArray("Lista zakupów\nchleb\n")
                                      << "Plik „notatki.ics”, wiersz 1: to nie jest plik kalendarza";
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
        QTest::newRow("END bez BEGIN") << "koniec.vcf" << QByteArray("BEGIN:VCARD\r\nFN:Jan\r\nEND:VCALENDAR\r\n")
                                       << "Plik „koniec.vcf”, wiersz 3: END:VCALENDAR tam, gdzie powinno być END:VCARD";
        // Ponad granicę rozmiaru: komunikat mówi o rozmiarze, plik nie jest nawet czytany do końca.
        QByteArray duzy = QByteArray("BEGIN:VCARD\r\nNOTE:") + QByteArray(21 * 1024 * 1024, 'x');
        QTest::newRow("100 MB to pomyłka") << "ogromny.vcf" << duzy << "Plik „ogromny.vcf” ma 21 MB.";
    }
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
        const QByteArray przed = czytajPlik(s.magazyn.baza.plik());
        try {
            import.wczytaj(sciezka);
            QFAIL("plik przyjęty");
        } catch (const Blad& b) {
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
        const QByteArray ewa = kontakt("Ewa Nowak", "BDAY:1991-04-02\r\n");
        const QString ewaWiersz = QStringLiteral("Ewa Nowak|1991-04-02|Urodziny|1991|04|02|tak|||");
        const struct {
            const char* przypadek;
            QByteArray wlasciwosc;
        } NIEPELNE[] = {{"sam rok", "BDAY:1985"},          {"rok 0000", "BDAY:0000"},
                        {"rok i miesiąc", "BDAY:1985-03"}, {"sam miesiąc", "BDAY:--12"},
                        {"sam dzień", "BDAY:---12"},       {"rocznica bez dnia", "ANNIVERSARY:2001-06"}};
        for (const auto& n : NIEPELNE) {
            const QString wartosc = QString::fromLatin1(n.wlasciwosc.mid(n.wlasciwosc.indexOf(':') + 1));
            QTest::newRow(n.przypadek)
                << kontakt("Jan Lis", n.wlasciwosc + "\r\n", "4.0") + ewa << QStringList{ewaWiersz}
                << QStringList{QStringLiteral("Jan Lis: niepełna data „%1”: brak dnia albo miesiąca").arg(wartosc)};
        }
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
        const auto zalacznik = [&](const char* nazwa, const QByteArray& wiersze, const QByteArray& wersja = "3.0") {
            QTest::newRow(nazwa) << "BEGIN:VCARD\r\nVERSION:" + wersja + "\r\n" + wiersze +
                                        "FN:Jan Lis\r\nBDAY:1980-05-04\r\nEND:VCARD\r\n" + ewa
                                 << QStringList{"Jan Lis|1980-05-04|Urodziny|1980|05|04|tak|||", ewaWiersz}
                                 << QStringList();
        };
        zalacznik("zdjęcie 3.0", "PHOTO;ENCODING=b;TYPE=JPEG:\r\n" + base64);
        zalacznik("zdjęcie w grupie, małe litery", "item1.photo;encoding=b:" + base64.mid(1));
        zalacznik("zdjęcie 2.1 z pustym wierszem na końcu", "PHOTO;ENCODING=BASE64;TYPE=JPEG:\r\n" + base64 + "\r\n",
                  "2.1");
        zalacznik("logo, dźwięk i klucz 4.0",
                  "LOGO:data:image/png;base64,\r\n" + base64 + "SOUND:data:audio/ogg;base64,\r\n" + base64 +
                      "KEY:data:application/pgp-keys;base64,\r\n" + base64,
                  "4.0");
        zalacznik("klucz w QUOTED-PRINTABLE z miękkim złamaniem",
                  "KEY;ENCODING=QUOTED-PRINTABLE:-----BEGIN=\r\nPGP=3D=\r\nKEY-----\r\n", "2.1");
        zalacznik("same końce LF", QByteArray("PHOTO;ENCODING=b:\r\n" + base64).replace("\r\n", "\n"));
    }
    void kontakty() {
        QFETCH(QByteArray, tresc);
        QFETCH(QStringList, wiersze);
        QFETCH(QStringList, powody);
        PlikKontaktow k(tresc);
        k.import.wczytaj(k.sciezka);
        QStringList pominiete;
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
        const QByteArray zdjecie = "PHOTO;ENCODING=b;TYPE=JPEG:\r\n" + base64Zlamane(256 * 1024);
        QByteArray tresc;
        for (int i = 0; i < 16; ++i) {
            tresc += kontakt("Osoba " + QByteArray::number(i), zdjecie + "BDAY:1980-05-04\r\n");
        }
        PlikKontaktow k(tresc);
        QElapsedTimer czas;
        czas.start();
        k.import.wczytaj(k.sciezka);
        QVERIFY2(czas.elapsed() < 10000, qPrintable(QString::number(czas.elapsed())));
        QCOMPARE(k.import.pozycje().size(), size_t(16));
    }

    void datyKontaktow_data() {
        QTest::addColumn<QString>("wartosc");
        QTest::addColumn<int>("rokPominiety");
        QTest::addColumn<QDate>("data");
        QTest::newRow("z myślnikami") << "1985-03-12" << 0 << QDate(1985, 3, 12);
        QTest::newRow("bez myślników") << "19850312" << 0 << QDate(1985, 3, 12);
        QTest::newRow("z godziną UTC") << "1985-03-12T00:00:00Z" << 0 << QDate(1985, 3, 12);
        QTest::newRow("z godziną i strefą") << "19850312T230000+0200" << 0 << QDate(1985, 3, 12);
        QTest::newRow("--MMDD") << "--0312" << 0 << QDate(RokNieznany, 3, 12);
        QTest::newRow("--MM-DD") << "--03-12" << 0 << QDate(RokNieznany, 3, 12);
        QTest::newRow("29 lutego bez roku") << "--0229" << 0 << QDate(RokNieznany, 2, 29);
        QTest::newRow("rok pominięty przez telefon") << "1604-02-29" << 1604 << QDate(RokNieznany, 2, 29);
        QTest::newRow("inny rok przy znaczniku") << "1990-02-28" << 1604 << QDate(1990, 2, 28);
        QTest::newRow("miesiąc 13") << "1990-13-01" << 0 << QDate();
        QTest::newRow("30 lutego") << "1990-02-30" << 0 << QDate();
        QTest::newRow("słowa") << "wiosna 1990" << 0 << QDate();
    }
    void datyKontaktow() {
        QFETCH(QString, wartosc);
        QFETCH(int, rokPominiety);
        QFETCH(QDate, data);
        QCOMPARE(ImportVCard::data(wartosc, rokPominiety), data);
    }
};

QTEST_GUILESS_MAIN(TestImportZdarzen)
#include "tst_import_zdarzen.moc"
