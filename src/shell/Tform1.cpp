/*
 * Main window: a fixed-size frame with a column of seven page buttons beside a QTabWidget whose
 * tabs hold lazily built pages, plus a tray icon. Start runs FormCreate, then pokazPoStarcie;
 * dokonczStart runs either at once or after the first paint, which event detects. Buttons, tab
 * changes and tray actions all end in the btnNClick handlers, which switch the tab through
 * przelacz and mark the current button via przycisk and zaznacz. MogeSkonczyc decides whether
 * closing ends the program or only hides the window, and closeEvent, schowaj, changeEvent and the
 * tray handlers all share it.
 */
#include "shell/Tform1.h"

#include "gui/Kontekst.h"
#include "gui/Obrazek.h"
#include "gui/PrzyciskStrony.h"
#include "gui/Pulpit.h"
#include "gui/Straznik.h"
#include "gui/Wiadomosci.h"
#include "gui/WyborPliku.h"
#include "gui/Wyglad.h"
#include "reminders/PochodneRoku.h"
#include "reminders/Powody.h"
#include "shell/PrzelacznikiStartowe.h"
#include "shell/Tacka.h"
#include "store/Konserwacja.h"
#include "store/Magazyn.h"
#include "store/Zegar.h"
#include "ui/StronaImieniny.h"
#include "ui/StronaInfo.h"
#include "ui/StronaKalendarz.h"
#include "ui/StronaKalkulator.h"
#include "ui/StronaKopia.h"
#include "ui/StronaLista.h"
#include "ui/StronaUstawienia.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWindow>
#include <utility>

namespace {

// Sizes in design units passed through Wyglad::zProjektu; the button positions below are computed
// from them.
constexpr int SZEROKOSC_KOLUMNY = Wyglad::zProjektu(254);
constexpr int ODSTEP_PRZYCISKOW = Wyglad::zProjektu(60);
constexpr int GORA_PRZYCISKOW = Wyglad::zProjektu(150);

} // namespace

