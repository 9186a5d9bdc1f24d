/*
 * Exercises the main window as a user would: each test gets a fresh OknoTestowe environment, an
 * OknoGlowne built from its kontekst and a StartProgramu that runs startup and shows the window,
 * all made in init and torn down in cleanup. Tests that need commands, import, export or tray
 * actions also build PoleceniaProgramu, Zasilanie and Polaczenia locally and call polacz first.
 * Clicks and triggered actions are followed by czekajNaPrace before results are read. Answers for
 * file choosers and message boxes are queued ahead through wyborPliku and wiadomosci, and desktop
 * calls such as opened URLs are recorded in pulpit for inspection.
 */
#include "Kontrolki.h"
#include "OknoTestowe.h"
#include "SrodowiskoBazy.h"
#include "backup/okna/StronaKopia.h"
#include "calendar/okna/SiatkaDnia.h"
#include "calendar/okna/SiatkaMiesiaca.h"
#include "calendar/okna/StronaKalendarz.h"
#include "events/KoloryRodzajow.h"
#include "events/okna/OknoEdytora.h"
#include "gui/EtykietaLinku.h"
#include "gui/PrzelacznikUstawienia.h"
#include "gui/PrzyciskStrony.h"
#include "gui/Strona.h"
#include "gui/Wyglad.h"
#include "list/okna/StronaLista.h"
#include "reminders/okna/PanelCzarnegoEkranu.h"
#include "reminders/okna/PanelPrzypomnien.h"
#include "settings/okna/StronaUstawienia.h"
#include "shell/OknoGlowne.h"
#include "shell/Polaczenia.h"
#include "shell/PoleceniaProgramu.h"
#include "shell/StartProgramu.h"
#include "shell/StronaInfo.h"
#include "shell/Tacka.h"
#include "shell/Zasilanie.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QEnterEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

// Okno główne: strony i ich przyciski, kolory, zamykanie do zasobnika i menu zasobnika.
Q_DECLARE_METATYPE(AdresyProgramu)

class TestOknoGlowne : public QObject {
    Q_OBJECT

    std::unique_ptr<OknoTestowe> m_t;
    std::unique_ptr<OknoGlowne> m_okno;
    std::unique_ptr<StartProgramu> m_start;

