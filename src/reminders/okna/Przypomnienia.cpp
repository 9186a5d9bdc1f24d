#include "reminders/okna/Przypomnienia.h"

#include "core/Zegar.h"
#include "db/Konserwacja.h"
#include "events/Magazyn.h"
#include "gui/Obrazek.h"
#include "reminders/Odkladanie.h"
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
             TaktGodzinowy::Dzialania{[this] { wTle(m_magazyn.baza, usun_przyp_klik); }, std::move(godzinowe.kurant),
                                      std::move(godzinowe.czarnyEkran),
                                      [this](const QString& powod) { sprawdz(powod); },
                                      std::move(godzinowe.uruchomZamykanieEkranu)}),
      m_terminy(magazyn) {
    // Sprawdzenie czyta całą tabelę: na dużej bazie dłużej niż klatka obrazu, więc w tle.
    m_sprawdzanie.wykonawca = [](Baza& baza, const PracaNaBazie& praca) { wTle(baza, praca); };
    m_zegarTaktu.setObjectName(QStringLiteral("takt"));
    m_zegarTaktu.setInterval(10000);
    connect(&m_zegarTaktu, &QTimer::timeout, this, [this] { m_straznik([this] { obsluzTakt(); }); });
    m_zegarTaktu.start();
    m_budzik.setObjectName(QStringLiteral("budzik"));
    m_budzik.setSingleShot(true);
    connect(&m_budzik, &QTimer::timeout, this, [this] { m_straznik([this] { obudz(); }); });
}

Przypomnienia::~Przypomnienia() = default;

OknoPrzypomnienia& Przypomnienia::komunikat() {
    if (!m_komunikat) {
        m_komunikat =
            std::make_unique<OknoPrzypomnienia>(*m_magazyn.ustawienia, m_magazyn.zegar, Obrazek::wczytaj(m_lupa));
        m_komunikat->ustawStraznika(m_straznik);
        connect(m_komunikat.get(), &OknoPrzypomnienia::pokazZdarzenie, this, &Przypomnienia::pokazZdarzenie);
        connect(m_komunikat.get(), &OknoPrzypomnienia::odlozono, this,
                [this](const QDateTime& kiedy, const QList<qint64>& zdarzenia) {
                    m_straznik([&] {
                        m_terminy.odloz(kiedy, zdarzenia);
                        zaplanujTerminy();
                    });
                });
        m_powiadomienie = std::make_unique<PowiadomieniePrzypomnien>(
            *m_komunikat, *m_magazyn.ustawienia, PowiadomieniePrzypomnien::ikonaProgramu(m_magazyn.sciezki._PATH),
            m_szyna.value_or(QDBusConnection::sessionBus()));
        // "Przypomnij później" z powiadomienia: pierwszy wybór z okna, za 10 minut.
        connect(m_powiadomienie.get(), &PowiadomieniePrzypomnien::przypomnijPozniejZadane, this, [this] {
            emit przypomnijPozniejZadane();
            m_straznik([this] { komunikat().odlozZa(Odkladanie::Wybor::Za10Minut); });
        });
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
    // Budzik liczy czas od nastawienia: skok zegara, uśpienie albo nowy dzień łapie takt,
    // bez zaglądania do bazy.
    const QDateTime teraz = m_magazyn.zegar.teraz();
    if (teraz.date() != m_dzienPlanu) {
        zaplanujTerminy();
    } else if (m_nastepnyTermin && teraz >= *m_nastepnyTermin) {
        obudz();
    }
}

void Przypomnienia::zaplanujTerminy() {
    const QDateTime teraz = m_magazyn.zegar.teraz();
    m_dzienPlanu = teraz.date();
    m_nastepnyTermin = m_terminy.najblizszy();
    if (!m_nastepnyTermin) {
        m_budzik.stop();
        return;
    }
    // Najdalej do północy: nowy dzień przynosi nowe zdarzenia z godziną.
    const QDateTime polnoc(teraz.date().addDays(1), QTime(0, 0));
    const qint64 ms = teraz.msecsTo(qMin(*m_nastepnyTermin, polnoc));
    m_budzik.start(static_cast<int>(qBound<qint64>(0, ms, 24LL * 60 * 60 * 1000)));
}

void Przypomnienia::obudz() {
    const TerminyPrzypomnien::Wymagalne wymagalne = m_terminy.zbierz();
    const QString powod = wymagalne.godzina.isEmpty() ? Powody::ODLOZONE : Powody::oGodzinie(wymagalne.godzina);
    const WynikSprawdzenia wynik = m_sprawdzanie.wybrane(wymagalne.zdarzenia, powod);
    if (wynik.pokaz) {
        komunikat().pokazWynik(wynik);
    }
    zaplanujTerminy();
}
