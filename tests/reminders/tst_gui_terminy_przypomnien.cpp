/*
 * Tests when timed reminders and "Przypomnij później" (remind later) bring the reminder window
 * back, driven by a test clock instead of real time. Uklad holds the database environment, the
 * error strings collected through straznikZapisujacy and a Przypomnienia instance; its constructor
 * sets the clock and then calls uruchom, which behaves like a program start. Helper o sets the
 * clock, runs one tick through obsluzTakt and calls czekajNaPrace before the test asserts.
 * Assertions read the window's table, title and visibility, the stored daily counter, the odlozone
 * table and the "budzik" timer. One data-driven test checks only the pure calculation
 * Odkladanie::kiedy.
 */
#include "Kontrolki.h"
#include "SrodowiskoBazy.h"
#include "StraznikZapisujacy.h"
#include "reminders/Odkladanie.h"
#include "reminders/Powody.h"
#include "reminders/okna/Przypomnienia.h"

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>

// Registering the enum as a metatype is what lets chwilaOdlozenia_data use Odkladanie::Wybor as a
// QTest column and chwilaOdlozenia read it with QFETCH.
Q_DECLARE_METATYPE(Odkladanie::Wybor)

// Zdarzenie z godziną przychodzi o niej, raz; "Przypomnij później" wraca o wybranej chwili,
// także po ponownym starcie; oba ponad dzienny limit i bez ruszania licznika dnia.
class TestTerminyPrzypomnien : public QObject {
    Q_OBJECT

    struct Uklad {
        // The environment owns the store (magazyn) and the settable clock (zegar) that every step
        // below reads.
        SrodowiskoBazy s;
        // Receives the texts passed to straznikZapisujacy; each test that ends with
        // bledy.isEmpty() requires that no such text was produced.
        QStringList bledy;
        // Replaced on every uruchom, so a restart drops all in-memory state and must rebuild it
        // from what the store kept.
        std::unique_ptr<Przypomnienia> p;

        // The clock is set before uruchom so that the first zaplanujTerminy plans from the given
        // moment, not from real time.
        explicit Uklad(const QString& teraz) {
            s.zegar.ustaw(chwila(teraz));
            uruchom();
        }
        // Jak start programu: nowe przypomnienia, budzik nastawiony po dokończeniu startu.
        void uruchom() {
            // make_unique builds the new instance before the assignment destroys the old one, so
            // for a moment both exist on the same store.
            p = std::make_unique<Przypomnienia>(
                s.magazyn, FolderTestowy::folderProgramuZBudowy() + QStringLiteral("/icons/lupa.png"),
                straznikZapisujacy(bledy), KomunikatRoku{});
            // Arms the "budzik" timer right after construction, as the program does once startup
            // finishes; tests later inspect that timer by name.
            p->zaplanujTerminy();
            czekajNaPrace(s.magazyn);
        }
        // Inserts a one-day "Przypomnienie" with a text hour and returns the row id that
        // wstawWiersz gives back.
        qint64 zGodzina(const QString& opis, const QString& data, const QString& godzina) {
            Zdarzenie z = Zdarzenie::wDniu(opis, QStringLiteral("Przypomnienie"), QDate::fromString(data, Qt::ISODate));
            z.godzina = godzina;
            return wstawWiersz(s.magazyn.zapytania, z);
        }
        // Takt co 10 s o podanej chwili zegara programu.
        void o(const QString& teraz) {
            // Ticks are called directly after moving the clock, so a test can jump hours in one
            // step without waiting for any real timer.
            s.zegar.ustaw(chwila(teraz));
            p->obsluzTakt();
            czekajNaPrace(s.magazyn);
        }
        // komunikatZbudowany is checked first, so asking about visibility never depends on a
        // window that was never built.
        bool widac() const { return p->komunikatZbudowany() && p->komunikat().isVisible(); }
        QStringList opisy() {
            QStringList wynik;
            const auto* siatka = kontrolka<QTableWidget>(&p->komunikat(), QStringLiteral("Przypomnienia"));
            // Reading starts at row 1 and takes column 1, so the result holds only the
            // descriptions, in table order.
            for (int w = 1; w < siatka->rowCount(); ++w) {
                wynik << siatka->item(w, 1)->text();
            }
            return wynik;
        }
        QString tytul() { return p->komunikat().windowTitle(); }
        int licznik() const { return s.magazyn.ustawienia->licznik; }
        // Picks the snooze option by its exact menu text; the texts must match those in the
        // button's menu.
        void odloz(const QString& wybor) {
            auto* przycisk = kontrolka<QPushButton>(&p->komunikat(), QStringLiteral("Przypomnij później"));
            // QVERIFY inside this helper only returns from odloz; the calling test goes on after a
            // failure is recorded.
            QVERIFY(przycisk && przycisk->menu());
            for (QAction* a : przycisk->menu()->actions()) {
                if (a->text() == wybor) {
                    // trigger runs synchronously; for "o godzinie…" it opens a modal dialog, which
                    // is why oWybranejGodzinie queues its handler before calling odloz.
                    a->trigger();
                    czekajNaPrace(s.magazyn);
                    return;
                }
            }
            // Reached only when no menu entry matched; like QVERIFY above, it returns only from
            // this helper.
            QFAIL("brak pozycji menu");
        }
    };

private slots:
    // Fixes the local zone so the 2027-03-28 rows fall on a real spring-forward day, whatever the
    // machine's own settings are.
    void initTestCase() { qputenv("TZ", "Europe/Warsaw"); }

