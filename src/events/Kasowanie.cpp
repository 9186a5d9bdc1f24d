#include "events/Kasowanie.h"

#include "db/Zapytanie.h"
#include "db/ZmianyZdarzen.h"

void usunWpisyUzytkownika(Zapytanie& baza) {
    zglosZmianeWielu(baza.baza(), baza.wykonaj(QStringLiteral(
                                      "DELETE FROM lumo WHERE rodzaj=\"Przypomnienie\" or "
                                      "rodzaj=\"Urodziny\" or rodzaj=\"Imieniny\" or rodzaj=\"Rocznice\" ")));
}
