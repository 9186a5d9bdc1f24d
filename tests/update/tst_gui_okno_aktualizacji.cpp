/*
 * Drives the update window end to end against a local HTTP test server and checks the text, page,
 * layout size and side effects of each state. Every test builds a fresh Stanowisko, which wires an
 * Aktualizacja, the window, fake message and desktop objects and a temporary download folder
 * together. The server's scripted responses decide the path: a version file leads to the status
 * page or the new-version page, and an installer with its signature then drives the download.
 * Assertions read the window through object names and accessible names, the server's request list,
 * the recorded desktop URLs and the files left in the folder, and a screenshot is saved at each
 * state.
 */
#include "FolderTestowy.h"
#include "KluczeTestowe.h"
#include "Kontrolki.h"
#include "PulpitNagrywajacy.h"
#include "SerwerHttp.h"
#include "WiadomosciSkryptowe.h"
#include "gui/EtykietaLinku.h"
#include "gui/Wyglad.h"
#include "update/Aktualizacja.h"
#include "update/okna/OknoAktualizacji.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

using Wyglad::zProjektu;

// Okno "Aktualizacja" na ekranie bez ekranu, z prawdziwym serwerem HTTP na 127.0.0.1.
// Zrzuty każdego stanu trafiają do /tmp/formakt_*.png.
class TestOknoAktualizacji : public QObject {
    Q_OBJECT

    struct Stanowisko {
        // Download folder passed to the configuration; the installer and its partial file are
        // checked inside it through sciezka.
        QTemporaryDir folder;
        SerwerHttp serwer;
        KluczeTestowe klucze;
        WiadomosciSkryptowe wiadomosci;
        PulpitNagrywajacy pulpit;
        // akt and okno are declared last, so they are destroyed first, before the server, messages
        // and desktop that the window holds references to.
        std::unique_ptr<Aktualizacja> akt;
        std::unique_ptr<OknoAktualizacji> okno;

