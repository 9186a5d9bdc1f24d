#include "FolderTestowy.h"
#include "KluczeTestowe.h"
#include "SerwerHttp.h"
#include "update/Aktualizacja.h"
#include "update/Podpis.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

// Registers Odpowiedz with the meta-type system so odmowa_pobrania_data can use whole server
// responses as a column type.
Q_DECLARE_METATYPE(SerwerHttp::Odpowiedz)

// Sprawdzanie wersji i pobieranie instalatora z prawdziwego serwera HTTP na 127.0.0.1.
class TestAktualizacja : public QObject {
    Q_OBJECT

    struct Stanowisko {
        // Members are destroyed in reverse order, so akt goes before the key pair, the server and
        // the folder it works with.
        QTemporaryDir folder;
        SerwerHttp serwer;
        KluczeTestowe klucze;
        std::unique_ptr<Aktualizacja> akt;
        QList<WynikWersji> wyniki;
        int bledySprawdzania = 0;
        QList<QPair<qint64, qint64>> postepy;
        QStringList pobrane;
        QStringList bledyPobierania;

        // Builds akt from the default configuration; a test that needs other settings edits a copy
        // of konfiguracja() and calls utworz again.
        Stanowisko() { utworz(konfiguracja()); }

        KonfiguracjaAktualizacji konfiguracja() const {
            // Fields are positional, in KonfiguracjaAktualizacji order. The key is the public half
            // of klucze, so every signature made with klucze.podpisz verifies.
            return {serwer.adres(),
                    QStringLiteral("https://notulnik.example.org/"),
                    klucze.publicznySzesnastkowo(),
                    folder.path(),
                    1000,
                    FolderTestowy::folderProgramuZBudowy()};
        }
        void utworz(const KonfiguracjaAktualizacji& k) {
            // Replacing akt destroys the previous object together with its connections. The
            // recorded lists are not cleared, so tests call utworz before anything is recorded.
            akt = std::make_unique<Aktualizacja>(k);
            connect(akt.get(), &Aktualizacja::sprawdzono, [this](const WynikWersji& w) { wyniki.append(w); });
            connect(akt.get(), &Aktualizacja::bladSprawdzania, [this] { ++bledySprawdzania; });
            connect(akt.get(), &Aktualizacja::postep, [this](qint64 o, qint64 c) { postepy.append({o, c}); });
            connect(akt.get(), &Aktualizacja::pobrano, [this](const QString& s) { pobrane.append(s); });
            connect(akt.get(), &Aktualizacja::bladPobierania, [this](const QString& p) { bledyPobierania.append(p); });
        }
        void instalator(const QByteArray& tresc) {
            serwer.ustaw("/Setup_Notulnik.deb", tresc);
            serwer.ustaw("/Setup_Notulnik.deb.sig", klucze.podpisz(tresc));
        }
        bool sprawdz() {
            // qWaitFor processes events until the predicate holds and returns false after 5,000
            // ms, so a hang fails the caller's QVERIFY instead of blocking the run.
            akt->sprawdz();
            return QTest::qWaitFor([this] { return !wyniki.isEmpty() || bledySprawdzania > 0; }, 5000);
        }
        bool pobierz() {
            akt->pobierz();
            return QTest::qWaitFor([this] { return !pobrane.isEmpty() || !bledyPobierania.isEmpty(); }, 5000);
        }
        QString wDanych(const QString& nazwa) const { return folder.filePath(nazwa); }
        // A missing file and an empty file both give an empty array.
        QByteArray plik(const QString& nazwa) const {
            QFile f(wDanych(nazwa));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }
        bool jest(const QString& nazwa) const { return QFile::exists(wDanych(nazwa)); }
        QList<QByteArray> zadania() const {
            QList<QByteArray> wynik;
            for (const SerwerHttp::Zadanie& z : serwer.zadania()) {
                // Each request becomes "METHOD path", so tests can compare the whole request log
                // in order.
                wynik.append(z.metoda + ' ' + z.sciezka);
            }
            return wynik;
        }
        // Po odrzuceniu: nic pod docelową nazwą, nic niedokończonego, nic do otwarcia.
        void sprawdzOdrzucenie() const {
            // Setup_Notulnik.deb.czesc is the partial file. QVERIFY here returns from this helper
            // only, but the failure is still recorded against the running test.
            QVERIFY(!jest(QStringLiteral("Setup_Notulnik.deb")));
            QVERIFY(!jest(QStringLiteral("Setup_Notulnik.deb.czesc")));
            QVERIFY(pobrane.isEmpty());
            // Exactly one error signal is expected: a refusal must not be reported twice.
            QCOMPARE(bledyPobierania.size(), 1);
        }
    };

