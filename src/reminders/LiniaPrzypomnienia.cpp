#include "reminders/LiniaPrzypomnienia.h"

#include "core/Daty.h"

namespace {

const QString FORMAT_DATY = QStringLiteral("dd.MM.yyyy");

// Dzień i miesiąc zdarzenia w danym roku. 29 lutego w roku zwykłym to 1 marca, ten sam
// dzień, do którego baza liczy "dni": inaczej "Jutro" stałoby obok daty za rok.
QDate wRoku(int rok, int miesiac, int dzien) {
    if (miesiac == 2 && dzien == 29 && !QDate::isLeapYear(rok)) {
        return QDate(rok, 3, 1);
    }
    return QDate(rok, miesiac, dzien);
}

QString nazwaDnia(const QDate& data) {
    return DzienTygodnia(QString::number(numerDniaTygodnia(data)));
}

QString zaDni(int dni) {
    if (dni == 0) {
        return QStringLiteral("Dzisiaj");
    }
    if (dni < 0) {
        return QStringLiteral("Wczoraj");
    }
    if (dni == 1) {
        return QStringLiteral("Jutro");
    }
    return QString::number(dni);
}

QString etykietaRodzaju(const QString& rodzaj, int ktora) {
    if (rodzaj == QLatin1String("swieto")) {
        return QStringLiteral("Święto (wolne)");
    }
    if (rodzaj == QLatin1String("wazny")) {
        return QStringLiteral("Ważny dzień");
    }
    if (rodzaj == QLatin1String("Rocznice")) {
        return QStringLiteral("Rocznica (%1)").arg(ktora);
    }
    if (rodzaj == QLatin1String("niedziela handlowa")) {
        return QStringLiteral("Niedziela Handlowa");
    }
    if (rodzaj == QLatin1String("Imieniny") || rodzaj == QLatin1String("Przypomnienie")) {
        return rodzaj;
    }
    return QStringLiteral("%1 (%2)").arg(rodzaj).arg(ktora);
}

// Źródło przypomnienia cyklicznego albo jego powtórzenie: pokazuje własną zapisaną datę.
bool zSeriiCyklicznej(const QString& usun) {
    static const QStringList KODY = {QStringLiteral("gen"), QStringLiteral("n01"), QStringLiteral("n02"),
                                     QStringLiteral("n03"), QStringLiteral("n06"), QStringLiteral("n12")};
    return KODY.contains(usun);
}

} // namespace

LiniaPrzypomnienia liniaPrzypomnienia(const WierszPrzypomnienia& w, const QDateTime& teraz) {
    const int rok = teraz.date().year();
    const int miesiac = w.miesiac.toInt();
    const int dzien = w.dzien.toInt();
    const QDate zapisana = QDate::fromString(w.data, Qt::ISODate);

    // Najbliższe wystąpienie: w tym roku, a gdy jego północ już minęła, w następnym.
    QDate data = wRoku(rok, miesiac, dzien);
    if (teraz > QDateTime(data, QTime(0, 0))) {
        data = wRoku(rok + 1, miesiac, dzien);
    }
    // Dziś i wczoraj to zawsze tegoroczne wystąpienie.
    if (w.dni < 1) {
        data = wRoku(rok, miesiac, dzien);
    }
    if (w.rodzaj == QLatin1String("Przypomnienie")) {
        const bool jednorazowe = w.usun == QLatin1String("tak");
        const bool coRokPrzyszle = w.usun == QLatin1String("nie") && QDateTime(zapisana, QTime(0, 0)) > teraz;
        if (jednorazowe || coRokPrzyszle) {
            data = zapisana;
        }
    }

    LiniaPrzypomnienia linia;
    linia.id = w.id;
    linia.zaDni = zaDni(w.dni);
    linia.opis = w.opis2.isEmpty() ? w.opis : w.opis + QStringLiteral(" ●");
    linia.godzina = w.zapas1;
    linia.rodzaj = etykietaRodzaju(w.rodzaj, w.rocznica + (data.year() > rok ? 1 : 0));
    if (zSeriiCyklicznej(w.usun)) {
        linia.data = zapisana.toString(FORMAT_DATY);
        linia.dzienTygodnia = nazwaDnia(zapisana);
    } else {
        linia.data = data.toString(FORMAT_DATY);
        linia.dzienTygodnia = nazwaDnia(data);
    }
    return linia;
}