    // From 23:45:30 on 15 June: ten minutes gives 23:55:30, an hour crosses midnight to 00:45:30,
    // 23:50 is still ahead today, and 23:45:00 has already passed, so it moves to the next day.
    void chwilaOdlozenia_data() {
        QTest::addColumn<Odkladanie::Wybor>("wybor");
        QTest::addColumn<QTime>("godzina");
        QTest::addColumn<QDateTime>("kiedy");
        QTest::newRow("za 10 minut") << Odkladanie::Wybor::Za10Minut << QTime() << chwila("2025-06-15 23:55:30");
        QTest::newRow("za godzinę") << Odkladanie::Wybor::ZaGodzine << QTime() << chwila("2025-06-16 00:45:30");
        QTest::newRow("jutro o 9:00") << Odkladanie::Wybor::JutroO9 << QTime() << chwila("2025-06-16 09:00:00");
        QTest::newRow("o godzinie: dziś")
            << Odkladanie::Wybor::OGodzinie << QTime(23, 50) << chwila("2025-06-15 23:50:00");
        QTest::newRow("o godzinie: minęła, jutro")
            << Odkladanie::Wybor::OGodzinie << QTime(23, 45) << chwila("2025-06-16 23:45:00");
        // Jutro zmiana czasu: 02:30 tego dnia nie ma, przypomnienie wraca godzinę po 01:30, o 03:30.
        QTest::newRow("o godzinie, której jutro nie ma")
            << Odkladanie::Wybor::OGodzinie << QTime(2, 30) << chwila("2027-03-28 03:30:00");
    }
    void chwilaOdlozenia() {
        QFETCH(Odkladanie::Wybor, wybor);
        QFETCH(QTime, godzina);
        QFETCH(QDateTime, kiedy);
        // The daylight-saving row starts on the evening before 28 March 2027 so that "tomorrow" is
        // the day with the gap; every other row shares the 2025 moment.
        const QDateTime teraz =
            kiedy.date() == QDate(2027, 3, 28) ? chwila("2027-03-27 23:45:30") : chwila("2025-06-15 23:45:30");
        QCOMPARE(Odkladanie::kiedy(teraz, wybor, godzina), kiedy);
    }

