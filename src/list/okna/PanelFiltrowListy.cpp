/*
 * Builds the filter panel above the event list, turns each user action into a signal, and lets
 * pokazStan copy a ZapytanieListy state back into the controls. The constructor creates every
 * control, then the layout, then clears and hides the date-filter fields, and only at the end
 * wires the signals in polacz. The initial setChecked, setDate and setValue calls therefore reach
 * no slot of this panel. The panel keeps no filter state of its own beyond the widgets: the list
 * page applies each signal to its query and hands the result back through pokazStan.
 */
#include "list/okna/PanelFiltrowListy.h"

#include "core/Daty.h"
#include "gui/EtykietaLinku.h"
#include "gui/WartoscDostepna.h"
#include "list/ZapytanieListy.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// CZERWONY colours the state label while a filter is on, ZIELONY while it is off.
const QColor ZIELONY(0, 128, 0);
const QColor CZERWONY(255, 0, 0);

// Każda kontrolka ma nazwę dla czytnika ekranu; przyciski i pola z podpisem biorą podpis.
template <class W> W* nazwana(W* w, const QString& nazwa) {
    // Returns the same pointer, so a control can be created and named in one expression.
    w->setAccessibleName(nazwa);
    return w;
}

QComboBox* lista(const QString& nazwa, const QStringList& pozycje) {
    auto* c = nazwana(new QComboBox, nazwa);
    c->addItems(pozycje);
    // Długie pozycje widać w rozwiniętej liście; zwinięte pole nie rozpycha strony.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // With this policy the closed box asks only for room for about four characters, not for its
    // longest item.
    c->setMinimumContentsLength(4);
    return c;
}

QDateEdit* wyborDaty(const QString& nazwa) {
    auto* d = nazwana(new QDateEdit, nazwa);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    return d;
}

QPushButton* przycisk(const QString& podpis) {
    return nazwana(new QPushButton(podpis), podpis);
}

} // namespace

