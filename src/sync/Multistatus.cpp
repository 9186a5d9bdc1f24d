/*
 * Parses a 207 Multi-Status body with QXmlStreamReader in a single forward pass. Czytnik::czytaj
 * walks the top-level response and sync-token elements, and zasob reads one response. propstat
 * collects properties into a temporary Zasob and merges them into the result only when the status
 * is 2xx, while prop dispatches each property by namespace URI and local name. Unknown elements
 * are skipped whole, so nested foreign content never shifts the reader's depth. Any structural or
 * XML error ends the parse by throwing Blad from blad().
 */
#include "sync/Multistatus.h"

#include "core/Blad.h"
#include "core/Dziennik.h"

#include <QXmlStreamReader>

namespace {

// Elements are compared by these namespace URIs, never by the prefix a server happens to use.
constexpr QStringView DAV = u"DAV:";
constexpr QStringView CALDAV = u"urn:ietf:params:xml:ns:caldav";
constexpr QStringView CARDDAV = u"urn:ietf:params:xml:ns:carddav";
constexpr QStringView SERWER_KALENDARZY = u"http://calendarserver.org/ns/";

bool jest(const QXmlStreamReader& x, QStringView ns, QStringView nazwa) {
    return x.namespaceUri() == ns && x.name() == nazwa;
}

// "HTTP/1.1 404 Not Found" -> 404; coś innego -> 0.
int kod(const QString& linia) {
    // simplified() collapses runs of whitespace, so "HTTP/1.1  207  OK" gives 207. Fewer than two
    // tokens, or a non-numeric second token, gives 0.
    const QStringList czesci = linia.simplified().split(u' ');
    return czesci.size() >= 2 ? czesci[1].toInt() : 0;
}

class Czytnik {
public:
    explicit Czytnik(const QByteArray& xml) : m_x(xml) {}

    Multistatus::Wynik czytaj() {
        // The root must be DAV:multistatus, otherwise blad() throws before anything is read.
        if (!m_x.readNextStartElement() || !jest(m_x, DAV, u"multistatus")) {
            blad();
        }
        // readNextStartElement also returns false on an error, so the loop can end early and
        // hasError is checked afterwards.
        while (m_x.readNextStartElement()) {
            if (jest(m_x, DAV, u"response")) {
                m_wynik.zasoby.push_back(zasob());
            } else if (jest(m_x, DAV, u"sync-token")) {
                m_wynik.token = tekst();
            } else {
                m_x.skipCurrentElement();
            }
        }
        if (m_x.hasError()) {
            blad();
        }
        // m_wynik is moved out, so a Czytnik can produce only one result.
        return std::move(m_wynik);
    }

private:
    // Angielski opis błędu z Qt tylko do dziennika; człowiek dostaje polski tekst z wierszem.
    [[noreturn]] void blad() const {
        const bool pusty = m_x.error() == QXmlStreamReader::PrematureEndOfDocumentError && m_x.lineNumber() <= 1 &&
                           m_x.characterOffset() == 0;
        if (!m_x.hasError() || pusty) {
            throw Blad(QStringLiteral("Serwer nie odpowiedział listą zasobów (multistatus)."));
        }
        qCWarning(logSynchronizacji).noquote() << "Zły XML odpowiedzi serwera:" << m_x.errorString();
        throw Blad(QStringLiteral("Serwer odpowiedział nieprawidłowym XML (wiersz %1).").arg(m_x.lineNumber()));
    }

    // Text of nested child elements is concatenated and then trimmed, so surrounding whitespace
    // around an href disappears.
    QString tekst() { return m_x.readElementText(QXmlStreamReader::IncludeChildElements).trimmed(); }

    // Adres w elemencie <href> wewnątrz bieżącego elementu.
    QString hrefWewnatrz() {
        // When there are several href children, the last one wins.
        QString wynik;
        while (m_x.readNextStartElement()) {
            if (jest(m_x, DAV, u"href")) {
                wynik = tekst();
            } else {
                m_x.skipCurrentElement();
            }
        }
        return wynik;
    }

    Multistatus::Zasob zasob() {
        Multistatus::Zasob z;
        while (m_x.readNextStartElement()) {
            if (jest(m_x, DAV, u"href")) {
                z.href = tekst();
            } else if (jest(m_x, DAV, u"status")) {
                z.status = kod(tekst());
            } else if (jest(m_x, DAV, u"propstat")) {
                propstat(z);
            } else {
                m_x.skipCurrentElement();
            }
        }
        return z;
    }

