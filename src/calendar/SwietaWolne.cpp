/*
 * Answers whether a date is a public holiday. For each year asked about, it builds a sorted list
 * from the fixed month/day pairs read from the table plus the Easter-based feasts of kind swieto,
 * then caches it in m_lata. zBazy loads the pairs once, and wolny searches the year's list.
 */
#include "calendar/SwietaWolne.h"

#include "calendar/Ruchome.h"
#include "db/Baza.h"
#include "db/Instrukcja.h"
#include "events/Zdarzenia.h"

#include <algorithm>

SwietaWolne::SwietaWolne(std::vector<std::pair<int, int>> stale) : m_stale(std::move(stale)) {}

SwietaWolne SwietaWolne::zBazy(Baza& baza) {
    Instrukcja st(
        baza.polaczenie().getHandle(),
        QStringLiteral("SELECT DISTINCT miesiac, dzien FROM lumo WHERE rodzaj = :rodzaj AND rodzaj2 = :rodzaj2"));
    st.przypisz(QStringLiteral("rodzaj"), QString(Rodzaj::Swieto));
    st.przypisz(QStringLiteral("rodzaj2"), QString(Rodzaj2::Stale));
    std::vector<std::pair<int, int>> stale;
    while (st.krok()) {
        // Columns are read as text. A non-numeric value gives 0, which makes an invalid QDate that
        // is dropped below.
        stale.emplace_back(st.tekst(0).toInt(), st.tekst(1).toInt());
    }
    return SwietaWolne(std::move(stale));
}

bool SwietaWolne::wolny(const QDate& dzien) const {
    const std::vector<QDate>& swieta = wRoku(dzien.year());
    // binary_search relies on the ascending order that wRoku produces.
    return std::binary_search(swieta.begin(), swieta.end(), dzien);
}

const std::vector<QDate>& SwietaWolne::wRoku(int rok) const {
    const auto znany = m_lata.constFind(rok);
    if (znany != m_lata.cend()) {
        return *znany;
    }
    std::vector<QDate> swieta;
    for (const auto& [miesiac, dzien] : m_stale) {
        // 29 lutego tylko w latach przestępnych (QDate zwraca wtedy datę nieważną).
        const QDate data(rok, miesiac, dzien);
        if (data.isValid()) {
            swieta.push_back(data);
        }
    }
    // Pusty tekst bez komunikatu: rok, dla którego Wielkanocy się nie liczy.
    if (!ObliczWielkanoc(rok, {}).isEmpty()) {
        for (const SwietoRuchome& s : swietaRuchome(rok)) {
            if (s.rodzaj == Rodzaj::Swieto) {
                swieta.push_back(s.data);
            }
        }
    }
    std::sort(swieta.begin(), swieta.end());
    // Removes a date counted twice, for example a fixed holiday that coincides with a movable one.
    swieta.erase(std::unique(swieta.begin(), swieta.end()), swieta.end());
    return *m_lata.insert(rok, std::move(swieta));
}
