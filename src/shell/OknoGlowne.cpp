#include "shell/OknoGlowne.h"

#include "gui/Kontekst.h"
#include "gui/Obrazek.h"
#include "gui/PrzyciskStrony.h"
#include "gui/Pulpit.h"
#include "gui/Straznik.h"
#include "gui/Wiadomosci.h"
#include "gui/WyborPliku.h"
#include "gui/Wyglad.h"
#include "calendar/PochodneRoku.h"
#include "reminders/Powody.h"
#include "shell/PrzelacznikiStartowe.h"
#include "shell/Tacka.h"
#include "db/Konserwacja.h"
#include "events/Magazyn.h"
#include "core/Zegar.h"
#include "calendar/okna/StronaImieniny.h"
#include "shell/StronaInfo.h"
#include "calendar/okna/StronaKalendarz.h"
#include "calendar/okna/StronaKalkulator.h"
#include "backup/okna/StronaKopia.h"
#include "list/okna/StronaLista.h"
#include "settings/okna/StronaUstawienia.h"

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

constexpr int SZEROKOSC_KOLUMNY = Wyglad::zProjektu(254);
constexpr int ODSTEP_PRZYCISKOW = Wyglad::zProjektu(60);
constexpr int GORA_PRZYCISKOW = Wyglad::zProjektu(150);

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
    uklad->addWidget(kolumna);

    page = new QTabWidget(srodek);
    page->setDocumentMode(false);
    uklad->addWidget(page, 1);
    setCentralWidget(srodek);

    // Strona powstaje przy pierwszym otwarciu; do tego czasu w zestawie stoi jej puste miejsce.
    auto fabryka = [&kontekst]<class S>(S*) { return MiejsceStrony::Fabryka([&kontekst] { return new S(kontekst); }); };
    const std::array<std::tuple<QString, QString, MiejsceStrony::Fabryka, QString, Obsluga>, 7> opis{{
        {QStringLiteral("btn1"), QStringLiteral("Kalendarz"), fabryka(static_cast<StronaKalendarz*>(nullptr)),
         QStringLiteral("Kalendarz"), &OknoGlowne::btn1Click},
        {QStringLiteral("btn2"), QStringLiteral("Lista"), fabryka(static_cast<StronaLista*>(nullptr)),
         QStringLiteral("Lista"), &OknoGlowne::btn2Click},
        {QStringLiteral("btn3"), QStringLiteral("Ustawienia"), fabryka(static_cast<StronaUstawienia*>(nullptr)),
         QStringLiteral("Ustawienia"), &OknoGlowne::btn3Click},
        {QStringLiteral("btn4"), QStringLiteral("Imieniny"), fabryka(static_cast<StronaImieniny*>(nullptr)),
         QStringLiteral("Imieniny"), &OknoGlowne::btn4Click},
        {QStringLiteral("btn6"), QStringLiteral("Kalkulator"), fabryka(static_cast<StronaKalkulator*>(nullptr)),
         QStringLiteral("Kalkulator"), &OknoGlowne::btn6Click},
        {QStringLiteral("btn5"), QStringLiteral("Kopia zapas."), fabryka(static_cast<StronaKopia*>(nullptr)),
         QStringLiteral("Kopia zapasowa"), &OknoGlowne::btn5Click},
        {QStringLiteral("BitBtnInfo"), QStringLiteral("O programie"), fabryka(static_cast<StronaInfo*>(nullptr)),
         QStringLiteral("O programie"), &OknoGlowne::BitBtnInfoClick},
    }};
    for (int i = 0; i < 7; ++i) {
        const auto& [nazwa, podpis, budowa, zakladka, obsluga] = opis[i];
        auto* p = new PrzyciskStrony(nazwa, podpis, kolumna);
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
        connect(p, &PrzyciskStrony::clicked, this, strzezony(w, [this, p, o = m_strony[i].obsluga] { (this->*o)(p); }));
    }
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
    w.ustawRodzica(this);
    kontekst.wyborPliku.ustawRodzica(this);
}

bool OknoGlowne::ukrytyStart(const QString& pierwszyParametr, const Ustawienia& ustawienia) {
    return pierwszyParametr.contains(QStringLiteral("ukryj")) && ustawienia.stStartUkryj;
}

OknoGlowne::~OknoGlowne() {
    m_kontekst.wiadomosci.ustawRodzica(nullptr);
    m_kontekst.wyborPliku.ustawRodzica(nullptr);
}