    // Cases are passed through int columns and cast back in the switch.
    enum BladSerwera { BrakPolaczenia, BrakPliku, BladSerwera500, Milczenie, ZaDuzyPlikWersji };
    enum PodpisNaSerwerze {
        Surowy,
        Szesnastkowy,
        InnymKluczem,
        InnegoPliku,
        BrakPodpisu,
        PustyPodpis,
        ZaKrotki,
        ZlyZnak,
        ZaDlugi
    };

    // Deterministic filler where byte i is (i*131 + i/977) & 0xFF. For example, i = 1000 gives
    // (131000 + 1) & 0xFF = 185, so a truncated, shifted or zero-filled copy no longer compares
    // equal.
    static QByteArray instalatorTestowy(int rozmiar = 300 * 1024) {
        QByteArray dane(rozmiar, '\0');
        for (int i = 0; i < rozmiar; ++i) {
            dane[i] = char((i * 131 + i / 977) & 0xFF);
        }
        return dane;
    }

private slots:
    void init() {
        // Wydanie nie łączy się przez zwykły http, więc serwer testowy jest dla niego nieosiągalny.
        static const QSet<QByteArray> bezSerwera{"adresy", "klucz_wydawcy"};
        // QSKIP inside init skips the current test function. adresy and klucz_wydawcy are exempt
        // because one never uses the server and the other stops before it in https-only builds.
        if (Aktualizacja::tylkoHttps() && !bezSerwera.contains(QTest::currentTestFunction())) {
            QSKIP("Ta budowa łączy się wyłącznie przez https.");
        }
    }

    void wersja_data() {
        QTest::addColumn<QByteArray>("plik");
        QTest::addColumn<int>("stan");
        QTest::addColumn<QString>("wersja_serwer");
        // States go through an int column. The rows take the program's own version to equal 4.7,
        // and a lower server version is still reported as Aktualna.
        const int nowsza = int(StanWersji::Nowsza);
        const int aktualna = int(StanWersji::Aktualna);
        const int nieczytelna = int(StanWersji::Nieczytelna);
        QTest::newRow("ta sama") << QByteArray("4.7") << aktualna << "4.7";
        QTest::newRow("większa") << QByteArray("4.8\n") << nowsza << "4.8";
        QTest::newRow("większa, bez części ułamkowej") << QByteArray("5") << nowsza << "5";
        // A comma is read as a decimal point: 4,71 is 4.71, which is above 4.7, while the reported
        // string keeps the comma.
        QTest::newRow("przecinek jak kropka") << QByteArray("4,71") << nowsza << "4,71";
        QTest::newRow("mniejsza") << QByteArray("3.95") << aktualna << "3.95";
        // Numbers compare as decimals, not as dotted parts: 4.10 equals 4.1, which is below 4.7.
        QTest::newRow("4.10 to 4.1, starsza") << QByteArray("4.10") << aktualna << "4.10";
        QTest::newRow("tylko pierwsza linia") << QByteArray("4.7\n9.9\n") << aktualna << "4.7";
        // The BOM and spaces are dropped and only the first line counts; the second line, 1.0, is
        // ignored.
        QTest::newRow("BOM, CRLF i odstępy") << QByteArray("\xEF\xBB\xBF 4.8 \r\n1.0\r\n") << nowsza << "4.8";
        QTest::newRow("tekst zamiast liczby") << QByteArray("wersja 5") << nieczytelna << "wersja 5";
        QTest::newRow("dwie kropki") << QByteArray("4.7.1") << nieczytelna << "4.7.1";
        QTest::newRow("pusty plik") << QByteArray() << nieczytelna << "";
        // An empty first line makes the file unreadable even though 5.0 follows, and the reported
        // version is empty.
        QTest::newRow("liczba dopiero w drugiej linii") << QByteArray("\n5.0") << nieczytelna << "";
        QTest::newRow("strona błędu zamiast pliku")
            << QByteArray("<html><body>5.0</body></html>") << nieczytelna << "<html><body>5.0</body></html>";
    }

