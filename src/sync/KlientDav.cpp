/*
 * Sends WebDAV requests for one account through the network layer, follows redirects that stay on
 * the same scheme, host and port, and turns failures into a Polish message in the response. Each
 * public wyslij call creates a Bieg and stores it in m_biegi, keyed by its own address, so the
 * network callbacks only need to carry that raw pointer. The private wyslij builds one network
 * request from the Bieg. poKoncu then either sends the Bieg again to the redirect target or fills
 * in the response. zakoncz takes the Bieg out of the map before calling gotowe, so destroying the
 * client drops every pending Bieg and its transfer.
 */
#include "sync/KlientDav.h"

#include "core/Dziennik.h"

// One logical request across all its redirects: adres is the current target, przekierowan counts
// redirects already followed, odpowiedz collects the body, and transfer owns the network transfer
// in flight.
struct KlientDav::Bieg {
    Transfer::Metoda metoda;
    QUrl adres;
    QByteArray tresc;
    Transfer::Naglowki naglowki;
    Gotowe gotowe;
    QList<int> oczekiwane;
    int przekierowan = 0;
    OdpowiedzDav odpowiedz;
    std::unique_ptr<Transfer::Bieg> transfer;
};

KlientDav::KlientDav(Transfer::Siec& siec, KontoDav konto) : m_siec(siec), m_konto(std::move(konto)) {}

// Transfery w toku przerwane bez wywołań zwrotnych.
KlientDav::~KlientDav() = default;

// Known codes get their own text. Any other code of 500 or above gets the generic server error,
// and everything else is reported as unexpected; for example 418 gives "nieoczekiwanym kodem 418".
QString KlientDav::opisKodu(int status) {
    switch (status) {
    case 401: return QStringLiteral("Serwer nie przyjął użytkownika lub hasła.");
    case 403: return QStringLiteral("Serwer nie pozwala na to temu użytkownikowi (403).");
    case 404: return QStringLiteral("Na serwerze nie ma takiego adresu (404).");
    case 405: return QStringLiteral("Serwer nie obsługuje tego działania pod tym adresem (405).");
    case 409: return QStringLiteral("Serwer odrzucił zmianę jako sprzeczną (409).");
    case 412: return QStringLiteral("Wpis na serwerze zmienił się w międzyczasie (412).");
    case 413: return QStringLiteral("Serwer nie przyjął tak dużego wpisu (413).");
    case 507: return QStringLiteral("Na serwerze zabrakło miejsca (507).");
    default: break;
    }
    if (status >= 500) {
        return QStringLiteral("Serwer zgłosił błąd (%1). Spróbuj później.").arg(status);
    }
    return QStringLiteral("Serwer odpowiedział nieoczekiwanym kodem %1.").arg(status);
}

void KlientDav::wyslij(Transfer::Metoda metoda, const QUrl& adres, QByteArray tresc, Transfer::Naglowki naglowki,
                       Gotowe gotowe, QList<int> oczekiwaneKody) {
    auto bieg = std::make_unique<Bieg>();
    bieg->metoda = metoda;
    bieg->adres = adres;
    bieg->tresc = std::move(tresc);
    bieg->naglowki = std::move(naglowki);
    bieg->gotowe = std::move(gotowe);
    bieg->oczekiwane = std::move(oczekiwaneKody);
    Bieg* b = bieg.get();
    // The raw pointer is the key, so the callbacks and zakoncz can find the owning entry without
    // keeping a second owner.
    m_biegi.emplace(b, std::move(bieg));
    wyslij(b);
}

