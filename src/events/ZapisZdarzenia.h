#pragma once

#include "events/PolaEdytora.h"
#include "events/Zdarzenia.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

class Zegar;

// Wiersz tabeli z pól edytora (bez data_dodania, którą dopisuje dopiero wstawienie).
Zdarzenie zbudujZdarzenie(const PolaEdytora& pola);

// Pięć sprawdzeń w ustalonej kolejności; pierwszy niespełniony warunek daje swój tekst.
// Daty porównywane po dniu kalendarza: godzina nie ma tu znaczenia.
std::optional<QString> sprawdzZdarzenie(const Zdarzenie& z, const QDate& dzis);

struct WynikZapisu {
    std::optional<qint64> id; // zapisany wiersz
    QString odmowa;           // tekst okienka, gdy nie zapisano
    bool zapisano() const { return id.has_value(); }
};

// Zapis z edytora: sprawdzenia, wstawienie albo zmiana przez bramę, potem przebudowa powtórzeń.
// Odmowa (sprawdzenie albo ten sam opis w tym dniu) zostawia bazę bez zmian.
class ZapisZdarzenia {
public:
    static const QString TYTUL; // "Dodawanie"
    static const QString POWTORZONY_WPIS;

    ZapisZdarzenia(Zdarzenia& zdarzenia, const Zegar& zegar, std::function<void()> przebudujPowtorzenia);

    // edytowane: id zmienianego wiersza (przy powtórzeniu już id jego źródła); brak: nowy wiersz.
    WynikZapisu zapisz(const PolaEdytora& pola, std::optional<qint64> edytowane);

private:
    Zdarzenia& m_zdarzenia;
    const Zegar& m_zegar;
    std::function<void()> m_przebudujPowtorzenia;
};