Tform1::Tform1(Kontekst& kontekst, QWidget* rodzic)
    : QMainWindow(rodzic, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_kontekst(kontekst) {
    setWindowTitle(QStringLiteral("Kalendarz & Notulnik"));
    // Together with the custom hints, which leave out a maximize button, the window cannot be
    // resized at all.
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
    // The logo label is placed by geometry rather than by a layout, at the top of the column.
    logo->setGeometry(0, Wyglad::zProjektu(16), SZEROKOSC_KOLUMNY, Wyglad::zProjektu(100));
    logo->setAlignment(Qt::AlignCenter);
    uklad->addWidget(kolumna);

    page = new QTabWidget(srodek);
    page->setDocumentMode(false);
    uklad->addWidget(page, 1);
    setCentralWidget(srodek);

    // Strona powstaje przy pierwszym otwarciu; do tego czasu w zestawie stoi jej puste miejsce.
    auto fabryka = [&kontekst]<class S>(S*) { return MiejsceStrony::Fabryka([&kontekst] { return new S(kontekst); }); };
    // This order is both the tab order and the index in m_strony: btn6 comes before btn5, so index
    // 4 is the calculator and index 5 the backup page, and the btn fields set below depend on it.
    // In each factory the pointer argument only carries the page type for deduction.
    const std::array<std::tuple<QString, QString, MiejsceStrony::Fabryka, QString, Obsluga>, 7> opis{{
        {QStringLiteral("btn1"), QStringLiteral("Kalendarz"), fabryka(static_cast<StronaKalendarz*>(nullptr)),
         QStringLiteral("Kalendarz"), &Tform1::btn1Click},
        {QStringLiteral("btn2"), QStringLiteral("Lista"), fabryka(static_cast<StronaLista*>(nullptr)),
         QStringLiteral("Lista"), &Tform1::btn2Click},
        {QStringLiteral("btn3"), QStringLiteral("Ustawienia"), fabryka(static_cast<StronaUstawienia*>(nullptr)),
         QStringLiteral("Ustawienia"), &Tform1::btn3Click},
        {QStringLiteral("btn4"), QStringLiteral("Imieniny"), fabryka(static_cast<StronaImieniny*>(nullptr)),
         QStringLiteral("Imieniny"), &Tform1::btn4Click},
        {QStringLiteral("btn6"), QStringLiteral("Kalkulator"), fabryka(static_cast<StronaKalkulator*>(nullptr)),
         QStringLiteral("Kalkulator"), &Tform1::btn6Click},
        {QStringLiteral("btn5"), QStringLiteral("Kopia zapas."), fabryka(static_cast<StronaKopia*>(nullptr)),
         QStringLiteral("Kopia zapasowa"), &Tform1::btn5Click},
        {QStringLiteral("BitBtnInfo"), QStringLiteral("O programie"), fabryka(static_cast<StronaInfo*>(nullptr)),
         QStringLiteral("O programie"), &Tform1::BitBtnInfoClick},
    }};
    for (int i = 0; i < 7; ++i) {
        const auto& [nazwa, podpis, budowa, zakladka, obsluga] = opis[i];
        auto* p = new PrzyciskStrony(nazwa, podpis, kolumna);
        // Buttons are centred in the column and stacked; for i = 2 the top edge is GORA_PRZYCISKOW
        // + 2 * ODSTEP_PRZYCISKOW, that is zProjektu(150) + 2 * zProjektu(60).
        p->setGeometry((SZEROKOSC_KOLUMNY - p->sizeHint().width()) / 2, GORA_PRZYCISKOW + i * ODSTEP_PRZYCISKOW,
                       p->sizeHint().width(), p->sizeHint().height());
        connect(p, &PrzyciskStrony::najechanie, this, [this, p] { AdvSmoothButton1MouseEnter(p); });
        connect(p, &PrzyciskStrony::opuszczenie, this, [this, p] { AdvSmoothButton1MouseLeave(p); });
        auto* miejsce = new MiejsceStrony(budowa);
        page->addTab(miejsce, zakladka);
        m_strony[i] = {p, miejsce, obsluga};
    }
    btn1 = m_strony[0].przycisk;
    btn2 = m_strony[1].przycisk;
    btn3 = m_strony[2].przycisk;
    btn4 = m_strony[3].przycisk;
    btn6 = m_strony[4].przycisk;
    btn5 = m_strony[5].przycisk;
    BitBtnInfo = m_strony[6].przycisk;

    Wiadomosci& w = kontekst.wiadomosci;
    for (int i = 0; i < 7; ++i) {
        PrzyciskStrony* p = m_strony[i].przycisk;
        // The handler member pointer is copied into the lambda and called with the button as
        // Sender, the same way pageChange calls it for tab clicks.
        connect(p, &PrzyciskStrony::clicked, this, strzezony(w, [this, p, o = m_strony[i].obsluga] { (this->*o)(p); }));
    }
    // Tab clicks by the user go through pageChange into the same handlers as the buttons.
    connect(page, &QTabWidget::currentChanged, this, strzezony(w, [this] { pageChange(page->currentIndex()); }));

    tray = new Tacka(kontekst.magazyn.sciezki.program(QStringLiteral("icons/logo.ico")), this);
    connect(tray, &Tacka::trayClick, this, strzezony(w, [this] { trayClick(); }));
    connect(tray->Zakocz1, &QAction::triggered, this, strzezony(w, [this] { Zakocz1Click(); }));
    connect(tray->Otwrz1, &QAction::triggered, this, strzezony(w, [this] { Otwrz1Click(); }));
    connect(tray->Ustawienia1, &QAction::triggered, this, strzezony(w, [this] { Ustawienia1Click(); }));
    connect(tray->Oprogramie1, &QAction::triggered, this, strzezony(w, [this] { Oprogramie1Click(); }));

    Timer4.setSingleShot(true);
    Timer4.setInterval(10000);
    connect(&Timer4, &QTimer::timeout, this, strzezony(w, [this] { Timer4Timer(); }));

    przycisk = QStringLiteral("btn1");
    zaznacz(przycisk, btn1);
    // Messages and file choosers use this window as parent from now on; the destructor sets both
    // parents back to null.
    w.ustawRodzica(this);
    kontekst.wyborPliku.ustawRodzica(this);
}

bool Tform1::ukrytyStart(const QString& pierwszyParametr, const Ustawienia& ustawienia) {
    // Hidden only when the parameter contains "ukryj" and the StartUkryj setting is on; either one
    // alone gives a normal start.
    return pierwszyParametr.contains(QStringLiteral("ukryj")) && ustawienia.stStartUkryj;
}

Tform1::~Tform1() {
    m_kontekst.wiadomosci.ustawRodzica(nullptr);
    m_kontekst.wyborPliku.ustawRodzica(nullptr);
}

void Tform1::FormCreate(const QString& pierwszyParametr) {
    // Uchwyt okna musi istnieć od początku: także przy starcie ukrytym śledzimy skalę ekranu.
    winId();
    Magazyn& m = m_kontekst.magazyn;
    Ustawienia& u = *m.ustawienia;
    zastosujPrzelaczniki(u, m_kontekst.autostart, m_kontekst.wiadomosci);
    if (!tray->ikonaWczytana()) {
        // Program działa dalej; ikona zasobnika będzie pusta.
        m_kontekst.wiadomosci.pokazBlad(
            QStringLiteral("Nie można wczytać ikony „%1”.").arg(m.sciezki.program(QStringLiteral("icons/logo.ico"))));
    }
    // The start state: closing the window only hides it.
    MogeSkonczyc = false;

    // ukryj alone drives the start check below: with the parameter present and StartUkryj off, the
    // window shows normally, but the 10 s check still runs if stSprStart is on.
    const bool ukryj = pierwszyParametr.contains(QStringLiteral("ukryj"));
    m_ukrytyStart = ukrytyStart(pierwszyParametr, u);

    if (m_ukrytyStart && m_kontekst.pulpit.jestZasobnik()) {
        // Okna nie widać: kalendarz powstanie przy pierwszym pokazaniu, a wiersze pochodne roku,
        // które czyta sprawdzenie przypomnień, przelicza się już teraz, jak przy starcie z oknem.
        przeliczRokBezStrony();
    } else {
        // Dzisiejszy miesiąc z tego, co już jest w bazie (jeden odczyt); porządki i przeliczenie roku
        // zaraz po pierwszym malowaniu (zwykle niczego nie zmieniają, a na dużej bazie trwają dłużej niż
        // całe malowanie). Zminimalizowane okno może się nie malować wcale: wtedy od razu.
        przelacz<StronaKalendarz>()->ustawnadzisiaj();
        // A hidden start without a tray is minimised and may never paint, so the flag stays false
        // and dokonczStart runs at the end of FormCreate.
        m_dokonczPoMalowaniu = !m_ukrytyStart;
    }

    zdarzenie_kom.clear();
    if (ukryj && u.stSprStart) {
        zdarzenie_kom = Powody::START;
        Timer4.start();
    }

    przycisk = QStringLiteral("btn1");
    zaznacz(przycisk, btn1);
    if (!m_dokonczPoMalowaniu) {
        dokonczStart();
    }
    // Needs the native window created by winId above; without a handle obserwujSkale returns and
    // does nothing.
    obserwujSkale();
}

// Porządki w bazie i przeliczenie roku pokazanego kalendarza. Start czytał przy tym całą tabelę:
// pamięć podręczna bazy wraca potem do systemu, bo program zwykle czeka godzinami w zasobniku.
void Tform1::dokonczStart() {
    Magazyn& m = m_kontekst.magazyn;
    // Each step has its own guard, so a failure while removing clicked reminders still lets the
    // maintenance step run.
    strzez(m_kontekst.wiadomosci, [&] { usun_przyp_klik(m.baza); });
    strzez(m_kontekst.wiadomosci, [&] { konserwacjaStartowa(m.baza); });
    // Only a calendar page that has already been built is recalculated; a hidden start leaves it
    // unbuilt, and its year was already computed by przeliczRokBezStrony.
    if (zbudowana<StronaKalendarz>()) {
        kalendarz()->przeliczRok();
    }
    // Odczytu w tle nikt nie przejął (kalendarz nie powstał): wątek i wiersze nie są już potrzebne.
    m.miesiacWTle.reset();
    m.polaczenie.oddajPamiec();
    emit startDokonczony();
}

void Tform1::pokazPoStarcie() {
    if (!m_ukrytyStart) {
        show();
    } else if (m_kontekst.pulpit.jestZasobnik()) {
        tray->pokaz(true);
    } else {
        // Bez zasobnika ukryte okno nie miałoby jak wrócić: zostaje zminimalizowane.
        showMinimized();
    }
}

StronaKalendarz* Tform1::kalendarz() {
    return strona<StronaKalendarz>();
}

StronaLista* Tform1::lista_page() {
    return strona<StronaLista>();
}

StronaUstawienia* Tform1::ustawienia() {
    return strona<StronaUstawienia>();
}

StronaImieniny* Tform1::imieninyTab() {
    return strona<StronaImieniny>();
}

StronaKalkulator* Tform1::kalkulatorTab() {
    return strona<StronaKalkulator>();
}

StronaKopia* Tform1::TabKopia() {
    return strona<StronaKopia>();
}

StronaInfo* Tform1::TabInfo() {
    return strona<StronaInfo>();
}

template <class S> S* Tform1::przelacz() {
    S* s = strona<S>();
    // The flag makes pageChange ignore the currentChanged caused by this switch, so the handler
    // that called przelacz is not run a second time.
    m_przelaczamZKodu = true;
    page->setCurrentWidget(miejsce<S>());
    m_przelaczamZKodu = false;
    return s;
}

void Tform1::przeliczRokBezStrony() {
    Wiadomosci& w = m_kontekst.wiadomosci;
    const int rok = m_kontekst.zegar.dzis().year();
    strzez(w, [&] {
        // Runs synchronously on this thread; messages produced during the recalculation appear as
        // OK dialogs, and an exception reaches Wiadomosci through strzez.
        PochodneRoku(m_kontekst.magazyn.zdarzenia, m_kontekst.zegar, [&w](const QString& tekst) {
            w.WiadomoscOK(QStringLiteral("Kalendarz & Notulnik"), tekst);
        }).przelicz(rok);
    });
}

void Tform1::btn1Click(QObject* Sender) {
    przelacz<StronaKalendarz>()->otworz();
    przycisk = QStringLiteral("btn1");
    zaznacz(przycisk, Sender);
}

void Tform1::btn2Click(QObject* Sender) {
    zaznacz(QStringLiteral("btn2"), Sender);
    przycisk = QStringLiteral("btn2");
    przelacz<StronaLista>()->otworz();
}

void Tform1::btn3Click(QObject* Sender) {
    zaznacz(QStringLiteral("btn3"), Sender);
    przycisk = QStringLiteral("btn3");
    przelacz<StronaUstawienia>()->otworz();
}

template <class S> void Tform1::otworzStrone(const QString& nazwa, QObject* Sender) {
    przelacz<S>();
    przycisk = nazwa;
    zaznacz(przycisk, Sender);
}

void Tform1::btn4Click(QObject* Sender) {
    otworzStrone<StronaImieniny>(QStringLiteral("btn4"), Sender);
}

void Tform1::btn6Click(QObject* Sender) {
    otworzStrone<StronaKalkulator>(QStringLiteral("btn6"), Sender);
}

void Tform1::btn5Click(QObject* Sender) {
    otworzStrone<StronaKopia>(QStringLiteral("btn5"), Sender);
}

void Tform1::BitBtnInfoClick(QObject* Sender) {
    otworzStrone<StronaInfo>(QStringLiteral("BitBtnInfo"), Sender);
}

void Tform1::pageChange(int indeks) {
    // Ignores switches made from code and the index -1 that QTabWidget reports when it has no
    // current tab.
    if (m_przelaczamZKodu || indeks < 0 || indeks >= static_cast<int>(m_strony.size())) {
        return;
    }
    (this->*m_strony[indeks].obsluga)(m_strony[indeks].przycisk);
}

void Tform1::zaznacz(const QString& name, QObject* obj) {
    // Resets every button first, then highlights obj only if its object name equals name, so a
    // mismatched pair leaves all buttons plain.
    for (const StronaZPrzyciskiem& s : m_strony) {
        s.przycisk->ustawKolor(Wyglad::kolor_przycisku);
    }
    auto* p = qobject_cast<PrzyciskStrony*>(obj);
    if (p && p->objectName() == name) {
        p->ustawKolor(Wyglad::kolor_najechania);
    }
}

void Tform1::AdvSmoothButton1MouseEnter(PrzyciskStrony* Sender) {
    Sender->ustawKolor(Wyglad::kolor_najechania);
}

void Tform1::AdvSmoothButton1MouseLeave(PrzyciskStrony* Sender) {
    // The button of the current page keeps its highlight after the mouse leaves.
    if (Sender->objectName() != przycisk) {
        Sender->ustawKolor(Wyglad::kolor_przycisku);
    }
}

bool Tform1::event(QEvent* e) {
    // The base handler runs first; only the window's first Paint starts the follow-up.
    const bool wynik = QMainWindow::event(e);
    if (e->type() == QEvent::Paint && !m_malowane) {
        m_malowane = true;
        // Malowanie dzieci i wysłanie obrazu kończą się przed następnym obrotem pętli.
        QTimer::singleShot(0, this, [this] {
            emit namalowane();
            if (std::exchange(m_dokonczPoMalowaniu, false)) {
                dokonczStart();
            }
        });
    }
    return wynik;
}

void Tform1::closeEvent(QCloseEvent* e) {
    // With the flag set the close is real and zakonczenie asks the owner to finish; otherwise the
    // close is refused and the window only hides.
    if (MogeSkonczyc) {
        e->accept();
        emit zakonczenie();
        return;
    }
    e->ignore();
    schowaj();
}

void Tform1::schowaj() {
    if (m_kontekst.pulpit.jestZasobnik()) {
        hide();
        tray->pokaz(true);
        // Przeglądane miesiące zostały w pamięci podręcznej bazy; w zasobniku nie są potrzebne.
        m_kontekst.magazyn.polaczenie.oddajPamiec();
    } else {
        // Bez zasobnika okno zostaje na pasku zadań, żeby dało się je przywrócić.
        showMinimized();
    }
    // Once the window is hidden, the next close, for example from Zakocz1Click, ends the program
    // instead of hiding it again.
    MogeSkonczyc = true;
}

void Tform1::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    // Okno przywrócone z paska zadań (gdy nie ma zasobnika) znów chowa się przy zamknięciu.
    if (e->type() == QEvent::WindowStateChange && isVisible() && !isMinimized() && !tray->widoczna()) {
        MogeSkonczyc = false;
    }
}

