/*
 * Tests the settings file wrapper Ustawienia against a real INI file in a temporary folder. Each
 * test builds an Ustawienia on a path and calls zapewnijIOdczytaj for one or more groups, which
 * fills in missing keys and reads values into public fields. The test then inspects both the
 * fields and the raw file bytes. Changes go through ustaw, and the tests expect them on disk at
 * once and atomically: inotify rename events are counted, and the folder listing must hold only
 * the settings file. Read and write failures are provoked with permissions, a NUL byte, or a
 * folder at the file path, and user data must stay untouched.
 */
#include "SrodowiskoBazy.h"
#include "core/Blad.h"
#include "settings/Ustawienia.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <sys/inotify.h>
#include <unistd.h>

// Na czas życia obiektu efektywnie użytkownik "nobody", gdy test działa jako administrator.
class JakoZwyklyUzytkownik {
public:
    // Records the effective uid before switching so the destructor knows whether to switch back.
    // When not running as root nothing changes, so the same test works for an ordinary user. A
    // failed seteuid aborts the run through qFatal, because a test left running as root would read
    // files it expects to be unreadable.
    JakoZwyklyUzytkownik() : m_byl(::geteuid()) {
        if (m_byl == 0 && ::seteuid(NOBODY) != 0) {
            qFatal("seteuid");
        }
    }
    // Restores root only if the constructor dropped it. Callers keep the object in a scope that
    // ends right after the call that needs reduced rights.
    ~JakoZwyklyUzytkownik() {
        if (m_byl == 0 && ::seteuid(0) != 0) {
            qFatal("seteuid");
        }
    }
    // Copying is deleted so that one switch is undone by one destructor. A copy would restore root
    // a second time, or earlier than intended.
    JakoZwyklyUzytkownik(const JakoZwyklyUzytkownik&) = delete;
    JakoZwyklyUzytkownik& operator=(const JakoZwyklyUzytkownik&) = delete;

private:
    static constexpr uid_t NOBODY = 65534;
    // Effective uid at construction. 0 means the process was root and must be restored.
    uid_t m_byl;
};

// Plik ustawień: domyślne wartości w kolejności startu, odczyt typów, zapis od razu i atomowo.
class TestUstawienia : public QObject {
    Q_OBJECT

    static QStringList nazwyKluczy(const QByteArray& plik) {
        // Collects key names in file order by taking the text before the first '=' on each line.
        // Section headers and blank lines have no '=' and are skipped, so the result can be
        // compared position by position against Ustawienia::klucze().
        QStringList nazwy;
        for (const QByteArray& wiersz : plik.split('\n')) {
            if (wiersz.contains('=')) {
                nazwy.append(QString::fromUtf8(wiersz.left(wiersz.indexOf('='))));
            }
        }
        return nazwy;
    }

private slots:
    // After reading only the main-window group the file must already hold all 28 keys, so the
    // count is checked before the other groups are read. Those later reads must not reorder or
    // duplicate anything, which the ordered comparison with klucze() checks.
    void pierwszy_start_zapisuje_wszystkie_klucze_z_wartosciami_domyslnymi() {
        QTemporaryDir katalog;
        const QString sciezka = katalog.filePath(QStringLiteral("ustawienia.ini"));
        Ustawienia u(sciezka);
        u.zapewnijIOdczytaj(Ustawienia::Grupa::OknoGlowne);
        QCOMPARE(nazwyKluczy(czytajPlik(sciezka)).size(), 28);
        u.zapewnijIOdczytaj(Ustawienia::Grupa::OknoPrzypomnien);
        u.zapewnijIOdczytaj(Ustawienia::Grupa::OknoOpisow);

        const QByteArray plik = czytajPlik(sciezka);
        QStringList oczekiwane;
        for (const auto& k : Ustawienia::klucze()) {
            oczekiwane.append(QString::fromLatin1(k.nazwa));
        }
        QCOMPARE(nazwyKluczy(plik), oczekiwane);
        // Lines are matched whole after splitting on newlines, so trailing text or a different
        // case fails. Switches are stored as Tak/Nie and dates as dd.MM.yyyy.
        for (const char* wiersz : {"[Main]", "dni=14", "razy=3", "licznik=0", "data_razy=01.01.1900", "RunWindows=Tak",
                                   "StartUkryj=Tak", "CzasEkran=2", "baza=baza_3", "PowiadomieniePulpitu=Tak",
                                   "NiePokazujDzisData=01.01.1900", "NiePokazujDzisiaj=Nie", "OpisReakcja_=pytaj"}) {
            QVERIFY2(plik.split('\n').contains(QByteArray(wiersz)), wiersz);
        }
        // Fields hold parsed types: dni stays text, razy is an int, data_razy a QDate, and Tak
        // switches become true.
        QCOMPARE(u.dni, QStringLiteral("14"));
        QCOMPARE(u.razy, 3);
        QCOMPARE(u.data_razy, QDate(1900, 1, 1));
        QVERIFY(u.stSprStart && u.stStartUkryj && u.stPowiadomieniePulpitu && !u.stNiePokazujDzisiaj);
        QCOMPARE(u.baza_, QStringLiteral("baza_3"));
        QCOMPARE(u.OpisReakcja, QStringLiteral("pytaj"));
    }

