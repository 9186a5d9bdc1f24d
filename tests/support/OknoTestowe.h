#pragma once

#include "CzekanieNaPrace.h"
#include "FolderTestowy.h"
#include "PulpitNagrywajacy.h"
#include "WiadomosciSkryptowe.h"
#include "WyborPlikuSkryptowy.h"
#include "core/Zegar.h"
#include "events/Magazyn.h"
#include "gui/Autostart.h"
#include "gui/Kontekst.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

// Komplet do testów okien: prawdziwy folder programu i danych, uruchomiony magazyn,
// zaplanowane odpowiedzi okienek i okien plików, nagrywany pulpit i wpis autostartu w katalogu tymczasowym.
struct OknoTestowe {
    FolderTestowy folder;
    Zegar zegar;
    Magazyn magazyn{folder.sciezki(), zegar};
    WiadomosciSkryptowe wiadomosci;
    WyborPlikuSkryptowy wyborPliku;
    PulpitNagrywajacy pulpit;
    QTemporaryDir konfiguracja;
    Autostart autostart{konfiguracja.filePath(QStringLiteral("autostart/kalendarz-notulnik.desktop")),
                        QStringLiteral("/opt/notulnik/notulnik_app")};
    Kontekst kontekst{magazyn, zegar, wiadomosci, wyborPliku, pulpit, autostart};

    OknoTestowe() {
        // Ikony leżą w podfolderze, którego FolderTestowy nie zakłada.
        QDir().mkpath(folder.sciezki().program(QStringLiteral("icons")));
        for (const QString& ikona : {QStringLiteral("icons/logo.ico"), QStringLiteral("icons/logo.png")}) {
            QFile::copy(QDir(FolderTestowy::folderProgramuZBudowy()).filePath(ikona), folder.sciezki().program(ikona));
        }
        // Bazy imion: strona kalendarza czyta je przy każdym dniu, a brak pliku to błąd na ekranie.
        const QString imieniny = QDir(FolderTestowy::folderProgramuZBudowy()).filePath(QStringLiteral("imieniny"));
        QDirIterator pliki(imieniny, QDir::Files, QDirIterator::Subdirectories);
        while (pliki.hasNext()) {
            const QString plik = pliki.next();
            const QString cel =
                folder.sciezki().program(QStringLiteral("imieniny/") + QDir(imieniny).relativeFilePath(plik));
            QDir().mkpath(QFileInfo(cel).path());
            QFile::copy(plik, cel);
        }
        magazyn.uruchom();
    }

    bool czekajNaPrace(int ms = 20000) { return ::czekajNaPrace(magazyn, ms); }
};
