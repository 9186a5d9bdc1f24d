/*
 * Builds the program's addresses from build-time macros. Each macro left undefined becomes an
 * empty string, and every address is trimmed of surrounding whitespace.
 */
#include "core/AdresyProgramu.h"

#ifndef NOTULNIK_ADRES_STRONY
#define NOTULNIK_ADRES_STRONY ""
#endif
#ifndef NOTULNIK_ADRES_KONTAKTU
#define NOTULNIK_ADRES_KONTAKTU ""
#endif
#ifndef NOTULNIK_ADRES_POMOCY
#define NOTULNIK_ADRES_POMOCY ""
#endif
#ifndef NOTULNIK_ADRES_AKTUALIZACJI
#define NOTULNIK_ADRES_AKTUALIZACJI ""
#endif

QString bezUkosnika(QString adres) {
    while (adres.endsWith(u'/')) {
        adres.chop(1);
    }
    return adres;
}

AdresyProgramu AdresyProgramu::zBudowy() {
    return {QStringLiteral(NOTULNIK_ADRES_STRONY).trimmed(), QStringLiteral(NOTULNIK_ADRES_KONTAKTU).trimmed(),
            QStringLiteral(NOTULNIK_ADRES_POMOCY).trimmed(),
            bezUkosnika(QStringLiteral(NOTULNIK_ADRES_AKTUALIZACJI).trimmed())};
}
