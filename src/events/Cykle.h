#pragma once

#include <QDate>
#include <functional>

class Zdarzenia;
class Zegar;

// Powtórzenia przypomnień cyklicznych ("n01", "n02", "n03", "n06", "n12"): za każdym razem
// wszystkie wiersze "gen" są usuwane i zapisywane od nowa ze źródeł, w jednej transakcji.
class Cykle {
public:
    Cykle(Zdarzenia& zdarzenia, const Zegar& zegar);

    // Od pierwszego wystąpienia w podanym roku kalendarza, na 12 miesięcy.
    void rozpiszRok(int rok);
    // Od pierwszego wystąpienia dziś lub później, na 12 miesięcy.
    void rozpiszOdDzis();

private:
    // Data w miesiącu pierwszego wystąpienia serii (dzień liczy się potem od dnia startu).
    using PierwszeWystapienie = std::function<QDate(const QDate& start, int co)>;
    void przebuduj(const PierwszeWystapienie& pierwsze);

    Zdarzenia& m_zdarzenia;
    const Zegar& m_zegar;
};
