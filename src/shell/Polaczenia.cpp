#include "shell/Polaczenia.h"

#include "backup/okna/StronaKopia.h"
#include "calendar/okna/StronaImieniny.h"
#include "calendar/okna/StronaKalendarz.h"
#include "core/Zegar.h"
#include "events/Magazyn.h"
#include "events/okna/OknoEdytora.h"
#include "events/okna/OknoSzczegolow.h"
#include "events/okna/OknoSzybkichOpisow.h"
#include "events/okna/Usuwanie.h"
#include "exchange/okna/OknoPodgladuImportu.h"
#include "exchange/okna/SekcjaWymiany.h"
#include "gui/Kontekst.h"
#include "gui/Obrazek.h"
#include "gui/Straznik.h"
#include "gui/Wiadomosci.h"
#include "list/okna/StronaLista.h"
#include "reminders/okna/Kurant.h"
#include "reminders/okna/OknoCzarnegoEkranu.h"
#include "reminders/okna/PanelCzarnegoEkranu.h"
#include "reminders/okna/PanelPrzypomnien.h"
#include "reminders/okna/Przypomnienia.h"
#include "reminders/okna/SygnalGodzinowy.h"
#include "settings/okna/StronaUstawienia.h"
#include "shell/ObserwatorEkranu.h"
#include "shell/OknoGlowne.h"
#include "shell/PoleceniaProgramu.h"
#include "shell/StartProgramu.h"
#include "shell/StronaInfo.h"
#include "shell/Zasilanie.h"
#include "update/Aktualizacja.h"
#include "update/okna/OknoAktualizacji.h"

#include <QCoreApplication>

Polaczenia::Polaczenia(Kontekst& kontekst, OknoGlowne& okno, PoleceniaProgramu& polecenia, Zasilanie& zasilanie)
    : m_kontekst(kontekst), m_okno(okno), m_polecenia(polecenia), m_zasilanie(zasilanie) {}

Polaczenia::~Polaczenia() = default;

void Polaczenia::polacz() {
    program();
    przypomnienia();
    edytor();
    szczegoly();
    kopia();
    imieniny();
    aktualizacja();
    // Strony na końcu: ich zadania trafiają do okien zbudowanych wyżej.
    kalendarz();
    lista();
}

// Okno główne i polecenia całego programu: zakończenie, kasowanie, ponowny start, deinstalator.
void Polaczenia::program() {
    Wiadomosci& w = m_kontekst.wiadomosci;
    OknoGlowne& okno = m_okno;
    PoleceniaProgramu& polecenia = m_polecenia;
    QCoreApplication* aplikacja = QCoreApplication::instance();
    okno.przyStronie<StronaUstawienia>([&okno, &polecenia, &w](StronaUstawienia& u) {
        QObject::connect(&u, &StronaUstawienia::zakonczZadanie, &okno, [&okno] { okno.zakonczProgram(); });
        QObject::connect(&u, &StronaUstawienia::usunWszystkoZadanie, &polecenia,
                         strzezony(w, [&polecenia] { polecenia.usunWszystko(); }));
    });
    QObject::connect(
        &okno, &OknoGlowne::zakonczenie, aplikacja, [this] { zakoncz(); }, Qt::QueuedConnection);
    okno.przyStronie<StronaInfo>([&polecenia, &w](StronaInfo& info) {
        QObject::connect(&info, &StronaInfo::odinstaluj, &polecenia,
                         strzezony(w, [&polecenia] { polecenia.odinstaluj(); }));
    });
    QObject::connect(
        &polecenia, &PoleceniaProgramu::zakonczProgram, aplikacja, [this] { zakoncz(); }, Qt::QueuedConnection);
    QObject::connect(&okno, &OknoGlowne::importZadany, &okno, [this] { importujZWyboru(); });
    // Powrót z zasobnika pokazuje w kalendarzu dzisiejszy dzień (kalendarz jest już wtedy otwarty).
    okno.przyStronie<StronaKalendarz>([&okno](StronaKalendarz& k) {
        QObject::connect(&okno, &OknoGlowne::naDzisiajZadanie, &k, &StronaKalendarz::ustawNaDzisiaj);
    });
}