    // Brakujące klucze dopisane jednym zapisem pliku: duży plik nie jest przepisywany raz na klucz.
    // Zapis atomowy kończy się przeniesieniem gotowego pliku na miejsce, więc liczą się przeniesienia.
    void brakujace_klucze_jednym_zapisem() {
        QTemporaryDir katalog;
        const QString sciezka = katalog.filePath(QStringLiteral("ustawienia.ini"));
        // The [Obce] section has 20000 lines of about 50 bytes, roughly a megabyte. Only dni
        // exists among the 28 main keys, so a rewrite per missing key would show 27 renames
        // instead of one.
        QByteArray duzy = "[Main]\ndni=7\n[Obce]\n";
        for (int i = 0; i < 20000; ++i) {
            duzy += "klucz" + QByteArray::number(i) + "=" + QByteArray(40, 'x') + "\n";
        }
        QFile plik(sciezka);
        QVERIFY(plik.open(QIODevice::WriteOnly) && plik.write(duzy) == duzy.size());
        plik.close();

        // The watch is set before Ustawienia is constructed so renames done by the constructor are
        // counted too. IN_NONBLOCK lets the read loop end when the queue is empty instead of
        // blocking.
        const int obserwator = inotify_init1(IN_NONBLOCK);
        QVERIFY(obserwator >= 0);
        QVERIFY(inotify_add_watch(obserwator, QFile::encodeName(katalog.path()).constData(), IN_MOVED_TO) >= 0);
        Ustawienia u(sciezka);
        u.zapewnijIOdczytaj(Ustawienia::Grupa::OknoGlowne);
        int przeniesien = 0;
        // Events vary in length: each header is followed by len bytes of name, so the pointer
        // advances by header size plus len. alignas keeps the first header aligned for the cast.
        alignas(inotify_event) char bufor[4096];
        for (ssize_t n; (n = read(obserwator, bufor, sizeof bufor)) > 0;) {
            for (char* p = bufor; p < bufor + n;
                 p += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(p)->len) {
                // Only renames onto the settings file name count.
                przeniesien += QByteArray(reinterpret_cast<inotify_event*>(p)->name) == "ustawienia.ini" ? 1 : 0;
            }
        }
        close(obserwator);
        QCOMPARE(przeniesien, 1);
        QCOMPARE(u.dni, QStringLiteral("7"));
        const QByteArray zapisany = czytajPlik(sciezka);
        // The foreign section survives the rewrite with all 20000 keys, and the missing defaults
        // are added beside it.
        QCOMPARE(nazwyKluczy(zapisany).filter(QStringLiteral("klucz")).size(), 20000);
        QVERIFY(zapisany.split('\n').contains("razy=3"));
    }