        // zAdresem false gives the configuration an empty server address, and folderProgramu lets
        // a test pass a program folder that lacks some modules.
        explicit Stanowisko(bool zAdresem = true,
                            const QString& folderProgramu = FolderTestowy::folderProgramuZBudowy()) {
            akt = std::make_unique<Aktualizacja>(KonfiguracjaAktualizacji{
                zAdresem ? serwer.adres() : QString(), QStringLiteral("https://notulnik.example.org/pobierz"),
                klucze.publicznySzesnastkowo(), folder.path(), 1000, folderProgramu});
            okno = std::make_unique<OknoAktualizacji>(
                *akt, wiadomosci, pulpit,
                QPixmap(FolderTestowy::folderProgramuZBudowy() + QStringLiteral("/icons/logo.png")));
        }
        // Wersja na serwerze, przychodząca z lekkim opóźnieniem, żeby dało się zobaczyć stan "sprawdzanie".
        void wersja(const QByteArray& tresc) {
            // The 150 ms delay keeps the window on the checking message long enough for the
            // assertions made right after sprawdz.
            serwer.ustaw("/wersja.txt", SerwerHttp::Odpowiedz{.tresc = tresc, .opoznienieMs = 150});
        }
        // The body is sent in kawalki pieces with 60 ms pauses, so the progress bar can be seen
        // mid-download, and the signature is served at the same path plus .sig.
        void instalator(const QByteArray& tresc, const QByteArray& podpis, int kawalki = 1) {
            serwer.ustaw("/Setup_Notulnik.deb",
                         SerwerHttp::Odpowiedz{.tresc = tresc, .kawalki = kawalki, .przerwaMs = 60});
            serwer.ustaw("/Setup_Notulnik.deb.sig", podpis);
        }
        QString sciezka(const QString& nazwa) const { return folder.filePath(nazwa); }
        // Kontrolki okna tak, jak je widzi czytnik ekranu; komunikaty zmieniają nazwę dostępną
        // razem z treścią, więc je i karty okna znajduje nazwa obiektu.
        QLabel* komunikat() const { return okno->findChild<QLabel*>(QStringLiteral("komunikat")); }
        QLabel* szczegoly() const { return okno->findChild<QLabel*>(QStringLiteral("szczegoly")); }
        QStackedWidget* karty() const { return okno->findChild<QStackedWidget*>(QStringLiteral("karty")); }
        QPushButton* zamknij() const { return kontrolka<QPushButton>(okno.get(), QStringLiteral("Zamknij")); }
        QPushButton* pobierz() const {
            return kontrolka<QPushButton>(okno.get(), QStringLiteral("Pobierz i zainstaluj automatycznie"));
        }
        QLabel* stanPobierania() const { return kontrolka<QLabel>(okno.get(), QStringLiteral("Postęp pobierania")); }
        QProgressBar* postep() const {
            return kontrolka<QProgressBar>(okno.get(), QStringLiteral("Postęp pobierania"));
        }
        EtykietaLinku* link() const { return kontrolka<EtykietaLinku>(okno.get(), QStringLiteral("Strona programu")); }
        QLabel* opisLinku() const {
            return kontrolka<QLabel>(okno.get(),
                                     QStringLiteral("lub pobierz i zainstaluj ręcznie klikając w poniższy link:"));
        }
        // Widoczna karta: nowa wersja (z "Pobierz i zainstaluj…") albo stan (komunikat).
        bool kartaNowejWersji() const { return karty()->currentWidget()->isAncestorOf(pobierz()); }
        bool kartaStanu() const { return karty()->currentWidget()->isAncestorOf(komunikat()); }
        bool sprawdzanie() const {
            return komunikat()->text() == QStringLiteral("Trwa sprawdzanie aktualizacji... Proszę czekać");
        }
        void zrzut(const QString& nazwa) const { okno->grab().save(QStringLiteral("/tmp/formakt_%1.png").arg(nazwa)); }
        // Rozmiary okna, panelu kart i miejsce "Zamknij"; przycisk zawsze mieści się w oknie.
        void sprawdzUklad(const OknoAktualizacji::Uklad& u) const {
            // Window height is the layout's total minus the frame, while the stacked panel and the
            // Close button position must match the same layout exactly, all converted with
            // zProjektu.
            QCOMPARE(okno->height(), zProjektu(u.okno - OknoAktualizacji::RAMKA_OKNA));
            QCOMPARE(okno->width(), zProjektu(OknoAktualizacji::SZEROKOSC));
            QCOMPARE(karty()->height(), zProjektu(u.panel));
            QCOMPARE(zamknij()->y(), zProjektu(u.dol));
            QCOMPARE(kontrolka<QLabel>(okno.get(), QStringLiteral("Aktualizacja"))->y(), zProjektu(u.dol));
            QVERIFY(okno->rect().contains(zamknij()->geometry()));
        }
        // Do okna nowej wersji: sprawdzenie z wynikiem "jest nowsza".
        bool nowaWersja() {
            wersja("4.8");
            okno->sprawdz();
            // Returns false after 5 s without the new-version page, so callers wrap it in QVERIFY.
            // These rows treat 4.8 as newer than the running version.
            return QTest::qWaitFor([this] { return kartaNowejWersji(); }, 5000);
        }
    };

private slots:
    void initTestCase() {
        Wyglad::zastosuj(*qApp);
        // An HTTPS-only build cannot reach the plain HTTP test server, so every test in the case
        // is skipped.
        if (Aktualizacja::tylkoHttps()) {
            QSKIP("Ta budowa łączy się wyłącznie przez https, serwer testowy jest dla niej nieosiągalny.");
        }
    }

