/*
 * Drives the import preview window the way a user would and checks what it shows. Each test builds
 * a fresh OknoTestowe harness with a fixed clock and a window bound to its context. It opens a
 * file through the scripted file chooser or directly by path, then waits for the background read
 * with czekajNaPrace. Afterwards it inspects the table model, the summary label and the progress
 * bar, found by their accessible names. The cases cover row states, keyboard toggling, kind
 * changes, saving, parse errors, a large contact file, and reads that are closed or replaced while
 * still running.
 */
#include "Kontrolki.h"
#include "OknoTestowe.h"
#include "SrodowiskoBazy.h"
#include "exchange/okna/ModelPodgladuImportu.h"
#include "exchange/okna/OknoPodgladuImportu.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <thread>

// Okno podglądu importu prowadzone jak przez osobę: wybór pliku, zaznaczanie klawiszem, zmiana rodzaju,
// "już jest", szare wiersze z powodem, zapis i komunikat.
class TestPodgladImportu : public QObject {
    Q_OBJECT

    std::unique_ptr<OknoTestowe> m_t;
    // Declared after m_t but reset before it in cleanup, because the window is built from
    // m_t->kontekst.
    std::unique_ptr<OknoPodgladuImportu> m_okno;

    // NOTULNIK_PLIKI_IMPORTU is a string literal joined to "/" at compile time, so this only works
    // with the bundled sample files.
    static QString plik(const QString& nazwa) { return QStringLiteral(NOTULNIK_PLIKI_IMPORTU "/") + nazwa; }
    // These lookups run again on every call, so they always see the widgets and model that exist
    // at that moment rather than ones cached from an earlier read.
    QTableView* tabela() const { return kontrolka<QTableView>(m_okno.get(), QStringLiteral("Zdarzenia z pliku")); }
    QLabel* podsumowanie() const { return kontrolka<QLabel>(m_okno.get(), QStringLiteral("Podsumowanie")); }
    QProgressBar* pasek() const { return kontrolka<QProgressBar>(m_okno.get(), QStringLiteral("Postęp czytania pliku")); }
    // An out-of-range row or column gives an invalid index, whose data is an invalid QVariant, so
    // this returns an empty string instead of failing.
    QString komorka(int wiersz, int kolumna) const {
        return tabela()->model()->index(wiersz, kolumna).data().toString();
    }
    // A greyed row without a checkbox returns an invalid QVariant here, which converts to 0, that
    // is Qt::Unchecked, so use the flags rather than this value to tell "no checkbox" from
    // "unchecked".
    Qt::CheckState zaznaczenie(int wiersz) const {
        return tabela()->model()->index(wiersz, 0).data(Qt::CheckStateRole).value<Qt::CheckState>();
    }

    // Does nothing unless NOTULNIK_ZRZUTY is set, and then saves a PNG named after the case into
    // that folder.
    void zrzut(const QString& nazwa) const {
        if (qEnvironmentVariableIsSet("NOTULNIK_ZRZUTY")) {
            QCoreApplication::processEvents(); // układ po ukryciu paska
            m_okno->grab().save(qEnvironmentVariable("NOTULNIK_ZRZUTY") + u'/' + nazwa + QStringLiteral(".png"));
        }
    }

private slots:
    // The fixed clock makes checks that compare against today, such as "date later than today",
    // give the same result on every run.
    void init() {
        m_t = std::make_unique<OknoTestowe>();
        m_t->zegar.ustaw(QDateTime(QDate(2026, 12, 16), QTime(12, 0)));
        m_okno = std::make_unique<OknoPodgladuImportu>(m_t->kontekst);
    }
    void cleanup() {
        // The window goes first because it holds the harness context; resetting m_t first would
        // leave it pointing at freed objects.
        m_okno.reset();
        m_t.reset();
    }

