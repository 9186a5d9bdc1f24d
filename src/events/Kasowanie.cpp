/*
 * Deletes every row whose kind is reminder, birthday, name day or anniversary, through Tozsamosc;
 * other kinds stay.
 */
#include "events/Kasowanie.h"

#include "db/Tozsamosc.h"
#include "db/Zapytanie.h"

void usunWpisyUzytkownika(Zapytanie& baza) {
    Tozsamosc::usunWiersze(baza.baza(), QStringLiteral("rodzaj=\"Przypomnienie\" or rodzaj=\"Urodziny\" or "
                                                       "rodzaj=\"Imieniny\" or rodzaj=\"Rocznice\" "));
}
