/*
 * Drives start-up, resume and program-wide commands against a fresh OknoTestowe built for each
 * test function. Settings are written into the INI file and re-read to imitate the next start. The
 * test then runs StartProgramu, zastosujPrzelaczniki, Zasilanie or PoleceniaProgramu. It checks
 * results through row counts in table lumo, the messages recorded by wiadomosci and the processes
 * recorded by pulpit. Background database work is awaited with czekajNaPrace before rows are
 * counted.
 */
#include "Kontrolki.h"
#include "OknoTestowe.h"
#include "PamiecProcesu.h"
#include "calendar/okna/SiatkaMiesiaca.h"
#include "calendar/okna/StronaKalendarz.h"
#include "db/Zapytanie.h"
#include "events/KoloryRodzajow.h"
#include "list/okna/StronaLista.h"
#include "settings/okna/StronaUstawienia.h"
#include "shell/OknoGlowne.h"
#include "shell/PoleceniaProgramu.h"
#include "shell/PrzelacznikiStartowe.h"
#include "shell/StartProgramu.h"
#include "shell/Zasilanie.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// Start okna głównego (przełącznik "ukryj", sprawdzenie startowe, ustawienia zapisywane
// jak przez pola wyboru), wznowienie po uśpieniu i polecenia całego programu.
class TestStart : public QObject {
    Q_OBJECT

    std::unique_ptr<OknoTestowe> m_t;

    // The fallback "<brak>" lets a test tell a missing key apart from an empty value.
    QString wartoscWPliku(const QString& klucz) const {
        PlikIni ini(m_t->folder.sciezki().dane(QStringLiteral("ustawienia.ini")));
        return ini.czytajTekst(QStringLiteral("Main"), klucz, QStringLiteral("<brak>"));
    }
    // Zmienia klucz w pliku i czyta ustawienia od nowa, jak przy następnym starcie.
    void zapiszWPliku(const QString& klucz, const QString& wartosc) {
        m_t->magazyn.ustawienia->INI.zapiszTekst(QStringLiteral("Main"), klucz, wartosc);
        // Without this re-read, the in-memory settings would keep the old value, and the code
        // under test would never see the change.
        m_t->magazyn.ustawienia->zapewnijIOdczytaj(Ustawienia::Grupa::OknoGlowne);
    }
    // The condition is appended as raw SQL, so "1" counts every row. The count is read through its
    // own Zapytanie on the same database.
    int ile(const QString& warunek) {
        Zapytanie z(m_t->magazyn.baza);
        z.otworz(QStringLiteral("SELECT count(*) AS n FROM lumo WHERE ") + warunek);
        return z.wartosc(0, QStringLiteral("n")).toInt();
    }
    static QTimer* zegarSprawdzenia(const StartProgramu& start) {
        // The timer is found by its objectName, so renaming that object breaks every test that
        // uses this helper.
        auto* zegar = start.findChild<QTimer*>(QStringLiteral("sprawdzenieStartowe"));
        Q_ASSERT(zegar);
        return zegar;
    }
    // The reminder is one-time, dated yesterday, and marked for deletion. Start-up and resume
    // clean-up should delete it, and a count of 1 or 0 shows whether that happened.
    void dodajMinionePrzypomnienie() {
        m_t->magazyn.zapytania.wykonaj(QStringLiteral(
            "INSERT INTO lumo (opis, data, rodzaj, rodzaj2, rok, miesiac, dzien, przyp, usun) VALUES "
            "('Odebrać paczkę', date('now','localtime','-1 day'), 'Przypomnienie', 'jednorazowe', '2000', '01', "
            "'01', 'tak', 'tak')"));
    }

private slots:
    // Each test function gets its own folder, database, clock and message recorder. Nothing
    // carries over between rows of a data table.
    void init() { m_t = std::make_unique<OknoTestowe>(); }
    void cleanup() { m_t.reset(); }

