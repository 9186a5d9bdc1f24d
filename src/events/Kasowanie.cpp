#include "events/Kasowanie.h"

#include "db/Zapytanie.h"

void usunWpisyUzytkownika(Zapytanie& baza) {
    baza.wykonaj(QStringLiteral("DELETE FROM lumo WHERE rodzaj=\"Przypomnienie\" or rodzaj=\"Urodziny\" or "
                                "rodzaj=\"Imieniny\" or rodzaj=\"Rocznice\" "));
}
