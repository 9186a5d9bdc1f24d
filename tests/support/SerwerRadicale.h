#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

// Prawdziwy Radicale na 127.0.0.1, na wolnym porcie, z własnym folderem danych i plikiem htpasswd (hasła
// jawne). Gotowy, gdy przyjmuje połączenia; zatrzymany w destruktorze. Konto: anna / tajne.
class SerwerRadicale {
public:
    static inline const QString UZYTKOWNIK = QStringLiteral("anna");
    static inline const QString HASLO = QStringLiteral("tajne");

    SerwerRadicale() {
        {
            // Listening on port 0 lets the system choose a free port. The block closes this server
            // before radicale starts, so radicale can bind that port.
            QTcpServer wolny;
            wolny.listen(QHostAddress::LocalHost, 0);
            m_port = wolny.serverPort();
        }
        QFile hasla(m_folder.filePath(QStringLiteral("htpasswd")));
        hasla.open(QIODevice::WriteOnly);
        hasla.write((UZYTKOWNIK + u':' + HASLO + u'\n').toUtf8());
        hasla.close();
        // Radicale's error output goes straight to the test's own stderr instead of being buffered
        // here.
        m_proces.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_proces.start(QStringLiteral("radicale"),
                       {QStringLiteral("--config="), QStringLiteral("--server-hosts=127.0.0.1:%1").arg(m_port),
                        QStringLiteral("--storage-filesystem-folder=") + m_folder.filePath(QStringLiteral("dane")),
                        QStringLiteral("--auth-type=htpasswd"), QStringLiteral("--auth-htpasswd-filename=") + hasla.fileName(),
                        QStringLiteral("--auth-htpasswd-encryption=plain"), QStringLiteral("--auth-delay=0"),
                        QStringLiteral("--rights-type=owner_only"), QStringLiteral("--logging-level=warning")});
        m_gotowy = m_proces.waitForStarted(5000) && czekajNaPort();
    }
    ~SerwerRadicale() { zatrzymaj(); }

    bool gotowy() const { return m_gotowy; }
    QUrl adres(const QString& sciezka = QStringLiteral("/")) const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(sciezka));
    }
    void zatrzymaj() {
        if (m_proces.state() != QProcess::NotRunning) {
            m_proces.terminate();
            // If terminate is not honoured within five seconds, the process is killed.
            if (!m_proces.waitForFinished(5000)) {
                m_proces.kill();
                m_proces.waitForFinished();
            }
        }
    }

private:
    bool czekajNaPort() {
        QElapsedTimer czas;
        czas.start();
        // Each try takes about 250 ms (a 200 ms connect wait plus a 50 ms event-loop wait).
        // Polling lasts up to 15 s and stops early if the process exits.
        while (czas.elapsed() < 15000 && m_proces.state() == QProcess::Running) {
            QTcpSocket gniazdo;
            gniazdo.connectToHost(QHostAddress::LocalHost, m_port);
            if (gniazdo.waitForConnected(200)) {
                return true;
            }
            QTest::qWait(50);
        }
        return false;
    }

    QTemporaryDir m_folder;
    QProcess m_proces;
    quint16 m_port = 0;
    bool m_gotowy = false;
};
