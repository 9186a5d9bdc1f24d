/*
 * Discovers the event calendars of a CalDAV account and creates new ones, asynchronously through
 * KlientDav callbacks. szukaj starts at the account address, and odAdresu inspects it with a
 * depth-0 PROPFIND. A calendar is returned directly, a calendar home is listed with a depth-1
 * PROPFIND, a principal is followed to its home, and a bare host is retried under
 * /.well-known/caldav. Each branch either calls gotowe with calendars, the home address or a
 * Polish error, or starts a further request that does.
 */
#include "sync/KalendarzeKonta.h"

#include "core/Blad.h"
#include "sync/KlientDav.h"
#include "sync/Multistatus.h"

#include <QUuid>
#include <memory>

namespace {

using Gotowe = std::function<void(const KalendarzeKonta::Wynik&)>;

// One property set serves every step: resource type, name and component set identify calendars,
// while the principal and calendar-home-set lead further.
const QByteArray WLASCIWOSCI = R"(<?xml version="1.0" encoding="utf-8"?>
<d:propfind xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:caldav"><d:prop>
<d:resourcetype/><d:displayname/><c:supported-calendar-component-set/>
<d:current-user-principal/><c:calendar-home-set/></d:prop></d:propfind>)";

bool kalendarzZdarzen(const Multistatus::Zasob& z) {
    // A calendar that lists no components is accepted for events; one that lists only VTODO is
    // skipped.
    return z.kalendarz && (z.skladniki.isEmpty() || z.skladniki.contains(QStringLiteral("VEVENT")));
}

QString nazwaKalendarza(const Multistatus::Zasob& z, const QUrl& adres) {
    if (!z.nazwa.isEmpty()) {
        return z.nazwa;
    }
    const QStringList czesci = adres.path().split(u'/', Qt::SkipEmptyParts);
    // The fallback is the last non-empty path segment, so /cal/work/ gives "work"; a path made
    // only of slashes gives the host name.
    return czesci.isEmpty() ? adres.host() : czesci.last();
}

// PROPFIND z głębokością; odpowiedź rozebrana albo polski błąd.
using PoPropfind = std::function<void(const Multistatus::Wynik&, const QUrl& adres, const QString& blad, int status)>;

void propfind(KlientDav& klient, const QUrl& adres, int glebokosc, PoPropfind dalej) {
    klient.wyslij(Transfer::Metoda::Propfind, adres, WLASCIWOSCI, {{"Depth", QByteArray::number(glebokosc)}},
                  [dalej = std::move(dalej)](const OdpowiedzDav& o) {
                      if (!o.udana()) {
                          dalej({}, o.adres, o.blad, o.status);
                          return;
                      }
                      // A transport-level success is not enough: a PROPFIND answer must be 207,
                      // and any other code is turned into its description.
                      if (o.status != 207) {
                          dalej({}, o.adres, KlientDav::opisKodu(o.status), o.status);
                          return;
                      }
                      try {
                          dalej(Multistatus::czytaj(o.tresc), o.adres, {}, o.status);
                      } catch (const Blad& b) {
                          dalej({}, o.adres, b.tekst(), o.status);
                      }
                  });
}

// Zasób o adresie żądania (serwery podają go ze ścieżką, czasem z pełnym adresem).
const Multistatus::Zasob* ten(const Multistatus::Wynik& w, const QUrl& adres) {
    for (const Multistatus::Zasob& z : w.zasoby) {
        if (adres.resolved(QUrl(z.href)).path() == adres.path()) {
            return &z;
        }
    }
    // When no href matches, the first resource is used; the result is null only when the response
    // holds no resources.
    return w.zasoby.empty() ? nullptr : &w.zasoby.front();
}

void kalendarzeDomu(KlientDav& klient, const QUrl& dom, Gotowe gotowe) {
    propfind(klient, dom, 1, [gotowe](const Multistatus::Wynik& w, const QUrl& adres, const QString& blad, int) {
        KalendarzeKonta::Wynik wynik{{}, adres, blad};
        for (const Multistatus::Zasob& z : w.zasoby) {
            const QUrl a = adres.resolved(QUrl(z.href));
            // Depth 1 also returns the home itself, which is left out by comparing paths.
            if (a.path() != adres.path() && kalendarzZdarzen(z)) {
                wynik.kalendarze.push_back({a, nazwaKalendarza(z, a)});
            }
        }
        gotowe(wynik);
    });
}

void zPrincipala(KlientDav& klient, const QUrl& principal, Gotowe gotowe) {
    propfind(klient, principal, 0,
             [&klient, gotowe](const Multistatus::Wynik& w, const QUrl& adres, const QString& blad, int) {
                 const Multistatus::Zasob* z = ten(w, adres);
                 if (!blad.isEmpty() || z == nullptr || z->domKalendarzy.isEmpty()) {
                     gotowe({{}, {},
                             blad.isEmpty() ? QStringLiteral("Serwer nie podał, gdzie są kalendarze tego użytkownika.")
                                            : blad});
                     return;
                 }
                 kalendarzeDomu(klient, adres.resolved(QUrl(z->domKalendarzy)), gotowe);
             });
}

