/*
 * Turns SQLite failures into Polish text. `opis` gives a lowercase reason to fit inside a longer
 * sentence, and `brakPlikuBazy` gives a full sentence saying why nothing openable sits at the
 * database path.
 */
#include "db/BledySqlite.h"

#include <QFileInfo>
#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

namespace BledySqlite {

QString opis(int kod, const QString& tekstSqlite) {
    if (kod < 0) {
        // Błąd samej biblioteki SQLiteCpp (np. brak kolumny o tej nazwie), bez kodu SQLite.
        return QStringLiteral("błąd bazy danych: %1").arg(tekstSqlite);
    }
    // Extended codes fall back to their primary code: 2067 & 0xFF = 19, SQLITE_CONSTRAINT.
    switch (kod & 0xFF) {
    case SQLITE_NOTADB:
        return QStringLiteral("plik nie jest bazą danych");
    case SQLITE_CORRUPT:
        return QStringLiteral("plik bazy danych jest uszkodzony");
    case SQLITE_CANTOPEN:
        return QStringLiteral("nie można otworzyć pliku bazy danych");
    case SQLITE_FULL:
        return QStringLiteral("brak miejsca na dysku");
    case SQLITE_READONLY:
        return QStringLiteral("baza danych jest tylko do odczytu");
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return QStringLiteral("brak uprawnień do bazy danych");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("baza danych jest zajęta przez trwający zapis");
    case SQLITE_IOERR:
        return QStringLiteral("błąd odczytu albo zapisu pliku bazy danych");
    case SQLITE_NOMEM:
        return QStringLiteral("brak pamięci");
    case SQLITE_INTERRUPT:
        return QStringLiteral("działanie na bazie danych zostało przerwane");
    case SQLITE_TOOBIG:
        return QStringLiteral("wartość w bazie danych jest za duża");
    case SQLITE_CONSTRAINT:
        return QStringLiteral("wartość narusza ograniczenie tabeli bazy danych");
    case SQLITE_SCHEMA:
        return QStringLiteral("schemat bazy danych zmienił się w trakcie działania");
    case SQLITE_PROTOCOL:
        return QStringLiteral("blokada pliku bazy danych nie działa");
    default:
        break;
    }
    // Reszta to zwykle błąd w zapytaniu: tekst SQLite mówi, czego brak (tabeli, kolumny).
    return QStringLiteral("błąd bazy danych SQLite nr %1: %2").arg(kod).arg(tekstSqlite);
}

QString opis(const SQLite::Exception& e) {
    // The extended code is preferred when it is positive. An exception raised by SQLiteCpp itself
    // carries negative codes and so ends up in the `kod < 0` branch.
    return opis(e.getExtendedErrorCode() > 0 ? e.getExtendedErrorCode() : e.getErrorCode(),
                QString::fromUtf8(e.what()));
}

// The order of checks matters. `isFile` follows links, so a link to a file passes. A dangling link
// also reports `exists()` as false, so without the symlink check first it would read as a missing
// database, and a link to a folder would read as a folder.
std::optional<QString> brakPlikuBazy(const QString& sciezka) {
    const QFileInfo plik(sciezka);
    if (plik.isFile()) {
        return std::nullopt;
    }
    if (plik.isSymLink()) {
        return QStringLiteral("Baza danych „%1” jest dowiązaniem, które nie prowadzi do pliku (brak celu albo pętla "
                              "dowiązań). Popraw albo usuń dowiązanie.")
            .arg(sciezka);
    }
    if (plik.isDir()) {
        return QStringLiteral("W miejscu bazy danych „%1” jest folder, a nie plik. Przenieś ten folder w inne miejsce.")
            .arg(sciezka);
    }
    // Something is there but it is neither a file nor a folder, such as a socket or a device.
    if (plik.exists()) {
        return QStringLiteral("Baza danych „%1” nie jest zwykłym plikiem.").arg(sciezka);
    }
    // Nothing at the path at all.
    return QStringLiteral("Brak bazy danych „%1”. Uruchom najpierw program Kalendarz & Notulnik.").arg(sciezka);
}

} // namespace BledySqlite
