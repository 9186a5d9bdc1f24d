/*
 * Builds the reminders settings panel with two combo boxes for lead days and the daily limit, a
 * check-now button, a desktop-notification switch, and the check hours with a combo of hours still
 * on offer. The combos are filled from the settings with signals blocked. They save only on
 * activated, which fires for choices the user makes. The hour buttons change
 * m_przypomnienia.godziny(), and odswiezGodziny then rebuilds both hour lists from it. Every user
 * action runs through m_przypomnienia.straznik().
 */
#include "reminders/okna/PanelPrzypomnien.h"

#include "gui/Podpisana.h"
#include "gui/PrzelacznikUstawienia.h"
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
    : QWidget(rodzic), m_przypomnienia(przypomnienia), m_ustawienia(ustawienia), m_wyprzedzenie(new QComboBox),
      m_limitDzienny(new QComboBox), m_sprawdzTeraz(podpisana<QPushButton>(QStringLiteral("Sprawdź przypomnienia"))),
      m_godzinySprawdzen(new QListWidget), m_godzinaDoDodania(new QComboBox),
      m_dodajGodzine(podpisana<QPushButton>(QStringLiteral("Dodaj godzinę"))),
      m_usunGodzine(podpisana<QPushButton>(QStringLiteral("Usuń godzinę"))) {
    m_wyprzedzenie->setAccessibleName(QStringLiteral("Przypominaj"));
    m_limitDzienny->setAccessibleName(QStringLiteral("Przypominaj maksymalnie"));
    m_godzinaDoDodania->setAccessibleName(QStringLiteral("Godzina do dodania"));
    m_godzinySprawdzen->setAccessibleName(QStringLiteral("Sprawdzaj o godz:"));
    auto* przyp = new QGroupBox(QStringLiteral("Przypomnienia"));
    auto* siatka = new QGridLayout(przyp);
    auto* przypominaj = new QLabel(QStringLiteral("Przypominaj"));
    przypominaj->setBuddy(m_wyprzedzenie);
    auto* maksymalnie = new QLabel(QStringLiteral("Przypominaj maksymalnie"));
    maksymalnie->setBuddy(m_limitDzienny);
    // W dwóch wierszach: w jednym podpis ścinał pola wyboru obok siebie.
    maksymalnie->setWordWrap(true);
    siatka->addWidget(przypominaj, 0, 0);
    // Spans two columns, so the lead combo sits above both the limit combo and its "na dobę"
    // label.
    siatka->addWidget(m_wyprzedzenie, 0, 1, 1, 2);
    siatka->addWidget(maksymalnie, 1, 0);
    siatka->addWidget(m_limitDzienny, 1, 1);
    siatka->addWidget(new QLabel(QStringLiteral("na dobę")), 1, 2);
    siatka->addWidget(m_sprawdzTeraz, 2, 0, 1, 3);
    siatka->addWidget(new PrzelacznikUstawienia(QStringLiteral("Pokazuj powiadomienie pulpitu"), ustawienia,
                                                &Ustawienia::stPowiadomieniePulpitu, przypomnienia.straznik()),
                      3, 0, 1, 3);

    auto* godzinyGrupa = new QGroupBox(QStringLiteral("Sprawdzaj o godz:"));
    auto* godzinyUklad = new QGridLayout(godzinyGrupa);
    m_godzinaDoDodania->setMaxVisibleItems(12);
    godzinyUklad->addWidget(m_godzinaDoDodania, 0, 0);
    godzinyUklad->addWidget(m_dodajGodzine, 0, 1);
    godzinyUklad->addWidget(m_godzinySprawdzen, 1, 0, 2, 1);
    godzinyUklad->addWidget(m_usunGodzine, 1, 1, Qt::AlignTop);
    m_godzinySprawdzen->setMaximumHeight(110);

    auto* uklad = new QHBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(przyp);
    uklad->addWidget(godzinyGrupa);

    // Stan z ustawień bez zapisu; dopiero zmiana użytkownika zapisuje klucz.
    {
        // The blockers last until the end of this block, so filling and positioning both combos
        // emit nothing.
        const QSignalBlocker b1(m_wyprzedzenie);
        const QSignalBlocker b2(m_limitDzienny);
        m_wyprzedzenie->addItems(pozycjeWczesniej());
        m_limitDzienny->addItems(pozycjeRazy());
        // Pozycja tego, czego użyje sprawdzenie: tekst spoza listy ("", "abc") to 14 dni, "07" to 7.
        m_wyprzedzenie->setCurrentIndex(indeksWczesniej(QString::number(dniWyprzedzenia(ustawienia.dni))));
        m_limitDzienny->setCurrentIndex(indeksRazy(ustawienia.razy));
    }
    // Wraps an action in a callable that fetches m_przypomnienia.straznik() each time it runs and
    // hands the action to it.
    auto strzez = [this](std::function<void()> akcja) {
        return [this, akcja = std::move(akcja)] { m_przypomnienia.straznik()(akcja); };
    };
    // Uses activated, not currentIndexChanged, so only a user's choice reaches ustawDniWczesniej;
    // the wrapped callable is invoked at once with the index captured.
    connect(m_wyprzedzenie, &QComboBox::activated, this,
            [this, strzez](int i) { strzez([this, i] { ustawDniWczesniej(m_ustawienia, i); })(); });
    connect(m_limitDzienny, &QComboBox::activated, this,
            [this, strzez](int i) { strzez([this, i] { ustawLiczbeRazy(m_ustawienia, i); })(); });
    // For the buttons, the wrapped callable itself is the slot.
    connect(m_sprawdzTeraz, &QPushButton::clicked, this, strzez([this] { m_przypomnienia.sprawdzNaZadanie(); }));
    connect(m_dodajGodzine, &QPushButton::clicked, this, strzez([this] { dodajGodzine(); }));
    connect(m_usunGodzine, &QPushButton::clicked, this, strzez([this] { usunGodzine(); }));
    // Sam fokus ustawia bieżący wiersz bez zaznaczenia: liczy się tylko zaznaczona godzina.
    connect(m_godzinySprawdzen, &QListWidget::itemSelectionChanged, this,
            [this] { m_usunGodzine->setEnabled(!m_godzinySprawdzen->selectedItems().isEmpty()); });
    // Fills both hour lists and starts with the remove button disabled.
    odswiezGodziny();
}

