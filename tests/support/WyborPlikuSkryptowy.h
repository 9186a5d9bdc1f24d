#pragma once

#include "gui/WyborPliku.h"

#include <QList>
#include <QQueue>

// Zamiast osoby: okna plików nie pokazują się, wybrane nazwy są zaplanowane z góry,
// a każde wywołanie zostaje zapisane. Bez zaplanowanej nazwy: anulowano (pusty tekst).
class WyborPlikuSkryptowy : public WyborPliku {
public:
    struct Wywolanie {
        QFileDialog::AcceptMode tryb;
        QString tytul;
        QString filtr;
        QString proponowanaNazwa;
    };

    void zaplanuj(const QString& plik) { m_odpowiedzi.enqueue(plik); }
    const QList<Wywolanie>& wywolania() const { return m_wywolania; }
    int ileZaplanowanych() const { return m_odpowiedzi.size(); }

    QString doZapisu(const QString& tytul, const QString& filtr, const QString& proponowanaNazwa) override {
        m_wywolania.append({QFileDialog::AcceptSave, tytul, filtr, proponowanaNazwa});
        return nastepna();
    }
    QString doOtwarcia(const QString& tytul, const QString& filtr) override {
        m_wywolania.append({QFileDialog::AcceptOpen, tytul, filtr, {}});
        return nastepna();
    }

private:
    QString nastepna() { return m_odpowiedzi.isEmpty() ? QString() : m_odpowiedzi.dequeue(); }

    QQueue<QString> m_odpowiedzi;
    QList<Wywolanie> m_wywolania;
};
