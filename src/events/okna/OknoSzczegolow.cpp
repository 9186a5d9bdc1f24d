#include "events/okna/OknoSzczegolow.h"

#include "events/OpisZdarzenia.h"
#include "gui/Kontekst.h"
#include "gui/Straznik.h"
#include "gui/Wyglad.h"
#include "events/Magazyn.h"
#include "core/Zegar.h"
#include "gui/KolorBGR.h"
#include "events/okna/OdznakaRodzaju.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QVBoxLayout>
#include <memory>

namespace {

constexpr int SZEROKOSC = 726; // szerokość wnętrza okna, długość projektowa
constexpr int MARGINES = 10;
// Wiersz rozwinięty przez dane zdarzenia i odstęp pod przyciskiem.
constexpr int WIERSZ = 24;
constexpr int POD_PRZYCISKIEM = 20;

int zProjektu(int v) {
    return Wyglad::zProjektu(v);
}

QFont czcionkaOkna() {
    // Tahoma 20 pikseli przy 120 dpi.
    QFont czcionka(QStringLiteral("Tahoma"));
    czcionka.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
    czcionka.setPixelSize(zProjektu(20));
    return czcionka;
}

// Wartości granatowe i pogrubione; czcionka wprost, bo arkusz stylu podmieniłby jej rozmiar.
void wyroznij(QWidget* pole) {
    QFont czcionka = czcionkaOkna();
    czcionka.setBold(true);
    pole->setFont(czcionka);
    QPalette paleta = pole->palette();
    paleta.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    paleta.setColor(QPalette::Text, QColor(0x00, 0x00, 0x80));
    paleta.setColor(QPalette::Base, Wyglad::TLO);
    pole->setPalette(paleta);
}

QLabel* wartosc(const QString& nazwa) {
    auto* etykieta = new QLabel;
    etykieta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    wyroznij(etykieta);
    etykieta->setTextFormat(Qt::PlainText);
    etykieta->setTextInteractionFlags(Qt::TextSelectableByMouse);
    etykieta->setAccessibleName(nazwa);
    return etykieta;
}

QTextEdit* notatka(const QString& nazwa) {
    auto* memo = new QTextEdit;
    memo->setReadOnly(true);
    memo->setAcceptRichText(false);
    memo->setFrameShape(QFrame::NoFrame);
    wyroznij(memo);
    memo->document()->setDocumentMargin(0);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setAccessibleName(nazwa);
    return memo;
}

// Liczba linii, które pokazuje notatka na całej swojej szerokości (zawinięte też się liczą). Liczone
// na kopii dokumentu: widok ukrytego okna dostaje nową szerokość dopiero przy pokazaniu.
int linieNotatki(const QTextEdit* memo) {
    std::unique_ptr<QTextDocument> dokument(memo->document()->clone());
    dokument->setDefaultFont(memo->font());
    dokument->setTextWidth(memo->width());
    dokument->documentLayout()->documentSize();
    int linie = 0;
    for (QTextBlock blok = dokument->begin(); blok.isValid(); blok = blok.next()) {
        linie += blok.layout() ? blok.layout()->lineCount() : 1;
    }
    return linie;
}

} // namespace

