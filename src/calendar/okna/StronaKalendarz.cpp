/*
 * Builds the calendar page: year and month navigation, a month grid with day markers, a day panel
 * with legend, and the chosen day's event grid with action buttons. Every month shown comes from
 * zaladuj, which runs the optional recalculation of the year's derived rows and the month query on
 * the background worker and hands the result to pokaz on the GUI thread. A ticket from m_bilety
 * makes results of superseded loads leave the grid alone. pokaz keeps the read month in m_dane, so
 * picking a day of that month fills the panel and event grid without another read. Event actions
 * only emit signals carrying the event id, and committed changes come back through naZmiane as a
 * reload.
 */
#include "calendar/okna/StronaKalendarz.h"

#include "calendar/Imieniny.h"
#include "calendar/okna/LegendaKalendarza.h"
#include "calendar/okna/MenuZdarzen.h"
#include "calendar/okna/PanelDnia.h"
#include "calendar/okna/SiatkaDnia.h"
#include "calendar/okna/SiatkaMiesiaca.h"
#include "core/Daty.h"
#include "core/Zegar.h"
#include "events/Magazyn.h"
#include "gui/Kontekst.h"
#include "gui/PracaWTle.h"
#include "gui/Straznik.h"
#include "gui/Wiadomosci.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Komórki siatki 44 punkty przy 120 dpi.
constexpr int KOMORKA = 35;
// Limits of the year spin box, also checked by przesun: stepping from January 1000 back or
// December 3000 forward is ignored and nothing changes.
constexpr int ROK_OD = 1000;
constexpr int ROK_DO = 3000;

// The accessible name is set apart from the caption, so a button showing only "<" is read by a
// screen reader as "Poprzedni miesiąc".
QPushButton* przycisk(const QString& podpis, const QString& nazwa, QWidget* rodzic) {
    auto* p = new QPushButton(podpis, rodzic);
    p->setAccessibleName(nazwa);
    return p;
}

} // namespace

// Runs a member action through the free strzez with the page's message service and the caller's
// source location, so an exception from the action is reported there instead of leaving the slot.
template <class F> void StronaKalendarz::strzez(F&& akcja, const std::source_location& miejsce) {
    ::strzez(m_kontekst.wiadomosci, std::forward<F>(akcja), miejsce);
}

