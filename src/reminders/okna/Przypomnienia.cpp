/*
 * Coordinates reminder checks. A 10-second tick drives the hourly actions, and a single-shot alarm
 * fires at the next timed or postponed event. Results go to one reminder window, created on first
 * need together with its desktop notification. Database reads run on the worker, and tickets drop
 * results from checks or plans that newer ones have overtaken. Changes to user events,
 * postponements and each wake-up replan the alarm.
 */
#include "reminders/okna/Przypomnienia.h"

#include "core/Zegar.h"
#include "db/Konserwacja.h"
#include "events/Magazyn.h"
#include "gui/Obrazek.h"
#include "gui/PracaWTle.h"
#include "reminders/Odkladanie.h"
#include "reminders/Powody.h"
#include "reminders/okna/PowiadomieniePrzypomnien.h"

#include <QScopeGuard>

// m_takt gets five actions: a background step queued with usun_przyp_klik, the chime, the black
// screen, a check with a reason, and starting the screen's closing timer.
Przypomnienia::Przypomnienia(Magazyn& magazyn, QString lupa, Straznik straznik, KomunikatRoku komunikatRoku,
                             Godzinowe godzinowe, std::optional<QDBusConnection> szyna)
    : m_godziny(magazyn.wybraneGodziny, magazyn.oferowaneGodziny, magazyn.sciezki.dane(QStringLiteral("list_godz.dan")),
                magazyn.sciezki.dane(QStringLiteral("combo_godz.dan"))),
      m_magazyn(magazyn), m_lupa(std::move(lupa)), m_szyna(std::move(szyna)), m_straznik(std::move(straznik)),
      m_komunikatRoku(std::move(komunikatRoku)), m_sprawdzanie(magazyn, m_komunikatRoku),
      m_takt(magazyn.zegar, *magazyn.ustawienia, magazyn.wybraneGodziny.wpisy,
             TaktGodzinowy::Dzialania{[this] { zlecKrok(m_magazyn.pracownik, this, usun_przyp_klik, m_straznik); },
                                      std::move(godzinowe.kurant), std::move(godzinowe.czarnyEkran),
                                      [this](const QString& powod) { sprawdz(powod); },
                                      std::move(godzinowe.uruchomZamykanieEkranu)}),
      m_terminy(magazyn.baza) {
    m_zegarTaktu.setObjectName(QStringLiteral("takt"));
    // Ticks every 10 s, and each run goes through the guard.
    m_zegarTaktu.setInterval(10000);
    connect(&m_zegarTaktu, &QTimer::timeout, this, [this] { m_straznik([this] { obsluzTakt(); }); });
    m_zegarTaktu.start();
    m_budzik.setObjectName(QStringLiteral("budzik"));
    // Single-shot; nastawBudzik restarts it for each new term.
    m_budzik.setSingleShot(true);
    connect(&m_budzik, &QTimer::timeout, this, [this] { m_straznik([this] { obudz(); }); });
    // Nowe, zmienione albo usunięte zdarzenie (także z godziną): budzik nastawia się od nowa.
    connect(&magazyn.zmiany, &ZmianyZdarzen::zmienione, this, [this](const ZmianaZdarzen& zmiana) {
        // Only changes that touch user rows replan the alarm.
        if (zmiana.wierszeUzytkownika()) {
            m_straznik([this] { zaplanujTerminy(); });
        }
    });
}

Przypomnienia::~Przypomnienia() = default;

OknoPrzypomnienia& Przypomnienia::komunikat() {
    // Created on first use. The window and the notification come into being together and stay
    // until this object is destroyed.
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
        // Uses the session bus when no bus was passed in.
        m_powiadomienie = std::make_unique<PowiadomieniePrzypomnien>(
            *m_komunikat, *m_magazyn.ustawienia, PowiadomieniePrzypomnien::ikonaProgramu(m_magazyn.sciezki._PATH),
            m_szyna.value_or(QDBusConnection::sessionBus()));
        // "Przypomnij później" z powiadomienia: pierwszy wybór z okna, za 10 minut.
        connect(m_powiadomienie.get(), &PowiadomieniePrzypomnien::przypomnijPozniejZadane, this, [this] {
            emit przypomnijPozniejZadane();
            // The signal goes out first, then the 10-minute postponement runs through the window,
            // which hides it and emits odlozono. No hour dialog appears for this choice.
            m_straznik([this] { komunikat().odlozZa(Odkladanie::Wybor::Za10Minut); });
        });
    }
    return *m_komunikat;
}

void Przypomnienia::sprawdz(const QString& powod) {
    m_sprawdzanie.zdarzenie_kom = powod;
    // The ticket is taken before zacznij, so even a check that stops early makes older pending
    // results stale. Example: if ticket 1 is still running when ticket 2 starts, result 1 is
    // dropped.
    const quint64 bilet = m_bilety.nowy();
    const std::optional<OdczytSprawdzenia> odczyt = m_sprawdzanie.zacznij();
    if (!odczyt) {
        // With nothing to read, an empty result is shown, which hides a window that already
        // exists.
        pokaz(WynikSprawdzenia{});
        return;
    }
    // Sprawdzenie czyta całą tabelę: na dużej bazie dłużej niż klatka obrazu, więc w tle. Wynik starszy
    // niż późniejsze sprawdzenie przepada.
    const KomunikatyRoku komunikaty;
    const Zegar& zegar = m_magazyn.zegar;
    m_magazyn.pracownik.zlec<WynikSprawdzenia>(
        this,
        [odczyt = *odczyt, &zegar, zbieraj = komunikaty.zbieraj()](Baza& baza) {
            return odczyt.wykonaj(baza, zegar, zbieraj);
        },
        [this, bilet, komunikaty](WynikSprawdzenia& wynik) {
            // Year messages gathered on the worker are shown whether the result is current or
            // stale.
            komunikaty.pokaz(m_komunikatRoku);
            if (m_bilety.aktualny(bilet)) {
                pokaz(wynik);
            }
        },
        [this, komunikaty](std::exception_ptr blad) {
            komunikaty.pokaz(m_komunikatRoku);
            bladDo(m_straznik)(blad);
        });
}

