/*
 * Table view of the chosen day's events that owns its ModelDnia. wypelnij loads rows and selects
 * the first one, the selection is read back as a row number or event id, and mouse and keyboard
 * input become the menuKontekstowe, aktywowano and usuwanie signals. MalarzRodzaju paints the
 * Rodzaj cell itself, so the kind colour shows even in a selected row.
 */
#include "calendar/okna/SiatkaDnia.h"

#include "events/KoloryRodzajow.h"
#include "gui/KlawiszeWierszy.h"
#include "gui/KolorBGR.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// Szerokości kolumn z projektu okna (120 dpi), przeliczone na punkty logiczne.
constexpr int SZEROKOSC_RODZAJU = 115;
constexpr int SZEROKOSC_GODZINY = 67;

// Komórka "Rodzaj": tło w kolorze rodzaju niezależnie od zaznaczenia, czarny tekst
// odsunięty od lewego górnego rogu.
class MalarzRodzaju : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const override {
        // Other columns, and kinds without a colour, fall back to the default painting, including
        // its selection highlight.
        const std::optional<quint32> kolor = indeks.column() == ModelDnia::Rodzaj
                                                 ? KoloryRodzajow::komorkiRodzaju(indeks.data().toString())
                                                 : std::nullopt;
        if (!kolor) {
            QStyledItemDelegate::paint(p, opcje, indeks);
            return;
        }
        p->save();
        // opcje.state is never consulted, so the selection highlight cannot cover the kind colour.
        p->fillRect(opcje.rect, naQColor(*kolor));
        p->setPen(Qt::black);
        p->setFont(opcje.font);
        // The text is inset 3 px from the left edge and centred vertically.
        p->drawText(opcje.rect.adjusted(3, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, indeks.data().toString());
        p->restore();
    }
};

} // namespace

SiatkaDnia::SiatkaDnia(QWidget* rodzic) : QTableView(rodzic), m_model(this) {
    setModel(&m_model);
    setItemDelegate(new MalarzRodzaju(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setAlternatingRowColors(false);
    setWordWrap(false);
    verticalHeader()->hide();
    // Row height is the font height plus 8 px of padding.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    horizontalHeader()->setHighlightSections(false);
    // Opis takes all leftover width; Rodzaj and Godzina keep fixed widths.
    horizontalHeader()->setSectionResizeMode(ModelDnia::Opis, QHeaderView::Stretch);
    setColumnWidth(ModelDnia::Rodzaj, SZEROKOSC_RODZAJU);
    setColumnWidth(ModelDnia::Godzina, SZEROKOSC_GODZINY);
    // Id zdarzenia jest tylko dla akcji, nie dla oczu.
    setColumnHidden(ModelDnia::Id, true);
    setAccessibleName(QStringLiteral("Zdarzenia wybranego dnia"));
    // The key helper's open and delete signals are forwarded as this view's own signals.
    auto* klawisze = new KlawiszeWierszy(this);
    connect(klawisze, &KlawiszeWierszy::otworzWiersz, this, &SiatkaDnia::aktywowano);
    connect(klawisze, &KlawiszeWierszy::usunWiersz, this, &SiatkaDnia::usuwanie);
}

void SiatkaDnia::wypelnij(std::vector<WierszDnia> wiersze) {
    m_model.ustaw(std::move(wiersze));
    // An empty day leaves no row selected, so wybraneZdarzenie then gives nothing.
    if (m_model.rowCount() > 0) {
        zaznaczWiersz(0);
    }
}

std::optional<int> SiatkaDnia::wybranyWiersz() const {
    const QModelIndexList wybrane = selectionModel()->selectedRows();
    if (wybrane.isEmpty()) {
        return std::nullopt;
    }
    // With SingleSelection and SelectRows at most one row is selected.
    return wybrane.first().row();
}

std::optional<qint64> SiatkaDnia::wybraneZdarzenie() const {
    const std::optional<int> wiersz = wybranyWiersz();
    // id uses at(), but the row comes from the current selection, so it is within the model's
    // range.
    return wiersz ? std::optional<qint64>(m_model.id(*wiersz)) : std::nullopt;
}

void SiatkaDnia::zaznaczWiersz(int wiersz) {
    // Out-of-range rows, including -1, are ignored silently.
    if (wiersz < 0 || wiersz >= m_model.rowCount()) {
        return;
    }
    // The current index is set before selecting, so arrow keys continue from that row.
    setCurrentIndex(m_model.index(wiersz, ModelDnia::Opis));
    selectRow(wiersz);
}

void SiatkaDnia::contextMenuEvent(QContextMenuEvent* zdarzenie) {
    zdarzenie->accept();
    // From the keyboard the menu opens at the centre of the current cell, or at the viewport's
    // top-left corner when there is none.
    if (zdarzenie->reason() != QContextMenuEvent::Mouse) {
        const QModelIndex biezacy = currentIndex();
        const QPoint gdzie = biezacy.isValid() ? visualRect(biezacy).center() : QPoint(0, 0);
        emit menuKontekstowe(viewport()->mapToGlobal(gdzie));
        return;
    }
    // A right-click below the last row still emits the menu signal, and the previous selection
    // stays.
    const QModelIndex pod = indexAt(zdarzenie->pos());
    if (pod.isValid()) {
        zaznaczWiersz(pod.row());
    }
    emit menuKontekstowe(zdarzenie->globalPos());
}
