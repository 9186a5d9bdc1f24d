#pragma once

#include "core/Sciezki.h"

#include <QString>
#include <QStringList>
#include <optional>

// Import kopii rozpakowuje się do ".import-XXXXXX" w folderze danych i podmienia pliki dwiema zmianami
// nazwy na plik (stary do "stare/", nowy na miejsce). Po przerwaniu (zabity program, brak prądu)
// start porządkuje to, co zostało na dysku, zanim cokolwiek otworzy bazę.
namespace PrzerwanyImport {

// Foldery importu w folderze danych (po przerwanym imporcie zostaje co najmniej jeden).
QStringList foldery(const Sciezki& sciezki);

// Podmiana zaczęta ("stare/" istnieje, więc wszystko już sprawdzone): dokończona, bo nowe pliki są
// całe, a stary nie może zostać bez pary. Niezaczęta: porzucona. Potem foldery importu znikają.
// Zwraca komunikat, gdy import dokończono; rzuca Blad, gdy pliku nie da się przenieść (nic nie ginie).
std::optional<QString> uporzadkuj(const Sciezki& sciezki);

} // namespace PrzerwanyImport
