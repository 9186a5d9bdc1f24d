/*
 * Generates a fresh Ed25519 key pair with libsodium when constructed. It exposes the public key as
 * hex and makes detached signatures with the private key.
 */
#pragma once

#include <QByteArray>
#include <QString>
#include <sodium.h>

// Para kluczy Ed25519 wyrzucana po teście: tylko nią podpisujemy instalatory na serwerze testowym.
struct KluczeTestowe {
    unsigned char publiczny[crypto_sign_PUBLICKEYBYTES];
    unsigned char prywatny[crypto_sign_SECRETKEYBYTES];

    KluczeTestowe() {
        // sodium_init returns a negative value only on failure; 0 and 1 both mean it is ready.
        // qFatal stops the test process.
        if (sodium_init() < 0) {
            qFatal("libsodium się nie uruchomił");
        }
        crypto_sign_keypair(publiczny, prywatny);
    }

    QString publicznySzesnastkowo() const {
        // The 32-byte public key becomes a 64-character lowercase hex string.
        return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(publiczny), sizeof publiczny).toHex());
    }

    // Odłączony podpis: 64 surowe bajty.
    QByteArray podpisz(const QByteArray& dane) const {
        QByteArray podpis(crypto_sign_BYTES, '\0');
        // The signature length output is null because the buffer already has the fixed
        // crypto_sign_BYTES size.
        crypto_sign_detached(reinterpret_cast<unsigned char*>(podpis.data()), nullptr,
                             reinterpret_cast<const unsigned char*>(dane.constData()), dane.size(), prywatny);
        return podpis;
    }
};
