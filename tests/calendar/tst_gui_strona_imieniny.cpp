/*
 * Qt Test suite that drives the StronaImieniny page only through its widgets, found by
 * kontrolka<T>(widget, text) from the page's labels. Before each test, init builds a fresh
 * OknoTestowe and a page from its kontekst, and cleanup destroys both. The helpers szukaj and
 * linie pick a base radio, run a search and read the result list as "day Month — name" strings.
 * Tests check those lines, when "Dodaj" is enabled, the dodajImieninyZadanie arguments (month,
 * day, typed name), messages recorded in m_t->wiadomosci, and how the base choice moves between
 * StronaUstawienia, the page and ustawienia.ini.
 */
#include "Kontrolki.h"
#include "OknoTestowe.h"
#include "calendar/okna/StronaImieniny.h"
#include "gui/Wyglad.h"
#include "settings/okna/StronaUstawienia.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

// Strona "Imieniny" na bazach dostarczanych z programem: wyniki, przycisk "Dodaj",
// sygnał do edytora, baza z ustawień i komunikat przy brakującym pliku.
class TestStronaImieniny : public QObject {
    Q_OBJECT

    std::unique_ptr<OknoTestowe> m_t;
    // Built from m_t->kontekst, so it must be destroyed before m_t; declaring it after m_t gives
    // that order even without cleanup.
    std::unique_ptr<StronaImieniny> m_strona;
    // These four point into m_strona's children, so they stay valid only until cleanup resets the
    // page.
    QLineEdit* m_imie = nullptr;
    QPushButton* m_szukaj = nullptr;
    QListWidget* m_wyniki = nullptr;
    QPushButton* m_dodaj = nullptr;

    // numer is 1 to 3, matching the radio text "Szukaj w bazie N"; the result is whatever
    // kontrolka returns, and init verifies that all three exist.
    static QRadioButton* przyciskBazy(const QWidget* strona, int numer) {
        return kontrolka<QRadioButton>(strona, QStringLiteral("Szukaj w bazie %1").arg(numer));
    }

    // The base is clicked before the search so the search runs in that base. setText sends no key
    // events, so only the Szukaj click starts the search (enter_i_regula_przycisku_dodaj shows
    // that typing alone does not).
    void szukaj(int numer, const QString& imie) {
        przyciskBazy(m_strona.get(), numer)->click();
        m_imie->setText(imie);
        m_szukaj->click();
    }

    // Keeps row order, so the QCOMPARE calls on this list check ordering as well as content.
    QStringList linie() const {
        QStringList wynik;
        for (int i = 0; i < m_wyniki->count(); ++i) {
            wynik << m_wyniki->item(i)->text();
        }
        return wynik;
    }

    // Returns the 1-based number of the first checked radio, or 0 when none is checked, e.g. after
    // ustawBaze("baza_9").
    int zaznaczona() const {
        for (int i = 0; i < 3; ++i) {
            if (przyciskBazy(m_strona.get(), i + 1)->isChecked()) {
                return i + 1;
            }
        }
        return 0;
    }

private slots:
    // Applied once to the application, before init creates any page.
    void initTestCase() { Wyglad::zastosuj(*qApp); }
    void init() {
        m_t = std::make_unique<OknoTestowe>();
        m_strona = std::make_unique<StronaImieniny>(m_t->kontekst);
        m_imie = kontrolka<QLineEdit>(m_strona.get(), QStringLiteral("Wpisz imię"));
        m_szukaj = kontrolka<QPushButton>(m_strona.get(), QStringLiteral("Szukaj"));
        m_wyniki = kontrolka<QListWidget>(m_strona.get(), QStringLiteral("Wyniki wyszukiwania"));
        m_dodaj = kontrolka<QPushButton>(m_strona.get(), QStringLiteral("Dodaj imieniny wybranego dnia"));
        // Fails the test here if a control is missing, so later helpers can dereference these
        // pointers without checks.
        QVERIFY(m_imie && m_szukaj && m_wyniki && m_dodaj);
        for (int i = 1; i <= 3; ++i) {
            QVERIFY(przyciskBazy(m_strona.get(), i));
        }
    }
    void cleanup() {
        // Page first, then the test window whose kontekst it was built from.
        m_strona.reset();
        m_t.reset();
    }

