#include "reminders/TrescPowiadomienia.h"

#include <QRegularExpression>

namespace {

// Więcej linii dymek zwykle nie pokazuje bez przewijania.
constexpr int NAJWIECEJ_LINII = 5;

QString liczbaZdarzen(qsizetype n) {
    const qsizetype jednosci = n % 10;
    const qsizetype nastki = n % 100;
    if (n == 1) {
        return QStringLiteral("1 zdarzenie");
    }
    if (jednosci >= 2 && jednosci <= 4 && (nastki < 12 || nastki > 14)) {
        return QStringLiteral("%1 zdarzenia").arg(n);
    }
    return QStringLiteral("%1 zdarzeń").arg(n);
}

// "Jutro", "Dzisiaj o 18:30", "Za 5 dni": sama liczba z kolumny "Za dni" nic nie mówi bez nagłówka.
QString kiedy(const LiniaPrzypomnienia& linia) {
    bool liczba = false;
    const int dni = linia.zaDni.toInt(&liczba);
    QString tekst = liczba ? QStringLiteral("Za %1 dni").arg(dni) : linia.zaDni;
    if (!linia.godzina.isEmpty()) {
        tekst += QStringLiteral(" o ") + linia.godzina;
    }
    return tekst;
}

// Wiek albo numer rocznicy z rodzaju ("Urodziny (36)"); "Święto (wolne)" to nie liczba.
QString ktora(const QString& rodzaj) {
    static const QRegularExpression LICZBA_W_NAWIASIE(QStringLiteral(R"( (\(\d+\))$)"));
    const QRegularExpressionMatch dopasowanie = LICZBA_W_NAWIASIE.match(rodzaj);
    return dopasowanie.hasMatch() ? QStringLiteral(" ") + dopasowanie.captured(1) : QString();
}

QString opis(const QString& opisLinii) {
    // Kropka znaczy w oknie "jest dłuższy opis" i prowadzi do szczegółów; w dymku nic by nie mówiła.
    static const QString KROPKA = QStringLiteral(" ●");
    return opisLinii.endsWith(KROPKA) ? opisLinii.chopped(KROPKA.size()) : opisLinii;
}

} // namespace

TrescPowiadomienia trescPowiadomienia(const QList<LiniaPrzypomnienia>& linie) {
    TrescPowiadomienia tresc;
    tresc.tytul = QStringLiteral("Przypomnienie: ") + liczbaZdarzen(linie.size());
    for (const LiniaPrzypomnienia& l : linie.first(qMin<qsizetype>(linie.size(), NAJWIECEJ_LINII))) {
        tresc.linie.append(kiedy(l) + QStringLiteral(": ") + opis(l.opis) + ktora(l.rodzaj));
    }
    if (linie.size() > NAJWIECEJ_LINII) {
        tresc.linie.append(QStringLiteral("i %1 więcej").arg(linie.size() - NAJWIECEJ_LINII));
    }
    return tresc;
}
