/*
 * Tests the exchange section placed on the backup page. Each test shows a StronaKopia holding a
 * SekcjaWymiany at main-window size, over a harness with a fixed clock, one stored birthday row
 * and a new temporary folder. Export is driven from the keyboard with focus and Space, while the
 * file chooser and message boxes answer from a script. The checks cover button placement,
 * save-dialog parameters and file contents, overwrite confirmation, write failure, and that import
 * only emits importZadany.
 */
#include "Kontrolki.h"
#include "OknoTestowe.h"
#include "SrodowiskoBazy.h"
#include "backup/okna/StronaKopia.h"
#include "exchange/okna/SekcjaWymiany.h"
#include "gui/Wyglad.h"

#include <QAccessibleActionInterface>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// These labels are both the accessible names used to find the buttons and the titles the chooser
// is expected to receive.
const QString EKSPORT = QStringLiteral("Eksportuj zdarzenia do kalendarza (.ics)");
const QString IMPORT = QStringLiteral("Importuj zdarzenia z kalendarza lub kontaktów (.ics, .vcf)");

} // namespace

// Sekcja wymiany na stronie kopii tak, jak składa ją powłoka: przyciski znalezione po nazwie dostępnej,
// okno zapisu i okienka zastępuje skrypt, plik i baza są prawdziwe.
class TestSekcjaWymiany : public QObject {
    Q_OBJECT

    std::unique_ptr<OknoTestowe> m_t;
    std::unique_ptr<StronaKopia> m_strona;
    // Created again in every init, so exported files never carry over between cases.
    std::unique_ptr<QTemporaryDir> m_cel;

    QPushButton* przycisk(const QString& podpis) const { return kontrolka<QPushButton>(m_strona.get(), podpis); }
    const QList<Wiadomosci::Komunikat>& pokazane() const { return m_t->wiadomosci.pokazane(); }
    // Z klawiatury: fokus na przycisku i spacja.
    void eksportujKlawiatura(const QString& plik) {
        m_t->wyborPliku.zaplanuj(plik);
        QPushButton* p = przycisk(EKSPORT);
        p->setFocus();
        QTest::keyClick(p, Qt::Key_Space);
    }

private slots:
    // Applies the application look once for the whole run, before any page is built.
    void initTestCase() { Wyglad::zastosuj(*qApp); }
    void init() {
        m_t = std::make_unique<OknoTestowe>();
        m_t->zegar.ustaw(chwila(QStringLiteral("2026-08-27 12:00:00")));
        // Exactly one stored row means the exported file should contain exactly one VEVENT.
        wstawWiersz(m_t->magazyn.zapytania, {.opis = QStringLiteral("Zosia"),
                                             .data = QStringLiteral("1990-05-15"),
                                             .rodzaj = QStringLiteral("Urodziny")});
        m_strona = std::make_unique<StronaKopia>(m_t->kontekst);
        m_strona->dodajSekcje(new SekcjaWymiany(m_t->kontekst));
        m_strona->resize(Wyglad::OKNO_GLOWNE);
        m_strona->show();
        // Waiting for exposure ensures the layout has run, so mapTo gives real positions.
        QVERIFY(QTest::qWaitForWindowExposed(m_strona.get()));
        m_cel = std::make_unique<QTemporaryDir>();
    }
    void cleanup() {
        m_strona.reset();
        m_t.reset();
        m_cel.reset();
    }

    // Obie sekcje na jednej stronie: polecenia kopii zostają, wymiana stoi pod nimi.
    void sekcjaPodPoleceniamiKopii() {
        for (const char* podpis : {"Eksportuj do pliku", "Importuj z pliku", "Zresetuj aplikację"}) {
            QVERIFY2(przycisk(QString::fromUtf8(podpis)), podpis);
        }
        QVERIFY(przycisk(EKSPORT) && przycisk(IMPORT));
        // Compares y positions in page coordinates: the export button must sit lower than the
        // reset button.
        QVERIFY(przycisk(EKSPORT)->mapTo(m_strona.get(), QPoint()).y() >
                przycisk(QStringLiteral("Zresetuj aplikację"))->mapTo(m_strona.get(), QPoint()).y());
        QVERIFY(!tekstDostepny(przycisk(EKSPORT), QAccessible::Description).isEmpty());
        if (const QString folder = qEnvironmentVariable("NOTULNIK_ZRZUTY"); !folder.isEmpty()) {
            m_strona->grab().save(folder + QStringLiteral("/strona_kopii_z_wymiana.png"));
        }
    }