void odAdresu(KlientDav& klient, const QUrl& adres, bool wellKnown, Gotowe gotowe) {
    propfind(klient, adres, 0,
             [&klient, gotowe, wellKnown](const Multistatus::Wynik& w, const QUrl& a, const QString& blad, int status) {
                 const Multistatus::Zasob* z = blad.isEmpty() ? ten(w, a) : nullptr;
                 // Sam host bez CalDAV w katalogu głównym: serwer może mówić nim pod /.well-known/caldav.
                 const bool gdzieIndziej = status == 404 || status == 405 || status == 207;
                 const bool zWellKnown = !wellKnown && gdzieIndziej && (a.path().isEmpty() || a.path() == u"/");
                 if (z == nullptr) {
                     if (zWellKnown) {
                         odAdresu(klient, a.resolved(QUrl(QStringLiteral("/.well-known/caldav"))), true, gotowe);
                         return;
                     }
                     gotowe({{}, {}, blad.isEmpty() ? QStringLiteral("Pod tym adresem nie ma serwera kalendarzy.") : blad});
                 } else if (kalendarzZdarzen(*z)) {
                     // Adres samego kalendarza: dom to folder nad nim.
                     gotowe({{{a, nazwaKalendarza(*z, a)}}, a.resolved(QUrl(QStringLiteral(".."))), {}});
                 } else if (!z->domKalendarzy.isEmpty()) {
                     kalendarzeDomu(klient, a.resolved(QUrl(z->domKalendarzy)), gotowe);
                 } else if (!z->principal.isEmpty()) {
                     zPrincipala(klient, a.resolved(QUrl(z->principal)), gotowe);
                 } else if (zWellKnown) {
                     odAdresu(klient, a.resolved(QUrl(QStringLiteral("/.well-known/caldav"))), true, gotowe);
                 } else {
                     gotowe({{}, {}, QStringLiteral("Pod tym adresem nie ma kalendarza ani konta CalDAV.")});
                 }
             });
}

} // namespace

void KalendarzeKonta::szukaj(KlientDav& klient, std::function<void(const Wynik&)> gotowe) {
    QUrl adres = klient.konto().adres;
    if (adres.path().isEmpty()) {
        // An empty path becomes / so that bare hosts pass the root test in odAdresu and resolve
        // relative references from the root.
        adres.setPath(QStringLiteral("/"));
    }
    odAdresu(klient, adres, false, std::move(gotowe));
}

void KalendarzeKonta::utworz(KlientDav& klient, const QUrl& dom, const QString& nazwa,
                             std::function<void(const KalendarzSerwera&, const QString& blad)> gotowe) {
    // Adres z liter i cyfr nazwy; reszta (spacje, polskie litery, &) tylko w nazwie wyświetlanej.
    QString slowo;
    for (const QChar z : nazwa.toLower()) {
        // Only ASCII letters and digits are kept, and each run of other characters becomes one
        // dash: "Praca & Dom" gives "praca-dom".
        if (z.unicode() < 128 && z.isLetterOrNumber()) {
            slowo += z;
        } else if (!slowo.endsWith(u'-')) {
            slowo += u'-';
        }
    }
    // Only an empty name leaves slowo empty, because any other character adds at least a dash; in
    // that case a random UUID becomes the path segment.
    slowo = slowo.isEmpty() ? QUuid::createUuid().toString(QUuid::WithoutBraces) : slowo;
    QUrl adres = dom;
    // Without the trailing slash, resolving would replace the home's last segment instead of
    // adding a segment below it.
    if (!adres.path().endsWith(u'/')) {
        adres.setPath(adres.path() + u'/');
    }
    adres = adres.resolved(QUrl(slowo + u'/'));
    const QByteArray tresc = QStringLiteral(R"(<?xml version="1.0" encoding="utf-8"?>
<c:mkcalendar xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:caldav"><d:set><d:prop>
<d:displayname>%1</d:displayname>
<c:supported-calendar-component-set><c:comp name="VEVENT"/></c:supported-calendar-component-set>
</d:prop></d:set></c:mkcalendar>)")
                                 .arg(nazwa.toHtmlEscaped())
                                 .toUtf8();
    klient.wyslij(Transfer::Metoda::Mkcalendar, adres, tresc, {},
                  [gotowe = std::move(gotowe), adres, nazwa](const OdpowiedzDav& o) {
                      if (!o.udana()) {
                          gotowe({}, o.blad);
                      } else {
                          // On success the calendar carries the address chosen here and the name
                          // as typed, not values read back from the server.
                          gotowe({adres, nazwa}, {});
                      }
                  });
}
