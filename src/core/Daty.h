#pragma once

#include <QDate>
#include <QString>

// Wspólne drobne funkcje dat programu i fakty o dniu wybranym w kalendarzu.
// Wszystkie są czyste: dzień, miesiąc, rok i "dziś" przychodzą jako argumenty.

// Liczba dwucyfrowo: 7 -> "07", 10 -> "10".
QString DodajZero(int liczba);

// Nazwa miesiąca małą literą ("styczeń"); inny numer daje pusty tekst.
QString Miesiac(quint16 miesiac);
// Nazwa miesiąca wielką literą ("Styczeń"), jak w listach miesięcy okien.
QString miesiac(quint16 miesiac);

// Nazwa dnia tygodnia z numeru jako tekstu, od niedzieli: "1" -> "Niedziela".
QString DzienTygodnia(const QString& numer);
// Numer dnia tygodnia daty w tej samej numeracji (niedziela = 1, sobota = 7).
int numerDniaTygodnia(const QDate& data);

// Długość projektowa przy 96 punktach na cal przeliczona na ekran, połówki od zera.
int Scale(int wartosc, int punktowNaCal);

// Niepusty tekst złożony wyłącznie z cyfr 0-9.
bool IsDigitsOnly(const QString& tekst);

// Dzień wybrany w kalendarzu: tekst komórki (numer dnia albo pusty), miesiąc i rok.
// Pusta komórka albo dzień spoza miesiąca daje nieprawidłową datę.
QDate wybranyDzien(const QString& komorka, int miesiac, int rok);

// Etykieta daty słownie: "5 Styczeń 2025"; pusta komórka daje pusty tekst.
QString dataDuza(const QString& komorka, int miesiac, int rok);

// Odległość wybranego dnia od dziś i nazwa jego dnia tygodnia.
struct OdlegloscDnia {
    QString dni;   // "Dzisiaj", "Jutro", "Za 5 dni", "3 dni temu"...
    QString dzien; // "Poniedziałek"...
};
OdlegloscDnia iledni(const QString& komorka, int miesiac, int rok, const QDate& dzis);

// "3 tydzień roku, 15 dzień roku, do końca roku pozostało 350 dni" (tydzień wg ISO 8601).
QString tydzienile(const QString& komorka, int miesiac, int rok);

// "Znak zodiaku: Baran" dla miesiąca i dnia; pusty tekst dla dnia spoza kalendarza.
QString zodiak(int miesiac, int dzien);
