#pragma once

#include <QString>

// Tekst komórki tabeli: bardzo długi opis (z obcej bazy, z importu) skrócony, bo tabela mierzy
// i maluje cały tekst przy każdym odświeżeniu. Cały zostaje w oknie szczegółów.
inline QString tekstKomorki(const QString& tekst) {
    constexpr qsizetype NAJWIECEJ = 300;
    return tekst.size() <= NAJWIECEJ ? tekst : tekst.left(NAJWIECEJ) + QChar(0x2026);
}
