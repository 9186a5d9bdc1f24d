#include "shell/JednaKopia.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// Klient w tym samym procesie co serwer: czeka z pętlą zdarzeń, żeby serwer mógł odpowiedzieć.
struct Klient {
    QLocalSocket gniazdo;
    QByteArray odebrane;

    explicit Klient(const QString& sciezka) {
        QObject::connect(&gniazdo, &QLocalSocket::readyRead, [this] { odebrane += gniazdo.readAll(); });
        gniazdo.connectToServer(sciezka);
        gniazdo.waitForConnected(1000);
    }
    void wyslij(const QByteArray& dane) {
        gniazdo.write(dane);
        gniazdo.flush();
        QTest::qWait(20);
    }
    // Czy serwer zamknął połączenie w czasie; odebrane do tej chwili zostaje w `odebrane`.
    bool czekajNaRozlaczenie(int ms = 2000) {
        QSignalSpy rozlaczone(&gniazdo, &QLocalSocket::disconnected);
        return gniazdo.state() == QLocalSocket::UnconnectedState || rozlaczone.wait(ms);
    }
};

// Odpowiedź na "stan"; pusta, gdy serwer nie odpowiedział i nie zamknął połączenia.
QByteArray stan(const QString& gniazdo) {
    Klient klient(gniazdo);
    klient.wyslij("stan\n");
    return klient.czekajNaRozlaczenie() ? klient.odebrane : QByteArray();
}

QByteArray zawartosc(const QString& plik) {
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QByteArray STAN = "okno=pokazane\ntacka=ukryta\n";

} // namespace

// Jedna kopia programu w tym procesie, na prawdziwej blokadzie i gnieździe w folderze tymczasowym.
class TestJednaKopia : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_folder;

    QString lock() const { return m_folder->filePath(QStringLiteral("kalendarz-notulnik.lock")); }
    QString sock() const { return m_folder->filePath(QStringLiteral("kalendarz-notulnik.sock")); }

