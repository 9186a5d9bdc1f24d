/*
 * Gives the program one adjustable clock and a private SQLite VFS that reads it, so that `now` in
 * SQL matches `teraz()`. The constructor copies the default VFS, replaces only its two time
 * callbacks and registers the copy under `m_nazwa`. The destructor unregisters it. Connections
 * that open with `nazwaVfs()` read `msOdEpoki()`, so `ustaw()` freezes time in SQL as well, and
 * `puscWolno()` brings back system time.
 */
#include "core/Zegar.h"

#include "core/Blad.h"

#include <sqlite3.h>

// VFS to kopia domyślnego z podmienionym czasem. pAppData zostaje nietknięte,
// bo uniksowy VFS trzyma tam własne dane; zegar jest w polu obok.
struct Zegar::Vfs {
    sqlite3_vfs vfs;
    const Zegar* zegar;
};

namespace {

sqlite3_int64 msJulianskie(const Zegar& z) {
    constexpr sqlite3_int64 poczatekEpokiUnix = 210866760000000LL;
    return poczatekEpokiUnix + z.msOdEpoki();
}

} // namespace

Zegar::Zegar() : m_vfs(std::make_unique<Vfs>()) {
    sqlite3_vfs* domyslny = sqlite3_vfs_find(nullptr);
    if (domyslny == nullptr) {
        throw Blad(QStringLiteral("Brak domyślnego systemu plików SQLite."));
    }
    // The name comes from the object's address, so two clocks alive at once register distinct
    // VFSes; `zName` points into this string, so it must outlive the registration.
    m_nazwa = "notulnik-zegar-" + std::to_string(reinterpret_cast<quintptr>(this));
    m_vfs->vfs = *domyslny;
    m_vfs->vfs.zName = m_nazwa.c_str();
    // `sqlite3_vfs_register` links the list itself.
    m_vfs->vfs.pNext = nullptr;
    m_vfs->zegar = this;
    // SQLite wants the Julian day in milliseconds: `msOdEpoki()` 0 gives 210866760000000.
    m_vfs->vfs.xCurrentTimeInt64 = [](sqlite3_vfs* vfs, sqlite3_int64* wynik) -> int {
        *wynik = msJulianskie(*reinterpret_cast<Vfs*>(vfs)->zegar);
        return SQLITE_OK;
    };
    m_vfs->vfs.xCurrentTime = [](sqlite3_vfs* vfs, double* wynik) -> int {
        *wynik = static_cast<double>(msJulianskie(*reinterpret_cast<Vfs*>(vfs)->zegar)) / 86400000.0;
        return SQLITE_OK;
    };
    // 0: registered without becoming the default VFS.
    if (sqlite3_vfs_register(&m_vfs->vfs, 0) != SQLITE_OK) {
        throw Blad(QStringLiteral("Nie można zarejestrować zegara bazy danych."));
    }
}

Zegar::~Zegar() {
    sqlite3_vfs_unregister(&m_vfs->vfs);
}

QDateTime Zegar::teraz() const {
    return m_zatrzymany ? m_chwila : QDateTime::currentDateTime();
}

qint64 Zegar::msOdEpoki() const {
    return m_zatrzymany ? m_chwila.toMSecsSinceEpoch() : QDateTime::currentMSecsSinceEpoch();
}

void Zegar::ustaw(const QDateTime& chwila) {
    m_chwila = chwila.toLocalTime();
    m_zatrzymany = true;
}

void Zegar::puscWolno() {
    m_zatrzymany = false;
}

const char* Zegar::nazwaVfs() const {
    return m_nazwa.c_str();
}
