/*
 * Tests the full-hour step of TaktGodzinowy wired to the real chime, the black-screen window and
 * that window's closing timer. Each data row sets the sound and screen switches and decides
 * whether the chime files are copied into the program folder and whether the player module is left
 * in place. It then moves the clock from a few seconds before the hour to just after it and runs
 * one tick. The test checks which file played, the hour label on the screen, that the user-hour
 * check still ran, and that the closing timer hides the window. NagrywaczKurantu records chime
 * states for the case without the module.
 */
#include "NagrywaczKurantu.h"
#include "SrodowiskoBazy.h"
#include "reminders/TaktGodzinowy.h"
#include "reminders/okna/Kurant.h"
#include "reminders/okna/OknoCzarnegoEkranu.h"
#include "reminders/okna/SygnalGodzinowy.h"
#include "settings/Ustawienia.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

// Pełna godzina w takcie: kurant tej godziny, czarny ekran z godziną, licznik zamykania.
class TestSygnalGodzinowy : public QObject {
    Q_OBJECT

private slots:
    void pelna_godzina_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("tykniecie");
        QTest::addColumn<bool>("dzwiek");
        QTest::addColumn<bool>("ekran");
        QTest::addColumn<bool>("jestKurant");
        QTest::addColumn<bool>("jestModul"); // moduł odtwarzacza w folderze programu
        QTest::addColumn<QString>("kurant"); // pusty: nic nie gra
        QTest::addColumn<QString>("napis");  // pusty: ekran się nie pokazuje
        QTest::newRow("14:00, oba włączone")
            << "2025-06-15 13:59:55"
            << "2025-06-15 14:00:03" << true << true << true << true << "dzwieki/14.mp3"
            << "Godzina: 14:00";
        QTest::newRow("bez dźwięku, z ekranem") << "2025-06-15 13:59:55"
                                                << "2025-06-15 14:00:03" << false << true << true << true << ""
                                                << "Godzina: 14:00";
        QTest::newRow("z dźwiękiem, bez ekranu")
            << "2025-06-15 13:59:55"
            << "2025-06-15 14:00:03" << true << false << true << true << "dzwieki/14.mp3"
            << "";
        // Midnight is labelled "0:00" without a leading zero and plays 0.mp3, across a change of
        // date.
        QTest::newRow("północ") << "2025-06-14 23:59:55"
                                << "2025-06-15 00:00:08" << true << true << true << true << "dzwieki/0.mp3"
                                << "Godzina: 0:00";
        // Without the copied files no player is created and no file is recorded, while the screen
        // still shows.
        QTest::newRow("brak pliku kurantu") << "2025-06-15 13:59:55"
                                            << "2025-06-15 14:00:03" << true << true << false << true << ""
                                            << "Godzina: 14:00";
        // Bez modułu kurant milczy, a ekran, sprawdzenie i licznik idą jak zawsze.
        QTest::newRow("brak modułu odtwarzacza")
            << "2025-06-15 13:59:55"
            << "2025-06-15 14:00:03" << true << true << true << false << "dzwieki/14.mp3"
            << "Godzina: 14:00";
    }
    void pelna_godzina() {
        QFETCH(QString, start);
        QFETCH(QString, tykniecie);
        QFETCH(bool, dzwiek);
        QFETCH(bool, ekran);
        QFETCH(bool, jestKurant);
        QFETCH(bool, jestModul);
        QFETCH(QString, kurant);
        QFETCH(QString, napis);

        SrodowiskoBazy s;
        const Sciezki& sciezki = s.folder.sciezki();
        // The sound folder is always created, so the rows without files test missing files and not
        // a missing folder.
        QDir().mkpath(sciezki.program(QStringLiteral("dzwieki")));
        if (jestKurant) {
            // Copies the files for both hours that the rows use, 0 and 14.
            for (int g : {0, 14}) {
                const QString nazwa = QStringLiteral("dzwieki/%1.mp3").arg(g);
                QVERIFY(
                    QFile::copy(QDir(FolderTestowy::folderProgramuZBudowy()).filePath(nazwa), sciezki.program(nazwa)));
            }
        }
        if (!jestModul) {
            QVERIFY(QFile::remove(sciezki.program(QStringLiteral("moduly"))));
        }
        s.magazyn.ustawienia->ustaw(&Ustawienia::dzwiek_co_godzine, dzwiek);
        s.magazyn.ustawienia->ustaw(&Ustawienia::ekran_co_godzine, ekran);
        // The clock is set before TaktGodzinowy is built, so the takt starts before the hour and
        // the later tick crosses it.
        s.zegar.ustaw(chwila(start));

        OknoCzarnegoEkranu czarny;
        czarny.ustawCzasEkran(500);
        Kurant dzwieki(sciezki);
        NagrywaczKurantu nagrywacz(dzwieki);
        QStringList sprawdzenia;
        // Kroki godzinowe takie, jakie program podaje wyzwalaczom przypomnień.
        Przypomnienia::Godzinowe godzinowe = sygnalGodzinowy(czarny, dzwieki, s.zegar);
        // The first action is left empty; the check action only records its reason, so the test
        // can confirm that the check was requested.
        TaktGodzinowy::Dzialania dzialania{{},
                                           godzinowe.kurant,
                                           godzinowe.czarnyEkran,
                                           [&](const QString& powod) { sprawdzenia.append(powod); },
                                           godzinowe.uruchomZamykanieEkranu};
        // Both hours that the rows cross are also user check hours, so every row should record a
        // check.
        const QStringList godziny{QStringLiteral("00:00"), QStringLiteral("14:00")};
        TaktGodzinowy takt(s.zegar, *s.magazyn.ustawienia, godziny, dzialania);

        s.zegar.ustaw(chwila(tykniecie));
        // The tick must report that it handled something.
        QVERIFY(takt.obsluzTakt());

        QCOMPARE(dzwieki.maOdtwarzacz(), !kurant.isEmpty());
        QCOMPARE(dzwieki.ostatniPlik(), kurant.isEmpty() ? QString() : sciezki.program(kurant));
        QCOMPARE(czarny.isVisible(), !napis.isEmpty());
        if (!napis.isEmpty()) {
            QCOMPARE(czarny.findChild<QLabel*>(QStringLiteral("napisGodziny"))->text(), napis);
        }
        // Reszta taktu idzie dalej: sprawdzenie godzin użytkownika i licznik zamykania.
        QVERIFY(!sprawdzenia.isEmpty());
        const QTimer* zamykanie = czarny.findChild<QTimer*>(QStringLiteral("zamykanie"));
        QVERIFY(zamykanie && zamykanie->isActive());
        // Waits up to 3000 ms for the closing timer to hide the window and stop.
        QTRY_VERIFY_WITH_TIMEOUT(!czarny.isVisible() && !zamykanie->isActive(), 3000);
        if (!jestModul) {
            // Polls with the default timeout until the recorder's last state for the 14.mp3 path
            // is BrakPliku.
            QTRY_VERIFY(nagrywacz.ostatni(QStringLiteral("/dzwieki/14.mp3"), StanKurantu::BrakPliku));
            QCOMPARE(nagrywacz.stany.last().blad, BladKurantu::BrakModulu);
        }
    }
};

QTEST_MAIN(TestSygnalGodzinowy)
#include "tst_gui_sygnal_godzinowy.moc"
