#include "FolderTestowy.h"
#include "reminders/okna/Kurant.h"

#include <QAudioOutput>
#include <QDir>
#include <QFile>
#include <QMediaPlayer>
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
        QCOMPARE(kurant.odtwarzacz(), nullptr);
    }

    void prawdziwy_kurant_gra_do_konca_na_pelnej_glosnosci() {
        FolderDzwiekow f;
        Kurant kurant(f.sciezki);
        kurant.zagraj(6);
        QMediaPlayer* o = kurant.odtwarzacz();
        QVERIFY(o != nullptr);
        QVERIFY(o->source().toLocalFile().endsWith(QStringLiteral("/dzwieki/6.mp3")));
        QCOMPARE(o->audioOutput()->volume(), 1.0f);
        QTRY_COMPARE_WITH_TIMEOUT(o->mediaStatus(), QMediaPlayer::EndOfMedia, 15000);
        QCOMPARE(o->error(), QMediaPlayer::NoError);
        // Kurant trwa około dwóch sekund.
        QVERIFY2(o->duration() > 1200 && o->duration() < 3000, qPrintable(QString::number(o->duration())));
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
        kurant.zagraj(5); // nie rzuca i nie pyta
        QMediaPlayer* o = kurant.odtwarzacz();
        QVERIFY(o != nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(o->mediaStatus(), stan, 15000);

        kurant.zagraj(6);
        QTRY_COMPARE_WITH_TIMEOUT(o->mediaStatus(), QMediaPlayer::EndOfMedia, 15000);
        QCOMPARE(o->error(), QMediaPlayer::NoError);
    }
};

QTEST_MAIN(TestKurant)
#include "tst_gui_kurant.moc"
