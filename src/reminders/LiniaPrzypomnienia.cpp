#include "reminders/LiniaPrzypomnienia.h"

#include "core/ChwilaDnia.h"
#include "core/Daty.h"
#include "events/Rodzaje.h"
#include "events/Zdarzenia.h"

namespace {

const QString FORMAT_DATY = QStringLiteral("dd.MM.yyyy");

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

} // namespace

WystapieniePrzypomnienia wystapieniePrzypomnienia(const WierszPrzypomnienia& w, const QDateTime& teraz) {
    // Dzień, do którego baza liczy "dni" (29 lutego w roku zwykłym to 1 marca): data zawsze zgodna z "dni".
    WystapieniePrzypomnienia wynik;
    wynik.data = teraz.date().addDays(w.dni);
    if (zLatami(w.rodzaj) && !rokNieznany(w.rodzaj, QDate::fromString(w.data, Qt::ISODate).year())) {
        // "rocznica" liczy lata do tego roku; wystąpienie w przyszłym roku to rok więcej.
        wynik.lata = w.rocznica + (wynik.data.year() - teraz.date().year());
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
