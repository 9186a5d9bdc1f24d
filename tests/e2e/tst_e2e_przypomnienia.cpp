/*
 * End-to-end tests of the command-line modes that only read data: upcoming reminders as text or
 * JSON, .ics export, help, and argument and data errors. Each slot builds a Stanowisko, which
 * holds a ProgramTestowy, a Zegar set to the test moment and a Magazyn that writes sample rows
 * into the program's data folder, while libfaketime gives the child process that same moment.
 * Reminder output is compared with the lines the in-process Sprawdzanie gives on the same database
 * and clock, and a file snapshot taken before and after the command shows it wrote nothing. Within
 * a slot przygotujDane must come before any use of magazyn.
 */
#include "ProgramTestowy.h"
#include "SrodowiskoBazy.h"
#include "calendar/Niedziele.h"
#include "calendar/Ruchome.h"
#include "core/Zegar.h"
#include "events/Magazyn.h"
#include "reminders/Sprawdzanie.h"
#include "settings/Ustawienia.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <SQLiteCpp/Database.h>
#include <map>

// Nadchodzące zdarzenia z wiersza poleceń: prawdziwy program w osobnym procesie na prawdziwym folderze
// danych, z zegarem ustawionym przez libfaketime. Wynik porównany z liniami okna przypomnień z tego
// samego dnia na tej samej bazie.
class TestPrzypomnieniaWWierszu : public QObject {
    Q_OBJECT

    enum class Baza { Swieza, PoSprawdzeniu, PoKalendarzu };

    // Folder programu i dane przygotowane przez magazyn z zegarem testu, tak jak zostawia je program.
    struct Stanowisko {
        ProgramTestowy p;
        Zegar zegar;
        // Null until przygotujDane; ustawWyprzedzenie, przygotujBaze and linieOkna dereference it,
        // so they need przygotujDane first. The help slot and the brak rows never call it, leaving
        // no data folder.
        std::unique_ptr<Magazyn> magazyn;

        // The same text sets the in-process Zegar and FAKETIME, so the window lines computed here
        // and the child's output refer to one moment.
        explicit Stanowisko(const QString& teraz) {
            zegar.ustaw(chwila(teraz));
            QProcessEnvironment& env = p.srodowisko();
            env.insert(QStringLiteral("LD_PRELOAD"),
                       QStringLiteral("/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"));
            // The @ prefix makes libfaketime start the child's clock at that absolute moment;
            // keeping the monotonic clock real leaves timeouts and elapsed-time measurements in
            // the child unaffected.
            env.insert(QStringLiteral("FAKETIME"), QStringLiteral("@") + teraz);
            env.insert(QStringLiteral("FAKETIME_DONT_FAKE_MONOTONIC"), QStringLiteral("1"));
            // libfaketime wchodzi przed bibliotekę sanitizera: to zamierzone.
            env.insert(QStringLiteral("ASAN_OPTIONS"),
                       env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":verify_asan_link_order=0"));
            // Bez ekranu: wiersz poleceń nie może łączyć się z serwerem X.
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            // With xcb forced and both display variables removed, a command that tried to reach a
            // display server would fail; slots that need the tray program switch to offscreen only
            // around its start.
            env.remove(QStringLiteral("DISPLAY"));
            env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        }
        void przygotujDane() {
            // Built on the folders of this Stanowisko and the test Zegar, so the rows land in the
            // same baza.db the child later opens.
            magazyn = std::make_unique<Magazyn>(Sciezki::zFolderow(p.program(), p.dane(QString())), zegar);
            magazyn->uruchom();
            Zapytanie& z = magazyn->zapytania;
            Zdarzenie urodziny{.opis = QStringLiteral("Jan Kowalski"),
                               .data = QStringLiteral("1990-12-18"),
                               .rodzaj = QStringLiteral("Urodziny"),
                               .godzina = QStringLiteral("18:30")};
            // The birthday 1990-12-18 falls the day after the 2026-12-17 test moment, so the JSON
            // row has date 2026-12-18 and age 2026 - 1990 = 36.
            wstawWiersz(z, urodziny);
            // Dated on the 2026-12-17 test day itself; a year later kazdeWystapienieRazZWlasnaData
            // expects it to be gone.
            wstawWiersz(z, {.opis = QStringLiteral("Odebrać paczkę"),
                            .opis2 = QStringLiteral("z poczty"),
                            .data = QStringLiteral("2026-12-17"),
                            .rodzaj = QStringLiteral("Przypomnienie"),
                            .usun = QStringLiteral("tak"),
                            .godzina = QStringLiteral("18:30")});
            wstawWiersz(z, {.opis = QStringLiteral("Ślub"),
                            .data = QStringLiteral("2000-12-30"),
                            .rodzaj = QStringLiteral("Rocznice")});
            // Seria miesięczna: powtórzenia powstają dopiero w sprawdzeniu.
            wstawWiersz(z, {.opis = QStringLiteral("Czynsz"),
                            .data = QStringLiteral("2026-11-20"),
                            .rodzaj = QStringLiteral("Przypomnienie"),
                            .usun = QStringLiteral("n01")});
        }
        // The value is stored as text, which lets a data row put a non-number such as abc into the
        // settings.
        void ustawWyprzedzenie(const QString& dni) { magazyn->ustawienia->ustaw(&Ustawienia::dni, dni); }
        // Swieza leaves the rows as inserted; PoSprawdzeniu runs one manual check through
        // linieOkna and throws its lines away, so the database also holds what a check stores;
        // PoKalendarzu fills 2027 like the calendar page.
        void przygotujBaze(Baza baza) {
            if (baza == Baza::PoSprawdzeniu) {
                linieOkna();
            } else if (baza == Baza::PoKalendarzu) {
                // Strona kalendarza zostawia wiersze pochodnych całego roku bez przypominania.
                Ruchome(magazyn->zdarzenia, zegar).wypelnijRok(2027);
                Niedziele(magazyn->zdarzenia, zegar).wypelnijRok(2027);
            }
        }
        // Linie okna przypomnień z tej chwili (sprawdzenie ręczne: bez limitu i ciszy).
        QList<LiniaPrzypomnienia> linieOkna() {
            // A new Sprawdzanie on the shared Magazyn each call, so it reads current settings,
            // including a lead time changed after the command ran.
            Sprawdzanie sprawdzanie(*magazyn);
            sprawdzanie.kliknieto = true;
            return sprawdzanie.sprawdzTeraz().linie;
        }