// m_rok starts at today's year to match the spin box. The message callback keeps a reference to
// the context's message service, so that service must outlive the page.
StronaKalendarz::StronaKalendarz(Kontekst& kontekst, QWidget* rodzic)
    : Strona(rodzic), m_kontekst(kontekst), m_zapytania(kontekst.magazyn.baza, *kontekst.magazyn.ustawienia),
      m_komunikatRoku([&w = kontekst.wiadomosci](const QString& tekst) {
          w.WiadomoscOK(QStringLiteral("Kalendarz & Notulnik"), tekst);
      }),
      m_rok(kontekst.zegar.dzis().year()) {
    // Każdy zatwierdzony zapis zdarzeń (edytor, usuwanie, import, porządki) odświeża miesiąc.
    connect(&kontekst.magazyn.zmiany, &ZmianyZdarzen::zmienione, this, &StronaKalendarz::naZmiane);
    Wiadomosci& w = kontekst.wiadomosci;
    const QDate dzis = kontekst.zegar.dzis();

    // Pole roku zaczyna od bieżącego roku: pierwsza zmiana roku przy starcie przelicza właśnie jego.
    m_poleRoku = new QSpinBox(this);
    m_poleRoku->setRange(ROK_OD, ROK_DO);
    // setValue runs before valueChanged is connected at the end of the constructor, so building
    // the page starts no load; the first load comes from otworz calling zmienRok.
    m_poleRoku->setValue(m_rok);
    m_poleRoku->setAccessibleName(QStringLiteral("Rok"));
    m_poprzedni = przycisk(QStringLiteral("<"), QStringLiteral("Poprzedni miesiąc"), this);
    m_poleMiesiaca = new QComboBox(this);
    // Exactly twelve items in calendar order: miesiac() turns the current index into the month
    // number by adding one.
    for (quint16 m = 1; m <= 12; ++m) {
        m_poleMiesiaca->addItem(::miesiac(m));
    }
    m_poleMiesiaca->setCurrentIndex(dzis.month() - 1);
    m_poleMiesiaca->setAccessibleName(QStringLiteral("Miesiąc"));
    m_nastepny = przycisk(QStringLiteral(">"), QStringLiteral("Następny miesiąc"), this);
    for (QPushButton* p : {m_poprzedni, m_nastepny}) {
        p->setFixedWidth(30);
    }

    m_siatkaMiesiaca = new SiatkaMiesiaca(kontekst.zegar, this);
    // Poprawki szerokości i wysokości to sama ramka siatki: większe zostawiały pusty biały pas
    // za ostatnią kolumną i pod ostatnim wierszem.
    const int ramka = 2 * m_siatkaMiesiaca->frameWidth();
    m_siatkaMiesiaca->ustawKorekteSzerokosci(ramka);
    m_siatkaMiesiaca->ustawKorekteWysokosci(ramka);
    // The width is the cells plus the frame on both sides. For example, a frameWidth of 1 gives
    // ramka 2 and a width of KOLUMNY·35 + 2.
    m_siatkaMiesiaca->setFixedWidth(SiatkaMiesiaca::KOLUMNY * KOMORKA + ramka);
    m_naDzisiaj = przycisk(QStringLiteral("Ustaw na dzisiaj"), QStringLiteral("Ustaw na dzisiaj"), this);

    m_panel = new PanelDnia(this);
    m_legenda = new LegendaKalendarza(this);
    m_siatkaDnia = new SiatkaDnia(this);
    m_pokaz = przycisk(QStringLiteral("Pokaż"), QStringLiteral("Pokaż"), this);
    m_dodaj = przycisk(QStringLiteral("Dodaj"), QStringLiteral("Dodaj"), this);
    m_edytuj = przycisk(QStringLiteral("Edytuj"), QStringLiteral("Edytuj"), this);
    m_usun = przycisk(QStringLiteral("Usuń"), QStringLiteral("Usuń"), this);
    m_menuMiesiaca = new MenuZdarzen(this);
    m_menuMiesiaca->setObjectName(QStringLiteral("menuMiesiaca"));
    m_menuDnia = new MenuZdarzen(this);
    m_menuDnia->setObjectName(QStringLiteral("menuDnia"));

    auto* nawigacja = new QHBoxLayout;
    nawigacja->setSpacing(4);
    nawigacja->addWidget(m_poleRoku);
    nawigacja->addWidget(m_poprzedni);
    nawigacja->addWidget(m_poleMiesiaca, 1);
    nawigacja->addWidget(m_nastepny);
    auto* miesiacKolumna = new QVBoxLayout;
    miesiacKolumna->setSpacing(6);
    miesiacKolumna->addLayout(nawigacja);
    miesiacKolumna->addWidget(m_siatkaMiesiaca);
    miesiacKolumna->addWidget(m_naDzisiaj);
    miesiacKolumna->addStretch(1);
    auto* miesiacObszar = new QWidget(this);
    miesiacObszar->setLayout(miesiacKolumna);
    miesiacKolumna->setContentsMargins(0, 0, 0, 0);
    // The left column is pinned to the grid width, so the navigation row and the "today" button
    // cannot widen it; the day panel column takes the remaining width.
    miesiacObszar->setFixedWidth(m_siatkaMiesiaca->width());

    auto* gora = new QHBoxLayout;
    gora->setSpacing(10);
    gora->addWidget(miesiacObszar);
    auto* dzien = new QVBoxLayout;
    dzien->setSpacing(8);
    dzien->addWidget(m_panel, 1);
    dzien->addWidget(m_legenda);
    gora->addLayout(dzien, 1);

    auto* przyciski = new QHBoxLayout;
    for (QPushButton* p : {m_pokaz, m_dodaj, m_edytuj, m_usun}) {
        p->setMinimumWidth(90);
        przyciski->addWidget(p);
    }
    przyciski->addStretch(1);

    auto* uklad = new QVBoxLayout(this);
    uklad->setSpacing(8);
    uklad->addLayout(gora);
    uklad->addWidget(m_siatkaDnia, 1);
    uklad->addLayout(przyciski);

    // Not wrapped in strzezony, because zmienRok already guards its own work.
    connect(m_poleRoku, &QSpinBox::valueChanged, this, [this] { zmienRok(); });
    // activated: tylko wybór użytkownika; miesiąc ustawiony z kodu nie rysuje drugi raz.
    connect(m_poleMiesiaca, &QComboBox::activated, this, strzezony(w, [this] { zmienMiesiac(); }));
    connect(m_poprzedni, &QPushButton::clicked, this, strzezony(w, [this] { poprzedniMiesiac(); }));
    connect(m_nastepny, &QPushButton::clicked, this, strzezony(w, [this] { nastepnyMiesiac(); }));
    connect(m_naDzisiaj, &QPushButton::clicked, this, [this] { ustawNaDzisiaj(); });
    // While zaznaczDzien sets the cell from code, the flag suppresses this refresh; pokaz
    // refreshes the day once afterwards.
    connect(m_siatkaMiesiaca, &SiatkaMiesiaca::zmianaKomorki, this, [this] {
        if (!m_ustawiamKomorke) {
            odswiezDzien();
        }
    });
    connect(m_siatkaMiesiaca, &SiatkaMiesiaca::menuKontekstowe, this,
            [this](int kolumna, int wiersz, const QPoint& gdzie) { menuSiatkiMiesiaca(kolumna, wiersz, gdzie); });
    // A request from the grid to move by krok months takes the same path as the arrow buttons,
    // with an inline guard.
    connect(m_siatkaMiesiaca, &SiatkaMiesiaca::zmianaMiesiacaZadanie, this,
            [this, &w](int krok) { ::strzez(w, [&] { przesun(krok); }); });
    connect(m_siatkaDnia, &SiatkaDnia::menuKontekstowe, this, [this](const QPoint& gdzie) { menuSiatkiDnia(gdzie); });
    connect(m_siatkaDnia, &SiatkaDnia::aktywowano, this,
            strzezony(w, [this] { naZdarzeniu(QStringLiteral("Pokaż"), &StronaKalendarz::pokazZadanie); }));
    // Delete in the day grid goes through the "Usuń" button, so it gets the same guard and the
    // same "Pusta lista" check.
    connect(m_siatkaDnia, &SiatkaDnia::usuwanie, m_usun, &QPushButton::click);
    connect(m_pokaz, &QPushButton::clicked, this,
            strzezony(w, [this] { naZdarzeniu(QStringLiteral("Pokaż"), &StronaKalendarz::pokazZadanie); }));
    connect(m_dodaj, &QPushButton::clicked, this, strzezony(w, [this] { dodajZdarzenie(); }));
    connect(m_edytuj, &QPushButton::clicked, this,
            strzezony(w, [this] { naZdarzeniu(QStringLiteral("Edycja"), &StronaKalendarz::edytujZadanie); }));
    connect(m_usun, &QPushButton::clicked, this,
            strzezony(w, [this] { naZdarzeniu(QStringLiteral("Usuwanie"), &StronaKalendarz::usunZadanie); }));
    polaczMenu(m_menuMiesiaca);
    polaczMenu(m_menuDnia);
}

