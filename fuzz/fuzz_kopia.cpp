// Import kopii zapasowej z dowolnych bajtów archiwum: udaje się albo kończy wyjątkiem Blad z polskim
// komunikatem importu i nietkniętym folderem danych; nigdy inny wyjątek ani folder tymczasowy na dysku.
#include "PomocFuzzera.h"
#include "backup/ImportKopii.h"
#include "core/Blad.h"
#include "core/Zegar.h"
#include "events/Magazyn.h"

#include <QDir>
#include <QMap>

namespace {

// Nazwy i treść plików folderu danych (z ukrytymi), żeby sprawdzić, że odrzucony import niczego nie ruszył.
QMap<QString, QByteArray> stanFolderu(const QString& folder) {
    QMap<QString, QByteArray> stan;
    const QDir katalog(folder);
    for (const QString& nazwa : katalog.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        QFile plik(katalog.filePath(nazwa));
        stan.insert(nazwa, plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray("<folder>"));
    }
    return stan;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    static const Zegar zegar;
    static const QString folderDanych = [] {
        const QString f = PomocFuzzera::folderRoboczy() + QStringLiteral("/dane");
        QDir().mkpath(f);
        return f;
    }();
    static Magazyn magazyn(Sciezki::zFolderow(PomocFuzzera::folderProgramu(), folderDanych), zegar);

    const QString archiwum = PomocFuzzera::plikWejscia(QStringLiteral("kopia.prz"), PomocFuzzera::bajty(dane, rozmiar));
    const QMap<QString, QByteArray> przed = stanFolderu(folderDanych);
    try {
        ImportKopii(magazyn, archiwum, KopiaZapasowa::Granice{}).wykonaj();
    } catch (const Blad& b) {
        // Przy sprawdzaniu korpusu widać, na czym odpada każde archiwum.
        if (qEnvironmentVariableIsSet("NOTULNIK_FUZZ_KOMUNIKATY")) {
            std::fprintf(stderr, "%s\n", b.tekst().toUtf8().constData());
        }
        static const QString poczatek = QStringLiteral("Nie zaimportowano kopii zapasowej z pliku „kopia.prz”: ");
        static const QString koniec = QStringLiteral(". Dane programu pozostały bez zmian.");
        if (!b.tekst().startsWith(poczatek) || !b.tekst().endsWith(koniec)) {
            PomocFuzzera::naruszenie(QStringLiteral("komunikat spoza importu: %1").arg(b.tekst()));
        }
        if (stanFolderu(folderDanych) != przed) {
            PomocFuzzera::naruszenie(QStringLiteral("odrzucony import zmienił folder danych: %1").arg(b.tekst()));
        }
    }
    for (const QString& nazwa : QDir(folderDanych).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (nazwa.startsWith(QStringLiteral(".import-"))) {
            PomocFuzzera::naruszenie(QStringLiteral("po imporcie został folder tymczasowy „%1”").arg(nazwa));
        }
    }
    return 0;
}
