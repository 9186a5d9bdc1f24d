/*
 * Event-list page: a filter panel, a table over ModelListy, action buttons and a context menu.
 * Each panel signal changes the state held in m_zapytanie, refreshes the panel from it and runs
 * the query again through wypelnij. wypelnij hands the query to the background worker and gives
 * the resulting rows to the model on the GUI thread. Every request takes a ticket from m_bilety,
 * and only the newest request's result is applied. Saved changes reported by ZmianyZdarzen also
 * trigger a refill, and for changes made from this page the selection is put back afterwards.
 */
#include "list/okna/StronaLista.h"

#include "calendar/Niedziele.h"
#include "calendar/Ruchome.h"
#include "core/Zegar.h"
#include "db/Zapytanie.h"
#include "events/Cykle.h"
#include "events/Magazyn.h"
#include "events/UsuwanieZdarzenia.h"
#include "gui/KlawiszeWierszy.h"
#include "gui/Kontekst.h"
#include "gui/Obrazek.h"
#include "gui/PracaWTle.h"
#include "gui/Straznik.h"
#include "gui/Wyglad.h"
#include "list/LinieListy.h"
#include "list/okna/MalarzRodzaju.h"
#include "list/okna/ModelListy.h"
#include "list/okna/PanelFiltrowListy.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <array>

namespace {

// Szerokości kolumn w projekcie (120 dpi); id jest ukryte, ale zostaje w wierszu. "Rodzaj" zabiera
// opisowi tyle, by "Niedziela Handlowa" mieściła się bez wielokropka.
constexpr std::array<int, ModelListy::LICZBA_KOLUMN> SZEROKOSCI = {75, 460, 120, 190, 0, 75};

// Filtr menu kontekstowego listy: mysz i klawiatura trafiają w jedno miejsce.
class MenuListy : public QObject {
public:
    // The handler receives the position in viewport coordinates and whether the menu was opened
    // from the keyboard.
    MenuListy(QObject* rodzic, std::function<void(const QPoint&, bool)> obsluga)
        : QObject(rodzic), m_obsluga(std::move(obsluga)) {}

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
        if (zdarzenie->type() != QEvent::ContextMenu) {
            return QObject::eventFilter(obiekt, zdarzenie);
        }
        auto* e = static_cast<QContextMenuEvent*>(zdarzenie);
        m_obsluga(e->pos(), e->reason() == QContextMenuEvent::Keyboard);
        // Returning true consumes the event, so it does not travel on to the view or its parents.
        return true;
    }

private:
    std::function<void(const QPoint&, bool)> m_obsluga;
};

} // namespace

// m_zapytanie and m_kontekst keep references into kontekst, so kontekst must outlive the page.
StronaLista::StronaLista(Kontekst& kontekst, QWidget* rodzic)
    : Strona(rodzic), m_kontekst(kontekst), m_widok(new QTableView), m_model(new ModelListy(this)),
      m_filtry(new PanelFiltrowListy(kontekst.zegar.dzis())), m_menu(new QMenu(this)), m_zapytanie(kontekst.zegar) {
    // Każdy zatwierdzony zapis zdarzeń (edytor, usuwanie, import, porządki) odświeża listę.
    connect(&kontekst.magazyn.zmiany, &ZmianyZdarzen::zmienione, this, &StronaLista::naZmiane);
    // The base query texts must be in place before the first wypelnij builds a query text from
    // them.
    m_zapytanie.ustawZapytania(kontekst.magazyn.zapytanie1, kontekst.magazyn.zapytanie2);
    zbudujWidok();

    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    // Adds a button to the row and connects its click to reakcja, which each call takes by value.
    const auto przycisk = [this, przyciski](const QString& podpis, auto reakcja) {
        auto* b = new QPushButton(podpis);
        b->setAccessibleName(podpis);
        przyciski->addWidget(b);
        connect(b, &QPushButton::clicked, this, reakcja);
    };
    // Pokaż, Edytuj and Usuń go through zWybranym, which falls back to the first row when nothing
    // is selected.
    przycisk(QStringLiteral("Pokaż"), [this] { zWybranym(&StronaLista::pokazZadanie); });
    przycisk(QStringLiteral("Dodaj"), [this] { emit dodajZadanie(); });
    przycisk(QStringLiteral("Edytuj"), [this] { zWybranym(&StronaLista::edytujZadanie); });
    przycisk(QStringLiteral("Usuń"), [this] { zWybranym(&StronaLista::usunZadanie); });

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(m_filtry);
    uklad->addWidget(m_widok, 1);
    uklad->addLayout(przyciski);

    zbudujMenu();
    polacz();
    // Puts the initial query state into the panel; the list stays empty until otworz or a change
    // fills it.
    pokazStan();
}

