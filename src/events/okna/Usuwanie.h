#pragma once

#include "events/Cykle.h"
#include "events/UsuwanieZdarzenia.h"

#include <QObject>
#include <functional>

struct Kontekst;

// Usunięcie zdarzenia wybranego na stronie: odmowa albo pytanie przez okienko, potem usunięcie.
// Odświeżenie widoków należy do tego, kto połączy sygnał usunieto().
class Usuwanie : public QObject {
    Q_OBJECT
public:
    // rokKalendarza: rok pokazany w kalendarzu, od którego przebudowują się powtórzenia.
    Usuwanie(Kontekst& kontekst, std::function<int()> rokKalendarza, QObject* rodzic = nullptr);

    // Zwraca true, gdy wiersz usunięto (wtedy poszedł też sygnał).
    // zamawiajacy: okno, z którego usuwano (źródło ogłoszonej zmiany).
    bool usun(qint64 id, const QObject* zamawiajacy = nullptr);

signals:
    void usunieto();

private:
    Kontekst& m_kontekst;
    std::function<int()> m_rokKalendarza;
    Cykle m_cykle;
    UsuwanieZdarzenia m_usuwanie;
};
