/*
 * Tests the panel that sets how long the black screen stays up, using a slider, and previews it
 * with a trial button. Panel gives PanelCzarnegoEkranu a real settings file, an
 * OknoCzarnegoEkranu, a Kurant and the fake clock, plus a guard that collects Blad texts instead
 * of showing dialogs. A slider position counts half-seconds: position n sets the black screen and
 * its closing timer to n × 500 ms, and the label shows n/2 seconds with a decimal comma. Values
 * out of range or not numeric are read as the slider ends up, and that position is what the file
 * holds afterwards.
 */
#include "Kontrolki.h"
#include "SrodowiskoBazy.h"
#include "core/Blad.h"
#include "reminders/okna/Kurant.h"
#include "reminders/okna/OknoCzarnegoEkranu.h"
#include "reminders/okna/PanelCzarnegoEkranu.h"
#include "settings/PlikIni.h"
#include "settings/Ustawienia.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

// Suwak czasu czarnego ekranu i przycisk próby na prawdziwym pliku ustawień.
class TestPanelCzarnegoEkranu : public QObject {
    Q_OBJECT

    struct Panel {
        SrodowiskoBazy s;
        OknoCzarnegoEkranu czarny;
        // Declared after s, which it reads its paths from, so s is already built.
        Kurant kurant{s.folder.sciezki()};
        QStringList bledy; // to, co strażnik pokazałby w okienku błędu
        // Declared last, so it is destroyed first, before the bledy list its guard writes to.
        std::unique_ptr<PanelCzarnegoEkranu> panel;

        explicit Panel(const QString& czasEkran = QStringLiteral("2")) {
            // Written before the panel exists, so the panel starts from this value.
            s.magazyn.ustawienia->ustaw(&Ustawienia::CzasEkran, czasEkran);
            panel = std::make_unique<PanelCzarnegoEkranu>(*s.magazyn.ustawienia, czarny, kurant, s.zegar,
                                                          [this](const std::function<void()>& akcja) {
                                                              try {
                                                                  akcja();
                                                              } catch (const Blad& b) {
                                                                  bledy.append(b.tekst());
                                                              }
                                                          });
        }
        // Kontrolki panelu i czarnego ekranu tak, jak znajduje je czytnik ekranu albo po nazwie obiektu.
        QSlider* suwak() const {
            return kontrolka<QSlider>(panel.get(), QStringLiteral("Czas wyświetlania czarnego ekranu"));
        }
        QLabel* opis() const { return podpisKontrolki(panel.get(), suwak()); }
        QPushButton* proba() const {
            return kontrolka<QPushButton>(panel.get(), QStringLiteral("Sprawdź czarny ekran"));
        }
        // The timers are found by object name: "zamykanie" for a normal showing, "zamykanieProby"
        // for a trial.
        const QTimer* licznik(const char* nazwa) const { return czarny.findChild<QTimer*>(QString::fromUtf8(nazwa)); }
        QString napis() const { return czarny.findChild<QLabel*>(QStringLiteral("napisGodziny"))->text(); }
        QString czasEkranWPliku() const {
            return PlikIni(s.folder.sciezki().dane(QStringLiteral("ustawienia.ini")))
                .czytajTekst(Ustawienia::SEKCJA, QStringLiteral("CzasEkran"), QString());
        }
    };

private slots:
    void start_ustawia_suwak_z_pliku_data() {
        QTest::addColumn<QString>("wPliku");
        QTest::addColumn<int>("pozycja");
        QTest::addColumn<QString>("sekundy");
        QTest::newRow("domyślnie") << QStringLiteral("2") << 2 << QStringLiteral("1");
        // Position 1 gives 500 ms, shown as 0,5 s.
        QTest::newRow("najkrócej") << QStringLiteral("1") << 1 << QStringLiteral("0,5");
        QTest::newRow("najdłużej") << QStringLiteral("10") << 10 << QStringLiteral("5");
        // 15 is above the slider's maximum, so it is clamped to 10, which is 5 s.
        QTest::newRow("ponad zakres") << QStringLiteral("15") << 10 << QStringLiteral("5");
        // Text that is not a number falls back to position 2, which is 1 s.
        QTest::newRow("nie liczba") << QStringLiteral("długo") << 2 << QStringLiteral("1");
    }
    void start_ustawia_suwak_z_pliku() {
        QFETCH(QString, wPliku);
        QFETCH(int, pozycja);
        QFETCH(QString, sekundy);
        Panel p(wPliku);
        QVERIFY(p.suwak() && p.opis());
        QCOMPARE(p.suwak()->value(), pozycja);
        QCOMPARE(p.opis()->text(),
                 QStringLiteral("Czas wyświetlania czarnego ekranu: ") + sekundy + QStringLiteral(" sek"));
        QCOMPARE(p.czarny.czasEkranu(), pozycja * 500);
        QCOMPARE(p.licznik("zamykanie")->interval(), pozycja * 500);
        // Wartość spoza suwaka nie zostaje w pliku: czyta się ją tak, jak stoi suwak.
        QCOMPARE(p.czasEkranWPliku(), QString::number(pozycja));
    }

