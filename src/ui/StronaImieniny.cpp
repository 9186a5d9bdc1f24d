/*
 * Builds the "Imieniny" page, which shows only a placeholder caption.
 */
#include "ui/StronaImieniny.h"

#include "gui/Kontekst.h"

StronaImieniny::StronaImieniny(Kontekst& kontekst, QWidget* rodzic) : Strona(rodzic), m_kontekst(kontekst) {
    dodajPodpisZastepczy(this, QStringLiteral("Imieniny"));
}
