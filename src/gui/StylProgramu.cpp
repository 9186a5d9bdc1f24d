/*
 * Proxy over Fusion that paints QPushButton with the program's rounded frame and colours, and
 * sizes it with its own padding. Other widgets fall through to Fusion. tresc shrinks the button
 * rect by frame plus padding, and sizeFromContents adds the same amounts back, so the label area
 * and the button size agree. Small buttons are marked by dynamic properties that ustawMalyPrzycisk
 * sets and that every paint and size query reads.
 */
#include "gui/StylProgramu.h"

#include "gui/Wyglad.h"

#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <algorithm>

namespace {

constexpr int RAMKA = 1;
constexpr int ZAOKRAGLENIE = 6;
constexpr int MIN_WYSOKOSC_TRESCI = 18;
// Dynamic property names on the button: the small flag and its custom background colour.
constexpr char MALY[] = "malyPrzycisk";
constexpr char TLO[] = "tloPrzycisku";

struct Wypelnienie {
    int pion;
    int poziom;
};

// Tylko QPushButton (i pochodne) dostają wygląd programu; inne przyciski rysuje Fusion.
const QPushButton* przycisk(const QWidget* w) {
    return qobject_cast<const QPushButton*>(w);
}

Wypelnienie wypelnienie(const QPushButton* p) {
    // Small buttons get 2 px vertical and 6 px horizontal padding, others get 4 and 12.
    return p->property(MALY).toBool() ? Wypelnienie{2, 6} : Wypelnienie{4, 12};
}

QRect tresc(const QRect& r, const QPushButton* p) {
    const Wypelnienie w = wypelnienie(p);
    // For example, a normal 100×30 button gives a 74×20 content rect: 1+12 off each side and 1+4
    // off top and bottom.
    return r.adjusted(RAMKA + w.poziom, RAMKA + w.pion, -(RAMKA + w.poziom), -(RAMKA + w.pion));
}

void rysujTlo(QPainter* malarz, const QStyleOption& o, const QPushButton* p) {
    const QVariant wlasne = p->property(TLO);
    // Hover takes priority over the custom background. Without either, the default button colour
    // is used.
    const QColor tlo = (o.state & QStyle::State_MouseOver) ? Wyglad::PRZYCISK_NAJECHANY
                       : wlasne.isValid()                  ? wlasne.value<QColor>()
                                                           : Wyglad::PRZYCISK;
    const QColor ramka = (o.state & QStyle::State_HasFocus) ? Wyglad::RAMKA_FOKUSU : Wyglad::PRZYCISK_NAJECHANY;
    malarz->save();
    malarz->setRenderHint(QPainter::Antialiasing);
    // Linia 1 px biegnie środkiem skrajnych pikseli, stąd pół piksela w głąb.
    const qreal pol = RAMKA / 2.0;
    QPainterPath ksztalt;
    // The radius also shrinks by half a pixel, so the inset outline stays concentric with the
    // 6-pixel rounding.
    ksztalt.addRoundedRect(QRectF(o.rect).adjusted(pol, pol, -pol, -pol), ZAOKRAGLENIE - pol, ZAOKRAGLENIE - pol);
    malarz->fillPath(ksztalt, tlo);
    malarz->setPen(QPen(ramka, RAMKA));
    malarz->drawPath(ksztalt);
    malarz->restore();
}

} // namespace

// Fusion is the base style for everything this proxy does not paint itself.
StylProgramu::StylProgramu() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void StylProgramu::ustawMalyPrzycisk(QPushButton* p, const QColor& tlo) {
    p->setProperty(MALY, true);
    p->setProperty(TLO, tlo);
    // Updating the geometry makes layouts ask sizeFromContents again, this time with the smaller
    // padding.
    p->updateGeometry();
    p->update();
}

void StylProgramu::drawControl(ControlElement element, const QStyleOption* opcja, QPainter* malarz,
                               const QWidget* widzet) const {
    const QPushButton* p = przycisk(widzet);
    const auto* b = qstyleoption_cast<const QStyleOptionButton*>(opcja);
    // Buttons that are not push buttons, and options that are not button options, go to Fusion
    // unchanged.
    if (!p || !b) {
        QProxyStyle::drawControl(element, opcja, malarz, widzet);
        return;
    }
    switch (element) {
    case CE_PushButton: {
        rysujTlo(malarz, *b, p);
        // The label is drawn from a copy limited to the content rect, with the text recoloured
        // when the button is disabled.
        QStyleOptionButton napis = *b;
        napis.rect = tresc(b->rect, p);
        if (!(b->state & State_Enabled)) {
            napis.palette.setColor(QPalette::ButtonText, Wyglad::TEKST_WYLACZONY);
        }
        QProxyStyle::drawControl(CE_PushButtonLabel, &napis, malarz, widzet);
        if (b->state & State_HasFocus) {
            QStyleOptionFocusRect fokus;
            fokus.QStyleOption::operator=(*b);
            fokus.rect = napis.rect;
            // Going through proxy() lets any style that wraps this one draw the focus frame.
            proxy()->drawPrimitive(PE_FrameFocusRect, &fokus, malarz, widzet);
        }
        return;
    }
    case CE_PushButtonBevel:
        // The bevel element draws only the background, without the label.
        rysujTlo(malarz, *b, p);
        return;
    default:
        QProxyStyle::drawControl(element, opcja, malarz, widzet);
    }
}

QRect StylProgramu::subElementRect(SubElement element, const QStyleOption* opcja, const QWidget* widzet) const {
    const QPushButton* p = przycisk(widzet);
    if (p && (element == SE_PushButtonContents || element == SE_PushButtonFocusRect)) {
        return tresc(opcja->rect, p);
    }
    return QProxyStyle::subElementRect(element, opcja, widzet);
}

QSize StylProgramu::sizeFromContents(ContentsType typ, const QStyleOption* opcja, const QSize& rozmiar,
                                     const QWidget* widzet) const {
    // Pola liczby i daty o piksel niższe niż w Fusion: na tej wysokości zaprojektowano układy okien.
    if (typ == CT_SpinBox) {
        return QProxyStyle::sizeFromContents(typ, opcja, rozmiar, widzet) - QSize(0, 1);
    }
    const QPushButton* p = przycisk(widzet);
    if (typ != CT_PushButton || !p) {
        return QProxyStyle::sizeFromContents(typ, opcja, rozmiar, widzet);
    }
    // Treść bez najmniejszej szerokości Fusion; tylko najmniejsza wysokość, żeby rzędy przycisków
    // z ikoną i bez nich były równe.
    const Wypelnienie w = wypelnienie(p);
    // For example, a 60×14 label in a normal button gives width 60+2·13 = 86 and height
    // max(14,18)+2·5 = 28.
    return {rozmiar.width() + 2 * (RAMKA + w.poziom),
            std::max(rozmiar.height(), MIN_WYSOKOSC_TRESCI) + 2 * (RAMKA + w.pion)};
}
