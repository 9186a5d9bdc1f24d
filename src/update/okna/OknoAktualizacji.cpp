/*
 * Drives the update dialog, which has two cards in a stacked widget: a status card for messages
 * and a new-version card with a download button, progress bar and page link. sprawdz shows the
 * window and asks Aktualizacja to check. The result signal switches cards and resizes the window
 * between the MALY and DUZY layouts. A download started from the new-version card reports
 * progress, a finished path or an error back into that card. Closing the window through either
 * path cancels any transfer and returns the window to the small layout.
 */
#include "update/okna/OknoAktualizacji.h"

#include "gui/EtykietaLinku.h"
#include "gui/OknoDialogu.h"
#include "gui/Pulpit.h"
#include "gui/Straznik.h"
#include "gui/WartoscDostepna.h"
#include "gui/Wyglad.h"
#include "update/Aktualizacja.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>

using Wyglad::zProjektu;

namespace {

// These indices must match the order of the addWidget calls in zbuduj.
constexpr int KARTA_NOWEJ_WERSJI = 0;
constexpr int KARTA_STANU = 1;
constexpr int MARGINES = 12;

QLabel* etykieta(const QString& tekst, QWidget* rodzic) {
    auto* e = new QLabel(tekst, rodzic);
    e->setTextFormat(Qt::PlainText);
    e->setWordWrap(true);
    e->setAccessibleName(tekst);
    return e;
}

} // namespace

OknoAktualizacji::OknoAktualizacji(Aktualizacja& aktualizacja, Wiadomosci& wiadomosci, Pulpit& pulpit,
                                   const QPixmap& obraz, QWidget* rodzic)
    : QDialog(rodzic), m_aktualizacja(aktualizacja), m_wiadomosci(wiadomosci), m_pulpit(pulpit) {
    zbuduj(obraz);
    // Result and success handlers run inside strzez with m_wiadomosci. Progress and download-error
    // signals go straight to their member slots.
    connect(&m_aktualizacja, &Aktualizacja::sprawdzono, this,
            [this](const WynikWersji& wynik) { strzez(m_wiadomosci, [&] { poSprawdzeniu(wynik); }); });
    connect(&m_aktualizacja, &Aktualizacja::bladSprawdzania, this,
            strzezony(m_wiadomosci, [this] { poBledzieSprawdzania(); }));
    connect(&m_aktualizacja, &Aktualizacja::postep, this, &OknoAktualizacji::poPostepie);
    connect(&m_aktualizacja, &Aktualizacja::pobrano, this,
            [this](const QString& sciezka) { strzez(m_wiadomosci, [&] { poPobraniu(sciezka); }); });
    connect(&m_aktualizacja, &Aktualizacja::bladPobierania, this, &OknoAktualizacji::poBledziePobierania);
}