void StronaLista::zbudujWidok() {
    QTableView* widok = m_widok;
    widok->setAccessibleName(QStringLiteral("Lista zdarzeń"));
    widok->setModel(m_model);
    // The delegate's parent is the view, so the view deletes it.
    widok->setItemDelegateForColumn(ModelListy::Rodzaj, new MalarzRodzaju(widok));
    widok->setSelectionBehavior(QAbstractItemView::SelectRows);
    widok->setSelectionMode(QAbstractItemView::SingleSelection);
    widok->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Kolejność ustala tylko zapytanie: nagłówek nie sortuje.
    widok->setSortingEnabled(false);
    widok->setShowGrid(true);
    widok->setWordWrap(false);
    widok->setTextElideMode(Qt::ElideRight);
    QFont czcionka = widok->font();
    czcionka.setPixelSize(Wyglad::zProjektu(16));
    widok->setFont(czcionka);
    widok->verticalHeader()->hide();
    // Przewijanie po pikselu: wysrodkuj stawia wiersz dokładnie na środku.
    widok->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Stała wysokość wierszy: dziesięć tysięcy wierszy bez mierzenia każdego.
    widok->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Row height is the font height plus 6 pixels; for example, a font 20 pixels high gives rows
    // 26 pixels high.
    widok->verticalHeader()->setDefaultSectionSize(QFontMetrics(czcionka).height() + 6);
    widok->horizontalHeader()->setSectionsClickable(false);
    widok->horizontalHeader()->setHighlightSections(false);
    widok->horizontalHeader()->setStretchLastSection(true);
    for (int k = 0; k < ModelListy::LICZBA_KOLUMN; ++k) {
        // Design widths are scaled by Wyglad::zProjektu. The hidden id column gets 0, and the last
        // column stretches anyway.
        widok->setColumnWidth(k, Wyglad::zProjektu(SZEROKOSCI[static_cast<size_t>(k)]));
    }
    widok->setColumnHidden(ModelListy::Id, true);
    auto* klawisze = new KlawiszeWierszy(widok);
    // Row-key signals from KlawiszeWierszy use the same paths as the Pokaż and Usuń buttons.
    connect(klawisze, &KlawiszeWierszy::otworzWiersz, this, [this] { zWybranym(&StronaLista::pokazZadanie); });
    connect(klawisze, &KlawiszeWierszy::usunWiersz, this, [this] { zWybranym(&StronaLista::usunZadanie); });
    widok->viewport()->installEventFilter(new MenuListy(this, [this](const QPoint& p, bool klawiatura) {
        strzez(m_kontekst.wiadomosci, [&] {
            // Z klawiatury menu dotyczy bieżącego wiersza, nie miejsca na środku listy.
            const QModelIndex biezacy = m_widok->currentIndex();
            // A mouse request keeps its own position, and so does a keyboard request when there is
            // no current row.
            pokazMenu(klawiatura && biezacy.isValid() ? m_widok->visualRect(biezacy).center() : p);
        });
    }));
}

void StronaLista::zbudujMenu() {
    m_menu->setObjectName(QStringLiteral("menuListy"));
    m_menu->setAccessibleName(QStringLiteral("Menu listy"));
    // The menu actions repeat the buttons below the list, first-row fallback included.
    m_menu->addAction(QStringLiteral("Pokaż"), this, [this] { zWybranym(&StronaLista::pokazZadanie); });
    m_menu->addAction(QStringLiteral("Dodaj"), this, [this] { emit dodajZadanie(); });
    m_menu->addAction(QStringLiteral("Edytuj"), this, [this] { zWybranym(&StronaLista::edytujZadanie); });
    m_menu->addAction(QStringLiteral("Usuń"), this, [this] { zWybranym(&StronaLista::usunZadanie); });
}

