#pragma once

#include "events/Zdarzenia.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>
#include <vector>

// Typy libical tylko zapowiedziane: jej nagłówek zostaje w pliku .cpp.
typedef struct icalcomponent_impl icalcomponent;
struct icaltimetype;

// Wpisy użytkownika jako jeden kalendarz iCalendar (urodziny, imieniny, rocznice, przypomnienia;
// bez świąt, dni ważnych, niedziel handlowych i powtórzeń serii, które inne programy liczą same z reguły).
class EksportKalendarza {
public:
    static const QString FILTR;

    // dniWyprzedzenia: alarm "Przypominaj" tyle dni przed zdarzeniem; teraz: DTSTAMP.
    EksportKalendarza(int dniWyprzedzenia, const QDateTime& teraz);

    // "Notulnik dd.MM.yyyy.ics"
    static QString proponowanaNazwa(const QDate& dzis);

    // Tekst VCALENDAR dla podanych wierszy (pominięte te, które nie są wpisami użytkownika).
    QByteArray kalendarz(const std::vector<Zdarzenie>& wiersze) const;
    // Wpisy z bazy do pliku przez plik tymczasowy; zwraca liczbę zdarzeń. Rzuca Blad, gdy pliku nie da się zapisać.
    int zapisz(const Zdarzenia& zdarzenia, const QString& plik) const;

    // UID zdarzenia z jego tożsamości; wiersz bez niej (z.uid pusty) ma UID dawnego eksportu.
    static QString uid(const Zdarzenie& z);

private:
    using Dla = std::function<void(const Zdarzenie&)>;
    // Kalendarz z wierszy, które podaje zrodlo (po jednym); ile: liczba zapisanych zdarzeń.
    QByteArray zloz(const std::function<void(const Dla&)>& zrodlo, int* ile = nullptr) const;
    // nullptr: wiersz nie idzie do eksportu (nie wpis użytkownika albo bez daty); zGodzina ustawiane dla zdarzeń z
    // godziną.
    icalcomponent* zdarzenie(const Zdarzenie& z, const icaltimetype& znacznik, bool& zGodzina) const;

    int m_dniWyprzedzenia;
    QDateTime m_teraz;
};
