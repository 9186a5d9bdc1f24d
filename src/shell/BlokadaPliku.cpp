#include "shell/BlokadaPliku.h"

#include <QFile>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// Ten sam plik pod nazwą co otwarty: właściciel usuwa plik przed zwolnieniem blokady, więc blokada
// na pliku, którego nazwa już prowadzi gdzie indziej, nikogo nie wyklucza.
bool tenSamPlik(int plik, const QByteArray& sciezka) {
    struct stat otwarty {};
    struct stat podNazwa {};
    return ::fstat(plik, &otwarty) == 0 && ::stat(sciezka.constData(), &podNazwa) == 0 &&
           otwarty.st_dev == podNazwa.st_dev && otwarty.st_ino == podNazwa.st_ino;
}

} // namespace

BlokadaPliku::BlokadaPliku(const QString& sciezka) : m_sciezka(QFile::encodeName(sciezka)) {}

BlokadaPliku::~BlokadaPliku() {
    if (m_plik >= 0) {
        // Usunięcie jeszcze pod blokadą: czekający zauważy podmianę i otworzy plik od nowa.
        if (tenSamPlik(m_plik, m_sciezka)) {
            ::unlink(m_sciezka.constData());
        }
        ::close(m_plik);
    }
}

bool BlokadaPliku::zajmij(std::chrono::milliseconds czekanie) {
    const auto koniec = std::chrono::steady_clock::now() + czekanie;
    while (!sprobuj()) {
        if (std::chrono::steady_clock::now() >= koniec) {
            return false;
        }
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

bool BlokadaPliku::sprobuj() {
    if (m_plik >= 0) {
        return true;
    }
    // Kilka podejść tylko na wypadek, gdy poprzedni właściciel właśnie usuwa plik.
    for (int podejscie = 0; podejscie < 10; ++podejscie) {
        const int plik = ::open(m_sciezka.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (plik < 0) {
            return false;
        }
        if (::flock(plik, LOCK_EX | LOCK_NB) != 0) {
            ::close(plik);
            return false;
        }
        if (tenSamPlik(plik, m_sciezka)) {
            m_plik = plik;
            // Bez fsync: numer jest potrzebny tylko żywej kopii, a plik i tak znika z procesem lub systemem.
            const QByteArray numer = QByteArray::number(static_cast<qint64>(::getpid())) + '\n';
            const bool zapisany =
                ::ftruncate(plik, 0) == 0 && ::pwrite(plik, numer.constData(), numer.size(), 0) == numer.size();
            // Bez numeru blokada i tak działa; tej kopii nie da się wtedy tylko zakończyć z zewnątrz.
            Q_UNUSED(zapisany);
            return true;
        }
        ::close(plik);
    }
    return false;
}

qint64 BlokadaPliku::numerWlasciciela() const {
    const int plik = ::open(m_sciezka.constData(), O_RDONLY | O_CLOEXEC);
    if (plik < 0) {
        return 0;
    }
    char bufor[32];
    const ssize_t n = ::pread(plik, bufor, sizeof bufor, 0);
    ::close(plik);
    if (n <= 0) {
        return 0;
    }
    bool liczba = false;
    const qint64 numer = QByteArray(bufor, n).split('\n').first().trimmed().toLongLong(&liczba);
    return liczba && numer > 0 ? numer : 0;
}