// Koniec na polecenie (zasada zamykania, ponowne uruchomienie, nowa kopia) wychodzi z pętli bez pytania
// okien: quit() najpierw próbuje je zamknąć, a okno główne chowa się wtedy do zasobnika i anuluje wyjście.
void Polaczenia::zakoncz() {
    m_okno.pozwolZakonczyc();
    QCoreApplication::exit(0);
}

// Okno przypomnień powstaje zaraz po oknie głównym, razem z wyzwalaczami sprawdzenia;
// czarny ekran i kurant co godzinę, odtwarzacz kurantu dopiero przy pierwszym dźwięku.
void Polaczenia::przypomnienia() {
    Magazyn& magazyn = m_kontekst.magazyn;
    Wiadomosci& w = m_kontekst.wiadomosci;
    m_czarny = std::make_unique<OknoCzarnegoEkranu>();
    m_kurant = std::make_unique<Kurant>(magazyn.sciezki);
    m_przypomnienia = std::make_unique<Przypomnienia>(
        magazyn, magazyn.sciezki.program(QStringLiteral("icons/lupa.png")), straznik(w),
        [&w](const QString& tekst) { w.WiadomoscOK(QStringLiteral("Kalendarz & Notulnik"), tekst); },
        sygnalGodzinowy(*m_czarny, *m_kurant, m_kontekst.zegar));
    m_okno.przyStronie<StronaUstawienia>([this, &magazyn, &w](StronaUstawienia& u) {
        auto* panelPrzypomnien = new PanelPrzypomnien(*m_przypomnienia, *magazyn.ustawienia);
        u.dodajGrupe(panelPrzypomnien);
        QObject::connect(&u, &StronaUstawienia::otwarta, panelPrzypomnien, &PanelPrzypomnien::otworz);
        u.dodajGrupe(new PanelCzarnegoEkranu(*magazyn.ustawienia, *m_czarny, *m_kurant, m_kontekst.zegar, straznik(w)));
    });
}

void Polaczenia::sprawdzPrzypomnienia(const QString& powod) {
    ++m_sprawdzenia;
    m_ostatniPowod = powod;
    strzez(m_kontekst.wiadomosci, [&] { m_przypomnienia->sprawdz(powod); });
    // Sprawdzenie w zasobniku czyta całą tabelę; do następnego program tylko czeka.
    if (!m_okno.isVisible()) {
        m_kontekst.magazyn.baza.oddajPamiec();
    }
}

// Sprawdzenia przypomnień ze startu i po wznowieniu; wznowienie obsługuje start, gdy już jest gotowy.
// Okno na ekranie o innej skali: ponowny start programu.
void Polaczenia::start(StartProgramu& start, ObserwatorEkranu& ekran) {
    Wiadomosci& w = m_kontekst.wiadomosci;
    QObject::connect(&start, &StartProgramu::sprawdzenie,
                     [this](const QString& powod) { sprawdzPrzypomnienia(powod); });
    QObject::connect(&start, &StartProgramu::startDokonczony, &m_zasilanie, &Zasilanie::podlacz);
    // Po starcie: co minęło dziś niepokazane, przychodzi zaraz, reszta o swojej chwili.
    QObject::connect(&start, &StartProgramu::startDokonczony, m_przypomnienia.get(),
                     strzezony(w, [this] { m_przypomnienia->zaplanujTerminy(); }));
    // Po wznowieniu także to, co przyszło w czasie uśpienia (z godziną albo odłożone).
    QObject::connect(
        &m_zasilanie, &Zasilanie::wznowienie, &start,
        [this, &start, &w] {
            strzez(w, [&] { start.poWznowieniu(); });
            strzez(w, [&] { m_przypomnienia->zaplanujTerminy(); });
        },
        Qt::QueuedConnection);
    QObject::connect(&ekran, &ObserwatorEkranu::zmianaSkali, &m_polecenia,
                     strzezony(w, [this] { m_polecenia.resetujProgram(); }));
}

