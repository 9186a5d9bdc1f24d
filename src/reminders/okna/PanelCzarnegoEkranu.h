#pragma once

#include "gui/Straznik.h"

#include <QWidget>

class Kurant;
class QLabel;
class QPushButton;
class QSlider;
class OknoCzarnegoEkranu;
class Ustawienia;
class Zegar;

// Kontrolki czarnego ekranu na stronie "Ustawienia": suwak czasu wyświetlania z opisem
// i przycisk "Sprawdź czarny ekran".
class PanelCzarnegoEkranu : public QWidget {
    Q_OBJECT
public:
    // Każda obsługa biegnie przez strażnika: błąd zapisu ustawień trafia do okienka błędu.
    // Suwak od razu dostaje pozycję z ustawienia "CzasEkran".
    PanelCzarnegoEkranu(Ustawienia& ustawienia, OknoCzarnegoEkranu& czarny, Kurant& kurant, const Zegar& zegar,
                        Straznik straznik, QWidget* rodzic = nullptr);

public slots:
    // Pozycja suwaka: czas wyświetlania, opis nad suwakiem i klucz "CzasEkran".
    void zmienCzasEkranu(int pozycja);
    // Próba: kurant bieżącej godziny (bez względu na przełącznik) i czarny ekran z "H:00".
    void pokazProbeEkranu();

private:
    QLabel* m_opisCzasu;
    QSlider* m_suwakCzasu;
    QPushButton* m_przyciskProby;
    Ustawienia& m_ustawienia;
    OknoCzarnegoEkranu& m_czarny;
    Kurant& m_kurant;
    const Zegar& m_zegar;
    Straznik m_straznik;
};
