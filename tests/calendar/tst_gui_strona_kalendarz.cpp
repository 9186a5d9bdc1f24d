/*
 * Drives the calendar page inside a test window that has a fixed clock and a real store. Each test
 * first adds entries with wpis, then builds the page with otworz, then acts on it through mouse
 * clicks, arrow keys, accessibility actions, directly sent context-menu events and signal spies.
 * pole, pozycja and komorkaCzytnika abort the whole run with qFatal when they find nothing, so the
 * checks never receive null from them. Month and year changes and marker refreshes are read in the
 * background, so each one is followed by czekajNaPrace before the grid, the day panel or the lumo
 * rows are compared.
 */
#include "Kontrolki.h"
#include "OknoTestowe.h"
#include "calendar/okna/PanelDnia.h"
#include "calendar/okna/SiatkaDnia.h"
#include "calendar/okna/SiatkaMiesiaca.h"
#include "calendar/okna/StronaKalendarz.h"
#include "events/KoloryRodzajow.h"
#include "gui/Wyglad.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

// Strona "Kalendarz" na prawdziwej bazie: start na dzisiejszym dniu, nawigacja po miesiącach i latach
// z przeliczaniem wierszy pochodnych, wpisywanie roku, menu kontekstowe, akcje na zdarzeniach dnia
// i błąd bazy, po którym strona dalej działa.
namespace {

// Jak człowiek albo czytnik ekranu wybiera dzień w siatce miesiąca.
enum class Wybor { Mysz, Klawiatura, Czytnik };

// Okno testowe ze stroną po krokach startu okna głównego.
struct Kalendarz : OknoTestowe {
    // Stays empty until otworz runs, so every helper that reaches the page through it may be used
    // only after otworz.
    std::unique_ptr<StronaKalendarz> strona;

    // Freezes the test clock at noon of the given day before any page exists, so the selected day
    // and the "Dzisiaj" distance come from this date.
    explicit Kalendarz(const QDate& dzis) { zegar.ustaw(QDateTime(dzis, QTime(12, 0))); }

    // Strona dopiero po wpisach testu: start od razu liczy paski.
    StronaKalendarz& otworz() {
        strona = std::make_unique<StronaKalendarz>(kontekst);
        // A fixed size keeps the cell rectangles the same on every run, and with them the click
        // points taken from visualRect and the screenshots.
        strona->resize(780, 560);
        strona->show();
        strona->zmienRok();
        strona->ustawNaDzisiaj();
        // Odczyt miesiąca idzie w tle: strona jest gotowa, gdy wynik jest w siatce.
        if (!czekajNaPrace()) {
            // qFatal aborts the whole test binary, not just the current test, because every helper
            // below expects a loaded month.
            qFatal("Strona kalendarza nie wczytała miesiąca");
        }
        return *strona;
    }

    // Kontrolki strony tak, jak widzi je czytnik ekranu.
    template <class T = QWidget> T* pole(const char* nazwa) const {
        // The lookup goes by the given name among the page's children, and a miss aborts with
        // qFatal, so callers never get null.
        T* k = kontrolka<T>(strona.get(), QString::fromUtf8(nazwa));
        if (k == nullptr) {
            qFatal("Brak kontrolki \"%s\"", nazwa);
        }
        return k;
    }
    SiatkaMiesiaca* siatka() const { return pole<SiatkaMiesiaca>("Kalendarz"); }
    SiatkaDnia* zdarzeniaDnia() const { return pole<SiatkaDnia>("Zdarzenia wybranego dnia"); }
    QSpinBox* poleRoku() const { return pole<QSpinBox>("Rok"); }
    QComboBox* poleMiesiaca() const { return pole<QComboBox>("Miesiąc"); }
    QPushButton* przycisk(const char* nazwa) const { return pole<QPushButton>(nazwa); }
    // Tekst napisu panelu wybranego dnia.
    QString napis(const char* nazwa) const { return pole<QLabel>(nazwa)->text(); }
    // Oba menu mają tę samą nazwę dostępną: rozróżnia je nazwa obiektu.
    QMenu* menu(const char* obiekt) const { return strona->findChild<QMenu*>(QString::fromLatin1(obiekt)); }
    // The menu is found by object name, and the action must match its text exactly. Hidden actions
    // are returned too, which lets tests assert that an entry exists but is not visible.
    QAction* pozycja(const char* obiekt, const char* tekst) const {
        for (QAction* a : menu(obiekt)->actions()) {
            if (a->text() == QString::fromUtf8(tekst)) {
                return a;
            }
        }
        qFatal("Brak pozycji \"%s\"", tekst);
    }

    // data must be in yyyy-MM-dd form. The event gets the given removal value (empty by default)
    // and przyp set to Tak. The store's id is returned so tests can compare it with signal
    // arguments.
    qint64 wpis(const QString& opis, const QString& data, QLatin1String rodzaj, const QString& usun = {}) {
        Zdarzenie z = Zdarzenie::wDniu(opis, rodzaj, QDate::fromString(data, Qt::ISODate));
        z.usun = usun;
        z.przyp = Przyp::Tak;
        return magazyn.zdarzenia.dodaj(z);
    }

