#include "PrywatnaSzyna.h"
#include "sync/SchowekHasel.h"

#include <QTemporaryDir>
#include <QTest>
#include <optional>

// Hasło konta w prawdziwej usłudze haseł (gnome-keyring-daemon na prywatnej szynie testu), a bez niej
// tylko w pamięci, z komunikatem. Najpierw szyna bez usługi, potem ta sama szyna z usługą: biblioteka
// łączy się z szyną sesji raz na cały proces.
class TestSchowekHasel : public QObject {
    Q_OBJECT

    PrywatnaSzyna m_szyna;
    QTemporaryDir m_dom;
    QProcess m_sejf;

    static QString modul() {
        return qEnvironmentVariable("NOTULNIK_FOLDER_PROGRAMU") + QStringLiteral("/moduly/hasla.so");
    }
    static QString zapisz(SchowekHasel& s, const QString& klucz, const QString& haslo) {
        std::optional<QString> komunikat;
        s.zapisz(klucz, haslo, [&](const QString& k) { komunikat = k; });
        [&] { QTRY_VERIFY_WITH_TIMEOUT(komunikat.has_value(), 20000); }();
        return komunikat.value_or(QStringLiteral("brak odpowiedzi"));
    }
    static std::optional<QString> odczytaj(SchowekHasel& s, const QString& klucz) {
        std::optional<std::optional<QString>> wynik;
        s.odczytaj(klucz, [&](const std::optional<QString>& h) { wynik = h; });
        [&] { QTRY_VERIFY_WITH_TIMEOUT(wynik.has_value(), 20000); }();
        return wynik.value_or(std::nullopt);
    }
    static void usun(SchowekHasel& s, const QString& klucz) {
        bool gotowe = false;
        s.usun(klucz, [&] { gotowe = true; });
        QTRY_VERIFY_WITH_TIMEOUT(gotowe, 20000);
    }

private slots:
    void initTestCase() {
        m_szyna.uruchom(true);
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_szyna.adres().toUtf8());
        // Biblioteka wybiera usługę po pulpicie.
        qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    }
    void cleanupTestCase() {
        m_sejf.terminate();
        m_sejf.waitForFinished(5000);
        m_szyna.zatrzymaj();
    }

    void bezUslugiTylkoWPamieci() {
        SchowekHasel schowek(modul());
        QCOMPARE(zapisz(schowek, QStringLiteral("caldav:anna@127.0.0.1"), QStringLiteral("tajne")),
                 SchowekHasel::BRAK_USLUGI);
        QVERIFY(schowek.tylkoWPamieci());
        QCOMPARE(odczytaj(schowek, QStringLiteral("caldav:anna@127.0.0.1")), QStringLiteral("tajne"));
        // Następne uruchomienie programu hasła już nie ma.
        SchowekHasel poPonownymStarcie(modul());
        QCOMPARE(odczytaj(poPonownymStarcie, QStringLiteral("caldav:anna@127.0.0.1")), std::nullopt);
        // Brak modułu to też tylko pamięć, z tym samym komunikatem.
        SchowekHasel bezModulu(QStringLiteral("/brak/hasla.so"));
        QCOMPARE(zapisz(bezModulu, QStringLiteral("k"), QStringLiteral("h")), SchowekHasel::BRAK_USLUGI);
    }

    void wUsludzeHasel() {
        // Prawdziwa usługa haseł z własnym folderem kluczy, odblokowana hasłem z wejścia.
        QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
        srodowisko.insert(QStringLiteral("HOME"), m_dom.path());
        srodowisko.insert(QStringLiteral("XDG_DATA_HOME"), m_dom.filePath(QStringLiteral("dane")));
        srodowisko.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dom.path());
        m_sejf.setProcessEnvironment(srodowisko);
        m_sejf.start(QStringLiteral("gnome-keyring-daemon"),
                     {QStringLiteral("--foreground"), QStringLiteral("--components=secrets"), QStringLiteral("--unlock")});
        QVERIFY(m_sejf.waitForStarted(10000));
        m_sejf.write("haslo-sejfu");
        m_sejf.closeWriteChannel();

        const QString klucz = QStringLiteral("caldav:anna@serwer.example");
        {
            SchowekHasel schowek(modul());
            QString komunikat;
            // Usługa wstaje chwilę: póki jej nie ma na szynie, zapis mówi o pamięci.
            QTRY_VERIFY_WITH_TIMEOUT((komunikat = zapisz(schowek, klucz, QStringLiteral("zażółć-tajne"))).isEmpty(),
                                     20000);
            QVERIFY(!schowek.tylkoWPamieci());
        }
        SchowekHasel poPonownymStarcie(modul());
        QCOMPARE(odczytaj(poPonownymStarcie, klucz), QStringLiteral("zażółć-tajne"));
        usun(poPonownymStarcie, klucz);
        SchowekHasel poUsunieciu(modul());
        QCOMPARE(odczytaj(poUsunieciu, klucz), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestSchowekHasel)
#include "tst_schowek_hasel.moc"
