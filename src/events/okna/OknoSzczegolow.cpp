/*
 * Shows one stored event read-only in a non-modal, fixed-width dialog whose height follows the
 * rows that apply to that event. pokaz loads a description with wczytajOpis for the current clock
 * time, and wypelnij copies its texts into the value labels and notes. wypelnij then hides the
 * rows the description marks as absent, sizes the notes row to its wrapped line count and
 * recomputes the window height; pokazNaSrodku centres and raises the window. While the window is
 * visible, naZmiane reloads the same id after changes to user rows and hides the window once the
 * event is gone. Rows are found again by object name, so the names given in zbuduj must match
 * those passed to ustawWiersz.
 */
#include "events/okna/OknoSzczegolow.h"

#include "core/Zegar.h"
#include "events/Magazyn.h"
#include "events/OpisZdarzenia.h"
#include "events/okna/OdznakaRodzaju.h"
#include "gui/KolorBGR.h"
#include "gui/Kontekst.h"
#include "gui/OknoDialogu.h"
#include "gui/Straznik.h"
#include "gui/WartoscDostepna.h"
#include "gui/Wyglad.h"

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

// Design-unit lengths like the other constants here; the code scales them through zProjektu before
// use.
constexpr int SZEROKOSC = 726; // szerokość wnętrza okna, długość projektowa
constexpr int MARGINES = 10;
// Wiersz rozwinięty przez dane zdarzenia i odstęp pod przyciskiem.
constexpr int WIERSZ = 24;
// Gap added under the content in dopasujWysokosc, because the layout's bottom margin is zero.
constexpr int POD_PRZYCISKIEM = 20;

int zProjektu(int v) {
    return Wyglad::zProjektu(v);
}

// Tahoma first with DejaVu Sans as a fallback family; the pixel size is scaled like every other
// design length.
QFont czcionkaOkna() {
    // Tahoma 20 pikseli przy 120 dpi.
    QFont czcionka(QStringLiteral("Tahoma"));
    czcionka.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
    czcionka.setPixelSize(zProjektu(20));
    return czcionka;
}

// Wartości granatowe i pogrubione; czcionka wprost, bo arkusz stylu podmieniłby jej rozmiar.
void wyroznij(QWidget* pole) {
    // Text and Base are set as well as WindowText so that read-only QTextEdit notes get the same
    // navy text on the dialog background as the labels.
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
    // Plain text, so stored strings containing markup characters are shown literally; they stay
    // selectable so they can be copied.
    etykieta->setTextFormat(Qt::PlainText);
    etykieta->setTextInteractionFlags(Qt::TextSelectableByMouse);
    nazwijWartosc(etykieta, nazwa);
    return etykieta;
}

QTextEdit* notatka(const QString& nazwa) {
    auto* memo = new QTextEdit;
    memo->setReadOnly(true);
    memo->setAcceptRichText(false);
    memo->setFrameShape(QFrame::NoFrame);
    wyroznij(memo);
    memo->document()->setDocumentMargin(0);
    // With no horizontal scroll bar, long lines wrap, and each wrapped line counts in
    // linieNotatki.
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setAccessibleName(nazwa);
    return memo;
}

// Liczba linii, które pokazuje notatka na całej swojej szerokości (zawinięte też się liczą). Liczone
// na kopii dokumentu: widok ukrytego okna dostaje nową szerokość dopiero przy pokazaniu.
int linieNotatki(const QTextEdit* memo) {
    // The clone is owned by the unique_ptr and deleted on return, so the visible document is never
    // relaid at a stale width.
    std::unique_ptr<QTextDocument> dokument(memo->document()->clone());
    dokument->setDefaultFont(memo->font());
    dokument->setTextWidth(memo->width());
    // Asking for the size forces every block to be laid out, so lineCount is filled in. For
    // example, two paragraphs, one wrapping to three lines, give 4; a block without a layout
    // counts as 1.
    dokument->documentLayout()->documentSize();
    int linie = 0;
    for (QTextBlock blok = dokument->begin(); blok.isValid(); blok = blok.next()) {
        linie += blok.layout() ? blok.layout()->lineCount() : 1;
    }
    return linie;
}

} // namespace

OknoSzczegolow::OknoSzczegolow(Kontekst& kontekst, QWidget* rodzic) : QDialog(rodzic), m_kontekst(kontekst) {
    connect(&kontekst.magazyn.zmiany, &ZmianyZdarzen::zmienione, this, &OknoSzczegolow::naZmiane);
    setWindowTitle(TYTUL);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setModal(false);
    OknoDialogu::ustawTlo(this);
    setFont(czcionkaOkna());
    zbuduj();

    // Pole tylko pokazuje zapisany stan: każda zmiana wraca do niego, nic nie jest zapisywane.
    connect(m_przypominaj, &QCheckBox::toggled, this, [this](bool zaznaczone) {
        // Any toggle that differs from the stored value is reverted. The blocker keeps the revert
        // from firing toggled again. Example: stored false, a click sets true, and the handler
        // puts false back.
        if (zaznaczone != m_zapisanePrzypominanie) {
            const QSignalBlocker blokada(m_przypominaj);
            m_przypominaj->setChecked(m_zapisanePrzypominanie);
        }
    });
    // QDialog::close only hides this dialog, so the same instance is refilled by the next pokaz.
    connect(m_zamknij, &QPushButton::clicked, this, &QDialog::close);
    setFixedWidth(zProjektu(SZEROKOSC));
}

