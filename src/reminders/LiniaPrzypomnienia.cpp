#include "reminders/LiniaPrzypomnienia.h"

#include "core/ChwilaDnia.h"
#include "core/Daty.h"
#include "events/Rodzaje.h"
#include "events/Zdarzenia.h"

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

// Święta, dni i przypomnienia nie liczą lat; pozostałe rodzaje (także własne) tak.
bool zLatami(const QString& rodzaj) {
    return rodzaj != Rodzaj::Swieto && rodzaj != Rodzaj::Wazny && rodzaj != Rodzaj::NiedzielaHandlowa &&
           rodzaj != Rodzaj::Imieniny && rodzaj != Rodzaj::Przypomnienie;
}

QString etykietaRodzaju(const QString& rodzaj, const std::optional<int>& lata) {
    // Bez lat (także rok nieznany): sama etykieta.
    const QString etykieta = etykietaZTabeli(rodzaj);
    return lata ? QStringLiteral("%1 (%2)").arg(etykieta).arg(*lata) : etykieta;
}

// Źródło przypomnienia cyklicznego albo jego powtórzenie: pokazuje własną zapisaną datę.
bool zSeriiCyklicznej(const QString& usun) {
    return usun == Usun::Powtorzenie || Usun::miesiaceCyklu(usun) > 0;
}

} // namespace

WystapieniePrzypomnienia wystapieniePrzypomnienia(const WierszPrzypomnienia& w, const QDateTime& teraz) {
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
    if (w.rodzaj == Rodzaj::Przypomnienie) {
        const bool jednorazowe = w.usun == Usun::Jednorazowe;
        const bool coRokPrzyszle = w.usun == Usun::CoRok && QDateTime(zapisana, QTime(0, 0)) > teraz;
        if (jednorazowe || coRokPrzyszle) {
            data = zapisana;
        }
    }

    WystapieniePrzypomnienia wynik;
    wynik.data = zSeriiCyklicznej(w.usun) ? zapisana : data;
    if (zLatami(w.rodzaj) && !rokNieznany(w.rodzaj, zapisana.year())) {
        wynik.lata = w.rocznica + (data.year() > rok ? 1 : 0);
    }
    return wynik;
}

LiniaPrzypomnienia liniaPrzypomnienia(const WierszPrzypomnienia& w, const QDateTime& teraz) {
    const WystapieniePrzypomnienia wystapienie = wystapieniePrzypomnienia(w, teraz);
    LiniaPrzypomnienia linia;
    linia.id = w.id;
    linia.zaDni = zaDni(w.dni);
    linia.opis = w.opis2.isEmpty() ? w.opis : w.opis + QStringLiteral(" ●");
    linia.godzina = godzinaWDniu(wystapienie.data, w.godzina);
    linia.rodzaj = etykietaRodzaju(w.rodzaj, wystapienie.lata);
    linia.data = wystapienie.data.toString(FORMAT_DATY);
    linia.dzienTygodnia = nazwaDnia(wystapienie.data);
    return linia;
}
