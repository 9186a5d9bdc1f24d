// Eksport .ics dużej bazy (10 000 wpisów): odczyt wierszy, budowa kalendarza libical, tekst i zapis pliku,
// obok samej serializacji libical tego samego kalendarza (podłoga), mierzonej w tym samym przebiegu.
#include "DuzyMagazyn.h"
#include "Pomiar.h"
#include "exchange/EksportKalendarza.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <libical/ical.h>

int main(int argc, char* argv[]) {
    QCoreApplication aplikacja(argc, argv);
    DuzyMagazyn d(QStringLiteral(NOTULNIK_FOLDER_PROGRAMU));
    const QString plik = d.katalog.filePath(QStringLiteral("eksport.ics"));
    const EksportKalendarza eksport(14, d.zegar.teraz());

    // Części eksportu, żeby było widać, co kosztuje: odczyt wierszy z bazy i tekst kalendarza w pamięci.
    std::vector<Zdarzenie> wiersze;
    const double odczytMs = medianaMs([&] { wiersze = d.m.zdarzenia.wpisyUzytkownika(); });
    const double tekstMs = medianaMs([&] { (void)eksport.kalendarz(wiersze); });
    int zdarzen = 0;
    const double eksportMs = medianaMs([&] { zdarzen = eksport.zapisz(d.m.zdarzenia, plik); });

    // Podłoga: ten sam kalendarz, przeczytany raz przez libical, tylko zamieniany na tekst.
    QFile wynik(plik);
    if (!wynik.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "brak pliku eksportu\n");
        return 1;
    }
    const QByteArray tekst = wynik.readAll();
    icalcomponent* kalendarz = icalparser_parse_string(tekst.constData());
    const double serializacjaMs = medianaMs([&] {
        char* t = icalcomponent_as_ical_string_r(kalendarz);
        icalmemory_free_buffer(t);
    });
    icalcomponent_free(kalendarz);

    std::printf("zdarzeń: %d, plik: %lld B\n", zdarzen, static_cast<long long>(tekst.size()));
    std::printf("w tym odczyt bazy: %.1f ms, tekst kalendarza: %.1f ms\n", odczytMs, tekstMs);
    std::printf("eksport: %.1f ms, serializacja libical: %.1f ms, stosunek: %.2f (cel <= 2)\n", eksportMs,
                serializacjaMs, eksportMs / serializacjaMs);
    return 0;
}
