#include "calendar/okna/StronaKalendarz.h"

#include "calendar/Imieniny.h"
#include "core/Daty.h"
#include "gui/Kontekst.h"
#include "gui/Straznik.h"
#include "gui/Wiadomosci.h"
#include "events/Magazyn.h"
#include "core/Zegar.h"
#include "calendar/okna/LegendaKalendarza.h"
#include "calendar/okna/MenuZdarzen.h"
#include "calendar/okna/PanelDnia.h"
#include "calendar/okna/SiatkaDnia.h"
#include "calendar/okna/SiatkaMiesiaca.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Komórki siatki 44 punkty przy 120 dpi.
constexpr int KOMORKA = 35;
constexpr int ROK_OD = 1000;
constexpr int ROK_DO = 3000;

QPushButton* przycisk(const QString& podpis, const QString& nazwa, QWidget* rodzic) {
    auto* p = new QPushButton(podpis, rodzic);
    p->setAccessibleName(nazwa);
    return p;
}

} // namespace

template <class F> void StronaKalendarz::strzez(F&& akcja) {
    ::strzez(m_kontekst.wiadomosci, std::forward<F>(akcja));
}

StronaKalendarz::StronaKalendarz(Kontekst& kontekst, QWidget* rodzic)
    : Strona(rodzic), m_kontekst(kontekst), m_zapytania(kontekst.magazyn.baza, *kontekst.magazyn.ustawienia),
      m_pochodne(kontekst.magazyn.zdarzenia, kontekst.zegar,
                 [&w = kontekst.wiadomosci](const QString& tekst) {
                     w.WiadomoscOK(QStringLiteral("Kalendarz & Notulnik"), tekst);
                 }),
      m_rok(kontekst.zegar.dzis().year()) {
    Wiadomosci& w = kontekst.wiadomosci;
    const QDate dzis = kontekst.zegar.dzis();

    // Pole roku zaczyna od bieżącego roku: pierwsza zmiana roku przy starcie przelicza właśnie jego.
    rok_e = new QSpinBox(this);
    rok_e->setRange(ROK_OD, ROK_DO);
    rok_e->setValue(m_rok);
    rok_e->setAccessibleName(QStringLiteral("Rok"));
    lewo = przycisk(QStringLiteral("<"), QStringLiteral("Poprzedni miesiąc"), this);
    miesiac_e = new QComboBox(this);
    for (quint16 m = 1; m <= 12; ++m) {
        miesiac_e->addItem(::miesiac(m));
    }
    miesiac_e->setCurrentIndex(dzis.month() - 1);
    miesiac_e->setAccessibleName(QStringLiteral("Miesiąc"));
    prawo = przycisk(QStringLiteral(">"), QStringLiteral("Następny miesiąc"), this);
    for (QPushButton* p : {lewo, prawo}) {
        p->setFixedWidth(30);
    }

    LumoKalendarz = new SiatkaMiesiaca(kontekst.zegar, this);
    // Poprawki szerokości i wysokości to sama ramka siatki: większe zostawiały pusty biały pas
    // za ostatnią kolumną i pod ostatnim wierszem.
    const int ramka = 2 * LumoKalendarz->frameWidth();
    LumoKalendarz->setKorektaWidth(ramka);
    LumoKalendarz->setKorektaHeight(ramka);
    LumoKalendarz->setFixedWidth(SiatkaMiesiaca::KOLUMNY * KOMORKA + ramka);
    Button1 = przycisk(QStringLiteral("Ustaw na dzisiaj"), QStringLiteral("Ustaw na dzisiaj"), this);

    panel = new PanelDnia(this);
    legenda = new LegendaKalendarza(this);
    listagrid = new SiatkaDnia(this);
    BitBtnPokaz = przycisk(QStringLiteral("Pokaż"), QStringLiteral("Pokaż"), this);
    BitBtnDodaj = przycisk(QStringLiteral("Dodaj"), QStringLiteral("Dodaj"), this);
    BitBtnEdytuj = przycisk(QStringLiteral("Edytuj"), QStringLiteral("Edytuj"), this);
    BitBtnUsun = przycisk(QStringLiteral("Usuń"), QStringLiteral("Usuń"), this);
    menuMiesiaca = new MenuZdarzen(this);
    menuDnia = new MenuZdarzen(this);

    auto* nawigacja = new QHBoxLayout;
    nawigacja->setSpacing(4);
    nawigacja->addWidget(rok_e);
    nawigacja->addWidget(lewo);
    nawigacja->addWidget(miesiac_e, 1);
    nawigacja->addWidget(prawo);
    auto* miesiacKolumna = new QVBoxLayout;
    miesiacKolumna->setSpacing(6);
    miesiacKolumna->addLayout(nawigacja);
    miesiacKolumna->addWidget(LumoKalendarz);
    miesiacKolumna->addWidget(Button1);
    miesiacKolumna->addStretch(1);
    auto* miesiacObszar = new QWidget(this);
    miesiacObszar->setLayout(miesiacKolumna);
    miesiacKolumna->setContentsMargins(0, 0, 0, 0);
    miesiacObszar->setFixedWidth(LumoKalendarz->width());

    auto* gora = new QHBoxLayout;
    gora->setSpacing(10);
    gora->addWidget(miesiacObszar);
    auto* dzien = new QVBoxLayout;
    dzien->setSpacing(8);
    dzien->addWidget(panel, 1);
    dzien->addWidget(legenda);
    gora->addLayout(dzien, 1);

    auto* przyciski = new QHBoxLayout;
    for (QPushButton* p : {BitBtnPokaz, BitBtnDodaj, BitBtnEdytuj, BitBtnUsun}) {
        p->setMinimumWidth(90);
        przyciski->addWidget(p);
    }
    przyciski->addStretch(1);

    auto* uklad = new QVBoxLayout(this);
    uklad->setSpacing(8);
    uklad->addLayout(gora);
    uklad->addWidget(listagrid, 1);
    uklad->addLayout(przyciski);

    connect(rok_e, &QSpinBox::valueChanged, this, [this] { rok_eChange(); });
    // activated: tylko wybór użytkownika; miesiąc ustawiony z kodu nie rysuje drugi raz.
    connect(miesiac_e, &QComboBox::activated, this, strzezony(w, [this] { miesiac_eChange(); }));
    connect(lewo, &QPushButton::clicked, this, strzezony(w, [this] { lewoClick(); }));
    connect(prawo, &QPushButton::clicked, this, strzezony(w, [this] { prawoClick(); }));
    connect(Button1, &QPushButton::clicked, this, [this] { ustawnadzisiaj(); });
    connect(LumoKalendarz, &SiatkaMiesiaca::zmianaKomorki, this, [this] {
        if (!m_ustawiamKomorke) {
            odswiezDzien();
        }
    });
    connect(LumoKalendarz, &SiatkaMiesiaca::menuKontekstowe, this,
            [this](int kolumna, int wiersz, const QPoint& gdzie) { LumoKalendarzMouseDown(kolumna, wiersz, gdzie); });
    connect(LumoKalendarz, &SiatkaMiesiaca::zmianaMiesiacaZadanie, this,
            [this, &w](int krok) { ::strzez(w, [&] { przesun(krok); }); });
    connect(listagrid, &SiatkaDnia::menuKontekstowe, this, [this](const QPoint& gdzie) { listagridMouseDown(gdzie); });
    connect(listagrid, &SiatkaDnia::aktywowano, this,
            strzezony(w, [this] { naZdarzeniu(QStringLiteral("Pokaż"), &StronaKalendarz::pokazZadanie); }));
    connect(BitBtnPokaz, &QPushButton::clicked, this,
            strzezony(w, [this] { naZdarzeniu(QStringLiteral("Pokaż"), &StronaKalendarz::pokazZadanie); }));
    connect(BitBtnDodaj, &QPushButton::clicked, this, strzezony(w, [this] { dodajClick(); }));
    connect(BitBtnEdytuj, &QPushButton::clicked, this,
            strzezony(w, [this] { naZdarzeniu(QStringLiteral("Edycja"), &StronaKalendarz::edytujZadanie); }));
    connect(BitBtnUsun, &QPushButton::clicked, this,
            strzezony(w, [this] { naZdarzeniu(QStringLiteral("Usuwanie"), &StronaKalendarz::usunZadanie); }));
    polaczMenu(menuMiesiaca);
    polaczMenu(menuDnia);
}

