/*
 * Exercises the settings page in a temporary test environment and reads values back from
 * ustawienia.ini through a fresh Ustawienia each time. Checkboxes are looked up inside the group
 * box with a given title, since the same labels appear in more than one group. They are toggled by
 * click, Space or the accessibility toggle action. The tests cover saving each key at once, the
 * in-memory settings and the autostart entry following the file, reverting a box when the file
 * cannot be written, and the name-day database radio buttons with their signal. They also cover
 * refreshing on otworz, accessible names, the command buttons and their signals, and hiding the
 * update command when the build has no update address.
 */
#include "Kontrolki.h"
#include "OknoTestowe.h"
#include "core/Blad.h"
#include "gui/PrzelacznikUstawienia.h"
#include "settings/okna/StronaUstawienia.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

// Strona "Ustawienia": każde pole zapisuje swój klucz od razu, błąd zapisu nie zostawia
// pola w stanie innym niż plik.
class TestStronaUstawienia : public QObject {
    Q_OBJECT

    static QString wPliku(OknoTestowe& o, const char* klucz) {
        // Builds a new Ustawienia from the file path so the value comes from disk; "brak" stands
        // for a missing key.
        return Ustawienia(o.folder.sciezki().dane(QStringLiteral("ustawienia.ini")))
            .INI.czytajTekst(Ustawienia::SEKCJA, QString::fromLatin1(klucz), QStringLiteral("brak"));
    }

    // Pole wyboru o tym podpisie w ramce o tym tytule (te same podpisy są w dwóch ramkach).
    static QCheckBox* pole(const StronaUstawienia& strona, const QString& ramka, const QString& podpis) {
        // Returns null if either the group box or the checkbox inside it is not found.
        const QGroupBox* grupa = kontrolka<QGroupBox>(&strona, ramka);
        return grupa != nullptr ? kontrolka<QCheckBox>(grupa, podpis) : nullptr;
    }
    static QCheckBox* ogolne(const StronaUstawienia& strona, const char* podpis) {
        return pole(strona, QStringLiteral("Ogólne"), QString::fromUtf8(podpis));
    }

private slots:
    void przelacznik_zapisuje_od_razu_data() {
        // Each row gives the group title, the checkbox label and the ini key that box writes.
        QTest::addColumn<QString>("ramka");
        QTest::addColumn<QString>("podpis");
        QTest::addColumn<QString>("klucz");
        QTest::newRow("imieniny w przypomnieniach") << "Przypominaj o:"
                                                    << "Imieninach"
                                                    << "imieniny_przypomnienie";
        QTest::newRow("niedziele w przypomnieniach") << "Przypominaj o:"
                                                     << "Niedziele Handlowe"
                                                     << "niedziele_przypomnienie";
        QTest::newRow("urodziny w kalendarzu") << "Pokazuj w kalendarzu:"
                                               << "Urodziny"
                                               << "urodziny_kalendarz";
        QTest::newRow("przypomnienia w kalendarzu") << "Pokazuj w kalendarzu:"
                                                    << "Przypomnienie"
                                                    << "przypomnienie_kalendarz";
    }

    void przelacznik_zapisuje_od_razu() {
        QFETCH(QString, ramka);
        QFETCH(QString, podpis);
        QFETCH(QString, klucz);
        OknoTestowe o;
        StronaUstawienia strona(o.kontekst);
        QCheckBox* pole = TestStronaUstawienia::pole(strona, ramka, podpis);
        QVERIFY(pole);
        QCOMPARE(pole->text(), podpis);
        // Every box in these rows starts ticked in a fresh environment.
        QVERIFY(pole->isChecked());
        pole->click();
        QCOMPARE(wPliku(o, klucz.toLatin1().constData()), QStringLiteral("Nie"));
        // Ticked, then unticked ("Nie"), then ticked ("Tak"), then unticked again: the file must
        // read "Nie" once more, so each click's write replaces the one before.
        pole->click();
        pole->click();
        QCOMPARE(wPliku(o, klucz.toLatin1().constData()), QStringLiteral("Nie"));
        // No message shown means that none of the writes failed.
        QVERIFY(o.wiadomosci.pokazane().isEmpty());
    }

    void przelaczniki_ogolne_i_ich_pola() {
        OknoTestowe o;
        StronaUstawienia strona(o.kontekst);
        // Two general switches are flipped by click, and both the in-memory flags and the file
        // must follow.
        ogolne(strona, "Włączaj czarny ekran co godzinę")->click();
        ogolne(strona, "Sprawdzaj przypomnienia podczas zmiany dnia (daty)")->click();
        QVERIFY(!o.magazyn.ustawienia->ekran_co_godzine);
        QVERIFY(!o.magazyn.ustawienia->stSprZmiana);
        QCOMPARE(wPliku(o, "ekran_co_godzine"), QStringLiteral("Nie"));
        QCOMPARE(wPliku(o, "SprZmiana"), QStringLiteral("Nie"));
        // Autostart: odznaczenie usuwa wpis, zaznaczenie zapisuje go z powrotem.
        o.autostart.wlacz();
        QCheckBox* autostart = ogolne(strona, "Uruchamiaj program Notulnik wraz ze startem systemu");
        autostart->click();
        QVERIFY(!o.autostart.jest());
        // Turning autostart off also writes "Nie" under RunWindows.
        QCOMPARE(wPliku(o, "RunWindows"), QStringLiteral("Nie"));
        autostart->click();
        QVERIFY(o.autostart.jest());
    }

