#include "OknoTestowe.h"
#include "gui/Wyglad.h"
#include "calendar/okna/StronaKalkulator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <limits>

namespace {

const QDate DZIS(2025, 3, 12);
constexpr int NAJWIECEJ = std::numeric_limits<int>::max();
constexpr int NAJMNIEJ = std::numeric_limits<int>::min();

// Klasy dni jako tekst kolumny tabeli: "PSN" = powszednie, soboty, niedziele; "-" = żadna.
void zaznacz(const QString& klasy, QCheckBox* powszednie, QCheckBox* soboty, QCheckBox* niedziele) {
    powszednie->setChecked(klasy.contains(u'P'));
    soboty->setChecked(klasy.contains(u'S'));
    niedziele->setChecked(klasy.contains(u'N'));
}

QStringList liczby(const QLabel* powszednie, const QLabel* soboty, const QLabel* niedziele) {
    return {powszednie->text(), soboty->text(), niedziele->text()};
}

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

private slots:
    void initTestCase() { Wyglad::zastosuj(*qApp); }
    void init() {
        m_t = std::make_unique<OknoTestowe>();
        m_t->zegar.ustaw(QDateTime(DZIS, QTime(23, 59)));
        m_s = std::make_unique<StronaKalkulator>(m_t->kontekst);
    }
    void cleanup() {
        m_s.reset();
        m_t.reset();
    }

    void start_na_dzis_i_wartosci_poczatkowe() {
        for (const QDateEdit* pole : {m_s->od_, m_s->do_, m_s->data, m_s->data_wynik}) {
            QCOMPARE(pole->date(), DZIS);
        }
        for (const QCheckBox* pole : {m_s->licz_powszednie, m_s->licz_soboty, m_s->licz_niedziele,
                                      m_s->wliczaj_powszednie, m_s->wliczaj_soboty, m_s->wliczaj_niedziele}) {
            QVERIFY(pole->isChecked());
        }
        QCOMPARE(m_s->DniWynik->text(), QStringLiteral("0"));
        QVERIFY(m_s->DniWynik->isReadOnly());
        QCOMPARE(liczby(m_s->powszednie, m_s->soboty, m_s->niedziele), oczekiwaneLiczby(0, 0, 0));
        QCOMPARE(liczby(m_s->powszednie2, m_s->soboty2, m_s->niedziele2), oczekiwaneLiczby(0, 0, 0));
        QCOMPARE(m_s->operacja->currentText(), QStringLiteral("Dodaj dni:"));
        QCOMPARE(m_s->operacja->itemText(1), QStringLiteral("Odejmij dni:"));
        // Liczba dni bez własnych granic.
        QCOMPARE(m_s->DodajDni->minimum(), NAJMNIEJ);
        QCOMPARE(m_s->DodajDni->maximum(), NAJWIECEJ);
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
        QTest::newRow("poniedziałek do poniedziałku") << poniedzialek << nastepny << "PSN" << 5 << 1 << 1;
        QTest::newRow("daty odwrotnie") << nastepny << poniedzialek << "PSN" << 5 << 1 << 1;
        QTest::newRow("nic nie zaznaczone") << poniedzialek << nastepny << "-" << 0 << 0 << 0;
        QTest::newRow("tylko powszednie") << poniedzialek << nastepny << "P" << 5 << 0 << 0;
        QTest::newRow("tylko soboty, dwa tygodnie") << poniedzialek << QDate(2025, 1, 20) << "S" << 0 << 2 << 0;
        QTest::newRow("tylko niedziele, dwa tygodnie") << poniedzialek << QDate(2025, 1, 20) << "N" << 0 << 0 << 2;
        QTest::newRow("ta sama data") << poniedzialek << poniedzialek << "PSN" << 0 << 0 << 0;
        QTest::newRow("cały rok 2025") << QDate(2025, 1, 1) << QDate(2026, 1, 1) << "PSN" << 261 << 52 << 52;
    }

    void roznica() {
        QFETCH(QDate, od);
        QFETCH(QDate, do_);
        QFETCH(QString, klasy);
        QFETCH(int, w);
        QFETCH(int, s);
        QFETCH(int, n);
        m_s->od_->setDate(od);
        m_s->do_->setDate(do_);
        zaznacz(klasy, m_s->licz_powszednie, m_s->licz_soboty, m_s->licz_niedziele);
        m_s->oblicz->click();
        QCOMPARE(m_s->DniWynik->text(), QString::number(w + s + n));
        QCOMPARE(liczby(m_s->powszednie, m_s->soboty, m_s->niedziele), oczekiwaneLiczby(w, s, n));
        // Druga grupa nietknięta.
        QCOMPARE(liczby(m_s->powszednie2, m_s->soboty2, m_s->niedziele2), oczekiwaneLiczby(0, 0, 0));
    }

