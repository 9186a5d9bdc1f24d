#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Odłączony podpis Ed25519 instalatora: plik otwieramy tylko wtedy, gdy podpis
// pasuje do klucza wydawcy wbudowanego w program.
namespace Podpis {

inline constexpr int DLUGOSC_KLUCZA = 32;
inline constexpr int DLUGOSC_PODPISU = 64;

// Bez poprawnego klucza żadnego instalatora nie da się sprawdzić, więc nie warto go pobierać.
QString brakKlucza();

// Klucz publiczny zapisany szesnastkowo (64 znaki); pusty optional, gdy zapis jest zły.
std::optional<QByteArray> klucz(const QString& szesnastkowo);

// Podpis jako 64 surowe bajty albo 128 znaków szesnastkowych (odstępy na brzegach pomijane).
std::optional<QByteArray> podpis(const QByteArray& plikPodpisu);

// Pusty optional, gdy plik jest podpisany kluczem wydawcy; inaczej powód po polsku.
std::optional<QString> sprawdz(const QString& sciezkaPliku, const QByteArray& plikPodpisu,
                               const QString& kluczSzesnastkowo);

} // namespace Podpis
