#pragma once

#include <QFunctionPointer>
#include <QString>

struct Sciezki;

// Biblioteki ciężkie do załadowania (Qt Multimedia, libzip) siedzą w modułach w podfolderze "moduly"
// folderu programu i wchodzą do pamięci dopiero przy pierwszym użyciu, nie przy starcie programu.
namespace Modul {

// Plik modułu o danej nazwie w folderze programu.
QString plik(const Sciezki& sciezki, const QString& nazwa);

// Funkcja z modułu. Rzuca Blad (opis małą literą, do wstawienia w zdanie), gdy pliku nie ma,
// nie da się go załadować albo brakuje w nim funkcji. Załadowany moduł zostaje do końca programu,
// bo biblioteki pod nim (GStreamer) nie znoszą wyładowania.
QFunctionPointer funkcja(const QString& plik, const char* nazwa, const QString& opis);

} // namespace Modul
