/*
 * Picks colours for event kinds: the bar colour comes from the RODZAJE table, while text and cell
 * colours are chosen by fixed kind checks.
 */
#include "events/KoloryRodzajow.h"

#include "events/Rodzaje.h"
#include "events/Zdarzenia.h"

#include <utility>

namespace KoloryRodzajow {

std::optional<quint32> paska(const QString& rodzaj) {
    if (const OpisRodzaju* r = opisRodzaju(rodzaj)) {
        return r->kolor;
    }
    return std::nullopt;
}

// Only four kinds have a text colour; birthdays, name days and anniversaries get none.
std::optional<quint32> napisu(const QString& rodzaj) {
    if (rodzaj == Rodzaj::NiedzielaHandlowa) {
        return NiedzielaHandlowa;
    }
    if (rodzaj == Rodzaj::Swieto) {
        return Swieto;
    }
    if (rodzaj == Rodzaj::Wazny) {
        return WaznyNapis;
    }
    if (rodzaj == Rodzaj::Przypomnienie) {
        return Przypomnienie;
    }
    return std::nullopt;
}

std::optional<quint32> komorkiRodzaju(const QString& tekst) {
    std::optional<quint32> kolor;
    // Przy kilku dopasowaniach wygrywa ostatnie.
    for (const QLatin1String slowo : {Rodzaj::Urodziny, Rodzaj::Imieniny, Rodzaj::Rocznice, Rodzaj::Przypomnienie}) {
        const OpisRodzaju* r = opisRodzaju(slowo);
        // A substring match, so "Urodziny (35)" matches the Urodziny label.
        if (tekst.contains(r->etykieta)) {
            kolor = r->kolor;
        }
    }
    return kolor;
}

} // namespace KoloryRodzajow
