/*
 * Plays hourly chimes through Kurant in a temporary program folder, while NagrywaczKurantu records
 * each state it reports. A missing file must leave Kurant without a player, and the real chime
 * must reach its end at full volume with no error. An empty, non-audio or truncated file is
 * reported but does not stop the next chime. A missing or invalid module yields BrakModulu states
 * and opens no top-level window. FolderDzwiekow always copies the built chime for hour 6, so every
 * test has one good file to play after a broken one.
 */
#include "FolderTestowy.h"
#include "NagrywaczKurantu.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Kurant na prawdziwym odtwarzaczu (bez karty dźwiękowej GStreamer gra do pustego wyjścia).
class TestKurant : public QObject {
    Q_OBJECT

    // Folder programu z podfolderem "dzwieki" i modułami z budowy; godzina 6 zawsze z prawdziwym kurantem.
    struct FolderDzwiekow {
        QTemporaryDir katalog;
        // Initialised from katalog, so it must stay declared after katalog. The program folder is
        // the temporary folder itself, and the data folder is its "dane" subfolder.
        Sciezki sciezki = Sciezki::zFolderow(katalog.path(), katalog.filePath(QStringLiteral("dane")));

        explicit FolderDzwiekow(bool zModulami = true) {
            QDir(katalog.path()).mkpath(QStringLiteral("dzwieki"));
            QFile::copy(kurantZBudowy(6), sciezki.program(QStringLiteral("dzwieki/6.mp3")));
            if (zModulami) {
                // Passing false leaves the program folder without modules, for the tests of that
                // case.
                FolderTestowy::dolaczModuly(katalog.path());
            }
        }
        void zapisz(int godzina, const QByteArray& bajty) {
            QFile f(sciezki.program(QStringLiteral("dzwieki/%1.mp3").arg(godzina)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bajty);
        }
    };

    static QString kurantZBudowy(int godzina) {
        return QDir(FolderTestowy::folderProgramuZBudowy()).filePath(QStringLiteral("dzwieki/%1.mp3").arg(godzina));
    }

    static QByteArray plikKurantu(int godzina) {
        QFile f(kurantZBudowy(godzina));
        // An empty array when the built file cannot be opened.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void brak_pliku_to_cisza_bez_odtwarzacza() {
        FolderDzwiekow f;
        Kurant kurant(f.sciezki);
        // Hour 3 has no file, so no player is ever created.
        kurant.zagraj(3);
        QVERIFY(!kurant.maOdtwarzacz());
    }

    void prawdziwy_kurant_gra_do_konca_na_pelnej_glosnosci() {
        FolderDzwiekow f;
        Kurant kurant(f.sciezki);
        NagrywaczKurantu n(kurant);
        kurant.zagraj(6);
        QVERIFY(kurant.maOdtwarzacz());
        // Waits up to 15 s until the last recorded state is the end of hour 6's file.
        QTRY_VERIFY_WITH_TIMEOUT(n.ostatni(QStringLiteral("/dzwieki/6.mp3"), StanKurantu::Koniec), 15000);
        for (const NagrywaczKurantu::Stan& s : std::as_const(n.stany)) {
            QCOMPARE(s.blad, BladKurantu::Brak);
            // Every recorded state, not only the last, must show no error and a volume of exactly
            // 1.0.
            QCOMPARE(s.glosnosc, 1.0f);
        }
    }

    void zepsuty_kurant_jest_pomijany_a_nastepny_gra_data() {
        QTest::addColumn<QByteArray>("bajty");
        QTest::addColumn<StanKurantu>("stan");
        QTest::newRow("pusty plik") << QByteArray() << StanKurantu::Zepsuty;
        QTest::newRow("tekst zamiast dźwięku")
            << QByteArray("to nie jest kurant\n").repeated(50) << StanKurantu::Zepsuty;
        // Ucięty gra tyle, ile ma.
        QTest::newRow("ucięty w połowie") << plikKurantu(14).left(300) << StanKurantu::Koniec;
    }
    void zepsuty_kurant_jest_pomijany_a_nastepny_gra() {
        QFETCH(QByteArray, bajty);
        QFETCH(StanKurantu, stan);
        FolderDzwiekow f;
        f.zapisz(5, bajty);
        Kurant kurant(f.sciezki);
        NagrywaczKurantu n(kurant);
        // The broken file only shows up in the recorded states.
        kurant.zagraj(5); // nie rzuca i nie pyta
        QTRY_VERIFY_WITH_TIMEOUT(n.ostatni(QStringLiteral("/dzwieki/5.mp3"), stan), 15000);

        // The same Kurant must still play the good file after the failure.
        kurant.zagraj(6);
        QTRY_VERIFY_WITH_TIMEOUT(n.ostatni(QStringLiteral("/dzwieki/6.mp3"), StanKurantu::Koniec), 15000);
        QCOMPARE(n.stany.last().blad, BladKurantu::Brak);
    }

    // Bez modułu albo z zepsutym modułem kurant milczy: żadnych okienek, tylko stan, i bez ponownego ładowania.
    void bez_modulu_cisza_bez_okienek_data() {
        QTest::addColumn<QByteArray>("modul"); // pusty: brak pliku modułu
        QTest::newRow("brak modułu") << QByteArray();
        QTest::newRow("moduł nie jest biblioteką") << QByteArray("to nie jest biblioteka\n");
    }
    void bez_modulu_cisza_bez_okienek() {
        QFETCH(QByteArray, modul);
        FolderDzwiekow f(false);
        if (!modul.isEmpty()) {
            // A non-empty byte array becomes moduly/kurant.so. An empty one leaves no module file
            // at all.
            QDir(f.katalog.path()).mkpath(QStringLiteral("moduly"));
            QFile plik(f.sciezki.program(QStringLiteral("moduly/kurant.so")));
            QVERIFY(plik.open(QIODevice::WriteOnly));
            plik.write(modul);
        }
        QFile::copy(kurantZBudowy(7), f.sciezki.program(QStringLiteral("dzwieki/7.mp3")));
        Kurant kurant(f.sciezki);
        NagrywaczKurantu n(kurant);
        kurant.zagraj(6);
        kurant.zagraj(7);
        // Both requests are recorded even without a working module. A player exists, yet each
        // state carries BrakModulu.
        QTRY_COMPARE_WITH_TIMEOUT(n.stany.size(), 2, 15000);
        QVERIFY(kurant.maOdtwarzacz());
        QVERIFY(n.stany[0].plik.endsWith(QStringLiteral("/dzwieki/6.mp3")));
        QVERIFY(n.stany[1].plik.endsWith(QStringLiteral("/dzwieki/7.mp3")));
        for (const NagrywaczKurantu::Stan& s : std::as_const(n.stany)) {
            QCOMPARE(s.blad, BladKurantu::BrakModulu);
        }
        // No top-level widget exists, so no error dialog was opened.
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }
};

QTEST_MAIN(TestKurant)
#include "tst_gui_kurant.moc"
