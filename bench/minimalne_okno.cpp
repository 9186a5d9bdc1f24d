// Podłoga pomiaru: najmniejszy program Qt z oknem głównym i zakładkami.
// Bez argumentu pokazuje okno i od razu kończy; z argumentem N czeka N ms
// i wypisuje swoją pamięć (VmRSS w kB) przed końcem.
#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication aplikacja(argc, argv);
    QMainWindow okno;
    auto* zakladki = new QTabWidget(&okno);
    zakladki->addTab(new QWidget, QStringLiteral("Pierwsza"));
    zakladki->addTab(new QWidget, QStringLiteral("Druga"));
    okno.setCentralWidget(zakladki);
    okno.show();
    const int czekaj = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 0;
    QTimer::singleShot(czekaj, [&] {
        if (czekaj > 0) {
            QFile status(QStringLiteral("/proc/self/status"));
            status.open(QIODevice::ReadOnly);
            for (const QByteArray& linia : status.readAll().split('\n')) {
                if (linia.startsWith("VmRSS:")) {
                    std::printf("%s\n", linia.mid(6).trimmed().constData());
                }
            }
        }
        aplikacja.quit();
    });
    return aplikacja.exec();
}
