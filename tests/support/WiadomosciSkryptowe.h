#pragma once

#include "gui/Wiadomosci.h"

#include <QList>
#include <QQueue>

// Zamiast osoby: okienka nie pokazują się, odpowiedzi są zaplanowane z góry,
// a każde okienko zostaje zapisane. Bez zaplanowanej odpowiedzi: "Nie" (jak Enter).
class WiadomosciSkryptowe : public Wiadomosci {
public:
    void zaplanuj(bool odpowiedz) { m_odpowiedzi.enqueue(odpowiedz); }
    const QList<Komunikat>& pokazane() const { return m_pokazane; }
    int ileZaplanowanych() const { return m_odpowiedzi.size(); }

protected:
    bool pokaz(const Komunikat& k) override {
        m_pokazane.append(k);
        if (k.rodzaj == Rodzaj::OK) {
            return true;
        }
        return !m_odpowiedzi.isEmpty() && m_odpowiedzi.dequeue();
    }

private:
    QQueue<bool> m_odpowiedzi;
    QList<Komunikat> m_pokazane;
};
