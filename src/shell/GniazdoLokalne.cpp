#include "shell/GniazdoLokalne.h"

#include <QFile>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Klient, który nie kończy wiersza, nie zajmie więcej pamięci niż tyle.
constexpr qsizetype NAJDLUZSZY_WIERSZ = 4096;
// Połączenie, które przez tyle nie skończyło rozmowy (milczy, nie kończy wiersza, nie odbiera), znika:
// milczący klienci nie zajmą wszystkich deskryptorów programu.
constexpr std::chrono::milliseconds CZAS_ROZMOWY{5000};
// Przy braku wolnych deskryptorów nasłuch czeka tyle, zamiast w kółko budzić program.
constexpr std::chrono::milliseconds PRZERWA_PO_BRAKU_DESKRYPTOROW{250};

std::optional<sockaddr_un> adres(const QByteArray& sciezka) {
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    // Obcięta ścieżka byłaby innym gniazdem, więc za długa to błąd.
    if (sciezka.isEmpty() || sciezka.contains('\0') || static_cast<size_t>(sciezka.size()) >= sizeof a.sun_path) {
        return std::nullopt;
    }
    std::memcpy(a.sun_path, sciezka.constData(), sciezka.size());
    return a;
}

// Bez wolnych deskryptorów sprawdzenie typów sanitizera (szuka pamięci przez potok) widzi błąd tam,
// gdzie go nie ma; w tych kilku miejscach nie sprawdza.
#if defined(__SANITIZE_ADDRESS__)
#define BEZ_SPRAWDZANIA_TYPOW __attribute__((no_sanitize("vptr")))
#else
#define BEZ_SPRAWDZANIA_TYPOW
#endif

BEZ_SPRAWDZANIA_TYPOW void wlaczNasluch(QSocketNotifier* nasluch) {
    nasluch->setEnabled(true);
}

// Klient czeka w kolejce; nasłuch wraca po przerwie, gdy deskryptory się zwolnią.
BEZ_SPRAWDZANIA_TYPOW void wstrzymajNasluch(QSocketNotifier* nasluch) {
    nasluch->setEnabled(false);
    QTimer::singleShot(PRZERWA_PO_BRAKU_DESKRYPTOROW, nasluch, [nasluch] { wlaczNasluch(nasluch); });
}

bool nieblokuje() {
    return errno == EAGAIN || errno == EWOULDBLOCK;
}

// Jedno przyjęte połączenie: bufor wiersza na wejściu, odpowiedź na wyjściu, potem koniec.
class Polaczenie : public QObject {
public:
    Polaczenie(int plik, const SerwerLokalny::Obsluga& obsluga, QObject* rodzic)
        : QObject(rodzic), m_plik(plik), m_obsluga(obsluga), m_czytanie(plik, QSocketNotifier::Read, this),
          m_pisanie(plik, QSocketNotifier::Write, this) {
        m_pisanie.setEnabled(false);
        connect(&m_czytanie, &QSocketNotifier::activated, this, [this] { czytaj(); });
        connect(&m_pisanie, &QSocketNotifier::activated, this, [this] { pisz(); });
        m_limit.setSingleShot(true);
        connect(&m_limit, &QTimer::timeout, this, [this] { zamknij(); });
        m_limit.start(CZAS_ROZMOWY);
    }
    ~Polaczenie() override { zamknijPlik(); }

private:
    // Jedno czytanie na powiadomienie: klient, który pisze bez przerwy, nie zagłodzi reszty programu.
    void czytaj() {
        char bufor[NAJDLUZSZY_WIERSZ];
        const ssize_t n = ::read(m_plik, bufor, sizeof bufor);
        if (n < 0 && (errno == EINTR || nieblokuje())) {
            return;
        }
        if (n <= 0) {
            zamknij();
            return;
        }
        m_wiersz.append(bufor, n);
        if (obsluzWiersze() && m_wiersz.size() > NAJDLUZSZY_WIERSZ) {
            zamknij();
        }
    }

