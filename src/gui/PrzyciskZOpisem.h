#pragma once

#include <QString>

class QGridLayout;
class QPushButton;

// Wiersz siatki stron z poleceniami: przycisk po lewej, jego opis obok (czytnik ekranu słyszy go jako opis przycisku).
QPushButton* dodajPrzyciskZOpisem(QGridLayout& siatka, int wiersz, const QString& podpis, const QString& opis);
