/*
 * Keeps a side identity for each user row of lumo: a UID, a change counter and a change time in
 * tozsamosc, plus tombstones in usuniete for UIDs whose rows are gone. Every public write first
 * calls przygotuj, so the two tables exist before any statement touches them. The helper
 * uzupelnijGdzie backfills rows that lack an identity with the export-era UID from uidDawny, and
 * nagrobki moves identities into usuniete and deletes them. Each of nadaj, zmieniony, pochowaj and
 * uzupelnij combines these two helpers in a different order.
 */
#include "db/Tozsamosc.h"

#include "db/Baza.h"
#include "db/Instrukcja.h"
#include "db/ZmianyZdarzen.h"

#include <QUuid>
#include <sqlite3.h>

namespace Tozsamosc {

// This is raw SQL spliced into other statements, so its column names refer to lumo unqualified;
// ifnull makes a NULL usun count as a user row, while 'gen' rows are excluded.
const QString WPIS_UZYTKOWNIKA =
    QStringLiteral("rodzaj IN ('Urodziny', 'Imieniny', 'Rocznice', 'Przypomnienie') AND ifnull(usun, '') <> 'gen'");

namespace {

// Przestrzeń nazw UID-ów dawnego eksportu: ten sam wiersz daje ten sam UID.
const QUuid PRZESTRZEN_UID(QStringLiteral("ff423c73-fe2d-4352-a5c8-bb462e58d039"));
// Czas "now" bazy idzie z zegara programu (VFS połączenia).
const QString TERAZ = QStringLiteral("datetime('now','localtime')");

// A probe through column metadata: true only when that column exists in the main schema.
bool maTabele(sqlite3* db, const char* tabela, const char* kolumna) {
    return sqlite3_table_column_metadata(db, "main", tabela, kolumna, nullptr, nullptr, nullptr, nullptr, nullptr) ==
           SQLITE_OK;
}

int wykonaj(sqlite3* db, const QString& sql, const Parametry& parametry = {}) {
    Instrukcja st(db, sql);
    st.przypisz(parametry);
    return st.wykonaj();
}

bool uidZajety(sqlite3* db, const QString& uid) {
    Instrukcja st(db, QStringLiteral("SELECT 1 FROM tozsamosc WHERE uid = :uid"));
    st.przypisz(QStringLiteral("uid"), uid);
    return st.krok();
}

// Nagrobki tożsamości spełniających warunek (na tabeli tozsamosc) i ich usunięcie.
void nagrobki(sqlite3* db, const QString& warunek, const Parametry& parametry) {
    // Tombstones go in before the DELETE, since the SELECT reads the identities the DELETE
    // removes; OR REPLACE refreshes the time of an already tombstoned UID instead of failing its
    // primary key.
    wykonaj(db,
            QStringLiteral("INSERT OR REPLACE INTO usuniete (uid, usunieto) SELECT uid, %1 FROM tozsamosc WHERE %2")
                .arg(TERAZ, warunek),
            parametry);
    wykonaj(db, QStringLiteral("DELETE FROM tozsamosc WHERE ") + warunek, parametry);
}

// Wiersze użytkownika spełniające warunek (na tabeli lumo), które nie mają tożsamości, dostają UID dawnego
// eksportu; gdyby był zajęty (plik z tym UID-em wszedł jako inny wiersz), nowy.
void uzupelnijGdzie(sqlite3* db, const QString& warunek, const Parametry& parametry) {
    // The caller's condition is wrapped in parentheses so an OR inside it cannot bind to the AND
    // that follows.
    Instrukcja bez(db, QStringLiteral("SELECT id, data_dodania FROM lumo WHERE (%1) AND %2 AND NOT EXISTS (SELECT 1 "
                                      "FROM tozsamosc t WHERE t.id = lumo.id)")
                           .arg(warunek, WPIS_UZYTKOWNIKA));
    bez.przypisz(parametry);
    std::vector<std::pair<qint64, QString>> wiersze;
    while (bez.krok()) {
        wiersze.emplace_back(bez.liczba(0), bez.tekst(1));
    }
    // With nothing to backfill, the insert statement is never prepared.
    if (wiersze.empty()) {
        return;
    }
    // Chwila zmiany nieznana: najlepsza wiadoma to chwila dodania.
    Instrukcja wstaw(db, QStringLiteral("INSERT INTO tozsamosc (id, uid, licznik, zmieniono) VALUES (:id, :uid, 0, "
                                        "coalesce(nullif(:dodano, ''), %1))")
                             .arg(TERAZ));
    // The uid column is UNIQUE, so a derived UID already owned by another row is swapped for a
    // random one before the insert.
    for (const auto& [id, dodano] : wiersze) {
        const QString dawny = uidDawny(id, dodano);
        wstaw.przypisz(QStringLiteral("id"), id);
        wstaw.przypisz(QStringLiteral("uid"),
                       uidZajety(db, dawny) ? QUuid::createUuid().toString(QUuid::WithoutBraces) : dawny);
        wstaw.przypisz(QStringLiteral("dodano"), dodano);
        wstaw.wykonaj();
    }
}

} // namespace

// A name-based (version 5) UUID: id 42 with date text d always hashes the string "42/d", so the
// same row gives the same UID on every run.
QString uidDawny(qint64 id, const QString& dataDodania) {
    return QUuid::createUuidV5(PRZESTRZEN_UID, QByteArray::number(id) + '/' + dataDodania.toUtf8())
        .toString(QUuid::WithoutBraces);
}

bool jest(sqlite3* db) {
    return maTabele(db, "tozsamosc", "uid") && maTabele(db, "usuniete", "uid");
}

void przygotuj(sqlite3* db) {
    // When only one table exists, CREATE TABLE IF NOT EXISTS below adds just the missing one.
    if (jest(db)) {
        return;
    }
    wykonaj(db, QStringLiteral("CREATE TABLE IF NOT EXISTS tozsamosc (id INTEGER PRIMARY KEY, uid TEXT NOT NULL "
                               "UNIQUE, licznik INTEGER NOT NULL DEFAULT 0, zmieniono TEXT NOT NULL)"));
    wykonaj(db, QStringLiteral("CREATE TABLE IF NOT EXISTS usuniete (uid TEXT PRIMARY KEY, usunieto TEXT NOT NULL)"));
}

void nadaj(sqlite3* db, qint64 id, const QString& uid) {
    przygotuj(db);
    // Tożsamość pod tym id została po wierszu usuniętym przez starszą wersję: to był inny wpis.
    nagrobki(db, QStringLiteral("id = :id"), {{QStringLiteral("id"), id}});
    // nagrobki has already removed any old identity under this id, so a UID held only by that old
    // identity counts as free here and is kept.
    const QString wybrany =
        uid.isEmpty() || uidZajety(db, uid) ? QUuid::createUuid().toString(QUuid::WithoutBraces) : uid;
    // Wpis wrócił (np. z pliku wyeksportowanego przed usunięciem): nie jest już usunięty.
    wykonaj(db, QStringLiteral("DELETE FROM usuniete WHERE uid = :uid"), {{QStringLiteral("uid"), wybrany}});
    // The insert relies on the tombstoning above, because id is the primary key of tozsamosc.
    wykonaj(db,
            QStringLiteral("INSERT INTO tozsamosc (id, uid, licznik, zmieniono) VALUES (:id, :uid, 0, %1)").arg(TERAZ),
            {{QStringLiteral("id"), id}, {QStringLiteral("uid"), wybrany}});
}

void zmieniony(sqlite3* db, qint64 id) {
    przygotuj(db);
    const Parametry p{{QStringLiteral("id"), id}};
    // A row without an identity gets one first (counter 0); otherwise the UPDATE would match
    // nothing. After the UPDATE the counter is 1.
    uzupelnijGdzie(db, QStringLiteral("id = :id"), p);
    wykonaj(db, QStringLiteral("UPDATE tozsamosc SET licznik = licznik + 1, zmieniono = %1 WHERE id = :id").arg(TERAZ),
            p);
}

void pochowaj(sqlite3* db, const QString& warunek, const Parametry& parametry) {
    przygotuj(db);
    uzupelnijGdzie(db, warunek, parametry);
    // The backfill runs first so that a row that never had an identity still leaves a tombstone.
    // The lumo condition is reached through a subquery on ids, and the same parameters serve both
    // statements.
    nagrobki(db, QStringLiteral("id IN (SELECT id FROM lumo WHERE %1)").arg(warunek), parametry);
}

void uzupelnij(sqlite3* db) {
    przygotuj(db);
    // Identities whose lumo row is gone, or is no longer a user entry, become tombstones; the
    // condition "1" then backfills every user row.
    nagrobki(db,
             QStringLiteral("NOT EXISTS (SELECT 1 FROM lumo l WHERE l.id = tozsamosc.id AND %1)").arg(WPIS_UZYTKOWNIKA),
             {});
    uzupelnijGdzie(db, QStringLiteral("1"), {});
}

void usunWiersze(Baza& baza, const QString& warunek) {
    sqlite3* db = baza.polaczenie().getHandle();
    int usuniete = 0;
    // Tombstones and the delete commit or roll back together; pochowaj must run first because it
    // reads the lumo rows that the DELETE removes.
    baza.transakcja([&] {
        pochowaj(db, warunek);
        usuniete = Instrukcja(db, QStringLiteral("DELETE FROM lumo WHERE ") + warunek).wykonaj();
    });
    // The change is announced only after the transaction returns, and only when at least one row
    // was deleted.
    zglosZmianeWielu(baza, usuniete);
}

} // namespace Tozsamosc
