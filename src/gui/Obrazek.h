#pragma once

#include <QPixmap>
#include <QString>

// Obrazki programu (png, ico) czytane czytnikiem formatu z rozszerzenia, bez rozpoznawania po treści:
// rozpoznawanie ładuje wszystkie wtyczki obrazków (gif, jpeg…), co przy starcie kosztuje czas i pamięć.
namespace Obrazek {

// Pusta pixmapa, gdy pliku nie ma albo nie da się go odczytać.
QPixmap wczytaj(const QString& sciezka);
bool czytelny(const QString& sciezka);

} // namespace Obrazek