    // Rows cover each base's own spelling returned for input in any case or form (row 95:
    // "Barbary" in base 1 lists "Barbara"), substring matching (row 98), month-file headers listed
    // as day 0, a year file without headers, and empty or unknown input giving no lines.
    void szukanie_data() {
        QTest::addColumn<int>("baza");
        QTest::addColumn<QString>("imie");
        QTest::addColumn<QStringList>("oczekiwane");
        // Imiona przy dacie tak, jak pisze je baza: w bazie 1 mianownik, w 2 i 3 dopełniacz.
        const auto zImieniem = [](const QStringList& daty, const QString& imie) {
            QStringList linie;
            for (const QString& data : daty) {
                // The separator is a spaced em dash, so the expected strings must match the page's
                // output exactly.
                linie << data + QStringLiteral(" — ") + imie;
            }
            return linie;
        };
        const QStringList barbara{"20 Wrzesień", "4 Grudzień"};
        const QStringList lukasz{"17 Luty", "22 Kwiecień", "10 Wrzesień", "18 Październik", "31 Październik"};
        QTest::newRow("baza 1: Barbara") << 1 << "Barbara" << zImieniem(barbara, "Barbara");
        QTest::newRow("baza 2: Barbary") << 2 << "Barbary" << zImieniem(barbara, "Barbary");
        QTest::newRow("baza 3: barbary") << 3 << "barbary" << zImieniem(barbara, "Barbary");
        QTest::newRow("baza 1: łukasz małymi, pięć dni") << 1 << "łukasz" << zImieniem(lukasz, "Łukasz");
        QTest::newRow("baza 2: łukasza małymi") << 2 << "łukasza" << zImieniem(lukasz, "Łukasza");
        QTest::newRow("baza 3: ŁUKASZA wielkimi") << 3 << "ŁUKASZA" << zImieniem(lukasz, "Łukasza");
        QTest::newRow("baza 1: dopełniacz Barbary") << 1 << "Barbary" << zImieniem(barbara, "Barbara");
        QTest::newRow("baza 3: mianownik łukasz") << 3 << "łukasz" << zImieniem(lukasz, "Łukasza");
        QTest::newRow("baza 2: mianownik Barbara") << 2 << "Barbara" << zImieniem(barbara, "Barbary");
        QTest::newRow("baza 1: część imienia łapie też Walentynę")
            << 1 << "walenty" << QStringList{"14 Luty — Walenty", "25 Lipiec — Walentyna"};
        QTest::newRow("baza 1: nagłówek pliku miesiąca to dzień 0")
            << 1 << "styczeń" << QStringList{"0 Styczeń — Styczeń"};
        QTest::newRow("baza 3: nagłówek pliku miesiąca to dzień 0") << 3 << "LUTY" << QStringList{"0 Luty — Luty"};
        QTest::newRow("baza 2: plik roku nie ma nagłówka") << 2 << "styczeń" << QStringList();
        QTest::newRow("baza 1: puste pole") << 1 << "" << QStringList();
        QTest::newRow("baza 2: puste pole") << 2 << "" << QStringList();
        QTest::newRow("baza 3: nie ma takiego imienia") << 3 << "Xawerego" << QStringList();
    }

    void szukanie() {
        QFETCH(int, baza);
        QFETCH(QString, imie);
        QFETCH(QStringList, oczekiwane);
        szukaj(baza, imie);
        QCOMPARE(linie(), oczekiwane);
        // A non-empty result makes row 0 current, which is what lets Dodaj work without a click;
        // with no result the current row is -1.
        QCOMPARE(m_wyniki->currentRow(), oczekiwane.isEmpty() ? -1 : 0);
        QCOMPARE(m_dodaj->isEnabled(), !oczekiwane.isEmpty());
        // An empty or missing name is not an error, so no message may be shown.
        QVERIFY(m_t->wiadomosci.pokazane().isEmpty());
    }