    void wersja() {
        QFETCH(QByteArray, plik);
        QFETCH(int, stan);
        QFETCH(QString, wersja_serwer);
        Stanowisko s;
        s.serwer.ustaw("/wersja.txt", plik);
        QVERIFY(s.sprawdz());
        QCOMPARE(s.bledySprawdzania, 0);
        QCOMPARE(s.wyniki.size(), 1);
        QCOMPARE(int(s.wyniki[0].stan), stan);
        QCOMPARE(s.wyniki[0].wersja_serwer, wersja_serwer);
        // Plik wersji zostaje w folderze danych, taki jak przyszedł.
        QCOMPARE(s.plik(QStringLiteral("wersja.txt")), plik);
        QCOMPARE(s.zadania(), QList<QByteArray>{"GET /wersja.txt"});
        // trwa must already be false once the signal has been recorded.
        QVERIFY(!s.akt->trwa());
    }

    void blad_sprawdzania_data() {
        QTest::addColumn<int>("przypadek");
        QTest::newRow("brak połączenia") << int(BrakPolaczenia);
        QTest::newRow("brak pliku (404)") << int(BrakPliku);
        QTest::newRow("błąd serwera (500)") << int(BladSerwera500);
        QTest::newRow("serwer milczy dłużej niż limit") << int(Milczenie);
        QTest::newRow("plik wersji za duży") << int(ZaDuzyPlikWersji);
    }

    // Every case must end in exactly one bladSprawdzania, with no sprawdzono and no operation left
    // running.
    void blad_sprawdzania() {
        QFETCH(int, przypadek);
        Stanowisko s;
        switch (przypadek) {
        case BrakPolaczenia:
            s.serwer.zatrzymaj();
            break;
        case BrakPliku:
            // No route is set for /wersja.txt, which the row name describes as a 404.
            break;
        case BladSerwera500:
            s.serwer.ustaw("/wersja.txt", SerwerHttp::Odpowiedz{.status = 500, .tresc = "5.0"});
            break;
        case Milczenie:
            // The 4,000 ms delay is beyond the program's limit, as the row name says, yet inside
            // the 5,000 ms wait, so the error signal is observed.
            s.serwer.ustaw("/wersja.txt", SerwerHttp::Odpowiedz{.tresc = "5.0", .opoznienieMs = 4000});
            break;
        case ZaDuzyPlikWersji:
            // The first line is valid, so rejection here must come from the size of the body, 4 +
            // 102,400 bytes, not from its text.
            s.serwer.ustaw("/wersja.txt", "5.0\n" + QByteArray(100 * 1024, 'x'));
            break;
        }
        QVERIFY(s.sprawdz());
        QCOMPARE(s.bledySprawdzania, 1);
        QVERIFY(s.wyniki.isEmpty());
        QVERIFY(!s.akt->trwa());
    }

    // Za przekierowaniem program idzie tylko pod adres, pod który wolno mu iść od początku.
    void przekierowanie_data() {
        QTest::addColumn<bool>("naZewnatrz"); // na ::1, czyli poza dozwolone adresy
        QTest::newRow("na ten sam serwer") << false;
        QTest::newRow("poza dozwolone adresy") << true;
    }