void StronaKalendarz::polaczMenu(MenuZdarzen* menu) {
    Wiadomosci& w = m_kontekst.wiadomosci;
    connect(menu->Pokaz, &QAction::triggered, this, [this, b = BitBtnPokaz] { b->click(); });
    connect(menu->Dodaj, &QAction::triggered, this, strzezony(w, [this] { dodajClick(); }));
    connect(menu->Edytuj, &QAction::triggered, this, [this, b = BitBtnEdytuj] { b->click(); });
    connect(menu->Usun, &QAction::triggered, this, [this, b = BitBtnUsun] { b->click(); });
}

int StronaKalendarz::miesiac() const {
    return miesiac_e->currentIndex() + 1;
}

QDate StronaKalendarz::wybranyDzien() const {
    return LumoKalendarz->dataKomorki(LumoKalendarz->currentColumn(), LumoKalendarz->currentRow());
}

void StronaKalendarz::rok_eChange() {
    strzez([this] { zmianaRoku(); });
}

void StronaKalendarz::zmianaRoku() {
    const int rok = rok_e->value();
    if (!PochodneRoku::przeliczany(rok)) {
        return;
    }
    m_rok = rok;
    m_pochodne.przelicz(rok);
    UstawKomorke(wypelnij());
}

void StronaKalendarz::przeliczRok() {
    strzez([this] {
        if (!PochodneRoku::przeliczany(m_rok)) {
            return;
        }
        m_pochodne.przelicz(m_rok);
        odswiezZnaczniki();
        odswiezDzien();
    });
}