    // forma is the spelling the base itself uses for Anna: nominative in base 1 and genitive in
    // bases 2 and 3, whatever case or form was typed.
    void anna_w_kazdej_bazie_data() {
        QTest::addColumn<int>("baza");
        QTest::addColumn<QString>("imie");
        QTest::addColumn<QString>("forma");
        QTest::newRow("baza 1, mianownik") << 1 << "Anna"
                                           << "Anna";
        QTest::newRow("baza 1, dopełniacz") << 1 << "Anny"
                                            << "Anna";
        QTest::newRow("baza 2, mianownik") << 2 << "Anna"
                                           << "Anny";
        QTest::newRow("baza 2, dopełniacz") << 2 << "Anny"
                                            << "Anny";
        QTest::newRow("baza 3, mianownik") << 3 << "Anna"
                                           << "Anny";
        QTest::newRow("baza 3, dopełniacz") << 3 << "anny"
                                            << "Anny";
    }

    // Anna najpierw, potem dni Joanny, Hanny, Marianny… z imionami, po których je odróżnić.
    void anna_w_kazdej_bazie() {
        QFETCH(int, baza);
        QFETCH(QString, imie);
        QFETCH(QString, forma);
        szukaj(baza, imie);
        const QStringList wynik = linie();
        // More than two lines are needed because a substring search for Anna also matches Joanna,
        // Hanna and others; on failure the lines are printed joined by '|'.
        QVERIFY2(wynik.size() > 2, qPrintable(wynik.join(u'|')));
        // Anna's own days come first: 26 Lipiec and 7 Sierpień.
        QCOMPARE(wynik.mid(0, 2), (QStringList{"26 Lipiec — " + forma, "7 Sierpień — " + forma}));
        // The extra matches are only checked as a joined string, so their order and exact count do
        // not matter here.
        const QString reszta = wynik.mid(2).join(u'|');
        for (const QString& imiona : {QStringLiteral("Joann"), QStringLiteral("Hann"), QStringLiteral("Mariann")}) {
            QVERIFY2(reszta.contains(imiona), qPrintable(reszta));
        }
        // Te same dni w każdej bazie, bo bazy pochodzą z jednego źródła.
        const auto daty = [](const QStringList& linie) {
            QStringList wynik;
            for (const QString& linia : linie) {
                wynik << linia.section(QStringLiteral(" — "), 0, 0);
            }
            return wynik;
        };
        // The search in base 1 replaces the list, but wynik still holds a copy of the earlier
        // result.
        szukaj(1, QStringLiteral("Anna"));
        QCOMPARE(daty(wynik), daty(linie()));
        QVERIFY(m_t->wiadomosci.pokazane().isEmpty());
    }

    void komunikat_gdy_nic_nie_pasuje_data() {
        QTest::addColumn<int>("baza");
        QTest::addColumn<QString>("imie");
        QTest::newRow("baza 1") << 1 << "Xawery";
        QTest::newRow("baza 2") << 2 << "Zzz";
        QTest::newRow("baza 3") << 3 << "Xawerego";
    }

