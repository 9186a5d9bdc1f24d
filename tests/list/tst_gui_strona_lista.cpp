/*
 * Tests the "Lista" page against a real database. Stanowisko fixes the clock, copies the
 * sort-direction icons and replaces table lumo with seven known rows. Pokazana builds a
 * StronaLista at the main-window page size, shows it, reloads it and waits for the rows. It finds
 * controls by accessible name, the way a screen reader does. Each case drives the page through
 * clicks, combo activation, key events or accessibility actions, and waits with czekajNaPrace
 * after each step before it reads the model, labels or emitted signals.
 */
#include "Kontrolki.h"
#include "OknoTestowe.h"
#include "SrodowiskoBazy.h"
#include "gui/EtykietaLinku.h"
#include "gui/Wyglad.h"
#include "list/okna/MalarzRodzaju.h"
#include "list/okna/ModelListy.h"
#include "list/okna/StronaLista.h"

#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTest>

// Strona "Lista" na prawdziwej bazie: kontrolki związane ze stanem zapytania, przyciski
// i menu z sygnałami, kolory kolumny rodzaju na pikselach zrzutu.
namespace {

// Strona z zegarem na 15 czerwca 2025 i tabelą z wierszami znanymi testowi.
class Stanowisko : public OknoTestowe {
public:
    // The clock is fixed at noon so the "Za dni" text and the expected row order stay stable; the
    // first row is dated one day before it and reads "Wczoraj".
    Stanowisko() {
        zegar.ustaw(chwila(QStringLiteral("2025-06-15 12:00:00")));
        // The icons folder is created and dol.png and gora.png are copied from the build.
        // kierunek_i_naglowek needs a non-null icon that changes with the direction.
        QDir().mkpath(folder.sciezki().program(QStringLiteral("icons")));
        for (const QString& ikona : {QStringLiteral("icons/dol.png"), QStringLiteral("icons/gora.png")}) {
            QFile::copy(QDir(FolderTestowy::folderProgramuZBudowy()).filePath(ikona), folder.sciezki().program(ikona));
        }
        // The table is emptied first so the seven rows below are the only ones; every count of 7
        // in the tests depends on this.
        magazyn.zapytania.wykonaj(QStringLiteral("DELETE FROM lumo"));
        wstaw("Łukasz", "1990-06-14", "Urodziny", "", "", "2025-06-15 10:00:00");
        wstaw("Ania", "1604-07-26", "Imieniny", "", "", "2025-06-14 09:00:00");
        wstaw("Ślub", "2010-07-01", "Rocznice", "", "", "2025-01-01 08:00:00");
        // This is the only row with uwagi set; it is the one listed as "Lekarz ●" in the expected
        // descriptions.
        wstaw("Lekarz", "2025-06-20", "Przypomnienie", "", "gabinet 5", "2025-06-15 11:00:00");
        // The two rows with rodzaj2 "stale" fall in May and are the only rows left when the date
        // filter picks "Maj".
        wstaw("Święto Pracy", "2000-05-01", "swieto", "stale");
        wstaw("Dzień Matki", "2000-05-26", "wazny", "stale");
        wstaw("Niedziela Handlowa", "2025-06-29", "niedziela handlowa");
    }

    // Parameter order differs from field order: uwagi goes to opis2 and dodano to data_dodania.
    // The result is whatever wstawWiersz returns.
    qint64 wstaw(const char* opis, const char* data, const char* rodzaj, const char* rodzaj2 = "",
                 const char* uwagi = "", const char* dodano = "") {
        return wstawWiersz(magazyn.zapytania, {.opis = QString::fromUtf8(opis),
                                               .opis2 = QString::fromUtf8(uwagi),
                                               .data = QString::fromUtf8(data),
                                               .rodzaj = QString::fromUtf8(rodzaj),
                                               .rodzaj2 = QString::fromUtf8(rodzaj2),
                                               .data_dodania = QString::fromUtf8(dodano)});
    }
};

// Pokazana strona w rozmiarze obszaru stron okna głównego, z wypełnioną listą. Kontrolki
// znajduje nazwa dostępna, jak czytnik ekranu; wiersze to model widoku "Lista zdarzeń".
struct Pokazana : Stanowisko {
    // Member order matters. s is built first, widok looks up the table inside s, and model is
    // taken from widok, so reordering these lines would use s before it exists.
    StronaLista s{kontekst};
    QTableView* widok = kontrolka<QTableView>(&s, QStringLiteral("Lista zdarzeń"));
    // qobject_cast gives null if the view's model is not a ModelListy.
    const ModelListy* model = qobject_cast<const ModelListy*>(widok->model());

    Pokazana() {
        // The size matches the main window's page area, so layout and screenshots look like the
        // real window.
        s.resize(790, 610);
        s.show();
        // Bez kroków otwarcia: tabela ma tylko wiersze testu.
        s.przeladuj();
        // A constructor cannot use QVERIFY, so a failed load aborts the whole run with qFatal.
        if (!czekajNaPrace()) {
            qFatal("Lista nie wczytała wierszy");
        }
    }

