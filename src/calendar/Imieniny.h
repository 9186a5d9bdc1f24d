#pragma once

#include "core/Sciezki.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// Bazy imienin w folderze "imieniny" folderu programu, wybierane wartością ustawienia "baza":
// "baza_1" (mianownik, pliki miesięcy N.inc), "baza_2" (dopełniacz, jeden plik imieniny.csv),
// "baza_3" (dopełniacz, pliki miesięcy moje/N.txt). Pliki czytane przy każdym wywołaniu,
// bez pamięci podręcznej: użytkownik może je podmienić w trakcie pracy programu.

// Co panel dnia pokazuje w podpisie (`Labelimieninytekst`) i w imionach (`LabelImieniny`).
struct ImieninyDnia {
    QString podpis;                     // "Imieniny obchodzi:" albo "Imieniny:"
    std::optional<bool> podpisWidoczny; // brak wartości: widoczność podpisu bez zmian
    QString imiona;
};

// Imieniny dnia na panel dnia. dzien: tekst komórki kalendarza ("" dla pustej), miesiac: 1–12.
// Nieznana baza: brak wyniku (nic się nie zmienia). Błędy pliku: wyjątek Blad z nazwą pliku.
std::optional<ImieninyDnia> imieninyDnia(const Sciezki& sciezki, const QString& baza, const QString& dzien,
                                         int miesiac);

// Jeden wiersz wyników wyszukiwarki: dzień (0 dla trafienia w nagłówku pliku miesiąca,
// w bazie 2 tekst pola dnia jak w pliku), numer miesiąca, pasujące imiona tak, jak pisze je baza,
// i tekst wiersza "26 Lipiec — Anna".
struct TrafienieImienin {
    QString dzien;
    int miesiac = 0;
    QString linia;
    QStringList imiona;
    bool dokladne = false; // któreś imię równe całemu wpisanemu tekstowi
};

// Nazwa miesiąca w wierszu wyniku (dla numeru spoza 1–12 pusty tekst).
using NazwaMiesiaca = std::function<QString(int)>;

// Wyszukiwarka imion: imię wpisane w mianowniku albo dopełniaczu znajduje się w każdej bazie
// (druga forma z pliku odmiany imieniny/odmiana.csv, "mianownik;dopełniacz"). Trafienia całego
// imienia idą przed trafieniami części imienia, w każdej grupie w kolejności plików.
// Wyniki najpierw czyszczone, potem dopisywane kolejno. Gdy po drodze poleci Blad, wyniki
// zachowują to, co znaleziono przed błędem.
void szukajImienin(const Sciezki& sciezki, const QString& baza, const QString& imie, const NazwaMiesiaca& nazwaMiesiaca,
                   QList<TrafienieImienin>& wyniki);

// Numer bazy ("baza_2" → 2); 0 dla nieznanej wartości.
int numerBazy(const QString& baza);
