/*
 * Sets the application-wide look once. It selects the Fusion style and a 9 pt Tahoma font with
 * DejaVu Sans as fallback. It also applies the TLO and PRZYCISK palette colours and a push-button
 * style sheet built from PRZYCISK and PRZYCISK_NAJECHANY.
 */
#include "shell/Wyglad.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyleFactory>

namespace Wyglad {

void zastosuj(QApplication& aplikacja) {
    // Fusion wszędzie rysuje tak samo i słucha palety, niezależnie od pulpitu.
    aplikacja.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont czcionka(QStringLiteral("Tahoma"), 9);
    // setFamilies replaces the single family with a list, so DejaVu Sans is used where Tahoma is
    // not installed.
    czcionka.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
    QApplication::setFont(czcionka);

    QPalette paleta = QApplication::palette();
    paleta.setColor(QPalette::Window, TLO);
    paleta.setColor(QPalette::Button, PRZYCISK);
    QApplication::setPalette(paleta);

    // %1 fills the normal button background and %2 fills both the border and the hover background.
    aplikacja.setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; border: 1px solid %2; border-radius: 6px;"
                       " padding: 4px 12px; min-height: 18px; }"
                       "QPushButton:hover { background-color: %2; }"
                       "QPushButton:focus { border: 1px solid #2F5F9F; }"
                       "QPushButton:disabled { color: #6F7F92; }")
            .arg(PRZYCISK.name(), PRZYCISK_NAJECHANY.name()));
}

} // namespace Wyglad