void StronaLista::polacz() {
    Wiadomosci& w = m_kontekst.wiadomosci;
    PanelFiltrowListy* f = m_filtry;
    using P = PanelFiltrowListy;
    using Z = ZapytanieListy;
    // Każde działanie w panelu to jedna zmiana stanu zapytania i ponowne wypełnienie listy.
    const auto zmiana = [this](auto akcja) {
        // zmiana turns a query action into a slot. The signal's arguments are forwarded to the
        // action, and filtruj applies it to m_zapytanie, refreshes the panel and refills the list.
        return [this, akcja](const auto&... a) {
            strzez(m_kontekst.wiadomosci, [&] { filtruj([&](Z& z) { akcja(z, a...); }); });
        };
    };
    connect(f, &P::kolejnoscWybrana, this, zmiana([](Z& z, int i) { z.ustawKolejnosc(i); }));
    connect(f, &P::kierunekOdwrocony, this, zmiana([](Z& z) { z.odwrocKierunek(); }));
    connect(f, &P::rodzajWybrany, this, zmiana([](Z& z, int i) { z.ustawRodzaj(i); }));
    connect(f, &P::dodaneDzisiajZmienione, this, zmiana([](Z& z, bool t) { z.tylkoDodaneDzisiaj(t); }));
    connect(f, &P::zakresWybrany, this, zmiana([](Z& z, const QDate& od, const QDate& doDnia, bool dodane) {
                z.filtrujZakres(od, doDnia, dodane);
            }));
    connect(f, &P::powtorzeniaZmienione, this, zmiana([](Z& z, bool t) { z.ustawPowtorzenia(t); }));
    // Typing only stores the pending field text; no query runs until Szukaj or Enter.
    connect(f, &P::szukanieWpisane, this, [this](const QString& t) { m_zapytanie.wpiszSzukanie(t); });
    connect(f, &P::szukanieZadanie, this, zmiana([](Z& z, const QString& t) { z.szukajTekstu(t); }));
    connect(f, &P::filtrDatyOdsloniety, this, strzezony(w, [this] {
                // Showing the date-filter fields changes only the panel, so this path refreshes
                // the state without refilling the list.
                m_zapytanie.odslonFiltrDaty();
                pokazStan();
            }));
    connect(f, &P::dataWybrana, this, zmiana([](Z& z, int d, int m, int r) { z.filtrujDate(d, m, r); }));
    connect(f, &P::wylaczenieFiltra, this, zmiana([](Z& z) { z.wylaczFiltr(); }));
}

void StronaLista::filtruj(const Akcja& akcja) {
    // The order matters: the panel shows the updated state right away, and the refill then copies
    // that same state for the worker.
    akcja(m_zapytanie);
    pokazStan();
    wypelnij(Pochodne::Bez);
}

void StronaLista::otworz() {
    strzez(m_kontekst.wiadomosci, [this] {
        // The check box is read again on every open, since its state lives in the panel.
        // Pochodne::OdDzis then rebuilds the derived rows counting from today.
        m_zapytanie.ustawPowtorzenia(m_filtry->powtorzenia());
        wypelnij(Pochodne::OdDzis);
    });
}

void StronaLista::przeladuj() {
    // Refills with the current filters and without rebuilding derived rows.
    strzez(m_kontekst.wiadomosci, [this] { wypelnij(Pochodne::Bez); });
}

void StronaLista::naZmiane(const ZmianaZdarzen& zmiana) {
    // Własne przeliczenie wierszy pochodnych przy otwarciu: lista i tak jest właśnie czytana.
    if (!zmiana.wierszeUzytkownika() && zmiana.zrodlo == this) {
        return;
    }
    std::function<void()> potem;
    // Exactly one saved event and no deletions from this page: after the refill the selection
    // moves to that event.
    if (zmiana.zrodlo == this && zmiana.usuniete.isEmpty() && zmiana.zapisane.size() == 1) {
        // Zapis z edytora otwartego z listy: zaznaczenie wraca do zapisanego zdarzenia.
        potem = [this, id = zmiana.zapisane.first()] { wysrodkuj(id); };
    } else if (zmiana.zrodlo == this && !zmiana.usuniete.isEmpty()) {
        // Po usunięciu z listy zaznaczenie zostaje na tej samej pozycji (albo na ostatnim wierszu).
        potem = [this, wiersz = biezacyWiersz()] {
            // The new row is chosen from the old position and the new row count; a negative result
            // leaves nothing selected.
            const int nowy = wierszListyPoUsunieciu(wiersz, m_model->rowCount());
            if (nowy >= 0) {
                zaznaczNaSrodku(nowy);
            }
        };
    }
    // Other changes, including those from other pages, refill without any follow-up, so the reset
    // leaves nothing selected.
    strzez(m_kontekst.wiadomosci, [&] { wypelnij(Pochodne::Bez, std::move(potem)); });
}

