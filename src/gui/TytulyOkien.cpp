#include "gui/TytulyOkien.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

const QString TytulyOkien::NAZWA = QStringLiteral("Kalendarz & Notulnik");

QString TytulyOkien::pelny(const QString& tytul) {
    if (tytul.isEmpty()) {
        return NAZWA;
    }
    // "Kalendarz. & Notulnik - Przypomnienie …" też już mówi, czyje to okno.
    if (tytul.contains(QStringLiteral("Notulnik"))) {
        return tytul;
    }
    return tytul + QStringLiteral(" — ") + NAZWA;
}

void TytulyOkien::pilnuj() {
    QCoreApplication::instance()->installEventFilter(this);
}

bool TytulyOkien::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    const QEvent::Type rodzaj = zdarzenie->type();
    if (rodzaj != QEvent::WindowTitleChange && rodzaj != QEvent::Show) {
        return false;
    }
    auto* okno = qobject_cast<QWidget*>(obiekt);
    // Widżet ustawia tytuł swojego okna systemu przed tym zdarzeniem: tu tylko go uzupełniamy.
    if (okno != nullptr && okno->isWindow() && okno->windowHandle() != nullptr) {
        okno->windowHandle()->setTitle(pelny(okno->windowTitle()));
    }
    return false;
}