void OknoGlowne::FormCreate(const QString& pierwszyParametr) {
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
    MogeSkonczyc = false;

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
        przelacz<StronaKalendarz>()->ustawNaDzisiaj();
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
    obserwujSkale();
}

// Porządki w bazie i przeliczenie roku pokazanego kalendarza. Start czytał przy tym całą tabelę:
// pamięć podręczna bazy wraca potem do systemu, bo program zwykle czeka godzinami w zasobniku.
void OknoGlowne::dokonczStart() {
    Magazyn& m = m_kontekst.magazyn;
    strzez(m_kontekst.wiadomosci, [&] { usun_przyp_klik(m.zapytania); });
    strzez(m_kontekst.wiadomosci, [&] { konserwacjaStartowa(m.zapytania); });
    if (zbudowana<StronaKalendarz>()) {
        kalendarz()->przeliczRok();
    }
    m.baza.oddajPamiec();
    emit startDokonczony();
}

void OknoGlowne::pokazPoStarcie() {
    if (!m_ukrytyStart) {
        show();
    } else if (m_kontekst.pulpit.jestZasobnik()) {
        tray->pokaz(true);
    } else {
        // Bez zasobnika ukryte okno nie miałoby jak wrócić: zostaje zminimalizowane.
        showMinimized();
    }
}

StronaKalendarz* OknoGlowne::kalendarz() {
    return strona<StronaKalendarz>();
}

StronaLista* OknoGlowne::lista_page() {
    return strona<StronaLista>();
}

StronaUstawienia* OknoGlowne::ustawienia() {
    return strona<StronaUstawienia>();
}

StronaImieniny* OknoGlowne::imieninyTab() {
    return strona<StronaImieniny>();
}

StronaKalkulator* OknoGlowne::kalkulatorTab() {
    return strona<StronaKalkulator>();
}

StronaKopia* OknoGlowne::TabKopia() {
    return strona<StronaKopia>();
}

StronaInfo* OknoGlowne::TabInfo() {
    return strona<StronaInfo>();
}

template <class S> S* OknoGlowne::przelacz() {
    S* s = strona<S>();
    m_przelaczamZKodu = true;
    page->setCurrentWidget(miejsce<S>());
    m_przelaczamZKodu = false;
    return s;
}

void OknoGlowne::przeliczRokBezStrony() {
    Wiadomosci& w = m_kontekst.wiadomosci;
    const int rok = m_kontekst.zegar.dzis().year();
    strzez(w, [&] {
        PochodneRoku(m_kontekst.magazyn.zdarzenia, m_kontekst.zegar, [&w](const QString& tekst) {
            w.WiadomoscOK(QStringLiteral("Kalendarz & Notulnik"), tekst);
        }).przelicz(rok);
    });
}

void OknoGlowne::btn1Click(QObject* Sender) {
    przelacz<StronaKalendarz>()->otworz();
    przycisk = QStringLiteral("btn1");
    zaznacz(przycisk, Sender);
}

void OknoGlowne::btn2Click(QObject* Sender) {
    zaznacz(QStringLiteral("btn2"), Sender);
    przycisk = QStringLiteral("btn2");
    przelacz<StronaLista>()->otworz();
}

void OknoGlowne::btn3Click(QObject* Sender) {
    zaznacz(QStringLiteral("btn3"), Sender);
    przycisk = QStringLiteral("btn3");
    przelacz<StronaUstawienia>()->otworz();
}

template <class S> void OknoGlowne::otworzStrone(const QString& nazwa, QObject* Sender) {
    przelacz<S>();
    przycisk = nazwa;
    zaznacz(przycisk, Sender);
}

void OknoGlowne::btn4Click(QObject* Sender) {
    otworzStrone<StronaImieniny>(QStringLiteral("btn4"), Sender);
}

void OknoGlowne::btn6Click(QObject* Sender) {
    otworzStrone<StronaKalkulator>(QStringLiteral("btn6"), Sender);
}

void OknoGlowne::btn5Click(QObject* Sender) {
    otworzStrone<StronaKopia>(QStringLiteral("btn5"), Sender);
}

void OknoGlowne::BitBtnInfoClick(QObject* Sender) {
    otworzStrone<StronaInfo>(QStringLiteral("BitBtnInfo"), Sender);
}