PanelFiltrowListy::PanelFiltrowListy(const QDate& dzis, QWidget* rodzic) : QWidget(rodzic) {
    // The item order must match ZapytanieListy::Porzadek, because the item index is sent unchanged
    // as the order value.
    m_kolejnosc =
        lista(QStringLiteral("Sortuj po"), {QStringLiteral("Za ile dni"), QStringLiteral("Opisie"),
                                            QStringLiteral("Rodzaju"), QStringLiteral("Według porządku dodawania")});
    m_kierunek = przycisk(QStringLiteral("Rosnąco"));
    // Sets the caption and the accessible name before the first pokazStan call replaces them.
    ustawKierunek(true);
    // The item order must match ZapytanieListy::FiltrRodzaju: the index travels through
    // rodzajWybrany to ustawRodzaj unchanged. For example, item 9, "Tylko przypomnienia", arrives
    // as TylkoPrzypomnienia.
    m_rodzaj = lista(QStringLiteral("Filtr rodzaju"),
                     {QStringLiteral("Wszystko"), QStringLiteral("Tylko urodziny"), QStringLiteral("Tylko imieniny"),
                      QStringLiteral("Tylko rocznice"), QStringLiteral("Tylko święta (wolne)"),
                      QStringLiteral("Tylko ważne dni"), QStringLiteral("Tylko urodzony, imieniny i rocznice"),
                      QStringLiteral("Tylko święta i ważne dni"), QStringLiteral("Tylko niedziele handlowe"),
                      QStringLiteral("Tylko przypomnienia"), QStringLiteral("Tylko dodane przeze mnie")});
    m_dodaneDzisiaj = nazwana(new QCheckBox(QStringLiteral("Pokaż tylko dodane dzisiaj")),
                              QStringLiteral("Pokaż tylko dodane dzisiaj"));

    m_zakresOd = wyborDaty(QStringLiteral("Zakres daty od"));
    m_zakresDo = wyborDaty(QStringLiteral("Zakres daty do"));
    // Both ends start at today, so pressing Filtruj without changing anything asks for today only.
    m_zakresOd->setDate(dzis);
    m_zakresDo->setDate(dzis);
    m_wedlugZdarzenia = nazwana(new QRadioButton(QStringLiteral("Zdarzenie")), QStringLiteral("Zdarzenie"));
    m_wedlugDodania = nazwana(new QRadioButton(QStringLiteral("Dodane (wpisane)")), QStringLiteral("Dodane (wpisane)"));
    // Event date is the default basis. The dodane flag sent with zakresWybrany is read only from
    // the other radio button.
    m_wedlugZdarzenia->setChecked(true);
    m_filtrujZakres = przycisk(QStringLiteral("Filtruj"));
    m_anulujZakres = przycisk(QStringLiteral("Anuluj filtr"));
    m_powtorzenia = nazwana(new QCheckBox(QStringLiteral("Pokaż wszystkie powtórzenia przypomnień cyklicznych")),
                            QStringLiteral("Pokaż wszystkie powtórzenia przypomnień cyklicznych"));

    m_szukanie = nazwana(new QLineEdit, QStringLiteral("Szukaj w opisie i w uwagach"));
    m_szukaj = przycisk(QStringLiteral("Szukaj"));
    m_anulujSzukanie = przycisk(QStringLiteral("Anuluj"));
    // Two buttons read "Anuluj", so the accessible name tells which one cancels the search.
    m_anulujSzukanie->setAccessibleName(QStringLiteral("Anuluj szukanie"));

    m_pokazFiltrDaty = przycisk(QStringLiteral("Filtr daty"));
    // The empty first item takes index 0, so day n sits at index n: "05" is index 5, and the index
    // itself is sent as the day.
    QStringList dni{QString()};
    for (int d = 1; d <= 31; ++d) {
        dni.append(DodajZero(d));
    }
    QStringList miesiace{QString()};
    // Same scheme for months: after the empty first item, the entry for month m sits at index m.
    for (quint16 m = 1; m <= 12; ++m) {
        miesiace.append(miesiac(m));
    }
    m_podpisDnia = new QLabel(QStringLiteral("Dzień"));
    m_dzien = lista(QStringLiteral("Dzień"), dni);
    m_podpisMiesiaca = new QLabel(QStringLiteral("Miesiąc"));
    m_miesiac = lista(QStringLiteral("Miesiąc"), miesiace);
    m_dzien->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_miesiac->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Ściśnięty układ daje polu tylko jego minimum: ono ma zmieścić najdłuższą nazwę ("Październik").
    qsizetype najdluzszy = 0;
    // Counts the characters of every month entry, the empty first one included, and keeps the
    // largest count.
    for (const QString& nazwa : std::as_const(miesiace)) {
        najdluzszy = qMax(najdluzszy, nazwa.size());
    }
    // The field's minimum width is set from that longest name, so a squeezed layout still shows it
    // in full.
    m_miesiac->setMinimumContentsLength(static_cast<int>(najdluzszy));
    m_podpisRoku = new QLabel(QStringLiteral("Rok"));
    m_rok = nazwana(new QSpinBox, QStringLiteral("Rok"));
    // The range starts at 0 because 0 is the "no year" value that dataWybrana sends.
    m_rok->setRange(0, 9999);
    // Rok 0 znaczy "bez roku" i wygląda jak puste pole.
    m_rok->setSpecialValueText(QStringLiteral(" "));
    m_zatwierdzDate = przycisk(QStringLiteral("OK"));
    m_anulujFiltrDaty = przycisk(QStringLiteral("Anuluj"));
    m_anulujFiltrDaty->setAccessibleName(QStringLiteral("Anuluj filtr daty"));
    // Buddies tie each caption to its field, for the label mnemonics and for screen readers.
    m_podpisDnia->setBuddy(m_dzien);
    m_podpisMiesiaca->setBuddy(m_miesiac);
    m_podpisRoku->setBuddy(m_rok);

    m_razem = new QLabel;
    m_stanFiltra = new QLabel;
    // Czytnik ekranu słyszy też wartości ("Stan filtra: Filtr włączony"), nie tylko podpis;
    // etykiety bez tekstu i nazwy aż do tego miejsca, żeby czytnik nie zapamiętał zwykłych etykiet.
    nazwijWartosc(m_razem, QStringLiteral("Liczba rekordów"));
    nazwijWartosc(m_stanFiltra, QStringLiteral("Stan filtra"));
    // Shows a count of 0 until the first query result arrives.
    pokazRazem(0);
    // The empty URL means the link label is used only for its klikniecie signal.
    m_wylaczFiltr = new EtykietaLinku(QStringLiteral("Wyłącz filtr"), QUrl());
    m_wylaczFiltr->setAccessibleName(QStringLiteral("Wyłącz filtr"));

    auto* grupaSort = new QGroupBox(QStringLiteral("Sortowanie"));
    auto* sortUklad = new QGridLayout(grupaSort);
    auto* sortujPodpis = new QLabel(QStringLiteral("Sortuj po:"));
    sortujPodpis->setBuddy(m_kolejnosc);
    sortUklad->addWidget(sortujPodpis, 0, 0);
    sortUklad->addWidget(m_kolejnosc, 0, 1);
    sortUklad->addWidget(m_kierunek, 1, 1, Qt::AlignLeft);
    sortUklad->setColumnStretch(1, 1);

    auto* grupaRodzaj = new QGroupBox(QStringLiteral("Filtr rodzaju"));
    auto* rodzajUklad = new QVBoxLayout(grupaRodzaj);
    rodzajUklad->addWidget(m_rodzaj);
    rodzajUklad->addWidget(m_dodaneDzisiaj);

    auto* grupaSzukaj = new QGroupBox(QStringLiteral("Szukaj w opisie i w uwagach:"));
    auto* szukajUklad = new QGridLayout(grupaSzukaj);
    szukajUklad->addWidget(m_szukanie, 0, 0, 1, 2);
    szukajUklad->addWidget(m_szukaj, 1, 0);
    szukajUklad->addWidget(m_anulujSzukanie, 1, 1);

    auto* grupaZakres = new QGroupBox(QStringLiteral("Zakres daty"));
    auto* zakresUklad = new QGridLayout(grupaZakres);
    auto* od = new QLabel(QStringLiteral("OD:"));
    od->setBuddy(m_zakresOd);
    auto* doDnia = new QLabel(QStringLiteral("DO:"));
    doDnia->setBuddy(m_zakresDo);
    auto* daty = new QHBoxLayout;
    daty->addWidget(od);
    daty->addWidget(m_zakresOd);
    daty->addSpacing(12);
    daty->addWidget(doDnia);
    daty->addWidget(m_zakresDo);
    daty->addStretch(1);
    auto* wybor = new QHBoxLayout;
    wybor->addWidget(m_wedlugZdarzenia);
    wybor->addWidget(m_wedlugDodania);
    wybor->addStretch(1);
    wybor->addWidget(m_filtrujZakres);
    wybor->addWidget(m_anulujZakres);
    zakresUklad->addLayout(daty, 0, 0);
    zakresUklad->addLayout(wybor, 1, 0);
    zakresUklad->addWidget(m_powtorzenia, 2, 0);

    auto* grupaData = new QGroupBox(QStringLiteral("Filtr daty"));
    auto* dataUklad = new QGridLayout(grupaData);
    dataUklad->addWidget(m_pokazFiltrDaty, 0, 0);
    dataUklad->addWidget(m_zatwierdzDate, 0, 1);
    dataUklad->addWidget(m_anulujFiltrDaty, 0, 2);
    dataUklad->addWidget(m_podpisDnia, 1, 0);
    dataUklad->addWidget(m_podpisMiesiaca, 1, 1);
    dataUklad->addWidget(m_podpisRoku, 1, 2);
    dataUklad->addWidget(m_dzien, 2, 0);
    dataUklad->addWidget(m_miesiac, 2, 1);
    dataUklad->addWidget(m_rok, 2, 2);

    auto* stan = new QHBoxLayout;
    stan->addWidget(m_razem);
    stan->addSpacing(24);
    stan->addWidget(m_stanFiltra);
    stan->addSpacing(12);
    stan->addWidget(m_wylaczFiltr);
    stan->addStretch(1);

    auto* uklad = new QGridLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    // Three equal-stretch columns: the top row holds one group per column, and in the second row
    // the range group spans two columns.
    for (int k = 0; k < 3; ++k) {
        uklad->setColumnStretch(k, 1);
    }
    uklad->addWidget(grupaSort, 0, 0);
    uklad->addWidget(grupaRodzaj, 0, 1);
    uklad->addWidget(grupaSzukaj, 0, 2);
    uklad->addWidget(grupaZakres, 1, 0, 1, 2);
    uklad->addWidget(grupaData, 1, 2);
    uklad->addLayout(stan, 2, 0, 1, 3);

    // Schowane pola filtra daty trzymają miejsce: układ nie skacze po "Filtr daty".
    for (QWidget* w : polaFiltraDaty()) {
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
    }
    // Starts with the date filter cleared and hidden, which matches a query whose date filter is
    // not shown.
    wyzerujFiltrDaty();
    polacz();
}

