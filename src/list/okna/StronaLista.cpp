#include "list/okna/StronaLista.h"

#include "gui/EtykietaLinku.h"
#include "gui/Kontekst.h"
#include "gui/Obrazek.h"
#include "gui/Straznik.h"
#include "gui/Wyglad.h"
#include "list/LinieListy.h"
#include "events/Magazyn.h"
#include "core/Zegar.h"
#include "list/okna/MalarzRodzaju.h"
#include "list/okna/ModelListy.h"
#include "list/okna/PanelFiltrowListy.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>
#include <array>

namespace {

// Szerokości kolumn w projekcie (120 dpi); id jest ukryte, ale zostaje w wierszu. "Rodzaj" zabiera
// opisowi tyle, by "Niedziela Handlowa" mieściła się bez wielokropka.
constexpr std::array<int, ModelListy::LICZBA_KOLUMN> SZEROKOSCI = {75, 460, 120, 190, 0, 75};

const QColor ZIELONY(0, 128, 0);
const QColor CZERWONY(255, 0, 0);

void kolorTekstu(QLabel* etykieta, const QColor& kolor) {
    QPalette p = etykieta->palette();
    p.setColor(QPalette::WindowText, kolor);
    etykieta->setPalette(p);
}

// Filtr menu kontekstowego listy: mysz i klawiatura trafiają w jedno miejsce.
class MenuListy : public QObject {
public:
    MenuListy(QObject* rodzic, std::function<void(const QPoint&, bool)> obsluga)
        : QObject(rodzic), m_obsluga(std::move(obsluga)) {}

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
        if (zdarzenie->type() != QEvent::ContextMenu) {
            return QObject::eventFilter(obiekt, zdarzenie);
        }
        auto* e = static_cast<QContextMenuEvent*>(zdarzenie);
        m_obsluga(e->pos(), e->reason() == QContextMenuEvent::Keyboard);
        return true;
    }

private:
    std::function<void(const QPoint&, bool)> m_obsluga;
};

} // namespace

StronaLista::StronaLista(Kontekst& kontekst, QWidget* rodzic)
    : Strona(rodzic), list(new QTableView), model(new ModelListy(this)), filtry(new PanelFiltrowListy),
      Pokaz(new QPushButton(QStringLiteral("Pokaż"))), Dodaj(new QPushButton(QStringLiteral("Dodaj"))),
      Edytuj(new QPushButton(QStringLiteral("Edytuj"))), Usun(new QPushButton(QStringLiteral("Usuń"))),
      PopupMenuLista(new QMenu(this)), m_kontekst(kontekst), m_ruchome(kontekst.magazyn.zdarzenia, kontekst.zegar),
      m_niedziele(kontekst.magazyn.zdarzenia, kontekst.zegar), m_cykle(kontekst.magazyn.zdarzenia, kontekst.zegar),
      m_zapytanie(kontekst.zegar) {
    m_zapytanie.ustawZapytania(kontekst.magazyn.zapytanie1, kontekst.magazyn.zapytanie2);
    list->setAccessibleName(QStringLiteral("Lista zdarzeń"));
    list->setModel(model);
    list->setItemDelegateForColumn(ModelListy::Rodzaj, new MalarzRodzaju(list));
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Kolejność ustala tylko zapytanie: nagłówek nie sortuje.
    list->setSortingEnabled(false);
    list->setShowGrid(true);
    list->setWordWrap(false);
    list->setTextElideMode(Qt::ElideRight);
    QFont czcionka = list->font();
    czcionka.setPixelSize(Wyglad::zProjektu(16));
    list->setFont(czcionka);
    list->verticalHeader()->hide();
    // Przewijanie po pikselu: CenterItem stawia wiersz dokładnie na środku.
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Stała wysokość wierszy: dziesięć tysięcy wierszy bez mierzenia każdego.
    list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list->verticalHeader()->setDefaultSectionSize(QFontMetrics(czcionka).height() + 6);
    list->horizontalHeader()->setSectionsClickable(false);
    list->horizontalHeader()->setHighlightSections(false);
    list->horizontalHeader()->setStretchLastSection(true);
    for (int k = 0; k < ModelListy::LICZBA_KOLUMN; ++k) {
        list->setColumnWidth(k, Wyglad::zProjektu(SZEROKOSCI[static_cast<size_t>(k)]));
    }
    list->setColumnHidden(ModelListy::Id, true);
    list->viewport()->installEventFilter(new MenuListy(this, [this](const QPoint& p, bool klawiatura) {
        strzez(m_kontekst.wiadomosci, [&] {
            // Z klawiatury menu dotyczy bieżącego wiersza, nie miejsca na środku listy.
            const QModelIndex biezacy = list->currentIndex();
            listContextPopup(klawiatura && biezacy.isValid() ? list->visualRect(biezacy).center() : p);
        });
    }));

    for (QPushButton* b : {Pokaz, Dodaj, Edytuj, Usun}) {
        b->setAccessibleName(b->text());
    }
    auto* PanelMenuLista = new QHBoxLayout;
    PanelMenuLista->addStretch(1);
    for (QPushButton* b : {Pokaz, Dodaj, Edytuj, Usun}) {
        PanelMenuLista->addWidget(b);
    }

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(filtry);
    uklad->addWidget(list, 1);
    uklad->addLayout(PanelMenuLista);

    const QDate dzis = kontekst.zegar.dzis();
    filtry->dataWpisOd->setDate(dzis);
    filtry->dataWpisDo->setDate(dzis);
    zbudujMenu();
    polacz();
    pokazStan();
}


