/*
 * Builds the black-screen controls on the settings page. The slider handler sets the screen's
 * display time, rewrites the label and saves the position. The button plays the chime for the
 * current hour and shows a trial screen. Every handler runs through the guard passed in.
 */
#include "reminders/okna/PanelCzarnegoEkranu.h"

#include "core/Zegar.h"
#include "reminders/CzarnyEkran.h"
#include "reminders/okna/Kurant.h"
#include "reminders/okna/OknoCzarnegoEkranu.h"
#include "settings/Ustawienia.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

PanelCzarnegoEkranu::PanelCzarnegoEkranu(Ustawienia& ustawienia, OknoCzarnegoEkranu& czarny, Kurant& kurant,
                                         const Zegar& zegar, Straznik straznik, QWidget* rodzic)
    : QWidget(rodzic), m_ustawienia(ustawienia), m_czarny(czarny), m_kurant(kurant), m_zegar(zegar),
      m_straznik(std::move(straznik)) {
    m_opisCzasu = new QLabel(this);
    m_suwakCzasu = new QSlider(Qt::Horizontal, this);
    // The range comes from CzarnyEkran's position bounds, and a page step of 1 moves one position
    // per page click.
    m_suwakCzasu->setRange(CzarnyEkran::POZYCJA_MIN, CzarnyEkran::POZYCJA_MAX);
    m_suwakCzasu->setPageStep(1);
    m_suwakCzasu->setTickPosition(QSlider::TicksBelow);
    // Opis nad suwakiem jest jego podpisem; nazwa dostępna bez zmiennej liczby sekund.
    m_opisCzasu->setBuddy(m_suwakCzasu);
    m_suwakCzasu->setAccessibleName(QStringLiteral("Czas wyświetlania czarnego ekranu"));
    m_przyciskProby = new QPushButton(QStringLiteral("Sprawdź czarny ekran"), this);
    m_przyciskProby->setAccessibleName(m_przyciskProby->text());

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(m_opisCzasu);
    uklad->addWidget(m_suwakCzasu);
    uklad->addWidget(m_przyciskProby, 0, Qt::AlignLeft);

    // Start: pozycja z ustawień, a opis, czas i klucz przez tę samą obsługę co ruch suwaka.
    m_suwakCzasu->setValue(CzarnyEkran::pozycjaZUstawienia(m_ustawienia.CzasEkran));
    m_straznik([this] { zmienCzasEkranu(m_suwakCzasu->value()); });

    connect(m_suwakCzasu, &QSlider::valueChanged, this,
            [this](int pozycja) { m_straznik([this, pozycja] { zmienCzasEkranu(pozycja); }); });
    connect(m_przyciskProby, &QPushButton::clicked, this, [this] { m_straznik([this] { pokazProbeEkranu(); }); });
}

void PanelCzarnegoEkranu::zmienCzasEkranu(int pozycja) {
    // Order: display time, then label, then saving. A save that throws leaves the time and label
    // already changed.
    m_czarny.ustawCzasEkran(CzarnyEkran::czasEkranMs(pozycja));
    m_opisCzasu->setText(CzarnyEkran::etykietaCzasu(pozycja));
    CzarnyEkran::zapiszPozycje(m_ustawienia, pozycja);
}

void PanelCzarnegoEkranu::pokazProbeEkranu() {
    // The same hour goes to the chime and to the screen; for example, at 9:47 both get 9.
    const int godzina = m_zegar.teraz().time().hour();
    m_kurant.zagraj(godzina);
    m_czarny.pokazProbe(godzina);
}
