/*
 * Tests the reminder triggers and their settings panel against a real database environment and
 * real widgets, finding controls by accessible name the way a screen reader does. Most tests build
 * a Uklad fixture: an environment whose clock reads noon, one birthday entry for "Ala", a
 * Przypomnienia object that reports save errors into a list, and a PanelPrzypomnien bound to the
 * same settings. Tests drive the panel with mouse and keyboard clicks and wait for background work
 * with czekajNaPrace. They then check the reminder window and its grid, the emitted signals and
 * the data and INI files the panel writes.
 */
#include "Kontrolki.h"
#include "SrodowiskoBazy.h"
#include "StraznikZapisujacy.h"
#include "reminders/Powody.h"
#include "reminders/okna/KomorkiKomunikatu.h"
#include "reminders/okna/PanelPrzypomnien.h"
#include "reminders/okna/Przypomnienia.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

// Wyzwalacze i panel ustawień przypomnień na prawdziwej bazie i prawdziwych kontrolkach.
class TestPrzypomnienia : public QObject {
    Q_OBJECT

    // Kontrolki panelu po nazwach dostępnych.
    static QComboBox* godzinaDoDodania(const QWidget& panel) {
        return kontrolka<QComboBox>(&panel, QStringLiteral("Godzina do dodania"));
    }
    static QListWidget* godzinySprawdzen(const QWidget& panel) {
        return kontrolka<QListWidget>(&panel, QStringLiteral("Sprawdzaj o godz:"));
    }
    static QComboBox* wyprzedzenie(const QWidget& panel) {
        return kontrolka<QComboBox>(&panel, QStringLiteral("Przypominaj"));
    }
    static QPushButton* przycisk(const QWidget& panel, const QString& podpis) {
        return kontrolka<QPushButton>(&panel, podpis);
    }
    static QPushButton* dodaj(const QWidget& panel) { return przycisk(panel, QStringLiteral("Dodaj godzinę")); }
    static QPushButton* usun(const QWidget& panel) { return przycisk(panel, QStringLiteral("Usuń godzinę")); }
    // Siatka okna przypomnień, tak jak widzi ją czytnik ekranu.
    static QTableWidget* siatka(const QWidget& komunikat) {
        return kontrolka<QTableWidget>(&komunikat, QStringLiteral("Przypomnienia"));
    }

    // The magnifier icon comes from a file in the build's program folder, so a missing file would
    // show up as an empty cell in the grid test.
    static QString lupaProgramu() { return FolderTestowy::folderProgramuZBudowy() + QStringLiteral("/icons/lupa.png"); }

    // Members are initialised in declaration order: the environment first, then the clock, then
    // the error list, then Przypomnienia and finally the panel that reads it.
    struct Uklad {
        SrodowiskoBazy s;
        // Zegar ustawiony przed oknami: godzina startu liczy się jako obsłużona.
        bool zegar = (s.zegar.ustaw(chwila(QStringLiteral("2025-06-15 12:00:00"))), true);
        QStringList bledy;
        // The save guard appends failures to bledy, which is declared just above so that it
        // already exists here; tests check at the end that it stayed empty.
        Przypomnienia przypomnienia{s.magazyn, lupaProgramu(), straznikZapisujacy(bledy), {}};
        PanelPrzypomnien panel{przypomnienia, *s.magazyn.ustawienia};
        // The constructor body runs after every member, so the entry exists before any check. Its
        // date, 16 June, is one day after the clock's 15 June, which is inside the default 14-day
        // lead.
        Uklad() { s.dodaj(QStringLiteral("Ala"), QStringLiteral("1990-06-16"), QStringLiteral("Urodziny")); }
        // Godziny dodane przyciskiem, panel pokazany i aktywny (fokus klawiatury ma sens).
        bool pokazZGodzinami(const QStringList& godziny) {
            for (const QString& g : godziny) {
                godzinaDoDodania(panel)->setCurrentText(g);
                QTest::mouseClick(dodaj(panel), Qt::LeftButton);
            }
            panel.show();
            // Returns false if the window does not become active within the default wait, and
            // every caller wraps the call in QVERIFY.
            return QTest::qWaitForWindowActive(&panel);
        }
    };

private slots:
    // With a daily limit of one, two automatic checks are made, the day change and then the user
    // hour.
    void reczne_sprawdzenie_pomija_limit_dnia() {
        Uklad u;
        u.s.magazyn.ustawienia->ustaw(&Ustawienia::razy, 1);
        for (const QString& powod : {Powody::ZMIANA_DNIA, Powody::GODZINY_UZYTKOWNIKA}) {
            u.przypomnienia.sprawdz(powod);
            QVERIFY(u.s.czekajNaPrace());
        }
        QVERIFY(!u.przypomnienia.komunikat().isVisible()); // drugie automatyczne ponad limit
        // Ręczne nie liczy się do limitu, ale pokazuje, ile było automatycznych.
        QTest::mouseClick(przycisk(u.panel, QStringLiteral("Sprawdź przypomnienia")), Qt::LeftButton);
        QVERIFY(u.s.czekajNaPrace());
        QVERIFY(u.przypomnienia.komunikat().isVisible());
        // The title must name the manual reason and end with the count of automatic checks over
        // the limit, here 2 of 1.
        QVERIFY(u.przypomnienia.komunikat().windowTitle().contains(Powody::KLIKNIETO));
        QVERIFY2(u.przypomnienia.komunikat().windowTitle().endsWith(QStringLiteral(" - 2/1")),
                 qPrintable(u.przypomnienia.komunikat().windowTitle()));
        const QTableWidget* wiersze = siatka(u.przypomnienia.komunikat());
        QVERIFY(wiersze);
        QCOMPARE(wiersze->item(1, 1)->text(), QStringLiteral("Ala"));
        QVERIFY(u.bledy.isEmpty());
    }