    void odmowa_zapisu_cofa_pole_i_pokazuje_blad() {
        OknoTestowe o;
        StronaUstawienia strona(o.kontekst);
        // Folder w miejscu pliku ustawień: każdy zapis zostaje odrzucony.
        const QString plik = o.folder.sciezki().dane(QStringLiteral("ustawienia.ini"));
        // The file is removed first because mkdir fails while a file of that name exists.
        QFile::remove(plik);
        QVERIFY(QDir().mkdir(plik));
        QCheckBox* dzwiek = ogolne(strona, "Włączaj dźwięk co godzinę");
        dzwiek->click();
        // After the failed write the box is ticked again and the in-memory flag is still true, so
        // screen, memory and file agree.
        QVERIFY(dzwiek->isChecked());
        QVERIFY(o.magazyn.ustawienia->dzwiek_co_godzine);
        // Exactly one message is shown for the failed write, and its text must contain "Unable to
        // write to".
        QCOMPARE(o.wiadomosci.pokazane().size(), 1);
        QVERIFY(o.wiadomosci.pokazane().first().tresc.contains(QStringLiteral("Unable to write to")));
    }

    void baza_imienin_i_odswiezenie_przy_otwarciu() {
        OknoTestowe o;
        StronaUstawienia strona(o.kontekst);
        // The spy is created before the keypress so the single emission is counted.
        QSignalSpy wybrana(&strona, &StronaUstawienia::bazaImieninWybrana);
        // Database 3 is the selection in a fresh environment.
        QVERIFY(kontrolka<QRadioButton>(&strona, QStringLiteral("Baza imienin 3"))->isChecked());
        QRadioButton* pierwsza = kontrolka<QRadioButton>(&strona, QStringLiteral("Baza imienin 1"));
        // Z klawiatury, jak bez myszy: spacja na przycisku z fokusem.
        pierwsza->setFocus();
        QTest::keyClick(pierwsza, Qt::Key_Space);
        QVERIFY(pierwsza->isChecked());
        QCOMPARE(wPliku(o, "baza"), QStringLiteral("baza_1"));
        QCOMPARE(wybrana.size(), 1);
        // The signal's first argument is the chosen database name, the same value that is written
        // to the file.
        QCOMPARE(wybrana.first().first().toString(), QStringLiteral("baza_1"));
        // Zmiana spoza strony (np. przy starcie) widoczna po otwarciu strony.
        QCheckBox* ukryj = ogolne(strona, "Ukryj program Notulnik po uruchomieniu podczas startu systemu");
        // The value is changed straight in the settings, bypassing the page, so the box stays out
        // of date until otworz reads the settings again.
        o.magazyn.ustawienia->ustaw(&Ustawienia::stStartUkryj, false);
        QVERIFY(ukryj->isChecked());
        strona.otworz();
        QVERIFY(!ukryj->isChecked());
    }

