#pragma once

#include "calendar/okna/ModelDnia.h"

#include <QTableView>
#include <optional>

// Siatka zdarzeń osobistych wybranego dnia (zaznaczany cały wiersz). Komórka "Rodzaj" ma zawsze
// kolor rodzaju, także w zaznaczonym wierszu.
class SiatkaDnia : public QTableView {
    Q_OBJECT
public:
    explicit SiatkaDnia(QWidget* rodzic = nullptr);

    // Nowe wiersze dnia; gdy jakiś jest, zaznaczony zostaje pierwszy.
    void wypelnij(std::vector<WierszDnia> wiersze);
    int liczbaZdarzen() const { return m_model.rowCount(); }
    // Zaznaczony wiersz; brak, gdy żaden.
    std::optional<int> wybranyWiersz() const;
    std::optional<qint64> wybraneZdarzenie() const;
    void zaznaczWiersz(int wiersz);
    const ModelDnia& model() const { return m_model; }

signals:
    // Prawy przycisk (kliknięty wiersz staje się najpierw zaznaczony) albo klawisz menu.
    void menuKontekstowe(const QPoint& gdzieGlobalnie);
    // Podwójne kliknięcie albo Enter na wierszu.
    void aktywowano();
    // Delete na zaznaczonym wierszu.
    void usuwanie();

protected:
    void contextMenuEvent(QContextMenuEvent* zdarzenie) override;

private:
    ModelDnia m_model;
};
