#include "shell/Polaczenia.h"

#include "gui/Kontekst.h"
#include "gui/Straznik.h"
#include "gui/Wiadomosci.h"
#include "reminders/okna/Kurant.h"
#include "reminders/okna/PanelCzarnegoEkranu.h"
#include "reminders/okna/PanelPrzypomnien.h"
#include "reminders/okna/Przypomnienia.h"
#include "reminders/okna/SygnalGodzinowy.h"
#include "reminders/okna/Tczarny.h"
#include "shell/PoleceniaProgramu.h"
#include "shell/Tform1.h"
#include "shell/Zasilanie.h"
#include "store/Magazyn.h"
#include "ui/StronaInfo.h"
#include "ui/StronaKalendarz.h"
#include "ui/StronaUstawienia.h"
#include "update/Aktualizacja.h"
#include "update/okna/TFormAkt.h"

#include <QCoreApplication>

Polaczenia::Polaczenia(Kontekst& kontekst, Tform1& okno, PoleceniaProgramu& polecenia, Zasilanie& zasilanie)
    : m_kontekst(kontekst), m_okno(okno), m_polecenia(polecenia), m_zasilanie(zasilanie) {}

Polaczenia::~Polaczenia() = default;

void Polaczenia::polacz() {
    program();
    przypomnienia();
    kalendarz();
    lista();
    edytor();
    szczegoly();
    kopia();
    imieniny();
    aktualizacja();
}

// Okno główne i polecenia całego programu: zakończenie, kasowanie, ponowny start, deinstalator.
void Polaczenia::program() {
    Wiadomosci& w = m_kontekst.wiadomosci;
    Tform1& okno = m_okno;
    PoleceniaProgramu& polecenia = m_polecenia;
    QCoreApplication* aplikacja = QCoreApplication::instance();
    QObject::connect(okno.ustawienia, &StronaUstawienia::ZakonczClick, &okno, [&okno] { okno.Zakocz1Click(); });
    QObject::connect(okno.ustawienia, &StronaUstawienia::UsunWszystkoClick, &polecenia,
                     strzezony(w, [&polecenia] { polecenia.usunWszystkoClick(); }));
    QObject::connect(
        &okno, &Tform1::zakonczenie, aplikacja, [this] { zakoncz(); }, Qt::QueuedConnection);
    QObject::connect(&okno, &Tform1::zmianaSkali, &polecenia,
                     strzezony(w, [&polecenia] { polecenia.reset_aplikacjiClick(); }));
    QObject::connect(okno.TabInfo, &StronaInfo::odinstalujBitClick, &polecenia,
                     strzezony(w, [&polecenia] { polecenia.odinstalujBitClick(); }));
    QObject::connect(
        &polecenia, &PoleceniaProgramu::zakonczProgram, aplikacja, [this] { zakoncz(); }, Qt::QueuedConnection);
    // Powrót z zasobnika pokazuje w kalendarzu dzisiejszy dzień.
    QObject::connect(&okno, &Tform1::naDzisiajZadanie, okno.kalendarz, &StronaKalendarz::ustawnadzisiaj);
}

// Koniec na polecenie (zasada zamykania, ponowne uruchomienie, nowa kopia) wychodzi z pętli bez pytania
// okien: quit() najpierw próbuje je zamknąć, a okno główne chowa się wtedy do zasobnika i anuluje wyjście.
void Polaczenia::zakoncz() {
    m_okno.MogeSkonczyc = true;
    QCoreApplication::exit(0);
}

// Okno przypomnień powstaje zaraz po oknie głównym, razem z wyzwalaczami sprawdzenia;
// czarny ekran i kurant co godzinę, odtwarzacz kurantu dopiero przy pierwszym dźwięku.
void Polaczenia::przypomnienia() {
    Magazyn& magazyn = m_kontekst.magazyn;
    Wiadomosci& w = m_kontekst.wiadomosci;
    m_czarny = std::make_unique<Tczarny>();
    m_kurant = std::make_unique<Kurant>(magazyn.sciezki);
    m_przypomnienia = std::make_unique<Przypomnienia>(
        magazyn, QPixmap(magazyn.sciezki.program(QStringLiteral("icons/lupa.png"))), straznik(w),
        [&w](const QString& tekst) { w.WiadomoscOK(QStringLiteral("Kalendarz & Notulnik"), tekst); },
        sygnalGodzinowy(*m_czarny, *m_kurant, m_kontekst.zegar));
    auto* panelPrzypomnien = new PanelPrzypomnien(*m_przypomnienia, *magazyn.ustawienia);
    m_okno.ustawienia->dodajGrupe(panelPrzypomnien);
    QObject::connect(m_okno.ustawienia, &StronaUstawienia::otwarta, panelPrzypomnien, &PanelPrzypomnien::otworz);
    m_okno.ustawienia->dodajGrupe(
        new PanelCzarnegoEkranu(*magazyn.ustawienia, *m_czarny, *m_kurant, m_kontekst.zegar, straznik(w)));
    QObject::connect(&m_okno, &Tform1::sprawdzenie, [this, &w](const QString& powod) {
        ++m_sprawdzenia;
        m_ostatniPowod = powod;
        strzez(w, [&] { m_przypomnienia->sprawdz(powod); });
    });
    // Wznowienie po uśpieniu: porządki i sprawdzenie robi okno główne, gdy już jest gotowe.
    QObject::connect(
        &m_zasilanie, &Zasilanie::WM_POWER_EVENT, &m_okno,
        [this, &w](int kod) { strzez(w, [&] { m_okno.OnPowerEvent(kod); }); }, Qt::QueuedConnection);
}

// Strona "Kalendarz": zadania dodania, pokazania, edycji i usunięcia zdarzenia.
void Polaczenia::kalendarz() {}

// Strona "Lista": te same zadania co w kalendarzu.
void Polaczenia::lista() {}

// Edytor zdarzenia: po zapisie odświeżenie listy i dnia w kalendarzu.
void Polaczenia::edytor() {}

// Okno szczegółów zdarzenia, także z lupy okna przypomnień.
void Polaczenia::szczegoly() {}

// Strona "Kopia zapasowa": po imporcie ponowny start programu.
void Polaczenia::kopia() {}

// Strona "Imieniny": dodanie imienin jako zdarzenia w edytorze.
void Polaczenia::imieniny() {}

// Sprawdzanie aktualizacji: z "O programie" i ze strony "Ustawienia". Okno powstaje raz, ukryte.
void Polaczenia::aktualizacja() {
    Wiadomosci& w = m_kontekst.wiadomosci;
    const Sciezki& sciezki = m_kontekst.magazyn.sciezki;
    m_aktualizacja = std::make_unique<Aktualizacja>(KonfiguracjaAktualizacji::zBudowy(sciezki.PathAppData));
    m_formAkt = std::make_unique<TFormAkt>(*m_aktualizacja, w, m_kontekst.pulpit,
                                           QPixmap(sciezki.program(QStringLiteral("icons/logo.png"))));
    TFormAkt* okno = m_formAkt.get();
    QObject::connect(m_okno.TabInfo, &StronaInfo::sprawdzAktualizacjeClick, okno,
                     strzezony(w, [okno] { okno->SprAktClick(); }));
    QObject::connect(m_okno.ustawienia, &StronaUstawienia::sprawdzAktualizacjeZadanie, okno,
                     strzezony(w, [okno] { okno->SprAktClick(); }));
}
