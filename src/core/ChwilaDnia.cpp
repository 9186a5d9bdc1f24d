#include "core/ChwilaDnia.h"

#include <QTimeZone>

QDateTime chwilaWDniu(const QDate& dzien, const QTime& godzina) {
    const QDateTime chwila(dzien, godzina);
    if (chwila.isValid() && chwila.time() == godzina) {
        return chwila;
    }
    // Luka: godzina liczona z przesunięciem od UTC sprzed zmiany (z poprzedniego dnia) daje chwilę
    // o długość luki później. Qt 6.4 oddaje tu chwilę nieprawidłową, nowsze już przesuniętą: liczymy sami.
    const int przesuniecie = QDateTime(dzien.addDays(-1), godzina).offsetFromUtc();
    return QDateTime(dzien, godzina, QTimeZone::utc()).addSecs(-przesuniecie).toLocalTime();
}

QString godzinaWDniu(const QDate& dzien, const QString& godzina) {
    const QTime t = QTime::fromString(godzina, QStringLiteral("HH:mm"));
    if (!t.isValid() || !dzien.isValid()) {
        return godzina;
    }
    return chwilaWDniu(dzien, t).time().toString(QStringLiteral("HH:mm"));
}
