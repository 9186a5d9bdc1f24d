/*
 * Exercises the calculator page through its controls alone. init builds a fresh test window, fixes
 * the clock at 23:59 on DZIS, creates the page and looks up every control, and stops the test
 * before its body runs if any control is missing. Grupa bundles the three day-class check boxes
 * and the three count labels of one group, either the difference group or the adding group. Tests
 * set and read those through zaznacz and napisyLiczb. Each test sets dates and a day count,
 * presses a button, and compares the result field and the count labels.
 */
#include "Kontrolki.h"
#include "OknoTestowe.h"
#include "calendar/okna/StronaKalkulator.h"
#include "gui/Wyglad.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <limits>

namespace {

// init sets the test clock to this day, and every date field must start on it.
const QDate DZIS(2025, 3, 12);
// The full int range, which the day-count spin box must accept.
constexpr int NAJWIECEJ = std::numeric_limits<int>::max();
constexpr int NAJMNIEJ = std::numeric_limits<int>::min();

// Group box titles. pomijanie_swiat also stores them in its data rows to pick the group.
const QString ROZNICA = QStringLiteral("Oblicz różnicę dni między datami");
const QString DODAWANIE = QStringLiteral("Dodaj ilość dni do daty");

// Pola jednej grupy strony: pola klas po nazwach dostępnych, liczby po nazwach obiektów;
// czasownik: "Licz" albo "Wliczaj".
struct Grupa {
    // klasy holds weekdays, Saturdays and Sundays in that order, found by an accessible name built
    // from the verb. liczby holds the matching count labels, found by object name. Any lookup may
    // yield null, which init checks.
    Grupa(const QWidget* strona, const QString& tytul, const QString& czasownik)
        : grupa(kontrolka<QGroupBox>(strona, tytul)),
          klasy{kontrolka<QCheckBox>(grupa, czasownik + QStringLiteral(" dni powszednie")),
                kontrolka<QCheckBox>(grupa, czasownik + QStringLiteral(" Soboty")),
                kontrolka<QCheckBox>(grupa, czasownik + QStringLiteral(" Niedziele"))},
          liczby{grupa->findChild<QLabel*>(QStringLiteral("dniPowszednie")),
                 grupa->findChild<QLabel*>(QStringLiteral("soboty")),
                 grupa->findChild<QLabel*>(QStringLiteral("niedziele"))} {}

    // Klasy dni jako tekst kolumny tabeli: "PSN" = powszednie, soboty, niedziele; "-" = żadna.
    void zaznacz(const QString& litery) const {
        // The letters are case-sensitive and their order does not matter. "-" contains none of
        // them, so it unchecks all three.
        klasy[0]->setChecked(litery.contains(u'P'));
        klasy[1]->setChecked(litery.contains(u'S'));
        klasy[2]->setChecked(litery.contains(u'N'));
    }
    // Returns the three label texts in the same order as oczekiwaneLiczby.
    QStringList napisyLiczb() const { return {liczby[0]->text(), liczby[1]->text(), liczby[2]->text()}; }

    // Declared before klasy and liczby, so it is set before their initialisers search inside it.
    const QGroupBox* grupa;
    std::array<QCheckBox*, 3> klasy;
    std::array<QLabel*, 3> liczby;
};

// Builds the expected label texts for the given weekday, Saturday and Sunday counts.
QStringList oczekiwaneLiczby(int w, int s, int n) {
    return {QStringLiteral("Dni powszednie: %1").arg(w), QStringLiteral("Soboty: %1").arg(s),
            QStringLiteral("Niedziele: %1").arg(n)};
}

} // namespace

// Strona "Kalkulator" przez jej pola i przyciski: dziś przy starcie, różnica dni,
// dodawanie i odejmowanie wybranych klas dni, liczba dni na granicach zakresu.
class TestStronaKalkulator : public QObject {
    Q_OBJECT

