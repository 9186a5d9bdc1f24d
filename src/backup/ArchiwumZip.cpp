/*
 * Loads the "zip" module when it is needed and passes archive building and opening to the Obsluga
 * object that its factory returns. When building, a failure to load the module is rethrown as a
 * Blad about preparing the archive.
 */
#include "backup/ArchiwumZip.h"

#include "core/Blad.h"
#include "core/Modul.h"

namespace ArchiwumZip {

namespace {

const Obsluga& obsluga(const Sciezki& sciezki) {
    auto fabryka = reinterpret_cast<FabrykaObslugi>(
        Modul::funkcja(Modul::plik(sciezki, QStringLiteral("zip")), FABRYKA_OBSLUGI, QStringLiteral("archiwów ZIP")));
    return *fabryka();
}

} // namespace

QByteArray zbuduj(const Sciezki& sciezki, const QList<NowyWpis>& wpisy) {
    const Obsluga* modul = nullptr;
    try {
        modul = &obsluga(sciezki);
    } catch (const Blad& b) {
        throw Blad(QStringLiteral("Nie można przygotować archiwum: %1.").arg(b.tekst()));
    }
    return modul->zbuduj(wpisy);
}

// Any Blad from loading the module or opening the file reaches the caller unchanged.
Czytnik::Czytnik(const Sciezki& sciezki, const QString& plik) : m_archiwum(obsluga(sciezki).otworz(plik)) {}

} // namespace ArchiwumZip
