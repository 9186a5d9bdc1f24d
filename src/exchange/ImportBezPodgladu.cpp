#include "exchange/ImportBezPodgladu.h"

#include "exchange/ImportZdarzen.h"

QString WynikImportuBezPodgladu::tekst() const {
    QString wynik = QStringLiteral("zdarzeń %1, dodano %2, zmieniono %3, już jest %4, pominięto %5\n")
                        .arg(zdarzen)
                        .arg(dodane)
                        .arg(zmienione)
                        .arg(juzJest)
                        .arg(pominiete);
    for (const QString& powod : powody) {
        wynik += powod + u'\n';
    }
    return wynik;
}

WynikImportuBezPodgladu importujBezPodgladu(Baza& baza, Zdarzenia& zdarzenia, const Zegar& zegar,
                                            const QString& sciezka) {
    ImportZdarzen import(baza, zdarzenia, zegar);
    import.wczytaj(sciezka);
    WynikImportuBezPodgladu wynik;
    wynik.zdarzen = static_cast<int>(import.pozycje().size());
    for (const ImportZdarzen::Pozycja& p : import.pozycje()) {
        if (!p.wpis.doZapisu()) {
            ++wynik.pominiete;
            wynik.powody.append(
                QStringLiteral("wiersz %1, „%2”: %3").arg(p.wpis.wiersz).arg(p.wpis.opis, p.wpis.powodPominiecia));
        }
    }
    const ImportZdarzen::Wynik zapis = import.importuj();
    wynik.dodane = zapis.dodane;
    wynik.zmienione = zapis.zmienione;
    // Reszta pominiętych przy zapisie to wpisy, które w bazie już są.
    wynik.juzJest = zapis.pominiete - wynik.pominiete;
    return wynik;
}