    std::unique_ptr<OknoTestowe> m_t;
    std::unique_ptr<StronaKalkulator> m_s;
    std::unique_ptr<Grupa> m_roznica;
    std::unique_ptr<Grupa> m_dodawanie;
    QDateEdit* m_dataOd = nullptr;
    QDateEdit* m_dataDo = nullptr;
    QLineEdit* m_dniWynik = nullptr;
    QPushButton* m_obliczRoznice = nullptr;
    QDateEdit* m_data = nullptr;
    QComboBox* m_operacja = nullptr;
    QSpinBox* m_liczbaDni = nullptr;
    QPushButton* m_obliczDate = nullptr;
    QDateEdit* m_dataWynik = nullptr;

private slots:
    void initTestCase() { Wyglad::zastosuj(*qApp); }
    // init runs before every test function, so each test starts from a new window and page with
    // default values.
    void init() {
        m_t = std::make_unique<OknoTestowe>();
        // With the clock one minute before midnight, every date field is still expected to show
        // DZIS.
        m_t->zegar.ustaw(QDateTime(DZIS, QTime(23, 59)));
        m_s = std::make_unique<StronaKalkulator>(m_t->kontekst);
        m_roznica = std::make_unique<Grupa>(m_s.get(), ROZNICA, QStringLiteral("Licz"));
        m_dodawanie = std::make_unique<Grupa>(m_s.get(), DODAWANIE, QStringLiteral("Wliczaj"));
        m_dataOd = kontrolka<QDateEdit>(m_s.get(), QStringLiteral("Data od"));
        m_dataDo = kontrolka<QDateEdit>(m_s.get(), QStringLiteral("Data do"));
        m_dniWynik = kontrolka<QLineEdit>(m_s.get(), QStringLiteral("Dni wynik"));
        m_obliczRoznice = kontrolka<QPushButton>(m_s.get(), QStringLiteral("Oblicz różnicę dni"));
        m_data = kontrolka<QDateEdit>(m_s.get(), QStringLiteral("Data"));
        m_operacja = kontrolka<QComboBox>(m_s.get(), QStringLiteral("Dodaj albo odejmij dni"));
        m_liczbaDni = kontrolka<QSpinBox>(m_s.get(), QStringLiteral("Liczba dni"));
        m_obliczDate = kontrolka<QPushButton>(m_s.get(), QStringLiteral("Oblicz datę"));
        m_dataWynik = kontrolka<QDateEdit>(m_s.get(), QStringLiteral("Data wynik"));
        // A failed check in init makes QTest skip the test function, so no test body runs with a
        // null control.
        for (const QObject* k : std::initializer_list<const QObject*>{
                 m_roznica->grupa, m_dodawanie->grupa, m_dataOd, m_dataDo, m_dniWynik, m_obliczRoznice, m_data,
                 m_operacja, m_liczbaDni, m_obliczDate, m_dataWynik}) {
            QVERIFY(k);
        }
        for (const Grupa* g : {m_roznica.get(), m_dodawanie.get()}) {
            for (const QObject* k : g->klasy) {
                QVERIFY(k);
            }
            for (const QObject* k : g->liczby) {
                QVERIFY(k);
            }
        }
    }
    // Destroys the groups first because they point into the page, then the page, then the window
    // whose context the page was built with.
    void cleanup() {
        m_roznica.reset();
        m_dodawanie.reset();
        m_s.reset();
        m_t.reset();
    }

    void start_na_dzis_i_wartosci_poczatkowe() {
        // All four date fields, result field included, start on DZIS, and all six class boxes
        // start checked.
        for (const QDateEdit* pole : {m_dataOd, m_dataDo, m_data, m_dataWynik}) {
            QCOMPARE(pole->date(), DZIS);
        }
        for (const Grupa* g : {m_roznica.get(), m_dodawanie.get()}) {
            for (const QCheckBox* pole : g->klasy) {
                QVERIFY(pole->isChecked());
            }
        }
        QCOMPARE(m_dniWynik->text(), QStringLiteral("0"));
        QVERIFY(m_dniWynik->isReadOnly());
        QCOMPARE(m_roznica->napisyLiczb(), oczekiwaneLiczby(0, 0, 0));
        QCOMPARE(m_dodawanie->napisyLiczb(), oczekiwaneLiczby(0, 0, 0));
        QCOMPARE(m_operacja->currentText(), QStringLiteral("Dodaj dni:"));
        QCOMPARE(m_operacja->itemText(1), QStringLiteral("Odejmij dni:"));
        // Liczba dni bez własnych granic.
        QCOMPARE(m_liczbaDni->minimum(), NAJMNIEJ);
        QCOMPARE(m_liczbaDni->maximum(), NAJWIECEJ);
    }