    void bez_nowszej_wersji_data() {
        QTest::addColumn<QByteArray>("plik");
        QTest::addColumn<QString>("kom");
        QTest::addColumn<QString>("kom2");
        const QString najnowsza = QStringLiteral("Masz najnowszą wersję programu.");
        const QString niewymagana = QStringLiteral("Aktualizacja nie jest wymagana.");
        // These rows show that 4.7 with a trailing CRLF or written with a comma counts as the same
        // version, and that 4.10 does not count as newer.
        QTest::newRow("ta sama") << QByteArray("4.7\r\n") << najnowsza << niewymagana;
        QTest::newRow("ta sama z przecinkiem") << QByteArray("4,7") << najnowsza << niewymagana;
        QTest::newRow("4.10 starsza") << QByteArray("4.10") << najnowsza << niewymagana;
        QTest::newRow("nieczytelna") << QByteArray("Wersja: nowa!")
                                     << "Nie można odczytać numeru wersji z serwera aktualizacji."
                                     << "Spróbuj ponownie później.";
    }

    void bez_nowszej_wersji() {
        QFETCH(QByteArray, plik);
        QFETCH(QString, kom);
        QFETCH(QString, kom2);
        Stanowisko s;
        s.wersja(plik);
        s.okno->sprawdz();
        QVERIFY(s.okno->isVisible());
        QCOMPARE(s.okno->windowTitle(), QStringLiteral("Aktualizacja"));
        QCOMPARE(s.kartaStanu(), true);
        // Checked right after sprawdz: the 150 ms server delay guarantees the result has not
        // arrived yet.
        QVERIFY(s.sprawdzanie());
        QCOMPARE(s.szczegoly()->text(), QString());
        s.sprawdzUklad(OknoAktualizacji::MALY);
        s.zrzut(QStringLiteral("sprawdzanie"));

        // QTRY_COMPARE polls for up to five seconds until the result replaces the checking
        // message. The status page and the small layout must stay the same for every row.
        QTRY_COMPARE(s.komunikat()->text(), kom);
        QCOMPARE(s.szczegoly()->text(), kom2);
        QCOMPARE(s.kartaStanu(), true);
        QCOMPARE(s.link()->text(), QString());
        s.sprawdzUklad(OknoAktualizacji::MALY);
        // Spaces in the data tag become underscores so that each row gets its own screenshot file
        // name.
        s.zrzut(QStringLiteral("bez_nowszej_%1").arg(QTest::currentDataTag()).replace(u' ', u'_'));
    }

    // Serwer nieosiągalny albo program bez modułu sieci: okno mówi to samo, a przy braku modułu
    // nic nie idzie do serwera i przyczyna zostaje w dzienniku.
    void blad_polaczenia_data() {
        QTest::addColumn<bool>("bezModulu");
        QTest::newRow("serwer nie odpowiada") << false;
        QTest::newRow("brak modułu sieci") << true;
    }

    void blad_polaczenia() {
        QFETCH(bool, bezModulu);
        QTemporaryDir pustyProgram;
        // An empty temporary directory as the program folder has no modules, which is how the
        // missing network module case is produced.
        Stanowisko s(true, bezModulu ? pustyProgram.path() : FolderTestowy::folderProgramuZBudowy());
        if (bezModulu) {
            // A valid version is served, but the empty request list asserted below shows that
            // nothing was sent.
            s.wersja("4.8");
            // ignoreMessage also makes the test fail if this warning is never logged.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("brak modułu sieci")));
        } else {
            s.serwer.zatrzymaj();
        }
        s.okno->sprawdz();
        QTRY_COMPARE(s.komunikat()->text(), QStringLiteral("Wystąpił błąd !!!"));
        QCOMPARE(s.szczegoly()->text(), QStringLiteral("Brak połączenia z internetem lub brak pliku."));
        QVERIFY(s.zamknij()->isVisible());
        s.sprawdzUklad(OknoAktualizacji::MALY);
        // Both rows must leave the server without recorded requests: the stopped server received
        // none, and without the module none was sent.
        QVERIFY(s.serwer.zadania().isEmpty());
        s.zrzut(QStringLiteral("blad_polaczenia"));
        QTest::mouseClick(s.zamknij(), Qt::LeftButton);
        QVERIFY(!s.okno->isVisible());
    }

