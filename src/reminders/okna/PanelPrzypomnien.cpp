#include "reminders/okna/PanelPrzypomnien.h"

#include "reminders/UstawieniaPrzypomnien.h"
#include "reminders/WarunekPrzypomnien.h"
#include "reminders/okna/Przypomnienia.h"
#include "settings/Ustawienia.h"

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
    auto* przypominaj = new QLabel(QStringLiteral("Przypominaj"));
    przypominaj->setBuddy(wczesniejCombo);
    auto* maksymalnie = new QLabel(QStringLiteral("Przypominaj maksymalnie"));
    maksymalnie->setBuddy(razy_combo);
    // W dwóch wierszach: w jednym podpis ścinał pola wyboru obok siebie.
    maksymalnie->setWordWrap(true);
    siatka->addWidget(przypominaj, 0, 0);
    siatka->addWidget(wczesniejCombo, 0, 1, 1, 2);
    siatka->addWidget(maksymalnie, 1, 0);
    siatka->addWidget(razy_combo, 1, 1);
    siatka->addWidget(new QLabel(QStringLiteral("na dobę")), 1, 2);
    siatka->addWidget(Sprawdz2, 2, 0, 1, 3);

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
        // Pozycja tego, czego użyje sprawdzenie: tekst spoza listy ("", "abc") to 14 dni, "07" to 7.
        wczesniejCombo->setCurrentIndex(indeksWczesniej(QString::number(dniWyprzedzenia(ustawienia.dni))));
        razy_combo->setCurrentIndex(indeksRazy(ustawienia.razy));
    }
    auto strzez = [this](std::function<void()> akcja) {
        return [this, akcja = std::move(akcja)] { m_przypomnienia.straznik()(akcja); };
    };
    connect(wczesniejCombo, &QComboBox::activated, this,
            [this, strzez](int i) { strzez([this, i] { ustawDniWczesniej(m_ustawienia, i); })(); });
    connect(razy_combo, &QComboBox::activated, this,
            [this, strzez](int i) { strzez([this, i] { ustawLiczbeRazy(m_ustawienia, i); })(); });
    connect(Sprawdz2, &QPushButton::clicked, this, strzez([this] { m_przypomnienia.sprawdzNaZadanie(); }));
    connect(DodajGodzine, &QPushButton::clicked, this, strzez([this] { dodajGodzine(); }));
    connect(UsunGodzine, &QPushButton::clicked, this, strzez([this] { usunGodzine(); }));
    // Sam fokus ustawia bieżący wiersz bez zaznaczenia: liczy się tylko zaznaczona godzina.
    connect(ListBoxGodziny, &QListWidget::itemSelectionChanged, this,
            [this] { UsunGodzine->setEnabled(!ListBoxGodziny->selectedItems().isEmpty()); });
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

void PanelPrzypomnien::dodajGodzine() {
    m_przypomnienia.godziny.dodaj(ComboBoxGodzina->currentText());
    odswiezGodziny();
}

void PanelPrzypomnien::usunGodzine() {
    const QList<QListWidgetItem*> zaznaczone = ListBoxGodziny->selectedItems();
    if (zaznaczone.isEmpty()) {
        return;
    }
    m_przypomnienia.godziny.usun(zaznaczone.first()->text());
    odswiezGodziny();
}

void PanelPrzypomnien::otworz() {
    ListBoxGodziny->setFocus(Qt::OtherFocusReason);
    if (ListBoxGodziny->count() > 0) {
        ListBoxGodziny->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    }
}