    void roznica_data() {
        QTest::addColumn<QDate>("od");
        QTest::addColumn<QDate>("do_");
        QTest::addColumn<QString>("klasy");
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("s");
        QTest::addColumn<int>("n");
        const QDate poniedzialek(2025, 1, 6);
        const QDate nastepny(2025, 1, 13);
        // Monday 6 to Monday 13 January spans 7 days: five weekdays, one Saturday and one Sunday.
        // Only one end day is counted, and reversed dates give the same counts.
        QTest::newRow("poniedziałek do poniedziałku") << poniedzialek << nastepny << "PSN" << 5 << 1 << 1;
        QTest::newRow("daty odwrotnie") << nastepny << poniedzialek << "PSN" << 5 << 1 << 1;
        QTest::newRow("nic nie zaznaczone") << poniedzialek << nastepny << "-" << 0 << 0 << 0;
        QTest::newRow("tylko powszednie") << poniedzialek << nastepny << "P" << 5 << 0 << 0;
        QTest::newRow("tylko soboty, dwa tygodnie") << poniedzialek << QDate(2025, 1, 20) << "S" << 0 << 2 << 0;
        QTest::newRow("tylko niedziele, dwa tygodnie") << poniedzialek << QDate(2025, 1, 20) << "N" << 0 << 0 << 2;
        QTest::newRow("ta sama data") << poniedzialek << poniedzialek << "PSN" << 0 << 0 << 0;
        // 2025 starts on a Wednesday and has 365 days. 52 full weeks plus that Wednesday give 261
        // weekdays, 52 Saturdays and 52 Sundays.
        QTest::newRow("cały rok 2025") << QDate(2025, 1, 1) << QDate(2026, 1, 1) << "PSN" << 261 << 52 << 52;
    }

    void roznica() {
        QFETCH(QDate, od);
        QFETCH(QDate, do_);
        QFETCH(QString, klasy);
        QFETCH(int, w);
        QFETCH(int, s);
        QFETCH(int, n);
        m_dataOd->setDate(od);
        m_dataDo->setDate(do_);
        m_roznica->zaznacz(klasy);
        m_obliczRoznice->click();
        // The result field holds the sum of the three counts.
        QCOMPARE(m_dniWynik->text(), QString::number(w + s + n));
        QCOMPARE(m_roznica->napisyLiczb(), oczekiwaneLiczby(w, s, n));
        // Druga grupa nietknięta.
        QCOMPARE(m_dodawanie->napisyLiczb(), oczekiwaneLiczby(0, 0, 0));
    }

    void dodawanie_data() {
        QTest::addColumn<QDate>("start");
        // The combo index selects the operation: 0 adds, 1 subtracts.
        QTest::addColumn<int>("operacja");
        QTest::addColumn<int>("ile");
        QTest::addColumn<QString>("klasy");
        QTest::addColumn<QDate>("wynik");
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("s");
        QTest::addColumn<int>("n");
        const QDate piatek(2025, 1, 3);
        const QDate poniedzialek(2025, 1, 6);
        // Adding counts from the start day and ends on the day after the last counted day. With
        // one weekday, Friday 3 January is that day and the result is Saturday 4. With two, the
        // weekend is skipped, Monday 6 is the second day, and the result is Tuesday 7.
        QTest::newRow("piątek + 1 powszedni: wynik w sobotę")
            << piatek << 0 << 1 << "P" << QDate(2025, 1, 4) << 1 << 0 << 0;
        QTest::newRow("piątek + 2 powszednie: przez weekend")
            << piatek << 0 << 2 << "P" << QDate(2025, 1, 7) << 2 << 0 << 0;
        // Subtracting counts back from the start day and ends on the day before the earliest
        // counted day. With one weekday, Monday 6 is that day and the result is Sunday 5. With
        // two, the count reaches Friday 3 and the result is Thursday 2.
        QTest::newRow("poniedziałek - 1 powszedni: wynik w niedzielę")
            << poniedzialek << 1 << 1 << "P" << QDate(2025, 1, 5) << 1 << 0 << 0;
        QTest::newRow("poniedziałek - 2 powszednie: przez weekend")
            << poniedzialek << 1 << 2 << "P" << QDate(2025, 1, 2) << 2 << 0 << 0;
        // Counting back from Monday 6 finds Saturdays 4 January and 28 December, so the result is
        // Friday 27 December 2024.
        QTest::newRow("poniedziałek - 2 soboty") << poniedzialek << 1 << 2 << "S" << QDate(2024, 12, 27) << 0 << 2 << 0;
        // Sundays 5, 12 and 19 January follow Friday 3, so the result is Monday 20.
        QTest::newRow("piątek + 3 niedziele") << piatek << 0 << 3 << "N" << QDate(2025, 1, 20) << 0 << 0 << 3;
        QTest::newRow("piątek + 7 wszystkich") << piatek << 0 << 7 << "PSN" << QDate(2025, 1, 10) << 5 << 1 << 1;
        // With no class checked, the result field shows DZIS, not the start date.
        QTest::newRow("nic nie zaznaczone: dziś") << piatek << 0 << 5 << "-" << DZIS << 0 << 0 << 0;
        QTest::newRow("zero dni") << piatek << 0 << 0 << "PSN" << piatek << 0 << 0 << 0;
        // A count that is zero or negative leaves the start date as the result and all counts at
        // zero, including for the int minimum.
        QTest::newRow("ujemna liczba") << piatek << 1 << -5 << "PSN" << piatek << 0 << 0 << 0;
        QTest::newRow("najmniejsza liczba") << piatek << 0 << NAJMNIEJ << "PSN" << piatek << 0 << 0 << 0;
    }

