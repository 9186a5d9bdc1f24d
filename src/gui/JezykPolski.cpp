/*
 * Makes Polish the default locale and installs Qt's own qtbase translation from the given folder.
 */
#include "gui/JezykPolski.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

bool JezykPolski::ustaw(QTranslator& tlumaczenie, const QString& folderTlumaczen) {
    const QLocale polski(QLocale::Polish, QLocale::Poland);
    // Widżety Qt biorą układ domyślny w chwili powstania, stąd przed pierwszym oknem.
    QLocale::setDefault(polski);
    // Looks for the Polish qtbase file in folderTlumaczen. On failure the locale stays Polish and
    // only Qt's built-in strings stay untranslated.
    if (!tlumaczenie.load(polski, QStringLiteral("qtbase"), QStringLiteral("_"), folderTlumaczen)) {
        qWarning("Brak polskiego tłumaczenia Qt (qtbase_pl.qm) w „%s”: okienka Qt mogą mówić po angielsku.",
                 qUtf8Printable(folderTlumaczen));
        return false;
    }
    // Qt keeps only the translator's address, so the caller's object must outlive the application.
    QCoreApplication::installTranslator(&tlumaczenie);
    return true;
}
