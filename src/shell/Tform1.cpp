#include "shell/Tform1.h"

Tform1::Tform1(QWidget* rodzic) : QMainWindow(rodzic) {
    setWindowTitle(QStringLiteral("Kalendarz & Notulnik"));
    resize(900, 640);
}
