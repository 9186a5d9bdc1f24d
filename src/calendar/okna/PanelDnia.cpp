/*
 * Builds the read-only day panel, a column of word-wrapped labels inside a rounded frame painted
 * by hand. pokazFakty, pokazImieniny and pokazSwieta each fill only their own labels, so a caller
 * can refresh one group without the others.
 */
#include "calendar/okna/PanelDnia.h"

#include "calendar/Imieniny.h"
#include "core/Daty.h"
#include "events/KoloryRodzajow.h"
#include "gui/KolorBGR.h"
#include "gui/WartoscDostepna.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

// RAMKA is both the contents margin and the pen width, so the labels never overlap the painted
// border.
constexpr int RAMKA = 1;
constexpr qreal ZAOKRAGLENIE = 10;
const QColor TLO_PANELU(0xEE, 0xF4, 0xFB);
const QColor RAMKA_PANELU(0x8D, 0xB2, 0xE3);

QLabel* etykieta(QWidget* rodzic, const QString& nazwa, qreal powiekszenie = 1.0, bool gruba = false) {
    auto* l = new QLabel(rodzic);
    nazwijWartosc(l, nazwa);
    l->setWordWrap(true);
    QFont f = l->font();
    f.setPointSizeF(f.pointSizeF() * powiekszenie);
    f.setBold(gruba);
    l->setFont(f);
    return l;
}

// Napisy świąt są domyślnie niebieskie; kolor rodzaju ustawia się na każdy dzień osobno.
void ustawKolor(QLabel* l, const QColor& kolor) {
    // The palette is copied and only WindowText is changed, so the other palette roles stay
    // inherited.
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, kolor);
    l->setPalette(p);
}

} // namespace

PanelDnia::PanelDnia(QWidget* rodzic) : QFrame(rodzic) {
    setObjectName(QStringLiteral("panelDnia"));
    // Treść zaczyna się za ramką rysowaną w paintEvent.
    setContentsMargins(RAMKA, RAMKA, RAMKA, RAMKA);
    setAccessibleName(QStringLiteral("Wybrany dzień"));
    m_odleglosc = etykieta(this, QStringLiteral("Odległość od dziś"), 1.3, true);
    m_data = etykieta(this, QStringLiteral("Data"), 1.7, true);
    m_dzienTygodnia = etykieta(this, QStringLiteral("Dzień tygodnia"), 1.3);
    m_podpisImienin = etykieta(this, QStringLiteral("Imieniny"));
    m_imiona = etykieta(this, QStringLiteral("Imiona"), 1.0, true);
    m_tydzien = etykieta(this, QStringLiteral("Tydzień i dzień roku"));
    m_znak = etykieta(this, QStringLiteral("Znak zodiaku"));
    // Indexes match m_swieta: three names for three labels.
    const char* nazwy[] = {"Święto", "Drugie święto", "Trzecie święto"};
    for (std::size_t i = 0; i < m_swieta.size(); ++i) {
        m_swieta[i] = etykieta(this, QString::fromUtf8(nazwy[i]), 1.1, true);
        ustawKolor(m_swieta[i], Qt::blue);
    }

    auto* uklad = new QVBoxLayout(this);
    // These margins add to the RAMKA contents margin set on the frame itself.
    uklad->setContentsMargins(14, 10, 14, 10);
    uklad->setSpacing(4);
    for (QLabel* l : {m_odleglosc, m_data, m_dzienTygodnia, m_podpisImienin, m_imiona, m_tydzien, m_znak}) {
        uklad->addWidget(l);
    }
    uklad->addSpacing(6);
    for (QLabel* l : m_swieta) {
        uklad->addWidget(l);
    }
    // The stretch keeps the labels packed at the top when the panel is taller than its content.
    uklad->addStretch(1);
}

// Zaokrąglony jasny panel na tle strony, rysowany wprost: arkusz stylów na panelu przestawiałby
// na wolniejszy styl także wszystkie jego etykiety.
void PanelDnia::paintEvent(QPaintEvent*) {
    QPainter malarz(this);
    malarz.setRenderHint(QPainter::Antialiasing);
    // The pen is centred on the path, so the path is inset by half the pen width and the stroke
    // falls fully inside the widget. The radius shrinks by the same half, so the outer edge keeps
    // the ZAOKRAGLENIE curve. With RAMKA 1 this gives an inset of 0.5 and a radius of 9.5.
    const qreal pol = RAMKA / 2.0;
    QPainterPath ksztalt;
    ksztalt.addRoundedRect(QRectF(rect()).adjusted(pol, pol, -pol, -pol), ZAOKRAGLENIE - pol, ZAOKRAGLENIE - pol);
    malarz.fillPath(ksztalt, TLO_PANELU);
    malarz.setPen(QPen(RAMKA_PANELU, RAMKA));
    malarz.drawPath(ksztalt);
}

void PanelDnia::pokazFakty(const QString& komorka, int miesiac, int rok, const QDate& dzis) {
    // toInt turns the cell text into the day number; non-numeric text gives 0.
    m_znak->setText(zodiak(miesiac, komorka.toInt()));
    m_data->setText(dataDuza(komorka, miesiac, rok));
    // iledni supplies both the distance text and the weekday text.
    const OdlegloscDnia odleglosc = iledni(komorka, miesiac, rok, dzis);
    m_odleglosc->setText(odleglosc.dni);
    m_dzienTygodnia->setText(odleglosc.dzien);
    m_tydzien->setText(tydzienile(komorka, miesiac, rok));
}

void PanelDnia::pokazImieniny(const ImieninyDnia& imieniny) {
    m_podpisImienin->setText(imieniny.podpis);
    // An empty podpisWidoczny leaves the caption's visibility as it was before.
    if (imieniny.podpisWidoczny) {
        m_podpisImienin->setVisible(*imieniny.podpisWidoczny);
    }
    m_imiona->setText(imieniny.imiona);
}

void PanelDnia::pokazSwieta(const std::array<NapisSwieta, 3>& napisy) {
    for (std::size_t i = 0; i < m_swieta.size(); ++i) {
        m_swieta[i]->setText(napisy[i].tekst);
        // Without a colour, the label keeps whatever colour it had last: blue from the constructor
        // or a colour from an earlier day.
        if (napisy[i].kolor) {
            ustawKolor(m_swieta[i], naQColor(*napisy[i].kolor));
        }
    }
}
