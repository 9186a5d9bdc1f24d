#pragma once

#include "reminders/TaktGodzinowy.h"

class Kurant;
class Tczarny;
class Zegar;

// Kurant, czarny ekran i jego licznik zamykania jako działania taktu godzinowego;
// czyszczenie i sprawdzenia dokłada okno główne.
void dolaczSygnalGodzinowy(TaktGodzinowy::Dzialania& dzialania, Tczarny& czarny, Kurant& kurant, const Zegar& zegar);