    void wyborPlikuPodgladZaznaczanieIZapis() {
        // Rozmowa z kalendarza Google już jest w bazie.
        wstawWiersz(m_t->magazyn.zapytania, Zdarzenie::wDniu(QStringLiteral("Rozmowa z Nowym Jorkiem"),
                                                             Rodzaj::Przypomnienie, QDate(2027, 5, 5)));
        // Queues the answer for the next chooser call, so otworzZWyboru gets this path without a
        // real dialog and starts reading it in the background.
        m_t->wyborPliku.zaplanuj(plik(QStringLiteral("google.ics")));
        m_okno->otworzZWyboru();
        QVERIFY(m_t->czekajNaPrace());
        // The chooser must be asked exactly once, and its filter must accept .vcard as well as
        // .ics and .vcf.
        QCOMPARE(m_t->wyborPliku.wywolania().size(), 1);
        QCOMPARE(m_t->wyborPliku.wywolania()[0].tytul,
                 QStringLiteral("Importuj zdarzenia z kalendarza lub kontaktów (.ics, .vcf)"));
        QVERIFY(m_t->wyborPliku.wywolania()[0].filtr.contains(QStringLiteral("*.vcard")));
        QVERIFY(m_okno->isVisible());

        QTableView* t = tabela();
        QVERIFY(t);
        // There are four rows: a birthday, the reminder that matches the inserted row, and two
        // greyed rows that cannot be imported.
        QCOMPARE(t->model()->rowCount(), 4);
        // Zwykły wiersz: zaznaczony.
        QCOMPARE(komorka(0, 0), QStringLiteral("20.04.1992"));
        QCOMPARE(komorka(0, 1), QStringLiteral("Urodziny: Katarzyna Lis"));
        QCOMPARE(komorka(0, 2), QStringLiteral("Urodziny"));
        QCOMPARE(komorka(0, 4), QStringLiteral("co rok"));
        QCOMPARE(zaznaczenie(0), Qt::Checked);
        // Wiersz obecny w bazie: niezaznaczony, "już jest"; godzina czasu polskiego.
        QCOMPARE(komorka(1, 0), QStringLiteral("05.05.2027"));
        QCOMPARE(komorka(1, 2), QStringLiteral("Przypomnienie"));
        QCOMPARE(komorka(1, 3), QStringLiteral("16:00"));
        QCOMPARE(komorka(1, 5), QStringLiteral("już jest"));
        QCOMPARE(zaznaczenie(1), Qt::Unchecked);
        // Szare: bez pola wyboru, z powodem.
        for (int w : {2, 3}) {
            // A greyed row has no checkable flag and sets a foreground role, which is how the
            // model draws it grey.
            QVERIFY(!(t->model()->flags(t->model()->index(w, 0)) & Qt::ItemIsUserCheckable));
            QVERIFY(t->model()->index(w, 0).data(Qt::ForegroundRole).isValid());
        }
        QCOMPARE(komorka(2, 5), QStringLiteral("zdarzenie w kilku datach"));
        QCOMPARE(komorka(3, 5), QStringLiteral("zmiana jednego wystąpienia serii"));
        zrzut(QStringLiteral("podglad_importu"));

        // Spacja na wierszu odznacza go i zaznacza z powrotem; zaznaczony "już jest" zapis pominie.
        klawiszNaWierszu(t, 0, Qt::Key_Space);
        QCOMPARE(zaznaczenie(0), Qt::Unchecked);
        QTest::keyClick(t, Qt::Key_Space);
        QCOMPARE(zaznaczenie(0), Qt::Checked);
        klawiszNaWierszu(t, 1, Qt::Key_Space);
        QCOMPARE(zaznaczenie(1), Qt::Checked);

        // Urodziny zapisane jako rocznica.
        klawiszNaWierszu(t, 0, Qt::Key_Home);
        // The kind combo box edits the current row, which the Home key just set to row 0.
        auto* rodzaj = kontrolka<QComboBox>(m_okno.get(), QStringLiteral("Rodzaj wybranego zdarzenia"));
        QVERIFY(rodzaj);
        QCOMPARE(rodzaj->currentText(), QStringLiteral("Urodziny"));
        rodzaj->setFocus();
        // Two steps down in the combo's list go from Urodziny to Rocznica, and the row stays
        // checked.
        QTest::keyClick(rodzaj, Qt::Key_Down);
        QTest::keyClick(rodzaj, Qt::Key_Down);
        QCOMPARE(komorka(0, 2), QStringLiteral("Rocznica"));
        QCOMPARE(zaznaczenie(0), Qt::Checked);
        // Szary wiersz nie daje zmienić rodzaju.
        klawiszNaWierszu(t, 2, Qt::Key_End);
        QVERIFY(!rodzaj->isEnabled());

        QSignalSpy zaimportowano(m_okno.get(), &OknoPodgladuImportu::zaimportowano);
        // A mouse click runs the save, which emits zaimportowano once, shows one message and hides
        // the window.
        QTest::mouseClick(kontrolka<QPushButton>(m_okno.get(), QStringLiteral("Importuj zaznaczone")), Qt::LeftButton);
        QCOMPARE(zaimportowano.count(), 1);
        QCOMPARE(m_t->wiadomosci.pokazane().size(), 1);
        // Of the four rows only row 0 is written; the checked "already present" row and the two
        // greyed rows make up the three skipped.
        QCOMPARE(m_t->wiadomosci.pokazane()[0].tresc, QStringLiteral("Dodano zdarzeń: 1. Pominięto: 3."));
        QVERIFY(!m_okno->isVisible());
        // The displayed kind "Rocznica" is stored in the rodzaj column as "Rocznice", so the view
        // and the database use different names for the same kind.
        m_t->magazyn.zapytania.otworz(
            QStringLiteral("SELECT rodzaj FROM lumo WHERE opis = 'Urodziny: Katarzyna Lis' ORDER BY id"));
        QCOMPARE(m_t->magazyn.zapytania.liczbaWierszy(), 1);
        QCOMPARE(m_t->magazyn.zapytania.wartosc(0, 0).toString(), QStringLiteral("Rocznice"));
    }

