#pragma once

#include "gui/KolorBGR.h"

#include <QStyledItemDelegate>
#include <optional>

// Tło etykiety rodzaju na liście: pierwszy tekst, który etykieta zawiera, decyduje.
// Etykieta bez znanego tekstu zostaje bez koloru.
std::optional<KolorBGR> kolorRodzajuListy(const QString& etykieta);

// Kolumna "Rodzaj" listy: po zwykłym malowaniu komórka dostaje kolor rodzaju, a etykieta
// leży na nim w jednej linii, 4 piksele od brzegów, ucięta wielokropkiem, gdy za długa.
class MalarzRodzaju : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr int WCIECIE = 4;

    void paint(QPainter* malarz, const QStyleOptionViewItem& opcja, const QModelIndex& indeks) const override;
};