    // The default type QWidget lets callers skip the template argument when only visibility is
    // checked.
    template <class T = QWidget> T* k(const char* nazwa) const { return kontrolka<T>(&s, QString::fromUtf8(nazwa)); }
    // The context menu is found by object name, not accessible name.
    QMenu* menu() const { return s.findChild<QMenu*>(QStringLiteral("menuListy")); }

    // Descriptions come out in model order, so comparing this list checks both content and
    // sorting.
    QStringList opisy() const {
        QStringList wynik;
        for (const LiniaListy& l : model->linie()) {
            wynik.append(l.opis);
        }
        return wynik;
    }
    // setCurrentIndex alone does not emit activated, which only follows user interaction. It is
    // emitted by hand so the page's handler runs as after a real choice.
    static void wybierz(QComboBox* pole, int pozycja) {
        pole->setCurrentIndex(pozycja);
        emit pole->activated(pozycja);
    }
    // The rectangle is in viewport coordinates, as needed for event positions and for pixels of a
    // viewport grab.
    QRect komorka(int wiersz, int kolumna) const { return widok->visualRect(model->index(wiersz, kolumna)); }
};

} // namespace

class TestStronaLista : public QObject {
    Q_OBJECT

private slots:
    // The application look is applied once, before any case builds a page, so sizes and colours
    // match the real program.
    void initTestCase() { Wyglad::zastosuj(*qApp); }

    void otwarcie_i_zrzut() {
        Pokazana t;
        // Seven rows, as inserted, because przeladuj does not add derived rows.
        QCOMPARE(t.model->rowCount(), 7);
        QCOMPARE(t.k<QLabel>("Liczba rekordów")->text(), QStringLiteral("Razem rekordów: 7"));
        QCOMPARE(t.k<QLabel>("Stan filtra")->text(), QStringLiteral("Filtr wyłączony"));
        QVERIFY(t.k<EtykietaLinku>("Wyłącz filtr")->isHidden());
        // The day combo of the date filter starts hidden until "Filtr daty" is pressed.
        QVERIFY(t.k<QComboBox>("Dzień")->isHidden());
        QCOMPARE(t.opisy().first(), QStringLiteral("Łukasz")); // wczoraj: dni -1
        QCOMPARE(t.model->data(t.model->index(0, ModelListy::ZaDni)).toString(), QStringLiteral("Wczoraj"));
        QCOMPARE(t.model->data(t.model->index(0, ModelListy::Rodzaj)).toString(), QStringLiteral("Urodziny (36)"));
        QVERIFY(t.widok->isColumnHidden(ModelListy::Id));
        // Screenshots go to a fixed path and the save result is not checked, so a missing folder
        // does not fail the test.
        t.s.grab().save(QStringLiteral("/tmp/lista/strona_lista.png"));
        t.k<QPushButton>("Filtr daty")->click();
        QVERIFY(t.czekajNaPrace());
        t.s.grab().save(QStringLiteral("/tmp/lista/strona_lista_filtr_daty.png"));
    }

    // Opis na milion znaków (z obcej bazy) nie jest mierzony ani malowany cały: tabela pokazuje początek.
    void bardzo_dlugi_opis_skrocony_w_tabeli() {
        Pokazana t;
        // A description of one million characters.
        const QString dlugi = QString(1'000'000, u'x');
        t.magazyn.zapytania.wykonaj(
            QStringLiteral("INSERT INTO lumo (opis, data, rodzaj, rok, miesiac, dzien, przyp, usun) VALUES "
                           "(:opis, '2024-11-10', 'Przypomnienie', '2024', '11', '10', 'tak', 'nie')"),
            {{QStringLiteral("opis"), dlugi}});
        t.s.przeladuj();
        QVERIFY(t.czekajNaPrace());
        // The model line keeps the full description, so it can be found by the whole string even
        // though the cell shows a shortened one.
        const int wiersz = int(t.opisy().indexOf(dlugi));
        QVERIFY(wiersz >= 0);
        for (const int rola : {int(Qt::DisplayRole), int(Qt::AccessibleTextRole)}) {
            const QString widac = t.model->data(t.model->index(wiersz, ModelListy::Opis), rola).toString();
            // 301 means 300 characters plus the U+2026 ellipsis, for both the display role and the
            // accessible role.
            QCOMPARE(widac.size(), 301);
            QVERIFY(widac.endsWith(QChar(0x2026)));
        }
        t.widok->resizeColumnToContents(ModelListy::Opis);
        // Resizing to contents stays narrow, which shows the width is measured on the shortened
        // text.
        QVERIFY(t.widok->columnWidth(ModelListy::Opis) < 5000);
    }