// Strona "Kalendarz": zadania dodania, pokazania, edycji i usunięcia zdarzenia.
void Polaczenia::kalendarz() {
    Wiadomosci& w = m_kontekst.wiadomosci;
    m_okno.przyStronie<StronaKalendarz>([this, &w](StronaKalendarz& k) {
        StronaKalendarz* kalendarz = &k;
        // Przełączniki "Pokazuj w kalendarzu" od razu zmieniają pokazany miesiąc i dzień.
        m_okno.przyStronie<StronaUstawienia>([kalendarz](StronaUstawienia& u) {
            QObject::connect(&u, &StronaUstawienia::pokazywanieWKalendarzuZmienione, kalendarz, [kalendarz] {
                kalendarz->odswiezZnaczniki();
                kalendarz->odswiezDzien();
            });
        });
        QObject::connect(kalendarz, &StronaKalendarz::pokazZadanie, kalendarz,
                         [this, &w](qint64 id) { strzez(w, [&] { pokazOkno().pokaz(id); }); });
        QObject::connect(kalendarz, &StronaKalendarz::dodajZadanie, kalendarz, [this, kalendarz, &w] {
            strzez(w, [&] { edytorOkno().otworzDodaj(kalendarz->wybranyDzien(), kalendarz); });
        });
        QObject::connect(kalendarz, &StronaKalendarz::edytujZadanie, kalendarz, [this, kalendarz, &w](qint64 id) {
            strzez(w, [&] { edytorOkno().otworzEdycje(id, kalendarz->rok(), kalendarz); });
        });
        QObject::connect(kalendarz, &StronaKalendarz::usunZadanie, kalendarz,
                         [this, kalendarz, &w](qint64 id) { strzez(w, [&] { m_usuwanie->usun(id, kalendarz); }); });
    });
}

// Strona "Lista": te same zadania co w kalendarzu.
void Polaczenia::lista() {
    Wiadomosci& w = m_kontekst.wiadomosci;
    m_okno.przyStronie<StronaLista>([this, &w](StronaLista& l) {
        StronaLista* lista = &l;
        QObject::connect(lista, &StronaLista::pokazZadanie, lista,
                         [this, &w](qint64 id) { strzez(w, [&] { pokazOkno().pokaz(id); }); });
        QObject::connect(lista, &StronaLista::dodajZadanie, lista,
                         [this, lista, &w] { strzez(w, [&] { edytorOkno().otworzDodaj(QDate(), lista); }); });
        QObject::connect(lista, &StronaLista::edytujZadanie, lista, [this, lista, &w](qint64 id) {
            strzez(w, [&] { edytorOkno().otworzEdycje(id, rokKalendarza(), lista); });
        });
        QObject::connect(lista, &StronaLista::usunZadanie, lista,
                         [this, lista, &w](qint64 id) { strzez(w, [&] { m_usuwanie->usun(id, lista); }); });
    });
}

OknoPodgladuImportu& Polaczenia::oknoImportu() {
    if (!m_oknoImportu) {
        m_oknoImportu = std::make_unique<OknoPodgladuImportu>(m_kontekst);
    }
    return *m_oknoImportu;
}

void Polaczenia::importuj(const QString& plik) {
    strzez(m_kontekst.wiadomosci, [&] { oknoImportu().otworz(plik); });
}

void Polaczenia::importujZWyboru() {
    strzez(m_kontekst.wiadomosci, [&] { oknoImportu().otworzZWyboru(); });
}

int Polaczenia::rokKalendarza() const {
    const StronaKalendarz* kalendarz = m_okno.zbudowana<StronaKalendarz>();
    return kalendarz != nullptr ? kalendarz->rok() : m_kontekst.zegar.dzis().year();
}

// Edytor zdarzenia i okno szybkich opisów powstają przy pierwszym użyciu; okno opisów po edytorze,
// bo od razu wypełnia jego listę opisów (przycisk obok opisu i reakcja po zapisie łączą się w jego
// konstruktorze). Zapis ogłasza się sam: strony i budzik słuchają zmian zdarzeń.
OknoEdytora& Polaczenia::edytorOkno() {
    if (!m_edytor) {
        m_edytor = std::make_unique<OknoEdytora>(m_kontekst);
        m_opisy = std::make_unique<OknoSzybkichOpisow>(m_kontekst, *m_edytor);
    }
    return *m_edytor;
}

void Polaczenia::edytor() {
    m_okno.przyStronie<StronaUstawienia>([this](StronaUstawienia& u) {
        QObject::connect(&u, &StronaUstawienia::szybkieOpisyZadanie, &u, strzezony(m_kontekst.wiadomosci, [this] {
            edytorOkno();
            m_opisy->otworzZUstawien();
        }));
    });
}

