/*
 * A QLabel that behaves as a link: hovering toggles its color and underline, and a left-button
 * release inside the label emits klikniecie with the stored URL instead of opening it.
 */
#include "gui/EtykietaLinku.h"

#include <QMouseEvent>

EtykietaLinku::EtykietaLinku(const QString& tekst, const QUrl& adres, QWidget* rodzic)
    : QLabel(tekst, rodzic), m_adres(adres) {
    setCursor(Qt::PointingHandCursor);
    // Plain text, so the label's text is never read as markup.
    setTextFormat(Qt::PlainText);
    ustawWyglad(false);
}

void EtykietaLinku::ustawWyglad(bool podMysza) {
    m_podMysza = podMysza;
    QFont f = font();
    f.setUnderline(!podMysza);
    setFont(f);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, podMysza ? QColor(0x00, 0x00, 0x80) : QColor(0x00, 0x00, 0xFF));
    setPalette(p);
}

void EtykietaLinku::enterEvent(QEnterEvent* e) {
    QLabel::enterEvent(e);
    ustawWyglad(true);
}

void EtykietaLinku::leaveEvent(QEvent* e) {
    QLabel::leaveEvent(e);
    ustawWyglad(false);
}

void EtykietaLinku::mouseReleaseEvent(QMouseEvent* e) {
    // A release outside the label, such as after dragging away, does not count as a click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) {
        emit klikniecie(m_adres);
    }
}
