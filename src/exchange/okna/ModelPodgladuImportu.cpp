/*
 * Shows the entries of an ImportZdarzen as a flat table, reading each cell from m_import.pozycje()
 * when the view asks instead of keeping a copy. Only the first column has a check box, and only on
 * entries that can be saved. Ticking it goes through ImportZdarzen::zaznacz and, when that
 * succeeds, emits zaznaczenieZmienione so the window can redo its summary. Rows that can't be
 * saved are drawn in the disabled text color, with their reason in the Stan column. The model
 * stores nothing of its own, so przeladuj or odswiezWiersz must follow every change to the import.
 */
#include "exchange/okna/ModelPodgladuImportu.h"

#include "exchange/ImportZdarzen.h"

#include <QBrush>
#include <QPalette>

namespace {

// Every kind except a reminder repeats yearly, whatever its powtarzanie code says. Reminder cycles
// come from Usun::miesiaceCyklu: a 3-month cycle shows "co kwartał", and a count not listed in the
// switch leaves the cell empty.
QString tekstPowtarzania(const WpisImportu& w) {
    if (w.rodzaj != WpisImportu::Rodzaj::Przypomnienie || w.powtarzanie == Usun::CoRok) {
        return QStringLiteral("co rok");
    }
    if (w.powtarzanie == Usun::Jednorazowe) {
        return QStringLiteral("jednorazowo");
    }
    switch (Usun::miesiaceCyklu(w.powtarzanie)) {
    case 1:
        return QStringLiteral("co miesiąc");
    case 2:
        return QStringLiteral("co 2 miesiące");
    case 3:
        return QStringLiteral("co kwartał");
    case 6:
        return QStringLiteral("co pół roku");
    case 12:
        return QStringLiteral("co 12 miesięcy");
    default:
        return {};
    }
}

// An invalid date gives an empty cell. A date in the RokNieznany year shows only day and month,
// for example "05.03 (rok nieznany)".
QString tekstDaty(const WpisImportu& w) {
    if (!w.data.isValid()) {
        return {};
    }
    return w.rokZnany() ? w.data.toString(QStringLiteral("dd.MM.yyyy"))
                        : w.data.toString(QStringLiteral("dd.MM")) + QStringLiteral(" (rok nieznany)");
}

} // namespace

ModelPodgladuImportu::ModelPodgladuImportu(ImportZdarzen& import, QObject* rodzic)
    : QAbstractTableModel(rodzic), m_import(import) {}

int ModelPodgladuImportu::rowCount(const QModelIndex& rodzic) const {
    // Flat table: any valid parent index, meaning a child level, has no rows.
    return rodzic.isValid() ? 0 : static_cast<int>(m_import.pozycje().size());
}

int ModelPodgladuImportu::columnCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() ? 0 : LiczbaKolumn;
}

QVariant ModelPodgladuImportu::headerData(int sekcja, Qt::Orientation orientacja, int rola) const {
    if (orientacja != Qt::Horizontal || rola != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(sekcja, orientacja, rola);
    }
    static const QString NAGLOWKI[] = {
        QStringLiteral("Data"),        QStringLiteral("Opis"), QStringLiteral("Rodzaj"), QStringLiteral("Godzina"),
        QStringLiteral("Powtarzanie"), QStringLiteral("Stan"), QStringLiteral("Uwagi")};
    return sekcja >= 0 && sekcja < LiczbaKolumn ? NAGLOWKI[sekcja] : QVariant();
}

QVariant ModelPodgladuImportu::data(const QModelIndex& indeks, int rola) const {
    // Rejects rows past the end of the current import list before indexing into it.
    if (!indeks.isValid() || indeks.row() >= rowCount()) {
        return {};
    }
    const ImportZdarzen::Pozycja& p = m_import.pozycje()[static_cast<size_t>(indeks.row())];
    const WpisImportu& w = p.wpis;
    // Only savable rows report a check state. Other rows return nothing for this role, so the view
    // draws no box.
    if (rola == Qt::CheckStateRole && indeks.column() == Data && w.doZapisu()) {
        return p.zaznaczona ? Qt::Checked : Qt::Unchecked;
    }
    // Gray text applies to every column of a skipped row.
    if (rola == Qt::ForegroundRole && !w.doZapisu()) {
        return QBrush(QPalette().color(QPalette::Disabled, QPalette::Text));
    }
    // Podpowiedź z pełnym tekstem: wąska kolumna ucina długi opis albo powód.
    if (rola != Qt::DisplayRole && rola != Qt::AccessibleTextRole && rola != Qt::ToolTipRole) {
        return {};
    }
    switch (indeks.column()) {
    case Data:
        return tekstDaty(w);
    case Opis:
        return w.opis;
    case Rodzaj:
        return WpisImportu::nazwa(w.rodzaj);
    case Godzina:
        // The hour is shown only for reminders; other kinds show an empty cell even if the file
        // gave a time.
        return w.rodzaj == WpisImportu::Rodzaj::Przypomnienie ? w.godzina : QString();
    case Powtarzanie:
        return w.doZapisu() ? tekstPowtarzania(w) : QString();
    case Stan:
        if (!w.doZapisu()) {
            return w.powodPominiecia;
        }
        // "już jest" wins over "zmienione" when both flags are set.
        return p.juzJest ? QStringLiteral("już jest") : p.zmieniona ? QStringLiteral("zmienione") : QString();
    case Uwagi:
        return w.doZapisu() ? w.uwagaImportu : QString();
    default:
        return {};
    }
}

Qt::ItemFlags ModelPodgladuImportu::flags(const QModelIndex& indeks) const {
    if (!indeks.isValid()) {
        return Qt::NoItemFlags;
    }
    // Szary wiersz zostaje osiągalny klawiaturą: czytnik ekranu przeczyta powód.
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Same rule as the check state in data(), so a gray row can never be toggled.
    if (indeks.column() == Data && m_import.pozycje()[static_cast<size_t>(indeks.row())].wpis.doZapisu()) {
        f |= Qt::ItemIsUserCheckable;
    }
    return f;
}

bool ModelPodgladuImportu::setData(const QModelIndex& indeks, const QVariant& wartosc, int rola) {
    if (!indeks.isValid() || rola != Qt::CheckStateRole || indeks.column() != Data) {
        return false;
    }
    // Any value other than Qt::Checked, including Qt::PartiallyChecked, counts as unchecking.
    const bool zaznaczona = wartosc.toInt() == Qt::Checked;
    // zaznacz decides whether the change is allowed. On refusal nothing is emitted and the view
    // keeps the old state.
    if (!m_import.zaznacz(static_cast<size_t>(indeks.row()), zaznaczona)) {
        return false;
    }
    emit dataChanged(indeks, indeks, {Qt::CheckStateRole});
    emit zaznaczenieZmienione();
    return true;
}

void ModelPodgladuImportu::przeladuj() {
    // An empty reset pair is enough: the view then re-reads the row count and cells from the
    // import.
    beginResetModel();
    endResetModel();
    emit zaznaczenieZmienione();
}

void ModelPodgladuImportu::odswiezWiersz(int wiersz) {
    // Repaints every column of the row, because a change of kind can alter the hour, repetition
    // and status cells. The summary is refreshed as well.
    emit dataChanged(index(wiersz, 0), index(wiersz, LiczbaKolumn - 1));
    emit zaznaczenieZmienione();
}