    // A 302 from /wersja.txt points to /nowa/wersja.txt either on the same server or on a second
    // server on ::1, which adresDozwolony rejects.
    void przekierowanie() {
        QFETCH(bool, naZewnatrz);
        Stanowisko s;
        SerwerHttp obcy(QHostAddress::LocalHostIPv6);
        // Only the external case needs the IPv6 listener; the same-server case runs without it.
        if (naZewnatrz && !obcy.slucha()) {
            QSKIP("Ten komputer nie ma pętli IPv6.");
        }
        // Precondition: if ::1 were allowed, the external case would prove nothing.
        QVERIFY(!Aktualizacja::adresDozwolony(QUrl(obcy.adres())));
        const SerwerHttp& cel = naZewnatrz ? obcy : s.serwer;
        s.serwer.ustaw("/wersja.txt",
                       SerwerHttp::Odpowiedz{.status = 302,
                                             .dokad = (cel.adres() + QStringLiteral("/nowa/wersja.txt")).toLatin1()});
        s.serwer.ustaw("/nowa/wersja.txt", "4.8");
        // The external server also serves a valid file, so only its empty request log shows that
        // the redirect was not followed.
        obcy.ustaw("/nowa/wersja.txt", "4.8");
        QVERIFY(s.sprawdz());
        QVERIFY(obcy.zadania().isEmpty());
        if (naZewnatrz) {
            QCOMPARE(s.bledySprawdzania, 1);
            QCOMPARE(s.zadania(), QList<QByteArray>{"GET /wersja.txt"});
        } else {
            QCOMPARE(s.bledySprawdzania, 0);
            QCOMPARE(s.wyniki.size(), 1);
            QCOMPARE(s.wyniki[0].wersja_serwer, QStringLiteral("4.8"));
            QCOMPARE(s.zadania(), (QList<QByteArray>{"GET /wersja.txt", "GET /nowa/wersja.txt"}));
        }
        QVERIFY(!s.akt->trwa());
    }

    void pobranie_i_podpis_data() {
        QTest::addColumn<int>("podpis");
        QTest::addColumn<QString>("powod"); // pusty: instalator przyjęty
        QTest::newRow("surowy, dobry") << int(Surowy) << "";
        QTest::newRow("szesnastkowy z końcem linii, dobry") << int(Szesnastkowy) << "";
        QTest::newRow("innym kluczem") << int(InnymKluczem) << "nie pasuje do klucza wydawcy";
        QTest::newRow("innego pliku") << int(InnegoPliku) << "nie pasuje do klucza wydawcy";
        QTest::newRow("brak na serwerze") << int(BrakPodpisu) << "Brak podpisu instalatora";
        QTest::newRow("pusty") << int(PustyPodpis) << "Brak podpisu instalatora";
        QTest::newRow("o bajt za krótki") << int(ZaKrotki) << "zły format";
        QTest::newRow("szesnastkowy ze złym znakiem") << int(ZlyZnak) << "zły format";
        QTest::newRow("większy niż 4 KB") << int(ZaDlugi) << "zły format";
    }

