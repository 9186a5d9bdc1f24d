/*
 * Binds a checkbox to one bool field of the settings. It shows the field and writes each user
 * toggle through the guard.
 */
#include "gui/PrzelacznikUstawienia.h"

#include <QScopeGuard>
#include <QSignalBlocker>

PrzelacznikUstawienia::PrzelacznikUstawienia(const QString& podpis, Ustawienia& ustawienia, bool Ustawienia::*pole,
                                             Straznik straznik, Zapis zapis, QWidget* rodzic)
    : QCheckBox(podpis, rodzic), m_ustawienia(ustawienia), m_pole(pole), m_straznik(std::move(straznik)),
      m_zapis(std::move(zapis)) {
    setAccessibleName(podpis);
    odswiez();
    connect(this, &QCheckBox::toggled, this, &PrzelacznikUstawienia::zmiana);
}

void PrzelacznikUstawienia::odswiez() {
    // Blocking signals keeps this programmatic change from reaching zmiana and saving again.
    const QSignalBlocker blokada(this);
    setChecked(m_ustawienia.*m_pole);
}

void PrzelacznikUstawienia::zmiana(bool zaznaczone) {
    m_straznik([this, zaznaczone] {
        // Pole pokazuje to, co naprawdę jest w pliku, także po błędzie zapisu.
        const auto zgodnosc = qScopeGuard([this] { odswiez(); });
        if (m_zapis) {
            m_zapis(zaznaczone);
        } else {
            m_ustawienia.ustaw(m_pole, zaznaczone);
        }
    });
}
