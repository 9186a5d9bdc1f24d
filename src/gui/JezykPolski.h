#pragma once

#include <QLibraryInfo>
#include <QString>

class QTranslator;

// Program mówi po polsku niezależnie od języka systemu: polski układ dat i liczb jako domyślny
// oraz tłumaczenie Qt (kalendarzyk, okno plików, przyciski standardowe).
namespace JezykPolski {

// Wywołać przed zbudowaniem pierwszego okna. Bez pliku tłumaczenia w folderze jedna uwaga w dzienniku
// i praca dalej (wtedy fałsz); układ polski ustawiany zawsze.
bool ustaw(QTranslator& tlumaczenie,
           const QString& folderTlumaczen = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

} // namespace JezykPolski
