#include "Kontrolki.h"
#include "OknoTestowe.h"
#include "calendar/okna/StronaImieniny.h"
#include "gui/Wyglad.h"
#include "settings/okna/StronaUstawienia.h"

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
    std::unique_ptr<StronaImieniny> m_strona;
    QLineEdit* m_imie = nullptr;
    QPushButton* m_szukaj = nullptr;
    QListWidget* m_wyniki = nullptr;
    QPushButton* m_dodaj = nullptr;

    static QRadioButton* przyciskBazy(const QWidget* strona, int numer) {
        return kontrolka<QRadioButton>(strona, QStringLiteral("Szukaj w bazie %1").arg(numer));
    }

    void szukaj(int numer, const QString& imie) {
        przyciskBazy(m_strona.get(), numer)->click();
        m_imie->setText(imie);
        m_szukaj->click();
    }

    QStringList linie() const {
        QStringList wynik;
        for (int i = 0; i < m_wyniki->count(); ++i) {
            wynik << m_wyniki->item(i)->text();
        }
        return wynik;
    }

    int zaznaczona() const {
        for (int i = 0; i < 3; ++i) {
            if (przyciskBazy(m_strona.get(), i + 1)->isChecked()) {
                return i + 1;
            }
        }
        return 0;
    }

private slots:
    void initTestCase() { Wyglad::zastosuj(*qApp); }
    void init() {
        m_t = std::make_unique<OknoTestowe>();
        m_strona = std::make_unique<StronaImieniny>(m_t->kontekst);
        m_imie = kontrolka<QLineEdit>(m_strona.get(), QStringLiteral("Wpisz imię"));
        m_szukaj = kontrolka<QPushButton>(m_strona.get(), QStringLiteral("Szukaj"));
        m_wyniki = kontrolka<QListWidget>(m_strona.get(), QStringLiteral("Wyniki wyszukiwania"));
        m_dodaj = kontrolka<QPushButton>(m_strona.get(), QStringLiteral("Dodaj imieniny wybranego dnia"));
        QVERIFY(m_imie && m_szukaj && m_wyniki && m_dodaj);
        for (int i = 1; i <= 3; ++i) {
            QVERIFY(przyciskBazy(m_strona.get(), i));
        }
    }
    void cleanup() {
        m_strona.reset();
        m_t.reset();
    }

    void szukanie_data() {
        QTest::addColumn<int>("baza");
        QTest::addColumn<QString>("imie");
        QTest::addColumn<QStringList>("oczekiwane");
        const QStringList barbara{"20 Wrzesień", "4 Grudzień"};
        const QStringList lukasz{"17 Luty", "22 Kwiecień", "10 Wrzesień", "18 Październik", "31 Październik"};
        QTest::newRow("baza 1: Barbara") << 1 << "Barbara" << barbara;
        QTest::newRow("baza 2: Barbary") << 2 << "Barbary" << barbara;
        QTest::newRow("baza 3: barbary") << 3 << "barbary" << barbara;
        QTest::newRow("baza 1: łukasz małymi, pięć dni") << 1 << "łukasz" << lukasz;
        QTest::newRow("baza 2: łukasza małymi") << 2 << "łukasza" << lukasz;
        QTest::newRow("baza 3: ŁUKASZA wielkimi") << 3 << "ŁUKASZA" << lukasz;
        QTest::newRow("baza 1: część imienia łapie też Walentynę")
            << 1 << "walenty" << QStringList{"14 Luty", "25 Lipiec"};
        QTest::newRow("baza 1: nagłówek pliku miesiąca to dzień 0") << 1 << "styczeń" << QStringList{"0 Styczeń"};
        QTest::newRow("baza 3: nagłówek pliku miesiąca to dzień 0") << 3 << "LUTY" << QStringList{"0 Luty"};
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
        QCOMPARE(m_wyniki->currentRow(), oczekiwane.isEmpty() ? -1 : 0);
        QCOMPARE(m_dodaj->isEnabled(), !oczekiwane.isEmpty());
        QVERIFY(m_t->wiadomosci.pokazane().isEmpty());
    }

    // Enter szuka; inne klawisze tylko przestawiają "Dodaj" (puste pole albo pusta lista: wyłączony).
    void enter_i_regula_przycisku_dodaj() {
        przyciskBazy(m_strona.get(), 1)->click();
        QVERIFY(!m_dodaj->isEnabled());
        QTest::keyClicks(m_imie, QStringLiteral("barbara"));
        QVERIFY(linie().isEmpty());
        QVERIFY(!m_dodaj->isEnabled());
        QTest::keyClick(m_imie, Qt::Key_Return);
        QCOMPARE(linie().size(), 2);
        QVERIFY(m_dodaj->isEnabled());
        m_imie->selectAll();
        QTest::keyClick(m_imie, Qt::Key_Backspace);
        QCOMPARE(linie().size(), 2);
        QVERIFY(!m_dodaj->isEnabled());
        QTest::keyClicks(m_imie, QStringLiteral("zzz"));
        QVERIFY(m_dodaj->isEnabled());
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
        QTest::newRow("nieznana wartość: żadna") << "baza_9" << 0;
    }

    // Przy starcie (konstruktor) i po wyborze na stronie ustawień (ustawBaze).
    void baza_wedlug_ustawienia() {
        QFETCH(QString, baza);
        QFETCH(int, numer);
        m_t->magazyn.ustawienia->baza_ = baza;
        StronaImieniny strona(m_t->kontekst);
        m_strona->ustawBaze(baza);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(przyciskBazy(&strona, i + 1)->isChecked(), i + 1 == numer);
        }
        QCOMPARE(zaznaczona(), numer);
        // Bez zaznaczonej bazy szukanie nic nie znajduje i nie zgłasza błędu.
        m_imie->setText(QStringLiteral("Barbara"));
        m_szukaj->click();
        QCOMPARE(linie().isEmpty(), numer != 1);
        QVERIFY(m_t->wiadomosci.pokazane().isEmpty());
    }

    void strona_ustawien_podaje_wybrana_baze_a_wybor_tutaj_nie_jest_zapisywany() {
        StronaUstawienia ustawienia(m_t->kontekst);
        QSignalSpy wybrana(&ustawienia, &StronaUstawienia::bazaImieninWybrana);
        kontrolka<QRadioButton>(&ustawienia, QStringLiteral("Baza imienin 2"))->click();
        QCOMPARE(wybrana.size(), 1);
        QCOMPARE(wybrana.first().first().toString(), QStringLiteral("baza_2"));
        m_strona->ustawBaze(wybrana.first().first().toString());
        QCOMPARE(zaznaczona(), 2);

        przyciskBazy(m_strona.get(), 1)->click();
        QCOMPARE(m_t->magazyn.ustawienia->baza_, QStringLiteral("baza_2"));
        const Ustawienia zPliku(m_t->folder.sciezki().dane(QStringLiteral("ustawienia.ini")));
        QCOMPARE(zPliku.INI.czytajTekst(Ustawienia::SEKCJA, QStringLiteral("baza"), QString()),
                 QStringLiteral("baza_2"));
    }

    void zly_plik_bazy_data() {
        QTest::addColumn<int>("baza");
        QTest::addColumn<QString>("plik");
        QTest::addColumn<bool>("folderZamiastPliku");
        QTest::addColumn<QStringList>("przedBledem");
        QTest::newRow("brak pliku maja w bazie 3")
            << 3 << "imieniny/moje/5.txt" << false << QStringList{"17 Luty", "22 Kwiecień"};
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
        QVERIFY(QFile::remove(sciezka));
        if (folderZamiastPliku) {
            QVERIFY(QDir().mkdir(sciezka));
        }
        szukaj(baza, baza == 1 ? QStringLiteral("łukasz") : QStringLiteral("łukasza"));
        QCOMPARE(linie(), przedBledem);
        QCOMPARE(m_dodaj->isEnabled(), !przedBledem.isEmpty());
        QCOMPARE(m_t->wiadomosci.pokazane().size(), 1);
        const QString tresc = m_t->wiadomosci.pokazane().first().tresc;
        QVERIFY2(tresc.contains(QStringLiteral("bazy imienin %1").arg(baza)), qPrintable(tresc));
        QVERIFY2(tresc.contains(sciezka), qPrintable(tresc));
    }

    // Zrzut do obejrzenia, tylko na życzenie (NOTULNIK_ZRZUTY=folder).
    void zrzut() {
        const QString folder = qEnvironmentVariable("NOTULNIK_ZRZUTY");
        if (folder.isEmpty()) {
            QSKIP("bez NOTULNIK_ZRZUTY");
        }
        m_strona->resize(Wyglad::zProjektu(970), Wyglad::zProjektu(720));
        szukaj(1, QStringLiteral("łukasz"));
        QVERIFY(m_strona->grab().save(folder + QStringLiteral("/strona_imieniny.png")));
    }
};

QTEST_MAIN(TestStronaImieniny)
#include "tst_gui_strona_imieniny.moc"
