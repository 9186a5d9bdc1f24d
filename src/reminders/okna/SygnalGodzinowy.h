#pragma once

#include "reminders/okna/Przypomnienia.h"

class Kurant;
class Tczarny;
class Zegar;

// Kurant, czarny ekran i jego licznik zamykania jako kroki taktu godzinowego.
Przypomnienia::Godzinowe sygnalGodzinowy(Tczarny& czarny, Kurant& kurant, const Zegar& zegar);