        struct Wynik {
            int kod = -1;
            QByteArray wyjscie;
            QString bledy;
            qint64 ms = 0;
        };
        // Time counts from before the launch, so ms includes startup, and bazaZajetaPrzezZapis
        // uses it as a lower bound. Past 30 s kod stays -1 with empty output; an abnormal exit
        // also gives -1.
        Wynik polecenie(const QStringList& argumenty) {
            QElapsedTimer czas;
            czas.start();
            QProcess* proces = p.uruchom(argumenty);
            Wynik w;
            if (!proces->waitForFinished(30000)) {
                return w;
            }
            w.ms = czas.elapsed();
            w.kod = proces->exitStatus() == QProcess::NormalExit ? proces->exitCode() : -1;
            w.wyjscie = proces->readAllStandardOutput();
            w.bledy = QString::fromUtf8(proces->readAllStandardError());
            return w;
        }

        // Każdy plik pod katalogiem domowym i runtime: treść, rozmiar i czas zmiany.
        std::map<QString, QByteArray> migawka() const {
            std::map<QString, QByteArray> wynik;
            // The first root is derived from the data folder by ../../.., the second is the
            // runtime folder. Each entry maps its cleaned path to size and modification time in
            // ms, plus a SHA-1 of the content for files, so comparing two snapshots catches new,
            // removed and rewritten entries.
            for (const QString& korzen :
                 {QDir::cleanPath(p.dane(QString()) + QStringLiteral("../../..")), p.runtime()}) {
                QDirIterator it(korzen, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                QDirIterator::Subdirectories);
                while (it.hasNext()) {
                    const QFileInfo info(it.next());
                    QByteArray opis = QByteArray::number(info.size()) + ' ' +
                                      QByteArray::number(info.lastModified().toMSecsSinceEpoch());
                    if (info.isFile()) {
                        opis += ' ' +
                                QCryptographicHash::hash(czytajPlik(info.filePath()), QCryptographicHash::Sha1).toHex();
                    }
                    wynik[QDir::cleanPath(info.filePath())] = opis;
                }
            }
            return wynik;
        }
    };

    // Linie okna jako tekst wiersza poleceń: te same kolumny, opis bez znaku notatki okna.
    static QByteArray tekstOkna(const QList<LiniaPrzypomnienia>& linie) {
        QByteArray wynik;
        for (const LiniaPrzypomnienia& l : linie) {
            // Six tab-separated columns and a newline per line; an empty list gives an empty
            // array, which is what text mode must print when nothing is upcoming.
            wynik += QStringList{l.zaDni, bezZnakuNotatki(l.opis), l.rodzaj, l.dzienTygodnia, l.data, l.godzina}
                         .join(u'\t')
                         .toUtf8() +
                     '\n';
        }
        return wynik;
    }
    // Removes every occurrence of a space followed by the note sign, wherever it sits in the
    // description.
    static QString bezZnakuNotatki(QString opis) { return opis.remove(QStringLiteral(" ●")); }
    // Obiekt JSON w kolumnach linii okna (bez dnia tygodnia, który wynika z daty).
    static QStringList jakLinia(const QJsonObject& o) {
        // Labels the offset as the window does: 0 gives Dzisiaj, 1 Jutro, any negative value
        // Wczoraj, any other its number, e.g. 5 gives 5. The ISO date 2026-12-18 becomes
        // 18.12.2026, and etykieta stands in the window's rodzaj column.
        const int dni = o.value(QStringLiteral("dni")).toInt();
        const QString zaDni = dni == 0   ? QStringLiteral("Dzisiaj")
                              : dni == 1 ? QStringLiteral("Jutro")
                              : dni < 0  ? QStringLiteral("Wczoraj")
                                         : QString::number(dni);
        return {zaDni, o.value(QStringLiteral("opis")).toString(), o.value(QStringLiteral("etykieta")).toString(),
                QDate::fromString(o.value(QStringLiteral("data")).toString(), Qt::ISODate)
                    .toString(QStringLiteral("dd.MM.yyyy")),
                o.value(QStringLiteral("godzina")).toString()};
    }
    // The same five columns from a window line, dropping dzienTygodnia, so the two overloads
    // compare directly.
    static QStringList jakLinia(const LiniaPrzypomnienia& l) {
        return {l.zaDni, bezZnakuNotatki(l.opis), l.rodzaj, l.data, l.godzina};
    }

