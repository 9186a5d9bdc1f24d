#include "calendar/okna/MenuZdarzen.h"

MenuZdarzen::MenuZdarzen(QWidget* rodzic)
    : QMenu(rodzic), Pokaz(addAction(QStringLiteral("Pokaż"))), Dodaj(addAction(QStringLiteral("Dodaj"))),
      Edytuj(addAction(QStringLiteral("Edytuj"))), Usun(addAction(QStringLiteral("Usuń"))) {
    setAccessibleName(QStringLiteral("Zdarzenia dnia"));
}

void MenuZdarzen::pokazZdarzenia(bool widoczne) {
    for (QAction* a : {Pokaz, Edytuj, Usun}) {
        a->setVisible(widoczne);
    }
}
