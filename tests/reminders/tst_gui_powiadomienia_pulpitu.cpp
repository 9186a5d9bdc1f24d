/*
 * Runs the reminder flow on a private session bus on which the test's own SerwerPowiadomien owns
 * the standard desktop-notification service name. Each test builds an Uklad: two named bus
 * connections (one for the service, one for the program), a database environment, Przypomnienia
 * and its panel. Pressing the panel's check button fills the window and sends Notify. The tests
 * check the notification's content and markup escaping, the icon, reuse of replace ids, and
 * actions and close signals in both directions. They also cover a missing, refusing or slow
 * service, and the panel switch that turns notifications off. A message handler catches warnings
 * starting with "Powiadomienie pulpitu" so each test can count them.
 */
#include "Kontrolki.h"
#include "PrywatnaSzyna.h"
#include "SrodowiskoBazy.h"
#include "reminders/okna/PanelPrzypomnien.h"
#include "reminders/okna/PowiadomieniePrzypomnien.h"
#include "reminders/okna/Przypomnienia.h"

#include <QCheckBox>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

// Usługa powiadomień napisana w teście: zapisuje każde wywołanie, umie odpowiadać z opóźnieniem
// (odpowiedź wysyła dopiero test) albo błędem.
class SerwerPowiadomien : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // Zwykly answers at once, Odmowa answers with an access-denied error, and Powolny holds the
    // reply until odpowiedz() sends it.
    enum class Tryb { Zwykly, Odmowa, Powolny };
    // The arguments of one Notify call, without its timeout.
    struct Wywolanie {
        QString aplikacja;
        uint zastepuje = 0;
        QString ikona;
        QString tytul;
        QString tekst;
        QStringList akcje;
        QVariantMap wskazowki;
    };

    explicit SerwerPowiadomien(QDBusConnection szyna) : m_szyna(std::move(szyna)) {}

    Tryb tryb = Tryb::Zwykly;
    // Capabilities the service reports. Tests append "body-markup" to make the program escape the
    // body text.
    QStringList mozliwosci{QStringLiteral("actions"), QStringLiteral("body")};
    QList<Wywolanie> pokazane;
    QList<uint> zamkniete;
    // Calls held in slow mode, oldest first.
    QList<QDBusMessage> wstrzymane;
    // The last id handed out. Tests use it to check replace ids and to address signals.
    uint ostatnieId = 0;

    void wyslijSygnal(const QString& nazwa, const QVariantList& argumenty) {
        // Sent from the standard path and interface, so the program's subscription to the
        // service's signals receives them.
        QDBusMessage sygnal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                                         QStringLiteral("org.freedesktop.Notifications"), nazwa);
        sygnal.setArguments(argumenty);
        QVERIFY(m_szyna.send(sygnal));
    }
    // Odpowiedź na wstrzymane wywołanie powolnej usługi.
    void odpowiedz() {
        QVERIFY(!wstrzymane.isEmpty());
        // Answers the oldest held call with a fresh id from nadajNumer(0).
        m_szyna.send(wstrzymane.takeFirst().createReply(QVariant::fromValue(nadajNumer(0))));
    }

public slots:
    QStringList GetCapabilities() { return mozliwosci; }
    uint Notify(const QString& aplikacja, uint zastepuje, const QString& ikona, const QString& tytul,
                const QString& tekst, const QStringList& akcje, const QVariantMap& wskazowki, int) {
        // Recorded before the mode is applied, so refused and held calls count in pokazane as
        // well.
        pokazane.append({aplikacja, zastepuje, ikona, tytul, tekst, akcje, wskazowki});
        switch (tryb) {
        case Tryb::Odmowa:
            sendErrorReply(QDBusError::AccessDenied, QStringLiteral("Powiadomienia wyłączone"));
            return 0;
        case Tryb::Powolny:
            // A delayed reply stops QtDBus from sending the return value below. The kept message
            // is answered later by odpowiedz().
            setDelayedReply(true);
            wstrzymane.append(message());
            return 0;
        case Tryb::Zwykly:
            break;
        }
        return nadajNumer(zastepuje);
    }
    void CloseNotification(uint id) {
        zamkniete.append(id);
        // Reason 3 means closed by a CloseNotification call in the desktop-notification standard.
        wyslijSygnal(QStringLiteral("NotificationClosed"), {id, 3u});
    }