    // Program działa od południa: zdarzenie o 18:30 przychodzi o 18:30, raz, także przy wyczerpanym limicie.
    void oGodzinieZdarzenia() {
        Uklad u(QStringLiteral("2025-06-15 12:00:00"));
        u.zGodzina(QStringLiteral("Odebrać paczkę"), QStringLiteral("2025-06-15"), QStringLiteral("18:30"));
        // A timed event on the next day must not be chosen over the one later today.
        u.zGodzina(QStringLiteral("Jutro z godziną"), QStringLiteral("2025-06-16"), QStringLiteral("08:00"));
        u.p->zaplanujTerminy();
        QVERIFY(u.s.czekajNaPrace());
        QCOMPARE(u.p->nastepnyTermin(), std::optional<QDateTime>(chwila("2025-06-15 18:30:00")));
        // Budzik, nie odpytywanie: nastawiony na 6,5 godziny.
        const auto* budzik = u.p->findChild<QTimer*>(QStringLiteral("budzik"));
        QVERIFY(budzik && budzik->isActive());
        // From 12:00 to 18:30 is 6.5 h = 23,400,000 ms; a 5 s tolerance absorbs the time the test
        // itself takes.
        QVERIFY(qAbs(budzik->remainingTime() - 6.5 * 3600 * 1000) < 5000);
        // With the daily limit at 0, the event must still appear and the counter must stay at 0.
        u.s.magazyn.ustawienia->ustaw(&Ustawienia::razy, 0);
        // One tick, 10 s, before the hour: the window must still be hidden.
        u.o(QStringLiteral("2025-06-15 18:29:50"));
        QVERIFY(!u.widac());
        u.o(QStringLiteral("2025-06-15 18:30:00"));
        QVERIFY(u.widac());
        QCOMPARE(u.opisy(), QStringList{"Odebrać paczkę"});
        QVERIFY2(u.tytul().contains(QStringLiteral(" - o 18:30")), qPrintable(u.tytul()));
        QCOMPARE(u.licznik(), 0);
        // Raz: zamknięte nie wraca tego samego dnia, także po ponownym starcie.
        u.p->komunikat().hide();
        u.uruchom();
        u.o(QStringLiteral("2025-06-15 18:45:00"));
        QVERIFY(!u.widac());
        // After the event has been shown, any next alarm must fall on a later day.
        QVERIFY(!u.p->nastepnyTermin() || u.p->nastepnyTermin()->date() > QDate(2025, 6, 15));
        QVERIFY(u.bledy.isEmpty());
    }

    // W dniu wiosennej zmiany czasu 02:30 nie istnieje: zdarzenie przychodzi o 03:30 (godzina przesunięta
    // o lukę, jak w innych kalendarzach) i z tą godziną w tytule i w wierszu okna.
    void godzinaZLukiZmianyCzasu() {
        Uklad u(QStringLiteral("2027-03-28 00:30:00"));
        // On this day 02:30 does not exist in the zone set by initTestCase, because clocks jump
        // from 02:00 to 03:00.
        u.zGodzina(QStringLiteral("Leki nocne"), QStringLiteral("2027-03-28"), QStringLiteral("02:30"));
        u.p->zaplanujTerminy();
        QVERIFY(u.s.czekajNaPrace());
        QCOMPARE(u.p->nastepnyTermin(), std::optional<QDateTime>(chwila("2027-03-28 03:30:00")));
        // 01:59:50 is the last tick before the gap and 03:29:50 the last one before the shifted
        // hour; neither may show the window.
        u.o(QStringLiteral("2027-03-28 01:59:50"));
        QVERIFY(!u.widac());
        u.o(QStringLiteral("2027-03-28 03:29:50"));
        QVERIFY(!u.widac());
        u.o(QStringLiteral("2027-03-28 03:30:00"));
        QVERIFY(u.widac());
        QCOMPARE(u.opisy(), QStringList{"Leki nocne"});
        QVERIFY2(u.tytul().contains(QStringLiteral(" - o 03:30")), qPrintable(u.tytul()));
        const auto* siatka = kontrolka<QTableWidget>(&u.p->komunikat(), QStringLiteral("Przypomnienia"));
        QStringList wiersz;
        // Every column of the first data row is collected, with missing cells as empty text, so
        // the check does not depend on which column holds the hour.
        for (int k = 0; k < siatka->columnCount(); ++k) {
            wiersz << (siatka->item(1, k) ? siatka->item(1, k)->text() : QString());
        }
        QVERIFY2(wiersz.contains(QStringLiteral("03:30")) && !wiersz.contains(QStringLiteral("02:30")),
                 qPrintable(wiersz.join(u'|')));
        QVERIFY(u.bledy.isEmpty());
    }

