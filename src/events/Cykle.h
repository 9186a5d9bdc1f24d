#pragma once

#include <QDate>
#include <QString>
#include <functional>

class Zdarzenia;
class Zegar;

// Powtórzenia przypomnień cyklicznych ("n01", "n02", "n03", "n06", "n12"): za każdym razem
// wszystkie wiersze "gen" są usuwane i zapisywane od nowa ze źródeł, w jednej transakcji.
// Źródło z datą spoza kalendarza zostaje pominięte: reszta serii rozpisuje się dalej.
class Cykle {
public:
    // Zdanie dla człowieka o pominiętym źródle (jak komunikat o roku spoza zakresu).
    using Zgloszenie = std::function<void(const QString&)>;

    // Każde pominięte źródło trafia do dziennika i do `zgloszenie` raz w czasie działania programu,
    // nie przy każdym sprawdzeniu przypomnień.
    Cykle(Zdarzenia& zdarzenia, const Zegar& zegar, Zgloszenie zgloszenie = {});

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
    Zgloszenie m_zgloszenie;
};