// Show, edit and delete reuse the buttons' guarded handlers through click(); only "add" calls
// dodajZdarzenie directly.
void StronaKalendarz::polaczMenu(MenuZdarzen* menu) {
    Wiadomosci& w = m_kontekst.wiadomosci;
    connect(menu, &MenuZdarzen::pokazWybrane, m_pokaz, &QPushButton::click);
    connect(menu, &MenuZdarzen::dodajNowe, this, strzezony(w, [this] { dodajZdarzenie(); }));
    connect(menu, &MenuZdarzen::edytujWybrane, m_edytuj, &QPushButton::click);
    connect(menu, &MenuZdarzen::usunWybrane, m_usun, &QPushButton::click);
}

int StronaKalendarz::miesiac() const {
    return m_poleMiesiaca->currentIndex() + 1;
}

QDate StronaKalendarz::wybranyDzien() const {
    return m_siatkaMiesiaca->dataKomorki(m_siatkaMiesiaca->currentColumn(), m_siatkaMiesiaca->currentRow());
}

void StronaKalendarz::zmienRok() {
    strzez([this] { przejdzDoRokuZPola(); });
}

// A year the recalculation does not accept stays in the spin box, but m_rok and the month on
// screen stay unchanged; przesun and ustawNaDzisiaj work from m_rok, not from the field.
void StronaKalendarz::przejdzDoRokuZPola() {
    const int rok = m_poleRoku->value();
    if (!PochodneRoku::przeliczany(rok)) {
        return;
    }
    m_rok = rok;
    zaladuj(true, Zaznaczenie::Poczatkowe);
}

