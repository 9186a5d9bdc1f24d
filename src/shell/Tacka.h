#pragma once

#include <QObject>
#include <QString>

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
    // Czy plik ikony dało się wczytać (brak pliku albo uszkodzony: fałsz).
    bool ikonaWczytana() const;
    QMenu* menu() const { return m_menu; }

signals:
    // Kliknięcie albo dwuklik ikony.
    void klikniecie();
    // Pozycje menu.
    void zakonczZadanie();
    void otworzZadanie();
    void ustawieniaZadanie();
    void eksportZadanie();
    void oProgramieZadanie();
    void importZadany();

private:
    void utworzIkone();

    QString m_sciezka;
    QSystemTrayIcon* m_ikona = nullptr;
    QMenu* m_menu;
    bool m_widoczna = false;
};
