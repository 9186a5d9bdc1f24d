/*
 * Lists and checks that the event editor uses for its fields.
 */
#include "events/PolaEdytora.h"

namespace Edytor {

QStringList rodzaje() {
    return {Urodziny, Rocznica, Imieniny, Przypomnienie};
}

QStringList powtorzenia() {
    return {QStringLiteral("miesiąc"), QStringLiteral("drugi miesiąc"), QStringLiteral("kwartał"),
            QStringLiteral("pół roku"), QStringLiteral("roku")};
}

int dniWMiesiacu(int miesiac) {
    // A month outside 1–12 yields 0, so the day list stays empty.
    if (miesiac < 1 || miesiac > 12) {
        return 0;
    }
    // Rok przestępny: luty 29, reszta jak w każdym roku.
    return QDate(2000, miesiac, 1).daysInMonth();
}

bool gotoweDoZapisu(const PolaEdytora& pola) {
    if (pola.rodzaj.isEmpty() || pola.opis.isEmpty()) {
        return false;
    }
    // Only name days need a month and day chosen; other kinds take their date from the date field.
    return pola.rodzaj != Imieniny || (pola.miesiac > 0 && pola.dzien > 0);
}

} // namespace Edytor