    void bez_adresu_serwera() {
        Stanowisko s(false);
        s.okno->sprawdz();
        // No delay is involved here: the message must already be shown when sprawdz returns.
        QCOMPARE(s.komunikat()->text(),
                 QStringLiteral("Sprawdzanie aktualizacji jest niedostępne w tej wersji programu."));
        QCOMPARE(s.szczegoly()->text(), QString());
        // Gives any stray request 100 ms to reach the server before the empty request list is
        // asserted.
        QTest::qWait(100);
        QVERIFY(s.serwer.zadania().isEmpty());
        s.sprawdzUklad(OknoAktualizacji::MALY);
        s.zrzut(QStringLiteral("bez_adresu"));
    }

    void nowsza_wersja_pobranie_i_otwarcie() {
        Stanowisko s;
        QVERIFY(s.nowaWersja());
        QVERIFY(kontrolka<QLabel>(s.okno.get(), QStringLiteral("Jest dostępna nowsza wersja programu"))->isVisible());
        QCOMPARE(s.stanPobierania()->text(), QStringLiteral("Postęp pobierania"));
        QCOMPARE(s.link()->text(), QStringLiteral("https://notulnik.example.org/pobierz"));
        QVERIFY(s.pobierz()->isEnabled());
        s.sprawdzUklad(OknoAktualizacji::DUZY);
        s.zrzut(QStringLiteral("nowsza"));

        // 200 KiB, 204800 bytes, sent in 10 pieces, so the bar maximum must equal 204800.
        const QByteArray tresc(200 * 1024, 'd');
        s.instalator(tresc, s.klucze.podpisz(tresc), 10);
        QTest::mouseClick(s.pobierz(), Qt::LeftButton);
        QCOMPARE(s.stanPobierania()->text(), QStringLiteral("Pobieranie..."));
        QVERIFY(!s.pobierz()->isEnabled());
        // Pasek rośnie, zanim plik dojdzie do końca: okno żyje w trakcie pobierania.
        QTRY_VERIFY(s.postep()->value() > 0 && s.postep()->value() < tresc.size());
        QCOMPARE(s.postep()->maximum(), tresc.size());
        s.zrzut(QStringLiteral("pobieranie"));

        QTRY_COMPARE(s.stanPobierania()->text(), QStringLiteral("Zakończono pobieranie"));
        QCOMPARE(s.postep()->value(), tresc.size());
        // After a successful signature check, the desktop opens exactly one URL: the installer
        // saved in the download folder.
        QCOMPARE(s.pulpit.adresy, QList<QUrl>{QUrl::fromLocalFile(s.sciezka(QStringLiteral("Setup_Notulnik.deb")))});
        QVERIFY(s.pobierz()->isEnabled());
        QVERIFY(s.wiadomosci.pokazane().isEmpty());
        s.zrzut(QStringLiteral("pobrano"));
    }

    void odrzucony_instalator_data() {
        QTest::addColumn<bool>("jestPodpis");
        QTest::addColumn<QString>("powod");
        QTest::newRow("zły podpis") << true << "Podpis instalatora nie pasuje do klucza wydawcy";
        QTest::newRow("brak podpisu") << false << "Brak podpisu instalatora na serwerze.";
    }

