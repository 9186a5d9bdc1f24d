#include "ui/StronaImieniny.h"

#include "shell/Kontekst.h"

StronaImieniny::StronaImieniny(Kontekst& kontekst, QWidget* rodzic) : Strona(rodzic), m_kontekst(kontekst) {
    dodajPodpisZastepczy(this, QStringLiteral("Imieniny"));
}