    // Przyszłe co rok przychodzi jako przypomnienie; zmienione w rocznicę szarzeje z powodem, a z powrotem
    // wraca zaznaczone. Seria, którą zapis zmieni wobec pliku, mówi to w kolumnie "Uwagi".
    void uwagiIRodzajPrzyszlegoCoRok() {
        // The file holds two events: a yearly one on a plain date, and a monthly one starting on
        // the 31st, which triggers the note about shorter months.
        QTemporaryDir katalog;
        const QString sciezka = katalog.filePath(QStringLiteral("kalendarz.ics"));
        zapiszPlik(sciezka, "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nSUMMARY:Przegląd kotła\r\n"
                            "DTSTART;VALUE=DATE:20270301\r\nRRULE:FREQ=YEARLY\r\nEND:VEVENT\r\nBEGIN:VEVENT\r\n"
                            "SUMMARY:Rachunek\r\nDTSTART;VALUE=DATE:20270131\r\nRRULE:FREQ=MONTHLY\r\nEND:VEVENT\r\n"
                            "END:VCALENDAR\r\n");
        m_okno->otworz(sciezka);
        QVERIFY(m_t->czekajNaPrace());
        QTableView* t = tabela();
        QCOMPARE(t->model()->headerData(6, Qt::Horizontal).toString(), QStringLiteral("Uwagi"));
        // The yearly row has nothing in the notes column.
        QCOMPARE(komorka(0, 6), QString());
        QCOMPARE(komorka(1, 6),
                 QStringLiteral("w miesiącach bez 31. dnia przypomni w ostatnim dniu miesiąca (plik je pomija)"));
        zrzut(QStringLiteral("podglad_uwagi"));
        // Screen readers get the same note text through AccessibleTextRole.
        QCOMPARE(t->model()->index(1, 6).data(Qt::AccessibleTextRole).toString(), komorka(1, 6));

        QCOMPARE(komorka(0, 2), QStringLiteral("Przypomnienie"));
        QCOMPARE(komorka(0, 4), QStringLiteral("co rok"));
        QCOMPARE(zaznaczenie(0), Qt::Checked);
        klawiszNaWierszu(t, 0, Qt::Key_Home);
        auto* rodzaj = kontrolka<QComboBox>(m_okno.get(), QStringLiteral("Rodzaj wybranego zdarzenia"));
        QVERIFY(rodzaj->isEnabled());
        rodzaj->setFocus();
        // Up from Przypomnienie selects Rocznica. Because the fixed clock puts the event's date
        // after today, the row turns grey with a reason and loses its checkbox.
        QTest::keyClick(rodzaj, Qt::Key_Up);
        QCOMPARE(komorka(0, 2), QStringLiteral("Rocznica"));
        QCOMPARE(komorka(0, 5), QStringLiteral("data późniejsza niż dzisiejsza"));
        QVERIFY(!(t->model()->flags(t->model()->index(0, 0)) & Qt::ItemIsUserCheckable));
        // The combo stays enabled on this row so the user can switch it back, unlike the rows that
        // arrive grey from the file.
        QVERIFY(rodzaj->isEnabled());
        QTest::keyClick(rodzaj, Qt::Key_Down);
        QCOMPARE(komorka(0, 2), QStringLiteral("Przypomnienie"));
        QCOMPARE(komorka(0, 5), QString());
        // Going back to Przypomnienie clears the reason and makes the row checked again.
        QCOMPARE(zaznaczenie(0), Qt::Checked);
    }

