#include "FolderTestowy.h"
#include "NagrywaczKurantu.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Kurant na prawdziwym odtwarzaczu (bez karty dźwiękowej GStreamer gra do pustego wyjścia).
class TestKurant : public QObject {
    Q_OBJECT

    // Folder programu z podfolderem "dzwieki"; godzina 6 zawsze z prawdziwym kurantem.
    struct FolderDzwiekow {
        QTemporaryDir katalog;
        Sciezki sciezki = Sciezki::zFolderow(katalog.path(), katalog.filePath(QStringLiteral("dane")));

        FolderDzwiekow() {
            QDir(katalog.path()).mkpath(QStringLiteral("dzwieki"));
            QFile::copy(kurantZBudowy(6), sciezki.program(QStringLiteral("dzwieki/6.mp3")));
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
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void brak_pliku_to_cisza_bez_odtwarzacza() {
        FolderDzwiekow f;
        Kurant kurant(f.sciezki);
        kurant.zagraj(3);
        QVERIFY(!kurant.maOdtwarzacz());
    }

    void prawdziwy_kurant_gra_do_konca_na_pelnej_glosnosci() {
        FolderDzwiekow f;
        Kurant kurant(f.sciezki);
        NagrywaczKurantu n(kurant);
        kurant.zagraj(6);
        QVERIFY(kurant.maOdtwarzacz());
        QTRY_VERIFY_WITH_TIMEOUT(n.ostatni(QStringLiteral("/dzwieki/6.mp3"), QMediaPlayer::EndOfMedia), 15000);
        for (const NagrywaczKurantu::Stan& s : std::as_const(n.stany)) {
            QCOMPARE(s.blad, QMediaPlayer::NoError);
            QCOMPARE(s.glosnosc, 1.0f);
        }
    }

    void zepsuty_kurant_jest_pomijany_a_nastepny_gra_data() {
        QTest::addColumn<QByteArray>("bajty");
        QTest::addColumn<QMediaPlayer::MediaStatus>("stan");
        QTest::newRow("pusty plik") << QByteArray() << QMediaPlayer::InvalidMedia;
        QTest::newRow("tekst zamiast dźwięku")
            << QByteArray("to nie jest kurant\n").repeated(50) << QMediaPlayer::InvalidMedia;
        // Ucięty gra tyle, ile ma.
        QTest::newRow("ucięty w połowie") << plikKurantu(14).left(300) << QMediaPlayer::EndOfMedia;
    }
    void zepsuty_kurant_jest_pomijany_a_nastepny_gra() {
        QFETCH(QByteArray, bajty);
        QFETCH(QMediaPlayer::MediaStatus, stan);
        FolderDzwiekow f;
        f.zapisz(5, bajty);
        Kurant kurant(f.sciezki);
        NagrywaczKurantu n(kurant);
        kurant.zagraj(5); // nie rzuca i nie pyta
        QTRY_VERIFY_WITH_TIMEOUT(n.ostatni(QStringLiteral("/dzwieki/5.mp3"), stan), 15000);

        kurant.zagraj(6);
        QTRY_VERIFY_WITH_TIMEOUT(n.ostatni(QStringLiteral("/dzwieki/6.mp3"), QMediaPlayer::EndOfMedia), 15000);
        QCOMPARE(n.stany.last().blad, QMediaPlayer::NoError);
    }
};

QTEST_MAIN(TestKurant)
#include "tst_gui_kurant.moc"
