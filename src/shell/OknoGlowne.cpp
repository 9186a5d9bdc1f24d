/*
 * Builds the fixed-size main window: a left column with a logo and page buttons, beside a tab set
 * whose tabs are placeholders that build their page later. A table of seven page descriptions
 * gives each page one index, which sets both its button position and its tab position; m_strony
 * keeps the button, placeholder and open-steps flag for each index. A button click and a user tab
 * change both end in otworzStrone, which highlights the button, switches the tab and runs
 * Strona::otworz where the flag asks for it. The first close only hides the window to the tray or
 * minimizes it, and a later close or an explicit quit accepts and emits zakonczenie.
 */
#include "shell/OknoGlowne.h"

#include "backup/okna/StronaKopia.h"
#include "calendar/okna/StronaImieniny.h"
#include "calendar/okna/StronaKalendarz.h"
#include "calendar/okna/StronaKalkulator.h"
#include "events/Magazyn.h"
#include "exchange/okna/SekcjaWymiany.h"
#include "gui/Kontekst.h"
#include "gui/Obrazek.h"
#include "gui/PrzyciskStrony.h"
#include "gui/Pulpit.h"
#include "gui/Straznik.h"
#include "gui/Wiadomosci.h"
#include "gui/WyborPliku.h"
#include "gui/Wyglad.h"
#include "list/okna/StronaLista.h"
#include "settings/okna/StronaUstawienia.h"
#include "shell/StronaInfo.h"
#include "shell/Tacka.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>

namespace {

constexpr int SZEROKOSC_KOLUMNY = Wyglad::zProjektu(254);
constexpr int ODSTEP_PRZYCISKOW = Wyglad::zProjektu(60);
constexpr int GORA_PRZYCISKOW = Wyglad::zProjektu(150);

// Strona okna głównego: przycisk w kolumnie, zakładka w zestawie i sposób budowy.
struct OpisStrony {
    // Lets numerStrony find a page index from the page class alone.
    const std::type_info& typ;
    QString nazwa;
    QString podpis;
    QString zakladka;
    // Returns a factory rather than a page, so the placeholder can create the page when first
    // needed.
    MiejsceStrony::Fabryka (*fabryka)(Kontekst&);
    // Strony z własnymi krokami przy każdym otwarciu (Strona::otworz).
    bool krokiOtwarcia;
};

template <class S> MiejsceStrony::Fabryka budowa(Kontekst& kontekst) {
    // Holds kontekst by reference, so the context must outlive every placeholder.
    return [&kontekst] { return new S(kontekst); };
}

// Strona kopii razem z wymianą z innymi kalendarzami: sama kopia nie zna okien wymiany.
MiejsceStrony::Fabryka budowaKopii(Kontekst& kontekst) {
    return [&kontekst] {
        auto* strona = new StronaKopia(kontekst);
        strona->dodajSekcje(new SekcjaWymiany(kontekst));
        return strona;
    };
}

// Strony w kolejności przycisków i zakładek.
const std::array<OpisStrony, 7>& opisyStron() {
    // Order here is both the top-to-bottom button order and the tab order; KALENDARZ and
    // numerStrony depend on these indices.
    static const std::array<OpisStrony, 7> opisy{{
        {typeid(StronaKalendarz), QStringLiteral("kalendarz"), QStringLiteral("Kalendarz"), QStringLiteral("Kalendarz"),
         &budowa<StronaKalendarz>, true},
        {typeid(StronaLista), QStringLiteral("lista"), QStringLiteral("Lista"), QStringLiteral("Lista"),
         &budowa<StronaLista>, true},
        {typeid(StronaUstawienia), QStringLiteral("ustawienia"), QStringLiteral("Ustawienia"),
         QStringLiteral("Ustawienia"), &budowa<StronaUstawienia>, true},
        {typeid(StronaImieniny), QStringLiteral("imieniny"), QStringLiteral("Imieniny"), QStringLiteral("Imieniny"),
         &budowa<StronaImieniny>, false},
        {typeid(StronaKalkulator), QStringLiteral("kalkulator"), QStringLiteral("Kalkulator"),
         QStringLiteral("Kalkulator"), &budowa<StronaKalkulator>, false},
        {typeid(StronaKopia), QStringLiteral("kopia"), QStringLiteral("Kopia zapas."), QStringLiteral("Kopia zapasowa"),
         &budowaKopii, false},
        {typeid(StronaInfo), QStringLiteral("info"), QStringLiteral("O programie"), QStringLiteral("O programie"),
         &budowa<StronaInfo>, false},
    }};
    return opisy;
}

// Index of StronaKalendarz in the page table.
constexpr int KALENDARZ = 0;

} // namespace

