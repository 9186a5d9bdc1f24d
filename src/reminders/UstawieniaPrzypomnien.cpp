/*
 * Translates between the indexes of the settings page drop-down lists and the stored values. The
 * "earlier" list uses a fixed table of day counts that are stored as text. The "times" list maps
 * indexes 0-9 to 1-10 and index 10 to BEZ_OGRANICZEN. The labels from pozycjeWczesniej and
 * pozycjeRazy must stay in the same order as these mappings.
 */
#include "reminders/UstawieniaPrzypomnien.h"

#include "settings/Ustawienia.h"

#include <array>

namespace {

// Each entry is the "dni" value for the label at the same index of pozycjeWczesniej; both have ten
// entries.
const std::array<const char*, 10> WYPRZEDZENIA = {"0", "1", "2", "3", "5", "7", "10", "14", "21", "30"};
// Also the number of counted labels in pozycjeRazy: index 10 is its eleventh label, "bez
// ograniczeń".
constexpr int INDEKS_BEZ_OGRANICZEN = 10;

} // namespace

const QStringList& pozycjeWczesniej() {
    static const QStringList POZYCJE = {QStringLiteral("w tym samym dniu"), QStringLiteral("dzień wcześniej"),
                                        QStringLiteral("2 dni wcześniej"),  QStringLiteral("3 dni wcześniej"),
                                        QStringLiteral("5 dni wcześniej"),  QStringLiteral("7 dni wcześniej"),
                                        QStringLiteral("10 dni wcześniej"), QStringLiteral("14 dni wcześniej"),
                                        QStringLiteral("21 dni wcześniej"), QStringLiteral("30 dni wcześniej")};
    return POZYCJE;
}

const QStringList& pozycjeRazy() {
    static const QStringList POZYCJE = {
        QStringLiteral("jeden raz"),     QStringLiteral("dwa razy"),      QStringLiteral("trzy razy"),
        QStringLiteral("cztery razy"),   QStringLiteral("pięć razy"),     QStringLiteral("sześć razy"),
        QStringLiteral("siedem razy"),   QStringLiteral("osiem razy"),    QStringLiteral("dziewięć razy"),
        QStringLiteral("dziesięć razy"), QStringLiteral("bez ograniczeń")};
    return POZYCJE;
}

void ustawDniWczesniej(Ustawienia& u, int indeks) {
    const bool znany = indeks >= 0 && indeks < static_cast<int>(WYPRZEDZENIA.size());
    // An out-of-range index writes back the current value, so ustaw is called in every case.
    u.ustaw(&Ustawienia::dni, znany ? QString::fromLatin1(WYPRZEDZENIA[indeks]) : u.dni);
}

void ustawLiczbeRazy(Ustawienia& u, int indeks) {
    int razy = u.razy;
    // Index 4 ("pięć razy") stores 5.
    if (indeks >= 0 && indeks < INDEKS_BEZ_OGRANICZEN) {
        razy = indeks + 1;
    } else if (indeks == INDEKS_BEZ_OGRANICZEN) {
        razy = BEZ_OGRANICZEN;
    }
    u.ustaw(&Ustawienia::razy, razy);
}

int indeksWczesniej(const QString& dni) {
    for (int i = 0; i < static_cast<int>(WYPRZEDZENIA.size()); ++i) {
        // Exact text match, so a stored "05" or " 5" gives -1.
        if (dni == QLatin1String(WYPRZEDZENIA[i])) {
            return i;
        }
    }
    return -1;
}

int indeksRazy(int razy) {
    if (razy >= 1 && razy <= INDEKS_BEZ_OGRANICZEN) {
        return razy - 1;
    }
    // 999 gives 10; 0 and 11 to 998 give -1.
    return razy == BEZ_OGRANICZEN ? INDEKS_BEZ_OGRANICZEN : -1;
}

void ustawNiePokazujDzisiaj(Ustawienia& u, bool zaznaczone, const QDate& dzis) {
    u.ustaw(&Ustawienia::stNiePokazujDzisiaj, zaznaczone);
    // Unchecking also resets the date to Ustawienia::NIGDY.
    u.ustaw(&Ustawienia::dataNiePokazujDzisiaj, zaznaczone ? dzis : Ustawienia::NIGDY);
}
