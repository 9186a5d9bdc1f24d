#pragma once

#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// Parametry nazwane bez dwukropka: {"opis", tekst}.
using Parametry = std::vector<std::pair<QString, QVariant>>;

// Przygotowana instrukcja na połączeniu, z jedną regułą wiązania wartości dla całego programu:
// pusty QVariant to NULL, liczba całkowita to liczba, wszystko inne to tekst (także pusty tekst,
// który zostaje tekstem, a nie NULL-em). Błąd bazy leci jako SQLite::Exception z kodem rozszerzonym.
class Instrukcja {
public:
    Instrukcja(sqlite3* db, const QString& sql);
    ~Instrukcja();
    Instrukcja(const Instrukcja&) = delete;
    Instrukcja& operator=(const Instrukcja&) = delete;

    void przypisz(const QString& nazwa, const QVariant& wartosc);
    void przypisz(const Parametry& parametry);
    // Numer parametru do wiązania w pętli bez szukania nazwy za każdym razem.
    int indeks(const QString& nazwa) const;
    void przypisz(int indeks, const QVariant& wartosc);

    // true: jest kolejny wiersz.
    bool krok();
    // Wykonuje do końca i przygotowuje do ponownego wiązania; zwraca liczbę zmienionych wierszy.
    int wykonaj();

    int liczbaKolumn() const;
    QString nazwaKolumny(int i) const;
    QVariant wartosc(int i) const;
    // Kolumna wprost jako tekst albo liczba, bez QVariant: pętle po tysiącach wierszy.
    // NULL daje pusty tekst (isNull) albo 0; liczby i tekst SQLite zamienia jak przy odczycie QVariant.
    QString tekst(int i) const;
    qint64 liczba(int i) const;
    sqlite3_stmt* uchwyt() const { return m_st; }

private:
    void sprawdz(int wynik) const;

    sqlite3* m_db;
    sqlite3_stmt* m_st = nullptr;
};
