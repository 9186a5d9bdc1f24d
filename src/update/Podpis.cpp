/*
 * Checks the detached Ed25519 signature of a downloaded installer. It parses the publisher key and
 * the signature, memory-maps the installer and passes all three to the verify function loaded from
 * the signature module. sprawdz runs its checks in a fixed order: key, signature present,
 * signature format, file readable, then the module call. It returns the first failure as a Polish
 * message, or an empty optional when the signature matches. The key and the signature both go
 * through the same strict hex parser.
 */
#include "update/Podpis.h"

#include "core/Modul.h"

#include <QFile>

namespace Podpis {

namespace {

// Dokładnie tyle par cyfr szesnastkowych, bez żadnego innego znaku.
std::optional<QByteArray> zSzesnastkowego(const QByteArray& tekst, int dlugosc) {
    // Example: a 32-byte key needs exactly 64 characters. Each character is checked because
    // QByteArray::fromHex skips invalid characters instead of failing, so a malformed key could
    // otherwise decode to a shorter key.
    if (tekst.size() != 2 * dlugosc) {
        return std::nullopt;
    }
    for (char c : tekst) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) {
            return std::nullopt;
        }
    }
    return QByteArray::fromHex(tekst);
}

} // namespace

Sprawdzenie zModulu(const QString& plikModulu) {
    // The raw symbol from the module is cast to the Sprawdzenie pointer type, so the exported
    // function must have exactly that signature.
    return reinterpret_cast<Sprawdzenie>(
        Modul::funkcja(plikModulu, FUNKCJA_SPRAWDZENIA, QStringLiteral("sprawdzania podpisu")));
}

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

std::optional<QString> sprawdz(Sprawdzenie sprawdzenie, const QString& sciezkaPliku, const QByteArray& plikPodpisu,
                               const QString& kluczSzesnastkowo) {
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
    // For an empty installer no mapping is attempted. The module still gets a non-null address,
    // paired with length 0.
    const unsigned char* dane = &pusty;
    if (plik.size() > 0) {
        dane = plik.map(0, plik.size());
        if (!dane) {
            return QStringLiteral("Nie można odczytać pobranego instalatora.");
        }
    }
    const int wynik = sprawdzenie(reinterpret_cast<const unsigned char*>(p->constData()), dane,
                                  static_cast<unsigned long long>(plik.size()),
                                  reinterpret_cast<const unsigned char*>(k->constData()));
    // The module returns a negative value when the library failed to start and any other nonzero
    // value when the signature does not match.
    if (wynik < 0) {
        return QStringLiteral("Nie można uruchomić biblioteki sprawdzającej podpis instalatora.");
    }
    if (wynik != 0) {
        return QStringLiteral(
            "Podpis instalatora nie pasuje do klucza wydawcy: plik mógł zostać uszkodzony albo podmieniony.");
    }
    return std::nullopt;
}

} // namespace Podpis