void PanelFiltrowListy::polacz() {
    using P = PanelFiltrowListy;
    // activated is emitted only on a user choice, not when pokazStan calls setCurrentIndex, so
    // showing the state never sends the choice back.
    connect(m_kolejnosc, &QComboBox::activated, this, &P::kolejnoscWybrana);
    connect(m_kierunek, &QPushButton::clicked, this, &P::kierunekOdwrocony);
    connect(m_rodzaj, &QComboBox::activated, this, &P::rodzajWybrany);
    // Zmiana stanu, nie kliknięcie: tak samo z klawiatury i z czytnika ekranu.
    connect(m_dodaneDzisiaj, &QCheckBox::toggled, this, &P::dodaneDzisiajZmienione);
    connect(m_filtrujZakres, &QPushButton::clicked, this,
            [this] { emit zakresWybrany(m_zakresOd->date(), m_zakresDo->date(), m_wedlugDodania->isChecked()); });
    connect(m_powtorzenia, &QCheckBox::toggled, this, &P::powtorzeniaZmienione);
    // textEdited fires on typing but not on setText from pokazStan, so only the user's own text is
    // stored as the pending field text.
    connect(m_szukanie, &QLineEdit::textEdited, this, &P::szukanieWpisane);
    const auto szukaj = [this] { emit szukanieZadanie(m_szukanie->text()); };
    connect(m_szukaj, &QPushButton::clicked, this, szukaj);
    // Enter in the field and the Szukaj button both send the field's current text.
    connect(m_szukanie, &QLineEdit::returnPressed, this, szukaj);
    connect(m_pokazFiltrDaty, &QPushButton::clicked, this, [this] {
        // The year is reset before the page shows the fields, so a newly opened date filter starts
        // without a year. Day and month were already emptied when the fields were last hidden.
        m_rok->setValue(0);
        emit filtrDatyOdsloniety();
    });
    // Pozycja pola to numer dnia i miesiąca; pusta pierwsza pozycja to 0, czyli "dowolny".
    connect(m_zatwierdzDate, &QPushButton::clicked, this,
            [this] { emit dataWybrana(m_dzien->currentIndex(), m_miesiac->currentIndex(), m_rok->value()); });
    // All three cancel buttons, and the link below, share one signal. The query decides what a
    // full switch-off clears.
    for (QPushButton* anuluj : {m_anulujSzukanie, m_anulujFiltrDaty, m_anulujZakres}) {
        connect(anuluj, &QPushButton::clicked, this, &P::wylaczenieFiltra);
    }
    connect(m_wylaczFiltr, &EtykietaLinku::klikniecie, this, &P::wylaczenieFiltra);
}

