/*
 * Builds the "Kalkulator" page, which shows only a placeholder caption labelled "Kalkulator".
 */
#include "ui/StronaKalkulator.h"

#include "gui/Kontekst.h"

StronaKalkulator::StronaKalkulator(Kontekst& kontekst, QWidget* rodzic) : Strona(rodzic), m_kontekst(kontekst) {
    dodajPodpisZastepczy(this, QStringLiteral("Kalkulator"));
}
