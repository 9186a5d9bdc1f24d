/*
 * Builds the three hourly steps as lambdas that capture the black screen, chime and clock by
 * reference, so all three must outlive the returned callbacks.
 */
#include "reminders/okna/SygnalGodzinowy.h"

#include "core/Zegar.h"
#include "reminders/okna/Kurant.h"
#include "reminders/okna/OknoCzarnegoEkranu.h"

Przypomnienia::Godzinowe sygnalGodzinowy(OknoCzarnegoEkranu& czarny, Kurant& kurant, const Zegar& zegar) {
    return {[&kurant](int godzina) { kurant.zagraj(godzina); },
            [&czarny, &zegar] {
                const QTime teraz = zegar.teraz().time();
                czarny.pokazGodzine(teraz.hour(), teraz.minute());
            },
            [&czarny] { czarny.uruchomZamykanie(); }};
}
