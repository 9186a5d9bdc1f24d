#pragma once

#include "core/Transfer.h"

#include <QString>
#include <memory>

// Połączenia sieciowe z modułu "siec" (ładowanego przy pierwszym użyciu). Blad, gdy modułu nie da się
// załadować; tekst małą literą, do wstawienia w zdanie.
std::unique_ptr<Transfer::Siec> siecZModulu(const QString& plikModulu);