void OknoGlowne::pageChange(int indeks) {
    if (m_przelaczamZKodu || indeks < 0 || indeks >= static_cast<int>(m_strony.size())) {
        return;
    }
    (this->*m_strony[indeks].obsluga)(m_strony[indeks].przycisk);
}

void OknoGlowne::zaznacz(const QString& name, QObject* obj) {
    for (const StronaZPrzyciskiem& s : m_strony) {
        s.przycisk->ustawKolor(Wyglad::kolor_przycisku);
    }
    auto* p = qobject_cast<PrzyciskStrony*>(obj);
    if (p && p->objectName() == name) {
        p->ustawKolor(Wyglad::kolor_najechania);
    }
}

void OknoGlowne::AdvSmoothButton1MouseEnter(PrzyciskStrony* Sender) {
    Sender->ustawKolor(Wyglad::kolor_najechania);
}

void OknoGlowne::AdvSmoothButton1MouseLeave(PrzyciskStrony* Sender) {
    if (Sender->objectName() != przycisk) {
        Sender->ustawKolor(Wyglad::kolor_przycisku);
    }
}

bool OknoGlowne::event(QEvent* e) {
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

void OknoGlowne::closeEvent(QCloseEvent* e) {
    if (MogeSkonczyc) {
        e->accept();
        emit zakonczenie();
        return;
    }
    e->ignore();
    schowaj();
}

void OknoGlowne::schowaj() {
    if (m_kontekst.pulpit.jestZasobnik()) {
        hide();
        tray->pokaz(true);
        // Przeglądane miesiące zostały w pamięci podręcznej bazy; w zasobniku nie są potrzebne.
        m_kontekst.magazyn.baza.oddajPamiec();
    } else {
        // Bez zasobnika okno zostaje na pasku zadań, żeby dało się je przywrócić.
        showMinimized();
    }
    MogeSkonczyc = true;
}

void OknoGlowne::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    // Okno przywrócone z paska zadań (gdy nie ma zasobnika) znów chowa się przy zamknięciu.
    if (e->type() == QEvent::WindowStateChange && isVisible() && !isMinimized() && !tray->widoczna()) {
        MogeSkonczyc = false;
    }
}

void OknoGlowne::trayClick() {
    tray->pokaz(false);
    showNormal();
    raise();
    activateWindow();
    MogeSkonczyc = false;
    btn1Click(btn1);
    emit naDzisiajZadanie();
}

void OknoGlowne::Zakocz1Click() {
    MogeSkonczyc = true;
    close();
}

void OknoGlowne::Otwrz1Click() {
    trayClick();
    przelacz<StronaKalendarz>()->otworz();
    emit naDzisiajZadanie();
}

void OknoGlowne::Ustawienia1Click() {
    trayClick();
    btn3Click(btn3);
}

void OknoGlowne::Oprogramie1Click() {
    trayClick();
    BitBtnInfoClick(BitBtnInfo);
}

void OknoGlowne::Timer4Timer() {
    emit sprawdzenie(zdarzenie_kom);
}

void OknoGlowne::OnPowerEvent(int kod) {
    if (kod != 7) {
        return;
    }
    usun_przyp_klik(m_kontekst.magazyn.zapytania);
    if (m_kontekst.magazyn.ustawienia->stSprWznowienie) {
        zdarzenie_kom = Powody::WZNOWIENIE;
        emit sprawdzenie(zdarzenie_kom);
    }
}

double OknoGlowne::skalaEkranu() const {
    const QScreen* ekran = windowHandle() ? windowHandle()->screen() : nullptr;
    return ekran ? ekran->logicalDotsPerInch() * ekran->devicePixelRatio() : 0;
}

void OknoGlowne::obserwujSkale() {
    QWindow* okno = windowHandle();
    if (!okno) {
        return;
    }
    m_skala = skalaEkranu();
    auto sprawdz = [this] {
        if (skalaEkranu() != m_skala) {
            emit zmianaSkali();
        }
    };
    auto podlaczEkran = [this, sprawdz](QScreen* ekran) {
        disconnect(m_zmianaDpi);
        if (ekran) {
            m_zmianaDpi = connect(ekran, &QScreen::logicalDotsPerInchChanged, this, sprawdz);
        }
    };
    podlaczEkran(okno->screen());
    connect(okno, &QWindow::screenChanged, this, [podlaczEkran, sprawdz](QScreen* ekran) {
        podlaczEkran(ekran);
        sprawdz();
    });
}
