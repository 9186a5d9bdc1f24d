// Podłoga pomiaru: najmniejszy program Qt z oknem głównym i zakładkami, tej samej wielkości co okno
// programu (bufor okna i malowanie tła rosną z jego powierzchnią, a to koszt Qt, nie programu).
// Po pierwszym namalowaniu okna wypisuje "malowanie=<ns zegara monotonicznego>"; bez argumentu
// od razu kończy, z argumentem N czeka N ms od startu i wypisuje swoją pamięć (VmRSS w kB).
#include "gui/Wyglad.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QMainWindow>
#include <QTabWidget>
#include <QTimer>
#include <chrono>
#include <cstdio>

namespace {

long long teraz() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Ten sam znacznik co w programie: obrót pętli po pierwszym zdarzeniu malowania okna.
class Malowanie : public QObject {
public:
    explicit Malowanie(bool koniec) : m_koniec(koniec) {}
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
        if (zdarzenie->type() == QEvent::Paint && !m_byl) {
            m_byl = true;
            QTimer::singleShot(0, [this] {
                std::printf("malowanie=%lld\n", teraz());
                std::fflush(stdout);
                if (m_koniec) {
                    QCoreApplication::quit();
                }
            });
        }
        return QObject::eventFilter(obiekt, zdarzenie);
    }

private:
    bool m_koniec;
    bool m_byl = false;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication aplikacja(argc, argv);
    QMainWindow okno;
    auto* zakladki = new QTabWidget(&okno);
    zakladki->addTab(new QWidget, QStringLiteral("Pierwsza"));
    zakladki->addTab(new QWidget, QStringLiteral("Druga"));
    okno.setCentralWidget(zakladki);
    okno.setFixedSize(Wyglad::OKNO_GLOWNE);
    const int czekaj = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 0;
    Malowanie malowanie(czekaj == 0);
    okno.installEventFilter(&malowanie);
    okno.show();
    if (czekaj > 0) {
        QTimer::singleShot(czekaj, [&] {
            QFile status(QStringLiteral("/proc/self/status"));
            status.open(QIODevice::ReadOnly);
            for (const QByteArray& linia : status.readAll().split('\n')) {
                if (linia.startsWith("VmRSS:")) {
                    std::printf("%s\n", linia.mid(6).trimmed().constData());
                }
            }
            aplikacja.quit();
        });
    }
    return aplikacja.exec();
}