    // Po północy budzik nastawia się na zdarzenia z godziną nowego dnia.
    void nowyDzien() {
        Uklad u(QStringLiteral("2025-06-15 23:59:50"));
        u.zGodzina(QStringLiteral("Leki"), QStringLiteral("2025-06-16"), QStringLiteral("00:05"));
        u.p->zaplanujTerminy();
        QVERIFY(u.s.czekajNaPrace());
        // At 23:59:50 the event just after midnight is not armed yet; only the tick at 00:00 below
        // arms it.
        QVERIFY(!u.p->nastepnyTermin());
        u.o(QStringLiteral("2025-06-16 00:00:00"));
        QCOMPARE(u.p->nastepnyTermin(), std::optional<QDateTime>(chwila("2025-06-16 00:05:00")));
        u.o(QStringLiteral("2025-06-16 00:05:00"));
        QVERIFY(u.widac());
        QCOMPARE(u.opisy(), QStringList{"Leki"});
    }

    // Późny start albo wznowienie po godzinie zdarzenia: przychodzi od razu, z jego godziną w tytule.
    void poGodzinieNiepokazane() {
        Uklad u(QStringLiteral("2025-06-15 08:00:00"));
        // Inserted after construction, so the planning done at startup does not know about it yet.
        u.zGodzina(QStringLiteral("Dentysta"), QStringLiteral("2025-06-15"), QStringLiteral("10:15"));
        // The clock passes 10:15 with no tick, like a late start; the restart alone must show the
        // missed event.
        u.s.zegar.ustaw(chwila(QStringLiteral("2025-06-15 14:00:00")));
        u.uruchom();
        // QTRY_VERIFY keeps processing events until the window appears, because this display is
        // not finished when uruchom returns.
        QTRY_VERIFY(u.widac());
        QCOMPARE(u.opisy(), QStringList{"Dentysta"});
        QVERIFY(u.tytul().contains(QStringLiteral(" - o 10:15")));
    }