    // The window stays hidden only when the argument contains lowercase "ukryj" anywhere and
    // StartUkryj is "Tak". The start check runs only when the argument contains "ukryj" and
    // SprStart is exactly "Tak". For example, "/ukryj" with StartUkryj "Nie" shows the window but
    // still schedules the check. An empty argument or "/pid:" sets neither.
    void przelacznikUkryj_data() {
        QTest::addColumn<QString>("parametr");
        QTest::addColumn<QString>("StartUkryj");
        QTest::addColumn<QString>("SprStart");
        QTest::addColumn<bool>("ukryty");
        QTest::addColumn<bool>("sprawdzenie");
        QTest::newRow("autostart") << "/ukryj"
                                   << "Tak"
                                   << "Tak" << true << true;
        QTest::newRow("autostart bez ukrywania") << "/ukryj"
                                                 << "Nie"
                                                 << "Tak" << false << true;
        QTest::newRow("autostart bez sprawdzenia") << "/ukryj"
                                                   << "Tak"
                                                   << "Nie" << true << false;
        QTest::newRow("słowo w środku parametru") << "--xukryjx"
                                                  << "Tak"
                                                  << "Tak" << true << true;
        QTest::newRow("wielkość liter ma znaczenie") << "/UKRYJ"
                                                     << "Tak"
                                                     << "Tak" << false << false;
        QTest::newRow("z menu") << ""
                                << "Tak"
                                << "Tak" << false << false;
        QTest::newRow("ponowne uruchomienie") << "/pid:4242"
                                              << "Tak"
                                              << "Tak" << false << false;
        QTest::newRow("\"tak\" małymi literami to wyłączone") << "/ukryj"
                                                              << "Tak"
                                                              << "tak" << true << false;
    }
    void przelacznikUkryj() {
        QFETCH(QString, parametr);
        QFETCH(QString, StartUkryj);
        QFETCH(QString, SprStart);
        QFETCH(bool, ukryty);
        QFETCH(bool, sprawdzenie);
        zapiszWPliku(QStringLiteral("StartUkryj"), StartUkryj);
        zapiszWPliku(QStringLiteral("SprStart"), SprStart);
        OknoGlowne okno(m_t->kontekst);
        StartProgramu start(m_t->kontekst, okno);
        start.uruchom(parametr);
        start.pokazPoStarcie();
        QCOMPARE(okno.isVisible(), !ukryty);
        QCOMPARE(okno.tackaWidoczna(), ukryty);
        // mogeSkonczyc is false whether the window starts shown or hidden.
        QVERIFY(!okno.mogeSkonczyc());
        QTimer* sprawdzenieStartowe = zegarSprawdzenia(start);
        QCOMPARE(sprawdzenieStartowe->isActive(), sprawdzenie);
        QVERIFY(m_t->wiadomosci.pokazane().isEmpty());
        // Ukryty start nie buduje żadnej strony, ale wiersze pochodne roku liczy od razu; pokazany
        // pokazuje miesiąc z bazy i przelicza rok dopiero po pierwszym malowaniu okna.
        QCOMPARE(okno.zbudowana<StronaKalendarz>() != nullptr, !ukryty);
        QVERIFY(!okno.zbudowana<StronaLista>() && !okno.zbudowana<StronaUstawienia>());
        // This counts moving feasts stored for the year of the test clock.
        const QString ruchomeRoku = QStringLiteral("rodzaj2 = 'ruchome' AND rok = '%1'").arg(m_t->zegar.dzis().year());
        if (!ukryty) {
            QCOMPARE(ile(ruchomeRoku), 0);
            QSignalSpy namalowane(&start, &StartProgramu::namalowane);
            // A count of 0 just before this wait shows that the rows appear only after the
            // namalowane signal.
            QVERIFY(namalowane.wait());
        }
        QVERIFY(m_t->czekajNaPrace());
        QVERIFY(ile(ruchomeRoku) > 0);
        // Zlecone sprawdzenie startowe ma powód "start systemu".
        if (sprawdzenie) {
            QSignalSpy sprawdzenia(&start, &StartProgramu::sprawdzenie);
            // Shortening the interval to 1 ms fires the check now, instead of after the 10 s set
            // at start-up.
            sprawdzenieStartowe->setInterval(1);
            QVERIFY(sprawdzenia.wait(1000));
            QCOMPARE(sprawdzenia.first().first().toString(), QStringLiteral(" - start systemu"));
        }
    }

