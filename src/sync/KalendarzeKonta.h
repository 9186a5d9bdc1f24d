#pragma once

#include <QString>
#include <QUrl>
#include <functional>
#include <vector>

class KlientDav;

// Kalendarz na serwerze, który przyjmuje zdarzenia.
struct KalendarzSerwera {
    QUrl adres;
    QString nazwa;
};

// Kalendarze konta od adresu, który podał człowiek: katalog główny serwera, host z /.well-known/caldav,
// principal albo adres samego kalendarza. Tylko kalendarze zdarzeń (VEVENT), bez list zadań.
namespace KalendarzeKonta {

struct Wynik {
    std::vector<KalendarzSerwera> kalendarze;
    QUrl dom;     // calendar-home-set: tu powstaje nowy kalendarz
    QString blad; // polski opis, gdy nie udało się ich odczytać
};

// `gotowe` raz, w wątku klienta; klient usunięty wcześniej: wcale.
void szukaj(KlientDav& klient, std::function<void(const Wynik&)> gotowe);

// Nowy kalendarz zdarzeń o tej nazwie w domu kalendarzy (MKCALENDAR); adres z nazwy, bez znaków spoza ASCII.
void utworz(KlientDav& klient, const QUrl& dom, const QString& nazwa,
            std::function<void(const KalendarzSerwera&, const QString& blad)> gotowe);

} // namespace KalendarzeKonta