    // For each signature variant, the download must issue HEAD, a GET of the installer and a GET
    // of the .sig, in that order. It must then either keep the installer or delete it and name the
    // reason.
    void pobranie_i_podpis() {
        QFETCH(int, podpis);
        QFETCH(QString, powod);
        Stanowisko s;
        const QByteArray tresc = instalatorTestowy();
        // Four chunks sent 20 ms apart give the progress signal intermediate values between 0 and
        // the full size.
        s.serwer.ustaw("/Setup_Notulnik.deb", SerwerHttp::Odpowiedz{.tresc = tresc, .kawalki = 4, .przerwaMs = 20});
        const QByteArray dobry = s.klucze.podpisz(tresc);
        QByteArray naSerwerze;
        switch (podpis) {
        case Surowy:
            naSerwerze = dobry;
            break;
        case Szesnastkowy:
            // The hex form with a trailing newline must verify like the raw bytes.
            naSerwerze = dobry.toHex() + "\n";
            break;
        case InnymKluczem:
            // A separate KluczeTestowe gives a signature that must not match the configured public
            // key.
            naSerwerze = KluczeTestowe().podpisz(tresc);
            break;
        case InnegoPliku:
            naSerwerze = s.klucze.podpisz(tresc + "x");
            break;
        case BrakPodpisu:
            break;
        case PustyPodpis:
            naSerwerze = "";
            break;
        case ZaKrotki:
            // The row name implies a 64-byte raw signature; 63 bytes must be rejected as a format
            // error, not as a mismatch.
            naSerwerze = dobry.left(63);
            break;
        case ZlyZnak:
            // The first two hex digits become zz, which no longer decodes.
            naSerwerze = dobry.toHex().replace(0, 2, "zz");
            break;
        case ZaDlugi:
            // 5,000 bytes exceed the 4 KB limit named by the row.
            naSerwerze = QByteArray(5000, 'a');
            break;
        }
        // BrakPodpisu leaves no route, while PustyPodpis serves an empty body; both must report a
        // missing signature.
        if (podpis != BrakPodpisu) {
            s.serwer.ustaw("/Setup_Notulnik.deb.sig", naSerwerze);
        }
        QVERIFY(s.pobierz());
        QCOMPARE(s.zadania(), (QList<QByteArray>{"HEAD /Setup_Notulnik.deb", "GET /Setup_Notulnik.deb",
                                                 "GET /Setup_Notulnik.deb.sig"}));
        QVERIFY(!s.akt->trwa());
        if (!powod.isEmpty()) {
            s.sprawdzOdrzucenie();
            QVERIFY2(s.bledyPobierania[0].contains(powod), qPrintable(s.bledyPobierania[0]));
            QVERIFY2(s.bledyPobierania[0].contains(QStringLiteral("Pobrany plik usunięto.")),
                     qPrintable(s.bledyPobierania[0]));
            return;
        }
        QCOMPARE(s.bledyPobierania, QStringList());
        // pobrano carries the final path inside the data folder.
        QCOMPARE(s.pobrane, QStringList{s.wDanych(QStringLiteral("Setup_Notulnik.deb"))});
        QCOMPARE(s.plik(QStringLiteral("Setup_Notulnik.deb")), tresc);
        // The .czesc partial file must not outlive a successful download.
        QVERIFY(!s.jest(QStringLiteral("Setup_Notulnik.deb.czesc")));
        // Pasek od zera do zapowiedzianej długości, po drodze przynajmniej jeden stan pośredni.
        QCOMPARE(s.postepy.first(), (QPair<qint64, qint64>(0, tresc.size())));
        // The announced length here is 307,200 bytes, from the default 300 * 1024, so progress
        // must end at (307200, 307200).
        QCOMPARE(s.postepy.last(), (QPair<qint64, qint64>(tresc.size(), tresc.size())));
        // More than two entries means at least one progress report besides the first and the last.
        QVERIFY(s.postepy.size() > 2);
        for (const SerwerHttp::Zadanie& z : s.serwer.zadania()) {
            // Every request, HEAD included, must send the user agent Mozilla/5.0.
            QCOMPARE(z.agent, QByteArray("Mozilla/5.0"));
        }
    }

    void odmowa_pobrania_data() {
        QTest::addColumn<SerwerHttp::Odpowiedz>("odpowiedz");
        QTest::addColumn<bool>("instalator"); // czy trasa instalatora w ogóle istnieje
        QTest::addColumn<QString>("powod");
        QTest::addColumn<bool>("pobierano"); // czy doszło do GET instalatora
        const QByteArray tresc = instalatorTestowy(4000);
        // The limit comes from Aktualizacja itself; the row names call it 200 MB.
        const qint64 limit = Aktualizacja::NAJWIEKSZY_INSTALATOR;
        const QString polaczenie = Aktualizacja::BLAD_POLACZENIA;
        const QString rozmiar = QStringLiteral("inny rozmiar niż zapowiedział serwer");
        using O = SerwerHttp::Odpowiedz;
        // With no installer route the request fails, so the refusal is a connection error and no
        // GET is sent.
        QTest::newRow("brak instalatora") << O{} << false << polaczenie << false;
        // A HEAD announcing one byte over the limit is refused before any GET.
        QTest::newRow("ponad 200 MB") << O{.tresc = tresc, .dlugoscHead = limit + 1} << true << "za duży" << false;
        // Exactly the limit passes the size check, but the body holds only 4,000 bytes of that
        // announced length, so the transfer ends early as a connection error.
        QTest::newRow("dokładnie 200 MB jest jeszcze pobierany, tu ucięty")
            << O{.tresc = tresc, .dlugosc = limit} << true << polaczenie << true;
        // Without a length from the server, the download is refused before the GET.
        QTest::newRow("serwer nie podaje rozmiaru")
            << O{.tresc = tresc, .bezDlugosci = true} << true << "nie podał rozmiaru" << false;
        // HEAD announces 3,999 bytes and GET announces 4,000, so the mismatch is caught after the
        // GET starts.
        QTest::newRow("GET zapowiada więcej niż HEAD")
            << O{.tresc = tresc, .dlugoscHead = tresc.size() - 1} << true << rozmiar << true;
        // Bez rozmiaru w GET i bez końca: odmowa musi przyjść, gdy dane przekroczą zapowiedź z HEAD.
        QTest::newRow("GET bez rozmiaru wysyła więcej niż HEAD i nie kończy")
            << O{.tresc = tresc, .dlugoscHead = 1000, .bezDlugosci = true, .zostawOtwarte = true} << true << rozmiar
            << true;
        QTest::newRow("połączenie zerwane w połowie")
            << O{.tresc = tresc, .dlugosc = 2 * tresc.size()} << true << polaczenie << true;
        // The 4,000 ms silence runs past the program's limit before the HEAD is answered, so no
        // GET follows.
        QTest::newRow("serwer milczy dłużej niż limit")
            << O{.tresc = tresc, .opoznienieMs = 4000} << true << polaczenie << false;
        // Two chunks sent 4,000 ms apart make the transfer stall after the first half, and it must
        // fail as a connection error.
        QTest::newRow("transfer staje w połowie")
            << O{.tresc = tresc, .kawalki = 2, .przerwaMs = 4000} << true << polaczenie << true;
    }

