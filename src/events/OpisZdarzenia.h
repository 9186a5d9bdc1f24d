#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

class Zdarzenia;
struct Zdarzenie;

// Gotowe teksty i widoczność wierszy okna szczegółów jednego zdarzenia. Okno tylko je pokazuje.
struct OpisZdarzenia {
    QString rodzajKolor;   // tekst odznaki rodzaju
    quint32 rodzajTlo = 0; // kolor odznaki, 0x00BBGGRR
    QString opis;
    QString uwagi; // pusty: wiersz uwag zwinięty
    QString dataL;
    QString dataZd;
    QString etykietaZaDni; // "Najbliższe zdarzenie:" albo "Najbliższe zdarzenie za:"
    QString zaDni;         // "Dzisiaj", "Jutro" albo "77 dni"
    QString rocznica;
    bool pokazRocznice = false;
    QString godzina;
    bool pokazGodzine = false;
    QString powtarzanie;
    bool pokazPowtarzanie = false;
    QString dataWpisania;
    bool pokazWpisane = false;
    bool pokazPrzypominaj = false;
    bool przypominaj = false; // stan pola "Przypominaj", tylko do odczytu
};

// Dzień bez zdarzeń w serii cyklicznej: pokazywany, gdy od dziś nie ma już żadnego wiersza serii.
inline const QDate DOMYSLNA_DATA_SERII{2099, 2, 13};

// "17.05.2025r. (Sobota)".
QString pelnaData(const QDate& dzien);

// Najbliższe wystąpienie dnia i miesiąca daty od dziś (dziś się liczy). 29 lutego w roku
// bez tego dnia przypada 28 lutego.
QDate najblizszeWystapienie(const QDate& data, const QDate& dzis);

// Czy kod otwartego wiersza prowadzi do zapytania o najbliższą datę serii ("gen", "n01" … "n06").
bool pytaOSerie(const QString& kodOtwarcia);

// Wysokość wiersza uwag (długość projektowa) według liczby linii po zawinięciu; 0 bez uwag.
int wysokoscUwag(const QString& uwagi, int linie);

// Opis wiersza. zrodlo: wiersz do pokazania (dla powtórzenia już jego źródło); kodOtwarcia: usun
// wiersza, który otwarto; seria: najbliższa data serii (tylko gdy pytaOSerie).
OpisZdarzenia opiszZdarzenie(const Zdarzenie& zrodlo, const QString& kodOtwarcia, std::optional<QDate> seria,
                             const QDateTime& teraz);

// Czyta wiersz z bazy (powtórzenie prowadzi do źródła, seria cykliczna pyta o najbliższą datę)
// i go opisuje. Brak wiersza albo źródła powtórzenia: nullopt.
std::optional<OpisZdarzenia> wczytajOpis(const Zdarzenia& zdarzenia, qint64 id, const QDateTime& teraz);
