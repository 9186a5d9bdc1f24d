/*
 * Builds placeholder page content: one centred label whose text is 1.6 times the default size.
 */
#include "gui/Strona.h"

#include <QLabel>
#include <QVBoxLayout>

void dodajPodpisZastepczy(QWidget* strona, const QString& podpis) {
    auto* uklad = new QVBoxLayout(strona);
    auto* etykieta = new QLabel(podpis, strona);
    etykieta->setAlignment(Qt::AlignCenter);
    QFont f = etykieta->font();
    f.setPointSizeF(f.pointSizeF() * 1.6);
    etykieta->setFont(f);
    uklad->addWidget(etykieta);
}
