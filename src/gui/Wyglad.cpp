#include "gui/Wyglad.h"

#include "gui/StylProgramu.h"

#include <QApplication>
#include <QPalette>

namespace Wyglad {

QFont czcionka() {
    QFont f(QStringLiteral("Tahoma"));
    f.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
    return f;
}

void zastosuj(QApplication& aplikacja) {
    // Fusion wszędzie rysuje tak samo i słucha palety, niezależnie od pulpitu;
    // przyciski dorysowuje styl programu.
    aplikacja.setStyle(new StylProgramu);
    QFont f = czcionka();
    f.setPointSize(9);
    QApplication::setFont(f);

    QPalette paleta = QApplication::palette();
    paleta.setColor(QPalette::Window, TLO);
    paleta.setColor(QPalette::Button, PRZYCISK);
    QApplication::setPalette(paleta);
}

} // namespace Wyglad
