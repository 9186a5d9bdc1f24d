#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Odłączony podpis Ed25519 instalatora: plik otwieramy tylko wtedy, gdy podpis
// pasuje do klucza wydawcy wbudowanego w program. Samo sprawdzenie robi libsodium w module
// "podpis", ładowanym dopiero przy pobieraniu instalatora.
namespace Podpis {

inline constexpr int DLUGOSC_KLUCZA = 32;
inline constexpr int DLUGOSC_PODPISU = 64;

// Funkcja modułu: 0, gdy podpis pasuje do danych i klucza; 1, gdy nie; -1, gdy biblioteka nie ruszyła.
using Sprawdzenie = int (*)(const unsigned char* podpis, const unsigned char* dane, unsigned long long dlugosc,
                            const unsigned char* klucz);
inline constexpr char FUNKCJA_SPRAWDZENIA[] = "notulnik_sprawdz_podpis";
inline constexpr char MODUL_PODPISU[] = "podpis";

// Funkcja sprawdzająca z pliku modułu; rzuca Blad (tekst do wstawienia w zdanie), gdy modułu brak
// albo jest uszkodzony.
Sprawdzenie zModulu(const QString& plikModulu);

// Bez poprawnego klucza żadnego instalatora nie da się sprawdzić, więc nie warto go pobierać.
QString brakKlucza();

// Klucz publiczny zapisany szesnastkowo (64 znaki); pusty optional, gdy zapis jest zły.
std::optional<QByteArray> klucz(const QString& szesnastkowo);

// Podpis jako 64 surowe bajty albo 128 znaków szesnastkowych (odstępy na brzegach pomijane).
std::optional<QByteArray> podpis(const QByteArray& plikPodpisu);

// Pusty optional, gdy plik jest podpisany kluczem wydawcy; inaczej powód po polsku.
std::optional<QString> sprawdz(Sprawdzenie sprawdzenie, const QString& sciezkaPliku, const QByteArray& plikPodpisu,
                               const QString& kluczSzesnastkowo);

} // namespace Podpis