    // Komunikat na stronie (nie w okienku), z nazwą dla czytnika ekranu; znika przy kolejnym trafieniu.
    void komunikat_gdy_nic_nie_pasuje() {
        QFETCH(int, baza);
        QFETCH(QString, imie);
        // isVisible on the message label can only be true once the page itself is shown.
        m_strona->show();
        szukaj(baza, imie);
        // The expected message carries the typed text and the base number, e.g. ("Zzz", 2) gives
        // "Nie znaleziono imienia „Zzz” w bazie 2.".
        const QString tekst = QStringLiteral("Nie znaleziono imienia „%1” w bazie %2.").arg(imie).arg(baza);
        QLabel* komunikat = kontrolka<QLabel>(m_strona.get(), tekst);
        QVERIFY(komunikat);
        QVERIFY(komunikat->isVisible());
        QCOMPARE(komunikat->text(), tekst);
        // The same text is set as the list's accessible description so a screen reader announces
        // it.
        QCOMPARE(m_wyniki->accessibleDescription(), tekst);
        QVERIFY(m_t->wiadomosci.pokazane().isEmpty());
        // A successful search in the same base has to hide the label and clear the description.
        szukaj(baza, QStringLiteral("Anna"));
        QVERIFY(!komunikat->isVisible());
        QVERIFY(m_wyniki->accessibleDescription().isEmpty());
    }

    void wiersz_wybrany_czytnikiem_albo_klawiatura_data() {
        QTest::addColumn<QString>("sposob");
        QTest::addColumn<int>("wiersz");
        QTest::addColumn<int>("miesiac");
        QTest::addColumn<int>("dzien");
        // Rows refer to the base 1 Anna list, where row 1 is 7 Sierpień, giving (8, 7), and row 2
        // gives (1, 9); the signal sends month before day.
        QTest::newRow("czytnik zaznacza drugi wiersz i naciska Dodaj") << "czytnik" << 1 << 8 << 7;
        QTest::newRow("czytnik zaznacza trzeci wiersz i naciska Dodaj") << "czytnik" << 2 << 1 << 9;
        QTest::newRow("strzałka i Enter na liście") << "klawiatura" << 1 << 8 << 7;
        QTest::newRow("dwie strzałki i Enter na liście") << "klawiatura" << 2 << 1 << 9;
    }

    // Edytor dostaje datę wiersza wybranego tak, jak robi to czytnik ekranu albo klawiatura.
    void wiersz_wybrany_czytnikiem_albo_klawiatura() {
        QFETCH(QString, sposob);
        QFETCH(int, wiersz);
        QFETCH(int, miesiac);
        QFETCH(int, dzien);
        // Shown so that focus, key events and accessibility interfaces work on real widgets.
        m_strona->show();
        QSignalSpy dodaj(m_strona.get(), &StronaImieniny::dodajImieninyZadanie);
        szukaj(1, QStringLiteral("Anna"));
        if (sposob == QStringLiteral("czytnik")) {
            // Screen reader path: the toggle action on the list's child row selects it, then the
            // press action on Dodaj sends the request.
            QAccessibleInterface* lista = QAccessible::queryAccessibleInterface(m_wyniki);
            QVERIFY(lista && lista->child(wiersz));
            QAccessibleActionInterface* czynnosci = lista->child(wiersz)->actionInterface();
            QVERIFY(czynnosci);
            czynnosci->doAction(QAccessibleActionInterface::toggleAction());
            QAccessible::queryAccessibleInterface(m_dodaj)->actionInterface()->doAction(
                QAccessibleActionInterface::pressAction());
        } else {
            // Keyboard path: the search already made row 0 current, so N Down presses reach row N,
            // and Return sends the request.
            m_wyniki->setFocus();
            for (int i = 0; i < wiersz; ++i) {
                QTest::keyClick(m_wyniki, Qt::Key_Down);
            }
            QTest::keyClick(m_wyniki, Qt::Key_Return);
        }
        // Retries while processing events, so the signal does not have to be emitted at once.
        QTRY_COMPARE(dodaj.size(), 1);
        // The name is the typed "Anna", not the name in the chosen row (row 2 belongs to another
        // name).
        QCOMPARE(dodaj.first(), (QVariantList{miesiac, dzien, QStringLiteral("Anna")}));
    }

    void baza_ustawien_czytnikiem_i_klawiatura_data() {
        QTest::addColumn<QString>("sposob");
        QTest::newRow("czytnik: przełącz") << "przełącz";
        QTest::newRow("czytnik: naciśnij") << "naciśnij";
        QTest::newRow("klawiatura: spacja") << "spacja";
    }

