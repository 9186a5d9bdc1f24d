#include <QProcess>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <dlfcn.h>

// Plik wykonywalny i moduł okien biorą logikę z jednej biblioteki w folderze programu: w procesie jest jedna
// kopia ustawień, zdarzeń i kolejki prac w tle. Druga kopia (logika wlinkowana w moduł) dawałaby dwa stany.
class TestJednejLogiki : public QObject {
    Q_OBJECT

    static QString folder() { return qEnvironmentVariable("NOTULNIK_FOLDER_PROGRAMU"); }
    static QString logika() { return folder() + QStringLiteral("/libnotulnik_logic.so"); }
    static QString modulOkien() { return folder() + QStringLiteral("/moduly/okna.so"); }

    static QByteArray wyjscie(const QString& program, const QStringList& argumenty) {
        QProcess p;
        p.start(program, argumenty);
        if (!p.waitForFinished(60000) || p.exitCode() != 0) {
            qWarning() << program << argumenty << p.readAllStandardError();
            return {};
        }
        return p.readAllStandardOutput();
    }

    // Symbole dynamiczne pliku. Zdefiniowane: tylko mocne (funkcje i dane), bo słabe (wzorce, funkcje
    // inline) linker dynamiczny i tak łączy w jedną kopię.
    static QSet<QByteArray> symbole(const QString& plik, bool zdefiniowane) {
        QSet<QByteArray> wynik;
        const QStringList opcje{QStringLiteral("-D"), QStringLiteral("--format=posix"),
                                zdefiniowane ? QStringLiteral("--defined-only") : QStringLiteral("--undefined-only"),
                                plik};
        for (const QByteArray& wiersz : wyjscie(QStringLiteral("nm"), opcje).split('\n')) {
            const QList<QByteArray> pola = wiersz.split(' ');
            if (pola.size() >= 2 && (!zdefiniowane || QByteArrayLiteral("TDBR").contains(pola[1]))) {
                wynik.insert(pola[0]);
            }
        }
        return wynik;
    }

    static QByteArray kilka(const QSet<QByteArray>& s) {
        QList<QByteArray> l(s.begin(), s.end());
        std::sort(l.begin(), l.end());
        return l.mid(0, 5).join(' ');
    }

private slots:
    // Ani plik wykonywalny, ani moduł okien nie definiują symboli logiki, a biorą je z biblioteki.
    void symboleLogikiTylkoWBibliotece_data() {
        QTest::addColumn<QString>("plik");
        QTest::newRow("plik wykonywalny") << qEnvironmentVariable("NOTULNIK_APP");
        QTest::newRow("moduł okien") << modulOkien();
    }
    void symboleLogikiTylkoWBibliotece() {
        QFETCH(QString, plik);
        const QSet<QByteArray> logiki = symbole(logika(), true);
        QVERIFY2(logiki.size() > 100, qPrintable(logika()));
        const QSet<QByteArray> kopie = symbole(plik, true) & logiki;
        QVERIFY2(kopie.isEmpty(), kilka(kopie).constData());
        QVERIFY(!(symbole(plik, false) & logiki).isEmpty());
    }

    // Wiersz poleceń zostaje lekki: plik wykonywalny razem z logiką nie ładuje bibliotek okien, a logikę
    // znajduje w swoim folderze.
    void plikWykonywalnyBezBibliotekOkien() {
        const QByteArray ldd = wyjscie(QStringLiteral("ldd"), {qEnvironmentVariable("NOTULNIK_APP")});
        QVERIFY2(ldd.contains("libnotulnik_logic.so => " + folder().toUtf8() + "/libnotulnik_logic.so"),
                 ldd.constData());
        for (const char* okna : {"libQt6Gui", "libQt6Widgets"}) {
            QVERIFY2(!ldd.contains(okna), okna);
        }
    }

    // Załadowany moduł okien widzi każdy używany symbol logiki pod adresem z biblioteki logiki.
    void modulWidziTenSamAdres() {
        void* biblioteka = dlopen(QFile::encodeName(logika()).constData(), RTLD_NOW);
        QVERIFY2(biblioteka, dlerror());
        void* modul = dlopen(QFile::encodeName(modulOkien()).constData(), RTLD_NOW | RTLD_LOCAL);
        QVERIFY2(modul, dlerror());
        const QSet<QByteArray> wspolne = symbole(modulOkien(), false) & symbole(logika(), true);
        QVERIFY(!wspolne.isEmpty());
        for (const QByteArray& nazwa : wspolne) {
            void* zLogiki = dlsym(biblioteka, nazwa.constData());
            QVERIFY2(zLogiki, nazwa.constData());
            QVERIFY2(dlsym(modul, nazwa.constData()) == zLogiki, nazwa.constData());
        }
    }
};

QTEST_GUILESS_MAIN(TestJednejLogiki)
#include "tst_jedna_logika.moc"
