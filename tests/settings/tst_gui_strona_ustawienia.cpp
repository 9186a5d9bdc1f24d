#include "OknoTestowe.h"
#include "core/Blad.h"
#include "settings/okna/PrzelacznikUstawienia.h"
#include "settings/okna/StronaUstawienia.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

// Strona "Ustawienia": każde pole zapisuje swój klucz od razu, błąd zapisu nie zostawia
// pola w stanie innym niż plik.
class TestStronaUstawienia : public QObject {
    Q_OBJECT

    static QString wPliku(OknoTestowe& o, const char* klucz) {
        return Ustawienia(o.folder.sciezki().dane(QStringLiteral("ustawienia.ini")))
            .INI.czytajTekst(Ustawienia::SEKCJA, QString::fromLatin1(klucz), QStringLiteral("brak"));
    }

private slots:
    void przelacznik_zapisuje_od_razu_data() {
        QTest::addColumn<int>("grupa"); // 0: przypominaj o, 1: pokazuj w kalendarzu
        QTest::addColumn<int>("pozycja");
        QTest::addColumn<QString>("klucz");
        QTest::newRow("imieniny w przypomnieniach") << 0 << 1 << "imieniny_przypomnienie";
        QTest::newRow("niedziele w przypomnieniach") << 0 << 5 << "niedziele_przypomnienie";
        QTest::newRow("urodziny w kalendarzu") << 1 << 0 << "urodziny_kalendarz";
        QTest::newRow("przypomnienia w kalendarzu") << 1 << 6 << "przypomnienie_kalendarz";
    }

    void przelacznik_zapisuje_od_razu() {
        QFETCH(int, grupa);
        QFETCH(int, pozycja);
        QFETCH(QString, klucz);
        OknoTestowe o;
        StronaUstawienia strona(o.kontekst);
        PrzelacznikUstawienia* pole = (grupa == 0 ? strona.przypominajO : strona.pokazujWKalendarzu)[pozycja];
        QVERIFY(pole->isChecked());
        pole->click();
        QCOMPARE(wPliku(o, klucz.toLatin1().constData()), QStringLiteral("Nie"));
        pole->click();
        pole->click();
        QCOMPARE(wPliku(o, klucz.toLatin1().constData()), QStringLiteral("Nie"));
        QVERIFY(o.wiadomosci.pokazane().isEmpty());
    }

    void przelaczniki_ogolne_i_ich_pola() {
        OknoTestowe o;
        StronaUstawienia strona(o.kontekst);
        strona.CheckBoxEkran->click();
        strona.CheckBoxSprZmiana->click();
        QVERIFY(!o.magazyn.ustawienia->ekran_co_godzine);
        QVERIFY(!o.magazyn.ustawienia->stSprZmiana);
        QCOMPARE(wPliku(o, "ekran_co_godzine"), QStringLiteral("Nie"));
        QCOMPARE(wPliku(o, "SprZmiana"), QStringLiteral("Nie"));
        // Autostart: odznaczenie usuwa wpis, zaznaczenie zapisuje go z powrotem.
        o.autostart.wlacz();
        strona.CheckBoxRunWindows->click();
        QVERIFY(!o.autostart.jest());
        QCOMPARE(wPliku(o, "RunWindows"), QStringLiteral("Nie"));
        strona.CheckBoxRunWindows->click();
        QVERIFY(o.autostart.jest());
    }

    void odmowa_zapisu_cofa_pole_i_pokazuje_blad() {
        OknoTestowe o;
        StronaUstawienia strona(o.kontekst);
        // Folder w miejscu pliku ustawień: każdy zapis zostaje odrzucony.
        const QString plik = o.folder.sciezki().dane(QStringLiteral("ustawienia.ini"));
        QFile::remove(plik);
        QVERIFY(QDir().mkdir(plik));
        strona.CheckBoxDzwiek->click();
        QVERIFY(strona.CheckBoxDzwiek->isChecked());
        QVERIFY(o.magazyn.ustawienia->dzwiek_co_godzine);
        QCOMPARE(o.wiadomosci.pokazane().size(), 1);
        QVERIFY(o.wiadomosci.pokazane().first().tresc.contains(QStringLiteral("Unable to write to")));
    }

    void baza_imienin_i_odswiezenie_przy_otwarciu() {
        OknoTestowe o;
        StronaUstawienia strona(o.kontekst);
        QVERIFY(strona.bazaImienin[2]->isChecked());
        strona.bazaImienin[0]->click();
        QCOMPARE(wPliku(o, "baza"), QStringLiteral("baza_1"));
        // Zmiana spoza strony (np. przy starcie) widoczna po otwarciu strony.
        o.magazyn.ustawienia->ustaw(&Ustawienia::stStartUkryj, false);
        QVERIFY(strona.CheckBoxUkryj->isChecked());
        strona.otworz();
        QVERIFY(!strona.CheckBoxUkryj->isChecked());
    }

    // Podpisy mówią o systemie, na którym program działa, bez nazwy cudzego systemu.
    void podpisy_bez_nazwy_systemu() {
        OknoTestowe o;
        StronaUstawienia strona(o.kontekst);
        QCOMPARE(strona.CheckBoxRunWindows->text(),
                 QStringLiteral("Uruchamiaj program Notulnik wraz ze startem systemu"));
        QCOMPARE(strona.CheckBoxUkryj->text(),
                 QStringLiteral("Ukryj program Notulnik po uruchomieniu podczas startu systemu"));
        QCOMPARE(strona.CheckBoxSprStart->text(), QStringLiteral("Sprawdzaj przypomnienia podczas startu systemu"));
        QCOMPARE(strona.CheckBoxSprWznowienie->text(),
                 QStringLiteral("Sprawdzaj przypomnienia podczas wznawiania systemu"));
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

    // Otwarcie strony daje znać grupom dokładanym z zewnątrz (np. godzinom przypomnień).
    void otwarcie_strony_oglaszane() {
        OknoTestowe o;
        StronaUstawienia strona(o.kontekst);
        QSignalSpy otwarta(&strona, &StronaUstawienia::otwarta);
        strona.otworz();
        QCOMPARE(otwarta.count(), 1);
    }
};

QTEST_MAIN(TestStronaUstawienia)
#include "tst_gui_strona_ustawienia.moc"
