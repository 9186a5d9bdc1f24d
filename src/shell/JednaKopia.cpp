#include "shell/JednaKopia.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

const QString NAZWA = QStringLiteral("kalendarz-notulnik");

// Każe działającej kopii się zakończyć; brak odpowiedzi gniazda nie jest błędem (kopia mogła już kończyć).
void wyslijKoniec(const QString& gniazdo) {
    QLocalSocket klient;
    klient.connectToServer(gniazdo);
    if (klient.waitForConnected(1000)) {
        klient.write("zakoncz\n");
        klient.waitForBytesWritten(1000);
        klient.disconnectFromServer();
    }
}

} // namespace

JednaKopia::JednaKopia(const QString& folder, QObject* rodzic)
    : QObject(rodzic), m_blokada(QDir(folder).absoluteFilePath(NAZWA + QStringLiteral(".lock"))),
      m_gniazdo(QDir(folder).absoluteFilePath(NAZWA + QStringLiteral(".sock"))) {
    // Blokada nigdy nie przeterminowuje się sama: martwy proces rozpoznaje QLockFile po numerze.
    m_blokada.setStaleLockTime(0);
    m_serwer.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_serwer, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* g = m_serwer.nextPendingConnection()) {
            connect(g, &QLocalSocket::disconnected, g, &QObject::deleteLater);
            connect(g, &QLocalSocket::readyRead, this, [this, g] { obsluz(g); });
        }
    });
}

QString JednaKopia::domyslnyFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

JednaKopia::Wynik JednaKopia::zajmij(std::chrono::milliseconds czekanie) {
    if (m_blokada.tryLock(0)) {
        return slucha() ? Wynik::Jedyna : Wynik::Niepowodzenie;
    }
    wyslijKoniec(m_gniazdo);
    if (m_blokada.tryLock(static_cast<int>(czekanie.count()))) {
        return slucha() ? Wynik::Zastapila : Wynik::Niepowodzenie;
    }
    qint64 pid = 0;
    QString host, aplikacja;
    if (m_blokada.getLockInfo(&pid, &host, &aplikacja) && pid > 0 && pid != QCoreApplication::applicationPid()) {
        for (int sygnal : {SIGTERM, SIGKILL}) {
            ::kill(static_cast<pid_t>(pid), sygnal);
            if (m_blokada.tryLock(2000)) {
                return slucha() ? Wynik::Zastapila : Wynik::Niepowodzenie;
            }
        }
    }
    return Wynik::Niepowodzenie;
}

bool JednaKopia::slucha() {
    // Gniazdo po kopii, która nie zdążyła posprzątać, trzymamy już pod blokadą: można je usunąć.
    QLocalServer::removeServer(m_gniazdo);
    return m_serwer.listen(m_gniazdo);
}

void JednaKopia::obsluz(QLocalSocket* gniazdo) {
    while (gniazdo->canReadLine()) {
        const QByteArray polecenie = gniazdo->readLine().trimmed();
        if (polecenie == "zakoncz") {
            emit koniecZadany();
        } else if (polecenie == "stan") {
            gniazdo->write(m_stan ? m_stan() : QByteArray());
            gniazdo->flush();
            gniazdo->disconnectFromServer();
        }
    }
}