void StronaKalendarz::ustawnadzisiaj() {
    strzez([this] {
        const QDate dzis = m_kontekst.zegar.dzis();
        // Inny rok w polu: zmiana pola sama przelicza wiersze pochodne dzisiejszego roku.
        rok_e->setValue(dzis.year());
        m_rok = dzis.year();
        miesiac_e->setCurrentIndex(dzis.month() - 1);
        const MiesiacKalendarza dane = wypelnij();
        zaznaczDzien(QString::number(dzis.day()));
        // Także gdy dzisiejsza komórka już była bieżąca: panel ma pokazać dziś.
        StringGrid1Click(&dane);
    });
}

void StronaKalendarz::miesiac_eChange() {
    UstawKomorke(wypelnij());
}

void StronaKalendarz::lewoClick() {
    przesun(-1);
}

void StronaKalendarz::prawoClick() {
    przesun(1);
}

void StronaKalendarz::przesun(int krok) {
    int m = miesiac() + krok;
    int r = m_rok;
    if (m < 1) {
        m = 12;
        --r;
    } else if (m > 12) {
        m = 1;
        ++r;
    }
    if (r < ROK_OD || r > ROK_DO) {
        return;
    }
    miesiac_e->setCurrentIndex(m - 1);
    m_rok = r;
    // Pole roku zawsze dostaje pokazany rok; prawdziwa zmiana przelicza rok i rysuje.
    rok_e->setValue(r);
    UstawKomorke(wypelnij());
}

MiesiacKalendarza StronaKalendarz::wypelnij() {
    LumoKalendarz->setUpdatesEnabled(false);
    const auto wlacz = qScopeGuard([this] { LumoKalendarz->setUpdatesEnabled(true); });
    LumoKalendarz->Rysuj(miesiac(), m_rok);
    return PobierzDane();
}

MiesiacKalendarza StronaKalendarz::PobierzDane() {
    MiesiacKalendarza dane = m_zapytania.miesiac(m_rok, miesiac());
    LumoKalendarz->KasujWszystko();
    for (const ZnacznikDnia& z : dane.znaczniki()) {
        LumoKalendarz->AddDzien(z.dzien, z.kolor);
    }
    LumoKalendarz->viewport()->update();
    return dane;
}

void StronaKalendarz::odswiezZnaczniki() {
    strzez([this] { PobierzDane(); });
}