private slots:
    void init() { m_folder = std::make_unique<QTemporaryDir>(); }

    // Blokada z numerem tego procesu, gniazdo tylko dla właściciela; po końcu kopii oba pliki znikają.
    void zajmujeISprzata() {
        {
            JednaKopia kopia(m_folder->path());
            QCOMPARE(kopia.zajmij(0ms), JednaKopia::Wynik::Jedyna);
            QCOMPARE(zawartosc(lock()).trimmed().toLongLong(), QCoreApplication::applicationPid());
            struct stat plik {};
            QCOMPARE(::lstat(QFile::encodeName(sock()).constData(), &plik), 0);
            QVERIFY(S_ISSOCK(plik.st_mode));
            QCOMPARE(plik.st_mode & 07777, 0600u);
        }
        QVERIFY(!QFile::exists(lock()));
        QVERIFY(!QFile::exists(sock()));
        JednaKopia nastepna(m_folder->path());
        QCOMPARE(nastepna.zajmij(0ms), JednaKopia::Wynik::Jedyna);
    }

    // Kopia, która nie dostała miejsca, nie zabija własnego procesu, nie rusza plików działającej kopii,
    // a jej "zakoncz" do działającej dochodzi.
    void drugaKopiaWTymSamymProcesie() {
        JednaKopia pierwsza(m_folder->path());
        pierwsza.ustawStan([] { return STAN; });
        QCOMPARE(pierwsza.zajmij(0ms), JednaKopia::Wynik::Jedyna);
        QSignalSpy koniec(&pierwsza, &JednaKopia::koniecZadany);
        {
            JednaKopia druga(m_folder->path());
            QCOMPARE(druga.zajmij(50ms), JednaKopia::Wynik::Niepowodzenie);
        }
        QVERIFY(koniec.wait(2000));
        QVERIFY(QFile::exists(lock()));
        QCOMPARE(stan(sock()), STAN);
        JednaKopia trzecia(m_folder->path());
        QCOMPARE(trzecia.zajmij(0ms), JednaKopia::Wynik::Niepowodzenie);
    }

    // Pliki po kopii, która zginęła bez sprzątania: gniazdo bez słuchacza i blokada z numerem procesu,
    // który dziś należy do kogoś innego. Nowa kopia zajmuje miejsce od razu i nikogo nie zabija.
    void plikiPoZmarlejKopii() {
        QProcess obcy;
        obcy.start(QStringLiteral("sleep"), {QStringLiteral("30")});
        QVERIFY(obcy.waitForStarted());
        QFile blokada(lock());
        QVERIFY(blokada.open(QIODevice::WriteOnly));
        blokada.write(QByteArray::number(obcy.processId()) + '\n');
        blokada.close();
        const int martwe = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un adres{};
        adres.sun_family = AF_UNIX;
        qstrcpy(adres.sun_path, QFile::encodeName(sock()).constData());
        QCOMPARE(::bind(martwe, reinterpret_cast<sockaddr*>(&adres), sizeof adres), 0);
        ::close(martwe);

        JednaKopia kopia(m_folder->path());
        kopia.ustawStan([] { return STAN; });
        QElapsedTimer czas;
        czas.start();
        QCOMPARE(kopia.zajmij(), JednaKopia::Wynik::Jedyna);
        QVERIFY2(czas.elapsed() < 1000, qPrintable(QString::number(czas.elapsed())));
        QCOMPARE(obcy.state(), QProcess::Running);
        QCOMPARE(stan(sock()), STAN);
        obcy.kill();
        obcy.waitForFinished();
    }

    void polecenia_data() {
        QTest::addColumn<QByteArrayList>("kawalki");
        QTest::addColumn<int>("konce");
        QTest::addColumn<QByteArray>("odpowiedz");
        QTest::newRow("stan") << QByteArrayList{"stan\n"} << 0 << STAN;
        QTest::newRow("stan w kawałkach, koniec wiersza z CR") << QByteArrayList{"st", "an\r", "\n"} << 0 << STAN;
        QTest::newRow("zakoncz bez odpowiedzi") << QByteArrayList{"zakoncz\n"} << 1 << QByteArray();
        QTest::newRow("zakoncz i stan w jednym zapisie") << QByteArrayList{"zakoncz\nstan\n"} << 1 << STAN;
        QTest::newRow("nieznane polecenie pominięte") << QByteArrayList{"pomoc\n", "stan\n"} << 0 << STAN;
        QTest::newRow("niedokończony wiersz czeka") << QByteArrayList{"zakon"} << 0 << QByteArray();
    }
    void polecenia() {
        QFETCH(QByteArrayList, kawalki);
        QFETCH(int, konce);
        QFETCH(QByteArray, odpowiedz);
        JednaKopia kopia(m_folder->path());
        kopia.ustawStan([] { return STAN; });
        QCOMPARE(kopia.zajmij(0ms), JednaKopia::Wynik::Jedyna);
        QSignalSpy koniec(&kopia, &JednaKopia::koniecZadany);
        Klient klient(kopia.gniazdo());
        for (const QByteArray& k : kawalki) {
            klient.wyslij(k);
        }
        // Odpowiedź kończy połączenie; bez odpowiedzi zostaje otwarte.
        QCOMPARE(klient.czekajNaRozlaczenie(odpowiedz.isEmpty() ? 300 : 2000), !odpowiedz.isEmpty());
        QCOMPARE(klient.odebrane, odpowiedz);
        QCOMPARE(koniec.count(), konce);
    }

    // "--importuj PLIK" z nowej kopii trafia do działającej z tą samą ścieżką (także z nowym wierszem w nazwie);
    // bez działającej kopii przekazanie się nie udaje i nowa kopia startuje sama.
    void importPrzekazanyDzialajacejKopii() {
        const QString plik = m_folder->filePath(QStringLiteral("kontakty Żółć\n100%.vcf"));
        JednaKopia nowa(m_folder->path());
        QVERIFY(!nowa.przekazImport(plik));
        JednaKopia dzialajaca(m_folder->path());
        QCOMPARE(dzialajaca.zajmij(0ms), JednaKopia::Wynik::Jedyna);
        QSignalSpy import(&dzialajaca, &JednaKopia::importZadany);
        QSignalSpy koniec(&dzialajaca, &JednaKopia::koniecZadany);
        QVERIFY(nowa.przekazImport(plik));
        QVERIFY(import.wait(2000));
        QCOMPARE(import.first().first().toString(), plik);
        QCOMPARE(koniec.count(), 0);
    }

    void plikImportuZArgumentow_data() {
        QTest::addColumn<QStringList>("argumenty");
        QTest::addColumn<QString>("plik");
        QTest::newRow("ścieżka względna staje się bezwzględna")
            << QStringList{"notulnik_app", "--importuj", "kontakty.vcf"} << QDir::current().filePath("kontakty.vcf");
        QTest::newRow("ścieżka bezwzględna") << QStringList{"notulnik_app", "--importuj", "/tmp/k.ics"} << "/tmp/k.ics";
        QTest::newRow("bez pliku") << QStringList{"notulnik_app", "--importuj"} << QString();
        QTest::newRow("zwykły start") << QStringList{"notulnik_app", "/ukryj"} << QString();
    }
    void plikImportuZArgumentow() {
        QFETCH(QStringList, argumenty);
        QFETCH(QString, plik);
        QCOMPARE(JednaKopia::plikImportu(argumenty).value_or(QString()), plik);
    }

    // Klienci, którzy nic nie wysyłają albo nie kończą wiersza, nie wstrzymują odpowiedzi innemu;
    // wiersz bez końca ponad kilka kilobajtów kończy połączenie, a milczenie przez kilka sekund też.
    void wolniKlienciNieWstrzymujaInnych() {
        JednaKopia kopia(m_folder->path());
        kopia.ustawStan([] { return STAN; });
        QCOMPARE(kopia.zajmij(0ms), JednaKopia::Wynik::Jedyna);
        Klient milczacy(kopia.gniazdo());
        Klient niedokonczony(kopia.gniazdo());
        niedokonczony.wyslij("sta");
        Klient porzucony(kopia.gniazdo());
        porzucony.wyslij("sta");
        Klient gadatliwy(kopia.gniazdo());
        for (int i = 0; i < 4; ++i) {
            gadatliwy.wyslij(QByteArray(2000, 'x'));
        }
        QVERIFY(gadatliwy.czekajNaRozlaczenie());

        QCOMPARE(stan(kopia.gniazdo()), STAN);
        QCOMPARE(milczacy.gniazdo.state(), QLocalSocket::ConnectedState);
        niedokonczony.wyslij("n\n");
        QVERIFY(niedokonczony.czekajNaRozlaczenie());
        QCOMPARE(niedokonczony.odebrane, STAN);
        QVERIFY(milczacy.czekajNaRozlaczenie(8000));
        QVERIFY(porzucony.czekajNaRozlaczenie(2000));
        QVERIFY(milczacy.odebrane.isEmpty() && porzucony.odebrane.isEmpty());
    }

    // Bez wolnych deskryptorów serwer nie kręci się w kółko na odrzucanym accept: czeka,
    // a klient z kolejki dostaje odpowiedź, gdy deskryptory się zwolnią.
    void brakDeskryptorowBezKreceniaSie() {
        JednaKopia kopia(m_folder->path());
        kopia.ustawStan([] { return STAN; });
        QCOMPARE(kopia.zajmij(0ms), JednaKopia::Wynik::Jedyna);
        rlimit stary{};
        QVERIFY(getrlimit(RLIMIT_NOFILE, &stary) == 0);
        rlimit niski = stary;
        niski.rlim_cur = std::min<rlim_t>(stary.rlim_cur, 512);
        QVERIFY(setrlimit(RLIMIT_NOFILE, &niski) == 0);
        // Klient wysyła, zanim zabraknie deskryptorów; potem zajęte są wszystkie.
        Klient czekajacy(kopia.gniazdo());
        czekajacy.gniazdo.write("stan\n");
        czekajacy.gniazdo.flush();
        std::vector<int> zajete;
        for (int d; (d = ::dup(0)) >= 0;) {
            zajete.push_back(d);
        }
        rusage przed{}, po{};
        getrusage(RUSAGE_SELF, &przed);
        QElapsedTimer zegar;
        zegar.start();
        QTest::qWait(1000);
        getrusage(RUSAGE_SELF, &po);
        const auto ms = [](const rusage& r) {
            return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1000 + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1000;
        };
        const long procesor = ms(po) - ms(przed);
        for (const int d : zajete) {
            ::close(d);
        }
        setrlimit(RLIMIT_NOFILE, &stary);
        QVERIFY2(procesor * 4 < zegar.elapsed(), qPrintable(QStringLiteral("procesor %1 ms").arg(procesor)));
        QVERIFY(czekajacy.czekajNaRozlaczenie(3000));
        QCOMPARE(czekajacy.odebrane, STAN);
    }

    // Adres gniazda mieści najwyżej 107 bajtów ścieżki; dłuższej nie wolno obciąć, bo byłaby innym plikiem.
    void dlugoscSciezkiGniazda_data() {
        QTest::addColumn<int>("dlugosc");
        QTest::addColumn<bool>("udane");
        QTest::newRow("najdłuższa") << 107 << true;
        QTest::newRow("o bajt za długa") << 108 << false;
        QTest::newRow("dużo za długa") << 200 << false;
    }
    void dlugoscSciezkiGniazda() {
        QFETCH(int, dlugosc);
        QFETCH(bool, udane);
        const int nazwa = int(qstrlen("/kalendarz-notulnik.sock"));
        const QString folder =
            m_folder->filePath(QString(dlugosc - nazwa - int(m_folder->path().size()) - 1, QLatin1Char('f')));
        QVERIFY(QDir().mkpath(folder));
        {
            JednaKopia kopia(folder);
            QCOMPARE(kopia.gniazdo().size(), dlugosc);
            QCOMPARE(kopia.zajmij(0ms), udane ? JednaKopia::Wynik::Jedyna : JednaKopia::Wynik::Niepowodzenie);
            const QStringList pliki = QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
            QCOMPARE(pliki.contains(QStringLiteral("kalendarz-notulnik.sock")), udane);
            QCOMPARE(pliki.size(), udane ? 2 : 1);
        }
        QVERIFY(QDir(folder).isEmpty(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot));
    }
};

QTEST_GUILESS_MAIN(TestJednaKopia)
#include "tst_jedna_kopia.moc"