    // The condition is pasted into the SQL as it stands. The distinct years of matching lumo rows
    // are joined with commas, so "2025" means such rows exist for that year alone and an empty
    // string means there are none.
    QString rokPochodnych(const char* warunek) {
        const QStringList lata =
            kolumna(QStringLiteral("SELECT DISTINCT rok FROM lumo WHERE ") + QLatin1String(warunek));
        return lata.join(QLatin1Char(','));
    }
    QStringList kolumna(const QString& sql) {
        // Reads column 0 of every row the query returns, as text, in the order the store yields
        // them.
        magazyn.zapytania.otworz(sql);
        QStringList wynik;
        for (int i = 0; i < magazyn.zapytania.liczbaWierszy(); ++i) {
            wynik.append(magazyn.zapytania.wartosc(i, 0).toString());
        }
        return wynik;
    }

    // Komórka dnia w rozłożonym miesiącu jako (kolumna, wiersz).
    QPoint komorka(const QString& dzien) const {
        // The scan starts at row 1 because row 0 is the header row. It returns the first cell
        // whose text equals the day, or (-1, -1) when the month has no such day.
        for (int w = 1; w < SiatkaMiesiaca::WIERSZE; ++w) {
            for (int c = 0; c < SiatkaMiesiaca::KOLUMNY; ++c) {
                if (siatka()->komorka(c, w) == dzien) {
                    return {c, w};
                }
            }
        }
        return {-1, -1};
    }
    void kliknijDzien(const QString& dzien) {
        const QPoint k = komorka(dzien);
        SiatkaMiesiaca* s = siatka();
        // Model indexes take (row, column), hence k.y() before k.x(). The click lands in the
        // middle of the cell's rectangle on the viewport.
        QTest::mouseClick(s->viewport(), Qt::LeftButton, {}, s->visualRect(s->model()->index(k.y(), k.x())).center());
    }
    // Strzałkami od bieżącej komórki: najpierw wiersz, potem kolumna.
    void dojdzStrzalkami(const QString& dzien) {
        SiatkaMiesiaca* s = siatka();
        const QPoint cel = komorka(dzien);
        // Focus is set first so the key presses reach the grid and not another control.
        s->setFocus();
        // Each loop is capped at the grid's row or column count. A key that fails to move the
        // current cell therefore ends the loop instead of repeating, and the caller's comparisons
        // then show the failure.
        for (int krok = 0; krok < SiatkaMiesiaca::WIERSZE && s->currentRow() != cel.y(); ++krok) {
            QTest::keyClick(s, s->currentRow() < cel.y() ? Qt::Key_Down : Qt::Key_Up);
        }
        for (int krok = 0; krok < SiatkaMiesiaca::KOLUMNY && s->currentColumn() != cel.x(); ++krok) {
            QTest::keyClick(s, s->currentColumn() < cel.x() ? Qt::Key_Right : Qt::Key_Left);
        }
    }
    // Komórka siatki tak, jak znajduje ją czytnik ekranu: dziecko tabeli o danej nazwie.
    QAccessibleInterface* komorkaCzytnika(const QString& nazwa) const {
        // Only the direct children of the table's accessible interface are searched, each compared
        // by its full spoken name, such as "piątek, 20 czerwca 2025".
        QAccessibleInterface* tabela = QAccessible::queryAccessibleInterface(siatka());
        for (int i = 0; i < tabela->childCount(); ++i) {
            QAccessibleInterface* k = tabela->child(i);
            if (k != nullptr && k->text(QAccessible::Name) == nazwa) {
                return k;
            }
        }
        qFatal("Brak komórki \"%s\"", qPrintable(nazwa));
    }
    // nazwa: to, co czytnik ekranu mówi o komórce dnia.
    void wybierzDzien(Wybor sposob, const QString& dzien, const QString& nazwa) {
        // nazwa is used only on the screen-reader path; mouse and keyboard find the cell by its
        // day number.
        switch (sposob) {
        case Wybor::Mysz:
            kliknijDzien(dzien);
            break;
        case Wybor::Klawiatura:
            dojdzStrzalkami(dzien);
            break;
        case Wybor::Czytnik:
            QAccessibleActionInterface* akcje = komorkaCzytnika(nazwa)->actionInterface();
            // A failed QVERIFY here returns from this helper only. The calling test still records
            // the failure and goes on to its own checks.
            QVERIFY(akcje && akcje->actionNames().contains(QAccessibleActionInterface::toggleAction()));
            akcje->doAction(QAccessibleActionInterface::toggleAction());
            break;
        }
    }
    // Napisy panelu wybranego dnia z nazwami, pod którymi słyszy je czytnik ekranu.
    QStringList panel() const {
        // Produces one "name: text" entry per label of the day panel, in findChildren order, so
        // two calls can be compared to tell whether anything in the panel changed.
        QStringList wynik;
        for (const QLabel* l : pole<PanelDnia>("Wybrany dzień")->findChildren<QLabel*>()) {
            wynik.append(l->accessibleName() + QStringLiteral(": ") + l->text());
        }
        return wynik;
    }
    void prawyKlik(int kolumna, int wiersz) {
        SiatkaMiesiaca* s = siatka();
        const QPoint srodek = s->visualRect(s->model()->index(wiersz, kolumna)).center();
        // The event goes straight to the viewport, with the cell centre as the local position and
        // the matching global position. sendEvent is synchronous, so the menu state can be checked
        // on the very next line.
        QContextMenuEvent e(QContextMenuEvent::Mouse, srodek, s->viewport()->mapToGlobal(srodek));
        QApplication::sendEvent(s->viewport(), &e);
    }
    // Kolory pasków dnia w kolejności dodania.
    QList<KolorBGR> paski(const QString& dzien) const {
        // Keeps the order of znaczniki(), so comparing with a list checks the order of the bars as
        // well as their colours.
        QList<KolorBGR> wynik;
        for (const ZnacznikDnia& d : siatka()->znaczniki()) {
            if (d.dzien == dzien) {
                wynik.append(d.kolor);
            }
        }
        return wynik;
    }
    void wybierzMiesiac(int miesiac) {
        // The combo index is the month minus one, so April is 3. setCurrentIndex alone does not
        // emit activated, which Qt sends only for a user's choice, so the signal is emitted here
        // to act like a user pick.
        poleMiesiaca()->setCurrentIndex(miesiac - 1);
        emit poleMiesiaca()->activated(miesiac - 1);
    }
    // Fails the test when the image cannot be written. The path is fixed, so a later run
    // overwrites the file.
    void zrzut(const QString& nazwa) const { QVERIFY(strona->grab().save(QStringLiteral("/tmp/%1.png").arg(nazwa))); }
};

} // namespace

