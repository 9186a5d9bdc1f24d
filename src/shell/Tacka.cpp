/*
 * Wraps a system tray icon: the menu is built in the constructor, while the icon itself is created
 * on the first pokaz(true). Every menu action, and a click or double click on the icon, only emits
 * a signal for the owner to handle.
 */
#include "shell/Tacka.h"

#include "gui/Obrazek.h"

#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>

Tacka::Tacka(const QString& sciezkaIkony, QObject* rodzic)
    : QObject(rodzic), m_sciezka(sciezkaIkony), m_menu(new QMenu) {
    m_menu->addAction(QStringLiteral("Zakończ"), this, &Tacka::zakonczZadanie);
    m_menu->addAction(QStringLiteral("Otwórz"), this, &Tacka::otworzZadanie);
    m_menu->addAction(QStringLiteral("Ustawienia"), this, &Tacka::ustawieniaZadanie);
    m_menu->addAction(QStringLiteral("Eksportuj zdarzenia do kalendarza (.ics)"), this, &Tacka::eksportZadanie);
    m_menu->addAction(QStringLiteral("Importuj zdarzenia z kalendarza lub kontaktów (.ics, .vcf)"), this,
                      &Tacka::importZadany);
    m_menu->addAction(QStringLiteral("O programie"), this, &Tacka::oProgramieZadanie);
}

// Menu nie ma rodzica (QMenu nie może być dzieckiem QObject), więc usuwamy je sami.
Tacka::~Tacka() {
    delete m_menu;
}

bool Tacka::ikonaWczytana() const {
    // Checks the file on its own, so it answers even before the icon has been created.
    return Obrazek::czytelny(m_sciezka);
}

void Tacka::pokaz(bool widoczna) {
    m_widoczna = widoczna;
    // pokaz(false) before any icon exists only records the flag.
    if (widoczna && !m_ikona) {
        utworzIkone();
    }
    if (m_ikona) {
        m_ikona->setVisible(widoczna);
    }
}

// Ikona powstaje dopiero przy pierwszym schowaniu okna: zwykły start jej nie potrzebuje.
void Tacka::utworzIkone() {
    m_ikona = new QSystemTrayIcon(QIcon(m_sciezka), this);
    m_ikona->setToolTip(QStringLiteral("Kalendarz & Notulnik"));
    m_ikona->setContextMenu(m_menu);
    connect(m_ikona, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason powod) {
        // Other activation reasons, such as the context click, are ignored here; the context menu
        // is shown by the tray itself through setContextMenu.
        if (powod == QSystemTrayIcon::Trigger || powod == QSystemTrayIcon::DoubleClick) {
            emit klikniecie();
        }
    });
}
