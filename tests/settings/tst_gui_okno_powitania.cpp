/*
 * Checks the first-run welcome window in a temporary test environment. Its four checkboxes start
 * ticked, the first holds focus, and Zapisz is the default button. Each checkbox is found by its
 * label text and turned off either by Space or by the accessibility toggle action. The dialog is
 * then accepted with Return or dismissed with Esc. Results are read back from ustawienia.ini in
 * the data folder, from the autostart entry and from the in-memory settings, and no message may
 * have been shown.
 */
#include "Kontrolki.h"
#include "OknoTestowe.h"
#include "settings/PlikIni.h"
#include "settings/okna/OknoPowitania.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// These label texts double as lookup keys for kontrolka, so any change of wording in the window
// has to be mirrored here.
const QString START = QStringLiteral("Uruchamiaj program razem z systemem (czeka ukryty w zasobniku)");
const QString SPRAWDZANIE =
    QStringLiteral("Sprawdzaj przypomnienia przy starcie systemu i pokazuj nadchodzące zdarzenia");
const QString EKRAN = QStringLiteral("Co pełną godzinę zaciemniaj na chwilę cały ekran i pokazuj godzinę");
const QString DZWIEK = QStringLiteral("Co pełną godzinę odtwarzaj sygnał dźwiękowy");

} // namespace

// Powitanie przy pierwszym starcie: mówi, co program zrobi sam, i zapisuje to, co osoba wyłączy,
// w pliku ustawień i we wpisie autostartu; z klawiatury i przez czytnik ekranu tak samo jak myszą.
class TestOknoPowitania : public QObject {
    Q_OBJECT

    static QString wPliku(const OknoTestowe& t, const char* klucz) {
        // Reads a fresh PlikIni from disk on each call, so the check sees what was written rather
        // than a value held in memory; "<brak>" marks a missing key.
        return PlikIni(t.folder.sciezki().dane(QStringLiteral("ustawienia.ini")))
            .czytajTekst(QStringLiteral("Main"), QString::fromLatin1(klucz), QStringLiteral("<brak>"));
    }

private slots:
    void pokazujeStartoweUstawienia() {
        OknoTestowe t;
        OknoPowitania okno(t.kontekst);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QCOMPARE(okno.windowTitle(), QStringLiteral("Witaj w programie Kalendarz & Notulnik"));
        for (const QString& podpis : {START, SPRAWDZANIE, EKRAN, DZWIEK}) {
            QCheckBox* pole = kontrolka<QCheckBox>(&okno, podpis);
            QVERIFY2(pole, qPrintable(podpis));
            QVERIFY(pole->isChecked());
            // Cały podpis widać, nic nie jest ucięte.
            QVERIFY(pole->width() >= pole->sizeHint().width());
        }
        QVERIFY(kontrolka<QCheckBox>(&okno, START)->hasFocus());
        // Checked because wylaczoneZapisane saves with Return rather than with a click.
        QVERIFY(kontrolka<QPushButton>(&okno, QStringLiteral("Zapisz"))->isDefault());
        const QString folder = qEnvironmentVariable("NOTULNIK_ZRZUTY", QStringLiteral("/tmp"));
        // The screenshot is always written, to the folder in NOTULNIK_ZRZUTY or to /tmp when that
        // variable is unset.
        okno.grab().save(folder + QStringLiteral("/okno_powitania.png"));
    }

    // Wyłączenie z klawiatury (spacja) albo akcją dostępności, zapis Enterem.
    void wylaczoneZapisane_data() {
        QTest::addColumn<QStringList>("wylaczane");
        QTest::addColumn<bool>("czytnikEkranu");
        QTest::newRow("czarny ekran i dźwięk, klawiatura") << QStringList{EKRAN, DZWIEK} << false;
        QTest::newRow("start z systemem, czytnik ekranu") << QStringList{START} << true;
        QTest::newRow("wszystko, czytnik ekranu") << QStringList{START, SPRAWDZANIE, EKRAN, DZWIEK} << true;
        // The empty row saves with nothing changed, so every key must stay "Tak" and autostart
        // must remain on.
        QTest::newRow("nic") << QStringList{} << false;
    }
    void wylaczoneZapisane() {
        QFETCH(QStringList, wylaczane);
        QFETCH(bool, czytnikEkranu);
        OknoTestowe t;
        // Autostart is switched on first so that unticking the start box has an entry to remove.
        t.autostart.wlacz();
        OknoPowitania okno(t.kontekst);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        for (const QString& podpis : wylaczane) {
            QCheckBox* pole = kontrolka<QCheckBox>(&okno, podpis);
            if (czytnikEkranu) {
                QAccessibleInterface* dostep = QAccessible::queryAccessibleInterface(pole);
                // The toggle action flips the box without any mouse or key event, as a screen
                // reader would.
                dostep->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
            } else {
                // Focus is set as a keyboard user would have it before Space toggles the box.
                pole->setFocus();
                QTest::keyClick(pole, Qt::Key_Space);
            }
            QVERIFY(!pole->isChecked());
        }
        QTest::keyClick(&okno, Qt::Key_Return);
        QVERIFY(!okno.isVisible());
        // Maps each label to the value the file should hold: "Nie" for boxes turned off, "Tak"
        // otherwise. For example, the first row gives "Nie" for EKRAN and DZWIEK and "Tak" for the
        // other two.
        const auto oczekiwane = [&](const QString& podpis) {
            return wylaczane.contains(podpis) ? QStringLiteral("Nie") : QStringLiteral("Tak");
        };
        QCOMPARE(wPliku(t, "RunWindows"), oczekiwane(START));
        QCOMPARE(wPliku(t, "SprStart"), oczekiwane(SPRAWDZANIE));
        QCOMPARE(wPliku(t, "ekran_co_godzine"), oczekiwane(EKRAN));
        QCOMPARE(wPliku(t, "dzwiek_co_godzine"), oczekiwane(DZWIEK));
        // The autostart entry exists exactly when the start box was left ticked.
        QCOMPARE(t.autostart.jest(), !wylaczane.contains(START));
        // Ustawienia w pamięci idą za plikiem: czarny ekran o pełnej godzinie już nie przyjdzie.
        QCOMPARE(t.magazyn.ustawienia->ekran_co_godzine, !wylaczane.contains(EKRAN));
        // A successful save must show no message at all.
        QVERIFY(t.wiadomosci.pokazane().isEmpty());
    }

    // Zamknięcie bez zapisu (Esc) niczego nie zmienia.
    void escNiczegoNieZapisuje() {
        OknoTestowe t;
        OknoPowitania okno(t.kontekst);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QTest::keyClick(kontrolka<QCheckBox>(&okno, DZWIEK), Qt::Key_Space);
        QTest::keyClick(&okno, Qt::Key_Escape);
        QVERIFY(!okno.isVisible());
        // The value stays "Tak" even though the sound box was unticked, so Esc discards changes
        // that were not saved.
        QCOMPARE(wPliku(t, "dzwiek_co_godzine"), QStringLiteral("Tak"));
    }
};

QTEST_MAIN(TestOknoPowitania)
#include "tst_gui_okno_powitania.moc"
