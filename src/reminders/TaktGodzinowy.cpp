/*
 * Runs the hourly actions once per full hour. obsluzTakt is polled and acts only on the first tick
 * at minute zero of a new hour. It clears, optionally plays the chime and shows the black screen,
 * and starts a check at midnight or at the user's hours. Finally it arms the screen closing.
 */
#include "reminders/TaktGodzinowy.h"

#include "reminders/Powody.h"
#include "settings/Ustawienia.h"
#include "core/Zegar.h"

TaktGodzinowy::TaktGodzinowy(const Zegar& zegar, const Ustawienia& ustawienia, const QStringList& godzinyUzytkownika,
                             Dzialania dzialania)
    : m_zegar(zegar), m_ustawienia(ustawienia), m_godzinyUzytkownika(godzinyUzytkownika),
      m_dzialania(std::move(dzialania)), m_godzina(zegar.teraz().time().hour()) {}

QString TaktGodzinowy::tekstGodziny(int godzina) {
    // Zero-padded to match list entries such as "09:00".
    return QStringLiteral("%1:00").arg(godzina, 2, 10, QLatin1Char('0'));
}

bool TaktGodzinowy::obsluzTakt() {
    const QTime teraz = m_zegar.teraz().time();
    if (teraz.hour() == m_godzina || teraz.minute() != 0) {
        return false;
    }
    m_godzina = teraz.hour();
    // Each action is optional; an empty std::function is skipped rather than called.
    auto wywolaj = [](const auto& f, auto... argumenty) {
        if (f) {
            f(argumenty...);
        }
    };
    wywolaj(m_dzialania.wyczysc);
    if (m_ustawienia.dzwiek_co_godzine) {
        wywolaj(m_dzialania.kurant, m_godzina);
    }
    if (m_ustawienia.ekran_co_godzine) {
        wywolaj(m_dzialania.czarnyEkran);
    }
    if (m_ustawienia.stSprZmiana && m_godzina == 0) {
        wywolaj(m_dzialania.sprawdz, Powody::ZMIANA_DNIA);
    }
    // At midnight this can run after the day-change check, giving two sprawdz calls in one tick.
    if (m_godzinyUzytkownika.contains(tekstGodziny(m_godzina))) {
        wywolaj(m_dzialania.sprawdz, Powody::GODZINY_UZYTKOWNIKA);
    }
    // m_zamykanie rusza przy każdej obsłużonej godzinie, także bez czarnego ekranu.
    wywolaj(m_dzialania.uruchomZamykanieEkranu);
    return true;
}