    // Okno z kalendarzem pokazuje się najpierw z tym, co już jest w bazie; święto ruchome
    // pokazanego miesiąca dochodzi zaraz po pierwszym malowaniu, bez żadnego kliknięcia.
    void pokazanyStartPrzeliczaRokPoPierwszymMalowaniu() {
        // In 2025, Corpus Christi falls on 19 June, which is inside the month shown on the 15th.
        m_t->zegar.ustaw(chwila(QStringLiteral("2025-06-15 12:00:00")));
        OknoGlowne okno(m_t->kontekst);
        StartProgramu start(m_t->kontekst, okno);
        start.uruchom(QString());
        // Only a marker on day 19 with the holiday colour counts, so another event on that day
        // does not satisfy the check.
        const auto bozeCialo = [&okno] {
            for (const ZnacznikDnia& d :
                 kontrolka<SiatkaMiesiaca>(okno.strona<StronaKalendarz>(), QStringLiteral("Kalendarz"))->znaczniki()) {
                if (d.dzien == QStringLiteral("19") && d.kolor == KoloryRodzajow::Swieto) {
                    return true;
                }
            }
            return false;
        };
        // Before the window is shown, the grid has only the rows already in the database, and the
        // feast is not among them.
        QVERIFY(!bozeCialo());
        QSignalSpy namalowane(&start, &StartProgramu::namalowane);
        start.pokazPoStarcie();
        QVERIFY(namalowane.wait());
        QVERIFY(m_t->czekajNaPrace());
        QVERIFY(bozeCialo());
        // Exactly one row is expected, so a recalculation of the year must not add duplicates.
        QCOMPARE(ile(QStringLiteral("opis = 'Boże Ciało' AND data = '2025-06-19'")), 1);
        QVERIFY(m_t->wiadomosci.pokazane().isEmpty());
    }

    void brakIkonyZgloszonyAleStartTrwa() {
        // The missing icon must produce one message that names its path, and start-up must still
        // show the window.
        QFile::remove(m_t->folder.sciezki().program(QStringLiteral("icons/logo.ico")));
        OknoGlowne okno(m_t->kontekst);
        StartProgramu start(m_t->kontekst, okno);
        start.uruchom(QString());
        start.pokazPoStarcie();
        QCOMPARE(m_t->wiadomosci.pokazane().size(), 1);
        QVERIFY(m_t->wiadomosci.pokazane().first().tresc.contains(QStringLiteral("icons/logo.ico")));
        QVERIFY(okno.isVisible());
    }

    void sprawdzenieStartowePoDziesieciuSekundach() {
        OknoGlowne okno(m_t->kontekst);
        StartProgramu start(m_t->kontekst, okno);
        start.uruchom(QStringLiteral("/ukryj"));
        QTimer* sprawdzenieStartowe = zegarSprawdzenia(start);
        QVERIFY(sprawdzenieStartowe->isSingleShot());
        QCOMPARE(sprawdzenieStartowe->interval(), 10000);
        QSignalSpy sprawdzenia(&start, &StartProgramu::sprawdzenie);
        sprawdzenieStartowe->setInterval(1);
        QVERIFY(sprawdzenia.wait(1000));
        QCOMPARE(sprawdzenia.first().first().toString(), QStringLiteral(" - start systemu"));
        // The extra 50 ms gives a repeating timer time to fire again. A count of 1 confirms it is
        // single-shot.
        QTest::qWait(50);
        QCOMPARE(sprawdzenia.count(), 1);
    }

    // Bez zasobnika ukryty start nie chowa okna na amen: zostaje zminimalizowane.
    void ukrytyStartBezZasobnika() {
        // With the fake pulpit reporting no tray, "/ukryj" falls back to minimising.
        m_t->pulpit.zasobnik = false;
        OknoGlowne okno(m_t->kontekst);
        StartProgramu start(m_t->kontekst, okno);
        start.uruchom(QStringLiteral("/ukryj"));
        start.pokazPoStarcie();
        QVERIFY(okno.isMinimized());
        QVERIFY(!okno.tackaWidoczna());
        // Okno na pasku zadań pokazuje po przywróceniu kalendarz, więc ten już jest.
        QVERIFY(okno.zbudowana<StronaKalendarz>());
    }