    // Each row writes one line and names the field to inspect with its expected text form. Only
    // exact "Tak" is true. Integers accept a 0x prefix (0x1F gives 31) and fall back to the
    // default 3 when the value is not a number. Dates accept d.M.yyyy with or without leading
    // zeros. An impossible date such as 31 April, another format, or garbage falls back to
    // 1900-01-01. Key names match regardless of case.
    void odczyt_wartosci_data() {
        QTest::addColumn<QByteArray>("wiersz");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("oczekiwana");
        QTest::newRow("przełącznik Tak") << QByteArray("SprStart=Tak") << "stSprStart"
                                         << "true";
        QTest::newRow("małe tak to wyłączone") << QByteArray("SprStart=tak") << "stSprStart"
                                               << "false";
        QTest::newRow("puste to wyłączone") << QByteArray("SprStart=") << "stSprStart"
                                            << "false";
        QTest::newRow("liczba dziesiętna") << QByteArray("razy=999") << "razy"
                                           << "999";
        QTest::newRow("liczba szesnastkowa") << QByteArray("razy=0x1F") << "razy"
                                             << "31";
        QTest::newRow("zero przyjęte") << QByteArray("razy=0") << "razy"
                                       << "0";
        QTest::newRow("nie liczba to domyślna") << QByteArray("razy=dużo") << "razy"
                                                << "3";
        QTest::newRow("data") << QByteArray("data_razy=05.03.2025") << "data_razy"
                              << "2025-03-05";
        QTest::newRow("data bez zer wiodących") << QByteArray("data_razy=5.3.2025") << "data_razy"
                                                << "2025-03-05";
        QTest::newRow("data z jednym zerem") << QByteArray("data_razy=05.3.2025") << "data_razy"
                                             << "2025-03-05";
        QTest::newRow("dzień spoza miesiąca") << QByteArray("data_razy=31.4.2025") << "data_razy"
                                              << "1900-01-01";
        QTest::newRow("data w innym formacie") << QByteArray("data_razy=2025-03-05") << "data_razy"
                                               << "1900-01-01";
        QTest::newRow("śmieci w dacie") << QByteArray("data_razy=xyz") << "data_razy"
                                        << "1900-01-01";
        QTest::newRow("tekst bez zmian") << QByteArray("dni=45") << "dni"
                                         << "45";
        QTest::newRow("nazwy bez wielkości liter") << QByteArray("SPRSTART=Nie") << "stSprStart"
                                                   << "false";
    }

    void odczyt_wartosci() {
        QFETCH(QByteArray, wiersz);
        QFETCH(QString, pole);
        QFETCH(QString, oczekiwana);
        QTemporaryDir katalog;
        const QString sciezka = katalog.filePath(QStringLiteral("ustawienia.ini"));
        // The header is written in lowercase to check that the section name is matched without
        // regard to case.
        zapiszPlik(sciezka, "[main]\n" + wiersz + "\n");
        Ustawienia u(sciezka);
        u.zapewnijIOdczytaj(Ustawienia::Grupa::OknoGlowne);
        // Each field is rendered to text so one table column can hold expectations of different
        // types. An unknown field name yields an empty string and fails the comparison.
        const QHash<QString, QString> pola = {
            {QStringLiteral("stSprStart"), u.stSprStart ? QStringLiteral("true") : QStringLiteral("false")},
            {QStringLiteral("razy"), QString::number(u.razy)},
            {QStringLiteral("data_razy"), u.data_razy.toString(Qt::ISODate)},
            {QStringLiteral("dni"), u.dni}};
        QCOMPARE(pola.value(pole), oczekiwana);
        // Zła wartość zostaje w pliku, dopóki klucz nie zostanie zapisany.
        QVERIFY(czytajPlik(sciezka).contains(wiersz.mid(wiersz.indexOf('='))));
        // Counting both spellings guards against defaults being written into a new [Main] section
        // beside the user's [main].
        QCOMPARE(czytajPlik(sciezka).count("[main]") + czytajPlik(sciezka).count("[Main]"), 1);
    }

    // The first Ustawienia lives in an inner scope, so the second one reads the file afresh. The
    // checks inside the scope read the file while the object still exists, proving ustaw writes at
    // once rather than on destruction.
    void zapis_trafia_na_dysk_od_razu_i_brakujacy_klucz_wraca() {
        QTemporaryDir katalog;
        const QString sciezka = katalog.filePath(QStringLiteral("ustawienia.ini"));
        {
            Ustawienia u(sciezka);
            u.zapewnijIOdczytaj(Ustawienia::Grupa::OknoGlowne);
            u.ustaw(&Ustawienia::stSprZmiana, false);
            u.ustaw(&Ustawienia::licznik, 2);
            u.ustaw(&Ustawienia::data_razy, QDate(2025, 3, 5));
            QVERIFY(czytajPlik(sciezka).contains("SprZmiana=Nie\n"));
            QVERIFY(czytajPlik(sciezka).contains("data_razy=05.03.2025\n"));
        }
        QByteArray plik = czytajPlik(sciezka);
        // Removing the licznik line simulates a key lost from the file. The next read must restore
        // it with default 0 while keeping the values changed earlier.
        plik.replace("licznik=2\n", "");
        zapiszPlik(sciezka, plik);

        Ustawienia u(sciezka);
        u.zapewnijIOdczytaj(Ustawienia::Grupa::OknoGlowne);
        QVERIFY(!u.stSprZmiana);
        QCOMPARE(u.licznik, 0);
        QCOMPARE(u.data_razy, QDate(2025, 3, 5));
        QVERIFY(czytajPlik(sciezka).contains("licznik=0\n"));
        // Only the settings file remains, so the atomic writes left no temporary file beside it.
        QCOMPARE(QDir(katalog.path()).entryList(QDir::Files), QStringList{QStringLiteral("ustawienia.ini")});
    }

