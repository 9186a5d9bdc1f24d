#include "reminders/okna/Przypomnienia.h"

#include "db/Konserwacja.h"
#include "events/Magazyn.h"
#include "gui/Obrazek.h"
#include "reminders/Powody.h"
#include "reminders/okna/PowiadomieniePrzypomnien.h"

#include <QScopeGuard>

Przypomnienia::Przypomnienia(Magazyn& magazyn, QString lupa, Straznik straznik, KomunikatRoku komunikatRoku,
                             Godzinowe godzinowe, std::optional<QDBusConnection> szyna)
    : m_godziny(magazyn.wybraneGodziny, magazyn.oferowaneGodziny, magazyn.sciezki.dane(QStringLiteral("list_godz.dan")),
                magazyn.sciezki.dane(QStringLiteral("combo_godz.dan"))),
      m_magazyn(magazyn), m_lupa(std::move(lupa)), m_szyna(std::move(szyna)), m_straznik(std::move(straznik)),
      m_sprawdzanie(magazyn, std::move(komunikatRoku)),
      m_takt(magazyn.zegar, *magazyn.ustawienia, magazyn.wybraneGodziny.wpisy,
             TaktGodzinowy::Dzialania{[this] { usun_przyp_klik(m_magazyn.zapytania); }, std::move(godzinowe.kurant),
                                      std::move(godzinowe.czarnyEkran),
                                      [this](const QString& powod) { sprawdz(powod); },
                                      std::move(godzinowe.uruchomZamykanieEkranu)}) {
    m_zegarTaktu.setObjectName(QStringLiteral("takt"));
    m_zegarTaktu.setInterval(10000);
    connect(&m_zegarTaktu, &QTimer::timeout, this, [this] { m_straznik([this] { obsluzTakt(); }); });
    m_zegarTaktu.start();
}

Przypomnienia::~Przypomnienia() = default;

OknoPrzypomnienia& Przypomnienia::komunikat() {
    if (!m_komunikat) {
        m_komunikat =
            std::make_unique<OknoPrzypomnienia>(*m_magazyn.ustawienia, m_magazyn.zegar, Obrazek::wczytaj(m_lupa));
        m_komunikat->ustawStraznika(m_straznik);
        connect(m_komunikat.get(), &OknoPrzypomnienia::pokazZdarzenie, this, &Przypomnienia::pokazZdarzenie);
        m_powiadomienie = std::make_unique<PowiadomieniePrzypomnien>(
            *m_komunikat, *m_magazyn.ustawienia, PowiadomieniePrzypomnien::ikonaProgramu(m_magazyn.sciezki._PATH),
            m_szyna.value_or(QDBusConnection::sessionBus()));
        connect(m_powiadomienie.get(), &PowiadomieniePrzypomnien::przypomnijPozniejZadane, this,
                &Przypomnienia::przypomnijPozniejZadane);
    }
    return *m_komunikat;
}

void Przypomnienia::sprawdz(const QString& powod) {
    m_sprawdzanie.zdarzenie_kom = powod;
    if (m_komunikat) {
        m_komunikat->sprawdzTeraz(m_sprawdzanie);
        return;
    }
    // Bez okna nie ma czego chować ani odświeżać: okno powstaje, gdy jest co pokazać.
    const WynikSprawdzenia wynik = m_sprawdzanie.sprawdzTeraz();
    if (wynik.pokaz) {
        komunikat().pokazWynik(wynik);
    }
}

void Przypomnienia::sprawdzNaZadanie() {
    m_sprawdzanie.kliknieto = true;
    const auto koniec = qScopeGuard([this] { m_sprawdzanie.kliknieto = false; });
    sprawdz(Powody::KLIKNIETO);
}

void Przypomnienia::obsluzTakt() {
    m_takt.obsluzTakt();
}
