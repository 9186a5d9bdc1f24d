/*
 * Reaches the settings through the store that the context holds by reference.
 */
#include "gui/Kontekst.h"

#include "events/Magazyn.h"

Ustawienia& Kontekst::ustawienia() const {
    return *magazyn.ustawienia;
}
