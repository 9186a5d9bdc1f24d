/*
 * Looks up a kind word in the RODZAJE table and derives its unknown-year flag, script key and
 * label, falling back to the word itself for kinds outside the table.
 */
#include "events/Rodzaje.h"

const OpisRodzaju* opisRodzaju(const QString& slowo) {
    for (const OpisRodzaju& r : RODZAJE) {
        if (slowo == r.slowo) {
            return &r;
        }
    }
    return nullptr;
}

bool dopuszczaRokNieznany(const QString& slowo) {
    const OpisRodzaju* r = opisRodzaju(slowo);
    return r && r->rokMozeBycNieznany;
}

QString kluczRodzaju(const QString& slowo) {
    const OpisRodzaju* r = opisRodzaju(slowo);
    return r ? QString(r->klucz) : slowo;
}

QString etykietaZTabeli(const QString& slowo) {
    const OpisRodzaju* r = opisRodzaju(slowo);
    return r ? r->etykieta.toString() : slowo;
}
