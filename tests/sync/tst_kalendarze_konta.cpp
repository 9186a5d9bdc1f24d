/*
 * Tests KalendarzeKonta against a fresh radicale for each test function: init starts it and
 * cleanup destroys it. The network module is loaded once in initTestCase from the folder named by
 * NOTULNIK_FOLDER_PROGRAMU. The helpers szukaj and utworz turn the asynchronous callbacks into
 * return values by spinning the event loop until the callback fills an optional.
 */
#include "SerwerRadicale.h"
#include "core/SiecZModulu.h"
#include "sync/KalendarzeKonta.h"
#include "sync/KlientDav.h"

#include <QTest>
#include <optional>

// Odkrywanie kalendarzy konta i tworzenie kalendarza na prawdziwym Radicale: od katalogu głównego, od
// adresu kalendarza, tylko kalendarze zdarzeń; złe hasło i serwer, którego nie ma, po polsku.
class TestKalendarzeKonta : public QObject {
    Q_OBJECT

    std::unique_ptr<Transfer::Siec> m_siec;
    // Recreated in init for each test function, so each one starts with empty storage.
    std::unique_ptr<SerwerRadicale> m_serwer;

    KontoDav konto(const QUrl& adres, const QString& haslo = SerwerRadicale::HASLO) const {
        return {adres, SerwerRadicale::UZYTKOWNIK, haslo, {}};
    }
    KalendarzeKonta::Wynik szukaj(const KontoDav& k) {
        KlientDav klient(*m_siec, k);
        std::optional<KalendarzeKonta::Wynik> wynik;
        KalendarzeKonta::szukaj(klient, [&](const KalendarzeKonta::Wynik& w) { wynik = w; });
        // QTRY_VERIFY_WITH_TIMEOUT returns from its enclosing function on failure, so it is
        // wrapped in a void lambda. szukaj then still returns a value.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(wynik.has_value(), 20000); }();
        // If the callback never ran, the fallback carries an error text, so the caller's checks
        // fail with a message.
        return wynik.value_or(KalendarzeKonta::Wynik{{}, {}, QStringLiteral("brak odpowiedzi")});
    }
    KalendarzSerwera utworz(const QUrl& dom, const QString& nazwa) {
        KlientDav klient(*m_siec, konto(m_serwer->adres()));
        std::optional<KalendarzSerwera> wynik;
        QString blad;
        KalendarzeKonta::utworz(klient, dom, nazwa, [&](const KalendarzSerwera& k, const QString& b) {
            wynik = k;
            blad = b;
        });
        [&] { QTRY_VERIFY_WITH_TIMEOUT(wynik.has_value(), 20000); }();
        // A non-empty error fails the test, but only the lambda returns, so wynik is still handed
        // back.
        [&] { QVERIFY2(blad.isEmpty(), qPrintable(blad)); }();
        return wynik.value_or(KalendarzSerwera{});
    }
    // Lista zadań przez MKCALENDAR z samym VTODO: ma nie trafić do wyboru.
    void utworzListeZadan(const QUrl& adres) {
        KlientDav klient(*m_siec, konto(m_serwer->adres()));
        bool gotowe = false;
        klient.wyslij(Transfer::Metoda::Mkcalendar, adres,
                      "<c:mkcalendar xmlns:d='DAV:' xmlns:c='urn:ietf:params:xml:ns:caldav'><d:set><d:prop>"
                      "<c:supported-calendar-component-set><c:comp name='VTODO'/></c:supported-calendar-component-set>"
                      "</d:prop></d:set></c:mkcalendar>",
                      {}, [&](const OdpowiedzDav& o) {
                          // gotowe is set before the check, so the wait below ends even when
                          // QVERIFY fails and leaves the callback early.
                          gotowe = true;
                          QVERIFY2(o.udana(), qPrintable(o.blad));
                      });
        QTRY_VERIFY_WITH_TIMEOUT(gotowe, 20000);
    }

private slots:
    void initTestCase() {
        m_siec = siecZModulu(qEnvironmentVariable("NOTULNIK_FOLDER_PROGRAMU") + QStringLiteral("/moduly/siec.so"));
    }
    void init() {
        m_serwer = std::make_unique<SerwerRadicale>();
        QVERIFY(m_serwer->gotowy());
    }
    void cleanup() { m_serwer.reset(); }

    void odKataloguGlownegoTylkoKalendarzeZdarzen() {
        // Nowe konto: Radicale zakłada dom przy pierwszym logowaniu i nie ma w nim jeszcze kalendarzy.
        const KalendarzeKonta::Wynik pusty = szukaj(konto(m_serwer->adres()));
        QVERIFY2(pusty.blad.isEmpty(), qPrintable(pusty.blad));
        QVERIFY(pusty.kalendarze.empty());
        // Discovery fills dom even when the home holds no calendars.
        QCOMPARE(pusty.dom.path(), QStringLiteral("/anna/"));

        const KalendarzSerwera nowy = utworz(pusty.dom, QStringLiteral("Kalendarz & Notulnik"));
        // The expected path comes from the display name: "Kalendarz & Notulnik" becomes
        // kalendarz-notulnik, lowercased, with the ampersand and spaces collapsed into one hyphen.
        QCOMPARE(nowy.adres.path(), QStringLiteral("/anna/kalendarz-notulnik/"));
        utworzListeZadan(m_serwer->adres(QStringLiteral("/anna/zadania/")));

        const KalendarzeKonta::Wynik w = szukaj(konto(m_serwer->adres()));
        QVERIFY2(w.blad.isEmpty(), qPrintable(w.blad));
        // Exactly one entry, because the VTODO-only collection created above must be left out.
        QCOMPARE(w.kalendarze.size(), size_t(1));
        QCOMPARE(w.kalendarze[0].nazwa, QStringLiteral("Kalendarz & Notulnik"));
        QCOMPARE(w.kalendarze[0].adres, nowy.adres);

        // Adres samego kalendarza daje ten kalendarz, a dom nad nim.
        const KalendarzeKonta::Wynik wprost = szukaj(konto(nowy.adres));
        QCOMPARE(wprost.kalendarze.size(), size_t(1));
        QCOMPARE(wprost.kalendarze[0].adres, nowy.adres);
        QCOMPARE(wprost.dom.path(), QStringLiteral("/anna/"));
    }

    void bledyPoPolsku_data() {
        QTest::addColumn<bool>("zatrzymany");
        QTest::addColumn<QString>("haslo");
        QTest::addColumn<QString>("blad");
        QTest::newRow("złe hasło") << false << QStringLiteral("zle")
                                   << QStringLiteral("Serwer nie przyjął użytkownika lub hasła.");
        QTest::newRow("serwer wyłączony") << true << SerwerRadicale::HASLO
                                          << QStringLiteral("Brak połączenia z serwerem.");
    }
    void bledyPoPolsku() {
        QFETCH(bool, zatrzymany);
        QFETCH(QString, haslo);
        QFETCH(QString, blad);
        if (zatrzymany) {
            // Once the process is stopped, the port is closed and the connection is refused, which
            // should give the no-connection message.
            m_serwer->zatrzymaj();
        }
        const KalendarzeKonta::Wynik w = szukaj(konto(m_serwer->adres(), haslo));
        QCOMPARE(w.blad, blad);
        QVERIFY(w.kalendarze.empty());
    }
};

QTEST_GUILESS_MAIN(TestKalendarzeKonta)
#include "tst_kalendarze_konta.moc"
