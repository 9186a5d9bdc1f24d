#include "update/okna/OknoAktualizacji.h"

#include "gui/EtykietaLinku.h"
#include "gui/Pulpit.h"
#include "gui/Straznik.h"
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

OknoAktualizacji::OknoAktualizacji(Aktualizacja& aktualizacja, Wiadomosci& wiadomosci, Pulpit& pulpit, const QPixmap& obraz,
                   QWidget* rodzic)
    : QDialog(rodzic), m_aktualizacja(aktualizacja), m_wiadomosci(wiadomosci), m_pulpit(pulpit) {
    FormCreate(obraz);
    connect(&m_aktualizacja, &Aktualizacja::sprawdzono, this,
            [this](const WynikWersji& wynik) { strzez(m_wiadomosci, [&] { poSprawdzeniu(wynik); }); });
    connect(&m_aktualizacja, &Aktualizacja::bladSprawdzania, this,
            strzezony(m_wiadomosci, [this] { poBledzieSprawdzania(); }));
    connect(&m_aktualizacja, &Aktualizacja::postep, this, &OknoAktualizacji::poPostepie);
    connect(&m_aktualizacja, &Aktualizacja::pobrano, this,
            [this](const QString& sciezka) { strzez(m_wiadomosci, [&] { poPobraniu(sciezka); }); });
    connect(&m_aktualizacja, &Aktualizacja::bladPobierania, this, &OknoAktualizacji::poBledziePobierania);
}