void StronaLista::wypelnij(Pochodne pochodne, std::function<void()> potem) {
    // The query is copied by value, so the worker uses the state as it was when requested, even if
    // the filters change before it finishes.
    const ZapytanieListy zapytanie = m_zapytanie;
    const Zegar& zegar = m_kontekst.zegar;
    // Each call takes a new ticket; only the newest ticket counts as current when a result
    // arrives.
    const quint64 bilet = m_bilety.nowy();
    // Na dużej tabeli samo zapytanie trwa dłużej niż klatka obrazu: w tle, a lista do wyniku zostaje,
    // jaka była, i przyjmuje kliknięcia. Wynik starszy niż późniejsze zlecenie przepada.
    setCursor(Qt::BusyCursor);
    m_kontekst.magazyn.pracownik.zlec<WynikListy>(
        this,
        [zapytanie, pochodne, &zegar](Baza& baza) {
            if (pochodne == Pochodne::OdDzis) {
                // Lista pokazuje najbliższe wystąpienia, licząc od dziś.
                Zdarzenia zdarzenia(baza);
                Ruchome(zdarzenia, zegar).wypelnijNajblizsze();
                Niedziele(zdarzenia, zegar).wypelnijNajblizsze();
                Cykle(zdarzenia, zegar).rozpiszOdDzis();
            }
            Zapytanie wynikZapytania(baza);
            zapytanie.otworz(wynikZapytania);
            // The rows are built with today's date, for example for the "Za dni" column.
            return linieListy(wynikZapytania, zegar.dzis());
        },
        [this, bilet, potem = std::move(potem)](WynikListy& wynik) {
            // A stale result is dropped without touching the cursor, because the newer request
            // still has it busy.
            if (!m_bilety.aktualny(bilet)) {
                return;
            }
            unsetCursor();
            // The model reset clears the selection, which is why potem runs only after the rows
            // are in.
            m_model->ustaw(std::move(wynik.linie));
            m_filtry->pokazRazem(wynik.razem);
            if (potem) {
                potem();
            }
            // wczytano is emitted only for the current request, after the rows and the count are
            // in place.
            emit wczytano();
        },
        [this, bilet](std::exception_ptr blad) {
            // Nieudane zapytanie: lista zostaje, jaka była.
            if (m_bilety.aktualny(bilet)) {
                unsetCursor();
            }
            // Errors are reported even for stale requests; only the cursor reset depends on the
            // ticket.
            bladDo(straznik(m_kontekst.wiadomosci))(blad);
        });
}

void StronaLista::pokazStan() {
    const QString ikona = m_zapytanie.rosnaco() ? QStringLiteral("icons/dol.png") : QStringLiteral("icons/gora.png");
    // The icon file follows the direction and is loaded again on every call.
    m_filtry->pokazStan(m_zapytanie, QIcon(Obrazek::wczytaj(m_kontekst.magazyn.sciezki.program(ikona))));
}

void StronaLista::pokazMenu(const QPoint& pozycja) {
    // A request outside any row shows no menu.
    const QModelIndex indeks = m_widok->indexAt(pozycja);
    if (!indeks.isValid()) {
        return;
    }
    // The row under the request becomes the selection, so the menu actions apply to it.
    m_widok->selectRow(indeks.row());
    m_menu->popup(m_widok->viewport()->mapToGlobal(pozycja));
}

qint64 StronaLista::wybraneId() const {
    // Returns 0 when nothing is selected; zWybranym treats 0 as "no event".
    const QModelIndexList wybrane = m_widok->selectionModel()->selectedRows();
    if (wybrane.isEmpty()) {
        return 0;
    }
    return m_model->linie().at(wybrane.first().row()).id;
}

void StronaLista::zWybranym(void (StronaLista::*sygnal)(qint64)) {
    // With rows but no selection, the first row becomes current. Single-row selection mode also
    // selects it, so the second wybraneId call returns its id.
    if (wybraneId() == 0 && m_model->rowCount() > 0) {
        // Bez zaznaczenia działa pierwszy wiersz; zaznaczony, by było widać, którego dotyczy.
        m_widok->setCurrentIndex(m_model->index(0, ModelListy::ZaDni));
    }
    if (const qint64 id = wybraneId()) {
        // Emits the chosen signal through the member pointer, for example
        // &StronaLista::usunZadanie with the selected id.
        emit(this->*sygnal)(id);
    }
}

bool StronaLista::wysrodkuj(qint64 id) {
    // Returns false when the id is not among the current rows, for example when a filter hides it.
    const int wiersz = m_model->wiersz(id);
    if (wiersz < 0) {
        return false;
    }
    const QModelIndex indeks = m_model->index(wiersz, ModelListy::ZaDni);
    // Making the row current first lets keyboard navigation continue from it.
    m_widok->setCurrentIndex(indeks);
    zaznaczNaSrodku(wiersz);
    return true;
}

int StronaLista::biezacyWiersz() const {
    return m_widok->currentIndex().row();
}

void StronaLista::zaznaczNaSrodku(int wiersz) {
    m_widok->selectRow(wiersz);
    // Exact centring relies on the per-pixel scroll mode set in zbudujWidok.
    m_widok->scrollTo(m_model->index(wiersz, ModelListy::ZaDni), QAbstractItemView::PositionAtCenter);
}