void StronaKalendarz::UstawKomorke(const MiesiacKalendarza& dane) {
    const QDate dzis = m_kontekst.zegar.dzis();
    const bool biezacyMiesiac = m_rok == dzis.year() && miesiac() == dzis.month();
    zaznaczDzien(biezacyMiesiac ? QString::number(dzis.day()) : QStringLiteral("1"));
    StringGrid1Click(&dane);
}

void StronaKalendarz::zaznaczDzien(const QString& dzien) {
    for (int wiersz = 1; wiersz < SiatkaMiesiaca::WIERSZE; ++wiersz) {
        for (int kolumna = 0; kolumna < SiatkaMiesiaca::KOLUMNY; ++kolumna) {
            if (LumoKalendarz->komorka(kolumna, wiersz) == dzien) {
                // Panel odświeża wołający, raz, po ustawieniu komórki.
                m_ustawiamKomorke = true;
                const auto koniec = qScopeGuard([this] { m_ustawiamKomorke = false; });
                LumoKalendarz->setCurrentCell(wiersz, kolumna);
                return;
            }
        }
    }
}

void StronaKalendarz::odswiezDzien() {
    strzez([this] { StringGrid1Click(); });
}

void StronaKalendarz::StringGrid1Click(const MiesiacKalendarza* dane) {
    const int kolumna = LumoKalendarz->currentColumn();
    const int wiersz = LumoKalendarz->currentRow();
    const QString komorka = LumoKalendarz->komorka(kolumna, wiersz);
    const QDate dzien = LumoKalendarz->dataKomorki(kolumna, wiersz);
    // Pusta komórka i nagłówek zostawiają panel, jak był.
    if (komorka.isEmpty() || !dzien.isValid()) {
        return;
    }
    panel->pokazFakty(komorka, dzien.month(), dzien.year(), m_kontekst.zegar.dzis());
    DzienKalendarza d = dane ? dane->dzien(dzien.day()) : m_zapytania.dzien(dzien);
    listagrid->wypelnij(std::move(d.wiersze));
    panel->pokazSwieta(d.napisy);
    // Imieniny na końcu: brak pliku bazy imion nie zostawia zdarzeń poprzedniego dnia.
    const Magazyn& m = m_kontekst.magazyn;
    if (const std::optional<ImieninyDnia> imieniny =
            imieninyDnia(m.sciezki, m.ustawienia->baza_, komorka, dzien.month())) {
        panel->pokazImieniny(*imieniny);
    }
}

void StronaKalendarz::LumoKalendarzMouseDown(int kolumna, int wiersz, const QPoint& gdzie) {
    // Komórka jest już bieżąca, a jej dzień odświeżony.
    menuMiesiaca->pokazZdarzenia(listagrid->liczbaZdarzen() > 0);
    if (IsDigitsOnly(LumoKalendarz->komorka(kolumna, wiersz))) {
        menuMiesiaca->popup(gdzie);
    }
}

void StronaKalendarz::listagridMouseDown(const QPoint& gdzie) {
    menuDnia->pokazZdarzenia(listagrid->wybranyWiersz().has_value());
    menuDnia->popup(gdzie);
}

void StronaKalendarz::naZdarzeniu(const QString& tytul, void (StronaKalendarz::*sygnal)(qint64)) {
    if (listagrid->liczbaZdarzen() == 0) {
        m_kontekst.wiadomosci.WiadomoscOK(tytul, QStringLiteral("Pusta lista"));
        return;
    }
    const std::optional<int> wiersz = listagrid->wybranyWiersz();
    if (!wiersz) {
        return;
    }
    m_ostatniWierszDnia = *wiersz;
    emit(this->*sygnal)(listagrid->model().id(*wiersz));
}

void StronaKalendarz::dodajClick() {
    if (wybranyDzien().isValid()) {
        emit dodajZadanie();
    }
}

void StronaKalendarz::zaznaczWierszDnia(qint64 id) {
    if (const std::optional<int> wiersz = listagrid->model().wierszZdarzenia(id)) {
        listagrid->zaznaczWiersz(*wiersz);
    } else if (listagrid->liczbaZdarzen() > 0) {
        listagrid->zaznaczWiersz(std::min(m_ostatniWierszDnia, listagrid->liczbaZdarzen() - 1));
    }
}
