#pragma once

#include <QProcess>
#include <QTest>

// Własny dbus-daemon testu: ani system, ani sesja osoby uruchamiającej testy nic nie dostają.
class PrywatnaSzyna {
public:
    // Wywoływane z initTestCase (QVERIFY kończy test przy błędzie).
    void uruchom() {
        m_proces.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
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
    QProcess m_proces;
    QString m_adres;
};
