#pragma once

#include "CzekanieNaPrace.h"
#include "FolderTestowy.h"
#include "core/Zegar.h"
#include "events/Magazyn.h"
#include "list/ZapytanieListy.h"

#include <QByteArray>
#include <QStringList>

// Uruchomiony magazyn na prawdziwej kopii bazy startowej, z zegarem w rękach testu.
struct SrodowiskoBazy {
    FolderTestowy folder;
    Zegar zegar;
    Magazyn magazyn{folder.sciezki(), zegar};
    ZapytanieListy lista{zegar}; // jak na stronie listy: zapytania z magazynu

    SrodowiskoBazy() {
        magazyn.uruchom();
        lista.ustawZapytania(magazyn.zapytanie1, magazyn.zapytanie2);
    }

    // Wstawia zdarzenie użytkownika; rok, miesiąc i dzień brane z daty. Zwraca id.
    qint64 dodaj(const QString& opis, const QString& data, const QString& rodzaj = QStringLiteral("Przypomnienie"),
                 const QVariant& usun = QString(), const QVariant& zrodlo = QVariant());

    // Praca w tle zlecona przez okna skończona (z pracą zleconą przez ogłoszenia zmian).
    bool czekajNaPrace(int ms = 20000) { return ::czekajNaPrace(magazyn, ms); }

    // Pierwsza kolumna wyniku zapytania jako teksty, w kolejności wierszy.
    QStringList kolumna(const QString& sql);
    // Wszystkie kolumny każdego wiersza jako teksty; NULL jako "NULL".
    QList<QStringList> wiersze(const QString& sql);
    // Każdy wiersz jako wartości złączone "|": cały wynik porównuje się jedną listą.
    QStringList wierszeTekstem(const QString& sql);
};

// Wstawia wiersz z kolumnami zdarzenia (także rodzaj2 i zapas2, których brama użytkownika nie pisze).
// Puste rok, miesiąc i dzień są brane z daty, puste przyp to "tak". Zwraca id.
qint64 wstawWiersz(Zapytanie& baza, Zdarzenie z);

QByteArray czytajPlik(const QString& sciezka);
void zapiszPlik(const QString& sciezka, const QByteArray& bajty);
