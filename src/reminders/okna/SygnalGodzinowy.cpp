#include "reminders/okna/SygnalGodzinowy.h"

#include "reminders/okna/Kurant.h"
#include "reminders/okna/Tczarny.h"
#include "store/Zegar.h"

void dolaczSygnalGodzinowy(TaktGodzinowy::Dzialania& dzialania, Tczarny& czarny, Kurant& kurant, const Zegar& zegar) {
    dzialania.kurant = [&kurant](int godzina) { kurant.zagraj(godzina); };
    dzialania.czarnyEkran = [&czarny, &zegar] {
        const QTime teraz = zegar.teraz().time();
        czarny.pokazGodzine(teraz.hour(), teraz.minute());
    };
    dzialania.uruchomTimer2 = [&czarny] { czarny.Timer2.start(); };
}
