#pragma once

#include <QString>

class Cykle;
class Zdarzenia;

// Co zrobić z prośbą o usunięcie wiersza: odmówić z informacją albo zapytać i usunąć.
struct PlanUsuniecia {
    enum class Krok { Odmowa, Pytanie };
    Krok krok = Krok::Odmowa;
    QString tresc;                     // informacja odmowy albo pytanie (opis już zabezpieczony)
    qint64 idDoUsuniecia = 0;          // dla powtórzenia: id źródła serii
    bool przebudujPowtorzenia = false; // seria cykliczna traci wiersz niosący powtórzenia
};

// Usuwanie zdarzenia wybranego na stronie kalendarza albo listy. Święta, dni ważne i niedziele
// handlowe liczy program, więc się ich nie usuwa; usunięcie któregokolwiek wiersza serii
// cyklicznej usuwa całą serię.
class UsuwanieZdarzenia {
public:
    static inline const QString TYTUL = QStringLiteral("Usuwanie");

    UsuwanieZdarzenia(Zdarzenia& zdarzenia, Cykle& cykle);

    // id 0 (albo mniej): widok był pusty.
    PlanUsuniecia planuj(qint64 id) const;
    // Usuwa po potwierdzeniu i przebudowuje powtórzenia od roku pokazanego w kalendarzu.
    // Zwraca false, gdy wiersza już nie było.
    bool wykonaj(const PlanUsuniecia& plan, int rokKalendarza);

private:
    Zdarzenia& m_zdarzenia;
    Cykle& m_cykle;
};

// Tekst użytkownika w okienku: znaki znaczników pokazane doslownie, nie jako znaczniki.
QString doslownie(const QString& tekst);

// Wiersz do zaznaczenia po usunięciu. Siatka dnia kalendarza: wiersz 0 to nagłówki, index to
// numer usuniętego wiersza; wynik to ten sam numer albo wiersz wyżej.
int wierszKalendarzaPoUsunieciu(int index, int liczbaWierszy);
// Lista: ta sama pozycja albo ostatni wiersz; -1, gdy lista jest pusta.
int wierszListyPoUsunieciu(int index, int liczbaWierszy);
