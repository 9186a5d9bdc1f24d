/*
 * Exercises the backup page through its buttons. A scripted test window stands in for file dialogs
 * and message boxes, while archives, the data folder and the database are real. Each test gets a
 * fresh OknoTestowe with a fixed clock, a page built on its context, and an empty temporary target
 * folder. Helpers queue the file-dialog answer and any Yes/No answer before clicking, and the
 * tests then check the recorded dialog calls, the shown messages, the log entries and the files
 * left on disk.
 */
#include "DziennikTestowy.h"
#include "Kontrolki.h"
#include "Migawka.h"
#include "OknoTestowe.h"
#include "PlikiKopii.h"
#include "SrodowiskoBazy.h"
#include "ZipReczny.h"
#include "backup/KopiaZapasowa.h"
#include "backup/okna/StronaKopia.h"
#include "gui/Wyglad.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <SQLiteCpp/Database.h>

namespace {

// These are the exact question texts the page must show, compared in full below.
const QString PYTANIE_NADPISANIA = QStringLiteral("Plik już istnieje w tej lokalizacji. Czy go nadpisać?");
const QString PYTANIE_IMPORTU =
    QStringLiteral("Dane bazy i konfiguracja zostaną zastąpione nowym plikiem. Czy jesteś pewien?");

} // namespace

// Strona "Kopia zapasowa" przez jej przyciski: okna plików i okienka zastępuje skrypt,
// archiwa i folder danych są prawdziwe.
class TestStronaKopia : public QObject {
    Q_OBJECT

    std::unique_ptr<OknoTestowe> m_t;
    std::unique_ptr<StronaKopia> m_s;
    std::unique_ptr<QTemporaryDir> m_cel;

    // cel points into the temporary target folder. dane points into the program's data folder from
    // OknoTestowe.
    QString cel(const QString& nazwa) const { return m_cel->filePath(nazwa); }
    QString dane(const QString& nazwa) const { return m_t->magazyn.sciezki.dane(nazwa); }
    const QList<Wiadomosci::Komunikat>& pokazane() const { return m_t->wiadomosci.pokazane(); }
    // Buttons are located by their visible caption, so a renamed caption makes the lookup return
    // null.
    QPushButton* przycisk(const char* podpis) const {
        return kontrolka<QPushButton>(m_s.get(), QString::fromUtf8(podpis));
    }
    void eksportuj(const QString& nazwa) {
        m_t->wyborPliku.zaplanuj(cel(nazwa));
        QTest::mouseClick(przycisk("Eksportuj do pliku"), Qt::LeftButton);
    }
    // The Yes answer is queued before the file because the page asks its confirmation question
    // before opening the file dialog (see anulowany_wybor_nic_nie_robi).
    void importuj(const QString& plik) {
        m_t->wiadomosci.zaplanuj(true);
        m_t->wyborPliku.zaplanuj(plik);
        QTest::mouseClick(przycisk("Importuj z pliku"), Qt::LeftButton);
    }

private slots:
    void initTestCase() { Wyglad::zastosuj(*qApp); }
    void init() {
        m_t = std::make_unique<OknoTestowe>();
        // The fixed clock produces the "27.08.2026" date in the proposed export file name.
        m_t->zegar.ustaw(chwila(QStringLiteral("2026-08-27 12:00:00")));
        // Szybkie opisy zakłada okno opisów przy starcie programu; tu robi to test.
        zapiszPlik(dane(QStringLiteral("opisy.dan")), "Zakupy\r\n");
        m_s = std::make_unique<StronaKopia>(m_t->kontekst);
        m_cel = std::make_unique<QTemporaryDir>();
    }
    void cleanup() {
        // The page is destroyed before the OknoTestowe whose context it was built from.
        m_s.reset();
        m_t.reset();
        m_cel.reset();
    }

