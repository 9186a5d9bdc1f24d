#include "exchange/WpisImportu.h"

QString WpisImportu::nazwa(Rodzaj r) {
    switch (r) {
    case Rodzaj::Urodziny:
        return QStringLiteral("Urodziny");
    case Rodzaj::Imieniny:
        return QStringLiteral("Imieniny");
    case Rodzaj::Rocznica:
        return QStringLiteral("Rocznica");
    case Rodzaj::Przypomnienie:
        return QStringLiteral("Przypomnienie");
    }
    return {};
}

QList<WpisImportu::Rodzaj> WpisImportu::rodzaje() {
    return {Rodzaj::Urodziny, Rodzaj::Imieniny, Rodzaj::Rocznica, Rodzaj::Przypomnienie};
}

Zdarzenie WpisImportu::zdarzenie() const {
    static const QLatin1String KOLUMNA[] = {::Rodzaj::Urodziny, ::Rodzaj::Imieniny, ::Rodzaj::Rocznice,
                                            ::Rodzaj::Przypomnienie};
    Zdarzenie z = Zdarzenie::wDniu(opis, KOLUMNA[static_cast<int>(rodzaj)], data);
    z.opis2 = uwagi;
    z.przyp = przypominaj ? Przyp::Tak : Przyp::Nie;
    z.usun = QStringLiteral("");
    z.zapas1 = QStringLiteral("");
    if (rodzaj == Rodzaj::Imieniny) {
        // Jak w edytorze: data w roku 1604, rok zostaje z pliku.
        z.data = QStringLiteral("1604-%1-%2").arg(z.miesiac, z.dzien);
    } else if (rodzaj == Rodzaj::Przypomnienie) {
        // Urodziny przestawione na przypomnienie wracają co rok.
        z.usun = powtarzanie.isEmpty() ? QString(Usun::CoRok) : powtarzanie;
        z.zapas1 = godzina.isNull() ? QStringLiteral("") : godzina;
    }
    return z;
}