    void odmowa_pobrania() {
        QFETCH(SerwerHttp::Odpowiedz, odpowiedz);
        QFETCH(bool, instalator);
        QFETCH(QString, powod);
        QFETCH(bool, pobierano);
        Stanowisko s;
        if (instalator) {
            s.serwer.ustaw("/Setup_Notulnik.deb", odpowiedz);
        }
        // The signature route exists in every row, so the missing .sig request below shows that it
        // is never fetched after a refusal.
        s.serwer.ustaw("/Setup_Notulnik.deb.sig", s.klucze.podpisz(odpowiedz.tresc));
        QVERIFY(s.pobierz());
        s.sprawdzOdrzucenie();
        QVERIFY2(s.bledyPobierania[0].contains(powod), qPrintable(s.bledyPobierania[0]));
        // pobierano tells whether the refusal came before or after the installer GET.
        QCOMPARE(s.zadania().contains("GET /Setup_Notulnik.deb"), pobierano);
        QVERIFY(!s.zadania().contains("GET /Setup_Notulnik.deb.sig"));
        QVERIFY(!s.akt->trwa());
    }

    void anulowanie_usuwa_niepelny_plik() {
        Stanowisko s;
        const QByteArray tresc = instalatorTestowy();
        // Połowa pliku i cisza: pobieranie wisi, dopóki ktoś go nie przerwie.
        s.serwer.ustaw("/Setup_Notulnik.deb", SerwerHttp::Odpowiedz{.tresc = tresc.left(tresc.size() / 2),
                                                                    .dlugosc = tresc.size(),
                                                                    .zostawOtwarte = true});
        s.akt->pobierz();
        // Waits for a progress report with some bytes received before checking the partial file.
        QTRY_VERIFY(!s.postepy.isEmpty() && s.postepy.last().first > 0);
        QVERIFY(s.jest(QStringLiteral("Setup_Notulnik.deb.czesc")));
        QVERIFY(s.akt->trwa());

        // anuluj works synchronously: right after it returns, nothing is running and the partial
        // file is gone.
        s.akt->anuluj();
        QVERIFY(!s.akt->trwa());
        QVERIFY(!s.jest(QStringLiteral("Setup_Notulnik.deb.czesc")));
        // The 200 ms wait lets late signals arrive; cancelling must emit neither bladPobierania
        // nor pobrano.
        QTest::qWait(200);
        QVERIFY(s.bledyPobierania.isEmpty());
        QVERIFY(s.pobrane.isEmpty());

        // Po anulowaniu następne pobranie idzie od początku i się udaje.
        s.instalator(tresc);
        QVERIFY(s.pobierz());
        QCOMPARE(s.bledyPobierania, QStringList());
        QCOMPARE(s.plik(QStringLiteral("Setup_Notulnik.deb")), tresc);
    }