    // "Przypomnij później" chowa okno i wraca o wybranej chwili, także po ponownym starcie, po uśpieniu
    // przez tę chwilę i przez północ, ponad limit dnia, bez zmiany licznika; skasowane zdarzenia nie wracają.
    void odlozoneWraca_data() {
        QTest::addColumn<QString>("wybor");
        QTest::addColumn<QString>("kiedy");
        QTest::addColumn<QString>("przebieg"); // "takt", "restart", "wznowienie", "skasowane"
        QTest::addColumn<QString>("przed");    // ostatni takt przed chwilą odłożenia
        QTest::addColumn<QString>("po");       // chwila, o której okno już jest
        // The ISO form is what the odlozone table stores; przed is one 10 s tick before that
        // moment.
        const QString zaDziesiec = QStringLiteral("za 10 minut");
        const QString kiedy = QStringLiteral("2025-06-15T12:10:00");
        const QString przed = QStringLiteral("2025-06-15 12:09:50");
        const QString po = QStringLiteral("2025-06-15 12:10:00");
        QTest::newRow("w tym samym przebiegu") << zaDziesiec << kiedy << "takt" << przed << po;
        QTest::newRow("po ponownym starcie") << zaDziesiec << kiedy << "restart" << przed << po;
        QTest::newRow("po uśpieniu przez tę chwilę")
            << zaDziesiec << kiedy << "wznowienie" << przed << QStringLiteral("2025-06-15 12:40:00");
        QTest::newRow("jutro, przez północ")
            << QStringLiteral("jutro o 9:00") << QStringLiteral("2025-06-16T09:00:00") << "takt"
            << QStringLiteral("2025-06-16 08:59:50") << QStringLiteral("2025-06-16 09:00:00");
        QTest::newRow("zdarzenie skasowane") << zaDziesiec << kiedy << "skasowane" << przed << po;
    }
    void odlozoneWraca() {
        QFETCH(QString, wybor);
        QFETCH(QString, kiedy);
        QFETCH(QString, przebieg);
        QFETCH(QString, przed);
        QFETCH(QString, po);
        const bool skasowane = przebieg == QStringLiteral("skasowane");
        Uklad u(QStringLiteral("2025-06-15 12:00:00"));
        // Ala's birthday is the next day, so the check at noon has something to show.
        u.s.dodaj(QStringLiteral("Ala"), QStringLiteral("1990-06-16"), QStringLiteral("Urodziny"));
        // With a limit of 1, the ZMIANA_DNIA check uses the only slot and the GODZINY_UZYTKOWNIKA
        // check that follows goes over the limit.
        u.s.magazyn.ustawienia->ustaw(&Ustawienia::razy, 1);
        u.p->sprawdz(Powody::ZMIANA_DNIA);
        QVERIFY(u.s.czekajNaPrace());
        QVERIFY(u.widac());
        QCOMPARE(u.licznik(), 1);
        const QStringList pokazane = u.opisy();
        QVERIFY(pokazane.contains(QStringLiteral("Ala")));
        // Kept before snoozing so that the "skasowane" row can delete exactly the events that were
        // shown.
        const QList<qint64> zdarzenia = u.p->komunikat().pokazaneZdarzenia();
        u.odloz(wybor);
        QVERIFY(!u.widac());
        QCOMPARE(u.s.kolumna(QStringLiteral("SELECT kiedy FROM odlozone")), QStringList{kiedy});
        // Kolejne automatyczne sprawdzenie jest już ponad limit: nic.
        u.p->sprawdz(Powody::GODZINY_UZYTKOWNIKA);
        QVERIFY(u.s.czekajNaPrace());
        QVERIFY(!u.widac());
        QCOMPARE(u.licznik(), 2);
        if (przebieg == QStringLiteral("restart")) {
            // Restarting after the counter has reached 2 means the snooze must be restored from
            // the odlozone table.
            u.uruchom();
        }
        if (skasowane) {
            for (const qint64 id : zdarzenia) {
                // Removing the rows before the snooze moment means the snooze must find nothing to
                // show.
                u.s.magazyn.zapytania.wykonaj(QStringLiteral("DELETE FROM lumo WHERE id=%1").arg(id));
            }
        }
        if (przebieg == QStringLiteral("wznowienie")) {
            // Uśpiony program nie dostaje taktów; po wznowieniu budzik nastawia się na nowo.
            u.s.zegar.ustaw(chwila(po));
            // No tick arrives during sleep; re-planning at the new clock time stands for the
            // program being woken.
            u.p->zaplanujTerminy();
            QVERIFY(u.s.czekajNaPrace());
            QTRY_VERIFY(u.widac());
        } else {
            u.o(przed);
            QVERIFY(!u.widac());
            u.o(po);
            // With the events deleted the window stays hidden; in every other row it must appear.
            QCOMPARE(u.widac(), !skasowane);
        }
        if (!skasowane) {
            QCOMPARE(u.opisy(), pokazane);
            QVERIFY(u.tytul().contains(Powody::ODLOZONE));
        }
        // The return of a snooze neither counts against the limit nor changes the counter, and the
        // snooze row is gone in every case, including deletion.
        QCOMPARE(u.licznik(), 2);
        QVERIFY(u.s.kolumna(QStringLiteral("SELECT kiedy FROM odlozone")).isEmpty());
        QVERIFY(u.bledy.isEmpty());
    }

