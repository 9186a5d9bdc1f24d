#include "reminders/okna/PanelPrzypomnien.h"

#include "reminders/UstawieniaPrzypomnien.h"
#include "reminders/okna/Przypomnienia.h"
#include "store/Ustawienia.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

PanelPrzypomnien::PanelPrzypomnien(Przypomnienia& przypomnienia, Ustawienia& ustawienia, QWidget* rodzic)
    : QWidget(rodzic), wczesniejCombo(new QComboBox), razy_combo(new QComboBox),
      Sprawdz2(new QPushButton(QStringLiteral("Sprawdź przypomnienia"))), ListBoxGodziny(new QListWidget),
      ComboBoxGodzina(new QComboBox), DodajGodzine(new QPushButton(QStringLiteral("Dodaj godzinę"))),
      UsunGodzine(new QPushButton(QStringLiteral("Usuń godzinę"))), m_przypomnienia(przypomnienia),
      m_ustawienia(ustawienia) {
    auto* przyp = new QGroupBox(QStringLiteral("Przypomnienia"));
    auto* siatka = new QGridLayout(przyp);
    siatka->addWidget(new QLabel(QStringLiteral("Przypominaj:")), 0, 0);
    siatka->addWidget(wczesniejCombo, 0, 1);
    siatka->addWidget(new QLabel(QStringLiteral("Pokazuj najwyżej:")), 1, 0);
    siatka->addWidget(razy_combo, 1, 1);
    siatka->addWidget(Sprawdz2, 2, 0, 1, 2);

    auto* godzinyGrupa = new QGroupBox(QStringLiteral("Sprawdzaj o godz:"));
    auto* godzinyUklad = new QGridLayout(godzinyGrupa);
    ComboBoxGodzina->setMaxVisibleItems(12);
    godzinyUklad->addWidget(ComboBoxGodzina, 0, 0);
    godzinyUklad->addWidget(DodajGodzine, 0, 1);
    godzinyUklad->addWidget(ListBoxGodziny, 1, 0, 2, 1);
    godzinyUklad->addWidget(UsunGodzine, 1, 1, Qt::AlignTop);
    ListBoxGodziny->setMaximumHeight(110);

    auto* uklad = new QHBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(przyp);
    uklad->addWidget(godzinyGrupa);

    // Stan z ustawień bez zapisu; dopiero zmiana użytkownika zapisuje klucz.
    {
        const QSignalBlocker b1(wczesniejCombo);
        const QSignalBlocker b2(razy_combo);
        wczesniejCombo->addItems(pozycjeWczesniej());
        razy_combo->addItems(pozycjeRazy());
        wczesniejCombo->setCurrentIndex(indeksWczesniej(ustawienia.dni));
        razy_combo->setCurrentIndex(indeksRazy(ustawienia.razy));
    }
    auto strzez = [this](std::function<void()> akcja) {
        return [this, akcja = std::move(akcja)] { m_przypomnienia.straznik()(akcja); };
    };
    connect(wczesniejCombo, &QComboBox::activated, this,
            [this, strzez](int i) { strzez([this, i] { wczesniejComboChange(m_ustawienia, i); })(); });
    connect(razy_combo, &QComboBox::activated, this,
            [this, strzez](int i) { strzez([this, i] { razy_comboChange(m_ustawienia, i); })(); });
    connect(Sprawdz2, &QPushButton::clicked, this, strzez([this] { m_przypomnienia.Sprawdz2Click(); }));
    connect(DodajGodzine, &QPushButton::clicked, this, strzez([this] { DodajGodzineClick(); }));
    connect(UsunGodzine, &QPushButton::clicked, this, strzez([this] { UsunGodzineClick(); }));
    connect(ListBoxGodziny, &QListWidget::currentRowChanged, this,
            [this](int wiersz) { UsunGodzine->setEnabled(wiersz >= 0); });
    odswiezGodziny();
}

void PanelPrzypomnien::odswiezGodziny() {
    const QSignalBlocker b1(ListBoxGodziny);
    ListBoxGodziny->clear();
    ListBoxGodziny->addItems(m_przypomnienia.godziny.wybrane());
    ComboBoxGodzina->clear();
    ComboBoxGodzina->addItems(m_przypomnienia.godziny.oferowane());
    ComboBoxGodzina->setCurrentIndex(ComboBoxGodzina->count() > 0 ? 0 : -1);
    DodajGodzine->setEnabled(ComboBoxGodzina->count() > 0);
    UsunGodzine->setEnabled(false);
}

void PanelPrzypomnien::DodajGodzineClick() {
    m_przypomnienia.godziny.dodaj(ComboBoxGodzina->currentText());
    odswiezGodziny();
}

void PanelPrzypomnien::UsunGodzineClick() {
    const QListWidgetItem* zaznaczona = ListBoxGodziny->currentItem();
    if (zaznaczona == nullptr) {
        return;
    }
    m_przypomnienia.godziny.usun(zaznaczona->text());
    odswiezGodziny();
}
