#include "gui/Wyglad.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

namespace Wyglad {

QFont czcionka() {
    QFont f(QStringLiteral("Tahoma"));
    f.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
    return f;
}

void zastosuj(QApplication& aplikacja) {
    // Fusion wszędzie rysuje tak samo i słucha palety, niezależnie od pulpitu.
    aplikacja.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont f = czcionka();
    f.setPointSize(9);
    QApplication::setFont(f);

    QPalette paleta = QApplication::palette();
    paleta.setColor(QPalette::Window, TLO);
    paleta.setColor(QPalette::Button, PRZYCISK);
    QApplication::setPalette(paleta);

    aplikacja.setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; border: 1px solid %2; border-radius: 6px;"
                       " padding: 4px 12px; min-height: 18px; }"
                       "QPushButton:hover { background-color: %2; }"
                       "QPushButton:focus { border: 1px solid #2F5F9F; }"
                       "QPushButton:disabled { color: #6F7F92; }")
            .arg(PRZYCISK.name(), PRZYCISK_NAJECHANY.name()));
}

} // namespace Wyglad