void PanelPrzypomnien::odswiezGodziny() {
    // The blocked list does not emit itemSelectionChanged on clear(), so the remove button is
    // disabled by hand below.
    const QSignalBlocker b1(m_godzinySprawdzen);
    m_godzinySprawdzen->clear();
    m_godzinySprawdzen->addItems(m_przypomnienia.godziny().wybrane());
    m_godzinaDoDodania->clear();
    m_godzinaDoDodania->addItems(m_przypomnienia.godziny().oferowane());
    // The first offered hour is preselected. An empty combo gets -1, and the add button is
    // disabled.
    m_godzinaDoDodania->setCurrentIndex(m_godzinaDoDodania->count() > 0 ? 0 : -1);
    m_dodajGodzine->setEnabled(m_godzinaDoDodania->count() > 0);
    m_usunGodzine->setEnabled(false);
}

void PanelPrzypomnien::dodajGodzine() {
    // Uses the combo's current text; both lists are then rebuilt from godziny().
    m_przypomnienia.godziny().dodaj(m_godzinaDoDodania->currentText());
    odswiezGodziny();
}

void PanelPrzypomnien::usunGodzine() {
    const QList<QListWidgetItem*> zaznaczone = m_godzinySprawdzen->selectedItems();
    if (zaznaczone.isEmpty()) {
        return;
    }
    // Only the first selected item is used, since the list keeps QListWidget's default single
    // selection.
    m_przypomnienia.godziny().usun(zaznaczone.first()->text());
    odswiezGodziny();
}

void PanelPrzypomnien::otworz() {
    m_godzinySprawdzen->setFocus(Qt::OtherFocusReason);
    if (m_godzinySprawdzen->count() > 0) {
        // ClearAndSelect selects the row and does not just make it current, so
        // itemSelectionChanged enables the remove button. An empty list only gets focus.
        m_godzinySprawdzen->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    }
}
