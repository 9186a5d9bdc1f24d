#include "calendar/okna/StronaKalkulator.h"

#include "gui/Kontekst.h"
#include "gui/Straznik.h"
#include "gui/Wyglad.h"
#include "core/Zegar.h"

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
constexpr int WIERSZ_OBLICZ = 5;
constexpr int WIERSZ_WYNIKU = 6;
constexpr int WIERSZ_LICZB = 7;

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
    pole->setChecked(true);
    return pole;
}

QLabel* etykietaLiczby() {
    auto* etykieta = new QLabel;
    etykieta->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return etykieta;
}

// Daty i liczby są krótkie: pola wąskie, wolne miejsce zostaje po prawej.
constexpr int SZEROKOSC_POLA = Wyglad::zProjektu(170);

void wierszDaty(QGridLayout* uklad, int wiersz, const QString& podpis, QWidget* pole) {
    auto* etykieta = new QLabel(podpis);
    etykieta->setBuddy(pole);
    pole->setFixedWidth(SZEROKOSC_POLA);
    uklad->addWidget(etykieta, wiersz, 0);
    uklad->addWidget(pole, wiersz, 1);
}

// Pola klas, przycisk, wynik i trzy liczby: ten sam układ w obu grupach.
void dodajKlasyIWyniki(QGridLayout* uklad, const std::array<QCheckBox*, 3>& klasy, QPushButton* przycisk,
                       const QString& podpisWyniku, QWidget* wynik, const std::array<QLabel*, 3>& liczby) {
    for (int i = 0; i < 3; ++i) {
        uklad->addWidget(klasy[i], WIERSZ_KLAS + i, 0, 1, 2);
    }
    uklad->addWidget(przycisk, WIERSZ_OBLICZ, 0, 1, 2, Qt::AlignLeft);
    wierszDaty(uklad, WIERSZ_WYNIKU, podpisWyniku, wynik);
    for (int i = 0; i < 3; ++i) {
        uklad->addWidget(liczby[i], WIERSZ_LICZB + i, 0, 1, 2);
    }
    uklad->setColumnStretch(2, 1);
    uklad->setRowStretch(WIERSZ_LICZB + 3, 1);
}

KlasyDni klasyZPol(const QCheckBox* powszednie, const QCheckBox* soboty, const QCheckBox* niedziele) {
    return {powszednie->isChecked(), soboty->isChecked(), niedziele->isChecked()};
}

void pokazLiczby(QLabel* powszednie, QLabel* soboty, QLabel* niedziele, const LiczbyDni& liczby) {
    powszednie->setText(QStringLiteral("Dni powszednie: %1").arg(liczby.powszednie));
    soboty->setText(QStringLiteral("Soboty: %1").arg(liczby.soboty));
    niedziele->setText(QStringLiteral("Niedziele: %1").arg(liczby.niedziele));
}

QPushButton* przyciskOblicz(const QString& nazwa) {
    auto* przycisk = new QPushButton(QStringLiteral("Oblicz"));
    przycisk->setAccessibleName(nazwa);
    return przycisk;
}

} // namespace

StronaKalkulator::StronaKalkulator(Kontekst& kontekst, QWidget* rodzic) : Strona(rodzic), m_kontekst(kontekst) {
    auto* grupy = new QGridLayout;
    grupy->addWidget(grupaRoznicy(), 0, 0);
    grupy->addWidget(grupaDodawania(), 0, 1);
    // Obie grupy tej samej szerokości, niezależnie od długości podpisów.
    grupy->setColumnStretch(0, 1);
    grupy->setColumnStretch(1, 1);
    grupy->setColumnMinimumWidth(0, Wyglad::zProjektu(400));
    grupy->setColumnMinimumWidth(1, Wyglad::zProjektu(400));
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(grupy);
    uklad->addStretch(1);

    Wiadomosci& w = kontekst.wiadomosci;
    connect(oblicz, &QPushButton::clicked, this, strzezony(w, [this] { obliczClick(); }));
    connect(oblicz2, &QPushButton::clicked, this, strzezony(w, [this] { oblicz2Click(); }));
}

