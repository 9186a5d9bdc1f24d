#include "core/Blad.h"
#include "core/Modul.h"
#include "shell/WierszPolecen.h"

#include <QFileInfo>
#include <cstdio>

namespace {

// Folder programu z samego pliku wykonywalnego: aplikacji Qt jeszcze nie ma.
QString folderProgramu() {
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
}

} // namespace

int main(int argc, char* argv[]) {
    // Pomoc, nadchodzące zdarzenia i eksport nie potrzebują ekranu ani jednej kopii: tylko Qt Core.
    if (WierszPolecen::dotyczy(argc, argv)) {
        return WierszPolecen::wykonaj(argc, argv);
    }
    using ProgramOkienkowy = int (*)(int*, char**);
    try {
        const QString plik = folderProgramu() + QStringLiteral("/moduly/okna.so");
        const auto program = reinterpret_cast<ProgramOkienkowy>(
            Modul::funkcja(plik, "notulnik_program_okienkowy", QStringLiteral("okien")));
        return program(&argc, argv);
    } catch (const Blad& b) {
        std::fprintf(stderr, "Nie można uruchomić programu Kalendarz & Notulnik: %s\n", qPrintable(b.tekst()));
        return 1;
    }
}
