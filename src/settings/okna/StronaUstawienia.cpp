#include "settings/okna/StronaUstawienia.h"

#include "gui/Autostart.h"
#include "gui/Kontekst.h"
#include "gui/Straznik.h"
#include "settings/Ustawienia.h"
#include "settings/okna/PrzelacznikUstawienia.h"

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

StronaUstawienia::StronaUstawienia(Kontekst& kontekst, QWidget* rodzic)
    : Strona(rodzic), m_kontekst(kontekst), m_uklad(new QGridLayout(this)) {
    Ustawienia& u = kontekst.ustawienia();
    CheckBoxEkran = przelacznik(QStringLiteral("Włączaj czarny ekran co godzinę"), &U::ekran_co_godzine);
    CheckBoxDzwiek = przelacznik(QStringLiteral("Włączaj dźwięk co godzinę"), &U::dzwiek_co_godzine);
    CheckBoxRunWindows = new PrzelacznikUstawienia(
        QStringLiteral("Uruchamiaj program Notulnik wraz ze startem systemu"), u, &U::RunWindows,
        straznik(m_kontekst.wiadomosci), [this](bool zaznaczone) {
            CheckBoxRunWindowsClick(m_kontekst.autostart, m_kontekst.ustawienia(), zaznaczone);
        });
    m_przelaczniki.append(CheckBoxRunWindows);
    CheckBoxSprStart = przelacznik(QStringLiteral("Sprawdzaj przypomnienia podczas startu systemu"), &U::stSprStart);
    CheckBoxSprZmiana =
        przelacznik(QStringLiteral("Sprawdzaj przypomnienia podczas zmiany dnia (daty)"), &U::stSprZmiana);
    CheckBoxSprWznowienie =
        przelacznik(QStringLiteral("Sprawdzaj przypomnienia podczas wznawiania systemu"), &U::stSprWznowienie);
    CheckBoxUkryj =
        przelacznik(QStringLiteral("Ukryj program Notulnik po uruchomieniu podczas startu systemu"), &U::stStartUkryj);

    auto* ogolne = new QGroupBox(QStringLiteral("Ogólne"));
    auto* ogolneUklad = new QGridLayout(ogolne);
    m_ogolne = ogolneUklad;
    ogolneUklad->setVerticalSpacing(2);
    const std::initializer_list<QWidget*> ogolneKolejno = {CheckBoxRunWindows, CheckBoxUkryj,         CheckBoxSprStart,
                                                           CheckBoxSprZmiana,  CheckBoxSprWznowienie, CheckBoxEkran,
                                                           CheckBoxDzwiek};
    int i = 0;
    for (QWidget* w : ogolneKolejno) {
        // Długie podpisy w pierwszej kolumnie; czarny ekran i dźwięk obok, nad suwakiem czasu.
        const bool krotki = w == CheckBoxEkran || w == CheckBoxDzwiek;
        ogolneUklad->addWidget(w, krotki ? (w == CheckBoxEkran ? 0 : 1) : i, krotki ? 1 : 0);
        i += krotki ? 0 : 1;
    }
    m_uklad->addWidget(ogolne, 0, 0, 1, 3);

    m_uklad->addWidget(grupaPrzelacznikow(QStringLiteral("Przypominaj o:"),
                                          {"Urodzinach", "Imieninach", "Rocznicach", "Ważny dzień", "Święto (wolne)",
                                           "Niedziele Handlowe", "Przypomnienie"},
                                          {&U::stUrodziny, &U::stImieniny, &U::stRocznica, &U::stWazny, &U::stSwieto,
                                           &U::stNiedziele, &U::stPrzypomnienie},
                                          przypominajO),
                       1, 0);
    m_uklad->addWidget(grupaPrzelacznikow(QStringLiteral("Pokazuj w kalendarzu:"),
                                          {"Urodziny", "Imieniny", "Rocznice", "Ważny dzień", "Święto (wolne)",
                                           "Niedziele Handlowe", "Przypomnienie"},
                                          {&U::stUrodzinykalendarz, &U::stImieninyKalendarz, &U::stRocznicaKalendarz,
                                           &U::stWaznyKalendarz, &U::stSwietoKalendarz, &U::stNiedzieleKalendarz,
                                           &U::stPrzypomnienieKalendarz},
                                          pokazujWKalendarzu),
                       1, 1);

    SprAktualizacje = new QPushButton(QStringLiteral("Sprawdź aktualizacje programu"));
    SzybkieOpisy = new QPushButton(QStringLiteral("Szybkie opisy"));
    Zakoncz = new QPushButton(QStringLiteral("Zakończ program (również w tle)"));
    UsunWszystko = new QPushButton(QStringLiteral("Usuń wszystko (całą bazę danych)"));
    m_uklad->addWidget(grupaBazy(), 1, 2);
    auto* polecenia = new QVBoxLayout;
    polecenia->addStretch(1);
    polecenia->addWidget(SprAktualizacje);
    polecenia->addWidget(SzybkieOpisy);
    polecenia->addWidget(Zakoncz);
    polecenia->addWidget(UsunWszystko);
    m_uklad->addLayout(polecenia, 2, 2);
    m_uklad->setRowStretch(3, 1);
    m_uklad->setColumnStretch(2, 1);
    connect(SprAktualizacje, &QPushButton::clicked, this, &StronaUstawienia::sprawdzAktualizacjeZadanie);
    connect(SzybkieOpisy, &QPushButton::clicked, this, &StronaUstawienia::szybkieOpisyZadanie);
    connect(Zakoncz, &QPushButton::clicked, this, &StronaUstawienia::ZakonczClick);
    connect(UsunWszystko, &QPushButton::clicked, this, &StronaUstawienia::UsunWszystkoClick);
}

