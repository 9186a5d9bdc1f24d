#pragma once

#include "exchange/WpisImportu.h"

#include <QDate>
#include <QString>
#include <vector>

class LiniePliku;
struct PostepCzytania;

// Zdarzenia z pliku .ics albo .vcf (format rozpoznany po treści, nie po rozszerzeniu), w kolejności pliku.
// Zły plik (nie ten format, urwany, za duży, zepsute łamanie, nieprawidłowa data): Blad z nazwą pliku
// i wierszem. Zdarzenia, których program nie umie zapisać, wracają z powodem pominięcia.
// Postęp (gdy podany) idzie w bajtach pliku; jego przerwanie kończy czytanie wyjątkiem.
std::vector<WpisImportu> wczytajDoImportu(const QString& sciezka, const QDate& dzis,
                                         PostepCzytania* postep = nullptr);
std::vector<WpisImportu> wczytajDoImportu(const LiniePliku& linie, const QDate& dzis,
                                         PostepCzytania* postep = nullptr);

namespace CzytanieImportu {

// Powód, dla którego wpis nie da się zapisać tak jak z edytora, albo pusty tekst.
QString powodPominiecia(const WpisImportu& wpis, const QDate& dzis);

} // namespace CzytanieImportu
