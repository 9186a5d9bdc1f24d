#include "update/Podpis.h"

#include <QFile>
#include <sodium.h>

namespace Podpis {

namespace {

std::optional<QByteArray> zSzesnastkowego(const QByteArray& tekst, int dlugosc) {
    if (tekst.size() != 2 * dlugosc) {
        return std::nullopt;
    }
    QByteArray wynik(dlugosc, '\0');
    size_t zapisane = 0;
    const char* koniec = nullptr;
    if (sodium_hex2bin(reinterpret_cast<unsigned char*>(wynik.data()), wynik.size(), tekst.constData(), tekst.size(),
                       nullptr, &zapisane, &koniec) != 0 ||
        zapisane != size_t(dlugosc) || koniec != tekst.constData() + tekst.size()) {
        return std::nullopt;
    }
    return wynik;
}

} // namespace

QString brakKlucza() {
    return QStringLiteral("Program nie ma poprawnego klucza wydawcy, więc nie może sprawdzić podpisu instalatora.");
}

std::optional<QByteArray> klucz(const QString& szesnastkowo) {
    return zSzesnastkowego(szesnastkowo.trimmed().toLatin1(), DLUGOSC_KLUCZA);
}

std::optional<QByteArray> podpis(const QByteArray& plikPodpisu) {
    // 64 bajty to zawsze surowy podpis; tekst szesnastkowy ma ich 128 (czasem z końcem linii).
    if (plikPodpisu.size() == DLUGOSC_PODPISU) {
        return plikPodpisu;
    }
    return zSzesnastkowego(plikPodpisu.trimmed(), DLUGOSC_PODPISU);
}

std::optional<QString> sprawdz(const QString& sciezkaPliku, const QByteArray& plikPodpisu,
                               const QString& kluczSzesnastkowo) {
    if (sodium_init() < 0) {
        return QStringLiteral("Nie można uruchomić biblioteki sprawdzającej podpis instalatora.");
    }
    const std::optional<QByteArray> k = klucz(kluczSzesnastkowo);
    if (!k) {
        return brakKlucza();
    }
    if (plikPodpisu.isEmpty()) {
        return QStringLiteral("Brak podpisu instalatora na serwerze.");
    }
    const std::optional<QByteArray> p = podpis(plikPodpisu);
    if (!p) {
        return QStringLiteral("Podpis instalatora ma zły format.");
    }
    QFile plik(sciezkaPliku);
    if (!plik.open(QIODevice::ReadOnly)) {
        return QStringLiteral("Nie można odczytać pobranego instalatora.");
    }
    // Plik mapowany, nie kopiowany: instalator może mieć dziesiątki megabajtów.
    static const unsigned char pusty = 0;
    const unsigned char* dane = &pusty;
    if (plik.size() > 0) {
        dane = plik.map(0, plik.size());
        if (!dane) {
            return QStringLiteral("Nie można odczytać pobranego instalatora.");
        }
    }
    const bool pasuje = crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(p->constData()), dane,
                                                    static_cast<unsigned long long>(plik.size()),
                                                    reinterpret_cast<const unsigned char*>(k->constData())) == 0;
    if (!pasuje) {
        return QStringLiteral(
            "Podpis instalatora nie pasuje do klucza wydawcy: plik mógł zostać uszkodzony albo podmieniony.");
    }
    return std::nullopt;
}

} // namespace Podpis