    void dodawanie() {
        QFETCH(QDate, start);
        QFETCH(int, operacja);
        QFETCH(int, ile);
        QFETCH(QString, klasy);
        QFETCH(QDate, wynik);
        QFETCH(int, w);
        QFETCH(int, s);
        QFETCH(int, n);
        m_data->setDate(start);
        m_operacja->setCurrentIndex(operacja);
        m_liczbaDni->setValue(ile);
        // Confirms that the spin box kept the value, since its range is the full int range.
        QCOMPARE(m_liczbaDni->value(), ile);
        m_dodawanie->zaznacz(klasy);
        m_obliczDate->click();
        QCOMPARE(m_dataWynik->date(), wynik);
        QCOMPARE(m_dodawanie->napisyLiczb(), oczekiwaneLiczby(w, s, n));
        // The adding action never changes the difference result.
        QCOMPARE(m_dniWynik->text(), QStringLiteral("0"));
    }

    // Największa liczba dni zatrzymuje się na końcu zakresu pól dat, bez błędu i bez zawieszenia.
    void najwieksza_liczba_do_granicy_dat_data() {
        QTest::addColumn<int>("operacja");
        QTest::addColumn<QDate>("wynik");
        QTest::newRow("dodawanie") << 0 << najpozniejszaDataKalkulatora;
        QTest::newRow("odejmowanie") << 1 << najwczesniejszaDataKalkulatora;
    }

    void najwieksza_liczba_do_granicy_dat() {
        QFETCH(int, operacja);
        QFETCH(QDate, wynik);
        m_operacja->setCurrentIndex(operacja);
        m_liczbaDni->setValue(NAJWIECEJ);
        m_obliczDate->click();
        QCOMPARE(m_dataWynik->date(), wynik);
        // Pola dat pokażą każdy wynik: ich zakres to zakres obliczeń.
        QCOMPARE(operacja == 0 ? m_data->maximumDate() : m_data->minimumDate(), wynik);
        int razem = 0;
        for (const QLabel* l : m_dodawanie->liczby) {
            // section takes the last word of each label, which is the number.
            razem += l->text().section(u' ', -1).toInt();
        }
        // The counts add up to the whole distance from DZIS to the limit, so every day in the span
        // was counted once. m_data was never set and still holds DZIS.
        QCOMPARE(razem, std::abs(DZIS.daysTo(wynik)));
        QVERIFY(m_t->wiadomosci.pokazane().isEmpty());
    }

    void pomijanie_swiat_data() {
        QTest::addColumn<QString>("sposob");
        QTest::addColumn<QString>("grupa");
        QTest::addColumn<QDate>("od");
        QTest::addColumn<QDate>("do_");
        QTest::addColumn<QStringList>("liczby");
        // With weekdays only and holidays skipped, 22–28 December holds five weekdays. Only 22 and
        // 23 are expected, so 24, 25 and 26 drop out.
        QTest::newRow("różnica, 22–29 grudnia, czytnik przełącza")
            << "czytnik" << ROZNICA << QDate(2025, 12, 22) << QDate(2025, 12, 29) << oczekiwaneLiczby(2, 0, 0);
        // 3–7 April 2026 holds weekdays 3, 6 and 7. 6 April is Easter Monday, so two remain.
        QTest::newRow("różnica, Wielkanoc 2026, spacja")
            << "spacja" << ROZNICA << QDate(2026, 4, 3) << QDate(2026, 4, 8) << oczekiwaneLiczby(2, 0, 0);
        // Dodawanie: od (wtorek 23 grudnia) + 2 robocze = do.
        QTest::newRow("dodawanie przez święta, czytnik przełącza")
            << "czytnik" << DODAWANIE << QDate(2025, 12, 23) << QDate(2025, 12, 30) << oczekiwaneLiczby(2, 0, 0);
        // Tuesday 23 December is counted, 24–28 drop out, and Monday 29 is counted, giving 30.
        // From Friday 18 April 2025, days 18 and Tuesday 22 are counted, Monday 21 being Easter
        // Monday, so the result is 23.
        QTest::newRow("dodawanie przez Poniedziałek Wielkanocny, spacja")
            << "spacja" << DODAWANIE << QDate(2025, 4, 18) << QDate(2025, 4, 23) << oczekiwaneLiczby(2, 0, 0);
    }

