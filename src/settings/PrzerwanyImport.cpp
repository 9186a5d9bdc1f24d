/*
 * Recovers from an interrupted backup import at startup. In each import folder that has a "stare"
 * subfolder, it moves the new files into place. Every import folder is then deleted, whether or
 * not anything was finished. Each step checks the disk first, so a run after another interruption
 * repeats only what is still missing.
 */
#include "settings/PrzerwanyImport.h"

#include "core/Blad.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace PrzerwanyImport {

namespace {

// Dwie zmiany nazwy jednego pliku; każda wykonana tylko wtedy, gdy jej jeszcze nie było.
void dokonczPlik(const QDir& import, const QString& nazwa, const Sciezki& sciezki) {
    const QString cel = sciezki.dane(nazwa);
    const QString nowy = import.filePath(nazwa);
    const QString stary = import.filePath(QStringLiteral("stare/") + nazwa);
    // The current file moves to "stare/" only if it exists and no copy is there yet; a copy
    // already in "stare/" means this step was done before.
    if (QFileInfo::exists(cel) && !QFileInfo::exists(stary) && !QFile::rename(cel, stary)) {
        throw Blad(QStringLiteral("Nie można dokończyć przerwanego importu kopii zapasowej: pliku „%1” nie da się "
                                  "przenieść. Sprawdź prawa dostępu do folderu danych.")
                       .arg(cel));
    }
    // The new file goes into place only when the target is free, so a target already replaced in
    // an earlier run is left alone.
    if (!QFileInfo::exists(cel) && !QFile::rename(nowy, cel)) {
        throw Blad(QStringLiteral("Nie można dokończyć przerwanego importu kopii zapasowej: pliku „%1” nie da się "
                                  "przenieść na miejsce „%2”. Sprawdź prawa dostępu do folderu danych.")
                       .arg(nowy, cel));
    }
}

} // namespace

QStringList foldery(const Sciezki& sciezki) {
    return QDir(sciezki.PathAppData)
        .entryList({QStringLiteral(".import-*")}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
}

std::optional<QString> uporzadkuj(const Sciezki& sciezki) {
    const QDir dane(sciezki.PathAppData);
    bool dokonczono = false;
    for (const QString& folder : foldery(sciezki)) {
        QDir import(dane.filePath(folder));
        if (import.exists(QStringLiteral("stare"))) {
            // Nowe pliki czekające na swoje miejsce; baza z archiwum i dzienniki SQLite to tylko półprodukty.
            for (const QString& nazwa : import.entryList(QDir::Files | QDir::Hidden)) {
                if (nazwa != QStringLiteral("archiwum.db") && !nazwa.contains(u'-')) {
                    dokonczPlik(import, nazwa, sciezki);
                    dokonczono = true;
                }
            }
        }
        import.removeRecursively();
    }
    if (!dokonczono) {
        return std::nullopt;
    }
    return QStringLiteral("Poprzedni import kopii zapasowej został przerwany w trakcie podmiany plików. Dokończono "
                          "go: program pracuje na danych z kopii zapasowej.");
}

} // namespace PrzerwanyImport
