#pragma once

#include "core/Sciezki.h"
#include "db/Baza.h"
#include "db/Zapytanie.h"
#include "events/Zdarzenia.h"
#include "reminders/LiniaPrzypomnienia.h"
#include "settings/Ustawienia.h"

#include <QJsonObject>
#include <QList>
#include <optional>

class Zegar;
namespace SQLite {
class Exception;
}

// Zdarzenie, które sprawdzenie przypomnień pokazałoby teraz: linia okna i jej dane dla skryptów.
struct NadchodzaceZdarzenie {
    LiniaPrzypomnienia linia;
    QDate data;
    int dni = 0;
    QString rodzaj; // jak w bazie
    QString opis;   // bez znaku notatki
    QString godzina;
    std::optional<int> lata;

    // Obiekt wyniku --json: rodzaj jako stały klucz, etykieta jak w oknie.
    QJsonObject json() const;
};

// Te same wiersze, które pokazałoby sprawdzenie przypomnień, ale bez żadnego zapisu: baza otwarta tylko do
// odczytu, ustawienia tylko czytane. Nieaktualne wiersze pochodne (święta ruchome, niedziele handlowe,
// powtórzenia) sprawdzenie zapisałoby od nowa; tu powstają w tymczasowej kopii tabeli w pamięci.
class NadchodzaceZdarzenia {
public:
    // Rzuca Blad, gdy brak folderu danych, bazy albo plików programu, albo gdy ustawień nie da się odczytać.
    NadchodzaceZdarzenia(const Sciezki& sciezki, const Zegar& zegar);

    // Wyprzedzenie z ustawień ("dni") tak, jak liczy je sprawdzenie.
    int dniZUstawien() const { return m_dniZUstawien; }
    // Zdarzenia na najbliższe dni (0-365), po dniach do wystąpienia. Rzuca Blad, gdy baza jest zajęta
    // dłużej niż chwilę albo nie daje się odczytać.
    QList<NadchodzaceZdarzenie> naDni(int dni);
    // Wpisy użytkownika do pliku .ics (alarm z wyprzedzeniem z ustawień) z tej samej bazy tylko do odczytu;
    // zwraca liczbę zdarzeń. Rzuca Blad jak naDni() albo gdy pliku nie da się zapisać.
    int eksportujKalendarz(const QString& plik);

private:
    [[noreturn]] void bladBazy(const SQLite::Exception& e) const;
    void odswiezPochodne();
    // Tabela tymczasowa "lumo" zasłania tę z pliku: te same kolumny, indeksy i wiersze.
    void utworzKopieTabeli();

    const Zegar& m_zegar;
    Ustawienia m_ustawienia;
    int m_dniZUstawien = 0;
    QString m_zapytanieListy;
    Baza m_baza;
    Zapytanie m_zapytanie{m_baza};
    Zdarzenia m_zdarzenia{m_baza};
    bool m_kopiaTabeli = false;
};
