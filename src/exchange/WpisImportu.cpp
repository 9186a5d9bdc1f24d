/*
 * Maps the import's four entry kinds to the program's kind labels and column words, and builds a
 * Zdarzenie from an entry the way the editor would.
 */
#include "exchange/WpisImportu.h"

#include "events/Rodzaje.h"

QString WpisImportu::nazwa(Rodzaj r) {
    switch (r) {
    case Rodzaj::Urodziny:
        return etykietaZTabeli(::Rodzaj::Urodziny);
    case Rodzaj::Imieniny:
        return etykietaZTabeli(::Rodzaj::Imieniny);
    case Rodzaj::Rocznica:
        return etykietaZTabeli(::Rodzaj::Rocznice);
    case Rodzaj::Przypomnienie:
        return etykietaZTabeli(::Rodzaj::Przypomnienie);
    }
    // Reached only for a value outside the four listed kinds. Such a value gets an empty label.
    return {};
}

QList<WpisImportu::Rodzaj> WpisImportu::rodzaje() {
    return {Rodzaj::Urodziny, Rodzaj::Imieniny, Rodzaj::Rocznica, Rodzaj::Przypomnienie};
}

QString WpisImportu::slowoKolumny() const {
    // Indexed by the numeric value of rodzaj, so it assumes the kinds are numbered 0 to 3 in this
    // order.
    static const QLatin1String KOLUMNA[] = {::Rodzaj::Urodziny, ::Rodzaj::Imieniny, ::Rodzaj::Rocznice,
                                            ::Rodzaj::Przypomnienie};
    return KOLUMNA[static_cast<int>(rodzaj)];
}

void WpisImportu::ustawRokNieznany() {
    // Only a valid date in a column that allows an unknown year is changed. Month and day are
    // kept.
    if (data.isValid() && dopuszczaRokNieznany(slowoKolumny())) {
        data = QDate(RokNieznany, data.month(), data.day());
    }
}

Zdarzenie WpisImportu::zdarzenie() const {
    Zdarzenie z = Zdarzenie::wDniu(opis, slowoKolumny(), data);
    z.opis2 = uwagi;
    z.przyp = przypominaj ? Przyp::Tak : Przyp::Nie;
    z.usun = QStringLiteral("");
    z.godzina = QStringLiteral("");
    if (rodzaj == Rodzaj::Imieniny) {
        // Jak w edytorze: data w roku 1604, rok zostaje z pliku.
        z.data = QStringLiteral("%1-%2-%3").arg(QString::number(RokNieznany), z.miesiac, z.dzien);
    } else if (rodzaj == Rodzaj::Przypomnienie) {
        // Urodziny przestawione na przypomnienie wracają co rok.
        z.usun = powtarzanie.isEmpty() ? QString(Usun::CoRok) : powtarzanie;
        z.godzina = godzina.isNull() ? QStringLiteral("") : godzina;
    }
    return z;
}