    // Wybór bazy na stronie ustawień zapisuje się i dociera do tej strony bez względu na sposób.
    void baza_ustawien_czytnikiem_i_klawiatura() {
        QFETCH(QString, sposob);
        // Starting from baza_1 makes choosing base 2 a real change.
        m_t->magazyn.ustawienia->baza_ = QStringLiteral("baza_1");
        StronaUstawienia ustawienia(m_t->kontekst);
        // Without this connection m_strona would not hear about the choice, and the final
        // zaznaczona() check would fail.
        connect(&ustawienia, &StronaUstawienia::bazaImieninWybrana, m_strona.get(), &StronaImieniny::ustawBaze);
        ustawienia.show();
        QRadioButton* baza2 = kontrolka<QRadioButton>(&ustawienia, QStringLiteral("Baza imienin 2"));
        QVERIFY(baza2);
        if (sposob == QStringLiteral("spacja")) {
            baza2->setFocus();
            QTest::keyClick(baza2, Qt::Key_Space);
        } else {
            QAccessible::queryAccessibleInterface(baza2)->actionInterface()->doAction(
                sposob == QStringLiteral("przełącz") ? QAccessibleActionInterface::toggleAction()
                                                     : QAccessibleActionInterface::pressAction());
        }
        QTRY_VERIFY(baza2->isChecked());
        // The choice has to reach both the in-memory settings and the ini file read back from
        // disk.
        QTRY_COMPARE(m_t->magazyn.ustawienia->baza_, QStringLiteral("baza_2"));
        const Ustawienia zPliku(m_t->folder.sciezki().dane(QStringLiteral("ustawienia.ini")));
        QCOMPARE(zPliku.INI.czytajTekst(Ustawienia::SEKCJA, QStringLiteral("baza"), QString()),
                 QStringLiteral("baza_2"));
        QCOMPARE(zaznaczona(), 2);
    }

    // Enter szuka; inne klawisze tylko przestawiają "Dodaj" (puste pole albo pusta lista: wyłączony).
    void enter_i_regula_przycisku_dodaj() {
        // Choosing a base with an empty field leaves Dodaj disabled.
        przyciskBazy(m_strona.get(), 1)->click();
        QVERIFY(!m_dodaj->isEnabled());
        // Typing does not search, so the list stays empty, and Dodaj stays off because the list is
        // empty.
        QTest::keyClicks(m_imie, QStringLiteral("barbara"));
        QVERIFY(linie().isEmpty());
        QVERIFY(!m_dodaj->isEnabled());
        QTest::keyClick(m_imie, Qt::Key_Return);
        QCOMPARE(linie().size(), 2);
        QVERIFY(m_dodaj->isEnabled());
        // Clearing the field keeps the two lines but disables Dodaj; typing "zzz" enables it again
        // because the list is not empty.
        m_imie->selectAll();
        QTest::keyClick(m_imie, Qt::Key_Backspace);
        QCOMPARE(linie().size(), 2);
        QVERIFY(!m_dodaj->isEnabled());
        QTest::keyClicks(m_imie, QStringLiteral("zzz"));
        QVERIFY(m_dodaj->isEnabled());
        // Key_Enter searches as Return does; "zzz" finds nothing, which empties the list and
        // disables Dodaj.
        QTest::keyClick(m_imie, Qt::Key_Enter);
        QVERIFY(linie().isEmpty());
        QVERIFY(!m_dodaj->isEnabled());
    }

