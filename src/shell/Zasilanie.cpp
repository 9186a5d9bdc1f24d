/*
 * Turns the logind PrepareForSleep signal from the system bus into the wznowienie signal, emitted
 * only after waking.
 */
#include "shell/Zasilanie.h"

#include <QDBusConnection>

Zasilanie::Zasilanie(QObject* rodzic) : QObject(rodzic) {}

void Zasilanie::podlacz() {
    // Repeat calls after a successful connect do nothing; without a system bus the flag stays
    // false, so a later call can try again.
    if (m_podlaczone) {
        return;
    }
    QDBusConnection szyna = QDBusConnection::systemBus();
    if (!szyna.isConnected()) {
        return;
    }
    // QtDBus przyjmuje odbiorcę sygnału szyny wyłącznie jako nazwę slotu.
    m_podlaczone = szyna.connect(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                                 QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"),
                                 this, SLOT(przedUspieniem(bool)));
}

void Zasilanie::przedUspieniem(bool zasypia) {
    // Only the false value, sent after resuming, is passed on; the notice sent before sleep is
    // dropped.
    if (!zasypia) {
        emit wznowienie();
    }
}