private:
    uint nadajNumer(uint zastepuje) {
        // A non-zero replace id is handed back unchanged; otherwise ids step by 10. From 0 the ids
        // run 10, 20, 30.
        ostatnieId = zastepuje != 0 ? zastepuje : ostatnieId + 10;
        return ostatnieId;
    }

    QDBusConnection m_szyna;
};

// Powiadomienie pulpitu za oknem przypomnień na prywatnej szynie sesji z usługą testu.
class TestPowiadomieniaPulpitu : public QObject {
    Q_OBJECT

    PrywatnaSzyna m_szyna;
    // Gives each Uklad unique connection names. connectToBus with a name already in use returns
    // that existing connection instead of a new one.
    int m_numerPolaczenia = 0;

    // Dziennik ostrzeżeń programu w czasie testu.
    static inline QStringList s_ostrzezenia;
    static void zapiszOstrzezenie(QtMsgType typ, const QMessageLogContext&, const QString& tekst) {
        // Only warnings with this prefix are kept, so unrelated Qt warnings do not change the
        // counts.
        if (typ == QtWarningMsg && tekst.startsWith(QStringLiteral("Powiadomienie pulpitu"))) {
            s_ostrzezenia.append(tekst);
        }
    }

    struct Uklad {
        QString nazwaUslugi;
        QString nazwaProgramu;
        // Declaration order is also construction order: the connection before serwer, which takes
        // it, and s before przypomnienia and panel, which use its store.
        QDBusConnection uslugaSzyna;
        SerwerPowiadomien serwer;
        SrodowiskoBazy s;
        // The comma expression sets the fake clock right after s is built and before przypomnienia
        // is constructed.
        bool zegar = (s.zegar.ustaw(chwila(QStringLiteral("2025-06-15 12:00:00"))), true);
        Przypomnienia przypomnienia;
        PanelPrzypomnien panel{przypomnienia, *s.magazyn.ustawienia};

        Uklad(const QString& adres, int numer, bool zUsluga)
            : nazwaUslugi(QStringLiteral("usluga%1").arg(numer)), nazwaProgramu(QStringLiteral("program%1").arg(numer)),
              uslugaSzyna(QDBusConnection::connectToBus(adres, nazwaUslugi)), serwer(uslugaSzyna),
              przypomnienia(
                  s.magazyn, {}, [](const std::function<void()>& akcja) { akcja(); }, {}, {},
                  QDBusConnection::connectToBus(adres, nazwaProgramu)) {
            // Without the service, nothing on the bus owns the name, and Notify calls find no
            // receiver.
            if (zUsluga) {
                uslugaSzyna.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &serwer,
                                           QDBusConnection::ExportAllSlots);
                uslugaSzyna.registerService(QStringLiteral("org.freedesktop.Notifications"));
            }
            // A birthday for the day after the fake clock's date, so every check has at least one
            // line.
            s.dodaj(QStringLiteral("Urodziny Jana Kowalskiego"), QStringLiteral("1989-06-16"),
                    QStringLiteral("Urodziny"));
        }
        ~Uklad() {
            // The name and object are released before both connections close, so the next Uklad
            // can register them again.
            uslugaSzyna.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
            uslugaSzyna.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
            QDBusConnection::disconnectFromBus(nazwaUslugi);
            QDBusConnection::disconnectFromBus(nazwaProgramu);
        }
        OknoPrzypomnienia& okno() { return przypomnienia.komunikat(); }
        // Sprawdzenie na żądanie, jak przycisk panelu, i czekanie na powiadomienie.
        bool sprawdzIPoczekaj(int ilePowiadomien) {
            QTest::mouseClick(kontrolka<QPushButton>(&panel, QStringLiteral("Sprawdź przypomnienia")), Qt::LeftButton);
            // Waits for the background check to finish, then polls up to 5 s for the service to
            // record the expected count. The result is false on timeout, so callers wrap the call
            // in QVERIFY.
            czekajNaPrace(s.magazyn);
            return QTest::qWaitFor([&] { return serwer.pokazane.size() >= ilePowiadomien; }, 5000);
        }
    };

    std::unique_ptr<Uklad> uklad(bool zUsluga = true) {
        // Pre-increment: the first Uklad is numbered 1.
        return std::make_unique<Uklad>(m_szyna.adres(), ++m_numerPolaczenia, zUsluga);
    }