    // "pomijaj święta (wolne)" przy dniach roboczych: domyślnie wyłączone, czytnik ekranu i klawiatura
    // włączają je jak mysz; dni, które program oznacza jako święta (stałe z bazy i ruchome), wypadają.
    void pomijanie_swiat() {
        QFETCH(QString, sposob);
        QFETCH(QString, grupa);
        QFETCH(QDate, od);
        QFETCH(QDate, do_);
        QFETCH(QStringList, liczby);
        const bool roznica = grupa == ROZNICA;
        const Grupa& g = roznica ? *m_roznica : *m_dodawanie;
        QCheckBox* swieta = kontrolka<QCheckBox>(g.grupa, QStringLiteral("pomijaj święta (wolne)"));
        QVERIFY(swieta);
        QVERIFY(!swieta->isChecked());
        g.zaznacz(QStringLiteral("P"));
        // The page is shown so the box can take keyboard focus for the Space key.
        m_s->show();
        if (sposob == QStringLiteral("czytnik")) {
            // The accessibility toggle action must check the box just as a click would.
            QAccessible::queryAccessibleInterface(swieta)->actionInterface()->doAction(
                QAccessibleActionInterface::toggleAction());
        } else {
            swieta->setFocus();
            QTest::keyClick(swieta, Qt::Key_Space);
        }
        QVERIFY(swieta->isChecked());
        if (roznica) {
            m_dataOd->setDate(od);
            m_dataDo->setDate(do_);
            m_obliczRoznice->click();
        } else {
            m_data->setDate(od);
            // Adding uses the weekdays-only class set above and a count of 2, and the result must
            // equal the row's end date.
            m_liczbaDni->setValue(2);
            m_obliczDate->click();
            QCOMPARE(m_dataWynik->date(), do_);
        }
        QCOMPARE(g.napisyLiczb(), liczby);
        QVERIFY(m_t->wiadomosci.pokazane().isEmpty());
        // Nic z tego nie trafia do ustawień, jak z pozostałych pól kalkulatora.
        const QString ini = m_t->folder.sciezki().dane(QStringLiteral("ustawienia.ini"));
        QFile plik(ini);
        // Passes when the settings file cannot be opened or contains no "święta" text.
        QVERIFY(!plik.open(QIODevice::ReadOnly) || !QString::fromUtf8(plik.readAll()).contains(u"święta"));
    }

    // Zrzut do obejrzenia, tylko na życzenie (NOTULNIK_ZRZUTY=folder).
    void zrzut() {
        // Skipped unless the variable names a folder, so ordinary runs write no file.
        const QString folder = qEnvironmentVariable("NOTULNIK_ZRZUTY");
        if (folder.isEmpty()) {
            QSKIP("bez NOTULNIK_ZRZUTY");
        }
        m_s->resize(Wyglad::zProjektu(970), Wyglad::zProjektu(720));
        m_dataOd->setDate(QDate(2025, 1, 6));
        m_dataDo->setDate(QDate(2025, 1, 13));
        m_obliczRoznice->click();
        // The adding group counts two weekdays with holidays skipped, so the picture shows that
        // option in use.
        m_liczbaDni->setValue(2);
        m_dodawanie->klasy[1]->setChecked(false);
        m_dodawanie->klasy[2]->setChecked(false);
        kontrolka<QCheckBox>(m_dodawanie->grupa, QStringLiteral("pomijaj święta (wolne)"))->setChecked(true);
        m_obliczDate->click();
        QVERIFY(m_s->grab().save(folder + QStringLiteral("/strona_kalkulator.png")));
    }
};

// Creates the application object and runs every private slot, with init and cleanup around each
// test.
QTEST_MAIN(TestStronaKalkulator)
#include "tst_gui_strona_kalkulator.moc"
