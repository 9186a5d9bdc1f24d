#include "reminders/okna/PanelCzarnegoEkranu.h"

#include "reminders/CzarnyEkran.h"
#include "reminders/okna/Kurant.h"
#include "reminders/okna/OknoCzarnegoEkranu.h"
#include "settings/Ustawienia.h"
#include "core/Zegar.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

PanelCzarnegoEkranu::PanelCzarnegoEkranu(Ustawienia& ustawienia, OknoCzarnegoEkranu& czarny, Kurant& kurant, const Zegar& zegar,
                                         Straznik straznik, QWidget* rodzic)
    : QWidget(rodzic), m_ustawienia(ustawienia), m_czarny(czarny), m_kurant(kurant), m_zegar(zegar),
      m_straznik(std::move(straznik)) {
    LabelEkran = new QLabel(this);
    TrackEkran = new QSlider(Qt::Horizontal, this);
    TrackEkran->setRange(CzarnyEkran::POZYCJA_MIN, CzarnyEkran::POZYCJA_MAX);
    TrackEkran->setPageStep(1);
    TrackEkran->setTickPosition(QSlider::TicksBelow);
    m_przyciskProby = new QPushButton(QStringLiteral("Sprawdź czarny ekran"), this);

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(LabelEkran);
    uklad->addWidget(TrackEkran);
    uklad->addWidget(m_przyciskProby, 0, Qt::AlignLeft);

    // Start: pozycja z ustawień, a opis, czas i klucz przez tę samą obsługę co ruch suwaka.
    TrackEkran->setValue(CzarnyEkran::pozycjaZUstawienia(m_ustawienia.CzasEkran));
    m_straznik([this] { zmienCzasEkranu(TrackEkran->value()); });

    connect(TrackEkran, &QSlider::valueChanged, this,
            [this](int pozycja) { m_straznik([this, pozycja] { zmienCzasEkranu(pozycja); }); });
    connect(m_przyciskProby, &QPushButton::clicked, this, [this] { m_straznik([this] { pokazProbeEkranu(); }); });
}

void PanelCzarnegoEkranu::zmienCzasEkranu(int pozycja) {
    m_czarny.ustawCzasEkran(CzarnyEkran::czasEkranMs(pozycja));
    LabelEkran->setText(CzarnyEkran::etykietaCzasu(pozycja));
    CzarnyEkran::zapiszPozycje(m_ustawienia, pozycja);
}

void PanelCzarnegoEkranu::pokazProbeEkranu() {
    const int godzina = m_zegar.teraz().time().hour();
    m_kurant.zagraj(godzina);
    m_czarny.pokazProbe(godzina);
}