    void eksport_do_kopia_z_proponowana_nazwa_z_dzisiejsza_data() {
        eksportuj(QStringLiteral("kopia"));
        const auto& wywolania = m_t->wyborPliku.wywolania();
        QCOMPARE(wywolania.size(), 1);
        QCOMPARE(wywolania[0].tryb, QFileDialog::AcceptSave);
        QCOMPARE(wywolania[0].filtr, QStringLiteral("Notulnik Kopia Zapasowa (*.prz)|*.*"));
        QCOMPARE(wywolania[0].proponowanaNazwa, QStringLiteral("Notulnik Kopia Zapasowa 27.08.2026"));
        QVERIFY(QFileInfo(cel(QStringLiteral("kopia.prz"))).size() > 0);
        // Exactly one message is shown: the success box after export.
        QCOMPARE(pokazane().size(), 1);
        QCOMPARE(pokazane()[0].rodzaj, Wiadomosci::Rodzaj::OK);
        QCOMPARE(pokazane()[0].tytul, QStringLiteral("Eksport"));
        QCOMPARE(pokazane()[0].tresc, QStringLiteral("Eksport zakończony sukcesem !!!"));

        // Nazwa z ".prz" dostaje drugie ".prz"; proponowana nazwa przyjęta wprost daje plik z datą.
        eksportuj(QStringLiteral("kopia.prz"));
        eksportuj(QStringLiteral("Notulnik Kopia Zapasowa 27.08.2026"));
        QCOMPARE(QDir(m_cel->path()).entryList(QDir::Files, QDir::Name),
                 (QStringList{QStringLiteral("Notulnik Kopia Zapasowa 27.08.2026.prz"), QStringLiteral("kopia.prz"),
                              QStringLiteral("kopia.prz.prz")}));
    }

    void anulowany_wybor_nic_nie_robi() {
        // No answer is queued here, so the file dialog returns nothing, which counts as cancel.
        QTest::mouseClick(przycisk("Eksportuj do pliku"), Qt::LeftButton);
        m_t->wiadomosci.zaplanuj(true);
        QTest::mouseClick(przycisk("Importuj z pliku"), Qt::LeftButton);
        QCOMPARE(m_t->wyborPliku.wywolania().size(), 2);
        // Two dialog calls were recorded, but the only message is the import question. Neither
        // cancel shows anything or writes a file.
        QCOMPARE(pokazane().size(), 1); // tylko pytanie przed importem
        QVERIFY(QDir(m_cel->path()).isEmpty());
    }

    void drugi_eksport_pyta_o_nadpisanie_data() {
        // Row false answers No and keeps the first archive. Row true answers Yes and replaces it.
        QTest::addColumn<bool>("tak");
        QTest::newRow("Nie zostawia pierwsze archiwum") << false;
        QTest::newRow("Tak zastępuje archiwum") << true;
    }
    void drugi_eksport_pyta_o_nadpisanie() {
        QFETCH(bool, tak);
        eksportuj(QStringLiteral("kopia"));
        const QByteArray pierwsze = czytajPlik(cel(QStringLiteral("kopia.prz")));
        // The data is changed between the two exports, so a replaced archive can be told apart
        // from the kept one.
        zapiszPlik(dane(QStringLiteral("opisy.dan")), "Inny opis po pierwszym eksporcie\r\n");
        m_t->wiadomosci.zaplanuj(tak);
        eksportuj(QStringLiteral("kopia"));

        // Messages are [0] the first export's success, [1] the overwrite question, and [2] a
        // second success only after Yes.
        QCOMPARE(pokazane().size(), tak ? 3 : 2);
        QCOMPARE(pokazane()[1].rodzaj, Wiadomosci::Rodzaj::TakNie);
        QCOMPARE(pokazane()[1].tytul, QStringLiteral("Eksport"));
        QCOMPARE(pokazane()[1].tresc, PYTANIE_NADPISANIA);
        const QByteArray drugie = czytajPlik(cel(QStringLiteral("kopia.prz")));
        QCOMPARE(drugie == pierwsze, !tak);
        if (tak) {
            QVERIFY(drugie.contains("opisy.dan"));
            QCOMPARE(pokazane()[2].tresc, QStringLiteral("Eksport zakończony sukcesem !!!"));
        }
        // Listing hidden files as well shows that no temporary or partial file remains beside the
        // archive.
        QCOMPARE(QDir(m_cel->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("kopia.prz")});
    }