    void dodawanie_data() {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<int>("operacja");
        QTest::addColumn<int>("ile");
        QTest::addColumn<QString>("klasy");
        QTest::addColumn<QDate>("wynik");
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("s");
        QTest::addColumn<int>("n");
        const QDate piatek(2025, 1, 3);
        const QDate poniedzialek(2025, 1, 6);
        QTest::newRow("piątek + 1 powszedni: wynik w sobotę")
            << piatek << 0 << 1 << "P" << QDate(2025, 1, 4) << 1 << 0 << 0;
        QTest::newRow("piątek + 2 powszednie: przez weekend")
            << piatek << 0 << 2 << "P" << QDate(2025, 1, 7) << 2 << 0 << 0;
        QTest::newRow("poniedziałek - 1 powszedni: wynik w niedzielę")
            << poniedzialek << 1 << 1 << "P" << QDate(2025, 1, 5) << 1 << 0 << 0;
        QTest::newRow("poniedziałek - 2 powszednie: przez weekend")
            << poniedzialek << 1 << 2 << "P" << QDate(2025, 1, 2) << 2 << 0 << 0;
        QTest::newRow("poniedziałek - 2 soboty") << poniedzialek << 1 << 2 << "S" << QDate(2024, 12, 27) << 0 << 2 << 0;
        QTest::newRow("piątek + 3 niedziele") << piatek << 0 << 3 << "N" << QDate(2025, 1, 20) << 0 << 0 << 3;
        QTest::newRow("piątek + 7 wszystkich") << piatek << 0 << 7 << "PSN" << QDate(2025, 1, 10) << 5 << 1 << 1;
        QTest::newRow("nic nie zaznaczone: dziś") << piatek << 0 << 5 << "-" << DZIS << 0 << 0 << 0;
        QTest::newRow("zero dni") << piatek << 0 << 0 << "PSN" << piatek << 0 << 0 << 0;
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
        m_s->data->setDate(start);
        m_s->operacja->setCurrentIndex(operacja);
        m_s->DodajDni->setValue(ile);
        QCOMPARE(m_s->DodajDni->value(), ile);
        zaznacz(klasy, m_s->wliczaj_powszednie, m_s->wliczaj_soboty, m_s->wliczaj_niedziele);
        m_s->oblicz2->click();
        QCOMPARE(m_s->data_wynik->date(), wynik);
        QCOMPARE(liczby(m_s->powszednie2, m_s->soboty2, m_s->niedziele2), oczekiwaneLiczby(w, s, n));
        QCOMPARE(m_s->DniWynik->text(), QStringLiteral("0"));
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
        m_s->operacja->setCurrentIndex(operacja);
        m_s->DodajDni->setValue(NAJWIECEJ);
        m_s->oblicz2->click();
        QCOMPARE(m_s->data_wynik->date(), wynik);
        // Pola dat pokażą każdy wynik: ich zakres to zakres obliczeń.
        QCOMPARE(operacja == 0 ? m_s->data->maximumDate() : m_s->data->minimumDate(), wynik);
        int razem = 0;
        for (const QLabel* l : {m_s->powszednie2, m_s->soboty2, m_s->niedziele2}) {
            razem += l->text().section(u' ', -1).toInt();
        }
        QCOMPARE(razem, std::abs(DZIS.daysTo(wynik)));
        QVERIFY(m_t->wiadomosci.pokazane().isEmpty());
    }

    // Zrzut do obejrzenia, tylko na życzenie (NOTULNIK_ZRZUTY=folder).
    void zrzut() {
        const QString folder = qEnvironmentVariable("NOTULNIK_ZRZUTY");
        if (folder.isEmpty()) {
            QSKIP("bez NOTULNIK_ZRZUTY");
        }
        m_s->resize(Wyglad::zProjektu(970), Wyglad::zProjektu(720));
        m_s->od_->setDate(QDate(2025, 1, 6));
        m_s->do_->setDate(QDate(2025, 1, 13));
        m_s->oblicz->click();
        m_s->DodajDni->setValue(2);
        m_s->wliczaj_soboty->setChecked(false);
        m_s->wliczaj_niedziele->setChecked(false);
        m_s->oblicz2->click();
        QVERIFY(m_s->grab().save(folder + QStringLiteral("/strona_kalkulator.png")));
    }
};

QTEST_MAIN(TestStronaKalkulator)
#include "tst_gui_strona_kalkulator.moc"