    // Fałsz, gdy połączenie się kończy (odpowiedź w drodze) albo już go nie ma.
    bool obsluzWiersze() {
        qsizetype koniec;
        while ((koniec = m_wiersz.indexOf('\n')) >= 0) {
            const QByteArray wiersz = m_wiersz.left(koniec).trimmed();
            m_wiersz.remove(0, koniec + 1);
            // Obsługa może wysłać sygnał, po którym serwer (a z nim to połączenie) zniknie.
            const QPointer<Polaczenie> zyje(this);
            std::optional<QByteArray> odpowiedz = m_obsluga(wiersz);
            if (!zyje || m_plik < 0) {
                return false;
            }
            if (odpowiedz) {
                m_doWyslania = std::move(*odpowiedz);
                m_czytanie.setEnabled(false);
                pisz();
                return false;
            }
        }
        return true;
    }

    void pisz() {
        while (!m_doWyslania.isEmpty()) {
            const ssize_t n = ::send(m_plik, m_doWyslania.constData(), m_doWyslania.size(), MSG_NOSIGNAL);
            if (n > 0) {
                m_doWyslania.remove(0, n);
            } else if (n < 0 && nieblokuje()) {
                m_pisanie.setEnabled(true);
                return;
            } else if (!(n < 0 && errno == EINTR)) {
                break;
            }
        }
        zamknij();
    }

    void zamknij() {
        zamknijPlik();
        deleteLater();
    }

    void zamknijPlik() {
        if (m_plik >= 0) {
            m_czytanie.setEnabled(false);
            m_pisanie.setEnabled(false);
            ::close(m_plik);
            m_plik = -1;
        }
    }

    int m_plik;
    const SerwerLokalny::Obsluga& m_obsluga;
    QSocketNotifier m_czytanie;
    QSocketNotifier m_pisanie;
    QTimer m_limit;
    QByteArray m_wiersz;
    QByteArray m_doWyslania;
};

// Milisekundy do chwili koniec, nie mniej niż zero.
int pozostalo(std::chrono::steady_clock::time_point koniec) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(koniec - std::chrono::steady_clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(ms.count(), 0));
}

bool czekajNaZapis(int plik, std::chrono::steady_clock::time_point koniec) {
    pollfd p{plik, POLLOUT, 0};
    int wynik;
    do {
        wynik = ::poll(&p, 1, pozostalo(koniec));
    } while (wynik < 0 && errno == EINTR);
    return wynik > 0 && (p.revents & POLLOUT);
}

bool polacz(int plik, const sockaddr_un& a, std::chrono::steady_clock::time_point koniec) {
    for (;;) {
        if (::connect(plik, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0 || errno == EISCONN) {
            return true;
        }
        if (errno == EINTR) {
            continue;
        }
        // Pełna kolejka serwera: próbujemy ponownie, aż minie czas.
        if (nieblokuje() && pozostalo(koniec) > 0) {
            ::poll(nullptr, 0, std::min(5, pozostalo(koniec)));
            continue;
        }
        if (errno != EINPROGRESS || !czekajNaZapis(plik, koniec)) {
            return false;
        }
        int blad = 0;
        socklen_t dlugosc = sizeof blad;
        return ::getsockopt(plik, SOL_SOCKET, SO_ERROR, &blad, &dlugosc) == 0 && blad == 0;
    }
}

} // namespace

SerwerLokalny::SerwerLokalny(Obsluga obsluga, QObject* rodzic) : QObject(rodzic), m_obsluga(std::move(obsluga)) {}

SerwerLokalny::~SerwerLokalny() {
    // Przyjęte połączenia to dzieci: zamknie je QObject.
    if (m_gniazdo < 0) {
        return;
    }
    delete m_nasluch;
    ::close(m_gniazdo);
    struct stat plik {};
    if (::lstat(m_sciezka.constData(), &plik) == 0 && plik.st_dev == m_urzadzenie && plik.st_ino == m_wezel) {
        ::unlink(m_sciezka.constData());
    }
}