void KlientDav::wyslij(Bieg* b) {
    Transfer::Zadanie z;
    z.metoda = b->metoda;
    z.adres = b->adres;
    z.tresc = b->tresc;
    z.naglowki = b->naglowki;
    // Hasło tylko w nagłówku żądania, nigdy w adresie (adres trafia do dziennika).
    const auto dodaj = [&z](QByteArray nazwa, QByteArray wartosc) { z.naglowki.append({nazwa, wartosc}); };
    // Credentials are "user:password" as UTF-8, then Base64. They are added again on every send,
    // including each redirect hop.
    dodaj("Authorization", "Basic " + (m_konto.uzytkownik + u':' + m_konto.haslo).toUtf8().toBase64());
    dodaj("User-Agent", "Kalendarz-Notulnik");
    // Only bodies of non-PUT methods are labelled as XML, so a PUT's content type must come from
    // the caller's naglowki.
    if (!b->tresc.isEmpty() && b->metoda != Transfer::Metoda::Put) {
        dodaj("Content-Type", "application/xml; charset=utf-8");
    }
    z.zaufanyOdcisk = m_konto.zaufanyOdcisk;
    // Redirect statuses are handled in poKoncu, where the same-origin rule and the hop limit
    // apply.
    z.przekierowaniaRecznie = true;
    // Cleared on every send, so a body received before a redirect does not mix into the next hop's
    // body.
    b->odpowiedz = {};
    z.dane = [this, b](int, QByteArrayView kawalek) {
        // The limit is checked before appending: with 49 MB already held, a 2 MB chunk exceeds the
        // 50 MB limit and ends the request with an error.
        if (b->odpowiedz.tresc.size() + kawalek.size() > NAJWIEKSZA_ODPOWIEDZ) {
            b->odpowiedz.blad = QStringLiteral("Odpowiedź serwera jest większa niż 50 MB.");
            zakoncz(b);
            return;
        }
        b->odpowiedz.tresc.append(kawalek);
    };
    z.koniec = [this, b](const Transfer::Koniec& k) { poKoncu(b, k); };
    b->transfer = m_siec.wyslij(std::move(z));
}

void KlientDav::poKoncu(Bieg* b, const Transfer::Koniec& k) {
    OdpowiedzDav& o = b->odpowiedz;
    o.status = k.status;
    o.adres = b->adres;
    o.naglowki = k.naglowki;
    o.odciskNiezaufanego = k.odciskNiezaufanego;
    // Every 3xx except 304 counts as a redirect. Location is resolved against the current address,
    // so a relative "/cal/" keeps the scheme, host and port.
    if (k.status >= 300 && k.status < 400 && k.status != 304) {
        const QUrl cel = b->adres.resolved(QUrl::fromEncoded(Transfer::naglowek(k.naglowki, "Location")));
        // Poza ten sam schemat i host (np. z https na http) przekierowanie nie wyprowadzi hasła.
        if (cel.isValid() && cel.scheme() == b->adres.scheme() && cel.host() == b->adres.host() &&
            cel.port() == b->adres.port() && b->przekierowan < NAJWIECEJ_PRZEKIEROWAN) {
            // Hops are counted before sending, so five redirects are followed and the sixth fails,
            // because przekierowan is then 5.
            ++b->przekierowan;
            qCDebug(logSynchronizacji).noquote() << "Przekierowanie" << b->adres.path() << "->" << cel.path();
            b->adres = cel;
            // The old transfer is released before the same Bieg is sent again.
            b->transfer.reset();
            wyslij(b);
            return;
        }
        // When a redirect is refused, the message tells apart an exhausted hop limit from a target
        // on another origin.
        o.blad = b->przekierowan >= NAJWIECEJ_PRZEKIEROWAN
                     ? QStringLiteral("Serwer przekierowuje bez końca.")
                     : QStringLiteral("Serwer przekierowuje pod inny adres (%1); sprawdź adres serwera.")
                           .arg(cel.toDisplayString(QUrl::RemoveUserInfo));
    } else if (!k.odciskNiezaufanego.isEmpty()) {
        // Checks run in a fixed order: redirect, untrusted certificate, no connection (status 0),
        // then HTTP errors. A 2xx status leaves blad empty.
        o.blad = QStringLiteral("Certyfikat serwera nie jest zaufany (odcisk SHA-256: %1).")
                     .arg(QString::fromLatin1(k.odciskNiezaufanego));
    } else if (k.status == 0) {
        o.blad = QStringLiteral("Brak połączenia z serwerem.");
    } else if (k.status >= 400 && !b->oczekiwane.contains(k.status)) {
        o.blad = opisKodu(k.status);
    }
    if (!o.blad.isEmpty()) {
        // The address is logged without user info.
        qCWarning(logSynchronizacji).noquote()
            << "Żądanie" << static_cast<int>(b->metoda) << b->adres.toDisplayString(QUrl::RemoveUserInfo) << "kod"
            << k.status << ":" << o.blad;
    }
    zakoncz(b);
}

void KlientDav::zakoncz(Bieg* b) {
    const auto it = m_biegi.find(b);
    // The Bieg is moved out and erased before gotowe runs, so gotowe may destroy the client or
    // start new requests without touching a stale map entry.
    std::unique_ptr<Bieg> bieg = std::move(it->second);
    m_biegi.erase(it);
    bieg->transfer.reset();
    bieg->gotowe(bieg->odpowiedz);
}
