/*
 * Runs a file import without the preview step. ImportZdarzen reads the file and marks positions as
 * the preview would. This code collects one line per unsavable entry and one per selected entry
 * carrying an import note, then lets importuj save. The save counts are merged into
 * WynikImportuBezPodgladu, and tekst() renders the summary followed by those lines.
 */
#include "exchange/ImportBezPodgladu.h"

#include "exchange/ImportZdarzen.h"

QString WynikImportuBezPodgladu::tekst() const {
    QString wynik = QStringLiteral("zdarzeń %1, dodano %2, zmieniono %3, już jest %4, pominięto %5\n")
                        .arg(zdarzen)
                        .arg(dodane)
                        .arg(zmienione)
                        .arg(juzJest)
                        .arg(pominiete);
    // Skip reasons are listed first, then notes, one per line.
    for (const QString& linia : powody + uwagi) {
        wynik += linia + u'\n';
    }
    return wynik;
}

WynikImportuBezPodgladu importujBezPodgladu(Baza& baza, Zdarzenia& zdarzenia, const Zegar& zegar,
                                            const QString& sciezka) {
    ImportZdarzen import(baza, zdarzenia, zegar);
    import.wczytaj(sciezka);
    WynikImportuBezPodgladu wynik;
    // The total counts every position read, including ones that will not be saved.
    wynik.zdarzen = static_cast<int>(import.pozycje().size());
    const auto linia = [](const WpisImportu& w, const QString& tekst) {
        return QStringLiteral("wiersz %1, „%2”: %3").arg(w.wiersz).arg(w.opis, tekst);
    };
    for (const ImportZdarzen::Pozycja& p : import.pozycje()) {
        if (!p.wpis.doZapisu()) {
            ++wynik.pominiete;
            wynik.powody.append(linia(p.wpis, p.wpis.powodPominiecia));
        } else if (p.zaznaczona && !p.wpis.uwagaImportu.isEmpty()) {
            wynik.uwagi.append(linia(p.wpis, p.wpis.uwagaImportu));
        }
    }
    const ImportZdarzen::Wynik zapis = import.importuj();
    wynik.dodane = zapis.dodane;
    wynik.zmienione = zapis.zmienione;
    // Reszta pominiętych przy zapisie to wpisy, które w bazie już są.
    wynik.juzJest = zapis.pominiete - wynik.pominiete;
    return wynik;
}