OknoSzczegolow& Polaczenia::pokazOkno() {
    if (!m_pokazForm) {
        m_pokazForm = std::make_unique<OknoSzczegolow>(m_kontekst);
    }
    return *m_pokazForm;
}

// Okno szczegółów zdarzenia (przy pierwszym użyciu), także z lupy okna przypomnień, i usuwanie zdarzeń.
void Polaczenia::szczegoly() {
    Wiadomosci& w = m_kontekst.wiadomosci;
    QObject::connect(m_przypomnienia.get(), &Przypomnienia::pokazZdarzenie, m_przypomnienia.get(),
                     [this, &w](qint64 id) { strzez(w, [&] { pokazOkno().pokaz(id); }); });
    // Powtórzenia przebudowują się od roku pokazanego w kalendarzu.
    m_usuwanie = std::make_unique<Usuwanie>(m_kontekst, [this] { return rokKalendarza(); });
}

// Strona "Kopia zapasowa": po imporcie i na "Zresetuj aplikację" ponowny start programu.
void Polaczenia::kopia() {
    Wiadomosci& w = m_kontekst.wiadomosci;
    PoleceniaProgramu& polecenia = m_polecenia;
    m_okno.przyStronie<StronaKopia>([this, &polecenia, &w](StronaKopia& k) {
        QObject::connect(&k, &StronaKopia::zaimportowano, &polecenia,
                         strzezony(w, [&polecenia] { polecenia.resetujProgram(); }));
        QObject::connect(&k, &StronaKopia::resetZadanie, &polecenia,
                         strzezony(w, [&polecenia] { polecenia.resetujProgram(); }));
        // Sekcja wymiany siedzi na stronie kopii: jej import to ten sam podgląd co z zasobnika.
        if (auto* wymiana = k.findChild<SekcjaWymiany*>()) {
            QObject::connect(wymiana, &SekcjaWymiany::importZadany, &k, [this] { importujZWyboru(); });
        }
    });
}

// Strona "Imieniny": dodanie imienin jako zdarzenia w edytorze; wyszukiwarka idzie za bazą wybraną
// w ustawieniach (strona otwarta później sama czyta bazę z ustawień).
void Polaczenia::imieniny() {
    Wiadomosci& w = m_kontekst.wiadomosci;
    m_okno.przyStronie<StronaImieniny>([this, &w](StronaImieniny& strona) {
        m_okno.przyStronie<StronaUstawienia>([&strona](StronaUstawienia& u) {
            QObject::connect(&u, &StronaUstawienia::bazaImieninWybrana, &strona, &StronaImieniny::ustawBaze);
        });
        QObject::connect(&strona, &StronaImieniny::dodajImieninyZadanie, &strona,
                         [this, &w](int miesiac, int dzien, const QString& imie) {
                             strzez(w, [&] { edytorOkno().otworzImieniny(miesiac, dzien, imie); });
                         });
    });
}

// Sprawdzanie aktualizacji: z "O programie" i ze strony "Ustawienia". Okno powstaje przy pierwszym
// sprawdzeniu, ukryte, i potem już zostaje.
OknoAktualizacji& Polaczenia::oknoAktualizacji() {
    if (!m_formAkt) {
        const Sciezki& sciezki = m_kontekst.magazyn.sciezki;
        m_aktualizacja = std::make_unique<Aktualizacja>(KonfiguracjaAktualizacji::zBudowy(sciezki));
        m_formAkt =
            std::make_unique<OknoAktualizacji>(*m_aktualizacja, m_kontekst.wiadomosci, m_kontekst.pulpit,
                                               Obrazek::wczytaj(sciezki.program(QStringLiteral("icons/logo.png"))));
    }
    return *m_formAkt;
}

void Polaczenia::aktualizacja() {
    Wiadomosci& w = m_kontekst.wiadomosci;
    auto sprawdz = strzezony(w, [this] { oknoAktualizacji().sprawdz(); });
    m_okno.przyStronie<StronaInfo>(
        [sprawdz](StronaInfo& info) { QObject::connect(&info, &StronaInfo::szukajAktualizacji, &info, sprawdz); });
    m_okno.przyStronie<StronaUstawienia>([sprawdz](StronaUstawienia& u) {
        QObject::connect(&u, &StronaUstawienia::sprawdzAktualizacjeZadanie, &u, sprawdz);
    });
}