PrzelacznikUstawienia* StronaUstawienia::przelacznik(const QString& podpis, bool Ustawienia::*pole) {
    auto* p = new PrzelacznikUstawienia(podpis, m_kontekst.ustawienia(), pole, straznik(m_kontekst.wiadomosci));
    m_przelaczniki.append(p);
    return p;
}

void StronaUstawienia::otworz() {
    for (PrzelacznikUstawienia* p : std::as_const(m_przelaczniki)) {
        p->odswiez();
    }
    emit otwarta();
}

QWidget* StronaUstawienia::grupaPrzelacznikow(const QString& tytul, const std::array<const char*, 7>& podpisy,
                                              const std::array<bool Ustawienia::*, 7>& pola,
                                              std::array<PrzelacznikUstawienia*, 7>& wynik) {
    auto* grupa = new QGroupBox(tytul);
    auto* uklad = new QVBoxLayout(grupa);
    uklad->setSpacing(0);
    for (size_t i = 0; i < pola.size(); ++i) {
        wynik[i] = przelacznik(QString::fromUtf8(podpisy[i]), pola[i]);
        uklad->addWidget(wynik[i]);
    }
    return grupa;
}

QWidget* StronaUstawienia::grupaBazy() {
    // Długi podpis jako zawijana etykieta: tytuł ramki nie zawija się i zostałby ucięty.
    auto* grupa = new QGroupBox;
    auto* uklad = new QVBoxLayout(grupa);
    uklad->setSpacing(2);
    auto* podpis = new QLabel(QStringLiteral("Pokazuj imieniny w kalendarzu według bazy:"));
    podpis->setWordWrap(true);
    uklad->addWidget(podpis);
    // Od góry baza 3, 2, 1; bez pasującej wartości zaznaczona zostaje baza 1.
    for (int nr = 3; nr >= 1; --nr) {
        auto* przycisk = new QRadioButton(QStringLiteral("Baza imienin %1").arg(nr));
        bazaImienin[nr - 1] = przycisk;
        uklad->addWidget(przycisk);
    }
    uklad->addStretch(1);
    const QString baza = m_kontekst.ustawienia().baza_;
    const int wybrana = baza == QStringLiteral("baza_2") ? 2 : baza == QStringLiteral("baza_3") ? 3 : 1;
    bazaImienin[wybrana - 1]->setChecked(true);
    for (QRadioButton* przycisk : bazaImienin) {
        connect(przycisk, &QRadioButton::clicked, this,
                [this] { strzez(m_kontekst.wiadomosci, [this] { baza_Click(); }); });
    }
    return grupa;
}

void StronaUstawienia::baza_Click() {
    for (int nr = 1; nr <= 3; ++nr) {
        if (bazaImienin[nr - 1]->isChecked()) {
            const QString baza = QStringLiteral("baza_%1").arg(nr);
            m_kontekst.ustawienia().ustaw(&Ustawienia::baza_, baza);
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