void Tform1::trayClick() {
    // Restores the window from any state, resets the close flag and returns to the calendar page
    // before asking for today's view.
    tray->pokaz(false);
    showNormal();
    raise();
    activateWindow();
    MogeSkonczyc = false;
    btn1Click(btn1);
    emit naDzisiajZadanie();
}

void Tform1::Zakocz1Click() {
    // Setting the flag first makes closeEvent accept the close and emit zakonczenie.
    MogeSkonczyc = true;
    close();
}

void Tform1::Otwrz1Click() {
    trayClick();
    przelacz<StronaKalendarz>()->otworz();
    emit naDzisiajZadanie();
}

void Tform1::Ustawienia1Click() {
    trayClick();
    btn3Click(btn3);
}

void Tform1::Oprogramie1Click() {
    trayClick();
    BitBtnInfoClick(BitBtnInfo);
}

void Tform1::Timer4Timer() {
    // Emits whatever reason zdarzenie_kom holds when the timer fires; OnPowerEvent may have
    // replaced that reason in the meantime.
    emit sprawdzenie(zdarzenie_kom);
}

void Tform1::OnPowerEvent(int kod) {
    // Every code other than 7 is ignored.
    if (kod != 7) {
        return;
    }
    // Clicked reminders are removed synchronously before the check is requested.
    usun_przyp_klik(m_kontekst.magazyn.baza);
    if (m_kontekst.magazyn.ustawienia->stSprWznowienie) {
        zdarzenie_kom = Powody::WZNOWIENIE;
        emit sprawdzenie(zdarzenie_kom);
    }
}

