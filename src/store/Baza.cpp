#include "store/Baza.h"

#include "store/Blad.h"
#include "store/Zegar.h"

#include <SQLiteCpp/Transaction.h>
#include <malloc.h>
#include <sqlite3.h>

Baza::Baza(const Zegar& zegar) : m_zegar(zegar) {}

Baza::~Baza() = default;

void Baza::ustawPlik(const QString& sciezka) {
    zamknij();
    m_plik = sciezka;
}

SQLite::Database& Baza::polaczenie() {
    if (!m_polaczenie) {
        if (m_plik.isEmpty()) {
            throw Blad(QStringLiteral("Nie wskazano pliku bazy danych."));
        }
        // Bez flagi tworzenia: plik bazy powstaje wyłącznie jako kopia bazy startowej.
        m_polaczenie =
            std::make_unique<SQLite::Database>(m_plik.toStdString(), SQLite::OPEN_READWRITE, 5000, m_zegar.nazwaVfs());
    }
    return *m_polaczenie;
}

void Baza::zamknij() {
    m_polaczenie.reset();
}

void Baza::oddajPamiec() {
    if (m_polaczenie) {
        sqlite3_db_release_memory(m_polaczenie->getHandle());
    }
    // Zwolnione strony leżą w środku sterty: bez tego zostałyby w procesie.
    malloc_trim(0);
}

void Baza::transakcja(const std::function<void()>& praca) {
    SQLite::Transaction transakcja(polaczenie());
    praca();
    transakcja.commit();
}
