#pragma once

#include "db/Instrukcja.h"

#include <QString>

class Baza;
struct sqlite3;

// Tożsamość wpisów użytkownika obok tabeli lumo, której układ znają starsze wersje i kopie zapasowe:
// tabela tozsamosc (id wiersza lumo, UID, licznik zmian, chwila ostatniej zmiany) i nagrobki usuniętych
// (usuniete: UID, chwila usunięcia). Chwile w czasie lokalnym zegara programu, "yyyy-MM-dd hh:mm:ss".
// Każdy zapis idzie w transakcji wołającego, razem z wierszem lumo.

namespace Tozsamosc {

// Warunek wiersza lumo, który ma tożsamość: wpis użytkownika bez świąt, niedziel i powtórzeń serii.
extern const QString WPIS_UZYTKOWNIKA;

// UID, który eksport .ics nadawał, zanim powstała tabela (z id i data_dodania): pliki wyeksportowane
// wcześniej dalej trafiają w te same wiersze.
QString uidDawny(qint64 id, const QString& dataDodania);

// Czy obie tabele już są (baza starszej wersji otwarta tylko do odczytu ich nie ma).
bool jest(sqlite3* db);
// Tworzy brakujące tabele.
void przygotuj(sqlite3* db);

// Tożsamość nowego wiersza: UID z pliku albo nowy losowy; UID zajęty przez inny wiersz też daje nowy.
void nadaj(sqlite3* db, qint64 id, const QString& uid = {});
// Wiersz zmieniony: licznik o jeden w górę i chwila zmiany.
void zmieniony(sqlite3* db, qint64 id);
// Przed usunięciem wierszy lumo spełniających warunek: nagrobki ich UID-ów, tożsamość znika.
void pochowaj(sqlite3* db, const QString& warunek, const Parametry& parametry = {});
// Usuwa wiersze lumo spełniające warunek razem z ich tożsamością (nagrobki) w jednej transakcji
// i ogłasza zmianę po zatwierdzeniu.
void usunWiersze(Baza& baza, const QString& warunek);
// Porządki: wiersz użytkownika bez tożsamości dostaje UID dawnego eksportu, a tożsamość bez wiersza
// (usuniętego przez starszą wersję) zostaje nagrobkiem.
void uzupelnij(sqlite3* db);

} // namespace Tozsamosc