// Lets Wybor be stored in a QVariant, which QTest::addColumn and QFETCH need for the data-driven
// test.
Q_DECLARE_METATYPE(Wybor)

class TestStronaKalendarz : public QObject {
    Q_OBJECT

private slots:
    // Runs once before all tests, so every page is built with the same application look.
    void initTestCase() { Wyglad::zastosuj(*qApp); }

    void start_pokazuje_dzisiejszy_dzien_i_przelicza_rok() {
        // 15 June 2025 is a Sunday. The 1990 birthday is that day's only event and shows as
        // "Urodziny (35)" because 2025 − 1990 = 35, so row 0 is the selected row.
        Kalendarz o(QDate(2025, 6, 15));
        o.wpis(QStringLiteral("Ala"), QStringLiteral("1990-06-15"), Rodzaj::Urodziny);
        o.wpis(QStringLiteral("Czynsz"), QStringLiteral("2025-06-10"), Rodzaj::Przypomnienie, Usun::CoMiesiac);
        StronaKalendarz& s = o.otworz();
        QCOMPARE(s.rok(), 2025);
        QCOMPARE(s.miesiac(), 6);
        QCOMPARE(o.poleRoku()->value(), 2025);
        QCOMPARE(o.poleMiesiaca()->currentText(), QStringLiteral("Czerwiec"));
        QCOMPARE(s.wybranyDzien(), QDate(2025, 6, 15));
        QCOMPARE(o.napis("Odległość od dziś"), QStringLiteral("Dzisiaj"));
        QCOMPARE(o.napis("Data"), QStringLiteral("15 Czerwiec 2025"));
        QCOMPARE(o.napis("Dzień tygodnia"), QStringLiteral("Niedziela"));
        QCOMPARE(o.napis("Znak zodiaku"), QStringLiteral("Znak zodiaku: Bliźnięta"));
        QVERIFY(!o.napis("Imiona").isEmpty());
        QCOMPARE(o.zdarzeniaDnia()->liczbaZdarzen(), 1);
        QCOMPARE(o.zdarzeniaDnia()->model().index(0, ModelDnia::Rodzaj).data().toString(),
                 QStringLiteral("Urodziny (35)"));
        QCOMPARE(o.zdarzeniaDnia()->wybranyWiersz(), std::optional<int>(0));
        // The lumo rows are generated for the page's year only, so both queries return just 2025.
        QCOMPARE(o.rokPochodnych("rodzaj2 = 'ruchome'"), QStringLiteral("2025"));
        QCOMPARE(o.rokPochodnych("rodzaj = 'niedziela handlowa'"), QStringLiteral("2025"));
        // Powtórzenie miesięczne wygenerowane dla roku kalendarza ma swój pasek.
        QCOMPARE(o.paski(QStringLiteral("10")), QList<KolorBGR>{KoloryRodzajow::Przypomnienie});
        // Start-up showed no message box.
        QVERIFY(o.wiadomosci.pokazane().isEmpty());
        o.zrzut(QStringLiteral("kalendarz_dzisiaj"));
    }

