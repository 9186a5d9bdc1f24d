/*
 * Table model over a vector of WierszDnia rows: ustaw replaces the whole day at once inside a
 * model reset, and data serves per-column text plus the colours of the Rodzaj cell. After ustaw,
 * any index a view held earlier is stale.
 */
#include "calendar/okna/ModelDnia.h"

#include "events/KoloryRodzajow.h"
#include "gui/KolorBGR.h"
#include "gui/TekstKomorki.h"

#include <QBrush>

void ModelDnia::ustaw(std::vector<WierszDnia> wiersze) {
    beginResetModel();
    m_wiersze = std::move(wiersze);
    endResetModel();
}

// Linear search that returns the first match, so with duplicate ids the earliest row wins.
std::optional<int> ModelDnia::wierszZdarzenia(qint64 id) const {
    for (std::size_t i = 0; i < m_wiersze.size(); ++i) {
        if (m_wiersze[i].id == id) {
            return int(i);
        }
    }
    return std::nullopt;
}

int ModelDnia::rowCount(const QModelIndex& rodzic) const {
    // A flat table, so a valid parent has no children and no columns.
    return rodzic.isValid() ? 0 : int(m_wiersze.size());
}

int ModelDnia::columnCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() ? 0 : LICZBA_KOLUMN;
}

QVariant ModelDnia::data(const QModelIndex& indeks, int rola) const {
    if (!indeks.isValid() || indeks.row() >= rowCount()) {
        return {};
    }
    const WierszDnia& w = m_wiersze[std::size_t(indeks.row())];
    // The accessible text is the same as the displayed text, so a screen reader reads exactly what
    // is shown.
    if (rola == Qt::DisplayRole || rola == Qt::AccessibleTextRole) {
        switch (indeks.column()) {
        case Opis:
            return tekstKomorki(w.opis);
        case Rodzaj:
            return w.rodzaj;
        case Id:
            return w.id;
        case Godzina:
            return w.godzina;
        default:
            return {};
        }
    }
    // The background is set only when the kind has a colour; the foreground is always black for
    // Rodzaj, so the text stays readable on any kind colour.
    if (indeks.column() == Rodzaj) {
        const std::optional<quint32> kolor = KoloryRodzajow::komorkiRodzaju(w.rodzaj);
        if (rola == Qt::BackgroundRole && kolor) {
            return QBrush(naQColor(*kolor));
        }
        if (rola == Qt::ForegroundRole) {
            return QBrush(Qt::black);
        }
    }
    return {};
}

QVariant ModelDnia::headerData(int sekcja, Qt::Orientation kierunek, int rola) const {
    if (kierunek != Qt::Horizontal || rola != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(sekcja, kierunek, rola);
    }
    switch (sekcja) {
    case Opis:
        return QStringLiteral("Opis");
    case Rodzaj:
        return QStringLiteral("Rodzaj");
    case Godzina:
        return QStringLiteral("Godzina");
    // The hidden Id column, and any other section, gets an empty header.
    default:
        return QString();
    }
}
