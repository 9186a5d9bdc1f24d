/*
 * Reads one calendar month on a separate thread through its own read-only SQLite connection, then
 * hands the rows over at most once. The constructor records the main connection's handle and its
 * total change count. odbierz joins the thread and gives the rows back only for the same read
 * while that handle and that count are unchanged.
 */
#include "store/MiesiacWTle.h"

#include "store/Baza.h"

#include <sqlite3.h>

MiesiacWTle::MiesiacWTle(Baza& baza, OdczytMiesiaca odczyt)
    : m_baza(baza), m_odczyt(std::move(odczyt)), m_polaczenie(baza.polaczenie().getHandle()),
      m_zmiany(sqlite3_total_changes64(m_polaczenie)) {
    m_watek = std::thread([this, plik = baza.plik().toUtf8()] {
        sqlite3* polaczenie = nullptr;
        if (sqlite3_open_v2(plik.constData(), &polaczenie, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            try {
                const Baza::Odwzorowanie odwzorowanie(polaczenie);
                m_wiersze = czytajWiersze(polaczenie, m_odczyt);
            } catch (...) {
                // Kalendarz przeczyta miesiąc sam i sam pokaże błąd, jeśli się powtórzy.
                m_wiersze.reset();
            }
        }
        // Close runs whether or not the open succeeded, because sqlite3_open_v2 can return a
        // handle even on failure, and closing a null handle does nothing.
        sqlite3_close(polaczenie);
    });
}

MiesiacWTle::~MiesiacWTle() {
    czekaj();
}

void MiesiacWTle::czekaj() {
    if (m_watek.joinable()) {
        m_watek.join();
    }
}

std::optional<std::vector<WierszKalendarza>> MiesiacWTle::odbierz(const OdczytMiesiaca& odczyt) {
    czekaj();
    std::optional<std::vector<WierszKalendarza>> wynik;
    // Inne połączenie (baza otwarta od nowa) albo zapis programu w międzyczasie: wiersze mogą być stare.
    const bool aktualne = m_baza.otwarta() && m_baza.polaczenie().getHandle() == m_polaczenie &&
                          sqlite3_total_changes64(m_polaczenie) == m_zmiany;
    if (m_wiersze && odczyt == m_odczyt && aktualne) {
        wynik = std::move(m_wiersze);
    }
    m_wiersze.reset();
    return wynik;
}
