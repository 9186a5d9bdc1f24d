#pragma once

#include <QMenu>

// Menu kontekstowe zdarzeń dnia: "Pokaż", "Dodaj", "Edytuj", "Usuń". "Dodaj" jest zawsze;
// pozostałe tylko wtedy, gdy jest zdarzenie, na którym mogą działać.
class MenuZdarzen : public QMenu {
    Q_OBJECT
public:
    explicit MenuZdarzen(QWidget* rodzic = nullptr);

    void pokazZdarzenia(bool widoczne);

signals:
    void pokazWybrane();
    void dodajNowe();
    void edytujWybrane();
    void usunWybrane();

private:
    QAction* m_pokaz;
    QAction* m_dodaj;
    QAction* m_edytuj;
    QAction* m_usun;
};
