// Eksport i import kopii zapasowej z dużą bazą (10 000 wpisów), obok zip i unzip tych samych
// pięciu plików, mierzonych w tym samym przebiegu. Czas ścienny: narzędzia to osobne procesy.
#include "GeneratorBazy.h"
#include "backup/KopiaZapasowa.h"
#include "core/Zegar.h"
#include "events/Magazyn.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Uses wall-clock time because zip and unzip run as child processes, whose CPU time
// CLOCK_PROCESS_CPUTIME_ID would not count. After one warm-up, 9 runs give the median at index 4.
template <class F> double medianaScienna(F&& praca, int powtorzenia = 9) {
    praca();
    std::vector<double> czasy;
    for (int i = 0; i < powtorzenia; ++i) {
        QElapsedTimer t;
        t.start();
        praca();
        czasy.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(czasy.begin(), czasy.end());
    return czasy[czasy.size() / 2];
}

// Waits up to 60 s. A timeout or a nonzero exit code prints the tool's stderr and ends the whole
// benchmark with code 1.
void uruchom(const QString& program, const QStringList& argumenty, const QString& folder) {
    QProcess p;
    p.setWorkingDirectory(folder);
    p.start(program, argumenty);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        std::fprintf(stderr, "%s nie powiódł się: %s\n", qPrintable(program), p.readAllStandardError().constData());
        std::exit(1);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication aplikacja(argc, argv);
    const QString folderProgramu = QStringLiteral(NOTULNIK_FOLDER_PROGRAMU);
    QTemporaryDir katalog;
    const QString dane = katalog.filePath(QStringLiteral("dane"));
    QDir().mkpath(dane);
    generujDuzaBaze(folderProgramu + QStringLiteral("baza.db"), dane + QStringLiteral("/baza.db"));
    // QFile::copy does not overwrite, so a file already placed here, such as the generated
    // baza.db, keeps its content.
    for (const QString& n : KopiaZapasowa::pliki()) {
        QFile::copy(folderProgramu + n, dane + u'/' + n);
    }
    Zegar zegar;
    Magazyn magazyn(Sciezki::zFolderow(folderProgramu, dane), zegar);
    // The store starts only after every backup file is in the data folder.
    magazyn.uruchom();

    const QString archiwum = katalog.filePath(QStringLiteral("kopia.prz"));
    // Export runs first, so the archive exists before the import rounds read it.
    const double eksport = medianaScienna([&] { KopiaZapasowa::eksportuj(magazyn.sciezki, archiwum); });
    const double import = medianaScienna([&] { KopiaZapasowa::importuj(magazyn, archiwum); });

    const QString zip = katalog.filePath(QStringLiteral("narzedzie.zip"));
    const double zipMs = medianaScienna([&] {
        // zip adds to an existing archive, so removing it first makes every run build a new one.
        QFile::remove(zip);
        // Running in the data folder stores the bare file names, the same files the backup holds.
        uruchom(QStringLiteral("zip"), QStringList{QStringLiteral("-q"), zip} + KopiaZapasowa::pliki(), dane);
    });
    const QString rozpakowane = katalog.filePath(QStringLiteral("rozpakowane"));
    QDir().mkpath(rozpakowane);
    const double unzipMs = medianaScienna([&] {
        // -o overwrites without asking, so repeated runs do not stop on files that already exist.
        uruchom(QStringLiteral("unzip"), {QStringLiteral("-q"), QStringLiteral("-o"), zip}, rozpakowane);
    });

    // Sizes are taken after all rounds, so the archive is the one from the last export run.
    std::printf("baza: %lld B, archiwum: %lld B\n", static_cast<long long>(QFileInfo(dane + "/baza.db").size()),
                static_cast<long long>(QFileInfo(archiwum).size()));
    std::printf("eksport: %.1f ms, zip: %.1f ms, stosunek: %.2f (cel <= 2)\n", eksport, zipMs, eksport / zipMs);
    std::printf("import: %.1f ms, unzip: %.1f ms, stosunek: %.2f (cel <= 2)\n", import, unzipMs, import / unzipMs);
    return 0;
}
