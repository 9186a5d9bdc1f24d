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
    PanelCzarnegoEkranu(Ustawienia& ustawienia, OknoCzarnegoEkranu& czarny, Kurant& kurant, const Zegar& zegar, Straznik straznik,
                        QWidget* rodzic = nullptr);

    void zmienCzasEkranu(int pozycja);
    // Próba: kurant bieżącej godziny (bez względu na przełącznik) i czarny ekran z "H:00".
    void pokazProbeEkranu();

    QSlider* TrackEkran;
    QLabel* LabelEkran;
    QPushButton* m_przyciskProby;

private:
    Ustawienia& m_ustawienia;
    OknoCzarnegoEkranu& m_czarny;
    Kurant& m_kurant;
    const Zegar& m_zegar;
    Straznik m_straznik;
};