    // Okno zapisu z nazwą z dzisiejszą datą i filtrem .ics; nazwa bez rozszerzenia dostaje ".ics".
    void eksportZKlawiatury() {
        eksportujKlawiatura(m_cel->filePath(QStringLiteral("kalendarz")));
        const auto& wywolania = m_t->wyborPliku.wywolania();
        QCOMPARE(wywolania.size(), 1);
        QCOMPARE(wywolania[0].tryb, QFileDialog::AcceptSave);
        QCOMPARE(wywolania[0].tytul, EKSPORT);
        // The proposed file name takes its date from the fixed clock set in init, written as
        // day.month.year.
        QCOMPARE(wywolania[0].proponowanaNazwa, QStringLiteral("Notulnik 27.08.2026.ics"));
        QVERIFY(WyborPliku::filtrQt(wywolania[0].filtr).contains(QStringLiteral("*.ics")));
        // The path was given without an extension, so the file is expected at kalendarz.ics.
        const QByteArray tekst = czytajPlik(m_cel->filePath(QStringLiteral("kalendarz.ics")));
        QVERIFY(tekst.contains("SUMMARY:Zosia"));
        QCOMPARE(tekst.count("BEGIN:VEVENT"), 1);
        QCOMPARE(pokazane().size(), 1);
        QCOMPARE(pokazane()[0].rodzaj, Wiadomosci::Rodzaj::OK);
        QCOMPARE(pokazane()[0].tresc,
                 QStringLiteral("Zapisano zdarzenia w pliku <b>kalendarz.ics</b> (liczba zdarzeń: 1)."));
    }

    // Istniejący plik: pytanie; "Nie" zostawia plik, "Tak" go zastępuje. Anulowane okno nic nie pisze.
    void nadpisanieTylkoZaZgoda_data() {
        // Runs the case once declining the overwrite and once accepting it.
        QTest::addColumn<bool>("zgoda");
        QTest::newRow("nie") << false;
        QTest::newRow("tak") << true;
    }
    void nadpisanieTylkoZaZgoda() {
        QFETCH(bool, zgoda);
        const QString plik = m_cel->filePath(QStringLiteral("stary.ics"));
        zapiszPlik(plik, "stara treść");
        // The scripted reply to the overwrite question.
        m_t->wiadomosci.zaplanuj(zgoda);
        eksportujKlawiatura(plik);
        QCOMPARE(pokazane().first().tresc, QStringLiteral("Plik już istnieje w tej lokalizacji. Czy go nadpisać?"));
        // If declined, the file still holds "stara treść" and only the question was shown. If
        // accepted, it holds a new calendar, and a success message follows the question, making
        // two messages.
        QCOMPARE(czytajPlik(plik).startsWith("BEGIN:VCALENDAR"), zgoda);
        QCOMPARE(pokazane().size(), zgoda ? 2 : 1);

        eksportujKlawiatura(QString()); // anulowane
        // The message count stays the same after a cancelled save.
        QCOMPARE(pokazane().size(), zgoda ? 2 : 1);
    }

    // Zapis się nie udał: ogólne okienko błędu z polskim komunikatem, program działa dalej.
    void bladZapisuWOkienku() {
        // The path points into folders that do not exist, so the write fails and exactly one error
        // message is shown.
        eksportujKlawiatura(m_cel->filePath(QStringLiteral("nie/ma/folderu.ics")));
        QCOMPARE(pokazane().size(), 1);
        QVERIFY2(pokazane()[0].tresc.startsWith(QStringLiteral("Nie można zapisać pliku")),
                 qPrintable(pokazane()[0].tresc));
    }

    // Import tylko zgłasza życzenie (podgląd otwiera powłoka), także z czytnika ekranu.
    void importZglaszaZyczenie() {
        auto* sekcja = m_strona->findChild<SekcjaWymiany*>();
        QVERIFY(sekcja);
        QSignalSpy zyczenie(sekcja, &SekcjaWymiany::importZadany);
        // The button is pressed through its accessibility action, as a screen reader would. The
        // signal is polled with QTRY, and the chooser must stay unused.
        QVERIFY(wykonajAkcje(przycisk(IMPORT), QAccessibleActionInterface::pressAction()));
        QTRY_COMPARE(zyczenie.size(), 1);
        QVERIFY(m_t->wyborPliku.wywolania().isEmpty());
    }
};

QTEST_MAIN(TestSekcjaWymiany)
#include "tst_gui_sekcja_wymiany.moc"