// The year and month are copied when the load starts, so later edits of the fields do not change
// this load. A new ticket makes every older load stale.
void StronaKalendarz::zaladuj(bool przelicz, Zaznaczenie zaznaczenie, std::optional<qint64> wierszDnia) {
    const int rok = m_rok;
    const int pokazany = miesiac();
    const quint64 bilet = m_bilety.nowy();
    const ZapytanieMiesiaca zapytanie = m_zapytania.zapytanie(rok, pokazany);
    const Zegar& zegar = m_kontekst.zegar;
    // Collects messages from the background recalculation; both completion handlers show them on
    // the GUI thread.
    const KomunikatyRoku komunikaty;
    // Seria powtórzeń to odczyt i zapis tysięcy wierszy, a miesiąc to przegląd całej tabeli: oba w tle.
    // Do wyniku strona pokazuje poprzedni miesiąc i przyjmuje kliknięcia; siatka, znaczniki i dzień
    // zmieniają się razem, z jednego odczytu, więc nigdy nie mieszają dwóch lat.
    setCursor(Qt::BusyCursor);
    m_kontekst.magazyn.pracownik.zlec<MiesiacKalendarza>(
        this,
        [rok, przelicz, zapytanie, &zegar, zbieraj = komunikaty.zbieraj()](Baza& baza) {
            // The year is checked again here: when przelicz is true for a year the recalculation
            // does not accept, only the month query runs.
            if (przelicz && PochodneRoku::przeliczany(rok)) {
                Zdarzenia zdarzenia(baza);
                PochodneRoku(zdarzenia, zegar, zbieraj).przelicz(rok);
            }
            return zapytanie.wykonaj(baza);
        },
        [this, bilet, komunikaty, zaznaczenie, wierszDnia, rok, pokazany](MiesiacKalendarza& dane) {
            // Messages are shown before the ticket check, so a stale load still reports what its
            // recalculation said.
            komunikaty.pokaz(m_komunikatRoku);
            if (!m_bilety.aktualny(bilet)) {
                return;
            }
            unsetCursor();
            // The start date is built from the copied year and month, not from the current fields.
            pokaz(std::move(dane), QDate(rok, pokazany, 1), zaznaczenie);
            if (wierszDnia) {
                zaznaczWierszDnia(*wierszDnia);
            }
            emit wczytano();
        },
        [this, bilet, komunikaty](std::exception_ptr blad) {
            komunikaty.pokaz(m_komunikatRoku);
            if (m_bilety.aktualny(bilet)) {
                unsetCursor();
            }
            // Errors always go to the guard's handler; a stale load's error only leaves the cursor
            // to the newest load.
            bladDo(::straznik(m_kontekst.wiadomosci))(blad);
        });
}

void StronaKalendarz::pokaz(MiesiacKalendarza dane, const QDate& poczatek, Zaznaczenie zaznaczenie) {
    // The selected date is read before rozloz relays the grid, because the cells change with the
    // new month.
    const QDate wybrany = wybranyDzien();
    m_dane = std::move(dane);
    m_poczatekDanych = poczatek;
    {
        // Updates are off while the grid is relaid and marked; the scope guard turns them back on
        // even if either call throws.
        m_siatkaMiesiaca->setUpdatesEnabled(false);
        const auto wlacz = qScopeGuard([this] { m_siatkaMiesiaca->setUpdatesEnabled(true); });
        m_siatkaMiesiaca->rozloz(poczatek.month(), poczatek.year());
        pokazZnaczniki(*m_dane);
    }
    const QDate dzis = m_kontekst.zegar.dzis();
    // For example, with today 15 March, showing March of that year selects "15" under Poczatkowe;
    // showing April selects "1". Zostaw keeps the earlier day only when it lies in the same year
    // and month, otherwise it falls back to the same choice.
    const bool biezacyMiesiac = poczatek.year() == dzis.year() && poczatek.month() == dzis.month();
    const QString poczatkowy = biezacyMiesiac ? QString::number(dzis.day()) : QStringLiteral("1");
    if (zaznaczenie == Zaznaczenie::Dzisiaj) {
        zaznaczDzien(QString::number(dzis.day()));
    } else if (zaznaczenie == Zaznaczenie::Zostaw && wybrany.isValid() && wybrany.year() == poczatek.year() &&
               wybrany.month() == poczatek.month()) {
        zaznaczDzien(QString::number(wybrany.day()));
    } else {
        zaznaczDzien(poczatkowy);
    }
    // The day panel is refreshed once here, since zaznaczDzien suppressed the grid's own refresh.
    pokazWybranyDzien();
}

void StronaKalendarz::przeliczRok() {
    strzez([this] {
        if (PochodneRoku::przeliczany(m_rok)) {
            zaladuj(true, Zaznaczenie::Zostaw);
        }
    });
}