    void dodaj_wysyla_dzien_miesiac_i_wpisane_imie_data() {
        QTest::addColumn<int>("baza");
        QTest::addColumn<QString>("imie");
        QTest::addColumn<int>("wiersz");
        QTest::addColumn<int>("miesiac");
        QTest::addColumn<int>("dzien");
        // Base 1 row 1 for Barbara is 4 Grudzień, giving (12, 4); "barb" in base 2 row 0 is 20
        // Wrzesień, giving (9, 20); "luty" in base 3 row 0 is the February header, giving (2, 0).
        QTest::newRow("drugi wynik") << 1 << "Barbara" << 1 << 12 << 4;
        QTest::newRow("opisem wpisane imię, nie wiersz bazy") << 2 << "barb" << 0 << 9 << 20;
        QTest::newRow("nagłówek miesiąca: dzień 0") << 3 << "luty" << 0 << 2 << 0;
    }

    void dodaj_wysyla_dzien_miesiac_i_wpisane_imie() {
        QFETCH(int, baza);
        QFETCH(QString, imie);
        QFETCH(int, wiersz);
        QFETCH(int, miesiac);
        QFETCH(int, dzien);
        QSignalSpy dodaj(m_strona.get(), &StronaImieniny::dodajImieninyZadanie);
        szukaj(baza, imie);
        // setCurrentRow stands in for the user's row choice before Dodaj is pressed.
        m_wyniki->setCurrentRow(wiersz);
        m_dodaj->click();
        QCOMPARE(dodaj.size(), 1);
        QCOMPARE(dodaj.first(), (QVariantList{miesiac, dzien, imie}));
        // Bez zaznaczonego wiersza nic się nie dzieje.
        m_wyniki->setCurrentRow(-1);
        QVERIFY(m_dodaj->isEnabled());
        m_dodaj->click();
        QCOMPARE(dodaj.size(), 1);
    }

    void baza_wedlug_ustawienia_data() {
        QTest::addColumn<QString>("baza");
        QTest::addColumn<int>("numer");
        QTest::newRow("baza 1") << "baza_1" << 1;
        QTest::newRow("baza 2") << "baza_2" << 2;
        QTest::newRow("baza 3") << "baza_3" << 3;
        // An unknown value leaves every radio unchecked.
        QTest::newRow("nieznana wartość: żadna") << "baza_9" << 0;
    }

