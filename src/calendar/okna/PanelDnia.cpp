#include "calendar/okna/PanelDnia.h"

#include "calendar/Imieniny.h"
#include "core/Daty.h"
#include "events/KoloryRodzajow.h"
#include "gui/KolorBGR.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

constexpr int RAMKA = 1;
constexpr qreal ZAOKRAGLENIE = 10;
const QColor TLO_PANELU(0xEE, 0xF4, 0xFB);
const QColor RAMKA_PANELU(0x8D, 0xB2, 0xE3);

QLabel* etykieta(QWidget* rodzic, const QString& nazwa, qreal powiekszenie = 1.0, bool gruba = false) {
    auto* l = new QLabel(rodzic);
    l->setAccessibleName(nazwa);
    l->setWordWrap(true);
    QFont f = l->font();
    f.setPointSizeF(f.pointSizeF() * powiekszenie);
    f.setBold(gruba);
    l->setFont(f);
    return l;
}

// Napisy świąt są domyślnie niebieskie; kolor rodzaju ustawia się na każdy dzień osobno.
void ustawKolor(QLabel* l, const QColor& kolor) {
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
    LabelDni = etykieta(this, QStringLiteral("Odległość od dziś"), 1.3, true);
    Labeldata = etykieta(this, QStringLiteral("Data"), 1.7, true);
    Labeldzien = etykieta(this, QStringLiteral("Dzień tygodnia"), 1.3);
    Labelimieninytekst = etykieta(this, QStringLiteral("Imieniny"));
    LabelImieniny = etykieta(this, QStringLiteral("Imiona"), 1.0, true);
    tydzien = etykieta(this, QStringLiteral("Tydzień i dzień roku"));
    znak = etykieta(this, QStringLiteral("Znak zodiaku"));
    const char* nazwy[] = {"Święto", "Drugie święto", "Trzecie święto"};
    for (std::size_t i = 0; i < stale.size(); ++i) {
        stale[i] = etykieta(this, QString::fromUtf8(nazwy[i]), 1.1, true);
        ustawKolor(stale[i], Qt::blue);
    }

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(14, 10, 14, 10);
    uklad->setSpacing(4);
    for (QLabel* l : {LabelDni, Labeldata, Labeldzien, Labelimieninytekst, LabelImieniny, tydzien, znak}) {
        uklad->addWidget(l);
    }
    uklad->addSpacing(6);
    for (QLabel* l : stale) {
        uklad->addWidget(l);
    }
    uklad->addStretch(1);
}

// Zaokrąglony jasny panel na tle strony, rysowany wprost: arkusz stylów na panelu przestawiałby
// na wolniejszy styl także wszystkie jego etykiety.
void PanelDnia::paintEvent(QPaintEvent*) {
    QPainter malarz(this);
    malarz.setRenderHint(QPainter::Antialiasing);
    const qreal pol = RAMKA / 2.0;
    QPainterPath ksztalt;
    ksztalt.addRoundedRect(QRectF(rect()).adjusted(pol, pol, -pol, -pol), ZAOKRAGLENIE - pol, ZAOKRAGLENIE - pol);
    malarz.fillPath(ksztalt, TLO_PANELU);
    malarz.setPen(QPen(RAMKA_PANELU, RAMKA));
    malarz.drawPath(ksztalt);
}

void PanelDnia::pokazFakty(const QString& komorka, int miesiac, int rok, const QDate& dzis) {
    znak->setText(zodiak(miesiac, komorka.toInt()));
    Labeldata->setText(dataDuza(komorka, miesiac, rok));
    const OdlegloscDnia odleglosc = iledni(komorka, miesiac, rok, dzis);
    LabelDni->setText(odleglosc.dni);
    Labeldzien->setText(odleglosc.dzien);
    tydzien->setText(tydzienile(komorka, miesiac, rok));
}

void PanelDnia::pokazImieniny(const ImieninyDnia& imieniny) {
    Labelimieninytekst->setText(imieniny.podpis);
    if (imieniny.podpisWidoczny) {
        Labelimieninytekst->setVisible(*imieniny.podpisWidoczny);
    }
    LabelImieniny->setText(imieniny.imiona);
}

void PanelDnia::pokazSwieta(const std::array<NapisSwieta, 3>& napisy) {
    for (std::size_t i = 0; i < stale.size(); ++i) {
        stale[i]->setText(napisy[i].tekst);
        if (napisy[i].kolor) {
            ustawKolor(stale[i], naQColor(*napisy[i].kolor));
        }
    }
}
