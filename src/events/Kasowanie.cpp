#include "events/Kasowanie.h"

#include "db/Baza.h"
#include "db/Tozsamosc.h"
#include "db/Zapytanie.h"
#include "db/ZmianyZdarzen.h"

void usunWpisyUzytkownika(Zapytanie& baza) {
    const QString warunek = QStringLiteral(
        "rodzaj=\"Przypomnienie\" or rodzaj=\"Urodziny\" or rodzaj=\"Imieniny\" or rodzaj=\"Rocznice\" ");
    Baza& b = baza.baza();
    int usuniete = 0;
    b.transakcja([&] {
        Tozsamosc::pochowaj(b.polaczenie().getHandle(), warunek);
        usuniete = baza.wykonaj(QStringLiteral("DELETE FROM lumo WHERE ") + warunek);
    });
    zglosZmianeWielu(b, usuniete);
}