    void ruch_suwaka_zmienia_czas_opis_i_plik() {
        Panel p;
        p.suwak()->setFocus();
        // One step to the right takes the slider from 2 to 3. That gives 1500 ms and a label of
        // 1,5 s, and "3" in memory and in the file.
        QTest::keyClick(p.suwak(), Qt::Key_Right);
        QCOMPARE(p.suwak()->value(), 3);
        QCOMPARE(p.opis()->text(), QStringLiteral("Czas wyświetlania czarnego ekranu: 1,5 sek"));
        QCOMPARE(p.licznik("zamykanie")->interval(), 1500);
        QCOMPARE(p.s.magazyn.ustawienia->CzasEkran, QStringLiteral("3"));
        QCOMPARE(p.czasEkranWPliku(), QStringLiteral("3"));
    }

    void nieudany_zapis_trafia_do_straznika() {
        Panel p;
        // Na miejscu pliku ustawień katalog: zapisu nie będzie także dla roota.
        const QString plik = p.s.folder.sciezki().dane(QStringLiteral("ustawienia.ini"));
        QVERIFY(QFile::remove(plik));
        QVERIFY(QDir().mkdir(plik));
        // Setting the value directly still triggers the save, which fails on the folder.
        p.suwak()->setValue(5);
        QCOMPARE(p.bledy.size(), 1);
        QVERIFY(p.bledy.first().contains(plik));
        // The failed save leaves the setting in memory unchanged.
        QCOMPARE(p.s.magazyn.ustawienia->CzasEkran, QStringLiteral("2"));
    }

    void proba_pokazuje_pelna_godzine_i_gra_kurant_mimo_wylaczonego() {
        // Position 1 makes the trial's closing timer 500 ms.
        Panel p(QStringLiteral("1"));
        QDir().mkpath(p.s.folder.sciezki().program(QStringLiteral("dzwieki")));
        QVERIFY(QFile::copy(QDir(FolderTestowy::folderProgramuZBudowy()).filePath(QStringLiteral("dzwieki/9.mp3")),
                            p.s.folder.sciezki().program(QStringLiteral("dzwieki/9.mp3"))));
        // Both hourly options are off, yet the trial must still show the screen and play the
        // chime.
        p.s.magazyn.ustawienia->ustaw(&Ustawienia::dzwiek_co_godzine, false);
        p.s.magazyn.ustawienia->ustaw(&Ustawienia::ekran_co_godzine, false);
        // At 9:37:12 the label shows the full hour as 9:00, and the chime for hour 9 is chosen.
        p.s.zegar.ustaw(chwila(QStringLiteral("2025-06-15 09:37:12")));

        QVERIFY(p.proba());
        QCOMPARE(p.proba()->text(), QStringLiteral("Sprawdź czarny ekran"));
        QTest::mouseClick(p.proba(), Qt::LeftButton);
        QVERIFY(p.czarny.isVisible());
        QCOMPARE(p.napis(), QStringLiteral("Godzina: 9:00"));
        QVERIFY(p.licznik("zamykanieProby")->isActive());
        QCOMPARE(p.licznik("zamykanieProby")->interval(), 500);
        QCOMPARE(p.kurant.ostatniPlik(), p.s.folder.sciezki().program(QStringLiteral("dzwieki/9.mp3")));
        // With a 500 ms timer, the window must be gone well within 3 s.
        QTRY_VERIFY_WITH_TIMEOUT(!p.czarny.isVisible(), 3000);
    }
};

QTEST_MAIN(TestPanelCzarnegoEkranu)
#include "tst_gui_panel_czarnego_ekranu.moc"