    // Przy starcie (konstruktor) i po wyborze na stronie ustawień (ustawBaze).
    void baza_wedlug_ustawienia() {
        QFETCH(QString, baza);
        QFETCH(int, numer);
        m_t->magazyn.ustawienia->baza_ = baza;
        // The local page, built after the setting is changed, tests the constructor path; m_strona
        // was built in init and tests the ustawBaze path.
        StronaImieniny strona(m_t->kontekst);
        m_strona->ustawBaze(baza);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(przyciskBazy(&strona, i + 1)->isChecked(), i + 1 == numer);
        }
        QCOMPARE(zaznaczona(), numer);
        // Szukanie idzie w zaznaczonej bazie (imiona tak, jak ona je pisze); bez zaznaczonej bazy
        // nic nie znajduje i nie zgłasza błędu.
        m_imie->setText(QStringLiteral("Barbara"));
        m_szukaj->click();
        // value(0) on an empty list returns an empty QString, so with no base checked the expected
        // first line is empty.
        const QString pierwsza = numer == 0   ? QString()
                                 : numer == 1 ? QStringLiteral("20 Wrzesień — Barbara")
                                              : QStringLiteral("20 Wrzesień — Barbary");
        QCOMPARE(linie().value(0), pierwsza);
        QVERIFY(m_t->wiadomosci.pokazane().isEmpty());
    }

    void strona_ustawien_podaje_wybrana_baze_a_wybor_tutaj_nie_jest_zapisywany() {
        StronaUstawienia ustawienia(m_t->kontekst);
        QSignalSpy wybrana(&ustawienia, &StronaUstawienia::bazaImieninWybrana);
        // The click on the settings page emits bazaImieninWybrana with the key of the chosen base.
        kontrolka<QRadioButton>(&ustawienia, QStringLiteral("Baza imienin 2"))->click();
        QCOMPARE(wybrana.size(), 1);
        QCOMPARE(wybrana.first().first().toString(), QStringLiteral("baza_2"));
        m_strona->ustawBaze(wybrana.first().first().toString());
        QCOMPARE(zaznaczona(), 2);

        // Picking a base on this page is only for the search: both the in-memory value and the
        // file must still say baza_2.
        przyciskBazy(m_strona.get(), 1)->click();
        QCOMPARE(m_t->magazyn.ustawienia->baza_, QStringLiteral("baza_2"));
        const Ustawienia zPliku(m_t->folder.sciezki().dane(QStringLiteral("ustawienia.ini")));
        QCOMPARE(zPliku.INI.czytajTekst(Ustawienia::SEKCJA, QStringLiteral("baza"), QString()),
                 QStringLiteral("baza_2"));
    }

    // plik is relative to the program folder. folderZamiastPliku puts a directory at that path so
    // the file cannot be read. przedBledem lists the lines found before the failing file: in base
    // 3 the February and April days of Łukasz, but none of the later ones.
    void zly_plik_bazy_data() {
        QTest::addColumn<int>("baza");
        QTest::addColumn<QString>("plik");
        QTest::addColumn<bool>("folderZamiastPliku");
        QTest::addColumn<QStringList>("przedBledem");
        QTest::newRow("brak pliku maja w bazie 3")
            << 3 << "imieniny/moje/5.txt" << false << QStringList{"17 Luty — Łukasza", "22 Kwiecień — Łukasza"};
        QTest::newRow("brak pliku roku") << 2 << "imieniny/imieniny.csv" << false << QStringList();
        QTest::newRow("nieczytelny plik stycznia") << 1 << "imieniny/1.inc" << true << QStringList();
    }

    // Błąd pliku to komunikat, a nie pusta lista udająca "nie ma takiego imienia";
    // to, co znaleziono przed błędem, zostaje na liście.
    void zly_plik_bazy() {
        QFETCH(int, baza);
        QFETCH(QString, plik);
        QFETCH(bool, folderZamiastPliku);
        QFETCH(QStringList, przedBledem);
        const QString sciezka = m_t->folder.sciezki().program(plik);
        // Removal must succeed, so the file has to exist in the test's program folder.
        QVERIFY(QFile::remove(sciezka));
        if (folderZamiastPliku) {
            QVERIFY(QDir().mkdir(sciezka));
        }
        // Base 1 spells names in the nominative and the other bases in the genitive, so the query
        // matches each base's form.
        szukaj(baza, baza == 1 ? QStringLiteral("łukasz") : QStringLiteral("łukasza"));
        QCOMPARE(linie(), przedBledem);
        QCOMPARE(m_dodaj->isEnabled(), !przedBledem.isEmpty());
        // Exactly one message, naming the base number and the full path of the failing file.
        QCOMPARE(m_t->wiadomosci.pokazane().size(), 1);
        const QString tresc = m_t->wiadomosci.pokazane().first().tresc;
        QVERIFY2(tresc.contains(QStringLiteral("bazy imienin %1").arg(baza)), qPrintable(tresc));
        QVERIFY2(tresc.contains(sciezka), qPrintable(tresc));
    }

    // Zrzut do obejrzenia, tylko na życzenie (NOTULNIK_ZRZUTY=folder).
    void zrzut() {
        // Skipped unless NOTULNIK_ZRZUTY is set; the PNG is saved into that folder.
        const QString folder = qEnvironmentVariable("NOTULNIK_ZRZUTY");
        if (folder.isEmpty()) {
            QSKIP("bez NOTULNIK_ZRZUTY");
        }
        // The size is passed through Wyglad::zProjektu before resizing.
        m_strona->resize(Wyglad::zProjektu(970), Wyglad::zProjektu(720));
        szukaj(1, QStringLiteral("Anna"));
        QVERIFY(m_strona->grab().save(folder + QStringLiteral("/strona_imieniny.png")));
    }
};

// Creates the application and runs every private slot, with its _data rows; the moc include is
// needed because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestStronaImieniny)
#include "tst_gui_strona_imieniny.moc"