    // Przycisk strony po nazwie dostępnej (jego podpisie).
    PrzyciskStrony* przycisk(const QString& podpis) const { return kontrolka<PrzyciskStrony>(m_okno.get(), podpis); }
    // Page tab widget found by its accessible name; its tab indices 0 to 6 are the page order
    // checked in startNaKalendarzu and used by the data tables.
    QTabWidget* zestaw() const { return kontrolka<QTabWidget>(m_okno.get(), QStringLiteral("Strony")); }
    // Exact-text search of the tray icon's context menu; the first matching action wins and
    // nullptr is returned when none matches.
    QAction* pozycjaMenuZasobnika(const QString& tekst) const {
        for (QAction* a : m_okno->findChild<Tacka*>()->menu()->actions()) {
            if (a->text() == tekst) {
                return a;
            }
        }
        return nullptr;
    }
    // Pokazana zakładka ma już swoją stronę i ta strona jest widoczna.
    void sprawdzPokazanaStrone() const {
        // Pages sit inside the tab's own widget rather than being the tab widget's pages directly,
        // so the page is looked up as a child of the current tab.
        auto* strona = zestaw()->currentWidget()->findChild<Strona*>();
        QVERIFY(strona);
        QVERIFY(strona->isVisible());
    }
    // Dokładnie jeden przycisk zaznaczony, reszta w kolorze spoczynku; zaznaczony zostaje
    // zaznaczony także po przejściu nad nim myszą, bo to przycisk bieżącej strony.
    void sprawdzZaznaczony(const QString& podpis) const {
        // Expects seven page buttons; only the one whose accessible name equals podpis may have
        // the hover colour, e.g. for podpis "Kopia zapas." the button of tab 5 is highlighted and
        // the other six show kolor_przycisku.
        const QList<PrzyciskStrony*> przyciski = m_okno->findChildren<PrzyciskStrony*>();
        QCOMPARE(przyciski.size(), 7);
        for (PrzyciskStrony* p : przyciski) {
            QCOMPARE(p->kolor(), p->accessibleName() == podpis ? Wyglad::kolor_najechania : Wyglad::kolor_przycisku);
        }
        // An enter then leave on the current page's button must not drop its highlight, unlike
        // other buttons (see myszNadPrzyciskiemStrony).
        najedz(przycisk(podpis));
        opusc(przycisk(podpis));
        QCOMPARE(przycisk(podpis)->kolor(), Wyglad::kolor_najechania);
    }
    // Teksty, które widać: podpisy przycisków, etykiet, ramek i treść pól tekstowych.
    static QStringList podpisyEtykiet(QWidget* okno) {
        // Walks all descendants, keeping those visible relative to okno, so it also works when
        // okno itself is not shown; each widget gives at most one text, tested in the order
        // button, label, group box, text edit, and other widget kinds contribute nothing.
        QStringList teksty;
        for (QWidget* w : okno->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(okno)) {
                continue;
            }
            if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
                teksty << b->text();
            } else if (const auto* l = qobject_cast<const QLabel*>(w)) {
                teksty << l->text();
            } else if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
                teksty << g->title();
            } else if (const auto* t = qobject_cast<const QTextEdit*>(w)) {
                teksty << t->toPlainText();
            }
        }
        return teksty;
    }
    static void najedz(QWidget* w) {
        // Both positions are (5,5) inside the widget; sendEvent delivers synchronously, so the
        // hover state can be asserted on the next line without running the event loop.
        QEnterEvent wejscie(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(w, &wejscie);
    }
    static void opusc(QWidget* w) {
        QEvent wyjscie(QEvent::Leave);
        QCoreApplication::sendEvent(w, &wyjscie);
    }

private slots:
    void initTestCase() { Wyglad::zastosuj(*qApp); }
    void init() {
        m_t = std::make_unique<OknoTestowe>();
        m_okno = std::make_unique<OknoGlowne>(m_t->kontekst);
        // StartProgramu receives the window by reference, so cleanup resets it before the window.
        m_start = std::make_unique<StartProgramu>(m_t->kontekst, *m_okno);
        m_start->uruchom(QString());
        // Created before pokazPoStarcie so a namalowane emitted while the window is shown and
        // exposed is counted; the check below then only blocks in wait() when no paint signal has
        // arrived yet.
        QSignalSpy namalowane(m_start.get(), &StartProgramu::namalowane);
        m_start->pokazPoStarcie();
        QVERIFY(QTest::qWaitForWindowExposed(m_okno.get()));
        // Rok kalendarza przelicza się zaraz po pierwszym malowaniu.
        QVERIFY(namalowane.count() == 1 || namalowane.wait());
        QVERIFY(m_t->czekajNaPrace());
    }
    void cleanup() {
        // Reverse order of creation: the startup object goes before the window it was given, and
        // both before the environment whose kontekst built them.
        m_start.reset();
        m_okno.reset();
        m_t.reset();
    }

    // After startup the lumo table holds 'ruchome' rows for exactly one year, the test clock's
    // current one, and the calendar starts on today. A name day stored in year 1604 on the 1st of
    // the current month must show as one Imieniny marker in this month's grid, and the Imieniny
    // box under "Pokazuj w kalendarzu:" must hide and then restore it.
    void startPrzeliczaRokKalendarzaAPrzelacznikiOdswiezajaMiesiac() {
        const QDate dzis = m_t->zegar.dzis();
        Zapytanie lata(m_t->magazyn.baza);
        lata.otworz(QStringLiteral("SELECT DISTINCT rok FROM lumo WHERE rodzaj2 = 'ruchome'"));
        QCOMPARE(lata.liczbaWierszy(), 1);
        QCOMPARE(lata.wartosc(0, 0).toString(), QString::number(dzis.year()));
        QCOMPARE(m_okno->strona<StronaKalendarz>()->wybranyDzien(), dzis);

        PoleceniaProgramu polecenia(m_t->kontekst);
        Zasilanie zasilanie;
        Polaczenia polaczenia(m_t->kontekst, *m_okno, polecenia, zasilanie);
        polaczenia.polacz();
        m_t->magazyn.zdarzenia.dodaj(
            Zdarzenie::wDniu(QStringLiteral("Jan"), Rodzaj::Imieniny, QDate(1604, dzis.month(), 1)));
        // The event is written straight to the store, so the grid's markers are refreshed by hand
        // before they are counted.
        m_okno->strona<StronaKalendarz>()->odswiezZnaczniki();
        QVERIFY(m_t->czekajNaPrace());
        // Recounts on every call from the month grid named "Kalendarz", matching markers by the
        // Imieniny colour, so each call sees the grid after the latest wait.
        const auto imieniny = [this] {
            int n = 0;
            for (const ZnacznikDnia& d :
                 kontrolka<SiatkaMiesiaca>(m_okno->strona<StronaKalendarz>(), QStringLiteral("Kalendarz"))
                     ->znaczniki()) {
                n += d.kolor == KoloryRodzajow::Imieniny ? 1 : 0;
            }
            return n;
        };
        QCOMPARE(imieniny(), 1);
        // Nested lookup: the group box is found by its title on the settings page, then the
        // checkbox by its caption inside that group.
        QCheckBox* pokazujImieniny = kontrolka<QCheckBox>(
            kontrolka<QGroupBox>(m_okno->strona<StronaUstawienia>(), QStringLiteral("Pokazuj w kalendarzu:")),
            QStringLiteral("Imieniny"));
        pokazujImieniny->click();
        QVERIFY(m_t->czekajNaPrace());
        QCOMPARE(imieniny(), 0);
        pokazujImieniny->click();
        QVERIFY(m_t->czekajNaPrace());
        QCOMPARE(imieniny(), 1);
        // No message was shown by the startup, the insert or either toggle.
        QVERIFY(m_t->wiadomosci.pokazane().isEmpty());
    }

    // Strona ustawień zbudowana dopiero po połączeniu okien dostaje panele przypomnień i czarnego ekranu
    // (raz) i działa: przełącznik "Pokazuj w kalendarzu" od razu zmienia kalendarz.
    void stronaUstawienPoPolaczeniuMaPanele() {
        PoleceniaProgramu polecenia(m_t->kontekst);
        Zasilanie zasilanie;
        Polaczenia polaczenia(m_t->kontekst, *m_okno, polecenia, zasilanie);
        polaczenia.polacz();
        // Settings page not built yet; it is first built by the click below, after polacz, which
        // is the case this test covers.
        QVERIFY(!m_okno->zbudowana<StronaUstawienia>());
        QTest::mouseClick(przycisk(QStringLiteral("Ustawienia")), Qt::LeftButton);
        QVERIFY(m_t->czekajNaPrace());
        // Leaving for the calendar and coming back must reuse the page instead of attaching the
        // panels again.
        QTest::mouseClick(przycisk(QStringLiteral("Kalendarz")), Qt::LeftButton);
        QVERIFY(m_t->czekajNaPrace());
        QTest::mouseClick(przycisk(QStringLiteral("Ustawienia")), Qt::LeftButton);
        QVERIFY(m_t->czekajNaPrace());
        QCOMPARE(m_okno->strona<StronaUstawienia>()->findChildren<PanelPrzypomnien*>().size(), 1);
        QCOMPARE(m_okno->strona<StronaUstawienia>()->findChildren<PanelCzarnegoEkranu*>().size(), 1);
        // Optional screenshot, written only when the NOTULNIK_ZRZUTY folder is set.
        if (const QString folder = qEnvironmentVariable("NOTULNIK_ZRZUTY"); !folder.isEmpty()) {
            m_okno->grab().save(folder + QStringLiteral("/okno_ustawienia_polaczone.png"));
        }
    }

    // Day grid buttons act on the selected day: a reminder for today with usun set to
    // Usun::Jednorazowe shows as one entry, Dodaj opens an editor dated today, Pokaż opens the
    // details window, and Usuń with a confirmed question removes the record from the store and the
    // grid.
    void kalendarzOtwieraEdytorSzczegolyIUsuwa() {
        PoleceniaProgramu polecenia(m_t->kontekst);
        Zasilanie zasilanie;
        Polaczenia polaczenia(m_t->kontekst, *m_okno, polecenia, zasilanie);
        polaczenia.polacz();
        StronaKalendarz* k = m_okno->strona<StronaKalendarz>();
        const QDate dzis = m_t->zegar.dzis();
        Zdarzenie z = Zdarzenie::wDniu(QStringLiteral("Spotkanie"), Rodzaj::Przypomnienie, dzis);
        z.usun = Usun::Jednorazowe;
        const qint64 id = m_t->magazyn.zdarzenia.dodaj(z);
        QVERIFY(m_t->czekajNaPrace());
        k->odswiezDzien();
        QVERIFY(m_t->czekajNaPrace());
        QCOMPARE(kontrolka<SiatkaDnia>(k, QStringLiteral("Zdarzenia wybranego dnia"))->liczbaZdarzen(), 1);

        // Finds the first visible top-level widget whose class inherits the given name; matching
        // by class-name string lets the details window be found without its type.
        const auto okno = [](const char* klasa) -> QWidget* {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w->inherits(klasa) && w->isVisible()) {
                    return w;
                }
            }
            return nullptr;
        };
        kontrolka<QPushButton>(k, QStringLiteral("Dodaj"))->click();
        QVERIFY(m_t->czekajNaPrace());
        auto* edytor = qobject_cast<OknoEdytora*>(okno("OknoEdytora"));
        QVERIFY(edytor);
        QCOMPARE(kontrolka<QDateEdit>(edytor, "Data")->date(), dzis);
        // Hidden rather than closed, so the window stays alive but no longer counts as visible in
        // later lookups.
        edytor->hide();
        kontrolka<QPushButton>(k, QStringLiteral("Pokaż"))->click();
        QVERIFY(m_t->czekajNaPrace());
        QWidget* szczegoly = okno("OknoSzczegolow");
        QVERIFY(szczegoly);
        szczegoly->hide();

        // Queues a true answer for the question asked by Usuń, whose title is checked at the end.
        m_t->wiadomosci.zaplanuj(true);
        kontrolka<QPushButton>(k, QStringLiteral("Usuń"))->click();
        QVERIFY(m_t->czekajNaPrace());
        // wczytaj of the deleted id yields nothing once the deletion is done.
        QVERIFY(!m_t->magazyn.zdarzenia.wczytaj(id));
        QCOMPARE(kontrolka<SiatkaDnia>(k, QStringLiteral("Zdarzenia wybranego dnia"))->liczbaZdarzen(), 0);
        // Pytanie przed usunięciem (okno testowe nie ma obrazków edytora, o czym ten mówi wcześniej).
        QCOMPARE(m_t->wiadomosci.pokazane().last().tytul, QStringLiteral("Usuwanie"));
    }

    void startNaKalendarzu() {
        QCOMPARE(m_okno->windowTitle(), QStringLiteral("Kalendarz & Notulnik"));
        // Compared with the page's parent because the tab holds the wrapper, not the page.
        QCOMPARE(zestaw()->currentWidget(), m_okno->strona<StronaKalendarz>()->parentWidget());
        sprawdzZaznaczony(QStringLiteral("Kalendarz"));
        QVERIFY(!m_okno->tackaWidoczna());
        QVERIFY(!m_okno->mogeSkonczyc());
        // Okno stałej wielkości.
        QCOMPARE(m_okno->minimumSize(), m_okno->maximumSize());
        QStringList zakladki;
        for (int i = 0; i < zestaw()->count(); ++i) {
            zakladki << zestaw()->tabText(i);
        }
        QCOMPARE(zakladki, (QStringList{"Kalendarz", "Lista", "Ustawienia", "Imieniny", "Kalkulator", "Kopia zapasowa",
                                        "O programie"}));
    }

    // Each row pairs a button caption with its tab index; the Kopia row uses the button caption
    // "Kopia zapas.", shorter than its tab text "Kopia zapasowa".
    void przyciskOtwieraStrone_data() {
        QTest::addColumn<QString>("podpis");
        QTest::addColumn<int>("strona");
        QTest::newRow("Lista") << "Lista" << 1;
        QTest::newRow("Ustawienia") << "Ustawienia" << 2;
        QTest::newRow("Imieniny") << "Imieniny" << 3;
        QTest::newRow("Kalkulator") << "Kalkulator" << 4;
        QTest::newRow("Kopia") << "Kopia zapas." << 5;
        QTest::newRow("O programie") << "O programie" << 6;
        QTest::newRow("Kalendarz po innej stronie") << "Kalendarz" << 0;
    }
    // Every row first moves to Imieniny, so the Imieniny row clicks the button of the page already
    // shown and the Kalendarz row returns from another page.
    void przyciskOtwieraStrone() {
        QFETCH(QString, podpis);
        QFETCH(int, strona);
        QTest::mouseClick(przycisk(QStringLiteral("Imieniny")), Qt::LeftButton); // najpierw gdzie indziej
        PrzyciskStrony* p = przycisk(podpis);
        QVERIFY(p);
        // The visible caption equals the accessible name the button was found by.
        QCOMPARE(p->text(), podpis);
        QTest::mouseClick(p, Qt::LeftButton);
        QVERIFY(m_t->czekajNaPrace());
        QCOMPARE(zestaw()->currentIndex(), strona);
        sprawdzZaznaczony(podpis);
        sprawdzPokazanaStrone();
    }

    // Zakładka działa jak przycisk swojej strony.
    void zakladkaDzialaJakPrzycisk_data() {
        QTest::addColumn<int>("strona");
        QTest::addColumn<QString>("podpis");
        QTest::newRow("Kalkulator") << 4 << "Kalkulator";
        QTest::newRow("Kopia zapasowa") << 5 << "Kopia zapas.";
        QTest::newRow("Kalendarz") << 0 << "Kalendarz";
    }
    // Starts from Ustawienia via its button, then clicks the centre of tab strona on the tab bar;
    // the page button matching that tab must take the highlight, and the page must be built and
    // visible.
    void zakladkaDzialaJakPrzycisk() {
        QFETCH(int, strona);
        QFETCH(QString, podpis);
        QTest::mouseClick(przycisk(QStringLiteral("Ustawienia")), Qt::LeftButton);
        QVERIFY(m_t->czekajNaPrace());
        QTabBar* pasek = zestaw()->tabBar();
        QTest::mouseClick(pasek, Qt::LeftButton, {}, pasek->tabRect(strona).center());
        QVERIFY(m_t->czekajNaPrace());
        QCOMPARE(zestaw()->currentIndex(), strona);
        sprawdzZaznaczony(podpis);
        sprawdzPokazanaStrone();
    }

    // Po starcie jest tylko kalendarz; strona powstaje przy pierwszym otwarciu i tylko raz.
    void stronaPowstajePrzyPierwszymOtwarciu() {
        QVERIFY(m_okno->zbudowana<StronaKalendarz>());
        QVERIFY(!m_okno->zbudowana<StronaLista>());
        QVERIFY(!m_okno->zbudowana<StronaKopia>());
        QTest::mouseClick(przycisk(QStringLiteral("Lista")), Qt::LeftButton);
        QVERIFY(m_t->czekajNaPrace());
        StronaLista* lista = m_okno->zbudowana<StronaLista>();
        QVERIFY(lista);
        QTest::mouseClick(przycisk(QStringLiteral("Kalendarz")), Qt::LeftButton);
        QVERIFY(m_t->czekajNaPrace());
        QTest::mouseClick(przycisk(QStringLiteral("Lista")), Qt::LeftButton);
        QVERIFY(m_t->czekajNaPrace());
        // The same pointer and a single StronaLista under the tab widget show that the second
        // opening reused the first page.
        QCOMPARE(m_okno->zbudowana<StronaLista>(), lista);
        QCOMPARE(zestaw()->findChildren<StronaLista*>().size(), 1);
    }

    void myszNadPrzyciskiemStrony() {
        // Obcy przycisk: pod myszą zaznaczony, po wyjściu wraca do spoczynku.
        najedz(przycisk(QStringLiteral("Imieniny")));
        QCOMPARE(przycisk(QStringLiteral("Imieniny"))->kolor(), Wyglad::kolor_najechania);
        opusc(przycisk(QStringLiteral("Imieniny")));
        QCOMPARE(przycisk(QStringLiteral("Imieniny"))->kolor(), Wyglad::kolor_przycisku);
        // Przycisk bieżącej strony zostaje zaznaczony po wyjściu myszy.
        najedz(przycisk(QStringLiteral("Kalendarz")));
        opusc(przycisk(QStringLiteral("Kalendarz")));
        QCOMPARE(przycisk(QStringLiteral("Kalendarz"))->kolor(), Wyglad::kolor_najechania);
    }

    void zamkniecieChowaDoZasobnika() {
        // The first close ends nothing: the window hides, the tray icon appears and mogeSkonczyc
        // turns true, after which the next close emits zakonczenie.
        QSignalSpy koniec(m_okno.get(), &OknoGlowne::zakonczenie);
        m_okno->close();
        QVERIFY(!m_okno->isVisible());
        QVERIFY(m_okno->tackaWidoczna());
        QVERIFY(m_okno->mogeSkonczyc());
        QCOMPARE(koniec.count(), 0);
        // Zamknięcie ukrytego okna kończy program.
        m_okno->close();
        QCOMPARE(koniec.count(), 1);
    }

    // Import z menu zasobnika i z sekcji na stronie kopii: okno wyboru pliku, podgląd, zapis; lista
    // pokazuje nowe zdarzenie od razu.
    void importZMenuZasobnikaOdswiezaListe_data() {
        QTest::addColumn<bool>("zeStronyKopii");
        QTest::newRow("menu zasobnika") << false;
        QTest::newRow("strona kopii") << true;
    }
    void importZMenuZasobnikaOdswiezaListe() {
        QFETCH(bool, zeStronyKopii);
        PoleceniaProgramu polecenia(m_t->kontekst);
        Zasilanie zasilanie;
        Polaczenia polaczenia(m_t->kontekst, *m_okno, polecenia, zasilanie);
        polaczenia.polacz();
        // The list page is built and shown before importing, so the test sees it update rather
        // than being built after the import.
        QTest::mouseClick(przycisk(QStringLiteral("Lista")), Qt::LeftButton);
        QVERIFY(m_t->czekajNaPrace());
        QTemporaryDir katalog;
        const QString plik = katalog.filePath(QStringLiteral("kontakty.vcf"));
        // A minimal vCard 4.0 with a full name and a birthday; the name is what the list must show
        // afterwards.
        zapiszPlik(plik, "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Tomasz Król\r\nBDAY:19900101\r\nEND:VCARD\r\n");
        // The queued path answers the file chooser the import opens; exactly one chooser call is
        // checked below.
        m_t->wyborPliku.zaplanuj(plik);
        const QString polecenie = QStringLiteral("Importuj zdarzenia z kalendarza lub kontaktów (.ics, .vcf)");
        if (zeStronyKopii) {
            QTest::mouseClick(przycisk(QStringLiteral("Kopia zapas.")), Qt::LeftButton);
            QVERIFY(m_t->czekajNaPrace());
            QTest::mouseClick(kontrolka<QPushButton>(m_okno->strona<StronaKopia>(), polecenie), Qt::LeftButton);
            QVERIFY(m_t->czekajNaPrace());
        } else {
            pozycjaMenuZasobnika(polecenie)->trigger();
            QVERIFY(m_t->czekajNaPrace());
        }
        QCOMPARE(m_t->wyborPliku.wywolania().size(), 1);
        // The preview is the visible top-level window with exactly one "Importuj zaznaczone"
        // button; if several matched, the last one in the list would be used.
        QWidget* podglad = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && kontrolkiONazwie<QPushButton>(w, QStringLiteral("Importuj zaznaczone")).size() == 1) {
                podglad = w;
            }
        }
        QVERIFY(podglad);
        QTest::mouseClick(kontrolka<QPushButton>(podglad, QStringLiteral("Importuj zaznaczone")), Qt::LeftButton);
        QVERIFY(m_t->czekajNaPrace());
        const QAbstractItemModel* lista =
            kontrolka<QAbstractItemView>(m_okno->strona<StronaLista>(), QStringLiteral("Lista zdarzeń"))->model();
        bool jest = false;
        // match scans column k downward from row 0 and stops at the first hit; the loop ends at
        // the first column where the name is found.
        for (int k = 0; k < lista->columnCount() && !jest; ++k) {
            jest =
                !lista->match(lista->index(0, k), Qt::DisplayRole, QStringLiteral("Tomasz Król"), 1, Qt::MatchContains)
                     .isEmpty();
        }
        QVERIFY(jest);
    }

    void bezZasobnikaZamkniecieMinimalizuje() {
        // Desktop without a tray area, set before close so the window minimizes instead of hiding.
        m_t->pulpit.zasobnik = false;
        QSignalSpy koniec(m_okno.get(), &OknoGlowne::zakonczenie);
        m_okno->close();
        QVERIFY(m_okno->isVisible());
        QVERIFY(m_okno->isMinimized());
        QVERIFY(!m_okno->tackaWidoczna());
        QCOMPARE(koniec.count(), 0);
        // Przywrócone z paska zadań znów tylko się minimalizuje.
        m_okno->showNormal();
        // After being restored mogeSkonczyc is still false, and the next close again emits
        // nothing.
        QVERIFY(!m_okno->mogeSkonczyc());
        m_okno->close();
        QCOMPARE(koniec.count(), 0);
    }

    void menuZasobnika_data() {
        QTest::addColumn<QString>("pozycja");
        QTest::addColumn<int>("strona");
        QTest::addColumn<QString>("podpis");
        // Otwórz opens the calendar even though Imieniny was the current page before the window
        // was closed.
        QTest::newRow("Otwórz") << "Otwórz" << 0 << "Kalendarz";
        QTest::newRow("Ustawienia") << "Ustawienia" << 2 << "Ustawienia";
        QTest::newRow("O programie") << "O programie" << 6 << "O programie";
    }
    void menuZasobnika() {
        QFETCH(QString, pozycja);
        QFETCH(int, strona);
        QFETCH(QString, podpis);
        QTest::mouseClick(przycisk(QStringLiteral("Imieniny")), Qt::LeftButton);
        QVERIFY(m_t->czekajNaPrace());
        // The close hides the window to the tray; the menu must then hold exactly these six
        // actions in this order.
        m_okno->close();
        QStringList pozycje;
        for (QAction* a : m_okno->findChild<Tacka*>()->menu()->actions()) {
            pozycje << a->text();
        }
        QCOMPARE(pozycje, (QStringList{"Zakończ", "Otwórz", "Ustawienia", "Eksportuj zdarzenia do kalendarza (.ics)",
                                       "Importuj zdarzenia z kalendarza lub kontaktów (.ics, .vcf)", "O programie"}));
        // Triggering an entry must bring the window back, hide the tray icon, reset mogeSkonczyc
        // and land on the row's page.
        pozycjaMenuZasobnika(pozycja)->trigger();
        QVERIFY(m_t->czekajNaPrace());
        QVERIFY(m_okno->isVisible());
        QVERIFY(!m_okno->tackaWidoczna());
        QVERIFY(!m_okno->mogeSkonczyc());
        QCOMPARE(zestaw()->currentIndex(), strona);
        sprawdzZaznaczony(podpis);
    }

    // Strona kopii złożona przez okno główne ma pod poleceniami kopii sekcję wymiany z innymi kalendarzami.
    void stronaKopiiZSekcjaWymiany() {
        QTest::mouseClick(przycisk(QStringLiteral("Kopia zapas.")), Qt::LeftButton);
        QVERIFY(m_t->czekajNaPrace());
        for (const char* podpis : {"Eksportuj do pliku", "Eksportuj zdarzenia do kalendarza (.ics)",
                                   "Importuj zdarzenia z kalendarza lub kontaktów (.ics, .vcf)"}) {
            // Searched across the whole window; fromUtf8 converts the Polish captions, and the
            // caption itself is the failure message.
            QVERIFY2(kontrolka<QPushButton>(m_okno.get(), QString::fromUtf8(podpis)), podpis);
        }
    }

    // Eksport z zasobnika: samo okno zapisu pliku .ics, okno programu zostaje schowane.
    void eksportZMenuZasobnika() {
        // Closing first puts the window in the tray, the state the export must leave unchanged.
        m_okno->close();
        const QTemporaryDir cel;
        const QString plik = cel.filePath(QStringLiteral("z zasobnika.ics"));
        m_t->wyborPliku.zaplanuj(plik);
        pozycjaMenuZasobnika(QStringLiteral("Eksportuj zdarzenia do kalendarza (.ics)"))->trigger();
        QVERIFY(m_t->czekajNaPrace());
        QCOMPARE(m_t->wyborPliku.wywolania().size(), 1);
        // The chooser is offered a name ending in .ics, the saved file is a calendar, and exactly
        // one message is shown afterwards.
        QCOMPARE(m_t->wyborPliku.wywolania()[0].proponowanaNazwa.endsWith(QStringLiteral(".ics")), true);
        QVERIFY(czytajPlik(plik).startsWith("BEGIN:VCALENDAR"));
        QCOMPARE(m_t->wiadomosci.pokazane().size(), 1);
        QVERIFY(!m_okno->isVisible());
    }

    void zakonczZMenuKonczyOdRazu() {
        QSignalSpy koniec(m_okno.get(), &OknoGlowne::zakonczenie);
        // Zakończ emits zakonczenie straight away, without the window being closed first.
        pozycjaMenuZasobnika(QStringLiteral("Zakończ"))->trigger();
        QVERIFY(m_t->czekajNaPrace());
        QCOMPARE(koniec.count(), 1);
    }

    // Adresy na stronie "O programie" tylko z ustawień budowania: bez adresu nie ma wiersza,
    // bez serwera aktualizacji nie ma polecenia aktualizacji.
    void odnosnikiStronyInfo_data() {
        // AdresyProgramu is filled positionally: website, contact mail, help mail, then the update
        // server address; the update server is never shown as a link and only decides whether the
        // update button exists.
        QTest::addColumn<AdresyProgramu>("adresy");
        QTest::addColumn<QStringList>("odnosniki");
        QTest::addColumn<bool>("aktualizacje");
        QTest::newRow("budowa bez adresów") << AdresyProgramu{} << QStringList{} << false;
        QTest::newRow("wszystkie adresy")
            << AdresyProgramu{"https://strona.test/", "kontakt@strona.test", "pomoc@strona.test", "https://a.test"}
            << QStringList{"https://strona.test/", "kontakt@strona.test", "pomoc@strona.test"} << true;
        // Only the help mail: one link, one "E-mail:" label, no website row and no update button.
        QTest::newRow("tylko pomoc") << AdresyProgramu{{}, {}, "pomoc@strona.test", {}}
                                     << QStringList{"pomoc@strona.test"} << false;
    }
    void odnosnikiStronyInfo() {
        QFETCH(AdresyProgramu, adresy);
        QFETCH(QStringList, odnosniki);
        QFETCH(bool, aktualizacje);
        // Built on its own with no parent so adresy can vary per row without a whole window.
        StronaInfo info(m_t->kontekst, nullptr, adresy);
        info.show();
        QVERIFY(QTest::qWaitForWindowExposed(&info));
        QVERIFY(info.tekst().startsWith(QStringLiteral("Kalendarz & Notulnik\nWersja: 4.7 (27.08.2026r.) 64-bit\n")));
        // Czytnik ekranu czyta przyciski ich podpisem, a odnośniki adresem.
        for (const QPushButton* p : info.findChildren<QPushButton*>()) {
            QCOMPARE(p->accessibleName(), p->text());
        }
        QStringList widoczne;
        for (const EtykietaLinku* e : info.findChildren<EtykietaLinku*>()) {
            QCOMPARE(e->accessibleName(), e->text());
            widoczne << e->text();
        }
        QCOMPARE(widoczne, odnosniki);
        const QStringList podpisy = podpisyEtykiet(&info);
        QCOMPARE(podpisy.contains(QStringLiteral("Strona:")), !adresy.strona.isEmpty());
        // One "E-mail:" label when either mail address is set, none when both are empty.
        QCOMPARE(podpisy.count(QStringLiteral("E-mail:")), adresy.kontakt.isEmpty() && adresy.pomoc.isEmpty() ? 0 : 1);
        QVERIFY(kontrolka<QPushButton>(&info, QStringLiteral("Odinstaluj aplikację")));
        QCOMPARE(kontrolka<QPushButton>(&info, QStringLiteral("Sprawdź aktualizacje programu")) != nullptr,
                 aktualizacje);
        if (odnosniki.isEmpty()) {
            return;
        }
        // The last expected link is the help mail in both rows that have links; hovering it drops
        // the underline and leaving restores it.
        EtykietaLinku* mail = kontrolka<EtykietaLinku>(&info, odnosniki.last());
        najedz(mail);
        QVERIFY(mail->podMysza());
        QVERIFY(!mail->font().underline());
        opusc(mail);
        QVERIFY(mail->font().underline());
        QTest::mouseClick(mail, Qt::LeftButton);
        QVERIFY(m_t->czekajNaPrace());
        // The click is recorded by the test desktop as exactly one URL, the help address with a
        // mailto scheme.
        QCOMPARE(m_t->pulpit.adresy.size(), 1);
        QCOMPARE(m_t->pulpit.adresy.first(), QUrl(QStringLiteral("mailto:pomoc@strona.test")));
    }

    // Domyślna budowa nie pokazuje nigdzie wymyślonego adresu ani polecenia aktualizacji, którego nie da się wykonać.
    void bezWymyslonychAdresow() {
        // Visits every page through its button, collecting visible texts of the whole window after
        // each, then adds the tray menu entries.
        QStringList teksty;
        for (PrzyciskStrony* p : m_okno->findChildren<PrzyciskStrony*>()) {
            QTest::mouseClick(p, Qt::LeftButton);
            QVERIFY(m_t->czekajNaPrace());
            teksty << podpisyEtykiet(m_okno.get());
        }
        for (QAction* a : m_okno->findChild<Tacka*>()->menu()->actions()) {
            teksty << a->text();
        }
        // More than 50 texts shows the walk really gathered the pages before the checks that
        // follow.
        QVERIFY(teksty.size() > 50);
        for (const QString& tekst : std::as_const(teksty)) {
            // No text anywhere may contain "example" in any letter case, and the update command
            // must not appear in the default build.
            QVERIFY2(!tekst.contains(QStringLiteral("example"), Qt::CaseInsensitive), qPrintable(tekst));
            QVERIFY2(tekst != QStringLiteral("Sprawdź aktualizacje programu"), qPrintable(tekst));
        }
    }

    // Zrzuty do obejrzenia, tylko na życzenie (NOTULNIK_ZRZUTY=folder).
    void zrzuty() {
        const QString folder = qEnvironmentVariable("NOTULNIK_ZRZUTY");
        if (folder.isEmpty()) {
            QSKIP("bez NOTULNIK_ZRZUTY");
        }
        m_okno->grab().save(folder + QStringLiteral("/okno_glowne_kalendarz.png"));
        // Hovering Ustawienia before switching pages puts a hovered, non-current button into the
        // info page screenshot.
        najedz(przycisk(QStringLiteral("Ustawienia")));
        QTest::mouseClick(przycisk(QStringLiteral("O programie")), Qt::LeftButton);
        QVERIFY(m_t->czekajNaPrace());
        m_okno->grab().save(folder + QStringLiteral("/okno_glowne_info.png"));
    }
};

QTEST_MAIN(TestOknoGlowne)
#include "tst_gui_okno_glowne.moc"