void StronaLista::zbudujMenu() {
    PopupMenuLista->addAction(QStringLiteral("Pokaż"), this, [this] { zWybranym(&StronaLista::pokazZadanie); });
    PopupMenuLista->addAction(QStringLiteral("Dodaj"), this, [this] { emit dodajZadanie(); });
    PopupMenuLista->addAction(QStringLiteral("Edytuj"), this, [this] { zWybranym(&StronaLista::edytujZadanie); });
    PopupMenuLista->addAction(QStringLiteral("Usuń"), this, [this] { zWybranym(&StronaLista::usunZadanie); });
}

void StronaLista::polacz() {
    Wiadomosci& w = m_kontekst.wiadomosci;
    PanelFiltrowListy* f = filtry;
    using Z = ZapytanieListy;
    connect(f->sortuj, &QComboBox::activated, this,
            strzezony(w, [this] { filtruj([i = filtry->sortuj->currentIndex()](Z& z) { z.ustawKolejnosc(i); }); }));
    connect(f->BitSort, &QPushButton::clicked, this, strzezony(w, [this] { filtruj([](Z& z) { z.odwrocKierunek(); }); }));
    connect(f->rodzaj, &QComboBox::activated, this,
            strzezony(w, [this] { filtruj([i = filtry->rodzaj->currentIndex()](Z& z) { z.ustawRodzaj(i); }); }));
    connect(f->CheckBoxDodaneDzisiaj, &QCheckBox::clicked, this, strzezony(w, [this] {
                filtruj([t = filtry->CheckBoxDodaneDzisiaj->isChecked()](Z& z) { z.tylkoDodaneDzisiaj(t); });
            }));
    connect(f->Button6, &QPushButton::clicked, this, strzezony(w, [this] {
                filtruj(
                    [od = filtry->dataWpisOd->date(), doDnia = filtry->dataWpisDo->date(),
                     dodane = filtry->RadioButtonDodane->isChecked()](Z& z) { z.filtrujZakres(od, doDnia, dodane); });
            }));
    connect(f->CheckBoxPowtorzenia, &QCheckBox::clicked, this, strzezony(w, [this] {
                filtruj([t = filtry->CheckBoxPowtorzenia->isChecked()](Z& z) { z.ustawPowtorzenia(t); });
            }));
    connect(f->wyszukaj, &QLineEdit::textEdited, this, [this](const QString& t) { m_zapytanie.wpiszSzukanie(t); });
    const auto szukajTekstu =
        strzezony(w, [this] { filtruj([t = filtry->wyszukaj->text()](Z& z) { z.szukajTekstu(t); }); });
    connect(f->szukaj, &QPushButton::clicked, this, szukajTekstu);
    connect(f->wyszukaj, &QLineEdit::returnPressed, this, szukajTekstu);
    connect(f->pokazFiltr, &QPushButton::clicked, this, strzezony(w, [this] {
                m_zapytanie.odslonFiltrDaty();
                filtry->SpinRok->setValue(0);
                pokazStan();
            }));
    connect(f->dataZatwierdz, &QPushButton::clicked, this, strzezony(w, [this] {
                // Pozycja pola to numer dnia i miesiąca; pusta pierwsza pozycja to 0, czyli "dowolny".
                filtruj([d = filtry->ComboDzien->currentIndex(), m = filtry->ComboMiesiac->currentIndex(),
                         r = filtry->SpinRok->value()](Z& z) { z.filtrujDate(d, m, r); });
            }));
    // Cztery drogi do tego samego pełnego wyłączenia filtra.
    const auto wylacz = strzezony(w, [this] { filtruj([](Z& z) { z.wylaczFiltr(); }); });
    connect(f->AnulujFiltr2, &QPushButton::clicked, this, wylacz);
    connect(f->anulujFiltr, &QPushButton::clicked, this, wylacz);
    connect(f->AnulujZakres, &QPushButton::clicked, this, wylacz);
    connect(f->LabelWylacz, &EtykietaLinku::klikniecie, this, wylacz);

    connect(Pokaz, &QPushButton::clicked, this, [this] { zWybranym(&StronaLista::pokazZadanie); });
    connect(Dodaj, &QPushButton::clicked, this, [this] { emit dodajZadanie(); });
    connect(Edytuj, &QPushButton::clicked, this, [this] { zWybranym(&StronaLista::edytujZadanie); });
    connect(Usun, &QPushButton::clicked, this, [this] { zWybranym(&StronaLista::usunZadanie); });
}

