#pragma once

#include <QString>

// Długość projektowa przy 96 dpi przeliczona na podane dpi, połówki od zera.
int Scale(int wartosc, int dpi);

// Tekst niepusty z samych cyfr 0–9.
bool IsDigitsOnly(const QString& S);
