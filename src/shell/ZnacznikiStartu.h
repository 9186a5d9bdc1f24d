#pragma once

#include <QObject>

class PracownikBazy;
class StartProgramu;

// Chwile startu podawane w opisie stanu: koniec pierwszego malowania okna głównego i pierwsza
// bezczynność pętli zdarzeń po starcie (także ukrytym). Czas zegara monotonicznego w ns, wspólnego
// dla wszystkich procesów, więc pomiar z zewnątrz odejmuje od nich chwilę uruchomienia procesu.
class ZnacznikiStartu : public QObject {
public:
    ZnacznikiStartu(StartProgramu& start, const PracownikBazy& pracownik);

    // Wywołane po ostatnim kroku startu. Bezczynność to pierwsze oczekiwanie pętli zdarzeń po nim i po
    // dokończeniu startu (porządki w tle po pierwszym malowaniu), gdy wątek bazy nie ma już żadnej pracy
    // (także tej, którą zleciły ogłoszenia zmian i budzik po starcie).
    void startZakonczony();

    // 0, dopóki chwila nie nastąpiła.
    qint64 malowanie() const { return m_malowanie; }
    qint64 bezczynnosc() const { return m_bezczynnosc; }

private:
    void czekajNaBezczynnosc();

    const PracownikBazy& m_pracownik;
    bool m_kodStartuZakonczony = false;
    bool m_dokonczony = false;
    qint64 m_malowanie = 0;
    qint64 m_bezczynnosc = 0;
};