    // Odłożone na chwilę wcześniejszą niż dzisiejsze zdarzenie z godziną: budzik na chwilę odłożenia
    // (nie na godzinę zdarzenia), wtedy wraca, a potem budzik czeka na godzinę zdarzenia.
    void odlozonePrzedZdarzeniemZGodzina() {
        Uklad u(QStringLiteral("2025-06-15 12:00:00"));
        u.zGodzina(QStringLiteral("Odebrać paczkę"), QStringLiteral("2025-06-15"), QStringLiteral("18:30"));
        u.s.dodaj(QStringLiteral("Ala"), QStringLiteral("1990-06-16"), QStringLiteral("Urodziny"));
        // A check on demand shows both Ala and the timed event's day state, so there is a window
        // to snooze.
        u.p->sprawdzNaZadanie();
        QVERIFY(u.s.czekajNaPrace());
        QVERIFY(u.widac());
        u.odloz(QStringLiteral("za 10 minut"));
        QVERIFY(!u.widac());
        // 12:10 is earlier than the 18:30 event, so the alarm must target the snooze.
        QCOMPARE(u.p->nastepnyTermin(), std::optional<QDateTime>(chwila("2025-06-15 12:10:00")));
        const auto* budzik = u.p->findChild<QTimer*>(QStringLiteral("budzik"));
        QVERIFY(budzik && budzik->isActive());
        // Ten minutes is 600,000 ms; the message shows the actual remaining time if the check
        // fails.
        QVERIFY2(qAbs(budzik->remainingTime() - 10 * 60 * 1000) < 5000,
                 qPrintable(QString::number(budzik->remainingTime())));
        u.o(QStringLiteral("2025-06-15 12:10:00"));
        QVERIFY(u.widac());
        QVERIFY(u.opisy().contains(QStringLiteral("Ala")));
        QVERIFY(u.tytul().contains(Powody::ODLOZONE));
        // Once the snooze has fired, the alarm moves back to the 18:30 event.
        QCOMPARE(u.p->nastepnyTermin(), std::optional<QDateTime>(chwila("2025-06-15 18:30:00")));
        QVERIFY(u.bledy.isEmpty());
    }

    // "o godzinie…": godzina wpisana w okienku, dziś albo jutro.
    void oWybranejGodzinie() {
        Uklad u(QStringLiteral("2025-06-15 12:00:00"));
        u.s.dodaj(QStringLiteral("Ala"), QStringLiteral("1990-06-16"), QStringLiteral("Urodziny"));
        u.p->sprawdzNaZadanie();
        QVERIFY(u.s.czekajNaPrace());
        // Queued before odloz because triggering the action opens a modal dialog with its own
        // event loop; this lambda runs inside that loop, sets 20:15 and presses Return to accept.
        // QVERIFY here returns only from the lambda.
        QTimer::singleShot(0, this, [] {
            QWidget* okno = QApplication::activeModalWidget();
            QVERIFY(okno);
            auto* godzina = kontrolka<QTimeEdit>(okno, QStringLiteral("Przypomnij o godzinie"));
            QVERIFY(godzina);
            godzina->setTime(QTime(20, 15));
            QTest::keyClick(okno, Qt::Key_Return);
        });
        u.odloz(QStringLiteral("o godzinie…"));
        // 20:15 is later than the 12:00 clock, so the chosen moment is on the same day.
        QCOMPARE(u.s.kolumna(QStringLiteral("SELECT kiedy FROM odlozone")), QStringList{"2025-06-15T20:15:00"});
        QCOMPARE(u.p->nastepnyTermin(), std::optional<QDateTime>(chwila("2025-06-15 20:15:00")));
    }
};

// QTEST_MAIN creates the QApplication that the widgets and the modal dialog need.
QTEST_MAIN(TestTerminyPrzypomnien)
#include "tst_gui_terminy_przypomnien.moc"
