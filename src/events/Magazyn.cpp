/*
 * Starts the store: records whether this is a first start, prepares the data folder and hour
 * lists, opens the settings and the database file, and loads the list SQL texts.
 */
#include "events/Magazyn.h"

#include "settings/PrzerwanyImport.h"
#include "settings/Zaopatrzenie.h"

#include <QFileInfo>

Magazyn::Magazyn(const Sciezki& s, const Zegar& z) : sciezki(s), zegar(z), baza(z) {
    // Passed as a pointer, so zmiany must outlive baza; declaring zmiany before baza in the struct
    // makes baza be destroyed first.
    baza.ustawZmiany(&zmiany);
}

QStringList Magazyn::uruchom() {
    // Sprawdzone przed zaopatrzeniem, które skopiuje ustawienia startowe; ustawienia czekające
    // w przerwanym imporcie też są ustawieniami użytkownika.
    pierwszyStart = !QFileInfo::exists(sciezki.dane(QStringLiteral("ustawienia.ini"))) &&
                    PrzerwanyImport::foldery(sciezki).isEmpty();
    Zaopatrzenie::Wynik wynik = Zaopatrzenie::przygotuj(sciezki, zegar);
    wybraneGodziny = std::move(wynik.wybraneGodziny);
    oferowaneGodziny = std::move(wynik.oferowaneGodziny);

    // Settings are opened only after Zaopatrzenie has prepared the folder; a read error is handed
    // back as a user message, not thrown.
    ustawienia = std::make_unique<Ustawienia>(sciezki.dane(QStringLiteral("ustawienia.ini")));
    ustawienia->zapewnijIOdczytaj(Ustawienia::Grupa::OknoGlowne);
    if (const auto& blad = ustawienia->INI.bladOdczytu()) {
        wynik.komunikaty.append(*blad);
    }

    baza.ustawPlik(sciezki.dane(QStringLiteral("baza.db")));

    zapytanie1 = wczytajTekst(sciezki.program(QStringLiteral("lista.sql"))).tekst;
    // Bez lista2.sql lista pokazuje po prostu widok domyślny.
    const QString sciezka2 = sciezki.program(QStringLiteral("lista2.sql"));
    zapytanie2 = QFileInfo::exists(sciezka2) ? wczytajTekst(sciezka2).tekst : zapytanie1;
    return wynik.komunikaty;
}
