#pragma once

#include "db/Instrukcja.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

class Baza;

// Obiekt zapytania na wspólnym połączeniu (w programie główny: baza).
// Select trzyma od razu wszystkie wiersze; każda instrukcja najpierw je porzuca.
class Zapytanie {
public:
    explicit Zapytanie(Baza& baza) : m_baza(baza) {}

    void otworz(const QString& sql, const Parametry& parametry = {});
    // Zwraca liczbę zmienionych wierszy.
    int wykonaj(const QString& sql, const Parametry& parametry = {});
    void zamknij();

    int liczbaWierszy() const { return m_liczbaWierszy; }
    bool pusty() const { return m_liczbaWierszy == 0; }
    const QStringList& kolumny() const { return m_kolumny; }
    int kolumna(const QString& nazwa) const;
    QVariantList wiersz(int i) const;
    QVariant wartosc(int wiersz, const QString& kolumna) const;
    QVariant wartosc(int wiersz, int kolumna) const;
    qint64 ostatnieId() const;

    Baza& baza() const { return m_baza; }

private:
    Baza& m_baza;
    QStringList m_kolumny;
    // Wiersze trzymane zwięźle (komórki po kolei, teksty w jednym buforze), a na typy Qt
    // zamieniane przy odczycie: tysiące wierszy bez tysięcy drobnych przydziałów pamięci.
    struct Komorka {
        enum class Typ : quint8 { Null, Calkowita, Rzeczywista, Tekst, Bajty } typ = Typ::Null;
        quint32 dlugosc = 0;
        union {
            qint64 calkowita;
            double rzeczywista;
            qint64 poczatek; // w m_bufor
        };
    };
    std::vector<Komorka> m_komorki;
    QByteArray m_bufor;
    int m_liczbaWierszy = 0;
};
