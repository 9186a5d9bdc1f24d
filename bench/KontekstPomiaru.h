#pragma once

#include "DuzyMagazyn.h"
#include "gui/Autostart.h"
#include "gui/Kontekst.h"
#include "gui/Pulpit.h"
#include "gui/Wiadomosci.h"
#include "gui/WyborPliku.h"

// Kontekst okien na dużej bazie dla pomiarów stron i okien (bez okienek: pomiar ich nie otwiera).
struct KontekstPomiaru {
    explicit KontekstPomiaru(const QString& folderProgramu, RozmiarBazy rozmiar = {}) : duza(folderProgramu, rozmiar) {}

    DuzyMagazyn duza;
    Wiadomosci wiadomosci;
    WyborPliku wyborPliku;
    Pulpit pulpit;
    Autostart autostart{duza.katalog.filePath(QStringLiteral("autostart.desktop")), QStringLiteral("notulnik")};
    Kontekst kontekst{duza.m, duza.zegar, wiadomosci, wyborPliku, pulpit, autostart};
};
