/*
 * Read-only table model over a list of LiniaListy rows. ustaw swaps the whole list inside a model
 * reset, data maps each column to one field of its row, and wiersz finds a row by event id with a
 * linear scan.
 */
#include "list/okna/ModelListy.h"

#include "gui/TekstKomorki.h"

#include <array>

namespace {

const std::array<QString, ModelListy::LICZBA_KOLUMN> NAGLOWKI = {
    QStringLiteral("Za dni"), QStringLiteral("Opis"), QStringLiteral("Data"),
    QStringLiteral("Rodzaj"), QStringLiteral("id"),   QStringLiteral("Godzina"),
};

} // namespace

void ModelListy::ustaw(QList<LiniaListy> linie) {
    // Wrapping the swap in a reset makes attached views drop their indexes and selection before
    // the old rows go away.
    beginResetModel();
    m_linie = std::move(linie);
    endResetModel();
}

int ModelListy::wiersz(qint64 id) const {
    for (int i = 0; i < m_linie.size(); ++i) {
        if (m_linie[i].id == id) {
            return i;
        }
    }
    return -1;
}

int ModelListy::rowCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() ? 0 : static_cast<int>(m_linie.size());
}

int ModelListy::columnCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() ? 0 : LICZBA_KOLUMN;
}

QVariant ModelListy::data(const QModelIndex& indeks, int rola) const {
    // Only the display and accessibility roles carry text, so a screen reader gets the same value
    // the cell shows. Rows past the end return an empty value.
    if (!indeks.isValid() || indeks.row() >= m_linie.size() ||
        (rola != Qt::DisplayRole && rola != Qt::AccessibleTextRole)) {
        return {};
    }
    const LiniaListy& l = m_linie[indeks.row()];
    switch (indeks.column()) {
    case ZaDni:
        return l.zaDni;
    case Opis:
        return tekstKomorki(l.opis);
    case Data:
        return l.data;
    case Rodzaj:
        return l.rodzaj;
    case Id:
        // The id is returned as text, like every other cell.
        return QString::number(l.id);
    case Godzina:
        return l.godzina;
    default:
        return {};
    }
}

QVariant ModelListy::headerData(int sekcja, Qt::Orientation orientacja, int rola) const {
    // Rejecting negative and too-large sections first keeps the cast to size_t in range for the
    // array.
    if (orientacja != Qt::Horizontal || rola != Qt::DisplayRole || sekcja < 0 || sekcja >= LICZBA_KOLUMN) {
        return {};
    }
    return NAGLOWKI[static_cast<size_t>(sekcja)];
}
