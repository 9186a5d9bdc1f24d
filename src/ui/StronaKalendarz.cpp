/*
 * Builds the "Kalendarz" page, which shows only a placeholder caption labelled "Kalendarz".
 */
#include "ui/StronaKalendarz.h"

#include "gui/Kontekst.h"

StronaKalendarz::StronaKalendarz(Kontekst& kontekst, QWidget* rodzic) : Strona(rodzic), m_kontekst(kontekst) {
    dodajPodpisZastepczy(this, QStringLiteral("Kalendarz"));
}