    // Okno przypomnień powstaje dopiero z wynikiem do pokazania, z lupą z pliku programu,
    // a jej naciśnięcie wychodzi sygnałem przypomnień do okna szczegółów.
    void okno_powstaje_z_pierwszym_wynikiem_do_pokazania() {
        // Builds its own environment instead of using Uklad so that Przypomnienia gets a runner
        // that just executes each action at once.
        SrodowiskoBazy s;
        s.zegar.ustaw(chwila(QStringLiteral("2025-06-15 12:00:00")));
        const qint64 id = s.dodaj(QStringLiteral("Ala"), QStringLiteral("1990-06-16"), QStringLiteral("Urodziny"));
        Przypomnienia p{s.magazyn, lupaProgramu(), [](const std::function<void()>& akcja) { akcja(); }, {}};
        s.magazyn.ustawienia->ustaw(&Ustawienia::razy, 0); // limit dnia wyczerpany: nie ma czego pokazać
        p.sprawdz(Powody::ZMIANA_DNIA);
        QVERIFY(s.czekajNaPrace());
        QVERIFY(!p.komunikatZbudowany());

        // The on-demand check ignores the exhausted limit, so this is the first result and it
        // builds the window.
        p.sprawdzNaZadanie();
        QVERIFY(s.czekajNaPrace());
        QVERIFY(p.komunikatZbudowany());
        QVERIFY(p.komunikat().isVisible());
        QTableWidget* wiersze = siatka(p.komunikat());
        QVERIFY(wiersze);
        QTableWidget& siatka = *wiersze;
        QCOMPARE(siatka.item(1, 1)->text(), QStringLiteral("Ala"));
        // Centre of the POKAZ cell in Ala's row, the point where the magnifier is drawn.
        const QPoint lupa = siatka.visualRect(siatka.model()->index(1, KolumnaKomunikatu::POKAZ)).center();
        // Clearing the selection keeps the highlight colour out of the pixel test, so a pixel that
        // differs from Base shows that the icon was painted.
        siatka.clearSelection();
        QVERIFY(siatka.viewport()->grab().toImage().pixelColor(lupa) != siatka.palette().color(QPalette::Base));
        QSignalSpy pokaz(&p, &Przypomnienia::pokazZdarzenie);
        QTest::mouseClick(siatka.viewport(), Qt::LeftButton, {}, lupa);
        // One click gives exactly one pokazZdarzenie, and it carries the id of the entry in that
        // row.
        QCOMPARE(pokaz.size(), 1);
        QCOMPARE(pokaz.at(0).at(0).toLongLong(), id);
    }

