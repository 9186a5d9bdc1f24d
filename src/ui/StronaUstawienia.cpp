/*
 * Builds the settings page as a vertical layout that ends in a stretch. dodajGrupe inserts each
 * group just before that stretch, so the groups stack at the top in the order they are added.
 */
#include "ui/StronaUstawienia.h"

#include "shell/Kontekst.h"

#include <QVBoxLayout>

StronaUstawienia::StronaUstawienia(Kontekst& kontekst, QWidget* rodzic)
    : Strona(rodzic), m_kontekst(kontekst), m_uklad(new QVBoxLayout(this)) {
    m_uklad->addStretch(1);
}

void StronaUstawienia::dodajGrupe(QWidget* grupa) {
    m_uklad->insertWidget(m_uklad->count() - 1, grupa);
}
