/*
 * Adds a button and its wrapping description to one grid row. The description is also set as the
 * button's accessible description.
 */
#include "gui/PrzyciskZOpisem.h"

#include "gui/Wyglad.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

QPushButton* dodajPrzyciskZOpisem(QGridLayout& siatka, int wiersz, const QString& podpis, const QString& opis) {
    QWidget* rodzic = siatka.parentWidget();
    auto* przycisk = new QPushButton(podpis, rodzic);
    przycisk->setAccessibleName(podpis);
    przycisk->setMinimumWidth(Wyglad::zProjektu(200));
    auto* etykieta = new QLabel(opis, rodzic);
    etykieta->setWordWrap(true);
    // The buddy link means a mnemonic in the description, if it has one, moves focus to the
    // button.
    etykieta->setBuddy(przycisk);
    przycisk->setAccessibleDescription(opis);
    siatka.addWidget(przycisk, wiersz, 0);
    siatka.addWidget(etykieta, wiersz, 1);
    return przycisk;
}
