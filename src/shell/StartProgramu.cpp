#include "shell/StartProgramu.h"

#include "calendar/PochodneRoku.h"
#include "calendar/okna/StronaKalendarz.h"
#include "core/Zegar.h"
#include "db/Konserwacja.h"
#include "events/Magazyn.h"
#include "gui/Kontekst.h"
#include "gui/PracaWTle.h"
#include "gui/Pulpit.h"
#include "gui/Straznik.h"
#include "gui/Wiadomosci.h"
#include "reminders/Powody.h"
#include "shell/OknoGlowne.h"
#include "shell/PrzelacznikiStartowe.h"

#include <QEvent>
#include <utility>

StartProgramu::StartProgramu(Kontekst& kontekst, OknoGlowne& okno, QObject* rodzic)
    : QObject(rodzic), m_kontekst(kontekst), m_okno(okno), m_sprawdzenieStartowe(this) {
    m_sprawdzenieStartowe.setObjectName(QStringLiteral("sprawdzenieStartowe"));
    m_sprawdzenieStartowe.setSingleShot(true);
    m_sprawdzenieStartowe.setInterval(10000);
    connect(&m_sprawdzenieStartowe, &QTimer::timeout, this,
            strzezony(kontekst.wiadomosci, [this] { emit sprawdzenie(m_powod); }));
    okno.installEventFilter(this);
}

void StartProgramu::uruchom(const QString& pierwszyParametr) {
    // Uchwyt okna musi istnieć od początku: także przy starcie ukrytym śledzimy skalę ekranu.
    m_okno.winId();
    Magazyn& m = m_kontekst.magazyn;
    Ustawienia& u = *m.ustawienia;
    zastosujPrzelaczniki(u, m_kontekst.autostart, m_kontekst.wiadomosci);
    if (!m_okno.ikonaTackiWczytana()) {
        // Program działa dalej; ikona zasobnika będzie pusta.
        pokazIZapiszBlad(
            m_kontekst.wiadomosci,
            QStringLiteral("Nie można wczytać ikony „%1”.").arg(m.sciezki.program(QStringLiteral("icons/logo.ico"))));
    }
    m_okno.zatrzymajPrzyZamknieciu();

    const bool ukryj = pierwszyParametr.contains(QStringLiteral("ukryj"));
    m_ukryty = ukryj && u.stStartUkryj;
    m_powitanie = m.pierwszyStart && !ukryj;

    if (m_ukryty && m_kontekst.pulpit.jestZasobnik()) {
        // Okna nie widać: kalendarz powstanie przy pierwszym pokazaniu, a wiersze pochodne roku,
        // które czyta sprawdzenie przypomnień, przelicza się już teraz, jak przy starcie z oknem.
        przeliczRokBezStrony();
    } else {
        // Dzisiejszy miesiąc z tego, co już jest w bazie (jeden odczyt); porządki i przeliczenie roku
        // zaraz po pierwszym malowaniu (zwykle niczego nie zmieniają, a na dużej bazie trwają dłużej niż
        // całe malowanie). Zminimalizowane okno może się nie malować wcale: wtedy od razu.
        m_okno.przelacz<StronaKalendarz>()->ustawNaDzisiaj();
        m_dokonczPoMalowaniu = !m_ukryty;
    }

    m_powod.clear();
    if (ukryj && u.stSprStart) {
        m_powod = Powody::START;
        m_sprawdzenieStartowe.start();
    }

    if (!m_dokonczPoMalowaniu) {
        // Po pokazaniu (pokazPoStarcie): porządki idą w tle, a pętla w tym czasie odpowiada już innym,
        // więc okno ma być wtedy w swoim stanie po starcie.
        QTimer::singleShot(0, this, [this] { dokonczStart(); });
    }
}

// Porządki w bazie i przeliczenie roku pokazanego kalendarza. Start czytał przy tym całą tabelę:
// pamięć podręczna bazy wraca potem do systemu, bo program zwykle czeka godzinami w zasobniku.
void StartProgramu::dokonczStart() {
    Magazyn& m = m_kontekst.magazyn;
    const Straznik s = straznik(m_kontekst.wiadomosci);
    // Każdy krok to przegląd całej tabeli: w tle, a okno już pokazane maluje się dalej i przyjmuje kliknięcia.
    zlecKrok(m.pracownik, this, usun_przyp_klik, s);
    zlecKrok(m.pracownik, this, konserwacjaStartowa, s, [this] {
        if (StronaKalendarz* kalendarz = m_okno.zbudowana<StronaKalendarz>()) {
            kalendarz->przeliczRok();
        }
        // Start kończy się razem z ostatnią pracą, którą zlecił (i tym, co w tym czasie zlecono).
        m_kontekst.magazyn.pracownik.poBezczynnosci(this, [this] {
            m_kontekst.magazyn.baza.oddajPamiec();
            emit startDokonczony();
        });
    });
}

void StartProgramu::pokazPoStarcie() {
    if (!m_ukryty) {
        m_okno.show();
    } else if (m_kontekst.pulpit.jestZasobnik()) {
        m_okno.pokazTacke();
    } else {
        // Bez zasobnika ukryte okno nie miałoby jak wrócić: zostaje zminimalizowane.
        m_okno.showMinimized();
    }
}

void StartProgramu::przeliczRokBezStrony() {
    Wiadomosci& w = m_kontekst.wiadomosci;
    const int rok = m_kontekst.zegar.dzis().year();
    const Zegar& zegar = m_kontekst.zegar;
    const KomunikatyRoku komunikaty;
    const KomunikatRoku pokaz = [&w](const QString& tekst) {
        w.WiadomoscOK(QStringLiteral("Kalendarz & Notulnik"), tekst);
    };
    m_kontekst.magazyn.pracownik.zlec(
        this,
        [rok, &zegar, zbieraj = komunikaty.zbieraj()](Baza& baza) {
            Zdarzenia zdarzenia(baza);
            PochodneRoku(zdarzenia, zegar, zbieraj).przelicz(rok);
        },
        [komunikaty, pokaz, &w](std::exception_ptr blad) {
            komunikaty.pokaz(pokaz);
            if (blad) {
                bladDo(straznik(w))(blad);
            }
        });
}

bool StartProgramu::eventFilter(QObject* obiekt, QEvent* e) {
    if (obiekt == &m_okno && e->type() == QEvent::Paint && !m_malowane) {
        m_malowane = true;
        // Jedno malowanie wystarczy: program czeka potem godzinami, filtr nie musi oglądać każdego zdarzenia okna.
        m_okno.removeEventFilter(this);
        // Malowanie dzieci i wysłanie obrazu kończą się przed następnym obrotem pętli.
        QTimer::singleShot(0, this, [this] {
            emit namalowane();
            if (std::exchange(m_dokonczPoMalowaniu, false)) {
                dokonczStart();
            }
        });
    }
    return false;
}

void StartProgramu::poWznowieniu() {
    // Sprawdzenie idzie do tego samego wątku bazy, więc zawsze po porządkach.
    zlecKrok(m_kontekst.magazyn.pracownik, this, usun_przyp_klik, straznik(m_kontekst.wiadomosci));
    if (m_kontekst.magazyn.ustawienia->stSprWznowienie) {
        m_powod = Powody::WZNOWIENIE;
        emit sprawdzenie(m_powod);
    }
}
