#pragma once

#include <QObject>

class QAction;
class QMenu;
class QSystemTrayIcon;

// Ikona w zasobniku systemowym z menu. Sama niczego nie robi: zgłasza sygnały.
class Tacka : public QObject {
    Q_OBJECT
public:
    Tacka(const QString& sciezkaIkony, QObject* rodzic = nullptr);
    ~Tacka() override;

    void pokaz(bool widoczna);
    bool widoczna() const { return m_widoczna; }
    QMenu* menu() const { return m_menu; }

    QAction* Zakocz1;
    QAction* Otwrz1;
    QAction* Ustawienia1;
    QAction* Oprogramie1;

signals:
    void trayClick();

private:
    QSystemTrayIcon* m_ikona;
    QMenu* m_menu;
    bool m_widoczna = false;
};
