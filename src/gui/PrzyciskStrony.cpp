/*
 * Custom-painted page button. It draws a rounded gradient in its own colour and reports mouse
 * entry and exit, while the colour itself is set from outside.
 */
#include "gui/PrzyciskStrony.h"

#include "gui/Wyglad.h"

#include <QPainter>
#include <QPainterPath>

PrzyciskStrony::PrzyciskStrony(const QString& nazwa, const QString& podpis, QWidget* rodzic)
    : QAbstractButton(rodzic), m_kolor(Wyglad::kolor_przycisku) {
    setObjectName(nazwa);
    setText(podpis);
    setCursor(Qt::PointingHandCursor);
    // Tab focus only, so a mouse click does not leave the dotted focus frame on the button.
    setFocusPolicy(Qt::TabFocus);
    QFont f = font();
    f.setPointSizeF(f.pointSizeF() * 1.25);
    f.setBold(true);
    setFont(f);
}

void PrzyciskStrony::ustawKolor(const QColor& kolor) {
    if (kolor != m_kolor) {
        m_kolor = kolor;
        update();
    }
}

QSize PrzyciskStrony::sizeHint() const {
    // The preferred size comes from 120-dpi design units, 216 by 50, scaled for the screen.
    return {Wyglad::zProjektu(216), Wyglad::zProjektu(50)};
}

void PrzyciskStrony::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The rect is inset by one pixel so the 1-pixel outline stays inside the widget.
    const QRectF obszar = QRectF(rect()).adjusted(1, 1, -1, -1);
    QPainterPath ksztalt;
    ksztalt.addRoundedRect(obszar, 8, 8);
    QLinearGradient cien(obszar.topLeft(), obszar.bottomLeft());
    // The top is 12% lighter and fades to the plain colour at the bottom.
    cien.setColorAt(0, m_kolor.lighter(112));
    cien.setColorAt(1, m_kolor);
    p.fillPath(ksztalt, cien);
    p.setPen(QPen(m_kolor.darker(125), 1));
    p.drawPath(ksztalt);
    if (hasFocus()) {
        p.setPen(QPen(Qt::white, 1, Qt::DotLine));
        p.drawRoundedRect(obszar.adjusted(3, 3, -3, -3), 6, 6);
    }
    // Dark fills get light text. A colour with lightness below 140 of 255 gets white text, any
    // other gets dark blue.
    p.setPen(m_kolor.lightness() < 140 ? Qt::white : QColor(0x1B, 0x2E, 0x4A));
    p.drawText(rect(), Qt::AlignCenter, text());
}

void PrzyciskStrony::enterEvent(QEnterEvent* e) {
    QAbstractButton::enterEvent(e);
    emit najechanie();
}

void PrzyciskStrony::leaveEvent(QEvent* e) {
    QAbstractButton::leaveEvent(e);
    emit opuszczenie();
}