    void klucz_wydawcy_data() {
        QTest::addColumn<QString>("klucz");
        QTest::addColumn<bool>("poprawny");
        // The valid form is 64 hex digits. A key one digit short at 63 fails, while case and a
        // trailing space are tolerated. Doubling the key to 128 digits, as the row name says a
        // signature would be, is refused.
        const QString dobry = KluczeTestowe().publicznySzesnastkowo();
        QTest::newRow("małe litery") << dobry << true;
        QTest::newRow("wielkie litery i odstęp na końcu") << dobry.toUpper() + u' ' << true;
        QTest::newRow("brak klucza") << QString() << false;
        QTest::newRow("o znak za krótki") << dobry.left(63) << false;
        QTest::newRow("znak spoza szesnastkowych") << QString(dobry).replace(0, 1, u'g') << false;
        QTest::newRow("podpis zamiast klucza") << dobry + dobry << false;
    }

    void klucz_wydawcy() {
        QFETCH(QString, klucz);
        QFETCH(bool, poprawny);
        QCOMPARE(Podpis::klucz(klucz).has_value(), poprawny);
        // Https-only builds cannot reach the local server, so only the parse result is checked
        // there.
        if (poprawny || Aktualizacja::tylkoHttps()) {
            return;
        }
        // Bez klucza nie da się sprawdzić żadnego instalatora, więc nie ma co pobierać.
        Stanowisko s;
        s.instalator(instalatorTestowy(100));
        KonfiguracjaAktualizacji k = s.konfiguracja();
        k.klucz = klucz;
        s.utworz(k);
        QVERIFY(s.pobierz());
        // With an unusable key the download fails with brakKlucza before any request, so not even
        // the HEAD is sent.
        QCOMPARE(s.bledyPobierania, QStringList{Podpis::brakKlucza()});
        QVERIFY(s.serwer.zadania().isEmpty());
    }

    void bez_adresu_nic_nie_wysyla() {
        Stanowisko s;
        s.serwer.ustaw("/wersja.txt", "9.9");
        KonfiguracjaAktualizacji k = s.konfiguracja();
        // An empty address makes dostepna false, and the check fails at once without contacting
        // the server.
        k.adres.clear();
        s.utworz(k);
        QVERIFY(!s.akt->dostepna());
        QVERIFY(s.sprawdz());
        QCOMPARE(s.bledySprawdzania, 1);
        QVERIFY(s.serwer.zadania().isEmpty());
    }

    // Bez modułu (albo z zepsutym) sprawdzanie i pobieranie kończą się jak błąd połączenia: w oknie krótki
    // powód po polsku, w dzienniku plik modułu i przyczyna. Do serwera nie idzie nic, czego potem
    // nie dałoby się dokończyć.
    void bez_modulu_data() {
        QTest::addColumn<QString>("modul");    // ten jeden jest zepsuty, reszta z budowy
        QTest::addColumn<QByteArray>("tresc"); // pusta: brak pliku
        QTest::addColumn<QString>("dziennik");
        QTest::addColumn<QString>("komunikat");
        const QByteArray smieci("to nie jest biblioteka\n");
        const QString bezSieci =
            QStringLiteral("Brak działającego modułu sieci w folderze programu. Zainstaluj program ponownie.");
        const QString bezPodpisu =
            QStringLiteral("Brak działającego modułu podpisu w folderze programu. Zainstaluj program ponownie.");
        QTest::newRow("brak modułu sieci") << "siec" << QByteArray() << "brak modułu sieci" << bezSieci;
        QTest::newRow("moduł sieci nie jest biblioteką")
            << "siec" << smieci << "nie można załadować modułu sieci" << bezSieci;
        QTest::newRow("brak modułu podpisu")
            << "podpis" << QByteArray() << "brak modułu sprawdzania podpisu" << bezPodpisu;
        QTest::newRow("moduł podpisu nie jest biblioteką")
            << "podpis" << smieci << "nie można załadować modułu sprawdzania podpisu" << bezPodpisu;
    }