private slots:
    void wynikJakWOknie_data() {
        QTest::addColumn<QString>("teraz");
        QTest::addColumn<QString>("wyprzedzenie"); // "dni" w pliku ustawień
        QTest::addColumn<QStringList>("argumenty");
        QTest::addColumn<int>("baza");
        QTest::addColumn<int>("linii");
        const QString dzien = QStringLiteral("2026-12-17 10:00:00");
        const QString opcja = QStringLiteral("--przypomnienia");
        // linii is the expected window line count, with -1 meaning it is not checked; the Baza
        // value travels as int because that is the column type.
        QTest::newRow("wyprzedzenie z ustawień, baza po sprawdzeniu")
            << dzien << "14" << QStringList{opcja} << int(Baza::PoSprawdzeniu) << 9;
        QTest::newRow("świeża baza: powtórzenia i niedziele tylko w pamięci")
            << dzien << "14" << QStringList{opcja} << int(Baza::Swieza) << 9;
        QTest::newRow("JSON na trzy dni")
            << dzien << "14"
            << QStringList{opcja, QStringLiteral("--dni"), QStringLiteral("3"), QStringLiteral("--json")}
            << int(Baza::Swieza) << 4;
        // --dni=365 comes in the single-argument form, which the slot detects separately because
        // indexOf only finds a standalone --dni.
        QTest::newRow("rok naprzód po stronie kalendarza następnego roku")
            << dzien << "5" << QStringList{QStringLiteral("--dni=365"), opcja} << int(Baza::PoKalendarzu) << -1;
        QTest::newRow("JSON rok naprzód")
            << dzien << "5" << QStringList{opcja, QStringLiteral("--dni=365"), QStringLiteral("--json")}
            << int(Baza::PoSprawdzeniu) << -1;
        // Expects the same 9 lines as a lead of 14, so a non-number in the settings must act like
        // 14 both in the command and in the window.
        QTest::newRow("wyprzedzenie w pliku nie liczbą: 14")
            << dzien << "abc" << QStringList{opcja} << int(Baza::Swieza) << 9;
        // On 2026-12-16 with --dni 0 the window has no lines, so the text row expects empty stdout
        // and the JSON row exactly [] and a newline.
        QTest::newRow("nic nie nadchodzi")
            << QStringLiteral("2026-12-16 10:00:00") << "14"
            << QStringList{opcja, QStringLiteral("--dni"), QStringLiteral("0")} << int(Baza::Swieza) << 0;
        QTest::newRow("nic nie nadchodzi, JSON")
            << QStringLiteral("2026-12-16 10:00:00") << "14"
            << QStringList{opcja, QStringLiteral("--json"), QStringLiteral("--dni"), QStringLiteral("0")}
            << int(Baza::Swieza) << 0;
    }
    void wynikJakWOknie() {
        QFETCH(QString, teraz);
        QFETCH(QString, wyprzedzenie);
        QFETCH(QStringList, argumenty);
        QFETCH(int, baza);
        QFETCH(int, linii);
        // Data, settings and database state come first and the snapshot after, so only changes
        // made by the command can differ.
        Stanowisko s(teraz);
        s.przygotujDane();
        s.ustawWyprzedzenie(wyprzedzenie);
        s.przygotujBaze(static_cast<Baza>(baza));
        const auto przed = s.migawka();

        const Stanowisko::Wynik w = s.polecenie(argumenty);
        QCOMPARE(w.bledy, QString());
        QCOMPARE(w.kod, 0);
        // Niczego nie zapisuje: ani bazy, ani ustawień, ani nowych plików.
        QVERIFY(s.migawka() == przed);

        // Ta sama chwila i to samo wyprzedzenie w oknie przypomnień.
        const int dni = argumenty.indexOf(QStringLiteral("--dni"));
        // Trace for the three-day JSON row: --dni sits at index 1, so 3 at index 2 becomes the
        // lead time and the window must give 4 lines; with no override the settings value stays.
        if (dni >= 0) {
            s.ustawWyprzedzenie(argumenty.at(dni + 1));
        } else if (argumenty.contains(QStringLiteral("--dni=365"))) {
            s.ustawWyprzedzenie(QStringLiteral("365"));
        }
        const QList<LiniaPrzypomnienia> okno = s.linieOkna();
        if (linii >= 0) {
            QCOMPARE(okno.size(), linii);
        }
        // Text mode compares the whole stdout with the window lines and returns, so the JSON
        // checks below run only for --json rows.
        if (!argumenty.contains(QStringLiteral("--json"))) {
            QCOMPARE(w.wyjscie, tekstOkna(okno));
            // "Odebrać paczkę" ma uwagi: okno stawia przy niej znak notatki, tekst dla skryptów nie.
            QVERIFY(!w.wyjscie.contains("●"));
            return;
        }
        // The empty case checks the exact bytes, then still goes through parsing with a
        // zero-length array.
        if (okno.isEmpty()) {
            QCOMPARE(w.wyjscie, QByteArray("[]\n"));
        }
        QJsonParseError blad;
        // Objects are matched to window lines by index, so order must agree as well as content.
        const QJsonArray tablica = QJsonDocument::fromJson(w.wyjscie, &blad).array();
        QCOMPARE(blad.error, QJsonParseError::NoError);
        QCOMPARE(tablica.size(), okno.size());
        for (int i = 0; i < okno.size(); ++i) {
            QCOMPARE(jakLinia(tablica.at(i).toObject()), jakLinia(okno.at(i)));
        }
        // Urodziny podają wiek, przypomnienie bez lat ma null.
        for (const QJsonValue& v : tablica) {
            const QJsonObject o = v.toObject();
            // Only the two named rows are checked; when the output holds neither, nothing is
            // asserted in this loop.
            if (o.value(QStringLiteral("opis")).toString() == QStringLiteral("Jan Kowalski")) {
                QCOMPARE(o.value(QStringLiteral("rodzaj")).toString(), QStringLiteral("urodziny"));
                QCOMPARE(o.value(QStringLiteral("etykieta")).toString(), QStringLiteral("Urodziny (36)"));
                QCOMPARE(o.value(QStringLiteral("lata")).toInt(), 36);
                QCOMPARE(o.value(QStringLiteral("data")).toString(), QStringLiteral("2026-12-18"));
            } else if (o.value(QStringLiteral("opis")).toString() == QStringLiteral("Odebrać paczkę")) {
                QCOMPARE(o.value(QStringLiteral("rodzaj")).toString(), QStringLiteral("przypomnienie"));
                QVERIFY(o.value(QStringLiteral("lata")).isNull());
                QCOMPARE(o.value(QStringLiteral("godzina")).toString(), QStringLiteral("18:30"));
            }
        }
    }

    // Rok po wpisaniu: minione przypomnienie jednorazowe nie wraca w rocznicę, a serie miesięczne (także te,
    // których dzień startu wypada w wyprzedzeniu) mają po jednym wierszu z datą, do której liczą "dni".
    void kazdeWystapienieRazZWlasnaData() {
        // Today is a year after przygotujDane's dates, so Odebrać paczkę (2026-12-17) and Przegląd
        // (2026-12-21) are past one-off reminders.
        const QDate dzis(2027, 12, 18);
        Stanowisko s(QStringLiteral("2027-12-18 10:00:00"));
        s.przygotujDane();
        Zapytanie& z = s.magazyn->zapytania;
        wstawWiersz(z, {.opis = QStringLiteral("Przegląd"),
                        .data = QStringLiteral("2026-12-21"),
                        .rodzaj = QStringLiteral("Przypomnienie"),
                        .usun = QStringLiteral("tak")});
        // Expected single dates: Rata from 2025-01-07 gives 2028-01-07, Składka from 2026-10-31
        // gives 2027-12-31, Czynsz from 2026-11-20 gives 2027-12-20, one list element each despite
        // the 365-day lead.
        wstawWiersz(z, {.opis = QStringLiteral("Rata"),
                        .data = QStringLiteral("2025-01-07"),
                        .rodzaj = QStringLiteral("Przypomnienie"),
                        .usun = QStringLiteral("n01")});
        wstawWiersz(z, {.opis = QStringLiteral("Składka"),
                        .data = QStringLiteral("2026-10-31"),
                        .rodzaj = QStringLiteral("Przypomnienie"),
                        .usun = QStringLiteral("n01")});
        // Closing the Magazyn's database before the launch leaves the file to the command alone.
        s.magazyn->baza.zamknij();
        const Stanowisko::Wynik w =
            s.polecenie({QStringLiteral("--przypomnienia"), QStringLiteral("--dni=365"), QStringLiteral("--json")});
        QCOMPARE(w.bledy, QString());
        QCOMPARE(w.kod, 0);
        std::map<QString, QStringList> daty;
        for (const QJsonValue& v : QJsonDocument::fromJson(w.wyjscie).array()) {
            const QJsonObject o = v.toObject();
            const QString data = o.value(QStringLiteral("data")).toString();
            // Each date must equal today plus its dni, e.g. Czynsz on 2027-12-20 has dni 2 and
            // Rata on 2028-01-07 has dni 20.
            QCOMPARE(data, dzis.addDays(o.value(QStringLiteral("dni")).toInt()).toString(Qt::ISODate));
            daty[o.value(QStringLiteral("opis")).toString()].append(data);
        }
        QVERIFY(!daty.contains(QStringLiteral("Przegląd")));
        QVERIFY(!daty.contains(QStringLiteral("Odebrać paczkę")));
        QCOMPARE(daty[QStringLiteral("Rata")], QStringList{QStringLiteral("2028-01-07")});
        QCOMPARE(daty[QStringLiteral("Składka")], QStringList{QStringLiteral("2027-12-31")});
        QCOMPARE(daty[QStringLiteral("Czynsz")], QStringList{QStringLiteral("2027-12-20")});
        QCOMPARE(daty[QStringLiteral("Jan Kowalski")], QStringList{QStringLiteral("2027-12-18")});
    }

    // Program w zasobniku trzyma blokadę jednej kopii i bazę: polecenie działa obok niego i go nie kończy.
    void dzialaObokProgramuWZasobniku() {
        Stanowisko s(QStringLiteral("2026-12-17 10:00:00"));
        s.przygotujDane();
        // The expected text comes from the window lines before the tray program is started.
        const QByteArray oczekiwane = tekstOkna(s.linieOkna());
        // The tray program starts offscreen with /ukryj and must reach the minimized state; the
        // platform goes back to xcb before the command, so the command still runs without a
        // display.
        s.p.srodowisko().insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess* program = s.p.uruchom({QStringLiteral("/ukryj")});
        QVERIFY(s.p.czekajNaStan(QStringLiteral("okno"), QStringLiteral("zminimalizowane")));
        s.p.srodowisko().insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        const Stanowisko::Wynik w = s.polecenie({QStringLiteral("--przypomnienia")});
        QCOMPARE(w.bledy, QString());
        QCOMPARE(w.kod, 0);
        QCOMPARE(w.wyjscie, oczekiwane);
        // After the command both the process state and the reported window state must be as
        // before.
        QCOMPARE(program->state(), QProcess::Running);
        QCOMPARE(s.p.stan(QStringLiteral("okno")), QStringLiteral("zminimalizowane"));
    }

    // Źródło serii z dniem spoza kalendarza (np. z importu starej kopii) nie wyłącza przypomnień o reszcie:
    // polecenie kończy się sukcesem, a zły wiersz trafia tylko do dziennika.
    void zlaDataNieWylaczaPrzypomnien() {
        Stanowisko s(QStringLiteral("2026-12-17 10:00:00"));
        s.przygotujDane();
        // The date 2026-12-32 does not exist; the command must still exit 0, print the other
        // reminders and name this row by its description on stderr.
        wstawWiersz(s.magazyn->zapytania, {.opis = QStringLiteral("Seria z 32 grudnia"),
                                           .data = QStringLiteral("2026-12-32"),
                                           .rodzaj = QStringLiteral("Przypomnienie"),
                                           .rok = QStringLiteral("2026"),
                                           .miesiac = QStringLiteral("12"),
                                           .dzien = QStringLiteral("32"),
                                           .usun = QStringLiteral("n01")});
        s.magazyn->baza.zamknij();
        const Stanowisko::Wynik w = s.polecenie({QStringLiteral("--przypomnienia")});
        QCOMPARE(w.kod, 0);
        QVERIFY2(w.wyjscie.contains("Odebrać paczkę"), w.wyjscie.constData());
        QVERIFY2(w.bledy.contains(QStringLiteral("„Seria z 32 grudnia” ma błędną datę")), qPrintable(w.bledy));
    }

    // Folder albo dowiązanie donikąd w miejscu bazy: komunikat mówi, co tam jest, a nie że brak bazy.
    void bazaNieJestPlikiem_data() {
        QTest::addColumn<QString>("przypadek");
        QTest::addColumn<QString>("fragment");
        QTest::newRow("folder") << "folder"
                                << "jest folder, a nie plik";
        QTest::newRow("pętla dowiązań") << "pętla"
                                        << "jest dowiązaniem, które nie prowadzi do pliku";
    }
    void bazaNieJestPlikiem() {
        QFETCH(QString, przypadek);
        QFETCH(QString, fragment);
        Stanowisko s(QStringLiteral("2026-12-17 10:00:00"));
        s.przygotujDane();
        s.magazyn->baza.zamknij();
        const QString baza = s.p.dane(QStringLiteral("baza.db"));
        // The database file is removed first so a folder or a link can take its place.
        QVERIFY(QFile::remove(baza));
        if (przypadek == QStringLiteral("folder")) {
            QVERIFY(QDir().mkpath(baza));
        } else {
            // baza.db points to baza.db.2 and baza.db.2 back to baza.db, so resolving either never
            // reaches a file.
            QVERIFY(QFile::link(baza + QStringLiteral(".2"), baza));
            QVERIFY(QFile::link(baza, baza + QStringLiteral(".2")));
        }
        const Stanowisko::Wynik w = s.polecenie({QStringLiteral("--przypomnienia")});
        QCOMPARE(w.kod, 1);
        QVERIFY2(w.bledy.contains(fragment), qPrintable(w.bledy));
        // A path does exist there, so the hint to start the program first must not appear.
        QVERIFY2(!w.bledy.contains(QStringLiteral("Uruchom najpierw")), qPrintable(w.bledy));
    }

    // Cudzy zapis trzyma bazę: krótkie czekanie, potem komunikat i kod błędu, bez zapisu.
    void bazaZajetaPrzezZapis() {
        Stanowisko s(QStringLiteral("2026-12-17 10:00:00"));
        s.przygotujDane();
        s.magazyn->baza.zamknij();
        SQLite::Database zapis(s.p.dane(QStringLiteral("baza.db")).toStdString(), SQLite::OPEN_READWRITE);
        // The exclusive transaction with a pending update stays open while the command runs and is
        // rolled back only after polecenie returns, so the database ends unchanged.
        zapis.exec("BEGIN EXCLUSIVE");
        zapis.exec("UPDATE lumo SET opis2 = 'w trakcie' WHERE opis = 'Ślub'");
        const Stanowisko::Wynik w = s.polecenie({QStringLiteral("--przypomnienia")});
        zapis.exec("ROLLBACK");
        QCOMPARE(w.kod, 1);
        QVERIFY2(w.bledy.contains(QStringLiteral("jest zajęta przez trwający zapis")), qPrintable(w.bledy));
        QCOMPARE(w.wyjscie, QByteArray());
        // At least 1500 ms shows the command waited before giving up rather than failing at once.
        QVERIFY2(w.ms >= 1500, qPrintable(QString::number(w.ms)));
    }

    // Eksport .ics z wiersza poleceń: plik z wpisami użytkownika, a w folderze danych i runtime nic się nie zmienia,
    // także gdy obok działa program w zasobniku (który dalej działa).
    void eksportIcsBezZapisu_data() {
        QTest::addColumn<bool>("programDziala");
        QTest::newRow("sam") << false;
        QTest::newRow("obok programu w zasobniku") << true;
    }
    void eksportIcsBezZapisu() {
        QFETCH(bool, programDziala);
        Stanowisko s(QStringLiteral("2026-12-17 10:00:00"));
        s.przygotujDane();
        s.magazyn->baza.zamknij();
        // Stays null in the row without a tray program; when set, the process is checked at the
        // end to still be running.
        QProcess* program = nullptr;
        if (programDziala) {
            s.p.srodowisko().insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            program = s.p.uruchom({QStringLiteral("/ukryj")});
            QVERIFY(s.p.czekajNaStan(QStringLiteral("okno"), QStringLiteral("zminimalizowane")));
            // Porządki po starcie idą w tle: migawka dopiero po nich.
            QVERIFY(s.p.czekajNaBezczynnosc() >= 0);
            s.p.srodowisko().insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        }
        QTemporaryDir cel;
        // The target file lies in a QTemporaryDir, removed when the slot ends.
        const QString plik = cel.filePath(QStringLiteral("Notulnik.ics"));
        const auto przed = s.migawka();
        const Stanowisko::Wynik w = s.polecenie({QStringLiteral("--eksport-ics"), plik});
        QCOMPARE(w.bledy, QString());
        QCOMPARE(w.kod, 0);
        QVERIFY(s.migawka() == przed);
        const QByteArray tekst = czytajPlik(plik);
        QVERIFY(tekst.startsWith("BEGIN:VCALENDAR"));
        // Four SUMMARY lines and exactly four VEVENT blocks, one per row from przygotujDane, so
        // the monthly Czynsz series is exported as one event.
        for (const char* opis : {"SUMMARY:Jan Kowalski", "SUMMARY:Odebrać paczkę", "SUMMARY:Ślub", "SUMMARY:Czynsz"}) {
            QVERIFY2(tekst.contains(opis), opis);
        }
        QCOMPARE(tekst.count("BEGIN:VEVENT"), 4);
        if (program) {
            QCOMPARE(program->state(), QProcess::Running);
            QCOMPARE(s.p.stan(QStringLiteral("okno")), QStringLiteral("zminimalizowane"));
        }
    }

    void pomocWymieniaKazdaOpcje_data() {
        QTest::addColumn<QString>("opcja");
        // Both spellings of the help option get their own row.
        for (const char* opcja : {"--help", "-h"}) {
            QTest::newRow(opcja) << QString::fromLatin1(opcja);
        }
    }
    void pomocWymieniaKazdaOpcje() {
        QFETCH(QString, opcja);
        Stanowisko s(QStringLiteral("2026-12-17 10:00:00"));
        // No przygotujDane here, so the snapshot has no data folder or database, and help must
        // leave it that way.
        const auto przed = s.migawka();
        const Stanowisko::Wynik w = s.polecenie({opcja});
        QCOMPARE(w.kod, 0);
        QCOMPARE(w.bledy, QString());
        const QString pomoc = QString::fromUtf8(w.wyjscie);
        // Each fragment must appear in the help text, covering every option, the usage line and
        // the exit code section.
        for (const char* znana :
             {"/ukryj", "/pid:NUMER", "-platform", "--przypomnienia", "--dni N", "--json", "--eksport-ics PLIK",
              "--importuj PLIK", "--bez-podgladu", "-h, --help", "Użycie:", "Kod wyjścia",
              // Co robi drugie uruchomienie i ile dni obejmuje --dni.
              "nowe uruchomienie ją kończy", "od wczoraj do N dni naprzód"}) {
            QVERIFY2(pomoc.contains(QString::fromUtf8(znana)), znana);
        }
        QVERIFY(s.migawka() == przed);
    }

    void bledneWywolanie_data() {
        QTest::addColumn<QStringList>("argumenty");
        // brak skips przygotujDane so no data folder exists; bez bazy deletes baza.db; uszkodzona
        // overwrites it with 8192 bytes of x; gotowe leaves the prepared database.
        QTest::addColumn<QString>("dane"); // "brak", "bez bazy", "uszkodzona", "gotowe"
        QTest::addColumn<int>("kod");
        QTest::addColumn<QString>("komunikat");
        const QString opcja = QStringLiteral("--przypomnienia");
        const QString dni = QStringLiteral("--dni");
        // Argument errors exit with 2; missing or unreadable data and an unwritable target exit
        // with 1, as the rows below show.
        QTest::newRow("dni nie liczbą") << QStringList{opcja, dni, QStringLiteral("abc")} << "gotowe" << 2
                                        << "Nieprawidłowa liczba dni „abc”";
        QTest::newRow("dni ujemne") << QStringList{opcja, dni, QStringLiteral("-1")} << "gotowe" << 2
                                    << "Nieprawidłowa liczba dni „-1”";
        // 366 is rejected; 365 is the highest lead accepted, the value the JSON rok naprzód row
        // uses.
        QTest::newRow("dni ponad rok") << QStringList{opcja, QStringLiteral("--dni=366")} << "gotowe" << 2
                                       << "od 0 do 365";
        QTest::newRow("dni bez liczby") << QStringList{opcja, dni} << "gotowe" << 2 << "wymaga liczby dni";
        QTest::newRow("nieznana opcja") << QStringList{opcja, QStringLiteral("--wszystko")} << "gotowe" << 2
                                        << "Nieznana opcja „--wszystko”";
        QTest::newRow("json bez przypomnień")
            << QStringList{QStringLiteral("--json")} << "gotowe" << 2 << "tylko razem z --przypomnienia";
        QTest::newRow("brak folderu danych") << QStringList{opcja} << "brak" << 1 << "Brak folderu danych";
        const QString ics = QStringLiteral("--eksport-ics");
        QTest::newRow("eksport bez pliku") << QStringList{ics} << "gotowe" << 2 << "wymaga nazwy pliku";
        QTest::newRow("eksport razem z przypomnieniami")
            << QStringList{ics, QStringLiteral("/tmp/x.ics"), opcja} << "gotowe" << 2 << "nie łączy się";
        QTest::newRow("eksport do folderu, którego nie ma")
            << QStringList{ics, QStringLiteral("/nie/ma/takiego/folderu/x.ics")} << "gotowe" << 1
            << "Nie można zapisać pliku „/nie/ma/takiego/folderu/x.ics”";
        QTest::newRow("eksport bez folderu danych")
            << QStringList{ics, QStringLiteral("/tmp/x.ics")} << "brak" << 1 << "Brak folderu danych";
        const QString importuj = QStringLiteral("--importuj");
        // --importuj takes exactly one file name: none or two are rejected, also when
        // --bez-podgladu sits between the two.
        QTest::newRow("import bez pliku") << QStringList{importuj} << "gotowe" << 2 << "wymaga jednej nazwy pliku";
        QTest::newRow("import bez pliku, bez podglądu")
            << QStringList{importuj, QStringLiteral("--bez-podgladu")} << "gotowe" << 2 << "wymaga jednej nazwy pliku";
        QTest::newRow("import dwóch plików")
            << QStringList{importuj, QStringLiteral("/tmp/a.ics"), QStringLiteral("/tmp/b.ics")} << "gotowe" << 2
            << "wymaga jednej nazwy pliku";
        QTest::newRow("import dwóch plików bez podglądu")
            << QStringList{importuj, QStringLiteral("/tmp/a.ics"), QStringLiteral("--bez-podgladu"),
                           QStringLiteral("/tmp/b.ics")}
            << "gotowe" << 2 << "wymaga jednej nazwy pliku";
        QTest::newRow("folder danych bez bazy") << QStringList{opcja} << "bez bazy" << 1 << "Brak bazy danych";
        QTest::newRow("import bez podglądu bez bazy")
            << QStringList{QStringLiteral("--importuj"), QStringLiteral("/tmp/x.ics"), QStringLiteral("--bez-podgladu")}
            << "bez bazy" << 1 << "Brak bazy danych";
        QTest::newRow("uszkodzona baza") << QStringList{opcja, QStringLiteral("--json")} << "uszkodzona" << 1
                                         << "Nie można odczytać bazy danych";
    }
    void bledneWywolanie() {
        QFETCH(QStringList, argumenty);
        QFETCH(QString, dane);
        QFETCH(int, kod);
        QFETCH(QString, komunikat);
        Stanowisko s(QStringLiteral("2026-12-17 10:00:00"));
        // Every mode but brak prepares the data and closes the database before the change made
        // below.
        if (dane != QStringLiteral("brak")) {
            s.przygotujDane();
            s.magazyn->baza.zamknij();
        }
        if (dane == QStringLiteral("bez bazy")) {
            QVERIFY(QFile::remove(s.p.dane(QStringLiteral("baza.db"))));
        } else if (dane == QStringLiteral("uszkodzona")) {
            zapiszPlik(s.p.dane(QStringLiteral("baza.db")), QByteArray(8192, 'x'));
        }
        const auto przed = s.migawka();
        const Stanowisko::Wynik w = s.polecenie(argumenty);
        QCOMPARE(w.kod, kod);
        QVERIFY2(w.bledy.contains(komunikat), qPrintable(w.bledy));
        // No row may print on stdout; the message is checked only as a substring of stderr.
        QCOMPARE(w.wyjscie, QByteArray());
        // Nic nie powstaje: ani folder danych, ani baza, ani plik ustawień.
        QVERIFY(s.migawka() == przed);
    }
};

// A core application without GUI runs the tests; each program under test runs in its own child
// process.
QTEST_GUILESS_MAIN(TestPrzypomnieniaWWierszu)
#include "tst_e2e_przypomnienia.moc"
