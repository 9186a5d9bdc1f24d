/*
 * Builds the "Kopia zapasowa" page, which shows only a placeholder caption.
 */
#include "ui/StronaKopia.h"

#include "gui/Kontekst.h"

StronaKopia::StronaKopia(Kontekst& kontekst, QWidget* rodzic) : Strona(rodzic), m_kontekst(kontekst) {
    dodajPodpisZastepczy(this, QStringLiteral("Kopia zapasowa"));
}