OknoSzczegolow::OknoSzczegolow(Kontekst& kontekst, QWidget* rodzic) : QDialog(rodzic), m_kontekst(kontekst) {
    setWindowTitle(TYTUL);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setModal(false);
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Wyglad::TLO);
    setPalette(paleta);
    setFont(czcionkaOkna());

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(zProjektu(MARGINES), zProjektu(MARGINES), zProjektu(MARGINES), 0);
    uklad->setSpacing(0);
    uklad->setSizeConstraint(QLayout::SetNoConstraint);

    // Wiersz na całą szerokość: podpis i wartość 5 punktów za nim.
    const auto wiersz = [&](const char* panel, const QString& podpis, QWidget* pole, int wysokosc) {
        auto* p = new QWidget;
        p->setObjectName(QLatin1String(panel));
        p->setFixedHeight(zProjektu(wysokosc));
        auto* poziomo = new QHBoxLayout(p);
        poziomo->setContentsMargins(0, 0, 0, 0);
        poziomo->setSpacing(5);
        QLabel* etykieta = nullptr;
        if (!podpis.isNull()) {
            etykieta = new QLabel(podpis);
            etykieta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            poziomo->addWidget(etykieta);
            if (pole) {
                etykieta->setBuddy(pole);
            }
        }
        if (pole) {
            poziomo->addWidget(pole, 1);
        }
        uklad->addWidget(p);
        return etykieta;
    };

    PaintBoxRodzaj = new OdznakaRodzaju;
    wiersz("PanelRodzaj", QString(), PaintBoxRodzaj, 45);
    opis = notatka(QStringLiteral("Opis"));
    wiersz("PanelOpis", QStringLiteral("Opis:"), opis, 50);
    dataL = wartosc(QStringLiteral("Data"));
    wiersz("PanelData", QStringLiteral("Data:"), dataL, 30);
    dataZd = wartosc(QStringLiteral("Najbliższe zdarzenie"));
    wiersz("PanelDataZd", QStringLiteral("Najbliższe zdarzenie:"), dataZd, 30);
    zaDni = wartosc(QStringLiteral("Najbliższe zdarzenie za"));
    Label5 = wiersz("PanelZaDni", QStringLiteral("Najbiższe zdarzenie za:"), zaDni, 30);
    rocznica = wartosc(QStringLiteral("Rocznica"));
    wiersz("PanelRocznica", QStringLiteral("Rocznica:"), rocznica, 30);
    godzina = wartosc(QStringLiteral("Godzina"));
    wiersz("PanelGodzina", QStringLiteral("Godzina:"), godzina, 30);
    LabelPrzyp = new QLabel;
    LabelPrzyp->setAccessibleName(QStringLiteral("Powtarzanie"));
    wiersz("PanelPrzypomnienie", QString(), LabelPrzyp, 30);
    LabelDataWpisania = wartosc(QStringLiteral("Data wprowadzenia"));
    wiersz("PanelWpisane", QStringLiteral("Data wprowadzenia:"), LabelDataWpisania, 30);
    CheckBoxPrzyp = new QCheckBox(QStringLiteral("Przypominaj"));
    CheckBoxPrzyp->setAccessibleName(QStringLiteral("Przypominaj"));
    CheckBoxPrzyp->setAccessibleDescription(QStringLiteral("tylko do odczytu"));
    wiersz("PanelPrzyp", QString(), CheckBoxPrzyp, 30);
    uwagi = notatka(QStringLiteral("Uwagi"));
    wiersz("PanelUwagi", QStringLiteral("Uwagi:"), uwagi, 90);

    auto* panelPrzycisku = new QWidget;
    panelPrzycisku->setObjectName(QStringLiteral("PanelPrzycisk"));
    panelPrzycisku->setFixedHeight(zProjektu(50));
    auto* poziomo = new QHBoxLayout(panelPrzycisku);
    poziomo->setContentsMargins(0, 0, 0, 0);
    BitBtn1 = new QPushButton(QStringLiteral("Zamknij"));
    BitBtn1->setAccessibleName(QStringLiteral("Zamknij"));
    BitBtn1->setMinimumWidth(zProjektu(120));
    poziomo->addStretch();
    poziomo->addWidget(BitBtn1);
    poziomo->addStretch();
    uklad->addWidget(panelPrzycisku);
    uklad->addStretch();
    // Domyślny dopiero w oknie: tylko wtedy Enter wraca do niego, gdy fokus był gdzie indziej.
    BitBtn1->setDefault(true);

    // Pole tylko pokazuje zapisany stan: każda zmiana wraca do niego, nic nie jest zapisywane.
    connect(CheckBoxPrzyp, &QCheckBox::toggled, this, [this](bool zaznaczone) {
        if (zaznaczone != m_przypominaj) {
            const QSignalBlocker blokada(CheckBoxPrzyp);
            CheckBoxPrzyp->setChecked(m_przypominaj);
        }
    });
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::close);
    setFixedWidth(zProjektu(SZEROKOSC));
}

