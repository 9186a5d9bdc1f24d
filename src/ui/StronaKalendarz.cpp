#include "ui/StronaKalendarz.h"

#include "shell/Kontekst.h"

StronaKalendarz::StronaKalendarz(Kontekst& kontekst, QWidget* rodzic) : Strona(rodzic), m_kontekst(kontekst) {
    dodajPodpisZastepczy(this, QStringLiteral("Kalendarz"));
}