private slots:
    void initTestCase() {
        m_szyna.uruchom();
        QVERIFY(!m_szyna.adres().isEmpty());
        // Installed once for all tests and removed in cleanupTestCase before the bus stops.
        qInstallMessageHandler(zapiszOstrzezenie);
    }
    void cleanupTestCase() {
        qInstallMessageHandler(nullptr);
        m_szyna.zatrzymaj();
    }
    void init() { s_ostrzezenia.clear(); }

    // Tytuł z liczbą zdarzeń, linie jak w oknie, ikona programu, akcje, pilność i plik .desktop.
    void tresc_powiadomienia_jak_okno() {
        auto u = uklad();
        // Six extra events; with the birthday and the holidays from the starting database, the
        // grid then holds more than seven lines.
        for (int i = 1; i <= 6; ++i) {
            u->s.dodaj(QStringLiteral("Zebranie %1").arg(i), QStringLiteral("2025-06-2%1").arg(i),
                       QStringLiteral("Przypomnienie"));
        }
        QVERIFY(u->sprawdzIPoczekaj(1));
        QVERIFY(u->okno().isVisible());
        const SerwerPowiadomien::Wywolanie& p = u->serwer.pokazane.first();
        QCOMPARE(p.aplikacja, QStringLiteral("Kalendarz & Notulnik"));
        QCOMPARE(p.zastepuje, 0u);
        // Linie jak w siatce okna (święta z bazy startowej też), po pięciu reszta liczbą.
        const QTableWidget* siatka = kontrolka<QTableWidget>(&u->okno(), QStringLiteral("Przypomnienia"));
        QVERIFY(siatka);
        // The header row is not an event.
        const int zdarzen = siatka->rowCount() - 1;
        QVERIFY(zdarzen > 7);
        QCOMPARE(p.tytul, QStringLiteral("Przypomnienie: %1 zdarzeń").arg(zdarzen));
        const QStringList linie = p.tekst.split(u'\n');
        // Five event lines plus a summary line. For example, 12 events end with "i 7 więcej".
        QCOMPARE(linie.size(), 6);
        QCOMPARE(linie.first(), QStringLiteral("Jutro: Urodziny Jana Kowalskiego (36)"));
        for (int w = 2; w <= 5; ++w) {
            QVERIFY2(linie.at(w - 1).contains(QStringLiteral(": ") + siatka->item(w, 1)->text()),
                     qPrintable(linie.at(w - 1)));
        }
        QCOMPARE(linie.last(), QStringLiteral("i %1 więcej").arg(zdarzen - 5));
        // Folder programu testu nie ma logo: ikona zainstalowana z pakietem.
        QCOMPARE(p.ikona, QStringLiteral("kalendarz-notulnik"));
        // Akcje parami klucz, podpis: "Pokaż" raz, jako akcja domyślna (także kliknięcie w dymek).
        QCOMPARE(p.akcje, (QStringList{QStringLiteral("default"), QStringLiteral("Pokaż"),
                                       QStringLiteral("przypomnij-pozniej"), QStringLiteral("Przypomnij później")}));
        // Urgency 1 is "normal" in the desktop-notification standard.
        QCOMPARE(p.wskazowki.value(QStringLiteral("urgency")).toInt(), 1);
        QCOMPARE(p.wskazowki.value(QStringLiteral("desktop-entry")).toString(), QStringLiteral("kalendarz-notulnik"));
        QVERIFY(s_ostrzezenia.isEmpty());
    }

    // Opis z "&" i "<" dochodzi w dymku taki, jak go wpisano: usłudze czytającej znaczniki
    // jako encje, zwykłej bez zmian.
    void znaki_znacznikow_w_opisie_data() {
        QTest::addColumn<bool>("znaczniki");
        QTest::addColumn<QString>("linia");
        QTest::newRow("usługa ze znacznikami") << true << QStringLiteral("Jutro: Ola &amp; Tom &lt;3 &quot;B&quot;");
        QTest::newRow("usługa bez znaczników") << false << QStringLiteral("Jutro: Ola & Tom <3 \"B\"");
    }
    void znaki_znacznikow_w_opisie() {
        QFETCH(bool, znaczniki);
        QFETCH(QString, linia);
        auto u = uklad();
        if (znaczniki) {
            u->serwer.mozliwosci.append(QStringLiteral("body-markup"));
        }
        u->s.dodaj(QStringLiteral("Ola & Tom <3 \"B\""), QStringLiteral("2025-06-16"), QStringLiteral("Przypomnienie"));
        QVERIFY(u->sprawdzIPoczekaj(1));
        const SerwerPowiadomien::Wywolanie& p = u->serwer.pokazane.first();
        QVERIFY2(p.tekst.split(u'\n').contains(linia), qPrintable(p.tekst));
        // The title carries no escaped ampersand with either kind of service.
        QVERIFY(!p.tytul.contains(u'&'));
    }

    // Logo z folderu programu jako adres file://, bez niego ikona pakietu.
    void ikona_programu() {
        const QString zLogo = PowiadomieniePrzypomnien::ikonaProgramu(FolderTestowy::folderProgramuZBudowy());
        QVERIFY2(zLogo.startsWith(QStringLiteral("file:///")) && zLogo.endsWith(QStringLiteral("/icons/logo.png")),
                 qPrintable(zLogo));
        // The URL must point to an existing local file.
        QVERIFY(QFileInfo::exists(QUrl(zLogo).toLocalFile()));
        QTemporaryDir pusty;
        // A folder without the logo falls back to the icon name.
        QCOMPARE(PowiadomieniePrzypomnien::ikonaProgramu(pusty.path()), QStringLiteral("kalendarz-notulnik"));
    }

    // Każde następne sprawdzenie zastępuje poprzednie powiadomienie jego numerem.
    void nowe_zastepuje_poprzednie() {
        auto u = uklad();
        QVERIFY(u->sprawdzIPoczekaj(1));
        // The id of the first notification. Every later Notify must carry it as its replace id.
        const uint pierwsze = u->serwer.ostatnieId;
        QVERIFY(u->sprawdzIPoczekaj(2));
        QVERIFY(u->sprawdzIPoczekaj(3));
        QCOMPARE(u->serwer.pokazane.at(1).zastepuje, pierwsze);
        QCOMPARE(u->serwer.pokazane.at(2).zastepuje, pierwsze);
        // Odświeżenie chowa i pokazuje okno: to nie zamknięcie, nic nie jest wycofywane.
        QTest::qWait(50);
        QVERIFY(u->serwer.zamkniete.isEmpty());
    }

    // Akcje wybrane w powiadomieniu przez szynę; cudzy numer nic nie robi.
    void akcje_powiadomienia_data() {
        QTest::addColumn<QString>("klucz");
        QTest::addColumn<bool>("cudzyNumer");
        QTest::addColumn<bool>("oknoAktywne");
        QTest::addColumn<int>("pozniej");
        QTest::newRow("Pokaż albo kliknięty dymek") << "default" << false << true << 0;
        QTest::newRow("Przypomnij później") << "przypomnij-pozniej" << false << false << 1;
        QTest::newRow("nieznany klucz") << "pokaz" << false << false << 0;
        QTest::newRow("cudze powiadomienie") << "default" << true << false << 0;
    }
    void akcje_powiadomienia() {
        QFETCH(QString, klucz);
        QFETCH(bool, cudzyNumer);
        QFETCH(bool, oknoAktywne);
        QFETCH(int, pozniej);
        auto u = uklad();
        QVERIFY(u->sprawdzIPoczekaj(1));
        // Okno przykryte innym: "Pokaż" ma je wyciągnąć na wierzch.
        QWidget inne;
        inne.show();
        inne.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&inne));
        QSignalSpy zadanie(&u->przypomnienia, &Przypomnienia::przypomnijPozniejZadane);
        // Ids step by 10, so adding 1 gives an id the program never received.
        const uint id = u->serwer.ostatnieId + (cudzyNumer ? 1 : 0);
        u->serwer.wyslijSygnal(QStringLiteral("ActionInvoked"), {id, klucz});
        // Usługa zamyka dymek po akcji z powodem "odrzucone": to nie chowa okna.
        u->serwer.wyslijSygnal(QStringLiteral("NotificationClosed"), {id, 2u});
        // A fixed wait while both signals travel through the bus and are handled.
        QTest::qWait(300);
        // Only "default" on the program's own id raises the window above the other one.
        // "przypomnij-pozniej" emits the request, hides the window and sets a next term. An
        // unknown key or a foreign id changes nothing.
        QCOMPARE(u->okno().isActiveWindow(), oknoAktywne);
        QCOMPARE(zadanie.size(), pozniej);
        // "Przypomnij później" odkłada pokazane zdarzenia o 10 minut i chowa okno.
        QCOMPARE(u->okno().isVisible(), pozniej == 0);
        QCOMPARE(u->przypomnienia.nastepnyTermin().has_value(), pozniej == 1);
    }

    // Zamknięcie okna wycofuje powiadomienie; zamknięte przez użytkownika powiadomienie chowa okno,
    // wygasłe albo zamknięte przez usługę nie.
    void zamkniecie_w_obie_strony_data() {
        QTest::addColumn<uint>("powod");
        QTest::addColumn<bool>("oknoWidoczne");
        QTest::newRow("wygasło") << 1u << true;
        QTest::newRow("odrzucone przez użytkownika") << 2u << false;
        QTest::newRow("zamknięte przez usługę") << 3u << true;
    }
    void zamkniecie_w_obie_strony() {
        QFETCH(uint, powod);
        QFETCH(bool, oknoWidoczne);
        {
            auto u = uklad();
            QVERIFY(u->sprawdzIPoczekaj(1));
            // Only reason 2 hides the window. Expired or service-closed notifications leave it
            // shown.
            u->serwer.wyslijSygnal(QStringLiteral("NotificationClosed"), {u->serwer.ostatnieId, powod});
            QTest::qWait(300);
            QCOMPARE(u->okno().isVisible(), oknoWidoczne);
            QTest::qWait(100);
            // The program must not send CloseNotification for a notification the service already
            // closed.
            QVERIFY(u->serwer.zamkniete.isEmpty()); // już zamknięte nie jest zamykane drugi raz
        }
        auto v = uklad();
        QVERIFY(v->sprawdzIPoczekaj(1));
        v->okno().close();
        // Closing the window withdraws the current notification by its id.
        QTRY_COMPARE(v->serwer.zamkniete, QList<uint>{v->serwer.ostatnieId});
        // Następne powiadomienie jest nowe, nie zastępuje wycofanego.
        QVERIFY(v->sprawdzIPoczekaj(2));
        // A withdrawn id is not reused: the next Notify carries 0.
        QCOMPARE(v->serwer.pokazane.last().zastepuje, 0u);
    }

    // Bez usługi, z odmową albo z powolną usługą okno pokazuje się od razu, a powód idzie do dziennika raz.
    void okno_bez_dzialajacej_uslugi_data() {
        QTest::addColumn<bool>("zUsluga");
        QTest::addColumn<SerwerPowiadomien::Tryb>("tryb");
        QTest::addColumn<int>("ostrzezenia");
        QTest::newRow("brak usługi") << false << SerwerPowiadomien::Tryb::Zwykly << 1;
        QTest::newRow("odmowa") << true << SerwerPowiadomien::Tryb::Odmowa << 1;
        QTest::newRow("powolna") << true << SerwerPowiadomien::Tryb::Powolny << 0;
    }
    void okno_bez_dzialajacej_uslugi() {
        QFETCH(bool, zUsluga);
        QFETCH(SerwerPowiadomien::Tryb, tryb);
        QFETCH(int, ostrzezenia);
        auto u = uklad(zUsluga);
        u->serwer.tryb = tryb;
        QPushButton* sprawdz = kontrolka<QPushButton>(&u->panel, QStringLiteral("Sprawdź przypomnienia"));
        // Each of three checks must show the window within 2 s, whatever the service does.
        for (int i = 0; i < 3; ++i) {
            QElapsedTimer czas;
            czas.start();
            QTest::mouseClick(sprawdz, Qt::LeftButton);
            QVERIFY(u->s.czekajNaPrace());
            QVERIFY(u->okno().isVisible());
            QVERIFY2(czas.elapsed() < 2000, qPrintable(QString::number(czas.elapsed())));
            QTest::qWait(200);
        }
        // A missing or refusing service is reported once across all three checks. A slow one is
        // not reported at all.
        QCOMPARE(s_ostrzezenia.size(), ostrzezenia);
        if (tryb == SerwerPowiadomien::Tryb::Powolny) {
            // Czekające na numer: następne idą dopiero po odpowiedzi, jako zastępstwo tamtego.
            QCOMPARE(u->serwer.pokazane.size(), 1);
            u->serwer.odpowiedz();
            QTRY_COMPARE(u->serwer.pokazane.size(), 2);
            // Once the held call is answered, the waiting notification replaces the id that reply
            // handed out.
            QCOMPARE(u->serwer.pokazane.last().zastepuje, u->serwer.ostatnieId);
        }
    }

    // Przełącznik panelu zapisuje się od razu; wyłączony nie wysyła powiadomień.
    void przelacznik_w_panelu_wylacza_powiadomienia() {
        auto u = uklad();
        QCheckBox* przelacznik = kontrolka<QCheckBox>(&u->panel, QStringLiteral("Pokazuj powiadomienie pulpitu"));
        QVERIFY(przelacznik);
        QVERIFY(przelacznik->isChecked());
        u->panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&u->panel));
        if (const QString folder = qEnvironmentVariable("NOTULNIK_ZRZUTY"); !folder.isEmpty()) {
            u->panel.grab().save(folder + QStringLiteral("/panel_przypomnien.png"));
        }
        przelacznik->setFocus();
        QTest::keyClick(przelacznik, Qt::Key_Space);
        QVERIFY(!przelacznik->isChecked());
        // The switch is saved to the file at once, before any check runs.
        QVERIFY(czytajPlik(u->s.folder.sciezki().dane(QStringLiteral("ustawienia.ini")))
                    .contains("PowiadomieniePulpitu=Nie"));
        QTest::mouseClick(kontrolka<QPushButton>(&u->panel, QStringLiteral("Sprawdź przypomnienia")), Qt::LeftButton);
        QVERIFY(u->s.czekajNaPrace());
        QVERIFY(u->okno().isVisible());
        // Gives a stray Notify time to arrive before checking that none did.
        QTest::qWait(300);
        QVERIFY(u->serwer.pokazane.isEmpty());
    }
};

// Lets QTest::addColumn and QFETCH store Tryb in a QVariant.
Q_DECLARE_METATYPE(SerwerPowiadomien::Tryb)

QTEST_MAIN(TestPowiadomieniaPulpitu)
#include "tst_gui_powiadomienia_pulpitu.moc"