    // StartUkryj is normalised, so anything other than exact "Tak" becomes "Nie". A lowercase
    // "tak" under urodziny_kalendarz is written back unchanged. That shows only some keys are
    // normalised.
    void przelacznikiZapisaneJakPolaWyboru_data() {
        QTest::addColumn<QString>("klucz");
        QTest::addColumn<QString>("wartosc");
        QTest::addColumn<QString>("poStarcie");
        QTest::newRow("Tak zapisane ponownie") << "SprZmiana"
                                               << "Tak"
                                               << "Tak";
        QTest::newRow("Nie zostaje") << "SprZmiana"
                                     << "Nie"
                                     << "Nie";
        QTest::newRow("małe tak zostaje jak było") << "urodziny_kalendarz"
                                                   << "tak"
                                                   << "tak";
        QTest::newRow("StartUkryj Tak bez zmian") << "StartUkryj"
                                                  << "Tak"
                                                  << "Tak";
        QTest::newRow("StartUkryj inne niż Tak to Nie") << "StartUkryj"
                                                        << "xyz"
                                                        << "Nie";
        QTest::newRow("StartUkryj puste to Nie") << "StartUkryj"
                                                 << ""
                                                 << "Nie";
    }
    void przelacznikiZapisaneJakPolaWyboru() {
        QFETCH(QString, klucz);
        QFETCH(QString, wartosc);
        QFETCH(QString, poStarcie);
        zapiszWPliku(klucz, wartosc);
        // zastosujPrzelaczniki writes the switches back into the INI file. The test compares the
        // file itself, not the in-memory value.
        zastosujPrzelaczniki(*m_t->magazyn.ustawienia, m_t->autostart, m_t->wiadomosci);
        QCOMPARE(wartoscWPliku(klucz), poStarcie);
        QVERIFY(m_t->wiadomosci.pokazane().isEmpty());
    }

    void RunWindowsOdnawiaAutostart() {
        // The autostart entry is absent after setup, yet applying the default settings creates it.
        QVERIFY(!m_t->autostart.jest());
        zastosujPrzelaczniki(*m_t->magazyn.ustawienia, m_t->autostart, m_t->wiadomosci);
        QVERIFY(m_t->autostart.jest());
        // "Nie" nie rusza pola wyboru, więc istniejący wpis zostaje.
        zapiszWPliku(QStringLiteral("RunWindows"), QStringLiteral("Nie"));
        zastosujPrzelaczniki(*m_t->magazyn.ustawienia, m_t->autostart, m_t->wiadomosci);
        QVERIFY(m_t->autostart.jest());
    }

    // Wpisu nie da się zapisać: komunikat, ustawienie zostaje, reszta przełączników dalej zapisana.
    void autostartNieDoZapisania() {
        QFile blokada(m_t->konfiguracja.filePath(QStringLiteral("autostart")));
        // A plain file in place of the autostart folder makes writing the .desktop entry fail.
        QVERIFY(blokada.open(QIODevice::WriteOnly)); // plik zamiast folderu
        blokada.close();
        zapiszWPliku(QStringLiteral("StartUkryj"), QStringLiteral("xyz"));
        zastosujPrzelaczniki(*m_t->magazyn.ustawienia, m_t->autostart, m_t->wiadomosci);
        QCOMPARE(m_t->wiadomosci.pokazane().size(), 1);
        QVERIFY(m_t->wiadomosci.pokazane().first().tresc.contains(QStringLiteral("kalendarz-notulnik.desktop")));
        QCOMPARE(wartoscWPliku(QStringLiteral("RunWindows")), QStringLiteral("Tak"));
        // "xyz" still becomes "Nie", so one failed switch does not stop the others from being
        // saved.
        QCOMPARE(wartoscWPliku(QStringLiteral("StartUkryj")), QStringLiteral("Nie"));
    }