    void bez_modulu() {
        QFETCH(QString, modul);
        QFETCH(QByteArray, tresc);
        QFETCH(QString, dziennik);
        QFETCH(QString, komunikat);
        // Własny folder programu: moduł raz załadowany z danej ścieżki zostałby w procesie.
        QTemporaryDir program;
        const QDir moduly(program.filePath(QStringLiteral("moduly")));
        QVERIFY(moduly.mkpath(QStringLiteral(".")));
        // Builds a program folder whose moduly directory holds links to the built siec.so and
        // podpis.so, except for the one under test. That one is either absent or a non-library
        // text file.
        for (const QString& nazwa : {QStringLiteral("siec"), QStringLiteral("podpis")}) {
            const QString plik = moduly.filePath(nazwa + QStringLiteral(".so"));
            if (nazwa != modul) {
                QVERIFY(QFile::link(FolderTestowy::folderProgramuZBudowy() + QStringLiteral("/moduly/") + nazwa +
                                        QStringLiteral(".so"),
                                    plik));
            } else if (!tresc.isEmpty()) {
                QFile f(plik);
                QVERIFY(f.open(QIODevice::WriteOnly) && f.write(tresc) == tresc.size());
            }
        }
        Stanowisko s;
        KonfiguracjaAktualizacji k = s.konfiguracja();
        k.folderProgramu = program.path();
        s.utworz(k);
        s.serwer.ustaw("/wersja.txt", "9.9");
        s.instalator(instalatorTestowy(100));
        // escape makes the path and the quote marks match literally in the expected warning.
        const QRegularExpression wpis(QRegularExpression::escape(
            dziennik + QStringLiteral(" „") + moduly.filePath(modul + QStringLiteral(".so")) + QStringLiteral("”")));

        const bool bezSieci = modul == QStringLiteral("siec");
        if (bezSieci) {
            // Only the network module is loaded during the check. An ignored message that never
            // arrives fails the test, so this line also asserts that the warning was logged.
            QTest::ignoreMessage(QtWarningMsg, wpis);
        }
        QVERIFY(s.sprawdz());
        // Without the signature module, the version check still succeeds with one result.
        QCOMPARE(s.bledySprawdzania, bezSieci ? 1 : 0);
        QCOMPARE(s.wyniki.size(), bezSieci ? 0 : 1);

        // Pobieranie bez sieci albo bez podpisu nie zaczyna się wcale: nie ma czym sprawdzić instalatora.
        QTest::ignoreMessage(QtWarningMsg, wpis);
        QVERIFY(s.pobierz());
        s.sprawdzOdrzucenie();
        QCOMPARE(s.bledyPobierania[0], komunikat);
        // Without the network module nothing reaches the server; without the signature module,
        // only the earlier version check was sent.
        QCOMPARE(s.zadania(), bezSieci ? QList<QByteArray>() : QList<QByteArray>{"GET /wersja.txt"});
        QVERIFY(!s.akt->trwa());
    }

    void adresy_data() {
        QTest::addColumn<QString>("adres");
        QTest::addColumn<bool>("dozwolony");
        const bool testowy = !Aktualizacja::tylkoHttps();
        QTest::newRow("https") << "https://aktualizacje.example.org" << true;
        // Scheme and host are compared case-insensitively.
        QTest::newRow("https wielkimi literami") << "HTTPS://Aktualizacje.Example.org" << true;
        QTest::newRow("http do 127.0.0.1") << "http://127.0.0.1:8080" << testowy;
        QTest::newRow("http do localhost") << "http://localhost:8080" << testowy;
        QTest::newRow("http do innego komputera") << "http://aktualizacje.example.org" << false;
        QTest::newRow("http do innego adresu pętli") << "http://127.0.0.2" << false;
        QTest::newRow("ftp") << "ftp://aktualizacje.example.org" << false;
        QTest::newRow("plik") << "file:///tmp" << false;
        QTest::newRow("bez schematu") << "aktualizacje.example.org" << false;
    }

    void adresy() {
        QFETCH(QString, adres);
        QFETCH(bool, dozwolony);
        QCOMPARE(Aktualizacja::adresDozwolony(QUrl(adres)), dozwolony);
        // Only the first four configuration fields are given; dostepna must agree with
        // adresDozwolony for the same address.
        Aktualizacja akt(KonfiguracjaAktualizacji{adres, {}, {}, QDir::tempPath()});
        QCOMPARE(akt.dostepna(), dozwolony);
    }
};

QTEST_GUILESS_MAIN(TestAktualizacja)
#include "tst_aktualizacja.moc"
