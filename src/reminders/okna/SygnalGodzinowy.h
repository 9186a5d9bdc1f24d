#pragma once

#include "reminders/okna/Przypomnienia.h"

class Kurant;
class OknoCzarnegoEkranu;
class Zegar;

// Kurant, czarny ekran i jego licznik zamykania jako kroki taktu godzinowego.
Przypomnienia::Godzinowe sygnalGodzinowy(OknoCzarnegoEkranu& czarny, Kurant& kurant, const Zegar& zegar);
