/*
 * Builds the two program folders, normalising both with cleanPath and adding a slash only to the
 * program folder, which matches how program() and dane() join names.
 */
#include "core/Sciezki.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

Sciezki Sciezki::zFolderow(const QString& folderProgramu, const QString& folderDanych) {
    Sciezki s;
    s._PATH = QDir::cleanPath(folderProgramu) + u'/';
    s.PathAppData = QDir::cleanPath(folderDanych);
    return s;
}

Sciezki Sciezki::zSystemu() {
    return zFolderow(QCoreApplication::applicationDirPath(),
                     QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                         QStringLiteral("/Kalendarz_Notulnik"));
}