void Przypomnienia::pokaz(const WynikSprawdzenia& wynik) {
    if (m_komunikat) {
        m_komunikat->pokazWynik(wynik);
        // An existing window refreshes the check box after each result, because the check may have
        // changed the saved flag.
        m_komunikat->odswiezCisze();
    } else if (wynik.pokaz) {
        // Bez okna nie ma czego chować ani odświeżać: okno powstaje, gdy jest co pokazać.
        komunikat().pokazWynik(wynik);
    }
    // Emitted for every result that reaches here, shown or not.
    emit sprawdzono();
}

void Przypomnienia::sprawdzNaZadanie() {
    m_sprawdzanie.kliknieto = true;
    // The flag is true only during the synchronous part of sprawdz, and the guard clears it even
    // if sprawdz throws.
    const auto koniec = qScopeGuard([this] { m_sprawdzanie.kliknieto = false; });
    sprawdz(Powody::KLIKNIETO);
}

void Przypomnienia::obsluzTakt() {
    m_takt.obsluzTakt();
    // Budzik liczy czas od nastawienia: skok zegara, uśpienie albo nowy dzień łapie takt,
    // bez zaglądania do bazy.
    const QDateTime teraz = m_magazyn.zegar.teraz();
    // A new date replans. Otherwise, a term that is already reached calls obudz directly, covering
    // an alarm that did not fire on time.
    if (teraz.date() != m_dzienPlanu) {
        zaplanujTerminy();
    } else if (m_nastepnyTermin && teraz >= *m_nastepnyTermin) {
        obudz();
    }
}

void Przypomnienia::zaplanujTerminy() {
    const OdczytTerminow odczyt = OdczytTerminow::zMagazynu(m_magazyn);
    // The day is recorded at once, so later ticks on the same day do not replan while the query is
    // still running.
    m_dzienPlanu = odczyt.teraz.date();
    const quint64 bilet = m_biletyPlanu.nowy();
    // Dzisiejsze zdarzenia z godziną to zapytanie o całą tabelę: w tle.
    m_magazyn.pracownik.zlec<std::optional<QDateTime>>(
        this, [odczyt](Baza& baza) { return TerminyPrzypomnien(baza).najblizszy(odczyt); },
        [this, bilet](std::optional<QDateTime>& najblizszy) {
            // Only the newest plan sets the alarm.
            if (m_biletyPlanu.aktualny(bilet)) {
                nastawBudzik(najblizszy);
            }
        },
        bladDo(m_straznik));
}

void Przypomnienia::nastawBudzik(const std::optional<QDateTime>& kiedy) {
    m_nastepnyTermin = kiedy;
    if (!m_nastepnyTermin) {
        m_budzik.stop();
    } else {
        // Najdalej do północy: nowy dzień przynosi nowe zdarzenia z godziną.
        const QDateTime teraz = m_magazyn.zegar.teraz();
        // Example: at 23:50, with the next term at 08:00 tomorrow, the alarm is set for midnight,
        // 600 000 ms away.
        const QDateTime polnoc(teraz.date().addDays(1), QTime(0, 0));
        const qint64 ms = teraz.msecsTo(qMin(*m_nastepnyTermin, polnoc));
        // Clamped to 0 through 24 h so it fits an int. A term already past gives 0 and fires at
        // once.
        m_budzik.start(static_cast<int>(qBound<qint64>(0, ms, 24LL * 60 * 60 * 1000)));
    }
    // Emitted after every setting, including when the alarm is stopped.
    emit zaplanowano();
}

void Przypomnienia::obudz() {
    // Budzik nie dzwoni drugi raz, zanim praca w tle nie zbierze tego, co przyszło.
    m_nastepnyTermin.reset();
    m_budzik.stop();
    const OdczytTerminow odczyt = OdczytTerminow::zMagazynu(m_magazyn);
    m_magazyn.pracownik.zlec<TerminyPrzypomnien::Wymagalne>(
        this, [odczyt](Baza& baza) { return TerminyPrzypomnien(baza).zbierz(odczyt); },
        [this](TerminyPrzypomnien::Wymagalne& wymagalne) {
            // An empty hour marks postponed events; otherwise the reason names the hour.
            const QString powod = wymagalne.godzina.isEmpty() ? Powody::ODLOZONE : Powody::oGodzinie(wymagalne.godzina);
            const WynikSprawdzenia wynik = m_sprawdzanie.wybrane(wymagalne.zdarzenia, powod);
            // A result with nothing to show leaves the window as it is.
            if (wynik.pokaz) {
                komunikat().pokazWynik(wynik);
            }
            // Each wake-up replans, which sets m_nastepnyTermin and the alarm again.
            zaplanujTerminy();
        },
        bladDo(m_straznik));
}
