/*
 * Feeds fixed 207 Multistatus bodies from OdpowiedziSerwera to Multistatus::czytaj and checks the
 * parsed resources field by field. Each *_data slot adds named rows, and QTest runs them through
 * the matching slot, which reads them with QFETCH. Well-formed inputs are checked through the
 * returned Wynik. Broken inputs must make czytaj throw a Blad whose text starts with the expected
 * sentence.
 */
#include "core/Blad.h"
#include "OdpowiedziSerwera.h"
#include "sync/Multistatus.h"

#include <QTest>

// Odpowiedzi 207 w kształtach, w jakich piszą je różne serwery: przedrostki albo domyślna przestrzeń
// nazw, właściwości z 404 obok tych z 200, usunięte zasoby sync-collection, zły XML.
class TestMultistatus : public QObject {
    Q_OBJECT

private slots:
    // Both rows must yield the same single resource, so an element's identity has to come from its
    // resolved namespace, not from the prefix letters the server happened to use.
    void przestrzenieNazwNiePrzedrostki_data() {
        QTest::addColumn<QByteArray>("xml");
        QTest::newRow("przedrostki d: i cal:")
            << QByteArray(OdpowiedziSerwera::PROPFIND_PRZEDROSTKI);
        QTest::newRow("domyślna przestrzeń DAV:, wielkie D dla innych")
            << QByteArray(OdpowiedziSerwera::PROPFIND_DOMYSLNA_PRZESTRZEN);
    }
    void przestrzenieNazwNiePrzedrostki() {
        QFETCH(QByteArray, xml);
        const Multistatus::Wynik w = Multistatus::czytaj(xml);
        QCOMPARE(w.zasoby.size(), size_t(1));
        const Multistatus::Zasob& z = w.zasoby[0];
        QCOMPARE(z.href, QStringLiteral("/anna/kalendarz/"));
        QVERIFY(z.kolekcja && z.kalendarz && !z.ksiazkaAdresowa);
        QCOMPARE(z.nazwa, QStringLiteral("Dom"));
        // The ctag is expected with its surrounding double quotes kept as part of the value.
        QCOMPARE(z.ctag, QStringLiteral("\"c1\""));
        QCOMPARE(z.skladniki, (QStringList{QStringLiteral("VEVENT"), QStringLiteral("VTODO")}));
    }

    // Ten sam element w obcej przestrzeni nazw to nie ta właściwość.
    void obcaPrzestrzenNieUdajeDav() {
        // An empty etag and a false collection flag show that the look-alike elements were skipped
        // rather than read.
        const Multistatus::Wynik w = Multistatus::czytaj(OdpowiedziSerwera::OBCA_PRZESTRZEN);
        QCOMPARE(w.zasoby.size(), size_t(1));
        QVERIFY(w.zasoby[0].etag.isEmpty());
        QVERIFY(!w.zasoby[0].kolekcja);
    }

    // sync-collection: zmieniony zasób z etagiem i danymi, usunięty z 404 bez propstat, nowy token;
    // właściwość, której serwer nie ma (404), nie nadpisuje tej odczytanej.
    void zmianyKolekcji() {
        const Multistatus::Wynik w = Multistatus::czytaj(OdpowiedziSerwera::ZMIANY_KOLEKCJI);
        QCOMPARE(w.token, QStringLiteral("http://radicale.org/ns/sync/abc"));
        QCOMPARE(w.zasoby.size(), size_t(2));
        // The href stays percent-encoded exactly as sent; %20 is not turned into a space.
        QCOMPARE(w.zasoby[0].href, QStringLiteral("/anna/k/a%20b.ics"));
        // Status 0 means the entry carried no response-level status; only the removed entry, sent
        // with 404 and no propstat, sets it.
        QCOMPARE(w.zasoby[0].status, 0);
        QCOMPARE(w.zasoby[0].etag, QStringLiteral("\"e2\""));
        // Compared as UTF-8 bytes, so the Polish letters, the ampersand and the CRLF line endings
        // must come through unchanged.
        QCOMPARE(w.zasoby[0].dane,
                 QStringLiteral("BEGIN:VCALENDAR\r\nSUMMARY:Zażółć & gęślą\r\nEND:VCALENDAR\r\n").toUtf8());
        QCOMPARE(w.zasoby[1].status, 404);
        QVERIFY(w.zasoby[1].etag.isEmpty());
    }

    // Odkrywanie konta: principal i domy kalendarzy i książek adresowych jako adresy w <href>.
    void odkrywanieKonta() {
        const Multistatus::Wynik w = Multistatus::czytaj(OdpowiedziSerwera::ODKRYWANIE_KONTA);
        QCOMPARE(w.zasoby.at(0).principal, QStringLiteral("/anna/"));
        QCOMPARE(w.zasoby.at(0).domKalendarzy, QStringLiteral("/anna/"));
        QCOMPARE(w.zasoby.at(0).domKsiazek, QStringLiteral("/anna/ksiazki/"));
    }

    void zlaOdpowiedz_data() {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("poczatek");
        const QString zlyXml = QStringLiteral("Serwer odpowiedział nieprawidłowym XML");
        const QString nieLista = QStringLiteral("Serwer nie odpowiedział listą zasobów");
        // An empty body counts as a document without a resource list, not as broken XML; only
        // malformed input gets the invalid-XML message.
        QTest::newRow("pusta") << QByteArray() << nieLista;
        QTest::newRow("strona HTML") << QByteArray("<html><body>Zaloguj</body></html>") << nieLista;
        QTest::newRow("multistatus spoza DAV:") << QByteArray("<multistatus xmlns=\"urn:x\"/>") << nieLista;
        QTest::newRow("urwana") << QByteArray("<d:multistatus xmlns:d=\"DAV:\"><d:response><d:href>/a")
                                << zlyXml;
        QTest::newRow("niezamknięty element")
            << QByteArray("<d:multistatus xmlns:d=\"DAV:\"><d:response></d:multistatus>") << zlyXml;
        QTest::newRow("nieznany przedrostek") << QByteArray("<x:multistatus/>") << zlyXml;
        // Each entity repeats the previous one ten times: a is 10 characters, b is 100, c is
        // 1,000, d is 10,000 and e is 100,000, so the token would reach 400,000 characters. The
        // reader is expected to refuse this as invalid XML.
        QTest::newRow("encje bez końca")
            << QByteArray("<!DOCTYPE m [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                          "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
                          "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">]>"
                          "<m:multistatus xmlns:m=\"DAV:\"><m:sync-token>&e;&e;&e;&e;</m:sync-token></m:multistatus>")
            << zlyXml;
    }
    void zlaOdpowiedz() {
        QFETCH(QByteArray, xml);
        QFETCH(QString, poczatek);
        try {
            Multistatus::czytaj(xml);
            QFAIL("zła odpowiedź przyjęta");
        } catch (const Blad& b) {
            // startsWith lets the message carry extra detail after the fixed sentence; on failure
            // the full text is printed.
            QVERIFY2(b.tekst().startsWith(poczatek), qPrintable(b.tekst()));
        }
    }
};

QTEST_GUILESS_MAIN(TestMultistatus)
#include "tst_multistatus.moc"
