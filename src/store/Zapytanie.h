#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>
#include <vector>

class Baza;

// Parametry nazwane bez dwukropka: {"opis", tekst}. QString wiąże tekst,
// liczba całkowita liczbę, pusty QVariant NULL.
using Parametry = std::vector<std::pair<QString, QVariant>>;

// Obiekt zapytania na wspólnym połączeniu (w programie dwa: baza i bazaInsert).
// Select trzyma od razu wszystkie wiersze; każda instrukcja najpierw je porzuca.
class Zapytanie {
public:
    explicit Zapytanie(Baza& baza) : m_baza(baza) {}

    void otworz(const QString& sql, const Parametry& parametry = {});
    // Zwraca liczbę zmienionych wierszy.
    int wykonaj(const QString& sql, const Parametry& parametry = {});
    void zamknij();

    int liczbaWierszy() const { return static_cast<int>(m_wiersze.size()); }
    bool pusty() const { return m_wiersze.isEmpty(); }
    const QStringList& kolumny() const { return m_kolumny; }
    int kolumna(const QString& nazwa) const;
    const QVariantList& wiersz(int i) const { return m_wiersze[i]; }
    QVariant wartosc(int wiersz, const QString& kolumna) const;
    QVariant wartosc(int wiersz, int kolumna) const { return m_wiersze[wiersz][kolumna]; }
    qint64 ostatnieId() const;

    Baza& baza() const { return m_baza; }

private:
    Baza& m_baza;
    QStringList m_kolumny;
    QList<QVariantList> m_wiersze;
};
