/*
 * Default desktop actions that pass straight to Qt. The openUrl result is dropped, while the
 * process start and tray results are returned.
 */
#include "gui/Pulpit.h"

#include <QDesktopServices>
#include <QProcess>
#include <QSystemTrayIcon>
#include <QUrl>

void Pulpit::otworzUrl(const QUrl& adres) {
    QDesktopServices::openUrl(adres);
}

bool Pulpit::uruchom(const QString& program, const QStringList& argumenty) {
    return QProcess::startDetached(program, argumenty);
}

bool Pulpit::jestZasobnik() const {
    return QSystemTrayIcon::isSystemTrayAvailable();
}
