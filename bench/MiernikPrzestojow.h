#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>

// Najdłuższa przerwa między obrotami pętli zdarzeń wątku okna: tyle okno nie malowało się i nie
// odpowiadało. Takt co 1 ms; przerwa to odstęp między kolejnymi tyknięciami.
class MiernikPrzestojow {
public:
    MiernikPrzestojow() {
        m_takt.setTimerType(Qt::PreciseTimer);
        m_takt.setInterval(1);
        QObject::connect(&m_takt, &QTimer::timeout, [this] { tyknij(); });
    }

    // Czas ścienny działania i najdłuższy przestój w jego trakcie (ms).
    template <class F> std::pair<double, double> zmierz(F&& dzialanie) {
        m_najdluzszy = 0;
        m_takt.start();
        m_zegar.start();
        m_ostatnie = 0;
        dzialanie();
        tyknij(); // przestój do samego końca działania też się liczy
        m_takt.stop();
        return {static_cast<double>(m_zegar.nsecsElapsed()) / 1e6, static_cast<double>(m_najdluzszy) / 1e6};
    }

private:
    void tyknij() {
        const qint64 teraz = m_zegar.nsecsElapsed();
        m_najdluzszy = std::max(m_najdluzszy, teraz - m_ostatnie);
        m_ostatnie = teraz;
    }

    QTimer m_takt;
    QElapsedTimer m_zegar;
    qint64 m_ostatnie = 0;
    qint64 m_najdluzszy = 0;
};
