#pragma once

#include <QString>

// Adresy programu z ustawień budowania (jedno miejsce: -DNOTULNIK_ADRES_…). Pusty adres znaczy
// "brak": strona "O programie" nie pokazuje wiersza, a bez adresu aktualizacji nie ma poleceń aktualizacji.
struct AdresyProgramu {
    QString strona;       // strona programu (https://…)
    QString kontakt;      // e-mail do kontaktu
    QString pomoc;        // e-mail pomocy
    QString aktualizacje; // serwer aktualizacji: schemat i host, bez ukośnika na końcu

    static AdresyProgramu zBudowy();
};

// Adres bez ukośników na końcu ("https://a/" → "https://a").
QString bezUkosnika(QString adres);
