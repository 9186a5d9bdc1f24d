/*
 * Helpers for benchmarks that run the program as a separate process. Srodowisko builds an isolated
 * temporary home with XDG and runtime folders and passes them through environment variables.
 * pamiecKb reads a process's resident memory from /proc. odpowiedzStanu sends "stan" over the
 * local socket, and zStanu picks one key=value line out of the reply. teraz returns monotonic
 * nanoseconds for timing.
 */
#pragma once

// Program uruchamiany przez pomiary: własny folder domowy i gniazdo, odpowiedź na "stan", pamięć procesu.
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <chrono>

// Reads the VmRSS line, for example "VmRSS:   12345 kB" gives 12345. Returns -1 if the file cannot
// be opened or has no such line.
inline long pamiecKb(qint64 pid) {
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

    explicit Srodowisko(const QString& platforma = QStringLiteral("offscreen")) {
        // The folders are created before the environment variables point at them.
        for (const char* f : {"home/.local/share", "home/.config", "runtime"}) {
            QDir().mkpath(katalog.filePath(QString::fromLatin1(f)));
        }
        // The runtime folder gets owner-only read, write and execute (0700).
        QFile::setPermissions(katalog.filePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platforma);
        env.insert(QStringLiteral("HOME"), katalog.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), katalog.filePath(QStringLiteral("home/.local/share")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), katalog.filePath(QStringLiteral("home/.config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), katalog.filePath(QStringLiteral("runtime")));
        // Points the system bus at a path that does not exist, so the child cannot reach the
        // host's system D-Bus.
        env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent"));
    }
    QString dane() const { return katalog.filePath(QStringLiteral("home/.local/share/Kalendarz_Notulnik")); }
    // Lies inside the folder set as XDG_RUNTIME_DIR above.
    QString gniazdo() const { return katalog.filePath(QStringLiteral("runtime/kalendarz-notulnik.sock")); }
};

// steady_clock is used so that differences are not affected by changes to the wall clock.
inline long long teraz() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Odpowiedź programu na "stan"; pusta, gdy program jeszcze nie słucha.
inline QByteArray odpowiedzStanu(const QString& gniazdo) {
    QLocalSocket s;
    s.connectToServer(gniazdo);
    // Returns an empty reply after 50 ms without a connection, so callers can poll until the
    // program starts listening.
    if (!s.waitForConnected(50)) {
        return {};
    }
    s.write("stan\n");
    QByteArray odp;
    // Keeps reading until 200 ms pass with no new data, so each call lasts at least that long
    // after the last chunk.
    while (s.waitForReadyRead(200)) {
        odp += s.readAll();
    }
    return odp;
}

// Wartość klucza z odpowiedzi programu na "stan"; 0, gdy program jeszcze nie odpowiada albo jej nie ma.
inline long long zStanu(const QString& gniazdo, const QByteArray& klucz) {
    for (const QByteArray& linia : odpowiedzStanu(gniazdo).split('\n')) {
        // For klucz "x", the line "x=42" gives 42. toLongLong returns 0 for text that is not a
        // number.
        if (linia.startsWith(klucz + '=')) {
            return linia.mid(klucz.size() + 1).toLongLong();
        }
    }
    return 0;
}
