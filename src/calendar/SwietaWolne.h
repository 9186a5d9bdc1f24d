#pragma once

#include <QDate>
#include <QHash>
#include <utility>
#include <vector>

class Baza;

// Dni, które program oznacza jako święta wolne od pracy: stałe z tabeli (rodzaj "swieto",
// rodzaj2 "stale", po miesiącu i dniu w każdym roku) i ruchome liczone od Wielkanocy
// (rodzaj "swieto"), te tylko w latach, dla których program liczy Wielkanoc.
class SwietaWolne {
public:
    // stale: pary (miesiąc, dzień).
    explicit SwietaWolne(std::vector<std::pair<int, int>> stale);

    // Święta stałe zapisane w tabeli lumo. Błąd bazy leci jako SQLite::Exception.
    static SwietaWolne zBazy(Baza& baza);

    bool wolny(const QDate& dzien) const;
    // Święta roku rosnąco, bez powtórzeń.
    const std::vector<QDate>& wRoku(int rok) const;

private:
    std::vector<std::pair<int, int>> m_stale;
    mutable QHash<int, std::vector<QDate>> m_lata; // policzone lata
};
