// Start programu do pierwszego pokazanego okna (offscreen) i jego pamięć po 2 s,
// obok minimalnego programu Qt z oknem i zakładkami, mierzonego w tym samym przebiegu.
// Dwa przypadki: świeży folder danych i folder z dużą bazą (10 000 wpisów).
#include "GeneratorBazy.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int POWTORZENIA = 7;

QString folderBinarny;

double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

long pamiecKb(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& linia : status.readAll().split('\n')) {
        if (linia.startsWith("VmRSS:")) {
            return linia.mid(6).trimmed().split(' ').first().toLong();
        }
    }
    return -1;
}

struct Srodowisko {
    QTemporaryDir katalog;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();

    Srodowisko() {
        for (const char* f : {"home/.local/share", "home/.config", "runtime"}) {
            QDir().mkpath(katalog.filePath(QString::fromLatin1(f)));
        }
        QFile::setPermissions(katalog.filePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HOME"), katalog.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), katalog.filePath(QStringLiteral("home/.local/share")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), katalog.filePath(QStringLiteral("home/.config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), katalog.filePath(QStringLiteral("runtime")));
        env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent"));
    }
    QString dane() const { return katalog.filePath(QStringLiteral("home/.local/share/Kalendarz_Notulnik")); }
    QString gniazdo() const { return katalog.filePath(QStringLiteral("runtime/kalendarz-notulnik.sock")); }
};

bool pokazane(const QString& gniazdo) {
    QLocalSocket s;
    s.connectToServer(gniazdo);
    if (!s.waitForConnected(50)) {
        return false;
    }
    s.write("stan\n");
    QByteArray odp;
    while (s.waitForReadyRead(200)) {
        odp += s.readAll();
    }
    return odp.contains("okno=pokazane");
}

// Czas od startu procesu do pokazanego okna (ms) i pamięć po 2 s pokazania (kB).
std::pair<double, long> zmierzProgram(Srodowisko& s, bool zPamiecia) {
    QProcess p;
    p.setProcessEnvironment(s.env);
    QElapsedTimer t;
    t.start();
    p.start(folderBinarny + QStringLiteral("/notulnik_app"), {});
    p.waitForStarted();
    while (!pokazane(s.gniazdo())) {
        QThread::usleep(500);
        if (t.elapsed() > 30000) {
            std::fprintf(stderr, "program nie pokazał okna w 30 s\n");
            std::exit(1);
        }
    }
    const double ms = t.nsecsElapsed() / 1e6;
    long kb = -1;
    if (zPamiecia) {
        QThread::msleep(2000);
        kb = pamiecKb(p.processId());
    }
    p.kill();
    p.waitForFinished();
    return {ms, kb};
}

std::pair<double, long> zmierzPodloge(bool zPamiecia) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    QElapsedTimer t;
    t.start();
    p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/minimalne_okno"),
            zPamiecia ? QStringList{QStringLiteral("2000")} : QStringList{});
    p.waitForFinished();
    const double ms = t.nsecsElapsed() / 1e6;
    return {ms, zPamiecia ? p.readAllStandardOutput().trimmed().split(' ').first().toLong() : -1};
}

void duzaBaza(Srodowisko& s) {
    QDir().mkpath(s.dane());
    generujDuzaBaze(folderBinarny + QStringLiteral("/baza.db"), s.dane() + QStringLiteral("/baza.db"));
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    folderBinarny = QStringLiteral(NOTULNIK_FOLDER_PROGRAMU);

    std::vector<double> podloga, swiezy, duzy;
    for (int i = 0; i < POWTORZENIA; ++i) {
        podloga.push_back(zmierzPodloge(false).first);
        Srodowisko s1;
        swiezy.push_back(zmierzProgram(s1, false).first);
        Srodowisko s2;
        duzaBaza(s2);
        zmierzProgram(s2, false); // pierwszy start po utworzeniu bazy zapisuje ustawienia
        duzy.push_back(zmierzProgram(s2, false).first);
    }
    const long pamiecPodlogi = zmierzPodloge(true).second;
    Srodowisko s3;
    duzaBaza(s3);
    const long pamiecProgramu = zmierzProgram(s3, true).second;

    const double p = mediana(podloga);
    std::printf("minimalne okno Qt (start i koniec):   %7.1f ms\n", p);
    std::printf("start do okna, świeży folder danych:  %7.1f ms  (%.2f× podłogi, cel ≤ 2)\n", mediana(swiezy),
                mediana(swiezy) / p);
    std::printf("start do okna, duża baza (10 000):    %7.1f ms  (%.2f× podłogi, cel ≤ 2)\n", mediana(duzy),
                mediana(duzy) / p);
    std::printf("pamięć minimalnego okna po 2 s:       %7ld kB\n", pamiecPodlogi);
    std::printf("pamięć programu po 2 s pokazania:     %7ld kB  (%.2f× podłogi, cel ≤ 1,6)\n", pamiecProgramu,
                static_cast<double>(pamiecProgramu) / pamiecPodlogi);
    return 0;
}
