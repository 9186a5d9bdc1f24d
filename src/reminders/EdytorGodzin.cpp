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
    const bool zWybranych = &z == &m_wybrane;
    (zWybranych ? noweZ : noweDo).zapisz(m_plikWybranych);
    (zWybranych ? noweDo : noweZ).zapisz(m_plikOferowanych);
    z = std::move(noweZ);
    do_ = std::move(noweDo);
}