void OknoAktualizacji::FormCreate(const QPixmap& obraz) {
    setWindowTitle(QStringLiteral("Aktualizacja"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setAutoFillBackground(true);
    QPalette tlo = palette();
    tlo.setColor(QPalette::Window, Wyglad::TLO);
    setPalette(tlo);

    CardPanel1 = new QStackedWidget(this);
    CardPanel1->addWidget(zbudujKarteNowejWersji());
    CardPanel1->addWidget(zbudujKarteStanu());
    CardPanel1->setCurrentIndex(KARTA_STANU);

    Image1 = new QLabel(this);
    Image1->setAccessibleName(QStringLiteral("Aktualizacja"));
    if (!obraz.isNull()) {
        const int bok = zProjektu(32);
        Image1->setPixmap(obraz.scaled(bok, bok, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    Image1->resize(zProjektu(32), zProjektu(32));

    BitOK = new QPushButton(QStringLiteral("Zamknij"), this);
    BitOK->setAccessibleName(BitOK->text());
    connect(BitOK, &QPushButton::clicked, this, strzezony(m_wiadomosci, [this] { BitOKClick(); }));
    ustawUklad(MALY);
}

QWidget* OknoAktualizacji::zbudujKarteNowejWersji() {
    auto* karta = new QWidget;
    auto* uklad = new QVBoxLayout(karta);
    uklad->setContentsMargins(zProjektu(MARGINES), zProjektu(8), zProjektu(MARGINES), zProjektu(4));
    uklad->setSpacing(zProjektu(5));

    Label2 = etykieta(QStringLiteral("Jest dostępna nowsza wersja programu"), karta);
    QFont gruba = Label2->font();
    gruba.setBold(true);
    Label2->setFont(gruba);
    QPalette zielona = Label2->palette();
    zielona.setColor(QPalette::WindowText, QColor(0x00, 0x80, 0x00));
    Label2->setPalette(zielona);

    AutoPobierz = new QPushButton(QStringLiteral("Pobierz i zainstaluj automatycznie"), karta);
    AutoPobierz->setAccessibleName(AutoPobierz->text());
    connect(AutoPobierz, &QPushButton::clicked, this, strzezony(m_wiadomosci, [this] { AutoPobierzClick(); }));

    LabelPobieranie = etykieta(QStringLiteral("Postęp pobierania"), karta);
    ProgressBar1 = new QProgressBar(karta);
    ProgressBar1->setAccessibleName(QStringLiteral("Postęp pobierania"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);

    Label1 = etykieta(QStringLiteral("lub pobierz i zainstaluj ręcznie klikając w poniższy link:"), karta);
    const QUrl strona(m_aktualizacja.konfiguracja().strona);
    link = new EtykietaLinku(QString(), strona, karta);
    link->setAccessibleName(QStringLiteral("Strona programu"));
    // Etykieta nie bierze fokusu sama; tu trzeba do niej dojść klawiszem Tab.
    link->setFocusPolicy(Qt::StrongFocus);
    link->installEventFilter(this);
    connect(link, &EtykietaLinku::klikniecie, this, strzezony(m_wiadomosci, [this] { linkClick(); }));
    // Bez adresu strony nie ma dokąd odsyłać.
    const bool jestStrona = strona.isValid() && !strona.isEmpty();
    Label1->setVisible(jestStrona);
    link->setVisible(jestStrona);

    uklad->addWidget(Label2);
    uklad->addWidget(AutoPobierz, 0, Qt::AlignLeft);
    uklad->addWidget(LabelPobieranie);
    uklad->addWidget(ProgressBar1);
    uklad->addWidget(Label1);
    uklad->addWidget(link);
    uklad->addStretch();
    return karta;
}

QWidget* OknoAktualizacji::zbudujKarteStanu() {
    auto* karta = new QWidget;
    auto* uklad = new QVBoxLayout(karta);
    uklad->setContentsMargins(zProjektu(MARGINES), zProjektu(10), zProjektu(MARGINES), zProjektu(4));
    uklad->setSpacing(zProjektu(6));
    kom = etykieta(QString(), karta);
    QFont gruba = kom->font();
    gruba.setBold(true);
    kom->setFont(gruba);
    kom2 = etykieta(QString(), karta);
    uklad->addWidget(kom);
    uklad->addWidget(kom2);
    uklad->addStretch();
    return karta;
}

void OknoAktualizacji::ustawUklad(const Uklad& uklad) {
    const int szerokosc = zProjektu(SZEROKOSC);
    setFixedSize(szerokosc, zProjektu(uklad.okno - RAMKA_OKNA));
    CardPanel1->setGeometry(0, 0, szerokosc, zProjektu(uklad.panel));
    Image1->move(zProjektu(MARGINES), zProjektu(uklad.dol));
    BitOK->adjustSize();
    BitOK->resize(std::max(BitOK->width(), zProjektu(100)), BitOK->height());
    BitOK->move(szerokosc - BitOK->width() - zProjektu(MARGINES), zProjektu(uklad.dol));
}

void OknoAktualizacji::pokazStan(const QString& tekst, const QString& tekst2) {
    CardPanel1->setCurrentIndex(KARTA_STANU);
    kom->setText(tekst);
    kom->setAccessibleName(tekst);
    kom2->setText(tekst2);
    kom2->setAccessibleName(tekst2);
}

void OknoAktualizacji::SprAktClick() {
    // Trwający transfer (zwłaszcza pobieranie) nie zaczyna się od nowa przez drugie kliknięcie.
    if (m_aktualizacja.trwa()) {
        show();
        raise();
        activateWindow();
        return;
    }
    pokazStan(QStringLiteral("Trwa sprawdzanie aktualizacji... Proszę czekać"), QString());
    if (!isVisible()) {
        if (const QScreen* ekran = screen() ? screen() : QGuiApplication::primaryScreen()) {
            move(ekran->availableGeometry().center() - rect().center());
        }
    }
    show();
    raise();
    activateWindow();
    BitOK->setDefault(true);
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
        CardPanel1->setCurrentIndex(KARTA_NOWEJ_WERSJI);
        link->setText(link->adres().toDisplayString());
        LabelPobieranie->setText(QStringLiteral("Postęp pobierania"));
        ProgressBar1->setRange(0, 100);
        ProgressBar1->setValue(0);
        AutoPobierz->setEnabled(true);
        AutoPobierz->setDefault(true);
        AutoPobierz->setFocus();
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
    link->clear();
    ustawUklad(MALY);
}

void OknoAktualizacji::poBledzieSprawdzania() {
    // Rozmiar zostaje, jaki był: "Zamknij" jest widoczne w obu układach.
    pokazStan(QStringLiteral("Wystąpił błąd !!!"), QStringLiteral("Brak połączenia z internetem lub brak pliku."));
}

void OknoAktualizacji::AutoPobierzClick() {
    LabelPobieranie->setText(QStringLiteral("Pobieranie..."));
    ProgressBar1->setValue(0);
    AutoPobierz->setEnabled(false);
    BitOK->setFocus();
    m_aktualizacja.pobierz();
}

void OknoAktualizacji::poPostepie(qint64 odebrane, qint64 calosc) {
    // Instalator ma najwyżej 200 MB, więc liczby mieszczą się w int paska.
    ProgressBar1->setMaximum(static_cast<int>(calosc));
    ProgressBar1->setValue(static_cast<int>(odebrane));
}

void OknoAktualizacji::poPobraniu(const QString& sciezka) {
    LabelPobieranie->setText(QStringLiteral("Zakończono pobieranie"));
    AutoPobierz->setEnabled(true);
    m_pulpit.otworzUrl(QUrl::fromLocalFile(sciezka));
}

void OknoAktualizacji::poBledziePobierania(const QString& powod) {
    LabelPobieranie->setText(powod);
    ProgressBar1->setValue(0);
    AutoPobierz->setEnabled(true);
}

void OknoAktualizacji::linkClick() {
    m_pulpit.otworzUrl(link->adres());
}

void OknoAktualizacji::BitOKClick() {
    close();
    ustawUklad(MALY);
}

void OknoAktualizacji::reject() {
    strzez(m_wiadomosci, [this] { BitOKClick(); });
}

void OknoAktualizacji::closeEvent(QCloseEvent* e) {
    // Zamknięte okno nic już nie pobiera: niepełny plik znika.
    m_aktualizacja.anuluj();
    // Nie QDialog::closeEvent: ten woła reject(), a zamknięcie ramką nie zmienia rozmiaru okna.
    QWidget::closeEvent(e);
}

bool OknoAktualizacji::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (obiekt == link && zdarzenie->type() == QEvent::KeyPress) {
        const int klawisz = static_cast<QKeyEvent*>(zdarzenie)->key();
        if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter || klawisz == Qt::Key_Space) {
            strzez(m_wiadomosci, [this] { linkClick(); });
            return true;
        }
    }
    return QDialog::eventFilter(obiekt, zdarzenie);
}