void OknoAktualizacji::zbuduj(const QPixmap& obraz) {
    setWindowTitle(QStringLiteral("Aktualizacja"));
    // The window gets a title bar and close button only, and a fixed-size hint. The real size
    // comes from setFixedSize in ustawUklad.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    OknoDialogu::ustawTlo(this);

    m_karty = new QStackedWidget(this);
    m_karty->setObjectName(QStringLiteral("karty"));
    m_karty->addWidget(zbudujKarteNowejWersji());
    m_karty->addWidget(zbudujKarteStanu());
    // The window opens on the status card. The new-version card is shown only after a check
    // reports Nowsza.
    m_karty->setCurrentIndex(KARTA_STANU);

    m_obraz = new QLabel(this);
    m_obraz->setAccessibleName(QStringLiteral("Aktualizacja"));
    if (!obraz.isNull()) {
        const int bok = zProjektu(32);
        m_obraz->setPixmap(obraz.scaled(bok, bok, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    // The label is always given a 32-unit box, even without a pixmap, so ustawUklad can position
    // it the same way in both layouts.
    m_obraz->resize(zProjektu(32), zProjektu(32));

    m_zamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    m_zamknij->setAccessibleName(m_zamknij->text());
    connect(m_zamknij, &QPushButton::clicked, this, strzezony(m_wiadomosci, [this] { zamknij(); }));
    // Every card and the close button exist by now, and ustawUklad needs all of them.
    ustawUklad(MALY);
}

QWidget* OknoAktualizacji::zbudujKarteNowejWersji() {
    auto* karta = new QWidget;
    auto* uklad = new QVBoxLayout(karta);
    uklad->setContentsMargins(zProjektu(MARGINES), zProjektu(8), zProjektu(MARGINES), zProjektu(4));
    uklad->setSpacing(zProjektu(5));

    auto* naglowek = etykieta(QStringLiteral("Jest dostępna nowsza wersja programu"), karta);
    QFont gruba = naglowek->font();
    gruba.setBold(true);
    naglowek->setFont(gruba);
    QPalette zielona = naglowek->palette();
    zielona.setColor(QPalette::WindowText, QColor(0x00, 0x80, 0x00));
    naglowek->setPalette(zielona);

    m_pobierz = new QPushButton(QStringLiteral("Pobierz i zainstaluj automatycznie"), karta);
    m_pobierz->setAccessibleName(m_pobierz->text());
    connect(m_pobierz, &QPushButton::clicked, this, strzezony(m_wiadomosci, [this] { pobierz(); }));

    m_stanPobierania = etykieta(QStringLiteral("Postęp pobierania"), karta);
    // Tekst stanu się zmienia ("Pobieranie...", błąd): czytnik ekranu słyszy go przy podpisie.
    nazwijWartosc(m_stanPobierania, QStringLiteral("Postęp pobierania"));
    m_postep = new QProgressBar(karta);
    m_postep->setAccessibleName(QStringLiteral("Postęp pobierania"));
    m_postep->setRange(0, 100);
    m_postep->setValue(0);

    auto* opisLinku = etykieta(QStringLiteral("lub pobierz i zainstaluj ręcznie klikając w poniższy link:"), karta);
    const QUrl strona(m_aktualizacja.konfiguracja().strona);
    // The link starts with empty text. poSprawdzeniu fills it with the page address on Nowsza and
    // clears it otherwise.
    m_link = new EtykietaLinku(QString(), strona, karta);
    m_link->setAccessibleName(QStringLiteral("Strona programu"));
    // Etykieta nie bierze fokusu sama; tu trzeba do niej dojść klawiszem Tab.
    m_link->setFocusPolicy(Qt::StrongFocus);
    // The filter lets Return, Enter and Space on the focused link open the page (see eventFilter).
    m_link->installEventFilter(this);
    connect(m_link, &EtykietaLinku::klikniecie, this, strzezony(m_wiadomosci, [this] { otworzStrone(); }));
    // Bez adresu strony nie ma dokąd odsyłać.
    const bool jestStrona = strona.isValid() && !strona.isEmpty();
    opisLinku->setVisible(jestStrona);
    m_link->setVisible(jestStrona);

    uklad->addWidget(naglowek);
    uklad->addWidget(m_pobierz, 0, Qt::AlignLeft);
    uklad->addWidget(m_stanPobierania);
    uklad->addWidget(m_postep);
    uklad->addWidget(opisLinku);
    uklad->addWidget(m_link);
    uklad->addStretch();
    return karta;
}

QWidget* OknoAktualizacji::zbudujKarteStanu() {
    auto* karta = new QWidget;
    auto* uklad = new QVBoxLayout(karta);
    uklad->setContentsMargins(zProjektu(MARGINES), zProjektu(10), zProjektu(MARGINES), zProjektu(4));
    uklad->setSpacing(zProjektu(6));
    m_komunikat = etykieta(QString(), karta);
    // Nazwa dostępna idzie za treścią komunikatu, więc do szukania w testach służy nazwa obiektu.
    m_komunikat->setObjectName(QStringLiteral("komunikat"));
    QFont gruba = m_komunikat->font();
    gruba.setBold(true);
    m_komunikat->setFont(gruba);
    m_szczegoly = etykieta(QString(), karta);
    m_szczegoly->setObjectName(QStringLiteral("szczegoly"));
    uklad->addWidget(m_komunikat);
    uklad->addWidget(m_szczegoly);
    uklad->addStretch();
    return karta;
}

void OknoAktualizacji::ustawUklad(const Uklad& uklad) {
    const int szerokosc = zProjektu(SZEROKOSC);
    // Heights are in design units and scaled by zProjektu. Example: MALY gives an inner height of
    // 155 − 39 = 116 units, with the card panel 70 units tall and the close button's top edge at
    // 70.
    setFixedSize(szerokosc, zProjektu(uklad.okno - RAMKA_OKNA));
    m_karty->setGeometry(0, 0, szerokosc, zProjektu(uklad.panel));
    m_obraz->move(zProjektu(MARGINES), zProjektu(uklad.dol));
    m_zamknij->adjustSize();
    // The close button is at least 100 units wide and is right-aligned with the same margin the
    // cards use.
    m_zamknij->resize(std::max(m_zamknij->width(), zProjektu(100)), m_zamknij->height());
    m_zamknij->move(szerokosc - m_zamknij->width() - zProjektu(MARGINES), zProjektu(uklad.dol));
}

// The status card is made current on every call, so any error or info message replaces the
// new-version card.
void OknoAktualizacji::pokazStan(const QString& tekst, const QString& tekst2) {
    m_karty->setCurrentIndex(KARTA_STANU);
    m_komunikat->setText(tekst);
    m_komunikat->setAccessibleName(tekst);
    m_szczegoly->setText(tekst2);
    m_szczegoly->setAccessibleName(tekst2);
}

void OknoAktualizacji::sprawdz() {
    // Trwający transfer (zwłaszcza pobieranie) nie zaczyna się od nowa przez drugie kliknięcie.
    if (m_aktualizacja.trwa()) {
        show();
        raise();
        activateWindow();
        return;
    }
    pokazStan(QStringLiteral("Trwa sprawdzanie aktualizacji... Proszę czekać"), QString());
    // The window is centred only when it was hidden, so a window the user has moved stays where it
    // is.
    if (!isVisible()) {
        if (const QScreen* ekran = screen() ? screen() : QGuiApplication::primaryScreen()) {
            move(ekran->availableGeometry().center() - rect().center());
        }
    }
    show();
    raise();
    activateWindow();
    // Enter presses Zamknij while the status card is shown.
    m_zamknij->setDefault(true);
    // The window is already shown here, so an unavailable check still tells the user why nothing
    // happens.
    if (!m_aktualizacja.dostepna()) {
        ustawUklad(MALY);
        pokazStan(QStringLiteral("Sprawdzanie aktualizacji jest niedostępne w tej wersji programu."), QString());
        return;
    }
    m_aktualizacja.sprawdz();
}

void OknoAktualizacji::poSprawdzeniu(const WynikWersji& wynik) {
    switch (wynik.stan) {
    case StanWersji::Nowsza:
        // Nowsza returns early: it keeps the link text and the DUZY layout and resets the progress
        // state left over from an earlier download. The other two cases fall through to clear the
        // link and shrink the window.
        m_karty->setCurrentIndex(KARTA_NOWEJ_WERSJI);
        m_link->setText(m_link->adres().toDisplayString());
        m_stanPobierania->setText(QStringLiteral("Postęp pobierania"));
        m_postep->setRange(0, 100);
        m_postep->setValue(0);
        m_pobierz->setEnabled(true);
        m_pobierz->setDefault(true);
        m_pobierz->setFocus();
        ustawUklad(DUZY);
        return;
    case StanWersji::Aktualna:
        pokazStan(QStringLiteral("Masz najnowszą wersję programu."), QStringLiteral("Aktualizacja nie jest wymagana."));
        break;
    case StanWersji::Nieczytelna:
        pokazStan(QStringLiteral("Nie można odczytać numeru wersji z serwera aktualizacji."),
                  QStringLiteral("Spróbuj ponownie później."));
        break;
    }
    m_link->clear();
    ustawUklad(MALY);
}

void OknoAktualizacji::poBledzieSprawdzania() {
    // Rozmiar zostaje, jaki był: "Zamknij" jest widoczne w obu układach.
    pokazStan(QStringLiteral("Wystąpił błąd !!!"), QStringLiteral("Brak połączenia z internetem lub brak pliku."));
}

// The button is disabled until pobrano or bladPobierania re-enables it, so a second click cannot
// start a parallel download. Focus moves to Zamknij because the focused button has just been
// disabled.
void OknoAktualizacji::pobierz() {
    m_stanPobierania->setText(QStringLiteral("Pobieranie..."));
    m_postep->setValue(0);
    m_pobierz->setEnabled(false);
    m_zamknij->setFocus();
    m_aktualizacja.pobierz();
}

void OknoAktualizacji::poPostepie(qint64 odebrane, qint64 calosc) {
    // Instalator ma najwyżej 200 MB, więc liczby mieszczą się w int paska.
    m_postep->setMaximum(static_cast<int>(calosc));
    // The maximum is reset on every signal, so the bar follows whatever total the transfer
    // reports.
    m_postep->setValue(static_cast<int>(odebrane));
}

void OknoAktualizacji::poPobraniu(const QString& sciezka) {
    m_stanPobierania->setText(QStringLiteral("Zakończono pobieranie"));
    m_pobierz->setEnabled(true);
    // The verified installer is opened through the desktop service. The button is enabled again so
    // the download can be repeated.
    m_pulpit.otworzUrl(QUrl::fromLocalFile(sciezka));
}

void OknoAktualizacji::poBledziePobierania(const QString& powod) {
    m_stanPobierania->setText(powod);
    m_postep->setValue(0);
    m_pobierz->setEnabled(true);
}

void OknoAktualizacji::otworzStrone() {
    m_pulpit.otworzUrl(m_link->adres());
}

void OknoAktualizacji::zamknij() {
    // close() hides the dialog and triggers closeEvent, which cancels any transfer. The layout
    // then returns to MALY so the next check starts small.
    close();
    ustawUklad(MALY);
}

void OknoAktualizacji::reject() {
    // Esc is routed through zamknij instead of the default hide, so it also cancels the transfer
    // and resets the size.
    strzez(m_wiadomosci, [this] { zamknij(); });
}

void OknoAktualizacji::closeEvent(QCloseEvent* e) {
    // Zamknięte okno nic już nie pobiera: niepełny plik znika.
    m_aktualizacja.anuluj();
    // Nie QDialog::closeEvent: ten woła reject(), a zamknięcie ramką nie zmienia rozmiaru okna.
    QWidget::closeEvent(e);
}

bool OknoAktualizacji::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    // Returning true stops the key from travelling on to the dialog, so Enter on the link opens
    // the page instead of pressing the default button.
    if (obiekt == m_link && zdarzenie->type() == QEvent::KeyPress) {
        const int klawisz = static_cast<QKeyEvent*>(zdarzenie)->key();
        if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter || klawisz == Qt::Key_Space) {
            strzez(m_wiadomosci, [this] { otworzStrone(); });
            return true;
        }
    }
    return QDialog::eventFilter(obiekt, zdarzenie);
}