    // Panel wybranego dnia: czytnik ekranu słyszy wartości z podpisami, po zmianie dnia nowe.
    void panel_dnia_slyszy_czytnik_data() {
        // A null expected string skips only the exact comparison for that pass. The prefix and
        // suffix checks in the test still run for every row.
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QString>("dzisiaj");
        QTest::addColumn<QString>("dwudziesty");
        QTest::newRow("odległość") << QStringLiteral("Odległość od dziś")
                                   << QStringLiteral("Odległość od dziś: Dzisiaj") << QString();
        // 15 June 2025 is a Sunday and 20 June a Friday. Both dates fall under Gemini, so the
        // zodiac row expects the same text twice.
        QTest::newRow("data") << QStringLiteral("Data") << QStringLiteral("Data: 15 Czerwiec 2025")
                              << QStringLiteral("Data: 20 Czerwiec 2025");
        QTest::newRow("dzień tygodnia") << QStringLiteral("Dzień tygodnia")
                                        << QStringLiteral("Dzień tygodnia: Niedziela")
                                        << QStringLiteral("Dzień tygodnia: Piątek");
        QTest::newRow("zodiak") << QStringLiteral("Znak zodiaku") << QStringLiteral("Znak zodiaku: Bliźnięta")
                                << QStringLiteral("Znak zodiaku: Bliźnięta");
        QTest::newRow("imiona") << QStringLiteral("Imiona") << QString() << QString();
        QTest::newRow("tydzień") << QStringLiteral("Tydzień i dzień roku") << QString() << QString();
    }
    void panel_dnia_slyszy_czytnik() {
        QFETCH(QString, nazwa);
        QFETCH(QString, dzisiaj);
        QFETCH(QString, dwudziesty);
        Kalendarz o(QDate(2025, 6, 15));
        o.otworz();
        QLabel* pole = o.pole<QLabel>(nazwa.toUtf8().constData());
        // Runs two passes: the first checks today and then clicks the 20th, the second checks the
        // same label for the 20th. The click at the end of the second pass affects nothing that is
        // checked.
        for (const QString& oczekiwana : {dzisiaj, dwudziesty}) {
            QVERIFY(!pole->text().isEmpty());
            // The spoken text must begin with the label's name and end with its visible text.
            QVERIFY2(tekstDostepny(pole).startsWith(nazwa), qPrintable(tekstDostepny(pole)));
            QVERIFY2(tekstDostepny(pole).endsWith(pole->text()), qPrintable(tekstDostepny(pole)));
            if (!oczekiwana.isNull()) {
                QCOMPARE(tekstDostepny(pole), oczekiwana);
            }
            o.kliknijDzien(QStringLiteral("20"));
        }
    }

    void uklad_miesiaca_data() {
        QTest::addColumn<int>("miesiac");
        QTest::addColumn<QPoint>("pierwszy");
        QTest::addColumn<QPoint>("ostatni");
        QTest::addColumn<QString>("ostatniDzien");
        // Luty 2021 zaczyna się w poniedziałek i mieści w czterech tygodniach; sierpień od niedzieli.
        QTest::newRow("luty 2021") << 2 << QPoint(0, 1) << QPoint(6, 4) << QStringLiteral("28");
        // 1 August 2021 is a Sunday, so day 1 sits in column 6 of row 1. Rows 2–5 hold days 2–29,
        // which leaves 30 and 31 in row 6, with 31 at column 1.
        QTest::newRow("sierpień 2021") << 8 << QPoint(6, 1) << QPoint(1, 6) << QStringLiteral("31");
    }

    void uklad_miesiaca() {
        QFETCH(int, miesiac);
        QFETCH(QPoint, pierwszy);
        QFETCH(QPoint, ostatni);
        QFETCH(QString, ostatniDzien);
        Kalendarz o(QDate(2025, 6, 15));
        StronaKalendarz& s = o.otworz();
        // The year change and the month change each start their own background read, so each is
        // followed by its own wait.
        o.poleRoku()->setValue(2021);
        QVERIFY(o.czekajNaPrace());
        o.wybierzMiesiac(miesiac);
        QVERIFY(o.czekajNaPrace());
        QCOMPARE(o.komorka(QStringLiteral("1")), pierwszy);
        QCOMPARE(o.komorka(ostatniDzien), ostatni);
        // Counts the non-empty cells below the header. Equality with the last day's number shows
        // that the grid holds no days from neighbouring months.
        int dni = 0;
        for (int w = 1; w < SiatkaMiesiaca::WIERSZE; ++w) {
            for (int c = 0; c < SiatkaMiesiaca::KOLUMNY; ++c) {
                dni += o.siatka()->komorka(c, w).isEmpty() ? 0 : 1;
            }
        }
        QCOMPARE(dni, ostatniDzien.toInt());
        // Nie bieżący miesiąc: zaznaczony pierwszy dzień.
        QCOMPARE(s.wybranyDzien(), QDate(2021, miesiac, 1));
    }

    void strzalki_przechodza_przez_granice_roku_data() {
        QTest::addColumn<QDate>("dzis");
        QTest::addColumn<bool>("wstecz");
        QTest::addColumn<QDate>("wybrany");
        // From January, the previous-month button lands on 1 December of the year before; from
        // December, the next-month button lands on 1 January of the next year. The year field
        // follows in both cases.
        QTest::newRow("styczeń wstecz do grudnia") << QDate(2025, 1, 15) << true << QDate(2024, 12, 1);
        QTest::newRow("grudzień naprzód do stycznia") << QDate(2025, 12, 15) << false << QDate(2026, 1, 1);
    }

    void strzalki_przechodza_przez_granice_roku() {
        QFETCH(QDate, dzis);
        QFETCH(bool, wstecz);
        QFETCH(QDate, wybrany);
        Kalendarz o(dzis);
        StronaKalendarz& s = o.otworz();
        (wstecz ? o.przycisk("Poprzedni miesiąc") : o.przycisk("Następny miesiąc"))->click();
        QVERIFY(o.czekajNaPrace());
        QCOMPARE(s.rok(), wybrany.year());
        QCOMPARE(o.poleRoku()->value(), wybrany.year());
        QCOMPARE(s.miesiac(), wybrany.month());
        QCOMPARE(s.wybranyDzien(), wybrany);
        const QString rok = QString::number(wybrany.year());
        // The lumo rows are regenerated for the new year only, so each query returns that single
        // year.
        QCOMPARE(o.rokPochodnych("rodzaj2 = 'ruchome'"), rok);
        QCOMPARE(o.rokPochodnych("rodzaj = 'niedziela handlowa'"), rok);

        // Z powrotem w bieżącym miesiącu zaznaczony jest dzisiejszy dzień.
        (wstecz ? o.przycisk("Następny miesiąc") : o.przycisk("Poprzedni miesiąc"))->click();
        QVERIFY(o.czekajNaPrace());
        QCOMPARE(s.wybranyDzien(), dzis);
        QCOMPARE(o.napis("Odległość od dziś"), QStringLiteral("Dzisiaj"));
        // Coming back regenerates the rows for today's year.
        QCOMPARE(o.rokPochodnych("rodzaj2 = 'ruchome'"), QString::number(dzis.year()));
    }