    // Waking with SprWznowienie "Tak" emits one check. With "Nie", no check is emitted, but the
    // past reminder is still deleted. Going to sleep (true) does nothing, so the reminder stays.
    void wznowienie_data() {
        QTest::addColumn<bool>("zasypia");
        QTest::addColumn<QString>("SprWznowienie");
        QTest::addColumn<int>("sprawdzen");
        QTest::addColumn<int>("zostalo");
        QTest::newRow("wznowienie") << false << "Tak" << 1 << 0;
        QTest::newRow("wznowienie bez sprawdzania") << false << "Nie" << 0 << 0;
        QTest::newRow("zasypianie") << true << "Tak" << 0 << 1;
    }
    void wznowienie() {
        QFETCH(bool, zasypia);
        QFETCH(QString, SprWznowienie);
        QFETCH(int, sprawdzen);
        QFETCH(int, zostalo);
        zapiszWPliku(QStringLiteral("SprWznowienie"), SprWznowienie);
        OknoGlowne okno(m_t->kontekst);
        StartProgramu start(m_t->kontekst, okno);
        start.uruchom(QString());
        dodajMinionePrzypomnienie();
        QSignalSpy sprawdzenia(&start, &StartProgramu::sprawdzenie);
        // Sygnał logind PrepareForSleep tak, jak dostarcza go szyna.
        Zasilanie zasilanie;
        QObject::connect(&zasilanie, &Zasilanie::wznowienie, &start, &StartProgramu::poWznowieniu);
        // The slot is invoked by name, so przedUspieniem must stay invokable under exactly that
        // name and with a bool argument. The argument true means the system is going to sleep.
        QVERIFY(QMetaObject::invokeMethod(&zasilanie, "przedUspieniem", Q_ARG(bool, zasypia)));
        // Counting right after the call relies on the check being emitted during the call itself.
        QCOMPARE(sprawdzenia.count(), sprawdzen);
        if (sprawdzen) {
            QCOMPARE(sprawdzenia.first().first().toString(), QStringLiteral(" - wznowienie systemu"));
        }
        // Reminder deletion runs in the background, so its result is counted only after the queued
        // work finishes.
        QVERIFY(m_t->czekajNaPrace());
        QCOMPARE(ile(QStringLiteral("opis='Odebrać paczkę'")), zostalo);
    }

    // Porządki startu: z oknem zaraz po pierwszym malowaniu, bez okna od razu (zminimalizowane okno
    // może się nie malować wcale). Na koniec pamięć podręczna bazy po czytaniu całej tabeli wraca do systemu.
    void startUsuwaMinionePrzypomnienia_data() {
        QTest::addColumn<QString>("parametr");
        QTest::addColumn<bool>("zasobnik");
        QTest::newRow("z oknem") << QString() << true;
        QTest::newRow("ukryty w zasobniku") << QStringLiteral("/ukryj") << true;
        QTest::newRow("ukryty bez zasobnika") << QStringLiteral("/ukryj") << false;
    }
    void startUsuwaMinionePrzypomnienia() {
        QFETCH(QString, parametr);
        QFETCH(bool, zasobnik);
        m_t->pulpit.zasobnik = zasobnik;
        dodajMinionePrzypomnienie();
        // Kilka tysięcy wierszy: bez oddania pamięci podręcznej zostałyby po starcie setki kB.
        m_t->magazyn.baza.transakcja([this] {
            for (int i = 0; i < 3000; ++i) {
                m_t->magazyn.zapytania.wykonaj(
                    QStringLiteral("INSERT INTO lumo (opis, data, rodzaj, rodzaj2, rok, miesiac, dzien) VALUES "
                                   "(:o, '2001-03-04', 'Rocznica', 'cykliczne', '2001', '03', '04')"),
                    {{QStringLiteral("o"), QStringLiteral("Wpis numer %1 z dłuższym opisem").arg(i)}});
            }
        });
        OknoGlowne okno(m_t->kontekst);
        StartProgramu start(m_t->kontekst, okno);
        QSignalSpy dokonczony(&start, &StartProgramu::startDokonczony);
        start.uruchom(parametr);
        // Porządki dopiero po pokazaniu (z oknem: po pierwszym malowaniu).
        QCOMPARE(ile(QStringLiteral("opis='Odebrać paczkę'")), 1);
        start.pokazPoStarcie();
        // startDokonczony marks the end of clean-up in all three rows, including the minimised
        // start that may never paint.
        QVERIFY(dokonczony.wait());
        QCOMPARE(ile(QStringLiteral("opis='Odebrać paczkę'")), 0);
        const int uzyte = pamiecPodrecznaBazy(m_t->magazyn.baza);
        // The limit of 64 × 1024 = 65536 bytes is well below what the 3000 rows would leave in the
        // cache.
        QVERIFY2(uzyte < 64 * 1024, qPrintable(QString::number(uzyte)));
    }

