/*
 * Reads the first line of the server's version file and compares it with the program's own version
 * as a decimal number. Text that is not a number gives Nieczytelna rather than an error. Example:
 * "4,8" parses as 4.8, which is greater than 4.7, so the result is Nowsza.
 */
#include "update/Wersja.h"

#include <QLocale>
#include <QRegularExpression>

QString pierwszaLinia(const QByteArray& plik) {
    QByteArray tresc = plik;
    // The leading byte-order mark is stripped so the number pattern can still match from the first
    // character.
    if (tresc.startsWith("\xEF\xBB\xBF")) {
        tresc.remove(0, 3);
    }
    const qsizetype koniec = tresc.indexOf('\n');
    if (koniec >= 0) {
        tresc.truncate(koniec);
    }
    return QString::fromUtf8(tresc).trimmed();
}

std::optional<double> czytajWersje(const QString& tekst) {
    // Serwer może pisać numer po polsku albo po angielsku; nic poza cyframi i jednym separatorem.
    static const QRegularExpression liczba(QStringLiteral("^[0-9]{1,9}(?:[.,][0-9]{1,9})?$"));
    if (!liczba.match(tekst).hasMatch()) {
        return std::nullopt;
    }
    QString kropka = tekst;
    // The comma is replaced with a dot and parsed in the C locale, so the result does not depend
    // on the user's locale. Example: "4,10" becomes 4.1, which is below 4.7, so the result is
    // Aktualna.
    kropka.replace(u',', u'.');
    bool ok = false;
    const double wartosc = QLocale::c().toDouble(kropka, &ok);
    if (!ok) {
        return std::nullopt;
    }
    return wartosc;
}

WynikWersji porownajWersje(const QByteArray& plikWersji, double wlasna) {
    const QString linia = pierwszaLinia(plikWersji);
    const std::optional<double> serwer = czytajWersje(linia);
    if (!serwer) {
        return {StanWersji::Nieczytelna, linia};
    }
    return {*serwer > wlasna ? StanWersji::Nowsza : StanWersji::Aktualna, linia};
}