    // Czytnik ekranu przełącza akcją dostępności, bez kliknięcia: zapis i skutki są te same.
    void czytnik_ekranu_jak_mysz_data() {
        QTest::addColumn<QString>("podpis");
        QTest::addColumn<QString>("klucz");
        QTest::addColumn<QString>("wartosc");
        // Rows cover one radio button and one checkbox; wartosc is the file value after a single
        // toggle. For example, Urodziny starts ticked, so toggling it writes "Nie".
        QTest::newRow("baza imienin") << "Baza imienin 2"
                                      << "baza"
                                      << "baza_2";
        QTest::newRow("pokazuj w kalendarzu") << "Urodziny"
                                              << "urodziny_kalendarz"
                                              << "Nie";
    }
    void czytnik_ekranu_jak_mysz() {
        QFETCH(QString, podpis);
        QFETCH(QString, klucz);
        QFETCH(QString, wartosc);
        OknoTestowe o;
        StronaUstawienia strona(o.kontekst);
        strona.show();
        QVERIFY(QTest::qWaitForWindowExposed(&strona));
        // Both spies are needed because either kind of control may emit; together they must record
        // exactly one signal.
        QSignalSpy baza(&strona, &StronaUstawienia::bazaImieninWybrana);
        QSignalSpy kalendarz(&strona, &StronaUstawienia::pokazywanieWKalendarzuZmienione);
        QAbstractButton* przycisk = kontrolka<QAbstractButton>(&strona, podpis);
        QVERIFY(przycisk);
        QAccessibleInterface* dostep = QAccessible::queryAccessibleInterface(przycisk);
        // Asserting first that the action exists gives a clear failure instead of a silent no-op.
        QVERIFY(dostep->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        dostep->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(wPliku(o, qPrintable(klucz)), wartosc);
        QCOMPARE(baza.size() + kalendarz.size(), 1);
    }

    // Podpisy mówią o systemie, na którym program działa, bez nazwy cudzego systemu.
    void podpisy_bez_nazwy_systemu() {
        OknoTestowe o;
        StronaUstawienia strona(o.kontekst);
        for (const char* podpis :
             {"Uruchamiaj program Notulnik wraz ze startem systemu",
              "Ukryj program Notulnik po uruchomieniu podczas startu systemu",
              "Sprawdzaj przypomnienia podczas startu systemu", "Sprawdzaj przypomnienia podczas wznawiania systemu"}) {
            const QCheckBox* pole = ogolne(strona, podpis);
            QVERIFY2(pole, podpis);
            QCOMPARE(pole->text(), QString::fromUtf8(podpis));
        }
        // For every child widget, gathers the accessible name, the tooltip and the visible text of
        // buttons, labels and group boxes. The failure message shows the offending text.
        for (const QWidget* w : strona.findChildren<QWidget*>()) {
            QString tekst = w->accessibleName() + w->toolTip();
            if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
                tekst += b->text();
            } else if (const auto* l = qobject_cast<const QLabel*>(w)) {
                tekst += l->text();
            } else if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
                tekst += g->title();
            }
            QVERIFY2(!tekst.contains(QStringLiteral("Windows")), qPrintable(tekst));
        }
    }

    // Każda kontrolka ma nazwę dla czytnika ekranu; polecenia dają swoje sygnały.
    void kontrolki_nazwane_i_polecenia_data() {
        QTest::addColumn<QString>("podpis");
        QTest::addColumn<int>("sygnal"); // pozycja w POLECENIA
        QTest::newRow("aktualizacje") << "Sprawdź aktualizacje programu" << 0;
        QTest::newRow("szybkie opisy") << "Szybkie opisy" << 1;
        QTest::newRow("zakończ") << "Zakończ program (również w tle)" << 2;
        QTest::newRow("usuń wszystko") << "Usuń wszystko (całą bazę danych)" << 3;
    }
    void kontrolki_nazwane_i_polecenia() {
        // Signal member pointers in the same order as the sygnal column, so row value 2 picks
        // zakonczZadanie.
        static constexpr std::array POLECENIA = {
            &StronaUstawienia::sprawdzAktualizacjeZadanie, &StronaUstawienia::szybkieOpisyZadanie,
            &StronaUstawienia::zakonczZadanie, &StronaUstawienia::usunWszystkoZadanie};
        QFETCH(QString, podpis);
        QFETCH(int, sygnal);
        OknoTestowe o;
        // A non-empty update address is passed so that the update command button is created;
        // bez_adresu_aktualizacji_bez_polecenia covers the opposite case.
        StronaUstawienia strona(o.kontekst, nullptr, AdresyProgramu{{}, {}, {}, QStringLiteral("https://a.test")});
        for (const QAbstractButton* b : strona.findChildren<QAbstractButton*>()) {
            // Every button's accessible name must equal its visible text.
            QCOMPARE(b->accessibleName(), b->text());
        }
        // at() checks the row's index against the four entries of the array.
        QSignalSpy spy(&strona, POLECENIA.at(static_cast<size_t>(sygnal)));
        QPushButton* przycisk = kontrolka<QPushButton>(&strona, podpis);
        QVERIFY(przycisk);
        przycisk->setFocus();
        // Space on the focused push button must emit that row's signal exactly once.
        QTest::keyClick(przycisk, Qt::Key_Space);
        QCOMPARE(spy.size(), 1);
    }

    // Budowa bez adresu serwera aktualizacji: polecenia, które i tak nic by nie zrobiło, nie ma.
    void bez_adresu_aktualizacji_bez_polecenia() {
        OknoTestowe o;
        StronaUstawienia strona(o.kontekst);
        // Precondition for the check below: this build carries no update address.
        QVERIFY(AdresyProgramu::zBudowy().aktualizacje.isEmpty());
        QVERIFY(!kontrolka<QPushButton>(&strona, QStringLiteral("Sprawdź aktualizacje programu")));
        QVERIFY(kontrolka<QPushButton>(&strona, QStringLiteral("Szybkie opisy")));
    }

    // Otwarcie strony daje znać grupom dokładanym z zewnątrz (np. godzinom przypomnień).
    void otwarcie_strony_oglaszane() {
        OknoTestowe o;
        StronaUstawienia strona(o.kontekst);
        QSignalSpy otwarta(&strona, &StronaUstawienia::otwarta);
        strona.otworz();
        // Each otworz call emits otwarta once.
        QCOMPARE(otwarta.count(), 1);
    }
};

QTEST_MAIN(TestStronaUstawienia)
#include "tst_gui_strona_ustawienia.moc"