    void wpisany_rok_dziala_dopiero_w_zakresie() {
        Kalendarz o(QDate(2025, 6, 15));
        StronaKalendarz& s = o.otworz();
        // In April 2025, 13 April carries the Wazny bar first and then the NiedzielaHandlowa bar.
        o.wybierzMiesiac(4);
        QVERIFY(o.czekajNaPrace());
        const QList<KolorBGR> palmowa{KoloryRodzajow::Wazny, KoloryRodzajow::NiedzielaHandlowa};
        QCOMPARE(o.paski(QStringLiteral("13")), palmowa);

        o.poleRoku()->setFocus();
        o.poleRoku()->selectAll();
        // After selectAll the two keys leave "20" in the field. Year 20 is not accepted, so the
        // page stays in 2025 with 1 April selected.
        QTest::keyClicks(o.poleRoku(), QStringLiteral("20"));
        QVERIFY(o.czekajNaPrace());
        QCOMPARE(s.rok(), 2025);
        QCOMPARE(o.rokPochodnych("rodzaj2 = 'ruchome'"), QStringLiteral("2025"));
        QCOMPARE(s.wybranyDzien(), QDate(2025, 4, 1));

        // Without selectAll the keys are appended, so the field reads "2030" and the page moves
        // there, keeping April and selecting its 1st.
        QTest::keyClicks(o.poleRoku(), QStringLiteral("30"));
        QVERIFY(o.czekajNaPrace());
        QCOMPARE(s.rok(), 2030);
        QCOMPARE(s.miesiac(), 4);
        QCOMPARE(s.wybranyDzien(), QDate(2030, 4, 1));
        QCOMPARE(o.rokPochodnych("rodzaj2 = 'ruchome'"), QStringLiteral("2030"));
        QCOMPARE(o.rokPochodnych("rodzaj = 'niedziela handlowa'"), QStringLiteral("2030"));
        // Niedziela Palmowa 2030 wypada 14 kwietnia.
        QCOMPARE(o.paski(QStringLiteral("14")), palmowa);
        // The 13th has no bars in 2030, which shows that the bars follow the date rather than the
        // day number.
        QCOMPARE(o.paski(QStringLiteral("13")), QList<KolorBGR>{});

        // Rok spoza zakresu przeliczania zostaje w polu i niczego nie zmienia.
        o.poleRoku()->selectAll();
        QTest::keyClicks(o.poleRoku(), QStringLiteral("1500"));
        QVERIFY(o.czekajNaPrace());
        QCOMPARE(o.poleRoku()->value(), 1500);
        QCOMPARE(s.rok(), 2030);
        // The grid's own year is checked as well, so neither the page nor the grid has moved.
        QCOMPARE(o.siatka()->rok(), 2030);
        QCOMPARE(o.rokPochodnych("rodzaj2 = 'ruchome'"), QStringLiteral("2030"));
        QVERIFY(o.wiadomosci.pokazane().isEmpty());
    }

    void wybor_dnia_z_kazdego_zrodla_data() {
        // The Q_DECLARE_METATYPE above lets Wybor serve as a column type.
        QTest::addColumn<Wybor>("sposob");
        QTest::newRow("mysz") << Wybor::Mysz;
        QTest::newRow("klawiatura") << Wybor::Klawiatura;
        QTest::newRow("czytnik ekranu") << Wybor::Czytnik;
    }

    // Wybór dnia myszą, strzałkami i akcją komórki czytnika ekranu daje to samo, co kliknięcie:
    // bieżącą komórkę, zaznaczenie, panel i zdarzenia tego dnia.
    void wybor_dnia_z_kazdego_zrodla() {
        QFETCH(Wybor, sposob);
        Kalendarz o(QDate(2025, 6, 15));
        o.wpis(QStringLiteral("Ala"), QStringLiteral("1990-06-20"), Rodzaj::Urodziny);
        StronaKalendarz& s = o.otworz();
        // The panels for today and for the 20th are first recorded by clicking, and the test then
        // returns to today. The chosen method therefore starts from the 15th and must reproduce
        // the click result exactly.
        const QStringList dzisiaj = o.panel();
        o.kliknijDzien(QStringLiteral("20"));
        const QStringList poKliknieciu = o.panel();
        QVERIFY(poKliknieciu != dzisiaj);
        o.kliknijDzien(QStringLiteral("15"));
        QCOMPARE(o.panel(), dzisiaj);

        o.wybierzDzien(sposob, QStringLiteral("20"), QStringLiteral("piątek, 20 czerwca 2025"));
        QCOMPARE(s.wybranyDzien(), QDate(2025, 6, 20));
        const QPoint komorka = o.komorka(QStringLiteral("20"));
        // The current cell is taken as (column, row), the same order komorka returns.
        QCOMPARE(QPoint(o.siatka()->currentColumn(), o.siatka()->currentRow()), komorka);
        QCOMPARE(o.panel(), poKliknieciu);
        QCOMPARE(o.napis("Data"), QStringLiteral("20 Czerwiec 2025"));
        QCOMPARE(o.napis("Dzień tygodnia"), QStringLiteral("Piątek"));
        QCOMPARE(o.zdarzeniaDnia()->liczbaZdarzen(), 1);
        // Czytnik słyszy zaznaczoną tę jedną komórkę.
        QAccessibleInterface* tabela = QAccessible::queryAccessibleInterface(o.siatka());
        // Exactly one cell is selected, so selecting the 20th cleared the selection of the 15th.
        QCOMPARE(tabela->tableInterface()->selectedCellCount(), 1);
        QAccessibleInterface* zaznaczona = tabela->tableInterface()->selectedCells().at(0);
        QCOMPARE(zaznaczona->text(QAccessible::Name), QStringLiteral("piątek, 20 czerwca 2025"));
        QVERIFY(zaznaczona->tableCellInterface()->isSelected());
        QVERIFY(o.wiadomosci.pokazane().isEmpty());
    }