    // Właściwości z kodem innym niż 200 (404: serwer ich nie ma) przepadają.
    void propstat(Multistatus::Zasob& z) {
        // Reading into a separate Zasob keeps properties from a non-2xx propstat from touching z.
        Multistatus::Zasob odczytane;
        int status = 0;
        while (m_x.readNextStartElement()) {
            if (jest(m_x, DAV, u"prop")) {
                prop(odczytane);
            } else if (jest(m_x, DAV, u"status")) {
                status = kod(tekst());
            } else {
                m_x.skipCurrentElement();
            }
        }
        // Integer division accepts 200 and 207, and drops 404 or a missing status (0).
        if (status / 100 != 2) {
            return;
        }
        // Only non-empty values overwrite, so a later 2xx propstat with an empty etag does not
        // erase an earlier one.
        const auto przejmij = [](auto& cel, auto& zrodlo) {
            if (!zrodlo.isEmpty()) {
                cel = std::move(zrodlo);
            }
        };
        przejmij(z.etag, odczytane.etag);
        przejmij(z.ctag, odczytane.ctag);
        przejmij(z.nazwa, odczytane.nazwa);
        przejmij(z.tokenZasobu, odczytane.tokenZasobu);
        przejmij(z.skladniki, odczytane.skladniki);
        przejmij(z.principal, odczytane.principal);
        przejmij(z.domKalendarzy, odczytane.domKalendarzy);
        przejmij(z.domKsiazek, odczytane.domKsiazek);
        przejmij(z.dane, odczytane.dane);
        // The flags are OR-ed, so once set by any propstat they stay set.
        z.kolekcja = z.kolekcja || odczytane.kolekcja;
        z.kalendarz = z.kalendarz || odczytane.kalendarz;
        z.ksiazkaAdresowa = z.ksiazkaAdresowa || odczytane.ksiazkaAdresowa;
    }

    void prop(Multistatus::Zasob& z) {
        while (m_x.readNextStartElement()) {
            if (jest(m_x, DAV, u"getetag")) {
                z.etag = tekst();
            } else if (jest(m_x, SERWER_KALENDARZY, u"getctag")) {
                z.ctag = tekst();
            } else if (jest(m_x, DAV, u"displayname")) {
                z.nazwa = tekst();
            } else if (jest(m_x, DAV, u"sync-token")) {
                z.tokenZasobu = tekst();
            } else if (jest(m_x, DAV, u"resourcetype")) {
                rodzajZasobu(z);
            } else if (jest(m_x, CALDAV, u"supported-calendar-component-set")) {
                z.skladniki = skladniki();
            } else if (jest(m_x, DAV, u"current-user-principal")) {
                z.principal = hrefWewnatrz();
            } else if (jest(m_x, CALDAV, u"calendar-home-set")) {
                z.domKalendarzy = hrefWewnatrz();
            } else if (jest(m_x, CARDDAV, u"addressbook-home-set")) {
                z.domKsiazek = hrefWewnatrz();
            } else if (jest(m_x, CALDAV, u"calendar-data") || jest(m_x, CARDDAV, u"address-data")) {
                // The element text is stored as UTF-8 bytes of the .ics or .vcf content.
                z.dane = m_x.readElementText().toUtf8();
            } else {
                m_x.skipCurrentElement();
            }
        }
    }

    void rodzajZasobu(Multistatus::Zasob& z) {
        while (m_x.readNextStartElement()) {
            // Each child is tested and then skipped: <collection/><C:calendar/> sets both kolekcja
            // and kalendarz.
            z.kolekcja = z.kolekcja || jest(m_x, DAV, u"collection");
            z.kalendarz = z.kalendarz || jest(m_x, CALDAV, u"calendar");
            z.ksiazkaAdresowa = z.ksiazkaAdresowa || jest(m_x, CARDDAV, u"addressbook");
            m_x.skipCurrentElement();
        }
    }

    QStringList skladniki() {
        QStringList wynik;
        while (m_x.readNextStartElement()) {
            if (jest(m_x, CALDAV, u"comp")) {
                // The name attribute is upper-cased, so "vevent" becomes "VEVENT". Children other
                // than comp are skipped.
                wynik.append(m_x.attributes().value(QLatin1String("name")).toString().toUpper());
            }
            m_x.skipCurrentElement();
        }
        return wynik;
    }

    QXmlStreamReader m_x;
    Multistatus::Wynik m_wynik;
};

} // namespace

// Each call gets a fresh reader, so there is no state shared between calls.
Multistatus::Wynik Multistatus::czytaj(const QByteArray& xml) {
    return Czytnik(xml).czytaj();
}
