#include "db/Baza.h"

#include "core/Blad.h"
#include "core/Dziennik.h"
#include "core/Zegar.h"

#include <SQLiteCpp/Transaction.h>
#include <malloc.h>
#include <sqlite3.h>

Baza::Baza(const Zegar& zegar) : m_zegar(zegar) {}

Baza::~Baza() = default;

void Baza::ustawPlik(const QString& sciezka, Tryb tryb) {
    zamknij();
    m_plik = sciezka;
    m_tryb = tryb;
}

SQLite::Database& Baza::polaczenie() {
    if (!m_polaczenie) {
        if (m_plik.isEmpty()) {
            throw Blad(QStringLiteral("Nie wskazano pliku bazy danych."));
        }
        // Bez flagi tworzenia: plik bazy powstaje wyłącznie jako kopia bazy startowej.
        const bool odczyt = m_tryb == Tryb::Odczyt;
        qCDebug(logBazy).noquote() << "Otwarcie bazy" << m_plik << (odczyt ? "do odczytu" : "do zapisu");
        m_polaczenie = std::make_unique<SQLite::Database>(m_plik.toStdString(),
                                                          odczyt ? SQLite::OPEN_READONLY : SQLite::OPEN_READWRITE,
                                                          odczyt ? 2000 : 5000, m_zegar.nazwaVfs());
        m_pustaPamiec = true;
    }
    return *m_polaczenie;
}

void Baza::zamknij() {
    m_polaczenie.reset();
}

void Baza::oddajPamiec() {
    if (m_polaczenie) {
        sqlite3_db_release_memory(m_polaczenie->getHandle());
        m_pustaPamiec = true;
    }
    // Zwolnione strony leżą w środku sterty: bez tego zostałyby w procesie.
    malloc_trim(0);
}

namespace {

// Górna granica odwzorowania; SQLite i tak odwzorowuje najwyżej tyle, ile ma plik.
constexpr const char* ODWZORUJ = "PRAGMA mmap_size=1073741824";
constexpr const char* BEZ_ODWZOROWANIA = "PRAGMA mmap_size=0";

} // namespace

Baza::Odwzorowanie::Odwzorowanie(Baza& baza) {
    if (baza.m_pustaPamiec) {
        baza.m_pustaPamiec = false;
        odwzoruj(baza.polaczenie().getHandle());
    }
}

void Baza::Odwzorowanie::odwzoruj(sqlite3* polaczenie) {
    // Bez odwzorowania odczyt idzie zwykłą drogą, tylko wolniej: błąd nie przerywa zapytania.
    if (sqlite3_exec(polaczenie, ODWZORUJ, nullptr, nullptr, nullptr) == SQLITE_OK) {
        m_uchwyt = polaczenie;
    }
}

Baza::Odwzorowanie::~Odwzorowanie() {
    if (m_uchwyt) {
        sqlite3_exec(m_uchwyt, BEZ_ODWZOROWANIA, nullptr, nullptr, nullptr);
    }
}

void Baza::transakcja(const std::function<void()>& praca) {
    sqlite3* uchwyt = polaczenie().getHandle();
    if (sqlite3_get_autocommit(uchwyt) == 0) {
        // Wewnątrz trwającej transakcji (zapis przez bramę w imporcie): punkt zapisu, więc błąd cofa
        // tylko tę część, a wołający decyduje o reszcie.
        polaczenie().exec("SAVEPOINT czesc");
        try {
            praca();
        } catch (...) {
            sqlite3_exec(uchwyt, "ROLLBACK TO czesc; RELEASE czesc", nullptr, nullptr, nullptr);
            throw;
        }
        polaczenie().exec("RELEASE czesc");
        return;
    }
    // Od razu z prawem zapisu: dwa połączenia (program i praca w tle) czekają wtedy na siebie,
    // zamiast dostać "database is locked" przy podnoszeniu blokady w środku transakcji.
    SQLite::Transaction transakcja(polaczenie(), SQLite::TransactionBehavior::IMMEDIATE);
    praca();
    transakcja.commit();
}
