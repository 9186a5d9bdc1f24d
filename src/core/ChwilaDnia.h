#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

// Godzina zdarzenia w konkretnym dniu, w czasie lokalnym (zależy od strefy systemu). Jedyne miejsce, gdzie
// godzina zdarzenia staje się chwilą: przypomnienie i każde okno, które ją pokazuje, liczą tak samo.

// Chwila o tej godzinie zegara w tym dniu. Godzina, której tego dnia nie ma (wiosenna zmiana czasu:
// 02:30 ostatniej niedzieli marca), wypada później o długość luki (03:30), jak w innych kalendarzach.
QDateTime chwilaWDniu(const QDate& dzien, const QTime& godzina);
// Godzina "HH:mm" tak, jak wypada w tym dniu (w dniu zmiany czasu "02:30" to "03:30");
// pusta albo nieczytelna zostaje bez zmian.
QString godzinaWDniu(const QDate& dzien, const QString& godzina);