    void prawy_klik_na_miesiacu() {
        Kalendarz o(QDate(2025, 6, 15));
        o.wpis(QStringLiteral("Ala"), QStringLiteral("1990-06-20"), Rodzaj::Urodziny);
        StronaKalendarz& s = o.otworz();
        const QString przed = o.napis("Data");

        // Pusta komórka: staje się bieżąca, panel zostaje, menu się nie otwiera.
        QCOMPARE(o.siatka()->komorka(0, 1), QString());
        // 1 June 2025 is a Sunday in column 6, so columns 0–5 of row 1 are empty.
        o.prawyKlik(0, 1);
        QCOMPARE(o.siatka()->currentRow(), 1);
        QCOMPARE(o.siatka()->currentColumn(), 0);
        QCOMPARE(o.napis("Data"), przed);
        QVERIFY(!o.menu("menuMiesiaca")->isVisible());
        // Nagłówek tak samo.
        o.prawyKlik(2, 0);
        QVERIFY(!o.menu("menuMiesiaca")->isVisible());

        // Dzień ze zdarzeniem: menu ze wszystkimi pozycjami, panel pokazuje ten dzień.
        const QPoint dwudziesty = o.komorka(QStringLiteral("20"));
        o.prawyKlik(dwudziesty.x(), dwudziesty.y());
        QVERIFY(o.menu("menuMiesiaca")->isVisible());
        QCOMPARE(o.napis("Data"), QStringLiteral("20 Czerwiec 2025"));
        QVERIFY(o.pozycja("menuMiesiaca", "Pokaż")->isVisible());
        QVERIFY(o.pozycja("menuMiesiaca", "Usuń")->isVisible());
        // The test hides the menu so the next right-click starts with it closed and the visibility
        // check means something.
        o.menu("menuMiesiaca")->hide();

        // Dzień bez zdarzeń: tylko "Dodaj".
        const QPoint drugi = o.komorka(QStringLiteral("2"));
        // The 2nd has no entries, so the same menu must show only "Dodaj".
        o.prawyKlik(drugi.x(), drugi.y());
        QVERIFY(o.menu("menuMiesiaca")->isVisible());
        QVERIFY(!o.pozycja("menuMiesiaca", "Pokaż")->isVisible());
        QVERIFY(!o.pozycja("menuMiesiaca", "Edytuj")->isVisible());
        QVERIFY(!o.pozycja("menuMiesiaca", "Usuń")->isVisible());
        QVERIFY(o.pozycja("menuMiesiaca", "Dodaj")->isVisible());
        o.menu("menuMiesiaca")->hide();
    }

    void akcje_na_zdarzeniach_dnia_data() {
        QTest::addColumn<QString>("przycisk");
        QTest::addColumn<QString>("tytul");
        QTest::newRow("Pokaż") << QStringLiteral("Pokaż") << QStringLiteral("Pokaż");
        QTest::newRow("Edytuj") << QStringLiteral("Edytuj") << QStringLiteral("Edycja");
        // For two rows the message title differs from the button label: Edytuj shows Edycja and
        // Usuń shows Usuwanie.
        QTest::newRow("Usuń") << QStringLiteral("Usuń") << QStringLiteral("Usuwanie");
    }

