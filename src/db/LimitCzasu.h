#pragma once

#include <QElapsedTimer>

struct sqlite3;

// Granica czasu pracy SQLite na jednym połączeniu, na czas życia obiektu: po niej bieżące zapytanie
// kończy się błędem SQLITE_INTERRUPT. Dla sprawdzeń, które na wrogim albo ogromnym pliku trwałyby bez końca.
class LimitCzasu {
public:
    LimitCzasu(sqlite3* polaczenie, qint64 ms);
    ~LimitCzasu();
    LimitCzasu(const LimitCzasu&) = delete;
    LimitCzasu& operator=(const LimitCzasu&) = delete;

    bool przekroczony() const { return m_czas.elapsed() > m_ms; }

private:
    sqlite3* m_polaczenie;
    qint64 m_ms;
    QElapsedTimer m_czas;
};
