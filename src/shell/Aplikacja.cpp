/*
 * Sends exceptions escaping event delivery to the installed handler; without one they propagate
 * unchanged.
 */
#include "shell/Aplikacja.h"

bool Aplikacja::notify(QObject* odbiorca, QEvent* zdarzenie) {
    try {
        return QApplication::notify(odbiorca, zdarzenie);
    } catch (...) {
        if (!m_obsluga) {
            throw;
        }
        m_obsluga(std::current_exception());
        return false;
    }
}
