#pragma once

#include <QWidget>

// Legenda siatki miesiąca: kolory rodzajów i obie ramki (dzisiaj, wybrany dzień).
class LegendaKalendarza : public QWidget {
    Q_OBJECT
public:
    explicit LegendaKalendarza(QWidget* rodzic = nullptr);
};
