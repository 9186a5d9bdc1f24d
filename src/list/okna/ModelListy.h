#pragma once

#include "list/LinieListy.h"

#include <QAbstractTableModel>

// Wiersze listy zdarzeń pobrane jednym zapytaniem. Kolejność jest kolejnością zapytania;
// model nie sortuje sam, więc klik w nagłówek niczego nie przestawia.
class ModelListy : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Kolumna : int { ZaDni = 0, Opis, Data, Rodzaj, Id, Godzina, LICZBA_KOLUMN };

    using QAbstractTableModel::QAbstractTableModel;

    void ustaw(QList<LiniaListy> linie);
    const QList<LiniaListy>& linie() const { return m_linie; }
    // Numer wiersza zdarzenia o tym id albo -1.
    int wiersz(qint64 id) const;

    int rowCount(const QModelIndex& rodzic = {}) const override;
    int columnCount(const QModelIndex& rodzic = {}) const override;
    QVariant data(const QModelIndex& indeks, int rola = Qt::DisplayRole) const override;
    QVariant headerData(int sekcja, Qt::Orientation orientacja, int rola = Qt::DisplayRole) const override;

private:
    QList<LiniaListy> m_linie;
};
