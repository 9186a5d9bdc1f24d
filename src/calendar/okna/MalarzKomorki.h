#pragma once

#include <QStyledItemDelegate>

class SiatkaMiesiaca;

// Malowanie jednej komórki siatki miesiąca: tło z ramką siatki, paski znaczników,
// ramki wybranego i dzisiejszego dnia, liczba na wierzchu.
class MalarzKomorki : public QStyledItemDelegate {
public:
    MalarzKomorki(const SiatkaMiesiaca& kalendarz, QObject* rodzic);

    void paint(QPainter* malarz, const QStyleOptionViewItem& opcja, const QModelIndex& indeks) const override;

    // Najwięcej pasków w komórce; dalsze kolory dnia się nie mieszczą.
    static constexpr int NAJWIECEJ_PASKOW = 4;
    static constexpr int GRUBOSC_RAMKI = 3;

private:
    const SiatkaMiesiaca& m_kalendarz;
};