void StronaLista::filtruj(const Akcja& akcja) {
    akcja(m_zapytanie);
    pokazStan();
    wypelnij();
}

void StronaLista::otworz() {
    strzez(m_kontekst.wiadomosci, [this] {
        // Lista pokazuje najbliższe wystąpienia, licząc od dziś.
        m_ruchome.wypelnijNajblizsze();
        m_niedziele.wypelnijNajblizsze();
        m_cykle.CykleClickLista();
        m_zapytanie.ustawPowtorzenia(filtry->CheckBoxPowtorzenia->isChecked());
        wypelnij();
    });
}

void StronaLista::przeladuj() {
    strzez(m_kontekst.wiadomosci, [this] { wypelnij(); });
}

void StronaLista::wypelnij() {
    Zapytanie& baza = m_kontekst.magazyn.zapytania;
    // Nieudane zapytanie rzuca wyjątek, zanim lista zostanie tknięta: zostaje jak była.
    m_zapytanie.otworz(baza);
    WynikListy wynik = linieListy(baza, m_kontekst.zegar.dzis());
    model->ustaw(std::move(wynik.linie));
    filtry->razem->setText(QStringLiteral("Razem rekordów: %1").arg(wynik.razem));
}

void StronaLista::pokazStan() {
    const ZapytanieListy& z = m_zapytanie;
    PanelFiltrowListy* f = filtry;
    f->sortuj->setCurrentIndex(z.porzadek());
    f->rodzaj->setCurrentIndex(z.rodzaj());
    f->CheckBoxDodaneDzisiaj->setChecked(z.dodaneDzisiaj());
    f->CheckBoxPowtorzenia->setChecked(z.powtorzenia());
    const Sciezki& sciezki = m_kontekst.magazyn.sciezki;
    f->BitSort->setText(z.rosnaco() ? QStringLiteral("Rosnąco") : QStringLiteral("Malejąco"));
    f->BitSort->setIcon(QIcon(Obrazek::wczytaj(
        sciezki.program(z.rosnaco() ? QStringLiteral("icons/dol.png") : QStringLiteral("icons/gora.png")))));
    if (f->wyszukaj->text() != z.poleSzukania()) {
        f->wyszukaj->setText(z.poleSzukania());
    }
    if (z.filtrDatyWidoczny()) {
        f->pokazFiltrDaty(true);
    } else {
        f->wyzerujFiltrDaty();
    }
    f->LabelFiltr->setText(z.filtrWlaczony() ? QStringLiteral("Filtr włączony") : QStringLiteral("Filtr wyłączony"));
    kolorTekstu(f->LabelFiltr, z.filtrWlaczony() ? CZERWONY : ZIELONY);
    f->LabelWylacz->setVisible(z.filtrWlaczony());
}

void StronaLista::listContextPopup(const QPoint& pozycja) {
    const QModelIndex indeks = list->indexAt(pozycja);
    // Nad pustym miejscem listy menu się nie otwiera.
    if (!indeks.isValid()) {
        return;
    }
    list->selectRow(indeks.row());
    PopupMenuLista->popup(list->viewport()->mapToGlobal(pozycja));
}

qint64 StronaLista::wybraneId() const {
    const QModelIndexList wybrane = list->selectionModel()->selectedRows();
    if (wybrane.isEmpty()) {
        return 0;
    }
    return model->linie().at(wybrane.first().row()).id;
}

void StronaLista::zWybranym(void (StronaLista::*sygnal)(qint64)) {
    if (const qint64 id = wybraneId()) {
        emit(this->*sygnal)(id);
    }
}

bool StronaLista::CenterItem(qint64 id) {
    const int wiersz = model->wiersz(id);
    if (wiersz < 0) {
        return false;
    }
    const QModelIndex indeks = model->index(wiersz, ModelListy::ZaDni);
    list->setCurrentIndex(indeks);
    list->selectRow(wiersz);
    list->scrollTo(indeks, QAbstractItemView::PositionAtCenter);
    return true;
}
