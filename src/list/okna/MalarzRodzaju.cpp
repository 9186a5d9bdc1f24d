/*
 * Maps an event-kind label to a background colour and paints the kind column with that colour
 * under the label. kolorRodzajuListy searches a fixed, ordered table for the first text the label
 * contains. MalarzRodzaju::paint calls it after the default painting and draws over the cell only
 * when a colour was found, so unknown kinds look like ordinary cells.
 */
#include "list/okna/MalarzRodzaju.h"

#include <QPainter>
#include <array>
#include <utility>

namespace {

// Kolejność ma znaczenie: pierwszy pasujący tekst wygrywa.
const std::array<std::pair<QString, KolorBGR>, 7> KOLORY = {{
    {QStringLiteral("Urodziny"), 0x0000FFFFu},
    {QStringLiteral("Imieniny"), 0x00FFFF00u},
    {QStringLiteral("Ważny dzień"), 0x00C0C0C0u},
    {QStringLiteral("Rocznica"), 0x0000FF00u},
    {QStringLiteral("Przypomnienie"), 0x00F0CAA6u},
    {QStringLiteral("Święto"), 0x008080FFu},
    {QStringLiteral("Niedziela Handlowa"), 0x004080FFu},
}};

} // namespace

// Scans the table in order and returns the first entry whose text occurs anywhere in the label, so
// a label containing both "Urodziny" and "Święto" gets the Urodziny colour. An empty label matches
// no entry and gets no colour.
std::optional<KolorBGR> kolorRodzajuListy(const QString& etykieta) {
    for (const auto& [tekst, kolor] : KOLORY) {
        if (etykieta.contains(tekst)) {
            return kolor;
        }
    }
    return std::nullopt;
}

void MalarzRodzaju::paint(QPainter* malarz, const QStyleOptionViewItem& opcja, const QModelIndex& indeks) const {
    // Default painting runs first, so a cell without a known kind keeps the normal look. For a
    // known kind, the fill below covers that painting, selection highlight included.
    QStyledItemDelegate::paint(malarz, opcja, indeks);
    const QString etykieta = indeks.data().toString();
    const std::optional<KolorBGR> kolor = kolorRodzajuListy(etykieta);
    if (!kolor) {
        return;
    }
    malarz->save();
    malarz->fillRect(opcja.rect, naQColor(*kolor));
    const QRect wnetrze = opcja.rect.adjusted(WCIECIE, 0, -WCIECIE, 0);
    malarz->setFont(opcja.font);
    // Jasne tła rodzajów: tekst zawsze ciemny, także w zaznaczonym wierszu.
    malarz->setPen(opcja.palette.color(QPalette::Active, QPalette::Text));
    malarz->drawText(wnetrze, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     opcja.fontMetrics.elidedText(etykieta, Qt::ElideRight, wnetrze.width()));
    malarz->restore();
}