    // Otwarcie strony rozpisuje od dziś święta ruchome, niedziele handlowe i powtórzenia.
    void otwarcie_rozpisuje_wiersze_pochodne() {
        Pokazana t;
        t.magazyn.zapytania.wykonaj(
            QStringLiteral("INSERT INTO lumo (opis, data, rodzaj, rok, miesiac, dzien, przyp, usun) VALUES "
                           "('Czynsz', '2024-11-10', 'Przypomnienie', '2024', '11', '10', 'tak', 'n01')"));
        // Unlike przeladuj, otworz also adds derived rows such as movable holidays, trading
        // Sundays and repetitions.
        t.s.otworz();
        QVERIFY(t.czekajNaPrace());
        // Opening must not show any error message.
        QVERIFY(t.wiadomosci.pokazane().isEmpty());
        QCOMPARE(t.opisy().count(QStringLiteral("Czynsz")), 1); // tylko najbliższe powtórzenie
        QVERIFY(t.opisy().contains(QStringLiteral("Boże Ciało")));
        QVERIFY(t.opisy().count(QStringLiteral("Niedziela Handlowa")) > 1);
        const int wierszeBezPowtorzen = t.model->rowCount();
        t.k<QCheckBox>("Pokaż wszystkie powtórzenia przypomnień cyklicznych")->click();
        QVERIFY(t.czekajNaPrace());
        QCOMPARE(t.opisy().count(QStringLiteral("Czynsz")), 12);
        // 12 occurrences instead of 1 add 11 rows, and nothing else changes.
        QCOMPARE(t.model->rowCount(), wierszeBezPowtorzen + 11);
        // Licznik liczy też pominięte źródło serii sprzed dziś.
        QCOMPARE(t.k<QLabel>("Liczba rekordów")->text(),
                 QStringLiteral("Razem rekordów: %1").arg(t.model->rowCount() + 1));
        // Powtórne otwarcie zostawia wybrane powtórzenia.
        t.s.otworz();
        QVERIFY(t.czekajNaPrace());
        // A second open keeps the checkbox state, so all 12 repetitions remain.
        QCOMPARE(t.opisy().count(QStringLiteral("Czynsz")), 12);
    }

