/*
 * Month grid widget. rozloz writes day numbers and spoken dates into the 42 cells below the
 * weekday header row. The owner supplies markers and today's text, and the MalarzKomorki item
 * delegate, handed the grid itself, paints the cells. dopasujRozmiary keeps the cells square from
 * the widget width. Cell changes, double clicks, Enter, Page Up/Down and context menus become
 * signals with column, row or a QDate, and only cells holding a day number yield a date. The Zegar
 * is held by reference and must outlive the grid.
 */
#include "calendar/okna/SiatkaMiesiaca.h"

#include "calendar/okna/MalarzKomorki.h"
#include "core/Daty.h"
#include "core/Zegar.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QScrollBar>

namespace {

// Monday comes first, matching QDate::dayOfWeek 1–7 and the column index plus one.
const QStringList NAGLOWEK{QStringLiteral("Pn"), QStringLiteral("Wt"), QStringLiteral("Śr"), QStringLiteral("Cz"),
                           QStringLiteral("Pt"), QStringLiteral("So"), QStringLiteral("N")};

// A fixed Polish locale gives day and month names regardless of the system locale.
const QLocale POLSKI(QLocale::Polish, QLocale::Poland);

// Rozmiar z projektu okna: siatka 276 × 276, komórki 38.
constexpr int BOK_PROJEKTU = 276;
constexpr int KOMORKA_PROJEKTU = 38;
constexpr int CZCIONKA_PUNKTY = 12;

} // namespace

SiatkaMiesiaca::SiatkaMiesiaca(const Zegar& zegar, QWidget* rodzic) : QTableWidget(rodzic), m_zegar(zegar) {
    setItemDelegate(new MalarzKomorki(*this, this));
    setShowGrid(false);
    // Nagłówki schowane przed dodaniem wierszy i kolumn: inaczej tabela mierzy ich napisy (czcionka).
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setRowCount(WIERSZE);
    setColumnCount(KOLUMNY);
    // A minimum of 1 lets dopasujRozmiary shrink cells below the style's default section size.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Siatka zawsze zaczyna się od lewego górnego rogu, nawet gdy na chwilę jest za mała.
    for (QScrollBar* pasek : {horizontalScrollBar(), verticalScrollBar()}) {
        // setValue(0) emits again only if the value changed, so the reset does not loop.
        connect(pasek, &QScrollBar::valueChanged, pasek, [pasek] { pasek->setValue(0); });
    }
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Tab wychodzi z siatki do następnej kontrolki; po dniach chodzi się strzałkami.
    setTabKeyNavigation(false);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    QFont czcionka = font();
    czcionka.setPointSize(CZCIONKA_PUNKTY);
    setFont(czcionka);
    setAccessibleName(QStringLiteral("Kalendarz"));

    for (int wiersz = 0; wiersz < WIERSZE; ++wiersz) {
        for (int kolumna = 0; kolumna < KOLUMNY; ++kolumna) {
            auto* komorka = new QTableWidgetItem;
            // Cells are selectable but never editable.
            komorka->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            setItem(wiersz, kolumna, komorka);
        }
    }
    for (int kolumna = 0; kolumna < KOLUMNY; ++kolumna) {
        // Header cells are selectable too, but dataKomorki gives them no date.
        item(0, kolumna)->setText(NAGLOWEK[kolumna]);
        // Skrót "N" nic nie mówi czytnikowi ekranu; pełna nazwa dnia tygodnia.
        item(0, kolumna)->setData(Qt::AccessibleTextRole, POLSKI.dayName(kolumna + 1, QLocale::LongFormat));
        setColumnWidth(kolumna, KOMORKA_PROJEKTU);
        // Row heights are set in the column loop; this relies on WIERSZE equalling KOLUMNY.
        setRowHeight(kolumna, KOMORKA_PROJEKTU);
    }
    // With the default corrections, a width of 276 gives cells of (276 − 7) / 7 = 38 and a height
    // of 7 × 38 + 11 = 277.
    setGeometry(0, 0, BOK_PROJEKTU, BOK_PROJEKTU);
    // Ukryta kontrolka dostaje zdarzenie zmiany rozmiaru dopiero przy pokazaniu,
    // a wysokość ma się zgadzać z komórkami od razu.
    dopasujRozmiary();

    const QDate dzisiaj = dzis();
    // The first month shown is the clock's current month.
    rozloz(dzisiaj.month(), dzisiaj.year());

    connect(this, &QTableWidget::currentCellChanged, this, [this](int wiersz, int kolumna, int, int) {
        // A row or column of -1 means the current cell was cleared, and such changes are skipped.
        if (wiersz < 0 || kolumna < 0) {
            return;
        }
        // The signal takes the column first, the reverse of Qt's row and column order.
        emit zmianaKomorki(kolumna, wiersz);
        zglosDzien(kolumna, wiersz, &SiatkaMiesiaca::wybranoDzien);
    });
    connect(this, &QTableWidget::cellDoubleClicked, this,
            [this](int wiersz, int kolumna) { zglosDzien(kolumna, wiersz, &SiatkaMiesiaca::aktywowanoDzien); });
}

