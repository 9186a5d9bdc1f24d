/*
 * Keeps one running copy of the program per user by pairing a file lock with a local socket in the
 * same folder. zajmij first tries the lock without waiting. If another process holds it, zajmij
 * asks that copy over the socket to quit, waits for the lock, and finally signals the process
 * number stored in the lock file. Only after the lock is held does slucha clear any leftover
 * socket file and start the server, whose trimmed lines go to obsluz. Other copies send imports as
 * single percent-encoded lines; a no-preview import answers with an exit code line followed by
 * text, built by importujBezPodgladu and split by rozbierzOdpowiedz.
 */
#include "shell/JednaKopia.h"

#include "core/Dziennik.h"
#include "exchange/ImportBezPodgladu.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

const QString NAZWA = QStringLiteral("kalendarz-notulnik");
const QByteArray IMPORTUJ = QByteArrayLiteral("importuj ");
const QByteArray IMPORTUJ_BEZ_PODGLADU = QByteArrayLiteral("importuj-bez-podgladu ");
// Import dużego pliku trwa: na odpowiedź czekamy dłużej niż na samo przekazanie.
constexpr std::chrono::milliseconds CZAS_IMPORTU = 120s;

} // namespace

// The server's handler captures this, but it only runs once slucha has started listening, which
// happens after the lock is taken.
JednaKopia::JednaKopia(const QString& folder, QObject* rodzic)
    : QObject(rodzic), m_blokada(QDir(folder).absoluteFilePath(NAZWA + QStringLiteral(".lock"))),
      m_gniazdo(QDir(folder).absoluteFilePath(NAZWA + QStringLiteral(".sock"))),
      m_serwer([this](const QByteArray& polecenie) { return obsluz(polecenie); }) {}

QString JednaKopia::domyslnyFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

JednaKopia::Wynik JednaKopia::zajmij(std::chrono::milliseconds czekanie) {
    // A lock taken at once means no other copy was running; failing to listen still leaves the
    // lock held, so no window copy can start meanwhile.
    if (m_blokada.zajmij(0ms)) {
        return slucha() ? Wynik::Jedyna : Wynik::Niepowodzenie;
    }
    // Brak odpowiedzi gniazda nie jest błędem: kopia mogła już kończyć.
    wyslijDoGniazda(m_gniazdo, "zakoncz\n", 1s);
    if (m_blokada.zajmij(czekanie)) {
        return slucha() ? Wynik::Zastapila : Wynik::Niepowodzenie;
    }
    // Zero means the file held no readable number, so nothing is signalled; skipping our own
    // number keeps the process from signalling itself.
    const qint64 pid = m_blokada.numerWlasciciela();
    if (pid > 0 && pid != QCoreApplication::applicationPid()) {
        // SIGTERM first, SIGKILL only if the lock stays taken for 2 s; with the default 5 s wait
        // the worst case is about 1 + 5 + 2 + 2 = 10 s.
        for (int sygnal : {SIGTERM, SIGKILL}) {
            ::kill(static_cast<pid_t>(pid), sygnal);
            if (m_blokada.zajmij(2s)) {
                return slucha() ? Wynik::Zastapila : Wynik::Niepowodzenie;
            }
        }
    }
    return Wynik::Niepowodzenie;
}

std::optional<QString> JednaKopia::plikImportu(const QStringList& argumenty) {
    const qsizetype i = argumenty.indexOf(QStringLiteral("--importuj"));
    // Only the first "--importuj" counts, and one with no argument after it gives no file; for
    // {"prog", "--importuj", "a.ics"}, i is 1 and 2 < 3, so a.ics is resolved against this
    // process's current folder.
    if (i < 0 || i + 1 >= argumenty.size()) {
        return std::nullopt;
    }
    return QFileInfo(argumenty.at(i + 1)).absoluteFilePath();
}