    void kontrolki_i_stan_zapytania() {
        Pokazana t;
        // Rocznice, potem porządek dodawania: pole rodzaju pokazuje "Tylko dodane przeze mnie".
        Pokazana::wybierz(t.k<QComboBox>("Filtr rodzaju"), ZapytanieListy::TylkoRocznice);
        QVERIFY(t.czekajNaPrace());
        QCOMPARE(t.opisy(), QStringList{"Ślub"});
        QCOMPARE(t.k<QLabel>("Stan filtra")->text(), QStringLiteral("Filtr włączony"));
        // The "filter on" state is shown in pure red text.
        QCOMPARE(t.k<QLabel>("Stan filtra")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QVERIFY(t.k<EtykietaLinku>("Wyłącz filtr")->isVisible());
        Pokazana::wybierz(t.k<QComboBox>("Sortuj po"), ZapytanieListy::WedlugPorzadkuDodawania);
        QVERIFY(t.czekajNaPrace());
        QCOMPARE(t.k<QComboBox>("Filtr rodzaju")->currentText(), QStringLiteral("Tylko dodane przeze mnie"));
        // Only the four rows with data_dodania set remain, oldest addition first. The rocznice
        // filter gives way to "Tylko dodane przeze mnie".
        QCOMPARE(t.opisy(), (QStringList{"Ślub", "Ania", "Łukasz", "Lekarz ●"}));

        // Szukanie Enterem zostaje przy zmianie kolejności, znika z "Pokaż tylko dodane dzisiaj".
        // Polskie litery jako tekst zdarzeń klawiszy (keyClicks zna tylko ASCII).
        for (const QChar znak : QStringLiteral("łukasz")) {
            QTest::sendKeyEvent(QTest::Click, t.k<QLineEdit>("Szukaj w opisie i w uwagach"), Qt::Key_unknown,
                                QString(znak), {});
        }
        QTest::keyClick(t.k<QLineEdit>("Szukaj w opisie i w uwagach"), Qt::Key_Return);
        QVERIFY(t.czekajNaPrace());
        QCOMPARE(t.opisy(), QStringList{"Łukasz"});
        // A search with Enter resets both the kind combo and the sort combo to their first entry.
        QCOMPARE(t.k<QComboBox>("Filtr rodzaju")->currentIndex(), 0);
        QCOMPARE(t.k<QComboBox>("Sortuj po")->currentIndex(), 0);
        Pokazana::wybierz(t.k<QComboBox>("Sortuj po"), ZapytanieListy::Opisie);
        QVERIFY(t.czekajNaPrace());
        // Changing the sort order keeps the search text and its result.
        QCOMPARE(t.opisy(), QStringList{"Łukasz"});
        QCOMPARE(t.k<QLineEdit>("Szukaj w opisie i w uwagach")->text(), QStringLiteral("łukasz"));
        t.k<QCheckBox>("Pokaż tylko dodane dzisiaj")->click();
        QVERIFY(t.czekajNaPrace());
        // Only two rows were added on the clock day, so this filter shows two rows and clears the
        // search field.
        QVERIFY(t.k<QLineEdit>("Szukaj w opisie i w uwagach")->text().isEmpty());
        QCOMPARE(t.opisy(), (QStringList{"Lekarz ●", "Łukasz"}));

        // Filtr daty: pola pokazane, sam "Maj" i "OK"; pola zostają, "Anuluj" chowa i zeruje.
        t.k<QPushButton>("Filtr daty")->click();
        QVERIFY(t.czekajNaPrace());
        QVERIFY(t.k<QComboBox>("Miesiąc")->isVisible());
        // Index 5 is May because index 0 is the "no month" entry the cancel button restores.
        t.k<QComboBox>("Miesiąc")->setCurrentIndex(5);
        t.k<QPushButton>("OK")->click();
        QVERIFY(t.czekajNaPrace());
        // Accepting the date filter unchecks "added today", so the two May rows are filtered only
        // by month.
        QVERIFY(!t.k<QCheckBox>("Pokaż tylko dodane dzisiaj")->isChecked());
        QCOMPARE(t.opisy(), (QStringList{"Dzień Matki", "Święto Pracy"}));
        // The month field stays visible after OK; only "Anuluj filtr daty" hides it.
        QVERIFY(t.k<QComboBox>("Miesiąc")->isVisible());
        t.k<QPushButton>("Anuluj filtr daty")->click();
        QVERIFY(t.czekajNaPrace());
        QVERIFY(t.k<QComboBox>("Miesiąc")->isHidden());
        QCOMPARE(t.k<QComboBox>("Miesiąc")->currentIndex(), 0);
        QCOMPARE(t.model->rowCount(), 7);
        QCOMPARE(t.k<QLabel>("Stan filtra")->text(), QStringLiteral("Filtr wyłączony"));

        // Zakres "Zdarzenie" jednego dnia.
        t.k<QDateEdit>("Zakres daty od")->setDate(QDate(2025, 6, 20));
        t.k<QDateEdit>("Zakres daty do")->setDate(QDate(2025, 6, 20));
        t.k<QPushButton>("Filtruj")->click();
        QVERIFY(t.czekajNaPrace());
        QCOMPARE(t.opisy(), QStringList{"Lekarz ●"});
        // The radio button switches the range to the added date. Nothing was added on the event's
        // day, so the next query is empty.
        t.k<QRadioButton>("Dodane (wpisane)")->setChecked(true);
        QVERIFY(t.czekajNaPrace());
        t.k<QPushButton>("Filtruj")->click();
        QVERIFY(t.czekajNaPrace());
        QCOMPARE(t.opisy().size(), 0);
        // Over the last two days, three rows have an added date in range.
        t.k<QDateEdit>("Zakres daty od")->setDate(QDate(2025, 6, 14));
        t.k<QDateEdit>("Zakres daty do")->setDate(QDate(2025, 6, 15));
        t.k<QPushButton>("Filtruj")->click();
        QVERIFY(t.czekajNaPrace());
        QCOMPARE(t.opisy().size(), 3);

        // "Wyłącz filtr" wraca do pełnej listy i zdejmuje powtórzenia.
        t.k<QCheckBox>("Pokaż wszystkie powtórzenia przypomnień cyklicznych")->click();
        QVERIFY(t.czekajNaPrace());
        QVERIFY(t.k<QCheckBox>("Pokaż wszystkie powtórzenia przypomnień cyklicznych")->isChecked());
        // EtykietaLinku reacts to a real mouse click, so a click is simulated instead of calling a
        // slot.
        QTest::mouseClick(t.k<EtykietaLinku>("Wyłącz filtr"), Qt::LeftButton);
        QVERIFY(t.czekajNaPrace());
        // Turning the filter off restores all seven rows and unchecks the repetitions box.
        QCOMPARE(t.model->rowCount(), 7);
        QVERIFY(!t.k<QCheckBox>("Pokaż wszystkie powtórzenia przypomnień cyklicznych")->isChecked());
        QVERIFY(t.k<EtykietaLinku>("Wyłącz filtr")->isHidden());
        QVERIFY(t.wiadomosci.pokazane().isEmpty());
    }

    void kierunek_i_naglowek() {
        Pokazana t;
        const QStringList rosnaco = t.opisy();
        // Czytnik ekranu słyszy kierunek razem z nazwą przycisku, także po każdej zmianie.
        auto* kierunek = t.k<QPushButton>("Kierunek sortowania: Rosnąco");
        QVERIFY(kierunek != nullptr);
        QCOMPARE(kierunek->text(), QStringLiteral("Rosnąco"));
        // The icon image is captured so the check after toggling can tell the arrow changed.
        const QImage dol = kierunek->icon().pixmap(20).toImage();
        QVERIFY(!dol.isNull());
        kierunek->click();
        QVERIFY(t.czekajNaPrace());
        QCOMPARE(kierunek->text(), QStringLiteral("Malejąco"));
        // The accessible name joins the fixed prefix with the current direction text, and it is
        // updated on every toggle.
        QCOMPARE(tekstDostepny(kierunek), QStringLiteral("Kierunek sortowania: Malejąco"));
        QVERIFY(kierunek->icon().pixmap(20).toImage() != dol);
        QStringList odwrotnie = rosnaco;
        std::reverse(odwrotnie.begin(), odwrotnie.end());
        // For these seven rows, descending order is exactly ascending reversed.
        QCOMPARE(t.opisy(), odwrotnie);
        kierunek->click();
        QVERIFY(t.czekajNaPrace());
        QCOMPARE(kierunek->text(), QStringLiteral("Rosnąco"));
        QCOMPARE(tekstDostepny(kierunek), QStringLiteral("Kierunek sortowania: Rosnąco"));
        QCOMPARE(t.opisy(), rosnaco);
        // Klik w nagłówek "Opis" niczego nie przestawia.
        QHeaderView* naglowek = t.widok->horizontalHeader();
        // The click lands 20 px into the Opis header section. Header sorting is off, so the order
        // stays as it was.
        QTest::mouseClick(naglowek->viewport(), Qt::LeftButton, {},
                          QPoint(naglowek->sectionViewportPosition(ModelListy::Opis) + 20, naglowek->height() / 2));
        QCOMPARE(t.opisy(), rosnaco);
    }

    void przyciski_i_menu() {
        Pokazana t;
        QSignalSpy pokaz(&t.s, &StronaLista::pokazZadanie);
        QSignalSpy dodaj(&t.s, &StronaLista::dodajZadanie);
        QSignalSpy edytuj(&t.s, &StronaLista::edytujZadanie);
        QSignalSpy usun(&t.s, &StronaLista::usunZadanie);
        // "Dodaj" nie potrzebuje wiersza.
        t.k<QPushButton>("Dodaj")->click();
        QVERIFY(t.czekajNaPrace());
        QCOMPARE(dodaj.size(), 1);

        // The id is read before selecting, and each spy must later report this id as its first
        // argument.
        const qint64 id = t.model->linie().at(2).id;
        t.widok->selectRow(2);
        t.k<QPushButton>("Pokaż")->click();
        QVERIFY(t.czekajNaPrace());
        t.k<QPushButton>("Edytuj")->click();
        QVERIFY(t.czekajNaPrace());
        t.k<QPushButton>("Usuń")->click();
        QVERIFY(t.czekajNaPrace());
        // takeFirst removes the recorded call, so the later check on usun sees only the menu's
        // emission.
        QCOMPARE(pokaz.takeFirst().first().toLongLong(), id);
        QCOMPARE(edytuj.takeFirst().first().toLongLong(), id);
        QCOMPARE(usun.takeFirst().first().toLongLong(), id);

        // Prawy przycisk pod ostatnim wierszem: bez menu; nad wierszem: zaznaczenie i menu.
        QWidget* pole = t.widok->viewport();
        // 10 px below the last row's bottom edge is empty viewport, where no menu may appear.
        const int podSpodem = t.komorka(t.model->rowCount() - 1, 0).bottom() + 10;
        QContextMenuEvent obok(QContextMenuEvent::Mouse, QPoint(30, podSpodem),
                               pole->mapToGlobal(QPoint(30, podSpodem)));
        QApplication::sendEvent(pole, &obok);
        QVERIFY(!t.menu()->isVisible());
        // The centre of row 4's description cell: the context menu must select this row and then
        // open.
        const QPoint nadWierszem = t.komorka(4, ModelListy::Opis).center();
        QContextMenuEvent nad(QContextMenuEvent::Mouse, nadWierszem, pole->mapToGlobal(nadWierszem));
        QApplication::sendEvent(pole, &nad);
        QVERIFY(t.menu()->isVisible());
        QCOMPARE(t.s.wybraneId(), t.model->linie().at(4).id);
        const QList<QAction*> akcje = t.menu()->actions();
        // The menu has four actions, the last being "Usuń", which emits usunZadanie with the
        // selected row's id.
        QCOMPARE(akcje.size(), 4);
        QCOMPARE(akcje.at(3)->text(), QStringLiteral("Usuń"));
        akcje.at(3)->trigger();
        QCOMPARE(usun.takeFirst().first().toLongLong(), t.model->linie().at(4).id);
        // The menu is hidden before t is destroyed.
        t.menu()->hide();
    }

    // Bez zaznaczenia "Pokaż", "Edytuj" i "Usuń" działają na pierwszym wierszu (także naciśnięte
    // przez czytnik ekranu); przy pustej liście nic nie robią.
    void przyciski_bez_zaznaczenia_data() {
        QTest::addColumn<QString>("przycisk");
        QTest::addColumn<bool>("pustaLista");
        // Six rows: each button once with the full list and once with an emptied list, the latter
        // named with a " pusta" suffix.
        for (const char* p : {"Pokaż", "Edytuj", "Usuń"}) {
            QTest::newRow(p) << QString::fromUtf8(p) << false;
            QTest::newRow(QByteArray(p).append(" pusta").constData()) << QString::fromUtf8(p) << true;
        }
    }
    void przyciski_bez_zaznaczenia() {
        QFETCH(QString, przycisk);
        QFETCH(bool, pustaLista);
        Pokazana t;
        if (pustaLista) {
            t.magazyn.zapytania.wykonaj(QStringLiteral("DELETE FROM lumo"));
            t.s.przeladuj();
            QVERIFY(t.czekajNaPrace());
        }
        // Precondition: nothing is selected, so the button must fall back to the first row.
        QVERIFY(t.widok->selectionModel()->selectedRows().isEmpty());
        QSignalSpy pokaz(&t.s, &StronaLista::pokazZadanie);
        QSignalSpy edytuj(&t.s, &StronaLista::edytujZadanie);
        QSignalSpy usun(&t.s, &StronaLista::usunZadanie);
        QSignalSpy* oczekiwany = przycisk == QStringLiteral("Pokaż")    ? &pokaz
                                 : przycisk == QStringLiteral("Edytuj") ? &edytuj
                                                                        : &usun;
        // wykonajAkcje runs the accessibility press action, as a screen reader would, instead of
        // clicking.
        QVERIFY(wykonajAkcje(kontrolka<QPushButton>(&t.s, przycisk), QAccessibleActionInterface::pressAction()));
        QVERIFY(t.czekajNaPrace());
        if (pustaLista) {
            // For an empty list, a short wait gives a delayed emission time to arrive before
            // asserting that none happened.
            QTest::qWait(300);
            QCOMPARE(pokaz.size() + edytuj.size() + usun.size(), 0);
            return;
        }
        // QTRY_COMPARE keeps polling, so an emission deferred after the action still counts.
        QTRY_COMPARE(oczekiwany->size(), 1);
        QCOMPARE(oczekiwany->first().first().toLongLong(), t.model->linie().first().id);
        QCOMPARE(pokaz.size() + edytuj.size() + usun.size(), 1);
        // Falling back to the first row also selects it.
        QCOMPARE(t.s.wybraneId(), t.model->linie().first().id);
    }

    // Enter i podwójne kliknięcie na wierszu otwierają szczegóły, Delete prosi o usunięcie.
    void klawisze_wiersza_data() {
        QTest::addColumn<int>("klawisz");
        QTest::addColumn<bool>("usuwanie");
        QTest::newRow("Enter") << int(Qt::Key_Return) << false;
        QTest::newRow("Enter numeryczny") << int(Qt::Key_Enter) << false;
        // 0 in this table stands for a double click instead of a key.
        QTest::newRow("podwójne kliknięcie") << 0 << false;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << true;
    }
    void klawisze_wiersza() {
        QFETCH(int, klawisz);
        QFETCH(bool, usuwanie);
        Pokazana t;
        QSignalSpy pokaz(&t.s, &StronaLista::pokazZadanie);
        QSignalSpy usun(&t.s, &StronaLista::usunZadanie);
        klawiszNaWierszu(t.widok, 2, klawisz);
        QSignalSpy& oczekiwany = usuwanie ? usun : pokaz;
        // Exactly one of the two signals fires, with the id of the row the key or click was on.
        QCOMPARE(pokaz.size() + usun.size(), 1);
        QCOMPARE(oczekiwany.size(), 1);
        QCOMPARE(oczekiwany.first().first().toLongLong(), t.model->linie().at(2).id);
    }

    void center_item() {
        Pokazana t;
        // 300 extra rows make the table scroll, so centring row 150 can be seen. The zero-padded
        // numbers keep the names distinct.
        for (int i = 0; i < 300; ++i) {
            t.wstaw(QStringLiteral("Wpis %1").arg(i, 3, 10, QLatin1Char('0')).toUtf8().constData(), "2030-01-01",
                    "Przypomnienie");
        }
        t.s.przeladuj();
        QVERIFY(t.czekajNaPrace());
        const qint64 id = t.model->linie().at(150).id;
        // wysrodkuj returns true for a listed id, selects it and scrolls so the row's centre is
        // within one row height of the viewport middle.
        QVERIFY(t.s.wysrodkuj(id));
        QCOMPARE(t.s.wybraneId(), id);
        const QRect r = t.komorka(150, 0);
        QVERIFY(qAbs(r.center().y() - t.widok->viewport()->height() / 2) <= r.height());
        // An id that is not listed returns false.
        QVERIFY(!t.s.wysrodkuj(999999));
    }

    // Po usunięciu zdarzenia zaznaczenie zostaje na tej samej pozycji, a po usunięciu ostatniego
    // wiersza przechodzi na nowy ostatni.
    void zaznaczenie_po_usunieciu_data() {
        QTest::addColumn<int>("wiersz");
        QTest::addColumn<int>("oczekiwany");
        QTest::newRow("środek") << 2 << 2;
        // Deleting the last row (6) leaves six rows, so the selection moves to the new last row
        // (5). A middle row keeps position 2.
        QTest::newRow("ostatni") << 6 << 5;
    }
    void zaznaczenie_po_usunieciu() {
        QFETCH(int, wiersz);
        QFETCH(int, oczekiwany);
        Pokazana t;
        const qint64 id = t.model->linie().at(wiersz).id;
        t.widok->setCurrentIndex(t.model->index(wiersz, 0));
        QCOMPARE(t.s.biezacyWiersz(), wiersz);
        {
            // Usunięcie z tej strony: zmiana ogłasza się jako jej własna.
            const ZmianyZdarzen::Zrodlo zrodlo(&t.s);
            QVERIFY(t.magazyn.zdarzenia.usun(id));
        }
        QVERIFY(t.czekajNaPrace());
        QCOMPARE(t.model->rowCount(), 6);
        QCOMPARE(t.s.wybraneId(), t.model->linie().at(oczekiwany).id);
    }

    // Każda kontrolka strony ma nazwę dla czytnika ekranu.
    void kontrolki_nazwane() {
        Pokazana t;
        for (const QWidget* w : t.s.findChildren<QWidget*>()) {
            // Only interactive widget types are checked: buttons, combos, spin and date fields,
            // line edits and the table.
            if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
                qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
                qobject_cast<const QTableView*>(w)) {
                // Pole tekstowe wewnątrz pola daty lub liczby mówi nazwą swojego pola, a rozwijana
                // lista pola wyboru to osobne okienko tego pola.
                if (qobject_cast<const QAbstractSpinBox*>(w->parentWidget()) ||
                    qobject_cast<const QAbstractItemView*>(w->parentWidget()) || w->window() != &t.s) {
                    continue;
                }
                QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->metaObject()->className()));
            }
        }
    }

    // Nieudane zapytanie: błąd bazy w okienku, lista i licznik bez zmian.
    void bledne_zapytanie_zostawia_liste() {
        Pokazana t;
        // Renaming the table makes the next query fail with "no such table: lumo". The model and
        // the count label must keep their earlier content.
        t.magazyn.zapytania.wykonaj(QStringLiteral("ALTER TABLE lumo RENAME TO brak_tabeli"));
        Pokazana::wybierz(t.k<QComboBox>("Filtr rodzaju"), ZapytanieListy::TylkoUrodziny);
        QVERIFY(t.czekajNaPrace());
        QCOMPARE(t.wiadomosci.pokazane().size(), 1);
        QVERIFY(t.wiadomosci.pokazane().first().tresc.contains(QStringLiteral("no such table: lumo")));
        QCOMPARE(t.model->rowCount(), 7);
        QCOMPARE(t.k<QLabel>("Liczba rekordów")->text(), QStringLiteral("Razem rekordów: 7"));
    }

    // Tło kolumny "Rodzaj" na zrzucie: pierwszy pasujący tekst decyduje, tekst od 4 px,
    // za długa etykieta ucięta przed prawym wcięciem.
    void kolory_rodzaju() {
        Pokazana t;
        // An extra row with an unknown kind, which must keep the view's own background.
        t.wstaw("Inny", "2025-06-16", "coś innego");
        t.s.przeladuj();
        QVERIFY(t.czekajNaPrace());
        // 60 px is narrow enough that long labels must be clipped before the right indent.
        t.widok->setColumnWidth(ModelListy::Rodzaj, 60);
        // Selection and current index are cleared so no highlight covers the background colours
        // being sampled.
        t.widok->clearSelection();
        t.widok->setCurrentIndex(QModelIndex());
        const QImage obraz = t.widok->viewport()->grab().toImage();
        const QColor bialy = t.widok->palette().color(QPalette::Base);
        for (int w = 0; w < t.model->rowCount(); ++w) {
            const QString etykieta = t.model->linie().at(w).rodzaj;
            const std::optional<KolorBGR> bgr = kolorRodzajuListy(etykieta);
            const QRect r = t.komorka(w, ModelListy::Rodzaj);
            if (!bgr) {
                // Bez znanego tekstu komórka zostaje tak, jak ją namalował widok.
                QCOMPARE(obraz.pixelColor(r.right() - 1, r.center().y()), bialy);
                continue;
            }
            const QColor tlo = naQColor(*bgr);
            // Tło od brzegu do brzegu; tekst dopiero za wcięciem, ucięty przed prawym wcięciem.
            for (int x : {r.left() + 1, r.left() + 3, r.right() - 3, r.right() - 1}) {
                QVERIFY2(obraz.pixelColor(x, r.center().y()) == tlo, qPrintable(etykieta));
            }
            bool tekst = false;
            // At least one pixel on the middle row between the indents must differ from the
            // background, which proves text was drawn.
            for (int x = r.left() + MalarzRodzaju::WCIECIE; x < r.right() - MalarzRodzaju::WCIECIE; ++x) {
                tekst = tekst || obraz.pixelColor(x, r.center().y()) != tlo;
            }
            QVERIFY2(tekst, qPrintable(etykieta));
        }
        // The lookup takes the full label, including suffixes such as the count in parentheses.
        QCOMPARE(kolorRodzajuListy(QStringLiteral("Rocznica (15)")), std::optional<KolorBGR>(0x0000FF00u));
        QCOMPARE(kolorRodzajuListy(QStringLiteral("Przypomnienie: Imieniny")),
                 std::optional<KolorBGR>(0x00FFFF00u)); // "Imieniny" przed "Przypomnienie"
        // A label that matches no known text gives nullopt, not a default colour.
        QCOMPARE(kolorRodzajuListy(QStringLiteral("coś innego")), std::nullopt);
    }

    // Pola filtra przełączane akcją czytnika ekranu filtrują jak kliknięte, a czytnik słyszy stan i liczbę.
    void filtry_z_czytnika_ekranu() {
        Pokazana t;
        QCheckBox* dzisiaj = t.k<QCheckBox>("Pokaż tylko dodane dzisiaj");
        // The checkbox is toggled through the accessibility toggle action instead of a click.
        QVERIFY(wykonajAkcje(dzisiaj, QAccessibleActionInterface::toggleAction()));
        QVERIFY(t.czekajNaPrace());
        QVERIFY(dzisiaj->isChecked());
        // The two rows added on the clock day, in the default order.
        QCOMPARE(t.opisy(), (QStringList{"Łukasz", "Lekarz ●"}));
        // The accessible text is the accessible name, ": ", then the label's current text.
        QCOMPARE(tekstDostepny(t.k<QLabel>("Stan filtra")), QStringLiteral("Stan filtra: Filtr włączony"));
        QCOMPARE(tekstDostepny(t.k<QLabel>("Liczba rekordów")), QStringLiteral("Liczba rekordów: Razem rekordów: 2"));
        QVERIFY(wykonajAkcje(dzisiaj, QAccessibleActionInterface::toggleAction()));
        QVERIFY(t.czekajNaPrace());
        QCOMPARE(t.model->rowCount(), 7);
        // "Wyłącz filtr" zdejmuje zaznaczenie; pokazanie stanu nie filtruje drugi raz przez pole.
        QVERIFY(wykonajAkcje(dzisiaj, QAccessibleActionInterface::toggleAction()));
        QVERIFY(t.czekajNaPrace());
        QTest::mouseClick(t.k<EtykietaLinku>("Wyłącz filtr"), Qt::LeftButton);
        QVERIFY(t.czekajNaPrace());
        QVERIFY(!dzisiaj->isChecked());
        QCOMPARE(t.model->rowCount(), 7);
        QCOMPARE(tekstDostepny(t.k<QLabel>("Stan filtra")), QStringLiteral("Stan filtra: Filtr wyłączony"));
    }

    // Każdą nazwę miesiąca w filtrze daty widać w całości ("Październik", nie "Paździe…").
    void miesiace_filtra_daty_w_calosci() {
        Pokazana t;
        t.k<QPushButton>("Filtr daty")->click();
        QVERIFY(t.czekajNaPrace());
        QComboBox* pole = t.k<QComboBox>("Miesiąc");
        // Indices 1 to 12 are the months. Each name's pixel width must fit the edit-field
        // rectangle the style computes for the combo.
        for (int m = 1; m <= 12; ++m) {
            pole->setCurrentIndex(m);
            QStyleOptionComboBox opcje;
            opcje.initFrom(pole);
            opcje.currentText = pole->currentText();
            const QRect tekst =
                pole->style()->subControlRect(QStyle::CC_ComboBox, &opcje, QStyle::SC_ComboBoxEditField, pole);
            QVERIFY2(pole->fontMetrics().horizontalAdvance(pole->currentText()) <= tekst.width(),
                     qPrintable(QStringLiteral("%1: %2 > %3")
                                    .arg(pole->currentText())
                                    .arg(pole->fontMetrics().horizontalAdvance(pole->currentText()))
                                    .arg(tekst.width())));
        }
        // Index 10 is October, left selected for the screenshot saved to NOTULNIK_ZRZUTY, or to
        // /tmp when that is unset.
        pole->setCurrentIndex(10);
        t.s.grab().save(qEnvironmentVariable("NOTULNIK_ZRZUTY", QStringLiteral("/tmp")) +
                        QStringLiteral("/lista_filtr_pazdziernik.png"));
    }
};

// QTEST_MAIN supplies main with a QApplication for the widget tests. The moc include is needed
// because Q_OBJECT is declared in this .cpp.
QTEST_MAIN(TestStronaLista)
#include "tst_gui_strona_lista.moc"
