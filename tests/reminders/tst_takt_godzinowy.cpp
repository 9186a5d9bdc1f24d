/*
 * Drives a TaktGodzinowy with a fake clock, ticking every 10 seconds, and checks which hourly
 * actions it fires; it then checks that EdytorGodzin moves hours between the selected and offered
 * lists and writes both files. Przebieg owns the environment, records each callback as a string in
 * zdarzenia and advances the clock, and each tick test compares that recorded sequence. The editor
 * tests read the data files back byte by byte. In the interrupted case they build a new Magazyn
 * from the same paths to see what survives a restart.
 */
#include "SrodowiskoBazy.h"
#include "core/Blad.h"
#include "reminders/EdytorGodzin.h"
#include "reminders/Powody.h"
#include "reminders/TaktGodzinowy.h"

#include <QTest>

// Tyknięcia co 10 sekund przez symulowaną dobę i edytor godzin sprawdzeń.
class TestTaktGodzinowy : public QObject {
    Q_OBJECT

    struct Przebieg {
        SrodowiskoBazy s;
        QStringList zdarzenia;
        std::unique_ptr<TaktGodzinowy> takt;

        // The five callbacks capture this, so events land in this object's list. The hour list is
        // the magazyn's own entries, set just above, so godziny must be in place before the tick
        // is built.
        explicit Przebieg(const QString& start, const QStringList& godziny = {}) {
            s.zegar.ustaw(chwila(start));
            s.magazyn.wybraneGodziny.wpisy = godziny;
            takt = std::make_unique<TaktGodzinowy>(
                s.zegar, *s.magazyn.ustawienia, s.magazyn.wybraneGodziny.wpisy,
                TaktGodzinowy::Dzialania{
                    [this] { zdarzenia.append(QStringLiteral("czyść")); },
                    [this](int g) { zdarzenia.append(QStringLiteral("kurant %1").arg(g)); },
                    [this] { zdarzenia.append(QStringLiteral("czarny")); },
                    [this](const QString& powod) { zdarzenia.append(QStringLiteral("sprawdź") + powod); },
                    [this] { zdarzenia.append(QStringLiteral("m_zamykanie")); }});
        }
        // Tyka co 10 s od chwili startu do konca (włącznie).
        void tykaj(const QString& koniec) {
            // Starts at the current clock time, so a second call continues from wherever the clock
            // was left or set. The end is inclusive: 11:50:00 to 11:59:50 gives 60 ticks.
            for (QDateTime t = s.zegar.teraz(); t <= chwila(koniec); t = t.addSecs(10)) {
                s.zegar.ustaw(t);
                takt->obsluzTakt();
            }
        }
    };

private slots:
    // Hour 8, already running at 08:00:05, yields nothing. Hour 9 is seen at 09:00:05, :15 and :25
    // but yields a single czyść, kurant, czarny, m_zamykanie sequence.
    void godzina_startu_jest_obsluzona_a_nastepna_tylko_raz() {
        Przebieg p(QStringLiteral("2025-06-15 08:00:05"));
        p.tykaj(QStringLiteral("2025-06-15 09:00:30"));
        QCOMPARE(p.zdarzenia, (QStringList{QStringLiteral("czyść"), QStringLiteral("kurant 9"),
                                           QStringLiteral("czarny"), QStringLiteral("m_zamykanie")}));
    }

    void doba_z_polnoca_i_godzinami_uzytkownika() {
        Przebieg p(QStringLiteral("2025-06-14 23:30:00"),
                   {QStringLiteral("00:00"), QStringLiteral("08:00"), QStringLiteral("16:00")});
        // These settings change after the tick is built, yet no czarny is expected, so the test
        // relies on the tick reading them through its reference when an hour is handled.
        p.s.magazyn.ustawienia->ustaw(&Ustawienia::ekran_co_godzine, false);
        p.s.magazyn.ustawienia->ustaw(&Ustawienia::dzwiek_co_godzine, false);
        p.tykaj(QStringLiteral("2025-06-15 23:59:59"));
        QStringList sprawdzenia;
        for (const QString& z : std::as_const(p.zdarzenia)) {
            if (z.startsWith(QStringLiteral("sprawdź"))) {
                sprawdzenia.append(z);
            }
        }
        // At midnight both reasons fire, with the day change first; 08:00 and 16:00 then add one
        // user-hours check each. 23:00 on the start day is the start hour and adds nothing.
        const QString zmiana = QStringLiteral("sprawdź") + Powody::ZMIANA_DNIA;
        const QString godziny = QStringLiteral("sprawdź") + Powody::GODZINY_UZYTKOWNIKA;
        QCOMPARE(sprawdzenia, (QStringList{zmiana, godziny, godziny, godziny}));
        // 24 obsłużone godziny, w każdej m_zamykanie, choć czarnego ekranu nie było.
        QCOMPARE(p.zdarzenia.count(QStringLiteral("m_zamykanie")), 24);
        QCOMPARE(p.zdarzenia.count(QStringLiteral("czarny")), 0);
    }