    void przyciski_godzin_przenosza_godzine_i_zapisuja_pliki() {
        Uklad u;
        PanelPrzypomnien& p = u.panel;
        QComboBox* oferowane = godzinaDoDodania(p);
        QListWidget* wybrane = godzinySprawdzen(p);
        QVERIFY(oferowane && wybrane && dodaj(p) && usun(p));
        QVERIFY(!usun(p)->isEnabled());
        oferowane->setCurrentText(QStringLiteral("07:00"));
        QTest::mouseClick(dodaj(p), Qt::LeftButton);
        QCOMPARE(wybrane->count(), 1);
        // Adding 07:00 moves it out of the offered hours, so the combo shrinks by one to 22 and
        // the chosen list grows to 1.
        QCOMPARE(oferowane->count(), 22);
        // list_godz.dan holds the chosen hours one per line with CRLF endings.
        QCOMPARE(czytajPlik(u.s.folder.sciezki().dane(QStringLiteral("list_godz.dan"))), QByteArray("07:00\r\n"));

        // The remove button is still disabled, so the click changes nothing.
        QTest::mouseClick(usun(p), Qt::LeftButton); // nic nie zaznaczono
        QCOMPARE(wybrane->count(), 1);
        wybrane->setCurrentRow(0);
        QVERIFY(usun(p)->isEnabled());
        QTest::mouseClick(usun(p), Qt::LeftButton);
        QCOMPARE(wybrane->count(), 0);
        // The removed hour returns to the combo at index 6, in hour order, and combo_godz.dan
        // again lists 06:00 directly before 07:00.
        QCOMPARE(oferowane->itemText(6), QStringLiteral("07:00"));
        QVERIFY(czytajPlik(u.s.folder.sciezki().dane(QStringLiteral("combo_godz.dan"))).contains("06:00\r\n07:00\r\n"));
    }

    void listy_ustawien_pokazuja_i_zapisuja_wartosc() {
        Uklad u;
        // With no saved value the lead list shows the 14-day entry.
        QCOMPARE(wyprzedzenie(u.panel)->currentText(), QStringLiteral("14 dni wcześniej"));
        // Klawiatura: End wybiera ostatnią pozycję, "bez ograniczeń".
        QComboBox* limit = kontrolka<QComboBox>(&u.panel, QStringLiteral("Przypominaj maksymalnie"));
        QVERIFY(limit);
        // The visible label is bound to the combo, and its text matches the accessible name.
        QCOMPARE(podpisKontrolki(&u.panel, limit)->text(), QStringLiteral("Przypominaj maksymalnie"));
        QTest::keyClick(limit, Qt::Key_End);
        QCOMPARE(limit->currentText(), QStringLiteral("bez ograniczeń"));
        // The last entry, "bez ograniczeń", is stored as 999 both in memory and as the text of the
        // "razy" key in the INI section.
        QCOMPARE(u.s.magazyn.ustawienia->razy, 999);
        QCOMPARE(u.s.magazyn.ustawienia->INI.czytajTekst(Ustawienia::SEKCJA, QStringLiteral("razy"), {}),
                 QStringLiteral("999"));
    }

    // Sam fokus klawiatury na liście (bieżący wiersz bez zaznaczenia) nie pozwala usunąć godziny.
    void usuwanie_tylko_zaznaczonej_godziny() {
        Uklad u;
        PanelPrzypomnien& p = u.panel;
        QVERIFY(u.pokazZGodzinami({QStringLiteral("07:00"), QStringLiteral("09:00")}));
        QListWidget* wybrane = godzinySprawdzen(p);
        QVERIFY(wybrane);
        wybrane->setFocus(Qt::TabFocusReason);
        QVERIFY(wybrane->hasFocus());
        QVERIFY(wybrane->selectedItems().isEmpty());
        QVERIFY(!usun(p)->isEnabled());
        // Calling the slot directly, past the disabled button, still removes nothing while no row
        // is selected.
        p.usunGodzine();
        QCOMPARE(wybrane->count(), 2);

        // Strzałka przesuwa i zaznacza wiersz: dopiero wtedy godzinę można usunąć.
        QTest::keyClick(wybrane, Qt::Key_Down);
        QVERIFY(usun(p)->isEnabled());
        QTest::mouseClick(usun(p), Qt::LeftButton);
        QCOMPARE(wybrane->count(), 1);
    }

    // Otwarcie strony "Ustawienia" daje fokus liście godzin i zaznacza jej pierwszą pozycję.
    void otwarcie_strony_zaznacza_pierwsza_godzine() {
        Uklad u;
        PanelPrzypomnien& p = u.panel;
        // The hours are added out of order, but the first item selected later is 07:00, so the
        // list keeps them sorted.
        QVERIFY(u.pokazZGodzinami({QStringLiteral("09:00"), QStringLiteral("07:00")}));
        // Focus is put on another button first, so the check below shows that otworz itself moves
        // focus to the list.
        przycisk(p, QStringLiteral("Sprawdź przypomnienia"))->setFocus();
        p.otworz();
        QListWidget* wybrane = godzinySprawdzen(p);
        QVERIFY(wybrane->hasFocus());
        QCOMPARE(wybrane->selectedItems().size(), 1);
        QCOMPARE(wybrane->selectedItems().first()->text(), QStringLiteral("07:00"));
        QVERIFY(usun(p)->isEnabled());
    }