void StronaKalendarz::ustawNaDzisiaj() {
    strzez([this] {
        const QDate dzis = m_kontekst.zegar.dzis();
        // Inny rok w polu: wiersze pochodne dzisiejszego roku przeliczają się w tym samym odczycie.
        const bool innyRok = m_rok != dzis.year();
        // The month field is set next, before zaladuj, which reads the month from the combo box.
        ustawPoleRoku(dzis.year());
        m_poleMiesiaca->setCurrentIndex(dzis.month() - 1);
        // Recalculation is asked for only when the shown year changes.
        zaladuj(innyRok, Zaznaczenie::Dzisiaj);
    });
}

void StronaKalendarz::ustawPoleRoku(int rok) {
    // Zmiana z kodu nie rusza przeliczenia samego pola: robi je jeden odczyt wołającego.
    const QSignalBlocker cisza(m_poleRoku);
    m_poleRoku->setValue(rok);
    m_rok = rok;
}

void StronaKalendarz::zmienMiesiac() {
    // Reached only from user choice, so no recalculation: the year is unchanged.
    zaladuj(false, Zaznaczenie::Poczatkowe);
}

void StronaKalendarz::poprzedniMiesiac() {
    przesun(-1);
}

void StronaKalendarz::nastepnyMiesiac() {
    przesun(1);
}

void StronaKalendarz::przesun(int krok) {
    // For example, December 2024 with krok 1 gives 13, so the month becomes 1 and the year 2025;
    // January with krok -1 gives December of the year before.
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
    // The combo box is set before zaladuj because zaladuj takes the month from it.
    m_poleMiesiaca->setCurrentIndex(m - 1);
    // Derived rows are recalculated only when the step crosses into another year.
    const bool innyRok = r != m_rok;
    ustawPoleRoku(r);
    zaladuj(innyRok, Zaznaczenie::Poczatkowe);
}

void StronaKalendarz::naZmiane(const ZmianaZdarzen& zmiana) {
    // Własne przeliczenie roku: miesiąc i tak jest właśnie czytany.
    if (!zmiana.wierszeUzytkownika() && zmiana.zrodlo == this) {
        return;
    }
    std::optional<qint64> wiersz;
    // After a single save from this page the saved event is reselected. After a deletion its id is
    // no longer found, so zaznaczWierszDnia falls back to the remembered position. Changes from
    // elsewhere reselect no event.
    if (zmiana.zrodlo == this && zmiana.usuniete.isEmpty() && zmiana.zapisane.size() == 1) {
        // Zapis z edytora otwartego z kalendarza: zaznaczenie wraca do zapisanego zdarzenia.
        wiersz = zmiana.zapisane.first();
    } else if (zmiana.zrodlo == this && !zmiana.usuniete.isEmpty()) {
        // Po usunięciu zaznaczenie zostaje na tej samej pozycji.
        wiersz = zmiana.usuniete.first();
    }
    // zaladuj copies wiersz into its completion handler.
    strzez([&] { zaladuj(false, Zaznaczenie::Zostaw, wiersz); });
}

void StronaKalendarz::pokazZnaczniki(const MiesiacKalendarza& dane) {
    // Markers are cleared first, so days of the previous month keep none.
    m_siatkaMiesiaca->kasujZnaczniki();
    for (const ZnacznikDnia& z : dane.znaczniki()) {
        m_siatkaMiesiaca->dodajZnacznik(z.dzien, z.kolor);
    }
    // Schedules a repaint of the grid's viewport.
    m_siatkaMiesiaca->viewport()->update();
}

void StronaKalendarz::odswiezZnaczniki() {
    // Reload without recalculating the year.
    strzez([this] { zaladuj(false, Zaznaczenie::Zostaw); });
}

void StronaKalendarz::zaznaczDzien(const QString& dzien) {
    // Row 0 is not searched. The cell is found by its text, so "1" matches only the cell whose
    // text is exactly "1"; the first match wins, and with no match the current cell stays.
    for (int wiersz = 1; wiersz < SiatkaMiesiaca::WIERSZE; ++wiersz) {
        for (int kolumna = 0; kolumna < SiatkaMiesiaca::KOLUMNY; ++kolumna) {
            if (m_siatkaMiesiaca->komorka(kolumna, wiersz) == dzien) {
                // Panel odświeża wołający, raz, po ustawieniu komórki.
                m_ustawiamKomorke = true;
                const auto koniec = qScopeGuard([this] { m_ustawiamKomorke = false; });
                // setCurrentCell takes the row first, while komorka takes the column first.
                m_siatkaMiesiaca->setCurrentCell(wiersz, kolumna);
                return;
            }
        }
    }
}