    void bez_nadrabiania_po_uspieniu() {
        Przebieg p(QStringLiteral("2025-06-15 11:50:00"), {QStringLiteral("12:00")});
        p.tykaj(QStringLiteral("2025-06-15 11:59:50"));
        // Jumps the clock past 12:00, as after sleep. The hour first seen five minutes late yields
        // no events at all, not even czyść or m_zamykanie, and the selected 12:00 check is not
        // caught up.
        p.s.zegar.ustaw(chwila(QStringLiteral("2025-06-15 12:05:00")));
        p.tykaj(QStringLiteral("2025-06-15 12:59:50"));
        QVERIFY(p.zdarzenia.isEmpty());
    }

    void edytor_przenosi_godzine_i_zapisuje_oba_pliki() {
        SrodowiskoBazy s;
        const QString plikW = s.folder.sciezki().dane(QStringLiteral("list_godz.dan"));
        const QString plikO = s.folder.sciezki().dane(QStringLiteral("combo_godz.dan"));
        EdytorGodzin edytor(s.magazyn.wybraneGodziny, s.magazyn.oferowaneGodziny, plikW, plikO);
        edytor.dodaj(QStringLiteral("13:00"));
        edytor.dodaj(QStringLiteral("01:00"));
        // Selected hours come back sorted whatever the order they were added in. The file has CRLF
        // after every entry, including the last.
        QCOMPARE(edytor.wybrane(), (QStringList{QStringLiteral("01:00"), QStringLiteral("13:00")}));
        QCOMPARE(czytajPlik(plikW), QByteArray("01:00\r\n13:00\r\n"));
        // Each added hour leaves the offered list, which holds 21 entries after these two moves.
        QCOMPARE(edytor.oferowane().size(), 21);
        QVERIFY(!czytajPlik(plikO).contains("13:00"));

        edytor.usun(QStringLiteral("01:00"));
        edytor.usun(QString()); // nic nie zaznaczono: bez zmian
        QCOMPARE(czytajPlik(plikW), QByteArray("13:00\r\n"));
        // A removed hour returns to the offered list in order, here at its head. The file read
        // back through PlikListy must equal the editor's list.
        QCOMPARE(edytor.oferowane().first(), QStringLiteral("01:00"));
        QVERIFY(czytajPlik(plikO).startsWith("01:00\r\n02:00\r\n"));
        QCOMPARE(PlikListy::wczytaj(plikO).wpisy, edytor.oferowane());
    }

    // Ruch godziny przerwany między zapisami obu plików: po ponownym starcie godzina jest w dokładnie
    // jednej liście, nie zginęła. Zapis listy oferowanych zawodzi (dowiązanie do nieistniejącego folderu),
    // a po próbie plik ma treść sprzed ruchu.
    void przerwany_ruch_godziny_jej_nie_gubi_data() {
        // Each row moves 01:00 in one direction. The false row first moves it to the selected
        // list, so that removing it has something to return.
        QTest::addColumn<bool>("dodanie");
        QTest::newRow("dodanie do wybranych") << true;
        QTest::newRow("oddanie do oferowanych") << false;
    }
    void przerwany_ruch_godziny_jej_nie_gubi() {
        QFETCH(bool, dodanie);
        SrodowiskoBazy s;
        const Sciezki& sciezki = s.folder.sciezki();
        const QString plikO = sciezki.dane(QStringLiteral("combo_godz.dan"));
        // Taken before any move, while 01:00 is still offered; it is the sorted reference for the
        // final comparison.
        const QStringList wszystkie = s.magazyn.oferowaneGodziny.wpisy;
        EdytorGodzin edytor(s.magazyn.wybraneGodziny, s.magazyn.oferowaneGodziny,
                            sciezki.dane(QStringLiteral("list_godz.dan")), plikO);
        const QString godzina = QStringLiteral("01:00");
        if (!dodanie) {
            edytor.dodaj(godzina);
        }
        // The offered file's pre-move content is kept so it can replace the failed write, as if
        // the process stopped between the two writes.
        const QByteArray przed = czytajPlik(plikO);
        QVERIFY(QFile::remove(plikO));
        // A link to a path inside a missing folder makes writing the offered file fail, so the
        // move must throw Blad.
        QVERIFY(QFile::link(sciezki.dane(QStringLiteral("brak/combo_godz.dan")), plikO));
        QVERIFY_THROWS_EXCEPTION(Blad, dodanie ? edytor.dodaj(godzina) : edytor.usun(godzina));
        QVERIFY(QFile::remove(plikO));
        zapiszPlik(plikO, przed);
        // A fresh Magazyn loaded from the same paths models the next start. In both rows 01:00
        // must end in the selected list, and both lists together, sorted, must equal the original
        // offered list, so the hour neither vanishes nor appears twice.
        Magazyn poStarcie(sciezki, s.zegar);
        poStarcie.uruchom();
        QCOMPARE(poStarcie.wybraneGodziny.wpisy, QStringList{godzina});
        QStringList razem = poStarcie.wybraneGodziny.wpisy + poStarcie.oferowaneGodziny.wpisy;
        razem.sort();
        QCOMPARE(razem, wszystkie);
    }
};

// Generates main with a non-GUI application object, which is enough for tests that use no widgets.
QTEST_GUILESS_MAIN(TestTaktGodzinowy)
#include "tst_takt_godzinowy.moc"