    void podpisy_panelu() {
        Uklad u;
        QStringList podpisy;
        for (const QLabel* l : u.panel.findChildren<QLabel*>()) {
            podpisy.append(l->text());
        }
        for (const char* podpis : {"Przypominaj", "Przypominaj maksymalnie", "na dobę"}) {
            QVERIFY2(podpisy.contains(QString::fromUtf8(podpis)), qPrintable(podpisy.join(u'|')));
        }
        // Każda kontrolka, do której prowadzi klawiatura, ma nazwę dla czytnika ekranu.
        for (const QWidget* w : u.panel.findChildren<QWidget*>()) {
            // A widget counts when keyboard focus can reach it, it is visible within the panel and
            // it has no focus proxy that takes the focus instead. The class name becomes the
            // failure message.
            if (w->focusPolicy() != Qt::NoFocus && w->isVisibleTo(&u.panel) && w->focusProxy() == nullptr) {
                QVERIFY2(!w->accessibleName().isEmpty(), w->metaObject()->className());
            }
        }
        // Zrzut do obejrzenia, tylko na życzenie (NOTULNIK_ZRZUTY=folder).
        if (const QString folder = qEnvironmentVariable("NOTULNIK_ZRZUTY"); !folder.isEmpty()) {
            // The screenshot is saved only when NOTULNIK_ZRZUTY names a folder, so normal runs
            // write nothing.
            u.panel.grab().save(folder + QStringLiteral("/panel_przypomnien.png"));
        }
    }

    // Lista wyprzedzenia pokazuje to, czego użyje sprawdzenie; tekst w pliku zostaje, jaki był.
    void wyprzedzenie_spoza_listy_data() {
        QTest::addColumn<QString>("dni");
        QTest::addColumn<QString>("pokazane");
        // Values that are not on the list, or not a number, fall back to the 14-day entry. "07" is
        // read as 7, and a listed value is shown as it is.
        QTest::newRow("słowo") << "abc"
                               << "14 dni wcześniej";
        QTest::newRow("pusty") << ""
                               << "14 dni wcześniej";
        QTest::newRow("ponad rok") << "400"
                                   << "14 dni wcześniej";
        QTest::newRow("zero z przodu") << "07"
                                       << "7 dni wcześniej";
        QTest::newRow("z listy") << "3"
                                 << "3 dni wcześniej";
    }
    void wyprzedzenie_spoza_listy() {
        QFETCH(QString, dni);
        QFETCH(QString, pokazane);
        Uklad u;
        u.s.magazyn.ustawienia->ustaw(&Ustawienia::dni, dni);
        // A new panel is built after the value is stored, so its combo is filled from that value
        // and not from the one the fixture's panel saw.
        PanelPrzypomnien panel(u.przypomnienia, *u.s.magazyn.ustawienia);
        QCOMPARE(wyprzedzenie(panel)->currentText(), pokazane);
        // The stored text must stay exactly as written; the panel must not overwrite it with the
        // value it displays.
        QCOMPARE(u.s.magazyn.ustawienia->INI.czytajTekst(Ustawienia::SEKCJA, QStringLiteral("dni"), {}), dni);
    }

    void takt_o_pelnej_godzinie_sprawdza_godziny_uzytkownika() {
        Uklad u;
        godzinaDoDodania(u.panel)->setCurrentText(QStringLiteral("13:00"));
        QTest::mouseClick(dodaj(u.panel), Qt::LeftButton);
        const QTimer* takt = u.przypomnienia.findChild<QTimer*>(QStringLiteral("takt"));
        // The named timer must already be running once a user hour exists.
        QVERIFY(takt && takt->isActive());
        u.s.zegar.ustaw(chwila(QStringLiteral("2025-06-15 13:00:04")));
        // The tick handler is called directly at 13:00:04 instead of waiting for the timer, and
        // the check it starts is labelled as a user-hour check.
        u.przypomnienia.obsluzTakt();
        QVERIFY(u.s.czekajNaPrace());
        QVERIFY(u.przypomnienia.komunikat().isVisible());
        QVERIFY(u.przypomnienia.komunikat().windowTitle().contains(Powody::GODZINY_UZYTKOWNIKA));
    }
};

QTEST_MAIN(TestPrzypomnienia)
#include "tst_gui_przypomnienia.moc"
