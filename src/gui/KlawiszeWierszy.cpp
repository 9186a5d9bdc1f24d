/*
 * Filters key presses on an item view, turning Enter and Delete into otworzWiersz and usunWiersz,
 * and turns a double-click into otworzWiersz. The filter is the view's child, so it is deleted
 * with the view.
 */
#include "gui/KlawiszeWierszy.h"

#include <QAbstractItemView>
#include <QKeyEvent>

KlawiszeWierszy::KlawiszeWierszy(QAbstractItemView* widok) : QObject(widok), m_widok(widok) {
    widok->installEventFilter(this);
    // A double-click on empty space gives an invalid index and is ignored.
    connect(widok, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& indeks) {
        if (indeks.isValid()) {
            emit otworzWiersz();
        }
    });
}

bool KlawiszeWierszy::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    // Keys pass to the view untouched when nothing is selected.
    if (obiekt != m_widok || zdarzenie->type() != QEvent::KeyPress || !m_widok->selectionModel() ||
        !m_widok->selectionModel()->hasSelection()) {
        return QObject::eventFilter(obiekt, zdarzenie);
    }
    auto* klawisz = static_cast<QKeyEvent*>(zdarzenie);
    // Any modifier except the keypad flag lets the key through, so Ctrl+Delete or Shift+Enter keep
    // the view's own behavior, while keypad Enter still counts.
    if (klawisz->modifiers() & ~Qt::KeypadModifier) {
        return QObject::eventFilter(obiekt, zdarzenie);
    }
    switch (klawisz->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Przyjęty tutaj: Enter nie dochodzi do domyślnego przycisku okna.
        emit otworzWiersz();
        return true;
    case Qt::Key_Delete:
        emit usunWiersz();
        // Consumed, so the view never handles Delete itself.
        return true;
    default:
        return QObject::eventFilter(obiekt, zdarzenie);
    }
}
