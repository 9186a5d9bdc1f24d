/*
 * Builds and runs the reminder window: a table whose row 0 holds the column titles as ordinary
 * items and whose later rows hold one reminder line each, a "do not show today" check box, and a
 * "remind later" button with a menu. pokazWynik hides the window, refills the table, resizes and
 * centres it, then shows it and emits pokazano. Every hide, including Esc and the close cross,
 * emits schowano through hideEvent. A click on the lupa column or Enter emits pokazZdarzenie with
 * the row's id, read from a hidden column. A choice in the later-menu collects every shown id and
 * emits odlozono.
 */
#include "reminders/okna/OknoPrzypomnienia.h"

#include "core/Zegar.h"
#include "gui/KlawiszeWierszy.h"
#include "gui/OknoDialogu.h"
#include "gui/Wyglad.h"
#include "reminders/Odkladanie.h"
#include "reminders/Sprawdzanie.h"
#include "reminders/UstawieniaPrzypomnien.h"
#include "reminders/okna/KomorkiKomunikatu.h"
#include "reminders/okna/WyborGodziny.h"
#include "settings/Ustawienia.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <array>

namespace {

namespace K = KolumnaKomunikatu;

using Wyglad::zProjektu;

// Set for both the active and inactive palette groups, so a selected row keeps this colour when
// the window loses focus.
const QColor ZAZNACZENIE(0x64, 0x8C, 0xD2);
// Column widths in design pixels, one per column, scaled by zProjektu in zbudujSiatke; the zero
// entry gives one column no width.
const std::array<int, K::LICZBA> SZEROKOSCI = {84, 458, 183, 128, 113, 86, 64, 0};
// Seven titles; wypelnij writes them into row 0 from column 0 onward, so a column past the seventh
// gets no title item.
const QStringList NAGLOWKI = {QStringLiteral("Za dni"),     QStringLiteral("Opis"), QStringLiteral("Rodzaj"),
                              QStringLiteral("Dzień tyg."), QStringLiteral("Data"), QStringLiteral("Godzina"),
                              QStringLiteral("Pokaż")};
// Caps the number of data lines that count toward the window height in ustawRozmiar.
constexpr int NAJWIECEJ_WIDOCZNYCH = 6;

// Bez Tahomy (Debian) zastępcza DejaVu Sans jest szersza i o piksel mniejsza mieści
// "Niedziela Handlowa" i datę w szerokościach kolumn z projektu.
QFont tahoma(int pikseleProjektu, bool gruba = false) {
    QFont czcionka = Wyglad::czcionka();
    // Any family whose name does not start with "Tahoma", ignoring case, counts as the fallback.
    const bool zastepcza = !QFontInfo(czcionka).family().startsWith(QStringLiteral("Tahoma"), Qt::CaseInsensitive);
    // Example: 19 design pixels give zProjektu(19) with Tahoma and one pixel less with a fallback
    // family.
    czcionka.setPixelSize(zProjektu(pikseleProjektu) - (zastepcza ? 1 : 0));
    czcionka.setBold(gruba);
    return czcionka;
}

} // namespace

