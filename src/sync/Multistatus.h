#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// Odpowiedź 207 Multi-Status serwera WebDAV/CalDAV/CardDAV (PROPFIND, REPORT): zasób po zasobie, tylko
// właściwości odczytane z kodem 200. Elementy rozpoznawane po przestrzeni nazw, nie po przedrostku:
// serwery piszą i xmlns="DAV:", i d:, i D:. Zły XML: Blad z polskim tekstem.
namespace Multistatus {

struct Zasob {
    QString href;          // jak podał serwer (zakodowany procentami), do rozwiązania względem adresu żądania
    int status = 0;        // kod całej odpowiedzi zasobu (np. 404 usuniętego w sync-collection); 0: brak
    QString etag;          // getetag
    QString ctag;          // getctag (CalendarServer), dla serwerów bez sync-collection
    QString nazwa;         // displayname
    QString tokenZasobu;   // sync-token kolekcji podany we właściwościach (PROPFIND)
    bool kolekcja = false; // resourcetype: collection
    bool kalendarz = false;
    bool ksiazkaAdresowa = false;
    QStringList skladniki; // supported-calendar-component-set: VEVENT, VTODO…
    QString principal;     // current-user-principal
    QString domKalendarzy; // calendar-home-set
    QString domKsiazek;    // addressbook-home-set
    QByteArray dane;       // calendar-data albo address-data (treść .ics/.vcf)
};

struct Wynik {
    std::vector<Zasob> zasoby;
    QString token; // sync-token całej odpowiedzi sync-collection
};

Wynik czytaj(const QByteArray& xml);

} // namespace Multistatus
