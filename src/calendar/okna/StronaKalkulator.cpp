/*
 * Builds the date calculator page from two side-by-side groups: the number of days between two
 * dates, and a date moved by a number of days forward or back. Both groups share one grid layout
 * made by the helpers in the anonymous namespace: dates in the first rows, then three day-class
 * checkboxes, a "skip holidays" checkbox, the "Oblicz" button, the result and three per-class
 * counts. Each button runs under the guard, reads its group's fields, loads the fixed holidays
 * from the database only when asked, calls obliczRozniceDni or obliczDodawanieDni and writes the
 * result and counts back.
 */
#include "calendar/okna/StronaKalkulator.h"

#include "calendar/SwietaWolne.h"
#include "core/Zegar.h"
#include "events/Magazyn.h"
#include "gui/Kontekst.h"
#include "gui/Straznik.h"
#include "gui/Wyglad.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <limits>

namespace {

// Wiersze wspólne obu grup: daty w dwóch pierwszych, potem te.
constexpr int WIERSZ_KLAS = 2;
// Classes take rows 2–4, then holidays, button and result; the counts take rows 8–10, and row 11
// below them takes spare height.
constexpr int WIERSZ_SWIAT = 5;
constexpr int WIERSZ_OBLICZ = 6;
constexpr int WIERSZ_WYNIKU = 7;
constexpr int WIERSZ_LICZB = 8;

// Created without a parent; the layout that receives it becomes the owner.
QDateEdit* poleDaty(const QString& nazwa, const QDate& dzis) {
    auto* pole = new QDateEdit;
    pole->setAccessibleName(nazwa);
    pole->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    pole->setCalendarPopup(true);
    // Ten sam zakres co obliczenia, więc wynik zawsze da się pokazać.
    pole->setDateRange(najwczesniejszaDataKalkulatora, najpozniejszaDataKalkulatora);
    pole->setDate(dzis);
    return pole;
}

QCheckBox* poleKlasy(const QString& podpis) {
    auto* pole = new QCheckBox(podpis);
    pole->setAccessibleName(podpis);
    // Every class is counted until the user unchecks it.
    pole->setChecked(true);
    return pole;
}

// Trzy liczby dni pod wynikiem. Czytnik ekranu czyta cały ich napis razem z liczbą,
// więc bez nazwy dostępnej; nazwa obiektu tylko dla testów.
std::array<QLabel*, 3> etykietyLiczb() {
    const char* nazwy[] = {"dniPowszednie", "soboty", "niedziele"};
    std::array<QLabel*, 3> etykiety{};
    for (std::size_t i = 0; i < etykiety.size(); ++i) {
        etykiety[i] = new QLabel;
        // The names let tests tell the three labels apart.
        etykiety[i]->setObjectName(QLatin1String(nazwy[i]));
        etykiety[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    return etykiety;
}

// Daty i liczby są krótkie: pola wąskie, wolne miejsce zostaje po prawej.
constexpr int SZEROKOSC_POLA = Wyglad::zProjektu(170);

void wierszDaty(QGridLayout* uklad, int wiersz, const QString& podpis, QWidget* pole) {
    auto* etykieta = new QLabel(podpis);
    // The buddy lets the label's shortcut move focus to the field.
    etykieta->setBuddy(pole);
    pole->setFixedWidth(SZEROKOSC_POLA);
    uklad->addWidget(etykieta, wiersz, 0);
    uklad->addWidget(pole, wiersz, 1);
}

// Święta wolne liczą się jak każdy dzień swojej klasy, dopóki nikt o to nie poprosi:
// dotychczasowe wyniki się nie zmieniają.
QCheckBox* polePomijaniaSwiat() {
    auto* pole = new QCheckBox(QStringLiteral("pomijaj święta (wolne)"));
    pole->setAccessibleName(pole->text());
    return pole;
}

// Pola klas, pomijanie świąt, przycisk, wynik i trzy liczby: ten sam układ w obu grupach.
void dodajKlasyIWyniki(QGridLayout* uklad, const std::array<QCheckBox*, 3>& klasy, QCheckBox* swieta,
                       QPushButton* przycisk, const QString& podpisWyniku, QWidget* wynik,
                       const std::array<QLabel*, 3>& liczby) {
    for (int i = 0; i < 3; ++i) {
        // Each checkbox spans both the label and the field column.
        uklad->addWidget(klasy[i], WIERSZ_KLAS + i, 0, 1, 2);
    }
    uklad->addWidget(swieta, WIERSZ_SWIAT, 0, 1, 2);
    uklad->addWidget(przycisk, WIERSZ_OBLICZ, 0, 1, 2, Qt::AlignLeft);
    wierszDaty(uklad, WIERSZ_WYNIKU, podpisWyniku, wynik);
    for (int i = 0; i < 3; ++i) {
        uklad->addWidget(liczby[i], WIERSZ_LICZB + i, 0, 1, 2);
    }
    // Column 2 stays empty and takes spare width, so the fields stay narrow at the left.
    uklad->setColumnStretch(2, 1);
    uklad->setRowStretch(WIERSZ_LICZB + 3, 1);
}

// The order weekdays, Saturdays, Sundays is the order klasyZPol and pokazLiczby use.
std::array<QCheckBox*, 3> polaKlas(const QString& czasownik) {
    return {poleKlasy(czasownik + QStringLiteral(" dni powszednie")), poleKlasy(czasownik + QStringLiteral(" Soboty")),
            poleKlasy(czasownik + QStringLiteral(" Niedziele"))};
}

// Built positionally from the three checkboxes in polaKlas order.
KlasyDni klasyZPol(const std::array<QCheckBox*, 3>& pola) {
    return {pola[0]->isChecked(), pola[1]->isChecked(), pola[2]->isChecked()};
}

void pokazLiczby(const std::array<QLabel*, 3>& etykiety, const LiczbyDni& liczby) {
    etykiety[0]->setText(QStringLiteral("Dni powszednie: %1").arg(liczby.powszednie));
    etykiety[1]->setText(QStringLiteral("Soboty: %1").arg(liczby.soboty));
    etykiety[2]->setText(QStringLiteral("Niedziele: %1").arg(liczby.niedziele));
}

QPushButton* przyciskOblicz(const QString& nazwa) {
    auto* przycisk = new QPushButton(QStringLiteral("Oblicz"));
    przycisk->setAccessibleName(nazwa);
    return przycisk;
}

// Grupa nazwana swoim tytułem: dwie grupy mają pola o tych samych nazwach.
QGroupBox* grupa(const QString& tytul) {
    auto* g = new QGroupBox(tytul);
    g->setAccessibleName(tytul);
    return g;
}

} // namespace

// Both groups are built first: they create the buttons connected below.
StronaKalkulator::StronaKalkulator(Kontekst& kontekst, QWidget* rodzic) : Strona(rodzic), m_kontekst(kontekst) {
    auto* grupy = new QGridLayout;
    grupy->addWidget(grupaRoznicy(), 0, 0);
    grupy->addWidget(grupaDodawania(), 0, 1);
    // Obie grupy tej samej szerokości, niezależnie od długości podpisów.
    grupy->setColumnStretch(0, 1);
    grupy->setColumnStretch(1, 1);
    // Equal stretch with the same minimum width in design units keeps the two columns equal
    // however long the captions are.
    grupy->setColumnMinimumWidth(0, Wyglad::zProjektu(400));
    grupy->setColumnMinimumWidth(1, Wyglad::zProjektu(400));
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(grupy);
    uklad->addStretch(1);

    Wiadomosci& w = kontekst.wiadomosci;
    connect(m_obliczRoznice, &QPushButton::clicked, this, strzezony(w, [this] { policzRozniceDni(); }));
    connect(m_obliczDate, &QPushButton::clicked, this, strzezony(w, [this] { policzDate(); }));
}

QWidget* StronaKalkulator::grupaRoznicy() {
    const QDate dzis = m_kontekst.zegar.dzis();
    QGroupBox* g = grupa(QStringLiteral("Oblicz różnicę dni między datami"));
    auto* uklad = new QGridLayout(g);
    m_dataOd = poleDaty(QStringLiteral("Data od"), dzis);
    m_dataDo = poleDaty(QStringLiteral("Data do"), dzis);
    wierszDaty(uklad, 0, QStringLiteral("Data od:"), m_dataOd);
    wierszDaty(uklad, 1, QStringLiteral("Data do:"), m_dataDo);

    m_liczKlasy = polaKlas(QStringLiteral("Licz"));
    m_pomijajSwietaRoznicy = polePomijaniaSwiat();
    m_obliczRoznice = przyciskOblicz(QStringLiteral("Oblicz różnicę dni"));
    // Starts at "0" to match the zero counts shown until the first calculation.
    m_wynikDni = new QLineEdit(QStringLiteral("0"));
    m_wynikDni->setReadOnly(true);
    m_wynikDni->setAccessibleName(QStringLiteral("Dni wynik"));
    m_liczbyRoznicy = etykietyLiczb();
    // An empty LiczbyDni gives the count labels their initial text.
    pokazLiczby(m_liczbyRoznicy, {});
    dodajKlasyIWyniki(uklad, m_liczKlasy, m_pomijajSwietaRoznicy, m_obliczRoznice, QStringLiteral("Dni wynik:"),
                      m_wynikDni, m_liczbyRoznicy);
    return g;
}

QWidget* StronaKalkulator::grupaDodawania() {
    const QDate dzis = m_kontekst.zegar.dzis();
    QGroupBox* g = grupa(QStringLiteral("Dodaj ilość dni do daty"));
    auto* uklad = new QGridLayout(g);
    m_dataStartu = poleDaty(QStringLiteral("Data"), dzis);
    wierszDaty(uklad, 0, QStringLiteral("Data:"), m_dataStartu);

    m_operacja = new QComboBox;
    // Index 1 means subtract; policzDate treats any other index as add.
    m_operacja->addItems({QStringLiteral("Dodaj dni:"), QStringLiteral("Odejmij dni:")});
    m_operacja->setAccessibleName(QStringLiteral("Dodaj albo odejmij dni"));
    m_liczbaDni = new QSpinBox;
    // Bez własnych granic: liczba większa niż zakres dat zatrzymuje się na jego końcu.
    m_liczbaDni->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    m_liczbaDni->setAccessibleName(QStringLiteral("Liczba dni"));
    m_liczbaDni->setFixedWidth(SZEROKOSC_POLA);
    uklad->addWidget(m_operacja, 1, 0);
    uklad->addWidget(m_liczbaDni, 1, 1);

    m_wliczajKlasy = polaKlas(QStringLiteral("Wliczaj"));
    m_pomijajSwietaDodawania = polePomijaniaSwiat();
    m_obliczDate = przyciskOblicz(QStringLiteral("Oblicz datę"));
    // The result starts at today and uses the same date range as the inputs.
    m_wynikDaty = poleDaty(QStringLiteral("Data wynik"), dzis);
    // Wynik obliczenia, nie pole do wpisywania.
    m_wynikDaty->setReadOnly(true);
    m_wynikDaty->setCalendarPopup(false);
    m_wynikDaty->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_liczbyDodawania = etykietyLiczb();
    pokazLiczby(m_liczbyDodawania, {});
    dodajKlasyIWyniki(uklad, m_wliczajKlasy, m_pomijajSwietaDodawania, m_obliczDate, QStringLiteral("Data wynik:"),
                      m_wynikDaty, m_liczbyDodawania);
    return g;
}

// Returns nothing when the checkbox is off; otherwise the holidays are read from the database on
// every calculation.
std::optional<SwietaWolne> StronaKalkulator::pomijaneSwieta(const QCheckBox* pole) const {
    // Święta stałe czytane przy każdym liczeniu: użytkownik mógł je zmienić w tabeli.
    if (!pole->isChecked()) {
        return std::nullopt;
    }
    return SwietaWolne::zBazy(m_kontekst.magazyn.baza);
}

void StronaKalkulator::policzRozniceDni() {
    const std::optional<SwietaWolne> swieta = pomijaneSwieta(m_pomijajSwietaRoznicy);
    const LiczbyDni liczby =
        obliczRozniceDni(m_dataOd->date(), m_dataDo->date(), klasyZPol(m_liczKlasy), swieta ? &*swieta : nullptr);
    // The field shows the total; the labels below show it split by class.
    m_wynikDni->setText(QString::number(liczby.razem()));
    pokazLiczby(m_liczbyRoznicy, liczby);
}

void StronaKalkulator::policzDate() {
    // The combo box index picks the direction; today's date is passed to the calculation as well.
    const Kierunek kierunek = m_operacja->currentIndex() == 1 ? Kierunek::Odejmij : Kierunek::Dodaj;
    const std::optional<SwietaWolne> swieta = pomijaneSwieta(m_pomijajSwietaDodawania);
    const WynikDodawania wynik =
        obliczDodawanieDni(m_dataStartu->date(), m_liczbaDni->value(), kierunek, klasyZPol(m_wliczajKlasy),
                           m_kontekst.zegar.dzis(), swieta ? &*swieta : nullptr);
    m_wynikDaty->setDate(wynik.data);
    pokazLiczby(m_liczbyDodawania, wynik.liczby);
}