    void odrzucony_instalator() {
        QFETCH(bool, jestPodpis);
        QFETCH(QString, powod);
        Stanowisko s;
        QVERIFY(s.nowaWersja());
        const QByteArray tresc(50 * 1024, 'z');
        // The signature covers different bytes, so verification of the 50 KiB body must fail.
        s.instalator(tresc, s.klucze.podpisz("inny plik"));
        if (!jestPodpis) {
            // Replacing the .sig response with a 404 produces the missing-signature row.
            s.serwer.ustaw("/Setup_Notulnik.deb.sig", SerwerHttp::Odpowiedz{.status = 404});
        }
        QTest::mouseClick(s.pobierz(), Qt::LeftButton);
        QTRY_VERIFY(s.pobierz()->isEnabled());
        // The status text starts with the row's reason and ends with the note that the downloaded
        // file was removed.
        QVERIFY2(s.stanPobierania()->text().startsWith(powod), qPrintable(s.stanPobierania()->text()));
        QVERIFY(s.stanPobierania()->text().endsWith(QStringLiteral("Pobrany plik usunięto.")));
        QVERIFY(s.pulpit.adresy.isEmpty());
        // Neither the finished installer nor its partial file may remain after a rejection.
        QVERIFY(!QFile::exists(s.sciezka(QStringLiteral("Setup_Notulnik.deb"))));
        QVERIFY(!QFile::exists(s.sciezka(QStringLiteral("Setup_Notulnik.deb.czesc"))));
        s.sprawdzUklad(OknoAktualizacji::DUZY);
        // A longer status message must still end above the manual-download label, with the window
        // kept at the large layout.
        QVERIFY(s.stanPobierania()->geometry().bottom() < s.opisLinku()->geometry().top());
        s.zrzut(QStringLiteral("odrzucony_%1").arg(QTest::currentDataTag()).replace(u' ', u'_'));
    }

