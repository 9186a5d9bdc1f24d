// Moduł "podpis": odłączony podpis Ed25519 przez libsodium, za funkcją Podpis::Sprawdzenie.
#include "update/Podpis.h"

#include <sodium.h>
#include <type_traits>

static_assert(crypto_sign_PUBLICKEYBYTES == Podpis::DLUGOSC_KLUCZA);
static_assert(crypto_sign_BYTES == Podpis::DLUGOSC_PODPISU);

extern "C" Q_DECL_EXPORT int notulnik_sprawdz_podpis(const unsigned char* podpis, const unsigned char* dane,
                                                     unsigned long long dlugosc, const unsigned char* klucz) {
    if (sodium_init() < 0) {
        return -1;
    }
    return crypto_sign_verify_detached(podpis, dane, dlugosc, klucz) == 0 ? 0 : 1;
}

// Zgodność z typem, którego szuka program.
static_assert(std::is_same_v<decltype(&notulnik_sprawdz_podpis), Podpis::Sprawdzenie>);
