#include "ui/StronaUstawienia.h"

#include "shell/Kontekst.h"

StronaUstawienia::StronaUstawienia(Kontekst& kontekst, QWidget* rodzic) : Strona(rodzic), m_kontekst(kontekst) {
    dodajPodpisZastepczy(this, QStringLiteral("Ustawienia"));
}
