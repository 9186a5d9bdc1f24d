/*
 * Builds a disposable program folder inside a temporary directory. It copies the chosen files from
 * the build's program folder and makes them owner-writable. It then symlinks the modules folder
 * and the logic library, and sets up Sciezki with a data path. folderProgramuZBudowy is the single
 * source of the build folder and throws when the environment variable is missing.
 */
#include "FolderTestowy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

// The defaults are the database, the SQL query files, the settings, the .dan data files and one
// icon inside a subfolder.
QStringList FolderTestowy::domyslnePliki() {
    return {QStringLiteral("baza.db"),        QStringLiteral("lista.sql"),     QStringLiteral("lista2.sql"),
            QStringLiteral("ustawienia.ini"), QStringLiteral("list_godz.dan"), QStringLiteral("combo_godz.dan"),
            QStringLiteral("opisy.dan"),      QStringLiteral("icons/lupa.png")};
}

QString FolderTestowy::folderProgramuZBudowy() {
    const QString folder = qEnvironmentVariable("NOTULNIK_FOLDER_PROGRAMU");
    if (folder.isEmpty()) {
        throw std::runtime_error("NOTULNIK_FOLDER_PROGRAMU nie jest ustawiona (uruchom test przez ctest)");
    }
    return folder;
}

void FolderTestowy::dolaczModuly(const QString& folderProgramu) {
    // Biblioteka logiki też: plik wykonywalny skopiowany do folderu szuka jej obok siebie.
    for (const QString& nazwa : {QStringLiteral("moduly"), QStringLiteral("libnotulnik_logic.so")}) {
        // QFile::link returns false when the link name already exists, so linking twice into the
        // same folder throws.
        if (!QFile::link(QDir(folderProgramuZBudowy()).filePath(nazwa), QDir(folderProgramu).filePath(nazwa))) {
            throw std::runtime_error("nie można dowiązać " + nazwa.toStdString() + " w folderze programu");
        }
    }
}

FolderTestowy::FolderTestowy(const QStringList& pliki) {
    const QString program = m_katalog.filePath(QStringLiteral("program"));
    QDir().mkpath(program);
    const QDir zrodlo(folderProgramuZBudowy());
    for (const QString& nazwa : pliki) {
        // Nested names such as icons/lupa.png need their parent folder before the copy.
        QDir().mkpath(QFileInfo(program + u'/' + nazwa).absolutePath());
        // A missing source file makes the copy fail, and the error names that file.
        if (!QFile::copy(zrodlo.filePath(nazwa), program + u'/' + nazwa)) {
            throw std::runtime_error("brak pliku w folderze programu: " + nazwa.toStdString());
        }
        // Kopie mają być zapisywalne, jak po instalacji u użytkownika.
        QFile::setPermissions(program + u'/' + nazwa, QFile::ReadOwner | QFile::WriteOwner);
    }
    dolaczModuly(program);
    // Only "dane" is created afterwards, so the Kalendarz_Notulnik data folder under it starts out
    // absent.
    m_sciezki = Sciezki::zFolderow(program, m_katalog.filePath(QStringLiteral("dane/Kalendarz_Notulnik")));
    QDir().mkpath(m_katalog.filePath(QStringLiteral("dane")));
}

QDateTime chwila(const QString& tekst) {
    // Text that does not match the format yields an invalid QDateTime.
    return QDateTime::fromString(tekst, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}