QWidget* StronaKalkulator::grupaRoznicy() {
    const QDate dzis = m_kontekst.zegar.dzis();
    auto* grupa = new QGroupBox(QStringLiteral("Oblicz różnicę dni między datami"));
    auto* uklad = new QGridLayout(grupa);
    od_ = poleDaty(QStringLiteral("Data od"), dzis);
    do_ = poleDaty(QStringLiteral("Data do"), dzis);
    wierszDaty(uklad, 0, QStringLiteral("Data od:"), od_);
    wierszDaty(uklad, 1, QStringLiteral("Data do:"), do_);

    licz_powszednie = poleKlasy(QStringLiteral("Licz dni powszednie"));
    licz_soboty = poleKlasy(QStringLiteral("Licz Soboty"));
    licz_niedziele = poleKlasy(QStringLiteral("Licz Niedziele"));
    oblicz = przyciskOblicz(QStringLiteral("Oblicz różnicę dni"));
    DniWynik = new QLineEdit(QStringLiteral("0"));
    DniWynik->setReadOnly(true);
    DniWynik->setAccessibleName(QStringLiteral("Dni wynik"));
    powszednie = etykietaLiczby();
    soboty = etykietaLiczby();
    niedziele = etykietaLiczby();
    pokazLiczby(powszednie, soboty, niedziele, {});
    dodajKlasyIWyniki(uklad, {licz_powszednie, licz_soboty, licz_niedziele}, oblicz, QStringLiteral("Dni wynik:"),
                      DniWynik, {powszednie, soboty, niedziele});
    return grupa;
}

QWidget* StronaKalkulator::grupaDodawania() {
    const QDate dzis = m_kontekst.zegar.dzis();
    auto* grupa = new QGroupBox(QStringLiteral("Dodaj ilość dni do daty"));
    auto* uklad = new QGridLayout(grupa);
    data = poleDaty(QStringLiteral("Data"), dzis);
    wierszDaty(uklad, 0, QStringLiteral("Data:"), data);

    operacja = new QComboBox;
    operacja->addItems({QStringLiteral("Dodaj dni:"), QStringLiteral("Odejmij dni:")});
    operacja->setAccessibleName(QStringLiteral("Dodaj albo odejmij dni"));
    DodajDni = new QSpinBox;
    // Bez własnych granic: liczba większa niż zakres dat zatrzymuje się na jego końcu.
    DodajDni->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    DodajDni->setAccessibleName(QStringLiteral("Liczba dni"));
    DodajDni->setFixedWidth(SZEROKOSC_POLA);
    uklad->addWidget(operacja, 1, 0);
    uklad->addWidget(DodajDni, 1, 1);

    wliczaj_powszednie = poleKlasy(QStringLiteral("Wliczaj dni powszednie"));
    wliczaj_soboty = poleKlasy(QStringLiteral("Wliczaj Soboty"));
    wliczaj_niedziele = poleKlasy(QStringLiteral("Wliczaj Niedziele"));
    oblicz2 = przyciskOblicz(QStringLiteral("Oblicz datę"));
    data_wynik = poleDaty(QStringLiteral("Data wynik"), dzis);
    // Wynik obliczenia, nie pole do wpisywania.
    data_wynik->setReadOnly(true);
    data_wynik->setCalendarPopup(false);
    data_wynik->setButtonSymbols(QAbstractSpinBox::NoButtons);
    powszednie2 = etykietaLiczby();
    soboty2 = etykietaLiczby();
    niedziele2 = etykietaLiczby();
    pokazLiczby(powszednie2, soboty2, niedziele2, {});
    dodajKlasyIWyniki(uklad, {wliczaj_powszednie, wliczaj_soboty, wliczaj_niedziele}, oblicz2,
                      QStringLiteral("Data wynik:"), data_wynik, {powszednie2, soboty2, niedziele2});
    return grupa;
}

void StronaKalkulator::obliczClick() {
    const LiczbyDni liczby =
        obliczRozniceDni(od_->date(), do_->date(), klasyZPol(licz_powszednie, licz_soboty, licz_niedziele));
    DniWynik->setText(QString::number(liczby.razem()));
    pokazLiczby(powszednie, soboty, niedziele, liczby);
}

void StronaKalkulator::oblicz2Click() {
    const Kierunek kierunek = operacja->currentIndex() == 1 ? Kierunek::Odejmij : Kierunek::Dodaj;
    const WynikDodawania wynik =
        obliczDodawanieDni(data->date(), DodajDni->value(), kierunek,
                           klasyZPol(wliczaj_powszednie, wliczaj_soboty, wliczaj_niedziele), m_kontekst.zegar.dzis());
    data_wynik->setDate(wynik.data);
    pokazLiczby(powszednie2, soboty2, niedziele2, wynik.liczby);
}