QDate SiatkaMiesiaca::dzis() const {
    return m_zegar.dzis();
}

void SiatkaMiesiaca::rozloz(int miesiac, int rok) {
    m_rok = rok;
    m_miesiac = miesiac;
    const QDate pierwszy(rok, miesiac, 1);
    const int dni = pierwszy.daysInMonth();
    // For a month starting on Wednesday (3), k = 1 and 2 stay empty and k = 3 holds day 1 in row
    // 1, column 2. A 31-day month starting on Sunday (7) ends at k = 37: row 1 + 36 / 7 = 6,
    // column 36 % 7 = 1. Those are the six weeks the grid needs.
    const int odKomorki = pierwszy.dayOfWeek(); // poniedziałek = 1, jak kolumny siatki
    for (int k = 1; k <= (WIERSZE - 1) * KOLUMNY; ++k) {
        const int dzien = k - odKomorki + 1;
        const bool jest = k >= odKomorki && dzien <= dni;
        QTableWidgetItem* komorka = item(1 + (k - 1) / KOLUMNY, (k - 1) % KOLUMNY);
        // Cells outside the month are cleared, so numbers from the previous layout disappear along
        // with their spoken text.
        komorka->setText(jest ? QString::number(dzien) : QString());
        komorka->setData(Qt::AccessibleTextRole,
                         jest ? POLSKI.toString(QDate(rok, miesiac, dzien), QStringLiteral("dddd, d MMMM yyyy"))
                              : QString());
    }
    // The grid's accessible description names the month and year now shown.
    setAccessibleDescription(Miesiac(quint16(miesiac)) + QLatin1Char(' ') + QString::number(rok));
}

void SiatkaMiesiaca::dodajZnacznik(const QString& dzien, KolorBGR kolor) {
    // There is no deduplication and no repaint; the owner calls the repaint after a batch.
    m_znaczniki.append(ZnacznikDnia{dzien, kolor});
}

void SiatkaMiesiaca::kasujZnaczniki() {
    m_znaczniki.clear();
}

void SiatkaMiesiaca::obramujJakoDzisiaj(const QString& dzien) {
    m_tekstDzisiaj = dzien;
}

void SiatkaMiesiaca::kasujObramowanieDzisiaj() {
    m_tekstDzisiaj.clear();
}

int SiatkaMiesiaca::wysokoscDla(int szerokosc) const {
    // Cell side times seven rows plus the vertical correction. For example, 283 gives (283 − 7) /
    // 7 = 39 and 7 × 39 + 11 = 284.
    return WIERSZE * ((szerokosc - m_korektaSzerokosci) / KOLUMNY) + m_korektaWysokosci;
}

void SiatkaMiesiaca::dopasujRozmiary() {
    // The max guard keeps the side at least 1 when the width is not above the correction, for
    // example a width of 5 against a correction of 7.
    const int bok = std::max(1, (width() - m_korektaSzerokosci) / KOLUMNY);
    for (int i = 0; i < KOLUMNY; ++i) {
        setColumnWidth(i, bok);
        setRowHeight(i, bok);
    }
    const int wysokosc = WIERSZE * bok + m_korektaWysokosci;
    // resize raises resizeEvent, which calls this method again; the height check ends that second
    // pass without another resize.
    if (height() != wysokosc) {
        resize(width(), wysokosc);
    }
}

QSize SiatkaMiesiaca::sizeHint() const {
    return {BOK_PROJEKTU, wysokoscDla(BOK_PROJEKTU)};
}

QString SiatkaMiesiaca::komorka(int kolumna, int wiersz) const {
    const QTableWidgetItem* k = item(wiersz, kolumna);
    // Positions outside the grid have no item and give an empty string.
    return k ? k->text() : QString();
}

QDate SiatkaMiesiaca::dataKomorki(int kolumna, int wiersz) const {
    bool liczba = false;
    const int dzien = komorka(kolumna, wiersz).toInt(&liczba);
    // Rows below 1 (the header) and non-numeric text give an invalid QDate.
    if (wiersz < 1 || !liczba) {
        return {};
    }
    return QDate(m_rok, m_miesiac, dzien);
}

