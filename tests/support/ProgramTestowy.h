/*
 * Runs the real program as child processes inside a temporary directory. The constructor copies
 * the build's program folder and prepares an environment whose home, XDG and runtime directories
 * all point inside that directory. uruchom starts processes with this environment and keeps
 * ownership of them; the destructor kills the ones still running. stan asks the running instance
 * over its socket, and czekajNaStan and czekajNaBezczynnosc poll stan. Changes made through
 * srodowisko() affect only processes started afterwards.
 */
#pragma once

#include "FolderTestowy.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

// Prawdziwy program w osobnym procesie: kopia folderu programu z budowy i świeże
// $HOME/XDG_* w katalogu tymczasowym. Stan działającej kopii czytany przez jej gniazdo.
class ProgramTestowy {
public:
    ProgramTestowy() {
        // Every file is copied, including those in subfolders, so the instance never writes into
        // the build tree.
        kopiujFolder(FolderTestowy::folderProgramuZBudowy(), program());
        // Świeże konto: sam katalog domowy, bez ~/.local/share i ~/.config.
        for (const QString& f : {QStringLiteral("home"), QStringLiteral("runtime")}) {
            QDir().mkpath(m_katalog.filePath(f));
        }
        // The runtime directory is restricted to owner-only access, as the XDG base directory
        // rules require.
        QFile::setPermissions(runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_srodowisko = QProcessEnvironment::systemEnvironment();
        m_srodowisko.insert(QStringLiteral("HOME"), m_katalog.filePath(QStringLiteral("home")));
        m_srodowisko.insert(QStringLiteral("XDG_DATA_HOME"), m_katalog.filePath(QStringLiteral("home/.local/share")));
        m_srodowisko.insert(QStringLiteral("XDG_CONFIG_HOME"), m_katalog.filePath(QStringLiteral("home/.config")));
        m_srodowisko.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime());
        // Bez szyny systemowej, chyba że test poda własną.
        m_srodowisko.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"),
                            QStringLiteral("unix:path=") + m_katalog.filePath(QStringLiteral("brak-szyny")));
    }
    ~ProgramTestowy() {
        // Kończymy tylko procesy uruchomione przez ten test.
        for (auto& p : m_procesy) {
            // Processes that have already exited are skipped.
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
        }
    }

    QString program() const { return m_katalog.filePath(QStringLiteral("program")); }
    QString runtime() const { return m_katalog.filePath(QStringLiteral("runtime")); }
    QString dane(const QString& nazwa) const {
        return m_katalog.filePath(QStringLiteral("home/.local/share/Kalendarz_Notulnik/")) + nazwa;
    }
    QString autostart() const {
        return m_katalog.filePath(QStringLiteral("home/.config/autostart/kalendarz-notulnik.desktop"));
    }
    QProcessEnvironment& srodowisko() { return m_srodowisko; }

    // plik: inny plik wykonywalny niż kopia z budowy (np. program zainstalowany).
    QProcess* uruchom(const QStringList& argumenty = {}, const QString& plik = {}) {
        // Each process is owned by m_procesy, so the returned pointer stays valid until the
        // destructor runs.
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(m_srodowisko);
        p->setProgram(plik.isEmpty() ? program() + QStringLiteral("/notulnik_app") : plik);
        p->setArguments(argumenty);
        p->start();
        p->waitForStarted(10000);
        m_procesy.push_back(std::move(p));
        return m_procesy.back().get();
    }

    // Klucz z odpowiedzi działającej kopii na "stan"; pusty, gdy żadna nie odpowiada.
    QString stan(const QString& klucz) const {
        QLocalSocket gniazdo;
        // The socket lives in this object's own runtime directory, so only the instance started
        // here can answer.
        gniazdo.connectToServer(runtime() + QStringLiteral("/kalendarz-notulnik.sock"));
        if (!gniazdo.waitForConnected(1000)) {
            return {};
        }
        gniazdo.write("stan\n");
        QByteArray odpowiedz;
        // Reading stops once no data arrives for 2 s or the connection closes, and the final
        // readAll picks up whatever is left.
        while (gniazdo.waitForReadyRead(2000)) {
            odpowiedz += gniazdo.readAll();
        }
        odpowiedz += gniazdo.readAll();
        for (const QByteArray& linia : odpowiedz.split('\n')) {
            // A line matches on "key=": for example, key "okno" and the line "okno=ukryte" give
            // "ukryte".
            if (linia.startsWith(klucz.toUtf8() + '=')) {
                return QString::fromUtf8(linia.mid(klucz.size() + 1));
            }
        }
        return {};
    }

    bool czekajNaStan(const QString& klucz, const QString& wartosc, int ms = 30000) const {
        QElapsedTimer zegar;
        zegar.start();
        while (zegar.elapsed() < ms) {
            // The check repeats every 100 ms, and qWait keeps processing events between attempts.
            if (stan(klucz) == wartosc) {
                return true;
            }
            QTest::qWait(100);
        }
        return false;
    }

    // Czeka, aż kopia zgłosi bezczynność po dokończonym starcie (także porządkach w tle); czas w ms albo -1.
    qint64 czekajNaBezczynnosc(qint64 ms = 30000) const {
        QElapsedTimer zegar;
        zegar.start();
        while (zegar.elapsed() < ms) {
            const QString bezczynnosc = stan(QStringLiteral("bezczynnosc"));
            // An empty answer means nothing replied and "0" means not idle yet. Any other value
            // counts as idle, and the elapsed milliseconds are returned.
            if (!bezczynnosc.isEmpty() && bezczynnosc != QStringLiteral("0")) {
                return zegar.elapsed();
            }
            QTest::qWait(20);
        }
        return -1;
    }

private:
    static void kopiujFolder(const QString& z, const QString& do_) {
        QDir().mkpath(do_);
        // Only files are iterated, so empty subfolders of the build folder are not recreated.
        QDirIterator it(z, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString plik = it.next();
            const QString cel = do_ + u'/' + QDir(z).relativeFilePath(plik);
            QDir().mkpath(QFileInfo(cel).absolutePath());
            QFile::copy(plik, cel);
        }
    }

    QTemporaryDir m_katalog;
    QProcessEnvironment m_srodowisko;
    std::vector<std::unique_ptr<QProcess>> m_procesy;
};
