/*
 * Draws a kind badge: the text "Rodzaj: " on the window background, and to its right the kind's
 * text in bold on that kind's colour. ustaw stores the text and colour, sets the accessible
 * description and schedules a repaint; paintEvent does all the drawing.
 */
#include "events/okna/OdznakaRodzaju.h"

#include "gui/Wyglad.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// Tahoma 12 pt, with DejaVu Sans as the fallback family wherever Tahoma is missing.
QFont czcionkaOdznaki(bool pogrubiona) {
    QFont czcionka(QStringLiteral("Tahoma"), 12);
    czcionka.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
    czcionka.setBold(pogrubiona);
    return czcionka;
}

} // namespace

OdznakaRodzaju::OdznakaRodzaju(QWidget* rodzic) : QWidget(rodzic) {
    setAccessibleName(QStringLiteral("Rodzaj"));
}

void OdznakaRodzaju::ustaw(const QString& tekst, const QColor& tlo) {
    m_tekst = tekst;
    m_tlo = tlo;
    setAccessibleDescription(tekst);
    update();
}

void OdznakaRodzaju::paintEvent(QPaintEvent*) {
    // Długości projektowe przy 120 dpi; Qt sam przelicza punkty logiczne na ekran.
    const auto d = [](int v) { return Wyglad::zProjektu(v); };
    const QString podpis = QStringLiteral("Rodzaj: ");
    QPainter malarz(this);
    malarz.setPen(Qt::NoPen);
    malarz.setFont(czcionkaOdznaki(false));
    const QFontMetrics zwykla(malarz.font());
    const int w = zwykla.horizontalAdvance(podpis);
    const int h = zwykla.height();
    // The label box starts 5 units from the top and is 10 units taller than the text, leaving 5
    // units of padding above and below.
    malarz.fillRect(QRect(QPoint(0, d(5)), QPoint(w + d(10), d(5) + h + d(10))), Wyglad::TLO);
    malarz.setPen(Qt::black);
    malarz.drawText(QRect(0, d(10), w + d(10), h), Qt::AlignLeft | Qt::AlignTop, podpis);

    malarz.setFont(czcionkaOdznaki(true));
    const int b = QFontMetrics(malarz.font()).horizontalAdvance(m_tekst);
    // The bold box starts where the label box ends and is the text width plus 20. The text starts
    // 10 units into it, so there are 10 units on each side.
    malarz.fillRect(QRect(QPoint(w + d(10), d(5)), QPoint(w + b + d(30), d(5) + h + d(10))), m_tlo);
    malarz.drawText(QRect(w + d(20), d(10), b + d(10), h), Qt::AlignLeft | Qt::AlignTop, m_tekst);
}
