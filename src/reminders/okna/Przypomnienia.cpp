#include "reminders/okna/Przypomnienia.h"

#include "reminders/Powody.h"
#include "store/Konserwacja.h"
#include "store/Magazyn.h"

#include <QScopeGuard>

Przypomnienia::Przypomnienia(Magazyn& magazyn, const QPixmap& lupa, Straznik straznik, KomunikatRoku komunikatRoku,
                             Godzinowe godzinowe)
    : komunikat(*magazyn.ustawienia, magazyn.zegar, lupa),
      godziny(magazyn.wybraneGodziny, magazyn.oferowaneGodziny, magazyn.sciezki.dane(QStringLiteral("list_godz.dan")),
              magazyn.sciezki.dane(QStringLiteral("combo_godz.dan"))),
      m_magazyn(magazyn), m_straznik(std::move(straznik)), m_sprawdzanie(magazyn, std::move(komunikatRoku)),
      m_takt(magazyn.zegar, *magazyn.ustawienia, magazyn.wybraneGodziny.wpisy,
             TaktGodzinowy::Dzialania{[this] { usun_przyp_klik(m_magazyn.baza); }, std::move(godzinowe.kurant),
                                      std::move(godzinowe.czarnyEkran),
                                      [this](const QString& powod) { sprawdz(powod); },
                                      std::move(godzinowe.uruchomTimer2)}) {
    komunikat.ustawStraznika(m_straznik);
    Timer3.setInterval(10000);
    connect(&Timer3, &QTimer::timeout, this, [this] { m_straznik([this] { Timer1Timer(); }); });
    Timer3.start();
}

void Przypomnienia::sprawdz(const QString& zdarzenie_kom) {
    m_sprawdzanie.zdarzenie_kom = zdarzenie_kom;
    komunikat.SprawdzClick(m_sprawdzanie);
}

void Przypomnienia::Sprawdz2Click() {
    m_sprawdzanie.kliknieto = true;
    const auto koniec = qScopeGuard([this] { m_sprawdzanie.kliknieto = false; });
    sprawdz(Powody::KLIKNIETO);
}

void Przypomnienia::Timer1Timer() {
    m_takt.Timer1Timer();
}
