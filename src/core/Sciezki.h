#pragma once

#include <QString>

// Dwa foldery programu: folder programu (tylko do odczytu) i folder danych użytkownika.
struct Sciezki {
    QString _PATH;       // folder programu, z ukośnikiem na końcu
    QString PathAppData; // folder danych, bez ukośnika na końcu

    // Folder pliku wykonywalnego i $XDG_DATA_HOME/Kalendarz_Notulnik.
    static Sciezki zSystemu();
    static Sciezki zFolderow(const QString& folderProgramu, const QString& folderDanych);

    QString program(const QString& nazwa) const { return _PATH + nazwa; }
    QString dane(const QString& nazwa) const { return PathAppData + u'/' + nazwa; }
};
