/*
 * Locates module files under the program folder and resolves a named function from one. Each
 * failing step becomes a Blad naming the module, its path and the reinstall hint.
 */
#include "core/Modul.h"

#include "core/Blad.h"
#include "core/Sciezki.h"

#include <QFileInfo>
#include <QLibrary>

namespace Modul {

QString plik(const Sciezki& sciezki, const QString& nazwa) {
    // "siec" → program folder + "moduly/siec.so".
    return sciezki.program(QStringLiteral("moduly/") + nazwa + QStringLiteral(".so"));
}

QFunctionPointer funkcja(const QString& plik, const char* nazwa, const QString& opis) {
    // Existence is checked first, so a missing file gets its own message instead of the loader's
    // error string.
    if (!QFileInfo(plik).isFile()) {
        throw Blad(QStringLiteral("brak modułu %1 „%2” (zainstaluj program ponownie)").arg(opis, plik));
    }
    // QLibrary nie wyładowuje biblioteki w destruktorze, więc obiekt może zniknąć od razu.
    QLibrary biblioteka(plik);
    if (!biblioteka.load()) {
        throw Blad(QStringLiteral("nie można załadować modułu %1 „%2”: %3 (zainstaluj program ponownie)")
                       .arg(opis, plik, biblioteka.errorString()));
    }
    const QFunctionPointer f = biblioteka.resolve(nazwa);
    if (f == nullptr) {
        throw Blad(QStringLiteral("moduł %1 „%2” nie ma funkcji %3 (zainstaluj program ponownie)")
                       .arg(opis, plik, QLatin1String(nazwa)));
    }
    return f;
}

} // namespace Modul