    void import_eksportu_odtwarza_dane_i_prosi_o_restart() {
        eksportuj(QStringLiteral("kopia"));
        // The snapshot is taken right after export. Two data files and the lumo table are then
        // altered, and a successful import must restore the snapshot exactly.
        const QMap<QString, QByteArray> oryginal = plikiKopii(m_t->magazyn.sciezki);
        for (const QString& n : {QStringLiteral("opisy.dan"), QStringLiteral("list_godz.dan")}) {
            zapiszPlik(dane(n), "zmienione\r\n");
        }
        m_t->magazyn.zapytania.wykonaj(QStringLiteral("DELETE FROM lumo"));

        QSignalSpy restart(m_s.get(), &StronaKopia::zaimportowano);
        importuj(cel(QStringLiteral("kopia.prz")));
        const auto& w = m_t->wyborPliku.wywolania().last();
        QCOMPARE(w.tryb, QFileDialog::AcceptOpen);
        // Import filters on *.PRZ, while export uses *.* as its second pattern.
        QCOMPARE(w.filtr, QStringLiteral("Notulnik Kopia Zapasowa (*.prz)|*.PRZ"));
        QCOMPARE(pokazane()[1].tytul, QStringLiteral("Importowanie"));
        QCOMPARE(pokazane()[1].tresc, PYTANIE_IMPORTU);
        QCOMPARE(pokazane()[2].tytul, QStringLiteral("Importowanie"));
        QCOMPARE(pokazane()[2].tresc, QStringLiteral("Import zakończony sukcesem !!!"));
        // zaimportowano fires exactly once, so the restart request is made once.
        QCOMPARE(restart.size(), 1);
        QCOMPARE(plikiKopii(m_t->magazyn.sciezki), oryginal);
    }