    // Program bez modułu podpisu: wersję sprawdza, ale instalatora nawet nie zaczyna pobierać,
    // a okno mówi dlaczego i pozwala spróbować znowu.
    void bez_modulu_podpisu() {
        QTemporaryDir program;
        // Only the network module is linked into a fresh program folder, so the version check
        // works while the signature module is missing.
        QVERIFY(QDir(program.path()).mkdir(QStringLiteral("moduly")));
        QVERIFY(QFile::link(FolderTestowy::folderProgramuZBudowy() + QStringLiteral("/moduly/siec.so"),
                            program.filePath(QStringLiteral("moduly/siec.so"))));
        Stanowisko s(true, program.path());
        QVERIFY(s.nowaWersja());
        const QByteArray tresc(1024, 'm');
        s.instalator(tresc, s.klucze.podpisz(tresc));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("brak modułu sprawdzania podpisu")));
        QTest::mouseClick(s.pobierz(), Qt::LeftButton);
        QTRY_VERIFY(s.pobierz()->isEnabled());
        QCOMPARE(s.stanPobierania()->text(),
                 QStringLiteral("Brak działającego modułu podpisu w folderze programu. Zainstaluj program ponownie."));
        QCOMPARE(s.postep()->value(), 0);
        // Only the version request reached the server; the installer was refused before any
        // download started.
        QCOMPARE(s.serwer.zadania().size(), 1); // tylko wersja
        QVERIFY(s.pulpit.adresy.isEmpty());
        // Odmowa przyszła od razu, w kliknięciu: układ okna przelicza się dopiero w pętli zdarzeń.
        QCoreApplication::processEvents();
        s.sprawdzUklad(OknoAktualizacji::DUZY);
        QVERIFY(s.stanPobierania()->geometry().bottom() < s.opisLinku()->geometry().top());
        s.zrzut(QStringLiteral("bez_modulu_podpisu"));
    }

    void zamkniecie_przerywa_pobieranie() {
        Stanowisko s;
        QVERIFY(s.nowaWersja());
        const QByteArray tresc(100 * 1024, 'p');
        // Połowa pliku i cisza: pobieranie trwa, dopóki okno go nie przerwie.
        s.serwer.ustaw("/Setup_Notulnik.deb", SerwerHttp::Odpowiedz{.tresc = tresc.left(tresc.size() / 2),
                                                                    .dlugosc = tresc.size(),
                                                                    .zostawOtwarte = true});
        QTest::mouseClick(s.pobierz(), Qt::LeftButton);
        QTRY_VERIFY(s.postep()->value() > 0);
        QVERIFY(QFile::exists(s.sciezka(QStringLiteral("Setup_Notulnik.deb.czesc"))));

        // Ponowne "Sprawdź aktualizacje" w trakcie nie zaczyna wszystkiego od nowa.
        const qsizetype zadania = s.serwer.zadania().size();
        s.okno->sprawdz();
        QCOMPARE(s.kartaNowejWersji(), true);
        QCOMPARE(s.stanPobierania()->text(), QStringLiteral("Pobieranie..."));
        QTest::qWait(100);
        QCOMPARE(s.serwer.zadania().size(), zadania);

        // Closing mid-download must stop the update, delete the partial file, return the window to
        // the small layout and open nothing.
        QTest::mouseClick(s.zamknij(), Qt::LeftButton);
        QVERIFY(!s.okno->isVisible());
        QVERIFY(!s.akt->trwa());
        QVERIFY(!QFile::exists(s.sciezka(QStringLiteral("Setup_Notulnik.deb.czesc"))));
        s.sprawdzUklad(OknoAktualizacji::MALY);
        QVERIFY(s.pulpit.adresy.isEmpty());
    }

    void zamkniecie_ramka_zostawia_rozmiar() {
        Stanowisko s;
        QVERIFY(s.nowaWersja());
        // Closing through the frame only hides the window and keeps its large layout.
        s.okno->close();
        QVERIFY(!s.okno->isVisible());
        s.sprawdzUklad(OknoAktualizacji::DUZY);

        // Następne sprawdzenie pokazuje "sprawdzanie" w starym rozmiarze, dopiero wynik go zmienia.
        s.wersja("4.7");
        s.okno->sprawdz();
        QVERIFY(s.sprawdzanie());
        QCOMPARE(s.kartaStanu(), true);
        s.sprawdzUklad(OknoAktualizacji::DUZY);
        s.zrzut(QStringLiteral("sprawdzanie_duze"));
        QTRY_COMPARE(s.komunikat()->text(), QStringLiteral("Masz najnowszą wersję programu."));
        s.sprawdzUklad(OknoAktualizacji::MALY);
    }

    void odnosnik_i_klawiatura() {
        Stanowisko s;
        QVERIFY(s.nowaWersja());
        // A mouse click and Return on the focused link must each open the page, giving two
        // identical recorded URLs.
        QTest::mouseClick(s.link(), Qt::LeftButton);
        s.link()->setFocus();
        QTest::keyClick(s.link(), Qt::Key_Return);
        const QUrl strona(QStringLiteral("https://notulnik.example.org/pobierz"));
        QCOMPARE(s.pulpit.adresy, (QList<QUrl>{strona, strona}));
        QCOMPARE(s.link()->focusPolicy(), Qt::StrongFocus);

        // Every label, button and progress bar needs an accessible name; komunikat and szczegoly
        // are exempt and are found by object name instead.
        for (QWidget* w : s.okno->findChildren<QWidget*>()) {
            if (qobject_cast<QLabel*>(w) || qobject_cast<QPushButton*>(w) || qobject_cast<QProgressBar*>(w)) {
                QVERIFY2(!w->accessibleName().isEmpty() || w == s.szczegoly() || w == s.komunikat(),
                         qPrintable(w->metaObject()->className()));
            }
        }
        // Escape closes the window and, like the Close button, leaves it at the small layout.
        QTest::keyClick(s.okno.get(), Qt::Key_Escape);
        QVERIFY(!s.okno->isVisible());
        s.sprawdzUklad(OknoAktualizacji::MALY);
    }
};

// QTEST_MAIN creates the application object and runs every private slot, with _data slots feeding
// the tests of the same name.
QTEST_MAIN(TestOknoAktualizacji)
#include "tst_gui_okno_aktualizacji.moc"