    void akcje_na_zdarzeniach_dnia() {
        QFETCH(QString, przycisk);
        QFETCH(QString, tytul);
        Kalendarz o(QDate(2025, 6, 15));
        o.wpis(QStringLiteral("Ala"), QStringLiteral("1990-06-20"), Rodzaj::Urodziny);
        // Both entries fall on the 20th, so today, the 15th, has none. drugie is expected in row 1
        // of that day, after the birthday.
        const qint64 drugie =
            o.wpis(QStringLiteral("Spotkanie"), QStringLiteral("2025-06-20"), Rodzaj::Przypomnienie, Usun::Jednorazowe);
        StronaKalendarz& s = o.otworz();
        // Przycisk i pozycja menu dnia mają ten sam napis.
        const QByteArray napis = przycisk.toUtf8();
        QPushButton* b = o.przycisk(napis.constData());
        QAction* pozycja = o.pozycja("menuDnia", napis.constData());
        QSignalSpy pokaz(&s, &StronaKalendarz::pokazZadanie);
        QSignalSpy edytuj(&s, &StronaKalendarz::edytujZadanie);
        QSignalSpy usun(&s, &StronaKalendarz::usunZadanie);
        // Collects the first argument of every signal emitted to any of the three spies, so the
        // list also reveals a different signal or an extra one.
        const auto zgloszone = [&] {
            QList<qint64> ids;
            for (QSignalSpy* spy : {&pokaz, &edytuj, &usun}) {
                for (const QList<QVariant>& w : *spy) {
                    ids.append(w.at(0).toLongLong());
                }
            }
            return ids;
        };

        // Dzień bez zdarzeń: "Pusta lista" pod tytułem akcji, nic nie zgłoszone.
        b->click();
        // Today has no events, so the action only shows a single "Pusta lista" message titled
        // after the action.
        QCOMPARE(o.wiadomosci.pokazane().size(), 1);
        QCOMPARE(o.wiadomosci.pokazane().at(0).tytul, tytul);
        QCOMPARE(o.wiadomosci.pokazane().at(0).tresc, QStringLiteral("Pusta lista"));
        QVERIFY(zgloszone().isEmpty());

        o.kliknijDzien(QStringLiteral("20"));
        QCOMPARE(o.zdarzeniaDnia()->liczbaZdarzen(), 2);
        o.zdarzeniaDnia()->zaznaczWiersz(1);
        b->click();
        // The menu entry is triggered without opening the menu. The button and the entry must each
        // report the selected second event, and no further message may appear.
        pozycja->trigger();
        QCOMPARE(zgloszone(), (QList<qint64>{drugie, drugie}));
        QCOMPARE(o.wiadomosci.pokazane().size(), 1);
    }

    // Z klawiatury zdarzenia dnia działają jak przyciski: Enter pokazuje, Delete usuwa.
    void klawisze_na_zdarzeniach_dnia_data() {
        QTest::addColumn<int>("klawisz");
        QTest::addColumn<bool>("usuwanie");
        QTest::newRow("Enter") << int(Qt::Key_Return) << false;
        // This row passes 0 to klawiszNaWierszu instead of a key code.
        QTest::newRow("podwójne kliknięcie") << 0 << false;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << true;
    }
    void klawisze_na_zdarzeniach_dnia() {
        QFETCH(int, klawisz);
        QFETCH(bool, usuwanie);
        Kalendarz o(QDate(2025, 6, 15));
        o.wpis(QStringLiteral("Ala"), QStringLiteral("2025-06-15"), Rodzaj::Urodziny);
        const qint64 drugie =
            o.wpis(QStringLiteral("Spotkanie"), QStringLiteral("2025-06-15"), Rodzaj::Przypomnienie, Usun::Jednorazowe);
        StronaKalendarz& s = o.otworz();
        QSignalSpy pokaz(&s, &StronaKalendarz::pokazZadanie);
        QSignalSpy usun(&s, &StronaKalendarz::usunZadanie);
        QCOMPARE(o.zdarzeniaDnia()->liczbaZdarzen(), 2);
        klawiszNaWierszu(o.zdarzeniaDnia(), 1, klawisz);
        // Exactly one of the two signals fires in total, and it carries the id of the event in row
        // 1.
        QCOMPARE(pokaz.size() + usun.size(), 1);
        QSignalSpy& oczekiwany = usuwanie ? usun : pokaz;
        QCOMPARE(oczekiwany.size(), 1);
        QCOMPARE(oczekiwany.first().first().toLongLong(), drugie);
    }

    void dodaj_tylko_na_dniu() {
        Kalendarz o(QDate(2025, 6, 15));
        StronaKalendarz& s = o.otworz();
        QSignalSpy dodaj(&s, &StronaKalendarz::dodajZadanie);
        // On today's date both the button and the month-menu entry emit dodajZadanie, which gives
        // two signals.
        o.przycisk("Dodaj")->click();
        o.pozycja("menuMiesiaca", "Dodaj")->trigger();
        QCOMPARE(dodaj.size(), 2);
        QCOMPARE(s.wybranyDzien(), QDate(2025, 6, 15));
        o.prawyKlik(0, 1); // pusta komórka
        // After the right-click on an empty cell the selected day is unchanged, yet the button
        // emits nothing: the empty current cell blocks adding.
        o.przycisk("Dodaj")->click();
        QCOMPARE(dodaj.size(), 2);
    }

    void zaznaczenie_wiersza_po_zmianie_zdarzen() {
        Kalendarz o(QDate(2025, 6, 15));
        QList<qint64> ids;
        for (const char* opis : {"Pierwsze", "Drugie", "Trzecie"}) {
            ids.append(o.wpis(QString::fromUtf8(opis), QStringLiteral("2025-06-15"), Rodzaj::Przypomnienie,
                              Usun::Jednorazowe));
        }
        StronaKalendarz& s = o.otworz();
        QSignalSpy usun(&s, &StronaKalendarz::usunZadanie);
        // Row 2 holds the third entry. The button only emits usunZadanie with its id and leaves
        // the store to the test.
        o.zdarzeniaDnia()->zaznaczWiersz(2);
        o.przycisk("Usuń")->click();
        QCOMPARE(usun.size(), 1);
        // Tak, jak zrobi to okno usuwania: usuwa, odświeża dzień i znaczniki, zaznacza po id.
        o.magazyn.zdarzenia.usun(ids[2]);
        s.odswiezDzien();
        s.odswiezZnaczniki();
        QVERIFY(o.czekajNaPrace());
        // The removed id no longer has a row, and with two rows left the page selects row 1, the
        // last one. An id that still exists selects its own row, here row 0.
        s.zaznaczWierszDnia(ids[2]);
        QCOMPARE(o.zdarzeniaDnia()->wybranyWiersz(), std::optional<int>(1));
        s.zaznaczWierszDnia(ids[0]);
        QCOMPARE(o.zdarzeniaDnia()->wybranyWiersz(), std::optional<int>(0));
    }

