#pragma once

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <vector>

// Czas procesora całego procesu (ms), także wątków pracy w tle: mniej wrażliwy na obciążenie maszyny niż
// zegar ścienny.
inline double czasProcesuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Mediana czasu kilku powtórzeń (ms), po jednym rozgrzewającym.
template <class F> double medianaMs(F&& praca, int powtorzenia = 15) {
    if (const char* n = std::getenv("NOTULNIK_POWTORZENIA")) {
        powtorzenia = std::max(1, std::atoi(n));
    }
    praca();
    std::vector<double> czasy;
    for (int i = 0; i < powtorzenia; ++i) {
        const double poczatek = czasProcesuMs();
        praca();
        czasy.push_back(czasProcesuMs() - poczatek);
    }
    std::sort(czasy.begin(), czasy.end());
    return czasy[czasy.size() / 2];
}
