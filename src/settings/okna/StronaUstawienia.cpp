/*
 * Builds the settings page on a grid. An "Ogólne" group sits on top across three columns; the
 * second row holds two seven-row switch groups and a name-day base chooser. Command buttons sit
 * below. Every switch goes into m_przelaczniki, so otworz can refresh all of them from Ustawienia
 * each time the page opens. Command buttons only emit this page's signals, and whatever is
 * connected to them does the work. The radio buttons save the name-day base through
 * zapiszBazeImienin. dodajGrupe puts groups from later windows into cells left free for them,
 * picking the cell by call order.
 */
#include "settings/okna/StronaUstawienia.h"

#include "core/AdresyProgramu.h"
#include "gui/Autostart.h"
#include "gui/Kontekst.h"
#include "gui/PrzelacznikUstawienia.h"
#include "gui/Straznik.h"
#include "settings/Ustawienia.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using U = Ustawienia;

} // namespace

StronaUstawienia::StronaUstawienia(Kontekst& kontekst, QWidget* rodzic, const AdresyProgramu& adresy)
    : Strona(rodzic), m_kontekst(kontekst), m_uklad(new QGridLayout(this)) {
    Ustawienia& u = kontekst.ustawienia();
    // Built directly instead of through przelacznik because it needs its own callback to
    // przelaczAutostart; it is appended by hand so otworz still refreshes it.
    auto* autostart =
        new PrzelacznikUstawienia(QStringLiteral("Uruchamiaj program Notulnik wraz ze startem systemu"), u,
                                  &U::RunWindows, straznik(m_kontekst.wiadomosci), [this](bool zaznaczone) {
                                      przelaczAutostart(m_kontekst.autostart, m_kontekst.ustawienia(), zaznaczone);
                                  });
    m_przelaczniki.append(autostart);
    auto* czarnyEkran = przelacznik(QStringLiteral("Włączaj czarny ekran co godzinę"), &U::ekran_co_godzine);
    auto* dzwiek = przelacznik(QStringLiteral("Włączaj dźwięk co godzinę"), &U::dzwiek_co_godzine);

    auto* ogolne = new QGroupBox(QStringLiteral("Ogólne"));
    ogolne->setAccessibleName(ogolne->title());
    m_ogolne = new QGridLayout(ogolne);
    m_ogolne->setVerticalSpacing(2);
    // Długie podpisy w pierwszej kolumnie; czarny ekran i dźwięk obok, nad suwakiem czasu.
    m_ogolne->addWidget(autostart, 0, 0);
    m_ogolne->addWidget(
        przelacznik(QStringLiteral("Ukryj program Notulnik po uruchomieniu podczas startu systemu"), &U::stStartUkryj),
        1, 0);
    m_ogolne->addWidget(przelacznik(QStringLiteral("Sprawdzaj przypomnienia podczas startu systemu"), &U::stSprStart),
                        2, 0);
    m_ogolne->addWidget(
        przelacznik(QStringLiteral("Sprawdzaj przypomnienia podczas zmiany dnia (daty)"), &U::stSprZmiana), 3, 0);
    m_ogolne->addWidget(
        przelacznik(QStringLiteral("Sprawdzaj przypomnienia podczas wznawiania systemu"), &U::stSprWznowienie), 4, 0);
    // These two sit in column 1, rows 0 and 1, leaving rows 2–4 of that column for the second
    // group passed to dodajGrupe.
    m_ogolne->addWidget(czarnyEkran, 0, 1);
    m_ogolne->addWidget(dzwiek, 1, 1);
    m_uklad->addWidget(ogolne, 0, 0, 1, 3);

    // Labels and fields are matched by index, and std::array fixes both at exactly seven.
    m_uklad->addWidget(grupaPrzelacznikow(QStringLiteral("Przypominaj o:"),
                                          {"Urodzinach", "Imieninach", "Rocznicach", "Ważny dzień", "Święto (wolne)",
                                           "Niedziele Handlowe", "Przypomnienie"},
                                          {&U::stUrodziny, &U::stImieniny, &U::stRocznica, &U::stWazny, &U::stSwieto,
                                           &U::stNiedziele, &U::stPrzypomnienie}),
                       1, 0);
    m_uklad->addWidget(grupaPrzelacznikow(QStringLiteral("Pokazuj w kalendarzu:"),
                                          {"Urodziny", "Imieniny", "Rocznice", "Ważny dzień", "Święto (wolne)",
                                           "Niedziele Handlowe", "Przypomnienie"},
                                          {&U::stUrodzinykalendarz, &U::stImieninyKalendarz, &U::stRocznicaKalendarz,
                                           &U::stWaznyKalendarz, &U::stSwietoKalendarz, &U::stNiedzieleKalendarz,
                                           &U::stPrzypomnienieKalendarz},
                                          &StronaUstawienia::pokazywanieWKalendarzuZmienione),
                       1, 1);

    m_uklad->addWidget(grupaBazy(), 1, 2);
    auto* polecenia = new QVBoxLayout;
    polecenia->addStretch(1);
    // Program zbudowany bez adresu serwera aktualizacji nie ma czego sprawdzać.
    if (!adresy.aktualizacje.isEmpty()) {
        polecenia->addWidget(
            polecenie(QStringLiteral("Sprawdź aktualizacje programu"), &StronaUstawienia::sprawdzAktualizacjeZadanie));
    }
    polecenia->addWidget(polecenie(QStringLiteral("Szybkie opisy"), &StronaUstawienia::szybkieOpisyZadanie));
    polecenia->addWidget(
        polecenie(QStringLiteral("Zakończ program (również w tle)"), &StronaUstawienia::zakonczZadanie));
    polecenia->addWidget(
        polecenie(QStringLiteral("Usuń wszystko (całą bazę danych)"), &StronaUstawienia::usunWszystkoZadanie));
    // The commands go to row 2, column 2; row 2, columns 0–1 stay free for the first group from
    // dodajGrupe.
    m_uklad->addLayout(polecenia, 2, 2);
    // Row 3 and column 2 take all spare space, so the rows above keep their natural height.
    m_uklad->setRowStretch(3, 1);
    m_uklad->setColumnStretch(2, 1);
}