void OknoSzczegolow::pokaz(qint64 id) {
    strzez(m_kontekst.wiadomosci, [&] {
        if (id <= 0) {
            m_kontekst.wiadomosci.WiadomoscOK(TYTUL, QStringLiteral("Pusta lista"));
            return;
        }
        hide();
        const std::optional<OpisZdarzenia> o = wczytajOpis(m_kontekst.magazyn.zdarzenia, id, m_kontekst.zegar.teraz());
        if (!o) {
            m_kontekst.wiadomosci.WiadomoscOK(TYTUL, QStringLiteral("Tego zdarzenia już nie ma. Mogło zostać "
                                                                    "usunięte w międzyczasie."));
            return;
        }
        PokazOkno(*o);
    });
}

void OknoSzczegolow::ustawWiersz(const char* panel, int wysokosc) {
    QWidget* p = findChild<QWidget*>(QLatin1String(panel));
    p->setVisible(wysokosc > 0);
    if (wysokosc > 0) {
        p->setFixedHeight(wysokosc);
    }
}

void OknoSzczegolow::PokazOkno(const OpisZdarzenia& o) {
    PaintBoxRodzaj->ustaw(o.rodzajKolor, o.rodzajKolor.isEmpty() ? Wyglad::TLO : naQColor(o.rodzajTlo));
    opis->setPlainText(o.opis);
    dataL->setText(o.dataL);
    dataZd->setText(o.dataZd);
    Label5->setText(o.etykietaZaDni);
    zaDni->setText(o.zaDni);
    rocznica->setText(o.rocznica);
    godzina->setText(o.godzina);
    LabelPrzyp->setText(o.powtarzanie);
    LabelDataWpisania->setText(o.dataWpisania);
    m_przypominaj = o.przypominaj;
    CheckBoxPrzyp->setChecked(o.przypominaj);

    ustawWiersz("PanelRocznica", o.pokazRocznice ? WIERSZ : 0);
    ustawWiersz("PanelGodzina", o.pokazGodzine ? WIERSZ : 0);
    ustawWiersz("PanelPrzypomnienie", o.pokazPowtarzanie ? WIERSZ : 0);
    ustawWiersz("PanelWpisane", o.pokazWpisane ? WIERSZ : 0);
    ustawWiersz("PanelPrzyp", o.pokazPrzypominaj ? WIERSZ : 0);
    ustawUwagi(o.uwagi);
    dopasujWysokosc();

    // Na środku pulpitu, bez blokowania okna głównego.
    if (const QScreen* ekran = screen() ? screen() : QGuiApplication::primaryScreen()) {
        QRect ramka = frameGeometry();
        ramka.moveCenter(ekran->availableGeometry().center());
        move(ramka.topLeft());
    }
    show();
    raise();
    activateWindow();
    BitBtn1->setFocus();
}

void OknoSzczegolow::ustawUwagi(const QString& tekst) {
    uwagi->setPlainText(tekst);
    // Szerokość notatki znana dopiero po ułożeniu wiersza na szerokość okna.
    QWidget* panel = findChild<QWidget*>(QStringLiteral("PanelUwagi"));
    panel->setVisible(!tekst.isEmpty());
    resize(width(), qMax(height(), zProjektu(400)));
    layout()->activate();
    // Ukryty wiersz nie układa się sam, dopóki okno nie zostanie pokazane.
    panel->layout()->setGeometry(panel->rect());
    ustawWiersz("PanelUwagi", wysokoscUwag(tekst, linieNotatki(uwagi)));
}

void OknoSzczegolow::dopasujWysokosc() {
    // Wysokość okna wynika z pokazanych wierszy: wiersz zwinięty niczego nie zajmuje.
    int wysokosc = layout()->contentsMargins().top();
    for (int i = 0; i < layout()->count(); ++i) {
        const QWidget* w = layout()->itemAt(i)->widget();
        if (w && !w->isHidden()) {
            wysokosc += w->maximumHeight();
        }
    }
    setFixedHeight(wysokosc + zProjektu(POD_PRZYCISKIEM));
}