OknoPrzypomnienia::OknoPrzypomnienia(Ustawienia& ustawienia, const Zegar& zegar, const QPixmap& lupa, QWidget* rodzic)
    : QWidget(rodzic, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_ustawienia(ustawienia), m_zegar(zegar), m_siatka(new QTableWidget(this)),
      m_cisza(new QCheckBox(QStringLiteral("Nie pokazuj więcej dzisiaj tego przypomnienia"), this)) {
    setWindowTitle(QStringLiteral("Kalendarz. & Notulnik - Przypomnienie"));
    OknoDialogu::ustawTlo(this);
    zbudujSiatke(lupa);
    m_cisza->setAccessibleName(m_cisza->text());
    m_cisza->setFont(tahoma(16, true));
    m_cisza->adjustSize();
    // The box is refreshed after every toggle, not only after a failed save, so it always mirrors
    // m_ustawienia.stNiePokazujDzisiaj.
    connect(m_cisza, &QCheckBox::toggled, this, [this](bool zaznaczone) {
        m_straznik([&] { ustawNiePokazujDzisiaj(m_ustawienia, zaznaczone, m_zegar.dzis()); });
        // Po nieudanym zapisie pole wraca do stanu z ustawień.
        odswiezCisze();
    });
    // Must come before ustawRozmiar, which moves m_pozniej and would otherwise dereference its
    // null initial value.
    zbudujOdkladanie();
    przygotujOkno();
    // At this point the table has no rows, so the window gets the height for zero visible lines.
    ustawRozmiar();
}

void OknoPrzypomnienia::zbudujOdkladanie() {
    m_pozniej = new QPushButton(QStringLiteral("Przypomnij później"), this);
    m_pozniej->setAccessibleName(m_pozniej->text());
    auto* menu = new QMenu(m_pozniej);
    menu->setAccessibleName(m_pozniej->text());
    // One action per entry of Odkladanie::POZYCJE; each lambda captures its own wybor by value.
    for (const Odkladanie::Pozycja& p : Odkladanie::POZYCJE) {
        QAction* akcja = menu->addAction(QString::fromUtf8(p.podpis));
        connect(akcja, &QAction::triggered, this, [this, wybor = p.wybor] { m_straznik([&] { odlozZa(wybor); }); });
    }
    m_pozniej->setMenu(menu);
    m_pozniej->adjustSize();
}

void OknoPrzypomnienia::odlozZa(Odkladanie::Wybor wybor) {
    // For every choice other than "at hour", godzina stays a null QTime when it is passed to
    // Odkladanie::kiedy.
    QTime godzina;
    if (wybor == Odkladanie::Wybor::OGodzinie) {
        // The dialog proposes the current time plus one hour, for example 15:25 at 14:25. A cancel
        // returns with the window still shown and nothing postponed.
        const auto wybrana = zapytajOGodzine(this, m_zegar.teraz().time().addSecs(60 * 60));
        if (!wybrana) {
            return;
        }
        godzina = *wybrana;
    }
    odloz(Odkladanie::kiedy(m_zegar.teraz(), wybor, godzina));
}

void OknoPrzypomnienia::odloz(const QDateTime& kiedy) {
    // The ids are read before hide(), whose hideEvent emits schowano before odlozono goes out with
    // the rows that were on screen.
    const QList<qint64> zdarzenia = pokazaneZdarzenia();
    hide();
    emit odlozono(kiedy, zdarzenia);
}

QList<qint64> OknoPrzypomnienia::pokazaneZdarzenia() const {
    QList<qint64> wynik;
    // Starts at row 1 to skip the title row. Rows without an id item are skipped, and an empty
    // table gives an empty list.
    for (int w = 1; w < m_siatka->rowCount(); ++w) {
        if (const QTableWidgetItem* id = m_siatka->item(w, K::ID)) {
            wynik.append(id->text().toLongLong());
        }
    }
    return wynik;
}

void OknoPrzypomnienia::zbudujSiatke(const QPixmap& lupa) {
    QTableWidget& s = *m_siatka;
    s.setAccessibleName(QStringLiteral("Przypomnienia"));
    // Fixed position inside the window; ustawRozmiar changes only the table's size.
    s.move(zProjektu(10), zProjektu(10));
    // Nagłówki schowane przed dodaniem kolumn: inaczej tabela mierzy ich napisy (czcionka) już przy starcie.
    s.horizontalHeader()->hide();
    s.verticalHeader()->hide();
    s.setColumnCount(K::LICZBA);
    s.horizontalHeader()->setMinimumSectionSize(0);
    // Fixed row height; ustawRozmiar multiplies this value by the number of visible lines.
    s.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    s.verticalHeader()->setDefaultSectionSize(zProjektu(33));
    // Whole-row single selection gives currentRow, which the Enter handler passes to pokazWiersz.
    s.setSelectionBehavior(QAbstractItemView::SelectRows);
    s.setSelectionMode(QAbstractItemView::SingleSelection);
    s.setEditTriggers(QAbstractItemView::NoEditTriggers);
    s.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    s.setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    s.setFont(tahoma(19));
    QPalette paleta = s.palette();
    paleta.setColor(QPalette::Highlight, ZAZNACZENIE);
    paleta.setColor(QPalette::Inactive, QPalette::Highlight, ZAZNACZENIE);
    s.setPalette(paleta);
    for (int k = 0; k < K::LICZBA; ++k) {
        s.setColumnWidth(k, zProjektu(SZEROKOSCI[k]));
    }
    // Id zdarzenia: kolumna bez szerokości, nigdy niewidoczna.
    s.setColumnHidden(K::ID, true);
    // The delegate gets the lupa pixmap and has the table as its parent.
    s.setItemDelegate(new KomorkiKomunikatu(lupa, &s));
    // Without mouse tracking the viewport sends MouseMove only while a button is held, and the
    // hand cursor over the lupa would not follow the mouse.
    s.viewport()->setMouseTracking(true);
    // Mouse events arrive at the viewport, not at the table itself, so the filter is installed
    // there.
    s.viewport()->installEventFilter(this);
    // Lupa z klawiatury: Enter (i podwójne kliknięcie) na wierszu.
    connect(new KlawiszeWierszy(&s), &KlawiszeWierszy::otworzWiersz, this,
            [this] { pokazWiersz(m_siatka->currentRow()); });
}

void OknoPrzypomnienia::przygotujOkno() {
    // The settings group is read before odswiezCisze, so the check box starts from the stored
    // flag.
    m_ustawienia.zapewnijIOdczytaj(Ustawienia::Grupa::OknoPrzypomnien);
    odswiezCisze();
}

void OknoPrzypomnienia::odswiezCisze() {
    // Pokazuje zapisany stan pola bez zapisu ustawień.
    const QSignalBlocker blokada(m_cisza);
    // With toggled blocked, setting the box here never writes the setting back.
    m_cisza->setChecked(m_ustawienia.stNiePokazujDzisiaj);
}

void OknoPrzypomnienia::sprawdzTeraz(Sprawdzanie& sprawdzanie) {
    // Okno chowa dopiero wynik: w trakcie odczytu w tle pętla się obraca, a schowane okno wycofałoby
    // powiadomienie pulpitu, które nowy wynik ma tylko zastąpić.
    const auto cisza = qScopeGuard([this] { odswiezCisze(); });
    // sprawdzTeraz finishes before pokazWynik hides the window. If it throws, pokazWynik is
    // skipped and the guard still refreshes the box.
    pokazWynik(sprawdzanie.sprawdzTeraz());
}

void OknoPrzypomnienia::pokazWynik(const WynikSprawdzenia& wynik) {
    // Hiding first emits schowano even when the window is shown again in this same call. When
    // wynik.pokaz is false, the window simply stays hidden.
    hide();
    if (!wynik.pokaz) {
        // Siatka zostaje z poprzednią, niewidoczną treścią.
        return;
    }
    setWindowTitle(wynik.tytul);
    // Repainting is off while every cell is replaced, so the table redraws once.
    m_siatka->setUpdatesEnabled(false);
    wypelnij(wynik);
    m_siatka->setUpdatesEnabled(true);
    ustawRozmiar();
    // Centred on the available geometry of its screen. Without a screen the old position is kept.
    if (const QScreen* ekran = screen()) {
        move(ekran->availableGeometry().center() - rect().center());
    }
    show();
    // Emitted after show(), so the desktop notification follows a window that is already visible.
    emit pokazano(wynik);
}

void OknoPrzypomnienia::hideEvent(QHideEvent* zdarzenie) {
    QWidget::hideEvent(zdarzenie);
    emit schowano();
}

void OknoPrzypomnienia::wypelnij(const WynikSprawdzenia& wynik) {
    QTableWidget& s = *m_siatka;
    // clearContents deletes the items but keeps the counts. setRowCount then sets lines + 1; for
    // example, three lines give rows 0 to 3, with row 0 holding the titles.
    s.clearContents();
    s.setRowCount(static_cast<int>(wynik.linie.size()) + 1);
    auto wpisz = [&s](int wiersz, int kolumna, const QString& tekst) {
        s.setItem(wiersz, kolumna, new QTableWidgetItem(tekst));
    };
    for (int k = 0; k < NAGLOWKI.size(); ++k) {
        wpisz(0, k, NAGLOWKI[k]);
    }
    int w = 1;
    for (const LiniaPrzypomnienia& l : wynik.linie) {
        wpisz(w, K::ZA_DNI, l.zaDni);
        wpisz(w, K::OPIS, l.opis);
        wpisz(w, K::RODZAJ, l.rodzaj);
        wpisz(w, K::DZIEN_TYG, l.dzienTygodnia);
        wpisz(w, K::DATA, l.data);
        wpisz(w, K::GODZINA, l.godzina);
        // The id is stored as text in the hidden column; pokazaneZdarzenia and pokazWiersz read it
        // back with toLongLong.
        wpisz(w, K::ID, QString::number(l.id));
        ++w;
    }
    s.scrollToTop();
}

void OknoPrzypomnienia::ustawRozmiar() {
    // Najwyżej sześć linii na wysokość okna; więcej przewija się w siatce.
    const int widoczne = qBound(0, m_siatka->rowCount() - 1, NAJWIECEJ_WIDOCZNYCH);
    // Example: 6 visible lines give 6 × zProjektu(33), plus the check box height, plus 10.
    const int wysokoscSiatki = widoczne * m_siatka->verticalHeader()->defaultSectionSize() + m_cisza->height() + 10;
    m_siatka->resize(zProjektu(1154), wysokoscSiatki);
    m_cisza->move(zProjektu(10), wysokoscSiatki + 10);
    // The window is 80 pixels taller than the table. width() in the next line already reflects
    // this size, so the order matters.
    setFixedSize(zProjektu(1175), wysokoscSiatki + 80);
    // Keeps the button's right edge 12 design pixels from the window's right edge.
    m_pozniej->move(width() - m_pozniej->width() - zProjektu(12), wysokoscSiatki + 6);
}

int OknoPrzypomnienia::wierszLupy(const QPoint& punkt) const {
    const QModelIndex indeks = m_siatka->indexAt(punkt);
    // Only a data row in the POKAZ column counts. Row 0, other columns and points outside any cell
    // give -1.
    return indeks.isValid() && indeks.row() > 0 && indeks.column() == K::POKAZ ? indeks.row() : -1;
}

bool OknoPrzypomnienia::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (obiekt == m_siatka->viewport()) {
        if (zdarzenie->type() == QEvent::MouseMove) {
            const auto* mysz = static_cast<QMouseEvent*>(zdarzenie);
            if (wierszLupy(mysz->position().toPoint()) > 0) {
                m_siatka->viewport()->setCursor(Qt::PointingHandCursor);
            } else {
                m_siatka->viewport()->unsetCursor();
            }
        } else if (zdarzenie->type() == QEvent::MouseButtonPress) {
            const auto* mysz = static_cast<QMouseEvent*>(zdarzenie);
            // Every press reaches pokazWiersz; away from the lupa it gets -1 and does nothing.
            pokazWiersz(wierszLupy(mysz->position().toPoint()));
        }
    }
    // No event is consumed, so the table still handles the press and selects the row.
    return QWidget::eventFilter(obiekt, zdarzenie);
}

void OknoPrzypomnienia::pokazWiersz(int wiersz) {
    // Rejects the title row, and also -1 from wierszLupy or from currentRow when no row is
    // current.
    if (wiersz <= 0) {
        return;
    }
    // A row with no id item emits nothing.
    if (const QTableWidgetItem* id = m_siatka->item(wiersz, K::ID)) {
        emit pokazZdarzenie(id->text().toLongLong());
    }
}

void OknoPrzypomnienia::keyPressEvent(QKeyEvent* zdarzenie) {
    // Esc jak krzyżyk okna: tylko chowa.
    if (zdarzenie->key() == Qt::Key_Escape && zdarzenie->modifiers() == Qt::NoModifier) {
        // close() follows the same path as the close cross, and hideEvent then emits schowano.
        close();
        return;
    }
    QWidget::keyPressEvent(zdarzenie);
}