    // Istniejący plik, którego nie da się przeczytać w całości: błąd zgłoszony, a ani start
    // (brakujące klucze), ani zmiany w trakcie nie nadpisują wartości użytkownika.
    void nieprzeczytany_plik_nie_jest_nadpisywany_data() {
        // Two ways to get a file that exists but cannot be fully read. With no read permission,
        // razy falls back to the default 3. With a NUL byte after razy=7, the value before the NUL
        // is still read as 7. The length 35 is passed explicitly so the literal is not cut at the
        // NUL.
        QTest::addColumn<QByteArray>("zawartosc");
        QTest::addColumn<bool>("bezPrawaOdczytu");
        QTest::addColumn<int>("razyOdczytane");
        QTest::newRow("bez prawa odczytu") << QByteArray("[Main]\nrazy=7\ndni=30\n") << true << 3;
        QTest::newRow("bajt zerowy w środku")
            << QByteArray("[Main]\nrazy=7\n\0dni=30\nSprStart=Nie\n", 35) << false << 7;
    }
    void nieprzeczytany_plik_nie_jest_nadpisywany() {
        QFETCH(QByteArray, zawartosc);
        QFETCH(bool, bezPrawaOdczytu);
        QFETCH(int, razyOdczytane);
        QTemporaryDir katalog;
        const QString sciezka = katalog.filePath(QStringLiteral("ustawienia.ini"));
        zapiszPlik(sciezka, zawartosc);
        std::unique_ptr<Ustawienia> u;
        if (bezPrawaOdczytu) {
            // Clearing every permission bit makes opening fail for a non-root user.
            QVERIFY(QFile::setPermissions(sciezka, QFileDevice::Permissions{}));
            // Folder przechodni dla każdego: plik widać, tylko przeczytać się go nie da.
            QVERIFY(QFile::setPermissions(katalog.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                              QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                                              QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                              QFileDevice::ExeOther));
            // Administrator czyta każdy plik: odczyt idzie jako zwykły użytkownik.
            const JakoZwyklyUzytkownik zwykly;
            // The read error must already be recorded by the constructor, since bladOdczytu is
            // checked right after, with root rights restored.
            u = std::make_unique<Ustawienia>(sciezka);
        } else {
            u = std::make_unique<Ustawienia>(sciezka);
        }
        QVERIFY(u->INI.bladOdczytu().has_value());
        QVERIFY(u->INI.bladOdczytu()->contains(sciezka));

        u->zapewnijIOdczytaj(Ustawienia::Grupa::OknoGlowne);
        QCOMPARE(u->razy, razyOdczytane);
        // After a failed read, ustaw keeps the new value in memory, yet the file checked below
        // must still hold the original bytes.
        u->ustaw(&Ustawienia::razy, 5);
        QCOMPARE(u->razy, 5); // ten przebieg pracuje dalej na wartości z pamięci

        // Read rights are restored only so the test can compare the bytes. No other file may
        // appear in the folder.
        QFile::setPermissions(sciezka, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(czytajPlik(sciezka), zawartosc);
        QCOMPARE(QDir(katalog.path()).entryList(QDir::Files), QStringList{QStringLiteral("ustawienia.ini")});
    }

    void odmowa_zapisu_zglasza_sciezke_i_nie_zmienia_pola() {
        QTemporaryDir katalog;
        // Folder w miejscu pliku: system odmawia zapisu nawet administratorowi.
        const QString sciezka = katalog.filePath(QStringLiteral("ustawienia.ini"));
        QVERIFY(QDir().mkdir(sciezka));
        Ustawienia u(sciezka);
        // ustaw must throw Blad whose text is the fixed English message followed by the path.
        try {
            u.ustaw(&Ustawienia::razy, 5);
            QFAIL("zapis się udał");
        } catch (const Blad& b) {
            QCOMPARE(b.tekst(), QStringLiteral("Unable to write to ") + sciezka);
        }
        // The failed write leaves the field at its default 3. The file holds no razy key, which is
        // read here with -1 as the fallback to tell absence apart.
        QCOMPARE(u.razy, 3);
        QCOMPARE(u.INI.czytajLiczbe(Ustawienia::SEKCJA, QStringLiteral("razy"), -1), -1);
    }
};

QTEST_GUILESS_MAIN(TestUstawienia)
#include "tst_ustawienia.moc"