void StronaKalendarz::odswiezDzien() {
    strzez([this] { pokazWybranyDzien(); });
}

void StronaKalendarz::pokazWybranyDzien() {
    const int kolumna = m_siatkaMiesiaca->currentColumn();
    const int wiersz = m_siatkaMiesiaca->currentRow();
    const QString komorka = m_siatkaMiesiaca->komorka(kolumna, wiersz);
    const QDate dzien = m_siatkaMiesiaca->dataKomorki(kolumna, wiersz);
    // Pusta komórka i nagłówek zostawiają panel, jak był.
    if (komorka.isEmpty() || !dzien.isValid()) {
        return;
    }
    // The panel facts appear even when m_dane holds another month; only the events below need the
    // read month.
    m_panel->pokazFakty(komorka, dzien.month(), dzien.year(), m_kontekst.zegar.dzis());
    // Dzień z odczytanego miesiąca: kliknięcie nie czyta bazy.
    if (!m_dane || m_poczatekDanych.year() != dzien.year() || m_poczatekDanych.month() != dzien.month()) {
        return;
    }
    DzienKalendarza d = m_dane->dzien(dzien.day());
    m_siatkaDnia->wypelnij(std::move(d.wiersze));
    m_panel->pokazSwieta(d.napisy);
    // Imieniny na końcu: brak pliku bazy imion nie zostawia zdarzeń poprzedniego dnia.
    const Magazyn& m = m_kontekst.magazyn;
    // With no result, for example when the names file is missing, the panel's name-day part is not
    // updated, but the events above are already shown.
    if (const std::optional<ImieninyDnia> imieniny =
            imieninyDnia(m.sciezki, m.ustawienia->baza_, komorka, dzien.month())) {
        m_panel->pokazImieniny(*imieniny);
    }
}

void StronaKalendarz::menuSiatkiMiesiaca(int kolumna, int wiersz, const QPoint& gdzie) {
    // Komórka jest już bieżąca, a jej dzień odświeżony.
    m_menuMiesiaca->pokazZdarzenia(m_siatkaDnia->liczbaZdarzen() > 0);
    // Only cells whose text is all digits open the menu.
    if (IsDigitsOnly(m_siatkaMiesiaca->komorka(kolumna, wiersz))) {
        m_menuMiesiaca->popup(gdzie);
    }
}

void StronaKalendarz::menuSiatkiDnia(const QPoint& gdzie) {
    // The day grid menu always opens; event entries depend on a selected row.
    m_menuDnia->pokazZdarzenia(m_siatkaDnia->wybranyWiersz().has_value());
    m_menuDnia->popup(gdzie);
}

// sygnal is a pointer to one of the page's signals taking an event id. With no row selected
// nothing happens.
void StronaKalendarz::naZdarzeniu(const QString& tytul, void (StronaKalendarz::*sygnal)(qint64)) {
    if (m_siatkaDnia->liczbaZdarzen() == 0) {
        m_kontekst.wiadomosci.WiadomoscOK(tytul, QStringLiteral("Pusta lista"));
        return;
    }
    const std::optional<int> wiersz = m_siatkaDnia->wybranyWiersz();
    if (!wiersz) {
        return;
    }
    // The row position is kept so that after a deletion the selection can return to the same
    // place.
    m_ostatniWierszDnia = *wiersz;
    emit(this->*sygnal)(m_siatkaDnia->model().id(*wiersz));
}

void StronaKalendarz::dodajZdarzenie() {
    // Add is offered only when the selected cell is a real date.
    if (wybranyDzien().isValid()) {
        emit dodajZadanie();
    }
}

void StronaKalendarz::zaznaczWierszDnia(qint64 id) {
    if (const std::optional<int> wiersz = m_siatkaDnia->model().wierszZdarzenia(id)) {
        m_siatkaDnia->zaznaczWiersz(*wiersz);
    } else if (m_siatkaDnia->liczbaZdarzen() > 0) {
        // For example, after deleting the event at position 4 with four events left, row 3 is
        // selected; an empty grid gets no selection.
        m_siatkaDnia->zaznaczWiersz(std::min(m_ostatniWierszDnia, m_siatkaDnia->liczbaZdarzen() - 1));
    }
}