    void przelaczniki_pokazuj_w_kalendarzu_dzialaja_od_odswiezenia() {
        Kalendarz o(QDate(2025, 11, 1));
        StronaKalendarz& s = o.otworz();
        // 1 November carries a holiday bar, and the panel shows the holiday's name while the
        // setting is on.
        QCOMPARE(o.paski(QStringLiteral("1")), QList<KolorBGR>{KoloryRodzajow::Swieto});
        QCOMPARE(o.napis("Święto"), QStringLiteral("Wszystkich Świętych"));
        // Changing the setting alone changes nothing on screen. The bar and the name disappear
        // only after the markers are refreshed and waited for and the day panel is refreshed.
        o.magazyn.ustawienia->ustaw(&Ustawienia::stSwietoKalendarz, false);
        s.odswiezZnaczniki();
        QVERIFY(o.czekajNaPrace());
        s.odswiezDzien();
        QCOMPARE(o.paski(QStringLiteral("1")), QList<KolorBGR>{});
        QCOMPARE(o.napis("Święto"), QString());
    }

    void blad_bazy_trafia_do_okienka_a_strona_dziala_dalej() {
        Kalendarz o(QDate(2025, 6, 15));
        StronaKalendarz& s = o.otworz();
        // Renaming the table makes the store's queries on lumo fail while keeping its data for the
        // rename back.
        o.magazyn.zapytania.wykonaj(QStringLiteral("ALTER TABLE lumo RENAME TO lumo_schowana"));
        o.przycisk("Następny miesiąc")->click();
        QVERIFY(o.czekajNaPrace());
        // The error reaches the user as exactly one message whose text names the table.
        QCOMPARE(o.wiadomosci.pokazane().size(), 1);
        QVERIFY(o.wiadomosci.pokazane().at(0).tresc.contains(QStringLiteral("lumo")));
        // Siatka zostaje przy ostatnio odczytanym miesiącu, a dzień bierze z niego, bez bazy: bez błędu.
        o.kliknijDzien(QStringLiteral("3"));
        QCOMPARE(o.wiadomosci.pokazane().size(), 1);
        QCOMPARE(o.napis("Data"), QStringLiteral("3 Czerwiec 2025"));

        o.magazyn.zapytania.wykonaj(QStringLiteral("ALTER TABLE lumo_schowana RENAME TO lumo"));
        o.przycisk("Następny miesiąc")->click();
        QVERIFY(o.czekajNaPrace());
        // The count stays at 1, so the successful read showed no new message.
        QCOMPARE(o.wiadomosci.pokazane().size(), 1);
        // Two clicks from June end in August, so the failed click still moved the page to July
        // while the grid stayed on June.
        QCOMPARE(s.miesiac(), 8);
        QCOMPARE(s.wybranyDzien(), QDate(2025, 8, 1));
        QCOMPARE(o.napis("Święto"), QStringLiteral("Rocznica wybuchu Powstania Warszawskiego"));
        o.kliknijDzien(QStringLiteral("15"));
        QCOMPARE(o.napis("Święto"), QStringLiteral("Wniebowzięcie Najświętszej Maryi Panny"));
    }

    // Builds a month whose 15th holds a birthday, a reminder and a name day, plus single entries
    // on other days, for screenshots.
    void zrzuty_miesiaca_z_wieloma_rodzajami() {
        Kalendarz o(QDate(2025, 8, 12));
        o.wpis(QStringLiteral("Urodziny Ani"), QStringLiteral("1990-08-15"), Rodzaj::Urodziny);
        o.wpis(QStringLiteral("Zapłacić rachunek za prąd"), QStringLiteral("2025-08-15"), Rodzaj::Przypomnienie,
               Usun::Jednorazowe);
        // Piąty rodzaj tego dnia nie mieści się w pasach.
        o.wpis(QStringLiteral("Maria"), QStringLiteral("1604-08-15"), Rodzaj::Imieniny);
        o.wpis(QStringLiteral("Rocznica ślubu"), QStringLiteral("2015-08-08"), Rodzaj::Rocznice);
        o.wpis(QStringLiteral("Jacek"), QStringLiteral("1604-08-17"), Rodzaj::Imieniny);
        o.wpis(QStringLiteral("Dentysta"), QStringLiteral("2025-08-21"), Rodzaj::Przypomnienie, Usun::Jednorazowe);
        StronaKalendarz& s = o.otworz();
        o.zrzut(QStringLiteral("kalendarz_miesiac"));
        o.kliknijDzien(QStringLiteral("15"));
        // The day list holds three events while the grid shows five bars on the 15th, so the bars
        // include markers other than the entries added here.
        QCOMPARE(o.zdarzeniaDnia()->liczbaZdarzen(), 3);
        QCOMPARE(o.paski(QStringLiteral("15")).size(), 5);
        o.zrzut(QStringLiteral("kalendarz_cztery_paski"));
    }
};

// Creates the application object and runs every private slot as a test, in declaration order.
QTEST_MAIN(TestStronaKalendarz)
#include "tst_gui_strona_kalendarz.moc"
