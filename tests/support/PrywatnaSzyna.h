#pragma once

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Własny dbus-daemon testu: ani system, ani sesja osoby uruchamiającej testy nic nie dostają.
class PrywatnaSzyna {
public:
    // Wywoływane z initTestCase (QVERIFY kończy test przy błędzie). Bez aktywacji szyna nie uruchamia
    // usług z plików .service systemu (np. usługi haseł): jest tylko to, co test sam uruchomi.
    void uruchom(bool bezAktywacji = false) {
        QStringList argumenty{QStringLiteral("--session")};
        if (bezAktywacji) {
            QFile konfiguracja(m_folder.filePath(QStringLiteral("szyna.conf")));
            QVERIFY(konfiguracja.open(QIODevice::WriteOnly));
            konfiguracja.write("<busconfig><type>session</type><listen>unix:tmpdir=" + m_folder.path().toUtf8() +
                               "</listen><policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                               "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
            konfiguracja.close();
            argumenty = {QStringLiteral("--config-file=") + konfiguracja.fileName()};
        }
        m_proces.start(QStringLiteral("dbus-daemon"),
                       argumenty + QStringList{QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        QVERIFY(m_proces.waitForStarted(10000));
        QVERIFY(m_proces.waitForReadyRead(10000));
        m_adres = QString::fromUtf8(m_proces.readLine().trimmed());
        QVERIFY(!m_adres.isEmpty());
    }
    void zatrzymaj() {
        m_proces.terminate();
        m_proces.waitForFinished(5000);
    }
    const QString& adres() const { return m_adres; }

private:
    QTemporaryDir m_folder;
    QProcess m_proces;
    QString m_adres;
};