double Tform1::skalaEkranu() const {
    const QScreen* ekran = windowHandle() ? windowHandle()->screen() : nullptr;
    // Zero when there is no native window or screen; for example, 96 logical DPI at ratio 1.5
    // gives 144.
    return ekran ? ekran->logicalDotsPerInch() * ekran->devicePixelRatio() : 0;
}

void Tform1::obserwujSkale() {
    QWindow* okno = windowHandle();
    if (!okno) {
        return;
    }
    // The baseline is taken once here; later checks compare against it, not against the previous
    // reading.
    m_skala = skalaEkranu();
    auto sprawdz = [this] {
        if (skalaEkranu() != m_skala) {
            emit zmianaSkali();
        }
    };
    auto podlaczEkran = [this, sprawdz](QScreen* ekran) {
        // Only one screen's DPI signal stays connected: the old connection is dropped before the
        // new screen is hooked up.
        disconnect(m_zmianaDpi);
        if (ekran) {
            m_zmianaDpi = connect(ekran, &QScreen::logicalDotsPerInchChanged, this, sprawdz);
        }
    };
    podlaczEkran(okno->screen());
    // Moving to another screen rewires the DPI signal and checks at once, since the new screen may
    // already differ.
    connect(okno, &QWindow::screenChanged, this, [podlaczEkran, sprawdz](QScreen* ekran) {
        podlaczEkran(ekran);
        sprawdz();
    });
}
