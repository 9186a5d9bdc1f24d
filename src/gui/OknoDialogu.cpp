/*
 * Gives dialog windows the program background and a fixed size scaled from 120-dpi design values.
 * It shows them centred on the primary screen's available area when they are opened while hidden.
 */
#include "gui/OknoDialogu.h"

#include "gui/Wyglad.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace OknoDialogu {

void ustawTlo(QWidget* okno) {
    QPalette paleta = okno->palette();
    paleta.setColor(QPalette::Window, Wyglad::TLO);
    okno->setPalette(paleta);
    // The palette's Window colour is painted beneath the widget only when auto-fill is on.
    okno->setAutoFillBackground(true);
}

void ustawWyglad(QWidget* okno, int szerokosc120, int wysokosc120) {
    ustawTlo(okno);
    okno->setFixedSize(Wyglad::zProjektu(szerokosc120), Wyglad::zProjektu(wysokosc120));
}

void pokaz(QWidget* okno) {
    // Okno już pokazane zostaje tam, gdzie je przesunięto.
    if (!okno->isVisible()) {
        if (const QScreen* ekran = QGuiApplication::primaryScreen()) {
            // Moving by the difference of the centres puts the window's centre on the centre of
            // the available area.
            okno->move(ekran->availableGeometry().center() - okno->rect().center());
        }
    }
    okno->show();
    okno->raise();
    okno->activateWindow();
}

} // namespace OknoDialogu
