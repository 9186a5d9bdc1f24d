#include "shell/Tacka.h"

#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>

Tacka::Tacka(const QString& sciezkaIkony, QObject* rodzic)
    : QObject(rodzic), m_ikona(new QSystemTrayIcon(QIcon(sciezkaIkony), this)), m_menu(new QMenu) {
    m_ikona->setToolTip(QStringLiteral("Kalendarz & Notulnik"));
    Zakocz1 = m_menu->addAction(QStringLiteral("Zakończ"));
    Otwrz1 = m_menu->addAction(QStringLiteral("Otwórz"));
    Ustawienia1 = m_menu->addAction(QStringLiteral("Ustawienia"));
    Oprogramie1 = m_menu->addAction(QStringLiteral("O programie"));
    m_ikona->setContextMenu(m_menu);
    connect(m_ikona, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason powod) {
        if (powod == QSystemTrayIcon::Trigger || powod == QSystemTrayIcon::DoubleClick) {
            emit trayClick();
        }
    });
}

// Menu nie ma rodzica (QMenu nie może być dzieckiem QObject), więc usuwamy je sami.
Tacka::~Tacka() {
    delete m_menu;
}

void Tacka::pokaz(bool widoczna) {
    m_widoczna = widoczna;
    m_ikona->setVisible(widoczna);
}