    // Anulowany wybór pliku: nic się nie pokazuje.
    void anulowanyWybor() {
        // No path was queued for the chooser, so it reports a cancel: no window and no message.
        m_okno->otworzZWyboru();
        QVERIFY(!m_okno->isVisible());
        QVERIFY(m_t->wiadomosci.pokazane().isEmpty());
    }

    // Zły plik: komunikat z nazwą pliku i wierszem, bez podglądu.
    void zlyPlikDajeKomunikat() {
        QTemporaryDir katalog;
        const QString sciezka = katalog.filePath(QStringLiteral("kontakty.vcf"));
        zapiszPlik(sciezka, "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Jan\r\n");
        m_okno->otworz(sciezka);
        QVERIFY(m_t->czekajNaPrace());
        QVERIFY(!m_okno->isVisible());
        QCOMPARE(m_t->wiadomosci.pokazane().size(), 1);
        QVERIFY2(m_t->wiadomosci.pokazane()[0].tresc.startsWith(QStringLiteral("Plik „kontakty.vcf”, wiersz 3:")),
                 qPrintable(m_t->wiadomosci.pokazane()[0].tresc));
    }

    // Dziesięć tysięcy kontaktów: jeden model, a podsumowanie liczy wszystkie.
    void dziesiecTysiecyKontaktow() {
        QTemporaryDir katalog;
        const QString sciezka = katalog.filePath(QStringLiteral("kontakty.vcf"));
        QByteArray tresc;
        // Month i%12+1 gives 01–12 and day i%28+1 gives 01–28, so every date is valid. For
        // example, i=13 gives 1980-02-14.
        for (int i = 0; i < 10000; ++i) {
            tresc += QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Osoba %1\r\nBDAY:1980-%2-%3\r\nEND:VCARD\r\n")
                         .arg(i)
                         .arg(i % 12 + 1, 2, 10, QLatin1Char('0'))
                         .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
                         .toUtf8();
        }
        zapiszPlik(sciezka, tresc);
        m_okno->otworz(sciezka);
        QVERIFY(m_t->czekajNaPrace());
        // All 10000 rows sit in one model, and the summary counts every one of them as both to be
        // saved and checked.
        QCOMPARE(tabela()->model()->rowCount(), 10000);
        QCOMPARE(kontrolka<QLabel>(m_okno.get(), QStringLiteral("Podsumowanie"))->text(),
                 QStringLiteral("Plik „kontakty.vcf”: zdarzeń 10000, do zapisania 10000, zaznaczonych 10000."));
    }

