#include "db/LimitCzasu.h"

#include <sqlite3.h>

namespace {

// Co tyle kroków maszyny SQLite pytamy o czas: rzadko, by nie spowalniać, ale wiele razy na sekundę.
constexpr int KROKI = 10000;

} // namespace

LimitCzasu::LimitCzasu(sqlite3* polaczenie, qint64 ms) : m_polaczenie(polaczenie), m_ms(ms) {
    m_czas.start();
    sqlite3_progress_handler(
        m_polaczenie, KROKI, [](void* limit) { return static_cast<LimitCzasu*>(limit)->przekroczony() ? 1 : 0; }, this);
}

LimitCzasu::~LimitCzasu() {
    sqlite3_progress_handler(m_polaczenie, 0, nullptr, nullptr);
}