OknoGlowne::OknoGlowne(Kontekst& kontekst, QWidget* rodzic)
    : QMainWindow(rodzic, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_kontekst(kontekst) {
    setWindowTitle(QStringLiteral("Kalendarz & Notulnik"));
    setFixedSize(Wyglad::OKNO_GLOWNE);

    auto* srodek = new QWidget(this);
    auto* uklad = new QHBoxLayout(srodek);
    uklad->setContentsMargins(0, 0, Wyglad::zProjektu(8), Wyglad::zProjektu(8));
    uklad->setSpacing(0);

    auto* kolumna = new QWidget(srodek);
    kolumna->setObjectName(QStringLiteral("kolumna"));
    kolumna->setFixedWidth(SZEROKOSC_KOLUMNY);
    auto* logo = new QLabel(kolumna);
    logo->setPixmap(
        Obrazek::wczytaj(kontekst.magazyn.sciezki.program(QStringLiteral("icons/logo.png")))
            .scaled(Wyglad::zProjektu(96), Wyglad::zProjektu(96), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    logo->setGeometry(0, Wyglad::zProjektu(16), SZEROKOSC_KOLUMNY, Wyglad::zProjektu(100));
    logo->setAlignment(Qt::AlignCenter);
    logo->setAccessibleName(QStringLiteral("Logo"));
    uklad->addWidget(kolumna);

    m_zestaw = new QTabWidget(srodek);
    m_zestaw->setObjectName(QStringLiteral("strony"));
    m_zestaw->setAccessibleName(QStringLiteral("Strony"));
    m_zestaw->setDocumentMode(false);
    uklad->addWidget(m_zestaw, 1);
    setCentralWidget(srodek);

    // Strona powstaje przy pierwszym otwarciu; do tego czasu w zestawie stoi jej puste miejsce.
    Wiadomosci& w = kontekst.wiadomosci;
    for (int i = 0; i < static_cast<int>(m_strony.size()); ++i) {
        const OpisStrony& opis = opisyStron()[i];
        auto* p = new PrzyciskStrony(opis.nazwa, opis.podpis, kolumna);
        p->setAccessibleName(opis.podpis);
        // Each button is centred in the column and placed below the last, e.g. the fourth (i = 3)
        // sits at 150 + 3 × 60 = 330 design units from the top.
        p->setGeometry((SZEROKOSC_KOLUMNY - p->sizeHint().width()) / 2, GORA_PRZYCISKOW + i * ODSTEP_PRZYCISKOW,
                       p->sizeHint().width(), p->sizeHint().height());
        connect(p, &PrzyciskStrony::najechanie, this, [this, i] { najechanie(i); });
        connect(p, &PrzyciskStrony::opuszczenie, this, [this, i] { opuszczenie(i); });
        connect(p, &PrzyciskStrony::clicked, this, strzezony(w, [this, i] { otworzStrone(i); }));
        auto* miejsce = new MiejsceStrony(opis.fabryka(kontekst));
        m_zestaw->addTab(miejsce, opis.zakladka);
        m_strony[i] = {p, miejsce, opis.krokiOtwarcia};
    }
    // Also fires when przelacz changes the tab; poZmianieZakladki ignores those calls.
    connect(m_zestaw, &QTabWidget::currentChanged, this,
            strzezony(w, [this] { poZmianieZakladki(m_zestaw->currentIndex()); }));

    m_tacka = new Tacka(kontekst.magazyn.sciezki.program(QStringLiteral("icons/logo.ico")), this);
    connect(m_tacka, &Tacka::klikniecie, this, strzezony(w, [this] { pokazOkno(); }));
    connect(m_tacka, &Tacka::zakonczZadanie, this, strzezony(w, [this] { zakonczProgram(); }));
    connect(m_tacka, &Tacka::otworzZadanie, this, strzezony(w, [this] { pokazOkno(); }));
    connect(m_tacka, &Tacka::ustawieniaZadanie, this,
            strzezony(w, [this] { otworzZTacki(numerStrony(typeid(StronaUstawienia))); }));
    // Eksport bez otwierania okna: okno zapisu pliku wystarczy.
    connect(m_tacka, &Tacka::eksportZadanie, this, strzezony(w, [this] { SekcjaWymiany::eksportuj(m_kontekst); }));
    connect(m_tacka, &Tacka::oProgramieZadanie, this,
            strzezony(w, [this] { otworzZTacki(numerStrony(typeid(StronaInfo))); }));
    connect(m_tacka, &Tacka::importZadany, this, &OknoGlowne::importZadany);

    // Only colours the calendar button; no page is built or opened here.
    zaznacz(KALENDARZ);
    // Message boxes and file dialogs are parented to this window; the destructor resets both so
    // they never point at a destroyed window.
    w.ustawRodzica(this);
    kontekst.wyborPliku.ustawRodzica(this);
}

OknoGlowne::~OknoGlowne() {
    m_kontekst.wiadomosci.ustawRodzica(nullptr);
    m_kontekst.wyborPliku.ustawRodzica(nullptr);
}

int OknoGlowne::numerStrony(const std::type_info& typ) const {
    for (int i = 0; i < static_cast<int>(m_strony.size()); ++i) {
        if (opisyStron()[i].typ == typ) {
            return i;
        }
    }
    // -1 when the type is not in the table.
    return -1;
}

Strona* OknoGlowne::przelacz(int numer) {
    Strona* s = m_strony[numer].miejsce->strona();
    // The flag stays set only while setCurrentWidget runs, so the currentChanged it emits
    // synchronously does not call otworzStrone a second time.
    m_przelaczamZKodu = true;
    m_zestaw->setCurrentWidget(m_strony[numer].miejsce);
    m_przelaczamZKodu = false;
    return s;
}

void OknoGlowne::otworzStrone(int numer) {
    m_wybrana = numer;
    zaznacz(numer);
    Strona* s = przelacz(numer);
    if (m_strony[numer].krokiOtwarcia) {
        s->otworz();
    }
}

void OknoGlowne::poZmianieZakladki(int numer) {
    // The tab set reports -1 when it has no current tab.
    if (m_przelaczamZKodu || numer < 0 || numer >= static_cast<int>(m_strony.size())) {
        return;
    }
    otworzStrone(numer);
}

// Zaznaczony jest tylko przycisk bieżącej strony.
void OknoGlowne::zaznacz(int numer) {
    for (int i = 0; i < static_cast<int>(m_strony.size()); ++i) {
        m_strony[i].przycisk->ustawKolor(i == numer ? Wyglad::kolor_najechania : Wyglad::kolor_przycisku);
    }
}

void OknoGlowne::najechanie(int numer) {
    m_strony[numer].przycisk->ustawKolor(Wyglad::kolor_najechania);
}

void OknoGlowne::opuszczenie(int numer) {
    // Leaving the selected page's button keeps its highlight, so hovering never clears the current
    // selection.
    if (numer != m_wybrana) {
        m_strony[numer].przycisk->ustawKolor(Wyglad::kolor_przycisku);
    }
}

void OknoGlowne::closeEvent(QCloseEvent* e) {
    // Set by schowaj or zakonczProgram: the first close hides the window and the next one really
    // ends the program.
    if (m_mogeSkonczyc) {
        e->accept();
        emit zakonczenie();
        return;
    }
    e->ignore();
    schowaj();
}

void OknoGlowne::schowaj() {
    // With a tray the window disappears and the tray icon takes its place.
    if (m_kontekst.pulpit.jestZasobnik()) {
        hide();
        m_tacka->pokaz(true);
        // Przeglądane miesiące zostały w pamięci podręcznej bazy; w zasobniku nie są potrzebne.
        m_kontekst.magazyn.baza.oddajPamiec();
    } else {
        // Bez zasobnika okno zostaje na pasku zadań, żeby dało się je przywrócić.
        showMinimized();
    }
    m_mogeSkonczyc = true;
}

void OknoGlowne::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    // Okno przywrócone z paska zadań (gdy nie ma zasobnika) znów chowa się przy zamknięciu.
    if (e->type() == QEvent::WindowStateChange && isVisible() && !isMinimized() && !m_tacka->widoczna()) {
        m_mogeSkonczyc = false;
    }
}

bool OknoGlowne::tackaWidoczna() const {
    return m_tacka->widoczna();
}

bool OknoGlowne::ikonaTackiWczytana() const {
    return m_tacka->ikonaWczytana();
}

void OknoGlowne::pokazTacke() {
    m_tacka->pokaz(true);
}

void OknoGlowne::pokazOkno() {
    m_tacka->pokaz(false);
    showNormal();
    raise();
    activateWindow();
    m_mogeSkonczyc = false;
    // Showing the window always returns to the calendar and asks for today's view.
    otworzStrone(KALENDARZ);
    emit naDzisiajZadanie();
}

void OknoGlowne::otworzZTacki(int numer) {
    // pokazOkno opens the calendar first, so its open steps run before the requested page opens.
    pokazOkno();
    otworzStrone(numer);
}

void OknoGlowne::zakonczProgram() {
    // Setting the flag first makes closeEvent accept and emit zakonczenie instead of hiding again.
    m_mogeSkonczyc = true;
    close();
}
