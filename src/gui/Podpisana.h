#pragma once

#include <QString>

class QWidget;

// Kontrolka z podpisem (przycisk, pole wyboru), którego czytnik ekranu używa jako jej nazwy.
template <class Kontrolka> Kontrolka* podpisana(const QString& podpis, QWidget* rodzic = nullptr) {
    auto* k = new Kontrolka(podpis, rodzic);
    k->setAccessibleName(podpis);
    return k;
}