// One-way message limited to 2 s; the receiving copy sends no reply, so true only means the line
// was delivered.
bool JednaKopia::przekazImport(const QString& plik) {
    // Ścieżka zakodowana procentami: polecenie to jeden wiersz, a nazwa pliku może mieć znak nowego wiersza.
    return wyslijDoGniazda(m_gniazdo, IMPORTUJ + plik.toUtf8().toPercentEncoding() + '\n', 2s);
}

std::optional<QByteArray> JednaKopia::przekazImportBezPodgladu(const QString& plik) {
    auto odpowiedz =
        zapytajGniazdo(m_gniazdo, IMPORTUJ_BEZ_PODGLADU + plik.toUtf8().toPercentEncoding() + '\n', CZAS_IMPORTU);
    // Kopia, która jeszcze nie umie tego polecenia (np. w trakcie startu), zamyka bez odpowiedzi.
    if (!odpowiedz || odpowiedz->isEmpty()) {
        // An empty reply is treated like no reply, so the caller can fall back to importing in its
        // own process.
        return std::nullopt;
    }
    return odpowiedz;
}

QByteArray JednaKopia::importujBezPodgladu(Baza& baza, Zdarzenia& zdarzenia, const Zegar& zegar, const QString& plik) {
    try {
        // Any exception, whether from the import or from the file action, becomes code 1 with its
        // text; success gives "0\n" followed by the result text.
        const WynikImportuBezPodgladu wynik = dzialanieNaPliku(logWymiany, "Import zdarzeń bez podglądu", plik, [&] {
            return ::importujBezPodgladu(baza, zdarzenia, zegar, plik);
        });
        return "0\n" + wynik.tekst().toUtf8();
    } catch (...) {
        return "1\n" + tekstWyjatku(std::current_exception()).toUtf8() + '\n';
    }
}

std::pair<int, QString> JednaKopia::rozbierzOdpowiedz(const QByteArray& odpowiedz) {
    const qsizetype koniec = odpowiedz.indexOf('\n');
    bool liczba = false;
    const int kod = odpowiedz.left(koniec).toInt(&liczba);
    // For "0\nDone", koniec is 1, the code is 0 and the text is "Done"; a reply with no newline or
    // a non-numeric first line becomes code 1 with a fixed message.
    if (koniec < 0 || !liczba) {
        return {1, QStringLiteral("Działająca kopia programu dała niezrozumiałą odpowiedź.\n")};
    }
    return {kod, QString::fromUtf8(odpowiedz.mid(koniec + 1))};
}

bool JednaKopia::slucha() {
    // Gniazdo po kopii, która nie zdążyła posprzątać, trzymamy już pod blokadą: można je usunąć.
    QFile::remove(m_gniazdo);
    return m_serwer.sluchaj(m_gniazdo);
}

std::optional<QByteArray> JednaKopia::obsluz(const QByteArray& polecenie) {
    // Returning nullopt keeps the connection reading further lines until the client closes or the
    // server times it out, while an empty array closes it at once with no data. That closing is
    // what zapytajGniazdo reads as an empty reply.
    if (polecenie == "zakoncz") {
        emit koniecZadany();
    } else if (polecenie.startsWith(IMPORTUJ_BEZ_PODGLADU)) {
        // Przed końcem startu pusta odpowiedź: pytający zaraz spróbuje ponownie, zamiast czekać na koniec rozmowy.
        if (!m_importBezPodgladu) {
            return QByteArray();
        }
        return m_importBezPodgladu(
            QString::fromUtf8(QByteArray::fromPercentEncoding(polecenie.mid(IMPORTUJ_BEZ_PODGLADU.size()))));
    } else if (polecenie.startsWith(IMPORTUJ)) {
        emit importZadany(QString::fromUtf8(QByteArray::fromPercentEncoding(polecenie.mid(IMPORTUJ.size()))));
    } else if (polecenie == "stan") {
        // With no state callback set, the asker gets an empty reply.
        return m_stan ? m_stan() : QByteArray();
    }
    return std::nullopt;
}
