#pragma once

#include "calendar/ZapytaniaKalendarza.h"

#include <QAbstractTableModel>
#include <optional>
#include <vector>

// Zdarzenia osobiste wybranego dnia dla siatki dnia: "Opis", "Rodzaj", ukryte id i "Godzina".
class ModelDnia : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Kolumna { Opis = 0, Rodzaj = 1, Id = 2, Godzina = 3, LICZBA_KOLUMN = 4 };

    using QAbstractTableModel::QAbstractTableModel;

    void ustaw(std::vector<WierszDnia> wiersze);
    qint64 id(int wiersz) const { return m_wiersze.at(std::size_t(wiersz)).id; }
    // Numer wiersza zdarzenia; brak, gdy tego dnia go nie ma.
    std::optional<int> wierszZdarzenia(qint64 id) const;

    int rowCount(const QModelIndex& rodzic = {}) const override;
    int columnCount(const QModelIndex& rodzic = {}) const override;
    QVariant data(const QModelIndex& indeks, int rola) const override;
    QVariant headerData(int sekcja, Qt::Orientation kierunek, int rola) const override;

private:
    std::vector<WierszDnia> m_wiersze;
};