    // Czytanie w tle: póki trwa, okno pokazuje pasek i nie daje nic zapisać; potem podgląd, a kolumny
    // mieszczą swoją treść (data z dopiskiem o nieznanym roku nie jest ucięta).
    void czytanieWTlePokazujePasekPotemPodglad() {
        QTemporaryDir katalog;
        const QString sciezka = katalog.filePath(QStringLiteral("kontakty.vcf"));
        zapiszPlik(sciezka, "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Anna Nowak\r\nBDAY:--03-14\r\nEND:VCARD\r\n");
        // A job queued first on the database worker spins until pusc is set, so the file read
        // queued behind it cannot start yet.
        std::atomic<bool> pusc{false};
        // Wątek bazy zajęty czym innym: czytanie pliku czeka w kolejce.
        m_t->magazyn.pracownik.zlec(
            m_okno.get(),
            [&pusc](Baza&) {
                // The flag is read on the worker thread and set on the test thread, which is why
                // it is atomic.
                while (!pusc) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
            },
            [](std::exception_ptr) {});
        m_okno->otworz(sciezka);
        // The window becomes visible through the event loop, so QTRY polls for it instead of
        // checking once.
        QTRY_VERIFY(m_okno->isVisible());
        QVERIFY(pasek()->isVisible());
        QCOMPARE(podsumowanie()->text(), QStringLiteral("Czytanie pliku „kontakty.vcf”…"));
        // The import button stays disabled while the read is pending.
        QVERIFY(!kontrolka<QPushButton>(m_okno.get(), QStringLiteral("Importuj zaznaczone"))->isEnabled());
        zrzut(QStringLiteral("podglad_czytanie"));
        // Releasing the blocking job lets the queued read run, and czekajNaPrace then returns once
        // it finishes.
        pusc = true;
        QVERIFY(m_t->czekajNaPrace());
        QVERIFY(!pasek()->isVisible());
        QCOMPARE(tabela()->model()->rowCount(), 1);
        QVERIFY(kontrolka<QPushButton>(m_okno.get(), QStringLiteral("Importuj zaznaczone"))->isEnabled());
        // BDAY --03-14 has no year, so the date cell carries a note. Both the Data and Stan
        // columns must be wider than their text.
        for (int k : {int(ModelPodgladuImportu::Data), int(ModelPodgladuImportu::Stan)}) {
            const QString tekst = komorka(0, k);
            QVERIFY2(tabela()->columnWidth(k) > tabela()->fontMetrics().horizontalAdvance(tekst),
                     qPrintable(tekst));
        }
        zrzut(QStringLiteral("podglad_rok_nieznany"));
    }

    // Zamknięcie okna w trakcie czytania je przerywa, a wynik nie wraca; nowszy plik wygrywa ze starszym.
    void przerwaneAlboZastapioneCzytanieNicNiePokazuje() {
        QTemporaryDir katalog;
        const QString duzy = katalog.filePath(QStringLiteral("duzy.vcf"));
        const QString maly = katalog.filePath(QStringLiteral("maly.vcf"));
        QByteArray tresc;
        for (int i = 0; i < 5000; ++i) {
            tresc += QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Osoba %1\r\nBDAY:1980-01-02\r\nEND:VCARD\r\n")
                         .arg(i)
                         .toUtf8();
        }
        zapiszPlik(duzy, tresc);
        zapiszPlik(maly, "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Jan Lis\r\nBDAY:1980-01-02\r\nEND:VCARD\r\n");

        // Closing the window straight after starting a read drops its result: after the work
        // finishes, the window stays hidden and shows no message.
        m_okno->otworz(duzy);
        m_okno->reject();
        QVERIFY(m_t->czekajNaPrace());
        QVERIFY(!m_okno->isVisible());
        QVERIFY(m_t->wiadomosci.pokazane().isEmpty());

        // Two reads started back to back: only the later file's result reaches the window, shown
        // by one row and a summary naming maly.vcf.
        m_okno->otworz(duzy);
        m_okno->otworz(maly);
        QVERIFY(m_t->czekajNaPrace());
        QVERIFY(m_okno->isVisible());
        QCOMPARE(tabela()->model()->rowCount(), 1);
        QCOMPARE(podsumowanie()->text(),
                 QStringLiteral("Plik „maly.vcf”: zdarzeń 1, do zapisania 1, zaznaczonych 1."));
    }
};

QTEST_MAIN(TestPodgladImportu)
#include "tst_gui_podglad_importu.moc"
