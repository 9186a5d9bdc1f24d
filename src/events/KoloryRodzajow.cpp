#include "events/KoloryRodzajow.h"

#include "events/Zdarzenia.h"

#include <utility>

namespace KoloryRodzajow {

std::optional<quint32> paska(const QString& rodzaj) {
    static const std::pair<QLatin1String, quint32> TABELA[] = {{Rodzaj::Urodziny, Urodziny},
                                                               {Rodzaj::Imieniny, Imieniny},
                                                               {Rodzaj::Rocznice, Rocznice},
                                                               {Rodzaj::Przypomnienie, Przypomnienie},
                                                               {Rodzaj::Swieto, Swieto},
                                                               {Rodzaj::Wazny, Wazny},
                                                               {Rodzaj::NiedzielaHandlowa, NiedzielaHandlowa}};
    for (const auto& [slowo, kolor] : TABELA) {
        if (rodzaj == slowo) {
            return kolor;
        }
    }
    return std::nullopt;
}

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
    const std::pair<QLatin1String, quint32> KOLEJNO[] = {{QLatin1String("Urodziny"), Urodziny},
                                                         {QLatin1String("Imieniny"), Imieniny},
                                                         {QLatin1String("Rocznica"), Rocznice},
                                                         {QLatin1String("Przypomnienie"), Przypomnienie}};
    for (const auto& [slowo, k] : KOLEJNO) {
        if (tekst.contains(slowo)) {
            kolor = k;
        }
    }
    return kolor;
}

} // namespace KoloryRodzajow