    void kasowanie_data() {
        QTest::addColumn<bool>("odpowiedz");
        QTest::newRow("Tak") << true;
        QTest::newRow("Nie") << false;
    }
    void kasowanie() {
        QFETCH(bool, odpowiedz);
        m_t->magazyn.zapytania.wykonaj(QStringLiteral(
            "INSERT INTO lumo (opis, data, rodzaj, rok, miesiac, dzien) VALUES ('Ania', '1990-03-04', 'Urodziny', "
            "'1990', '03', '04'), ('Ślub', '2010-06-05', 'Rocznice', '2010', '06', '05')"));
        const int wszystkie = ile(QStringLiteral("1"));
        PoleceniaProgramu polecenia(m_t->kontekst);
        // The answer is queued before the call, because usunWszystko asks its question
        // synchronously and reads the queued reply.
        m_t->wiadomosci.zaplanuj(odpowiedz);
        polecenia.usunWszystko();
        QCOMPARE(m_t->wiadomosci.pokazane().size(), 1);
        QCOMPARE(m_t->wiadomosci.pokazane().first().tytul, QStringLiteral("Kasowanie"));
        if (odpowiedz) {
            // "Yes" keeps only holiday, important and trading-Sunday rows, and at least one
            // holiday row must survive the deletion.
            QCOMPARE(ile(QStringLiteral("rodzaj NOT IN ('swieto','wazny','niedziela handlowa')")), 0);
            QVERIFY(ile(QStringLiteral("rodzaj='swieto'")) > 0);
        } else {
            QCOMPARE(ile(QStringLiteral("1")), wszystkie);
        }
    }

    void ponowneUruchomienie_data() {
        QTest::addColumn<bool>("startUdany");
        QTest::newRow("nowa kopia wystartowała") << true;
        QTest::newRow("start się nie udał") << false;
    }
    void ponowneUruchomienie() {
        QFETCH(bool, startUdany);
        // The fake pulpit decides whether the launch succeeds. The program should be told to quit
        // only when a new copy actually started.
        m_t->pulpit.startUdany = startUdany;
        PoleceniaProgramu polecenia(m_t->kontekst);
        QSignalSpy koniec(&polecenia, &PoleceniaProgramu::zakonczProgram);
        polecenia.resetujProgram();
        QCOMPARE(m_t->pulpit.procesy.size(), 1);
        QCOMPARE(m_t->pulpit.procesy.first().program, QCoreApplication::applicationFilePath());
        // The new copy receives "/pid:<current pid>". As przelacznikUkryj shows, that argument
        // starts the window shown and skips the start check.
        QCOMPARE(m_t->pulpit.procesy.first().argumenty,
                 QStringList{QStringLiteral("/pid:%1").arg(QCoreApplication::applicationPid())});
        QCOMPARE(koniec.count(), startUdany ? 1 : 0);
    }

    // Deinstalator poza pakietem mówi tylko na wyjście: jego słowa trafiają do okienka, nie w próżnię.
    void deinstalator() {
        PoleceniaProgramu polecenia(m_t->kontekst);
        polecenia.odinstaluj();
        // The wait allows a late message to arrive. An empty list after it shows that a missing
        // uninstaller is silent.
        QTest::qWait(100);
        QVERIFY(m_t->wiadomosci.pokazane().isEmpty()); // brak deinstalatora: cisza
        const QString sciezka = m_t->folder.sciezki().program(QStringLiteral("unins000"));
        QVERIFY(QFile::copy(FolderTestowy::folderProgramuZBudowy() + QStringLiteral("/unins000"), sciezka));
        polecenia.odinstaluj();
        // The uninstaller's output arrives asynchronously, so the count is retried for up to 10 s.
        QTRY_COMPARE_WITH_TIMEOUT(m_t->wiadomosci.pokazane().size(), 1, 10000);
        const auto& komunikat = m_t->wiadomosci.pokazane().first();
        QCOMPARE(komunikat.rodzaj, Wiadomosci::Rodzaj::OK);
        QVERIFY2(
            komunikat.tresc.startsWith(QStringLiteral("Program Kalendarz & Notulnik nie jest zainstalowany z pakietu")),
            qPrintable(komunikat.tresc));
        // No process is recorded by the fake pulpit, so the uninstaller is not started through it.
        QVERIFY(m_t->pulpit.procesy.isEmpty());
    }
};

QTEST_MAIN(TestStart)
#include "tst_gui_start.moc"
