#pragma once

#include <QtGlobal>

// Numery zleceń jednego widoku. Wynik pracy zleconej przed nowszą przepada: nowszy jest w drodze
// i to on ma zostać pokazany, więc starszy nigdy nie nadpisze nowszego.
class Bilety {
public:
    quint64 nowy() { return ++m_ostatni; }
    bool aktualny(quint64 bilet) const { return bilet == m_ostatni; }

private:
    quint64 m_ostatni = 0;
};
