#pragma once

#include <QWidget>

// Strona okna głównego. otworz() to kroki wykonywane przy każdym jej otwarciu
// (przyciskiem, zakładką albo z menu zasobnika), także gdy już jest pokazana.
class Strona : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    virtual void otworz() {}
};

// Strona, której treść jeszcze nie powstała: pokazuje tylko swój podpis.
void dodajPodpisZastepczy(QWidget* strona, const QString& podpis);
