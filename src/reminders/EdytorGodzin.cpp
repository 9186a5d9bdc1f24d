#include "reminders/EdytorGodzin.h"

EdytorGodzin::EdytorGodzin(PlikListy& wybrane, PlikListy& oferowane, QString plikWybranych, QString plikOferowanych)
    : m_wybrane(wybrane), m_oferowane(oferowane), m_plikWybranych(std::move(plikWybranych)),
      m_plikOferowanych(std::move(plikOferowanych)) {}

void EdytorGodzin::dodaj(const QString& godzina) {
    przenies(m_oferowane, m_wybrane, godzina);
}

void EdytorGodzin::usun(const QString& godzina) {
    przenies(m_wybrane, m_oferowane, godzina);
}

void EdytorGodzin::przenies(PlikListy& z, PlikListy& do_, const QString& godzina) {
    if (godzina.isEmpty() || !z.wpisy.contains(godzina)) {
        return;
    }
    // Najpierw zapis nowego stanu obu plików; dopiero po udanym zapisie zmiana w pamięci.
    PlikListy noweZ = z;
    PlikListy noweDo = do_;
    noweDo.wpisy.append(godzina);
    // Teksty "GG:00" sortują się tekstowo w kolejności godzin.
    noweDo.wpisy.sort();
    noweZ.wpisy.removeOne(godzina);
    // Najpierw lista, do której godzina trafia: ruch przerwany między plikami zostawia ją najwyżej
    // w obu (start zostawia ją wtedy wybraną), nigdy w żadnym.
    const bool zWybranych = &z == &m_wybrane;
    noweDo.zapisz(zWybranych ? m_plikOferowanych : m_plikWybranych);
    noweZ.zapisz(zWybranych ? m_plikWybranych : m_plikOferowanych);
    z = std::move(noweZ);
    do_ = std::move(noweDo);
}