void SiatkaMiesiaca::ustawKorekteSzerokosci(int korekta) {
    // After recomputing the cells, updateGeometry makes layouts ask heightForWidth again with the
    // new correction.
    m_korektaSzerokosci = korekta;
    dopasujRozmiary();
    updateGeometry();
}

void SiatkaMiesiaca::ustawKorekteWysokosci(int korekta) {
    m_korektaWysokosci = korekta;
    dopasujRozmiary();
    updateGeometry();
}

void SiatkaMiesiaca::ustawKolorSiatki(KolorBGR kolor) {
    m_kolorSiatki = kolor;
    // odswiez only schedules a repaint of the viewport; nothing is recomputed.
    odswiez();
}

void SiatkaMiesiaca::ustawPogrubionyNaglowek(bool pogrubiony) {
    m_pogrubionyNaglowek = pogrubiony;
    odswiez();
}

void SiatkaMiesiaca::ustawKolorNaglowka(KolorBGR kolor) {
    m_kolorNaglowka = kolor;
    odswiez();
}

void SiatkaMiesiaca::ustawKolorTla(KolorBGR kolor) {
    m_kolorTla = kolor;
    odswiez();
}

void SiatkaMiesiaca::ustawRamkeZaznaczenia(bool ramka) {
    m_ramkaZaznaczenia = ramka;
}

void SiatkaMiesiaca::ustawRamkeDzisiaj(bool ramka) {
    m_ramkaDzisiaj = ramka;
    odswiez();
}

void SiatkaMiesiaca::odswiez() {
    viewport()->update();
}

void SiatkaMiesiaca::zglosDzien(int kolumna, int wiersz, void (SiatkaMiesiaca::*sygnal)(const QDate&)) {
    const QDate dzien = dataKomorki(kolumna, wiersz);
    if (dzien.isValid()) {
        // The member pointer picks which signal to emit. Headers and empty cells emit nothing.
        emit(this->*sygnal)(dzien);
    }
}

void SiatkaMiesiaca::resizeEvent(QResizeEvent* zdarzenie) {
    // The base class runs first, so the viewport has its new size before the cells are recomputed.
    QTableWidget::resizeEvent(zdarzenie);
    dopasujRozmiary();
}

void SiatkaMiesiaca::keyPressEvent(QKeyEvent* zdarzenie) {
    switch (zdarzenie->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter is consumed even on a header or empty cell, where nothing is emitted.
        zglosDzien(currentColumn(), currentRow(), &SiatkaMiesiaca::aktywowanoDzien);
        zdarzenie->accept();
        return;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // Page Up asks for -1 and Page Down for +1; the grid does not change month itself.
        emit zmianaMiesiacaZadanie(zdarzenie->key() == Qt::Key_PageUp ? -1 : 1);
        zdarzenie->accept();
        return;
    default:
        QTableWidget::keyPressEvent(zdarzenie);
    }
}

void SiatkaMiesiaca::selectionChanged(const QItemSelection& zaznaczone, const QItemSelection& odznaczone) {
    QTableWidget::selectionChanged(zaznaczone, odznaczone);
    // Mysz i klawiatura ustawiają bieżącą komórkę przed zaznaczeniem, czytnik ekranu tylko zaznacza.
    // Za bieżącą komórką idzie wybór dnia, więc czytnik dostaje to samo, co kliknięcie.
    const QModelIndexList wybrane = zaznaczone.indexes();
    // Only a single newly selected index that differs from the current one moves the current cell.
    // NoUpdate leaves the selection untouched, and the currentCellChanged handler then emits
    // wybranoDzien as it would for a click.
    if (wybrane.size() == 1 && wybrane.first() != currentIndex()) {
        selectionModel()->setCurrentIndex(wybrane.first(), QItemSelectionModel::NoUpdate);
    }
}

void SiatkaMiesiaca::contextMenuEvent(QContextMenuEvent* zdarzenie) {
    zdarzenie->accept();
    if (zdarzenie->reason() != QContextMenuEvent::Mouse) {
        // Z klawiatury menu otwiera się nad bieżącą komórką.
        if (currentIndex().isValid()) {
            const QPoint srodek = viewport()->mapToGlobal(visualRect(currentIndex()).center());
            emit menuKontekstowe(currentColumn(), currentRow(), srodek);
        }
        return;
    }
    const QModelIndex pod = indexAt(zdarzenie->pos());
    // A right-click outside every cell opens no menu.
    if (!pod.isValid()) {
        return;
    }
    // Najpierw komórka staje się bieżąca, żeby właściciel widział już jej dzień.
    setCurrentCell(pod.row(), pod.column());
    emit menuKontekstowe(pod.column(), pod.row(), zdarzenie->globalPos());
}
