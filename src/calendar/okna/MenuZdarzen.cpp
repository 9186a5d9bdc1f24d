/*
 * Context menu whose four actions each re-emit a signal of their own when triggered;
 * pokazZdarzenia shows or hides every action except "Dodaj", which stays available even on a day
 * with no events.
 */
#include "calendar/okna/MenuZdarzen.h"

MenuZdarzen::MenuZdarzen(QWidget* rodzic)
    : QMenu(rodzic), m_pokaz(addAction(QStringLiteral("Pokaż"))), m_dodaj(addAction(QStringLiteral("Dodaj"))),
      m_edytuj(addAction(QStringLiteral("Edytuj"))), m_usun(addAction(QStringLiteral("Usuń"))) {
    setAccessibleName(QStringLiteral("Zdarzenia dnia"));
    connect(m_pokaz, &QAction::triggered, this, &MenuZdarzen::pokazWybrane);
    connect(m_dodaj, &QAction::triggered, this, &MenuZdarzen::dodajNowe);
    connect(m_edytuj, &QAction::triggered, this, &MenuZdarzen::edytujWybrane);
    connect(m_usun, &QAction::triggered, this, &MenuZdarzen::usunWybrane);
}

void MenuZdarzen::pokazZdarzenia(bool widoczne) {
    // Only the three actions that need a selected event are toggled; m_dodaj is left as it is.
    for (QAction* a : {m_pokaz, m_edytuj, m_usun}) {
        a->setVisible(widoczne);
    }
}