QPushButton* StronaUstawienia::polecenie(const QString& podpis, void (StronaUstawienia::*sygnal)()) {
    auto* przycisk = new QPushButton(podpis);
    przycisk->setAccessibleName(podpis);
    // The member pointer names a signal, so a click just re-emits it from this page.
    connect(przycisk, &QPushButton::clicked, this, sygnal);
    return przycisk;
}

PrzelacznikUstawienia* StronaUstawienia::przelacznik(const QString& podpis, bool Ustawienia::*pole) {
    auto* p = new PrzelacznikUstawienia(podpis, m_kontekst.ustawienia(), pole, straznik(m_kontekst.wiadomosci));
    m_przelaczniki.append(p);
    return p;
}

void StronaUstawienia::otworz() {
    // Values may have changed since the page was built, so each switch rereads its field before
    // otwarta tells outside groups the page is open.
    for (PrzelacznikUstawienia* p : std::as_const(m_przelaczniki)) {
        p->odswiez();
    }
    emit otwarta();
}

QWidget* StronaUstawienia::grupaPrzelacznikow(const QString& tytul, const std::array<const char*, 7>& podpisy,
                                              const std::array<bool Ustawienia::*, 7>& pola,
                                              void (StronaUstawienia::*poZmianie)()) {
    auto* grupa = new QGroupBox(tytul);
    grupa->setAccessibleName(tytul);
    auto* uklad = new QVBoxLayout(grupa);
    uklad->setSpacing(0);
    for (size_t i = 0; i < pola.size(); ++i) {
        PrzelacznikUstawienia* p = przelacznik(QString::fromUtf8(podpisy[i]), pola[i]);
        // Zmiana stanu, nie kliknięcie: tak samo z klawiatury i z czytnika ekranu.
        if (poZmianie != nullptr) {
            // Signal-to-signal connection: toggled's bool is dropped because poZmianie takes no
            // arguments.
            connect(p, &QCheckBox::toggled, this, poZmianie);
        }
        uklad->addWidget(p);
    }
    return grupa;
}

QWidget* StronaUstawienia::grupaBazy() {
    // Długi podpis jako zawijana etykieta: tytuł ramki nie zawija się i zostałby ucięty.
    auto* grupa = new QGroupBox;
    auto* uklad = new QVBoxLayout(grupa);
    uklad->setSpacing(2);
    auto* podpis = new QLabel(QStringLiteral("Pokazuj imieniny w kalendarzu według bazy:"));
    grupa->setAccessibleName(podpis->text());
    podpis->setWordWrap(true);
    uklad->addWidget(podpis);
    // Od góry baza 3, 2, 1; bez pasującej wartości zaznaczona zostaje baza 1.
    for (int nr = 3; nr >= 1; --nr) {
        auto* przycisk = new QRadioButton(QStringLiteral("Baza imienin %1").arg(nr));
        przycisk->setAccessibleName(przycisk->text());
        m_bazyImienin[nr - 1] = przycisk;
        uklad->addWidget(przycisk);
    }
    uklad->addStretch(1);
    const QString baza = m_kontekst.ustawienia().baza_;
    // For example "baza_2" gives 2 and checks m_bazyImienin[1]; "baza_7" or any other unmatched
    // text gives 1.
    const int wybrana = baza == QStringLiteral("baza_2") ? 2 : baza == QStringLiteral("baza_3") ? 3 : 1;
    // The initial check happens before the toggled handlers are connected, so opening the page
    // writes nothing.
    m_bazyImienin[wybrana - 1]->setChecked(true);
    // Zmiana zaznaczenia, nie samo kliknięcie: strzałki i czynność "przełącz" czytnika ekranu też zapisują.
    for (QRadioButton* przycisk : m_bazyImienin) {
        connect(przycisk, &QRadioButton::toggled, this, [this](bool zaznaczony) {
            // In these auto-exclusive buttons a change toggles the old one off and the new one on;
            // only the "on" call saves, so one change makes one write.
            if (zaznaczony) {
                strzez(m_kontekst.wiadomosci, [this] { zapiszBazeImienin(); });
            }
        });
    }
    return grupa;
}

void StronaUstawienia::zapiszBazeImienin() {
    // If no button is checked, nothing is saved and no signal goes out.
    for (int nr = 1; nr <= 3; ++nr) {
        if (m_bazyImienin[nr - 1]->isChecked()) {
            const QString baza = QStringLiteral("baza_%1").arg(nr);
            m_kontekst.ustawienia().ustaw(&Ustawienia::baza_, baza);
            // Emitted only after ustaw returns, so a failed write never announces a new base.
            emit bazaImieninWybrana(baza);
            return;
        }
    }
}

void StronaUstawienia::dodajGrupe(QWidget* grupa) {
    // Pierwsza grupa (przypomnienia) pod przełącznikami rodzajów, druga (czarny ekran)
    // w grupie "Ogólne", pod swoimi dwoma przełącznikami.
    const int indeks = m_kolejnaGrupa++;
    if (indeks == 0) {
        m_uklad->addWidget(grupa, 2, 0, 1, 2);
    } else {
        m_ogolne->addWidget(grupa, 2, 1, 3, 1);
    }
}
