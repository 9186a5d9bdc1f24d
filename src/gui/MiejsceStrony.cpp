#include "gui/MiejsceStrony.h"

#include "gui/Strona.h"

#include <QVBoxLayout>
#include <utility>

MiejsceStrony::MiejsceStrony(Fabryka fabryka, QWidget* rodzic) : QWidget(rodzic), m_fabryka(std::move(fabryka)) {
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
}

Strona* MiejsceStrony::strona() {
    if (m_strona != nullptr) {
        return m_strona;
    }
    m_strona = m_fabryka();
    layout()->addWidget(m_strona);
    // Bez tego strona w widocznym miejscu pokazałaby się dopiero w następnym obrocie pętli.
    m_strona->show();
    // Połączenie może samo sięgnąć po stronę: lista czekających jest już wtedy pusta.
    for (auto& polacz : std::exchange(m_czekajace, {})) {
        polacz(*m_strona);
    }
    return m_strona;
}

void MiejsceStrony::przyStronie(std::function<void(Strona&)> polacz) {
    if (m_strona != nullptr) {
        polacz(*m_strona);
    } else {
        m_czekajace.push_back(std::move(polacz));
    }
}
