/*
 * Reports when the scale of the window's screen, taken as logical dpi times device pixel ratio,
 * differs from the value saved when obserwuj ran. It watches both screen changes of the window and
 * dpi changes of the current screen, moving the dpi connection whenever the screen changes.
 */
#include "shell/ObserwatorEkranu.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

ObserwatorEkranu::ObserwatorEkranu(QWidget& okno, QObject* rodzic) : QObject(rodzic), m_okno(okno) {}

double ObserwatorEkranu::skalaEkranu() const {
    const QWindow* okno = m_okno.windowHandle();
    const QScreen* ekran = okno ? okno->screen() : nullptr;
    // With no window handle or screen the scale is 0, so a saved scale of 192 (96 dpi at ratio 2)
    // counts as changed.
    return ekran ? ekran->logicalDotsPerInch() * ekran->devicePixelRatio() : 0;
}

void ObserwatorEkranu::sprawdz() {
    if (skalaEkranu() != m_skala) {
        emit zmianaSkali();
    }
}

void ObserwatorEkranu::podlaczEkran(QScreen* ekran) {
    disconnect(m_zmianaDpi);
    if (ekran) {
        m_zmianaDpi = connect(ekran, &QScreen::logicalDotsPerInchChanged, this, [this] { sprawdz(); });
    }
}

void ObserwatorEkranu::obserwuj() {
    QWindow* okno = m_okno.windowHandle();
    if (!okno) {
        return;
    }
    m_skala = skalaEkranu();
    podlaczEkran(okno->screen());
    connect(okno, &QWindow::screenChanged, this, [this](QScreen* ekran) {
        podlaczEkran(ekran);
        sprawdz();
    });
}
