/*
 * Builds the "Lista" page, which shows only a placeholder caption.
 */
#include "ui/StronaLista.h"

#include "gui/Kontekst.h"

StronaLista::StronaLista(Kontekst& kontekst, QWidget* rodzic) : Strona(rodzic), m_kontekst(kontekst) {
    dodajPodpisZastepczy(this, QStringLiteral("Lista"));
}