void PanelFiltrowListy::ustawKierunek(bool rosnaco) {
    const QString kierunek = rosnaco ? QStringLiteral("Rosnąco") : QStringLiteral("Malejąco");
    m_kierunek->setText(kierunek);
    // Czytnik ekranu słyszy nazwę razem ze stanem, jak przy innych wartościach strony.
    m_kierunek->setAccessibleName(QStringLiteral("Kierunek sortowania: %1").arg(kierunek));
}

void PanelFiltrowListy::pokazStan(const ZapytanieListy& z, const QIcon& kierunek) {
    // setCurrentIndex does not emit activated, so these two boxes need no signal blocker, unlike
    // the check boxes below.
    m_kolejnosc->setCurrentIndex(z.porzadek());
    m_rodzaj->setCurrentIndex(z.rodzaj());
    {
        // Pokazanie stanu to nie wybór osoby: bez sygnałów zmiany.
        const QSignalBlocker dodane(m_dodaneDzisiaj);
        const QSignalBlocker powtorzenia(m_powtorzenia);
        m_dodaneDzisiaj->setChecked(z.dodaneDzisiaj());
        m_powtorzenia->setChecked(z.powtorzenia());
    }
    ustawKierunek(z.rosnaco());
    m_kierunek->setIcon(kierunek);
    // The texts are compared first, so text the user is typing is not replaced, and the cursor
    // does not jump, when the query already holds the same text.
    if (m_szukanie->text() != z.poleSzukania()) {
        m_szukanie->setText(z.poleSzukania());
    }
    // Hiding goes through wyzerujFiltrDaty, which also puts day, month and year back to empty.
    // Showing keeps whatever was chosen.
    if (z.filtrDatyWidoczny()) {
        pokazFiltrDaty(true);
    } else {
        wyzerujFiltrDaty();
    }
    m_stanFiltra->setText(z.filtrWlaczony() ? QStringLiteral("Filtr włączony") : QStringLiteral("Filtr wyłączony"));
    QPalette p = m_stanFiltra->palette();
    // The text and its colour both follow filtrWlaczony, so the state can be read without relying
    // on colour alone.
    p.setColor(QPalette::WindowText, z.filtrWlaczony() ? CZERWONY : ZIELONY);
    m_stanFiltra->setPalette(p);
    // The switch-off link appears only while a filter is on.
    m_wylaczFiltr->setVisible(z.filtrWlaczony());
}

void PanelFiltrowListy::pokazRazem(int razem) {
    m_razem->setText(QStringLiteral("Razem rekordów: %1").arg(razem));
}

bool PanelFiltrowListy::powtorzenia() const {
    return m_powtorzenia->isChecked();
}

QList<QWidget*> PanelFiltrowListy::polaFiltraDaty() const {
    return {m_podpisDnia, m_dzien, m_podpisMiesiaca, m_miesiac,
            m_podpisRoku, m_rok,   m_zatwierdzDate,  m_anulujFiltrDaty};
}

void PanelFiltrowListy::pokazFiltrDaty(bool widoczny) {
    for (QWidget* w : polaFiltraDaty()) {
        w->setVisible(widoczny);
    }
}

void PanelFiltrowListy::wyzerujFiltrDaty() {
    m_dzien->setCurrentIndex(0);
    m_miesiac->setCurrentIndex(0);
    // Year 0 is shown as the blank special value text.
    m_rok->setValue(0);
    pokazFiltrDaty(false);
}
