// Program w zasobniku po starcie ukrytym: pobudki na minutę w spoczynku i czas procesora całej doby
// (24 takty godzinowe ze sprawdzeniami) przy zegarze przyspieszonym 3600 razy (faketime).
// Na serwerze X z zasobnikiem (tests/support/xvfb-z-tacka) program naprawdę siedzi w zasobniku.
#include "ProgramPomiarowy.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QProcess>
#include <QThread>
#include <cstdio>
#include <unistd.h>

namespace {

QString folderBinarny;

// Przełączenia kontekstu wszystkich wątków procesu: każde to pobudka albo wywłaszczenie.
long przelaczenia(qint64 pid) {
    long suma = 0;
    QDirIterator watki(QStringLiteral("/proc/%1/task").arg(pid), QDir::Dirs | QDir::NoDotAndDotDot);
    while (watki.hasNext()) {
        QFile status(watki.next() + QStringLiteral("/status"));
        if (!status.open(QIODevice::ReadOnly)) {
            continue;
        }
        for (const QByteArray& linia : status.readAll().split('\n')) {
            if (linia.contains("ctxt_switches:")) {
                suma += linia.split(':').last().trimmed().toLong();
            }
        }
    }
    return suma;
}

// Czas procesora procesu (wszystkie wątki) w sekundach.
double procesor(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) {
        return -1;
    }
    // Pola po nazwie procesu w nawiasie: utime i stime to 14. i 15. pole całego wiersza.
    const QByteArray tekst = stat.readAll();
    const QList<QByteArray> pola = tekst.mid(tekst.lastIndexOf(')') + 2).split(' ');
    return static_cast<double>(pola.at(11).toLong() + pola.at(12).toLong()) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// faketime uruchamia program jako swój proces potomny.
qint64 potomek(qint64 pid) {
    QFile dzieci(QStringLiteral("/proc/%1/task/%1/children").arg(pid));
    if (!dzieci.open(QIODevice::ReadOnly)) {
        return pid;
    }
    const QByteArray pierwszy = dzieci.readAll().trimmed().split(' ').first();
    return pierwszy.isEmpty() ? pid : pierwszy.toLongLong();
}

void czekajNaBezczynnosc(const Srodowisko& s) {
    while (zStanu(s.gniazdo(), "bezczynnosc") == 0) {
        QThread::msleep(20);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    folderBinarny = QStringLiteral(NOTULNIK_FOLDER_PROGRAMU);
    const QString program = folderBinarny + QStringLiteral("/notulnik_app");
    const QString platforma =
        qEnvironmentVariableIsSet("DISPLAY") ? QStringLiteral("xcb") : QStringLiteral("offscreen");

    // Spoczynek: minuta po starcie ukrytym i po sprawdzeniu startowym (10 s), bez godzin użytkownika.
    Srodowisko s1(platforma);
    QProcess p1;
    p1.setProcessEnvironment(s1.env);
    p1.start(program, {QStringLiteral("/ukryj")});
    p1.waitForStarted();
    czekajNaBezczynnosc(s1);
    QThread::sleep(15);
    const long c0 = przelaczenia(p1.processId());
    const double t0 = procesor(p1.processId());
    QThread::sleep(60);
    const long pobudki = przelaczenia(p1.processId()) - c0;
    const double cpuMinuty = procesor(p1.processId()) - t0;
    const QByteArray stan = odpowiedzStanu(s1.gniazdo());
    p1.kill();
    p1.waitForFinished();

    // Doba w 24 s: od 23:59:30 przez północ i 24 pełne godziny.
    Srodowisko s2(platforma);
    QProcess p2;
    p2.setProcessEnvironment(s2.env);
    p2.start(QStringLiteral("faketime"),
             {QStringLiteral("-f"), QStringLiteral("@2026-03-10 23:59:30 x3600"), program, QStringLiteral("/ukryj")});
    p2.waitForStarted();
    czekajNaBezczynnosc(s2);
    const qint64 pid = potomek(p2.processId());
    const double d0 = procesor(pid);
    QThread::sleep(24);
    const double cpuDoby = procesor(pid) - d0;
    const long sprawdzenia = zStanu(s2.gniazdo(), "sprawdzenia");
    p2.kill();
    p2.waitForFinished();

    std::printf("platforma %s, stan po starcie ukrytym: %s\n", qPrintable(platforma),
                qPrintable(QString::fromUtf8(stan).split(QLatin1Char('\n')).mid(0, 2).join(QStringLiteral(", "))));
    std::printf("pobudki w spoczynku: %ld na minutę (czas procesora w tej minucie %.3f s)\n", pobudki, cpuMinuty);
    std::printf("doba w zasobniku (24 takty godzinowe, %ld sprawdzeń): %.2f s czasu procesora\n", sprawdzenia, cpuDoby);
    return 0;
}