    // Wiersz z dniem spoza kalendarza nie wchodzi; komunikat sukcesu mówi, ile takich pominięto.
    void import_z_pominietym_wierszem_mowi_o_nim() {
        const QString baza = cel(QStringLiteral("z-archiwum.db"));
        {
            SQLite::Database d(baza.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            // A minimal database is built with one valid row and one row dated day 32. It is
            // packed as the single archive entry baza.db without going through an export.
            d.exec("CREATE TABLE lumo (id INTEGER PRIMARY KEY, opis, data, rodzaj, rok, miesiac, dzien, usun); INSERT "
                   "INTO lumo (opis, data, rodzaj, rok, miesiac, dzien, usun) VALUES ('Ala', '1990-06-16', "
                   "'Urodziny', '1990', '06', '16', NULL), ('Zły', '2026-12-32', 'Przypomnienie', '2026', '12', '32', "
                   "'n01');");
        }
        const QString plik = cel(QStringLiteral("z-pominietym.prz"));
        zapiszPlik(plik, zipReczny({wpisReczny("baza.db", czytajPlik(baza))}));
        QSignalSpy restart(m_s.get(), &StronaKopia::zaimportowano);
        importuj(plik);
        // Only two messages are shown: the import question and the success text with the
        // skipped-rows suffix.
        QCOMPARE(pokazane().size(), 2);
        QCOMPARE(pokazane()[1].tresc, QStringLiteral("Import zakończony sukcesem !!!\n\nPominięto wpisy z datą, której "
                                                     "nie ma w kalendarzu: 1 (pierwszy z nich: „Zły” z datą "
                                                     "2026-12-32)."));
        QCOMPARE(restart.size(), 1);
        SQLite::Database zaimportowana(dane(QStringLiteral("baza.db")).toStdString(), SQLite::OPEN_READONLY);
        // group_concat over the two descriptions returns only "Ala", which proves the invalid row
        // was not imported.
        QCOMPARE(
            zaimportowana.execAndGet("SELECT group_concat(opis) FROM lumo WHERE opis IN ('Ala', 'Zły')").getString(),
            std::string("Ala"));
    }

    void import_na_nie_albo_z_bledem_nie_restartuje_data() {
        // Row false answers No to the question. Row true agrees but supplies an archive whose only
        // entry is named "../opisy.dan", outside the data folder.
        QTest::addColumn<bool>("zgoda");
        QTest::newRow("odpowiedź Nie") << false;
        QTest::newRow("zepsute archiwum") << true;
    }
    void import_na_nie_albo_z_bledem_nie_restartuje() {
        QFETCH(bool, zgoda);
        const DziennikTestowy dziennik;
        const QString plik = cel(QStringLiteral("wrogie.prz"));
        zapiszPlik(plik, zipReczny({wpisReczny("../opisy.dan", "poza\r\n")}));
        // A snapshot of the whole data folder must come out unchanged in both rows.
        const auto przed = migawka(m_t->magazyn.sciezki.PathAppData);
        QSignalSpy restart(m_s.get(), &StronaKopia::zaimportowano);
        m_t->wiadomosci.zaplanuj(zgoda);
        m_t->wyborPliku.zaplanuj(plik);
        QTest::mouseClick(przycisk("Importuj z pliku"), Qt::LeftButton);

        QCOMPARE(restart.size(), 0);
        QCOMPARE(migawka(m_t->magazyn.sciezki.PathAppData), przed);
        // After No the file dialog is never opened, because the question comes first.
        QCOMPARE(m_t->wyborPliku.wywolania().size(), zgoda ? 1 : 0);
        QCOMPARE(pokazane().size(), zgoda ? 2 : 1);
        if (zgoda) {
            // Jeden jasny komunikat: co było nie tak i że dane zostały bez zmian.
            QCOMPARE(pokazane()[1].rodzaj, Wiadomosci::Rodzaj::OK);
            QVERIFY(pokazane()[1].zwyklyTekst);
            QVERIFY(pokazane()[1].tresc.contains(QStringLiteral("„../opisy.dan”")));
            QVERIFY(pokazane()[1].tresc.contains(QStringLiteral("Dane programu pozostały bez zmian.")));
        }
        // Pokazany błąd jest też w dzienniku kopii: raz z plikiem archiwum, raz z miejscem akcji strony.
        const auto zapisy = dziennik.zapisy(QStringLiteral("notulnik.backup"));
        // The backup log category gets two entries only when the import was attempted. The second
        // one ends with the exact text shown to the user.
        QCOMPARE(zapisy.size(), zgoda ? 2 : 0);
        if (zgoda) {
            QVERIFY2(zapisy[0].tekst.startsWith(QStringLiteral("Import kopii zapasowej „%1” nieudany: ").arg(plik)),
                     qPrintable(zapisy[0].tekst));
            QVERIFY2(zapisy[1].tekst.contains(QStringLiteral("StronaKopia.cpp:")), qPrintable(zapisy[1].tekst));
            QVERIFY(zapisy[1].tekst.endsWith(pokazane()[1].tresc));
        }
    }

    void eksport_bez_pliku_danych_pokazuje_blad() {
        // Removing one required data file makes the export fail. The message names the missing
        // file and the target folder stays empty.
        QFile::remove(dane(QStringLiteral("combo_godz.dan")));
        const DziennikTestowy dziennik;
        eksportuj(QStringLiteral("kopia"));
        const auto zapisy = dziennik.zapisy(QStringLiteral("notulnik.backup"));
        QCOMPARE(zapisy.size(), 2);
        // The log entry names the target path computed by KopiaZapasowa::celEksportu, not the raw
        // name typed in the dialog.
        QVERIFY2(zapisy[0].tekst.startsWith(QStringLiteral("Eksport kopii zapasowej „%1")
                                                .arg(KopiaZapasowa::celEksportu(cel(QStringLiteral("kopia"))))),
                 qPrintable(zapisy[0].tekst));
        QCOMPARE(pokazane().size(), 1);
        QVERIFY(pokazane()[0].zwyklyTekst);
        QVERIFY(pokazane()[0].tresc.startsWith(QStringLiteral("Brak pliku „combo_godz.dan”")));
        QVERIFY(QDir(m_cel->path()).isEmpty());
    }

    void przyciski_z_klawiatury_i_reset() {
        QSignalSpy reset(m_s.get(), &StronaKopia::resetZadanie);
        for (const char* podpis : {"Eksportuj do pliku", "Importuj z pliku", "Zresetuj aplikację"}) {
            QPushButton* p = przycisk(podpis);
            QVERIFY2(p, podpis);
            QCOMPARE(p->text(), QString::fromUtf8(podpis));
            // Each button must be reachable with Tab.
            QVERIFY(p->focusPolicy() & Qt::TabFocus);
        }
        QPushButton* zresetuj = przycisk("Zresetuj aplikację");
        zresetuj->setFocus();
        // Space on the focused reset button emits resetZadanie once.
        QTest::keyClick(zresetuj, Qt::Key_Space);
        QCOMPARE(reset.size(), 1);
    }

    void zrzut() {
        m_s->resize(760, 460);
        m_s->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_s.get()));
        // The screenshot goes to the folder named by NOTULNIK_ZRZUTY, or the temp folder when that
        // variable is unset. The test fails if saving fails.
        const QString folder = qEnvironmentVariable("NOTULNIK_ZRZUTY", QDir::tempPath());
        QVERIFY(m_s->grab().save(QDir(folder).filePath(QStringLiteral("strona_kopia.png"))));
    }
};

QTEST_MAIN(TestStronaKopia)
#include "tst_gui_strona_kopia.moc"