void OknoSzczegolow::zbuduj() {
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(zProjektu(MARGINES), zProjektu(MARGINES), zProjektu(MARGINES), 0);
    uklad->setSpacing(0);
    uklad->setSizeConstraint(QLayout::SetNoConstraint);

    // Wiersz na całą szerokość: podpis i wartość 5 punktów za nim.
    const auto wiersz = [&](const char* nazwaWiersza, const QString& podpis, QWidget* pole, int wysokosc) {
        // Each row gets a fixed height and an object name that ustawWiersz later looks up; the
        // lambda returns the caption label, or null when the row has none.
        auto* p = new QWidget;
        p->setObjectName(QLatin1String(nazwaWiersza));
        p->setFixedHeight(zProjektu(wysokosc));
        auto* poziomo = new QHBoxLayout(p);
        poziomo->setContentsMargins(0, 0, 0, 0);
        poziomo->setSpacing(5);
        QLabel* etykieta = nullptr;
        // Only a null QString skips the caption; rows built with QString() show the widget alone.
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

    m_rodzaj = new OdznakaRodzaju;
    wiersz("wierszRodzaju", QString(), m_rodzaj, 45);
    m_opis = notatka(QStringLiteral("Opis"));
    wiersz("wierszOpisu", QStringLiteral("Opis:"), m_opis, 50);
    m_data = wartosc(QStringLiteral("Data"));
    wiersz("wierszDaty", QStringLiteral("Data:"), m_data, 30);
    m_najblizsze = wartosc(QStringLiteral("Najbliższe zdarzenie"));
    wiersz("wierszNajblizszego", QStringLiteral("Najbliższe zdarzenie:"), m_najblizsze, 30);
    m_zaDni = wartosc(QStringLiteral("Najbliższe zdarzenie za"));
    // This caption is kept because its text changes per event in wypelnij.
    m_etykietaZaDni = wiersz("wierszZaDni", QStringLiteral("Najbliższe zdarzenie za:"), m_zaDni, 30);
    m_rocznica = wartosc(QStringLiteral("Rocznica"));
    wiersz("wierszRocznicy", QStringLiteral("Rocznica:"), m_rocznica, 30);
    m_godzina = wartosc(QStringLiteral("Godzina"));
    wiersz("wierszGodziny", QStringLiteral("Godzina:"), m_godzina, 30);
    // Without wyroznij, the repetition text keeps the default window font and colour rather than
    // the navy bold used for values.
    m_powtarzanie = new QLabel;
    nazwijWartosc(m_powtarzanie, QStringLiteral("Powtarzanie"));
    wiersz("wierszPowtarzania", QString(), m_powtarzanie, 30);
    m_dataWpisania = wartosc(QStringLiteral("Data wprowadzenia"));
    wiersz("wierszWpisania", QStringLiteral("Data wprowadzenia:"), m_dataWpisania, 30);
    m_przypominaj = new QCheckBox(QStringLiteral("Przypominaj"));
    m_przypominaj->setAccessibleName(QStringLiteral("Przypominaj"));
    m_przypominaj->setAccessibleDescription(QStringLiteral("tylko do odczytu"));
    wiersz("wierszPrzypominania", QString(), m_przypominaj, 30);
    m_uwagi = notatka(QStringLiteral("Uwagi"));
    wiersz("wierszUwag", QStringLiteral("Uwagi:"), m_uwagi, 90);

    auto* panelPrzycisku = new QWidget;
    panelPrzycisku->setObjectName(QStringLiteral("wierszPrzycisku"));
    panelPrzycisku->setFixedHeight(zProjektu(50));
    auto* poziomo = new QHBoxLayout(panelPrzycisku);
    poziomo->setContentsMargins(0, 0, 0, 0);
    m_zamknij = new QPushButton(QStringLiteral("Zamknij"));
    m_zamknij->setAccessibleName(QStringLiteral("Zamknij"));
    m_zamknij->setMinimumWidth(zProjektu(120));
    poziomo->addStretch();
    poziomo->addWidget(m_zamknij);
    poziomo->addStretch();
    uklad->addWidget(panelPrzycisku);
    // The trailing stretch takes any height the rows do not use.
    uklad->addStretch();
    // Domyślny dopiero w oknie: tylko wtedy Enter wraca do niego, gdy fokus był gdzie indziej.
    m_zamknij->setDefault(true);
}

void OknoSzczegolow::pokaz(qint64 id) {
    strzez(m_kontekst.wiadomosci, [&] {
        // Zero or a negative id comes from an empty list and only shows a message.
        if (id <= 0) {
            m_kontekst.wiadomosci.WiadomoscOK(TYTUL, QStringLiteral("Pusta lista"));
            return;
        }
        // The window is hidden before refilling, so the notes are measured on a hidden window, as
        // ustawUwagi allows for; pokazNaSrodku then shows it again, re-centred.
        hide();
        m_id = id;
        const std::optional<OpisZdarzenia> o = wczytajOpis(m_kontekst.magazyn.zdarzenia, id, m_kontekst.zegar.teraz());
        if (!o) {
            m_kontekst.wiadomosci.WiadomoscOK(TYTUL, QStringLiteral("Tego zdarzenia już nie ma. Mogło zostać "
                                                                    "usunięte w międzyczasie."));
            return;
        }
        wypelnij(*o);
        pokazNaSrodku();
    });
}

void OknoSzczegolow::naZmiane(const ZmianaZdarzen& zmiana) {
    // Hidden windows and changes outside user rows are ignored.
    if (!isVisible() || !zmiana.wierszeUzytkownika()) {
        return;
    }
    strzez(m_kontekst.wiadomosci, [&] {
        // Pokazane zdarzenie zmienione gdzie indziej: okno pokazuje nowy stan; usunięte: okno się zamyka.
        const std::optional<OpisZdarzenia> o =
            wczytajOpis(m_kontekst.magazyn.zdarzenia, m_id, m_kontekst.zegar.teraz());
        if (o) {
            wypelnij(*o);
        } else {
            hide();
        }
    });
}

void OknoSzczegolow::ustawWiersz(const char* nazwaWiersza, int wysokosc) {
    // Lookup by object name. Height 0 hides the row; a positive height is used as given, without
    // zProjektu.
    QWidget* p = findChild<QWidget*>(QLatin1String(nazwaWiersza));
    p->setVisible(wysokosc > 0);
    if (wysokosc > 0) {
        p->setFixedHeight(wysokosc);
    }
}

void OknoSzczegolow::wypelnij(const OpisZdarzenia& o) {
    // An empty colour name falls back to the dialog background for the badge.
    m_rodzaj->ustaw(o.rodzajKolor, o.rodzajKolor.isEmpty() ? Wyglad::TLO : naQColor(o.rodzajTlo));
    m_opis->setPlainText(o.opis);
    m_data->setText(o.dataL);
    m_najblizsze->setText(o.dataZd);
    m_etykietaZaDni->setText(o.etykietaZaDni);
    m_zaDni->setText(o.zaDni);
    m_rocznica->setText(o.rocznica);
    m_godzina->setText(o.godzina);
    m_powtarzanie->setText(o.powtarzanie);
    m_dataWpisania->setText(o.dataWpisania);
    // The stored value is updated before setChecked so the toggled handler accepts the new state
    // instead of reverting it.
    m_zapisanePrzypominanie = o.przypominaj;
    m_przypominaj->setChecked(o.przypominaj);

    ustawWiersz("wierszRocznicy", o.pokazRocznice ? WIERSZ : 0);
    ustawWiersz("wierszGodziny", o.pokazGodzine ? WIERSZ : 0);
    ustawWiersz("wierszPowtarzania", o.pokazPowtarzanie ? WIERSZ : 0);
    ustawWiersz("wierszWpisania", o.pokazWpisane ? WIERSZ : 0);
    ustawWiersz("wierszPrzypominania", o.pokazPrzypominaj ? WIERSZ : 0);
    // The notes row must be sized before dopasujWysokosc, which reads each row's maximum height.
    ustawUwagi(o.uwagi);
    dopasujWysokosc();
}

void OknoSzczegolow::pokazNaSrodku() {
    // Na środku pulpitu, bez blokowania okna głównego.
    if (const QScreen* ekran = screen() ? screen() : QGuiApplication::primaryScreen()) {
        QRect ramka = frameGeometry();
        ramka.moveCenter(ekran->availableGeometry().center());
        move(ramka.topLeft());
    }
    show();
    raise();
    activateWindow();
    // Focus on the default button lets Enter close the window right away.
    m_zamknij->setFocus();
}

void OknoSzczegolow::ustawUwagi(const QString& tekst) {
    m_uwagi->setPlainText(tekst);
    // Szerokość notatki znana dopiero po ułożeniu wiersza na szerokość okna.
    QWidget* wierszUwag = findChild<QWidget*>(QStringLiteral("wierszUwag"));
    wierszUwag->setVisible(!tekst.isEmpty());
    // The window is grown to at least 400 design units before the layout is activated, so the rows
    // are placed at the fixed full width.
    resize(width(), qMax(height(), zProjektu(400)));
    layout()->activate();
    // Ukryty wiersz nie układa się sam, dopóki okno nie zostanie pokazane.
    wierszUwag->layout()->setGeometry(wierszUwag->rect());
    ustawWiersz("wierszUwag", wysokoscUwag(tekst, linieNotatki(m_uwagi)));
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
