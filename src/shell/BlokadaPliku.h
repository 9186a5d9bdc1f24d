#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>

// Blokada flock na pliku z numerem procesu właściciela. Trzyma ją jądro: zwalnia się sama,
// gdy proces zginie, więc nie ma ani przeterminowania, ani zgadywania po numerze procesu.
class BlokadaPliku {
public:
    explicit BlokadaPliku(const QString& sciezka);
    ~BlokadaPliku();
    BlokadaPliku(const BlokadaPliku&) = delete;
    BlokadaPliku& operator=(const BlokadaPliku&) = delete;

    // Ponawia próbę co kilka milisekund aż do limitu; zero = jedna próba.
    bool zajmij(std::chrono::milliseconds czekanie);
    bool zajeta() const { return m_plik >= 0; }
    // Numer procesu zapisany przez obecnego właściciela; 0, gdy nie ma tam liczby.
    qint64 numerWlasciciela() const;

private:
    bool sprobuj();

    QByteArray m_sciezka;
    int m_plik = -1;
};