bool SerwerLokalny::sluchaj(const QString& sciezka) {
    const QByteArray nazwa = QFile::encodeName(sciezka);
    const std::optional<sockaddr_un> a = adres(nazwa);
    if (!a || m_gniazdo >= 0) {
        return false;
    }
    const int gniazdo = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (gniazdo < 0) {
        return false;
    }
    if (::bind(gniazdo, reinterpret_cast<const sockaddr*>(&*a), sizeof *a) != 0) {
        ::close(gniazdo);
        return false;
    }
    // Przed listen nikt się nie połączy, więc prawa zmienione po bind nie mają wyścigu
    // (fchmod na gnieździe nie zmienia pliku, a umask dotyczyłby wszystkich wątków).
    struct stat plik {};
    if (::chmod(nazwa.constData(), 0600) != 0 || ::lstat(nazwa.constData(), &plik) != 0 || !S_ISSOCK(plik.st_mode) ||
        ::listen(gniazdo, SOMAXCONN) != 0) {
        ::close(gniazdo);
        ::unlink(nazwa.constData());
        return false;
    }
    m_gniazdo = gniazdo;
    m_sciezka = nazwa;
    m_urzadzenie = plik.st_dev;
    m_wezel = plik.st_ino;
    m_nasluch = new QSocketNotifier(gniazdo, QSocketNotifier::Read, this);
    connect(m_nasluch, &QSocketNotifier::activated, this, [this] { przyjmij(); });
    return true;
}

BEZ_SPRAWDZANIA_TYPOW void SerwerLokalny::przyjmij() {
    for (;;) {
        const int polaczenie = ::accept4(m_gniazdo, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (polaczenie >= 0) {
            new Polaczenie(polaczenie, m_obsluga, this);
        } else if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
            wstrzymajNasluch(m_nasluch);
            return;
        } else if (errno != EINTR) {
            return;
        }
    }
}

namespace {

// Otwarte połączenie z wysłanymi danymi albo -1; zamyka wołający.
int polaczIWyslij(const QString& sciezka, const QByteArray& dane, std::chrono::steady_clock::time_point koniec) {
    const std::optional<sockaddr_un> a = adres(QFile::encodeName(sciezka));
    if (!a) {
        return -1;
    }
    const int plik = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (plik < 0) {
        return -1;
    }
    bool wyslane = polacz(plik, *a, koniec);
    for (qsizetype od = 0; wyslane && od < dane.size();) {
        const ssize_t n = ::send(plik, dane.constData() + od, dane.size() - od, MSG_NOSIGNAL);
        if (n > 0) {
            od += n;
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            wyslane = n < 0 && nieblokuje() && czekajNaZapis(plik, koniec);
        }
    }
    if (!wyslane) {
        ::close(plik);
        return -1;
    }
    return plik;
}

} // namespace

bool wyslijDoGniazda(const QString& sciezka, const QByteArray& dane, std::chrono::milliseconds limit) {
    const int plik = polaczIWyslij(sciezka, dane, std::chrono::steady_clock::now() + limit);
    if (plik < 0) {
        return false;
    }
    ::close(plik);
    return true;
}

std::optional<QByteArray> zapytajGniazdo(const QString& sciezka, const QByteArray& dane,
                                         std::chrono::milliseconds limit) {
    const auto koniec = std::chrono::steady_clock::now() + limit;
    const int plik = polaczIWyslij(sciezka, dane, koniec);
    if (plik < 0) {
        return std::nullopt;
    }
    // Odpowiedź kończy zamknięcie połączenia przez serwer.
    QByteArray odpowiedz;
    for (;;) {
        char bufor[4096];
        const ssize_t n = ::read(plik, bufor, sizeof bufor);
        if (n > 0) {
            odpowiedz.append(bufor, n);
            continue;
        }
        if (n == 0) {
            break;
        }
        if (errno == EINTR) {
            continue;
        }
        pollfd p{plik, POLLIN, 0};
        if (!nieblokuje() || ::poll(&p, 1, pozostalo(koniec)) <= 0) {
            ::close(plik);
            return std::nullopt;
        }
    }
    ::close(plik);
    return odpowiedz;
}
