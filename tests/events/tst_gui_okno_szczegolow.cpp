/*
 * Exercises the event details window and the delete flow, with answers to message boxes queued in
 * advance. Each slot builds a Stanowisko, which owns a window bound to the fixture's context,
 * fixes the clock at 1 March 2025 10:00 and offers helpers to add events, look up seeded rows by
 * description, and read labels, row visibility and the kind badge by object name. Tests call
 * pokaz(id) to fill the window, then check texts, accessible strings, heights and pixels.
 * Recurring events need Cykle::rozpiszOdDzis before pokaz so that upcoming series rows exist.
 * Deletion tests drive Usuwanie directly and read the messages the fixture recorded.
 */
#include "Kontrolki.h"
#include "OknoTestowe.h"
#include "events/Cykle.h"
#include "events/OpisZdarzenia.h"
#include "events/okna/OdznakaRodzaju.h"
#include "events/okna/OknoSzczegolow.h"
#include "events/okna/Usuwanie.h"

#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>

// Okno szczegółów i usuwanie na prawdziwej bazie, bez ekranu; odpowiedzi okienek zaplanowane.
class TestOknoSzczegolow : public QObject {
    Q_OBJECT

    struct Stanowisko : OknoTestowe {
        // The window shares the fixture's context, so the messages it shows are the ones tests
        // later read from s.wiadomosci.
        OknoSzczegolow okno{kontekst};
        // Every expected day count is relative to this moment, e.g. 17 May 2025 is 30 + 30 + 17 =
        // 77 days away.
        Stanowisko() { zegar.ustaw(chwila(QStringLiteral("2025-03-01 10:00:00"))); }
        // Hides the window when the fixture goes out of scope at the end of each slot or data row.
        ~Stanowisko() { okno.hide(); }
        // Adds a user event of kind rodzaj on the ISO date data, always with reminders set to
        // "tak" and a fixed entry timestamp, and returns the new id; usun and uwagi are stored as
        // given, empty by default.
        qint64 dodaj(const QString& opis, const QString& rodzaj, const QString& data, const QString& usun = {},
                     const QString& uwagi = {}) {
            Zdarzenie z = Zdarzenie::wDniu(opis, rodzaj, QDate::fromString(data, Qt::ISODate));
            z.data = data; // imieniny: rok 1604 tylko w dacie
            z.usun = usun;
            z.opis2 = uwagi;
            z.przyp = QStringLiteral("tak");
            z.data_dodania = QStringLiteral("2025-02-03 08:09:10");
            return magazyn.zdarzenia.dodaj(z);
        }
        // Returns the id from the first result row in lumo matching the description, used for rows
        // already in the database such as public holidays; the description is bound as a named
        // parameter.
        qint64 idOpisu(const QString& opis) {
            magazyn.zapytania.otworz(QStringLiteral("SELECT id FROM lumo WHERE opis = :o"),
                                     {{QStringLiteral("o"), opis}});
            return magazyn.zapytania.wartosc(0, 0).toLongLong();
        }
        // True when the row widget with this object name is hidden, which is how the window
        // collapses rows that do not apply to an event.
        bool zwiniety(const char* wiersz) const { return okno.findChild<QWidget*>(QLatin1String(wiersz))->isHidden(); }
        // Wartość pokazana przy podpisie, tak jak czyta ją czytnik ekranu.
        QString wartosc(const QString& nazwa) const {
            // A missing label yields a text naming the field, so QCOMPARE output shows which field
            // was absent instead of dereferencing null.
            const QLabel* pole = kontrolka<QLabel>(&okno, nazwa);
            return pole ? pole->text() : QStringLiteral("(brak pola %1)").arg(nazwa);
        }
        OdznakaRodzaju* odznaka() const { return kontrolka<OdznakaRodzaju>(&okno, "Rodzaj"); }
        QCheckBox* przypominaj() const { return kontrolka<QCheckBox>(&okno, "Przypominaj"); }
        // Podpis wiersza: etykieta, której skrót prowadzi do pola o tej nazwie.
        QString podpis(const QString& nazwa) const {
            // The label is found through podpisKontrolki for the named control; no such label
            // gives an empty string.
            const QLabel* etykieta = podpisKontrolki(&okno, kontrolka(&okno, nazwa));
            return etykieta ? etykieta->text() : QString();
        }
        // Saves a screenshot for visual inspection and fails the helper if the image cannot be
        // written.
        void zrzut(const QString& nazwa) { QVERIFY(okno.grab().save(QStringLiteral("/tmp/pokaz_%1.png").arg(nazwa))); }
    };

    // Renders the message's HTML through QTextDocument to get the plain text a user reads: escaped
    // markup in a description stays literal while real tags disappear.
    static QString wyrenderowany(const Wiadomosci::Komunikat& k) {
        QTextDocument dokument;
        dokument.setHtml(Wiadomosci::zbuduj(k)->text());
        return dokument.toPlainText();
    }

private slots:
    // A birthday shows its yearly occurrence and anniversary: 77 days from 1 March and 2025 − 1990
    // = 35.
    void urodzinyPokazujaRocznicePrzypominajIDateWpisu() {
        Stanowisko s;
        s.okno.pokaz(s.dodaj(QStringLiteral("Ania"), QStringLiteral("Urodziny"), QStringLiteral("1990-05-17")));
        QVERIFY(s.okno.isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(&s.okno));
        QCOMPARE(s.okno.windowTitle(), QStringLiteral("Pokaż"));
        QCOMPARE(s.odznaka()->tekst(), QStringLiteral("Urodziny"));
        QCOMPARE(s.odznaka()->tlo(), QColor(0xFF, 0xFF, 0x00));
        QCOMPARE(s.wartosc("Najbliższe zdarzenie"), QStringLiteral("17.05.2025r. (Sobota)"));
        QCOMPARE(s.podpis("Najbliższe zdarzenie za"), QStringLiteral("Najbliższe zdarzenie za:"));
        QCOMPARE(s.wartosc("Najbliższe zdarzenie za"), QStringLiteral("77 dni"));
        QCOMPARE(s.wartosc("Rocznica"), QStringLiteral("35"));
        QCOMPARE(s.wartosc("Data wprowadzenia"), QStringLiteral("03.02.2025r. godz. 08:09:10"));
        // Rows for user entries are expanded; time, repetition and notes do not apply to this
        // birthday and stay collapsed.
        for (const char* wiersz : {"wierszRocznicy", "wierszWpisania", "wierszPrzypominania"}) {
            QVERIFY2(!s.zwiniety(wiersz), wiersz);
        }
        for (const char* wiersz : {"wierszGodziny", "wierszPowtarzania", "wierszUwag"}) {
            QVERIFY2(s.zwiniety(wiersz), wiersz);
        }
        // Focus starts on Zamknij, which is why the Return press at the end closes the window.
        QCOMPARE(s.okno.focusWidget(), kontrolka<QPushButton>(&s.okno, "Zamknij"));
        s.zrzut(QStringLiteral("urodziny"));

        // Pole "Przypominaj" tylko pokazuje stan: ani klik, ani spacja go nie zmienia.
        QVERIFY(s.przypominaj()->isChecked());
        QTest::mouseClick(s.przypominaj(), Qt::LeftButton);
        QVERIFY(s.przypominaj()->isChecked());
        QTest::keyClick(s.przypominaj(), Qt::Key_Space);
        QVERIFY(s.przypominaj()->isChecked());
        // Return reaches the focused Zamknij button and the window hides.
        QTest::keyClick(&s.okno, Qt::Key_Return);
        QVERIFY(!s.okno.isVisible());
    }

    // Czytnik ekranu słyszy wartość razem z podpisem, także po pokazaniu innego zdarzenia w tym samym oknie.
    void wartosciSlyszyCzytnik_data() {
        // Each row gives a field name and its expected accessible text after a birthday and after
        // a monthly reminder; a null QString skips the literal check for that event, so the Data
        // row relies only on the generic rule.
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QString>("urodziny");
        QTest::addColumn<QString>("cykliczne");
        QTest::newRow("najbliższe") << QStringLiteral("Najbliższe zdarzenie")
                                    << QStringLiteral("Najbliższe zdarzenie: 17.05.2025r. (Sobota)")
                                    << QStringLiteral("Najbliższe zdarzenie: 15.03.2025r. (Sobota)");
        QTest::newRow("za dni") << QStringLiteral("Najbliższe zdarzenie za")
                                << QStringLiteral("Najbliższe zdarzenie za: 77 dni") << QString();
        QTest::newRow("rocznica") << QStringLiteral("Rocznica") << QStringLiteral("Rocznica: 35") << QString();
        QTest::newRow("godzina") << QStringLiteral("Godzina") << QString() << QStringLiteral("Godzina: Cały dzień");
        QTest::newRow("powtarzanie") << QStringLiteral("Powtarzanie") << QString()
                                     << QStringLiteral("Powtarzanie: Przypomnienie cykliczne - Powtarzaj co miesiąc");
        QTest::newRow("wprowadzenie") << QStringLiteral("Data wprowadzenia")
                                      << QStringLiteral("Data wprowadzenia: 03.02.2025r. godz. 08:09:10")
                                      << QStringLiteral("Data wprowadzenia: 03.02.2025r. godz. 08:09:10");
        QTest::newRow("data") << QStringLiteral("Data") << QString() << QString();
    }
    void wartosciSlyszyCzytnik() {
        QFETCH(QString, nazwa);
        QFETCH(QString, urodziny);
        QFETCH(QString, cykliczne);
        Stanowisko s;
        // The label is looked up once before any pokaz, so the same widget must refresh its
        // accessible text each time the window is refilled.
        QLabel* pole = kontrolka<QLabel>(&s.okno, nazwa);
        QVERIFY(pole);
        // A monthly (n01) reminder starting in November 2024; expanding the series from today
        // yields the 15 March 2025 occurrence expected in the cykliczne column.
        const qint64 zrodlo = s.dodaj(QStringLiteral("Czynsz"), QStringLiteral("Przypomnienie"),
                                      QStringLiteral("2024-11-15"), QStringLiteral("n01"));
        Cykle(s.magazyn.zdarzenia, s.zegar).rozpiszOdDzis();
        // The birthday is shown first, then the reminder in the same window, so stale text from
        // the first event would fail the check.
        for (const auto& [id, oczekiwana] :
             {std::pair{s.dodaj(QStringLiteral("Ania"), QStringLiteral("Urodziny"), QStringLiteral("1990-05-17")),
                        urodziny},
              std::pair{zrodlo, cykliczne}}) {
            s.okno.pokaz(id);
            // Każda wartość słyszana jako "podpis: wartość" (pusta: sam podpis); wiersze z tabeli dosłownie.
            QCOMPARE(tekstDostepny(pole), pole->text().isEmpty() ? nazwa : nazwa + QStringLiteral(": ") + pole->text());
            // A null expected string means this row has no literal expectation for that event.
            if (!oczekiwana.isNull()) {
                QCOMPARE(tekstDostepny(pole), oczekiwana);
            }
        }
    }

    void swietoZwijaWierszeWpisuUzytkownika() {
        Stanowisko s;
        // Holidays come from the seeded data, so the id is found by description instead of being
        // added.
        s.okno.pokaz(s.idOpisu(QStringLiteral("Święto Pracy")));
        QVERIFY(QTest::qWaitForWindowExposed(&s.okno));
        QCOMPARE(s.odznaka()->tekst(), QStringLiteral("Święto (wolne)"));
        QCOMPARE(s.odznaka()->tlo(), QColor(0xFF, 0x80, 0x80));
        QCOMPARE(s.wartosc("Data"), QStringLiteral("1 maj"));
        // Every user-entry row is collapsed for a holiday.
        for (const char* wiersz : {"wierszRocznicy", "wierszGodziny", "wierszPowtarzania", "wierszWpisania",
                                   "wierszPrzypominania", "wierszUwag"}) {
            QVERIFY2(s.zwiniety(wiersz), wiersz);
        }
        // Height with all rows collapsed, compared with the birthday layout at the end.
        const int niskie = s.okno.height();
        s.zrzut(QStringLiteral("swieto"));
        // Odznaka malowana w kolorze rodzaju (piksel wewnątrz pola za podpisem "Rodzaj: ").
        const QImage odznaka = s.odznaka()->grab().toImage();
        bool kolor = false;
        // Scans the middle pixel row left to right and stops at the first pixel in the kind
        // colour, so one painted pixel is enough.
        for (int x = 0; x < odznaka.width() && !kolor; ++x) {
            kolor = odznaka.pixelColor(x, odznaka.height() / 2) == QColor(0xFF, 0x80, 0x80);
        }
        QVERIFY(kolor);

        // To samo okno dla urodzin jest wyższe o rozwinięte wiersze.
        s.okno.pokaz(s.dodaj(QStringLiteral("Ania"), QStringLiteral("Urodziny"), QStringLiteral("1990-05-17")));
        // The window grows to fit the rows the birthday expands, so its size follows row
        // visibility on each pokaz.
        QVERIFY(s.okno.height() > niskie);
    }

    void przypomnienieCykliczneZUwagami() {
        Stanowisko s;
        // Monthly reminder with long notes, meant to wrap across several lines.
        const qint64 zrodlo =
            s.dodaj(QStringLiteral("Czynsz za mieszkanie"), QStringLiteral("Przypomnienie"),
                    QStringLiteral("2024-11-15"), QStringLiteral("n01"),
                    QStringLiteral("Przelew do spółdzielni do 15. dnia miesiąca, numer konta w segregatorze "
                                   "na półce, tytuł: czynsz i media za bieżący miesiąc"));
        // Without expanding the series the nearest occurrence would not be 15 March.
        Cykle(s.magazyn.zdarzenia, s.zegar).rozpiszOdDzis();
        s.okno.pokaz(zrodlo);
        QVERIFY(QTest::qWaitForWindowExposed(&s.okno));
        QCOMPARE(s.wartosc("Najbliższe zdarzenie"), QStringLiteral("15.03.2025r. (Sobota)"));
        // No time was set, so the reminder counts as all-day.
        QCOMPARE(s.wartosc("Godzina"), QStringLiteral("Cały dzień"));
        QCOMPARE(s.wartosc("Powtarzanie"), QStringLiteral("Przypomnienie cykliczne - Powtarzaj co miesiąc"));
        QVERIFY(s.zwiniety("wierszRocznicy"));
        // The notes row appears because the notes are non-empty.
        QVERIFY(!s.zwiniety("wierszUwag"));
        s.zrzut(QStringLiteral("cykliczne"));
        // Zawinięte uwagi mieszczą się w swoim wierszu bez przewijania.
        QVERIFY(!kontrolka<QTextEdit>(&s.okno, "Uwagi")->verticalScrollBar()->isVisible());
    }

    void wysokoscUwagWedlugZawinietychLinii_data() {
        // Notes-row height is 20 px per displayed line up to 60; the last row is eight
        // 40-character words joined by spaces (328 characters), so wrapping must be counted to
        // reach the 60 cap.
        QTest::addColumn<QString>("uwagi");
        QTest::addColumn<int>("wysokosc");
        QTest::newRow("krótkie") << "Zadzwonić" << 20;
        QTest::newRow("dwa akapity") << "a\nb" << 40;
        QTest::newRow("trzy akapity") << "a\nb\nc" << 60;
        QTest::newRow("długi akapit zawinięty") << QString(40, QChar(u'x')).append(u' ').repeated(8) << 60;
    }
    void wysokoscUwagWedlugZawinietychLinii() {
        QFETCH(QString, uwagi);
        QFETCH(int, wysokosc);
        Stanowisko s;
        // A name-day entry with the year 1604 carries the notes whose row height is checked.
        s.okno.pokaz(
            s.dodaj(QStringLiteral("Ania"), QStringLiteral("Imieniny"), QStringLiteral("1604-05-17"), {}, uwagi));
        QCOMPARE(s.okno.findChild<QWidget*>(QStringLiteral("wierszUwag"))->height(), wysokosc);
    }

    void brakWierszaAlboPustyWidokDajeInformacje_data() {
        // With id 0 the window reports an empty list; otherwise an event is shown, deleted behind
        // the window and shown again.
        QTest::addColumn<bool>("pustyWidok");
        QTest::newRow("pusty widok") << true;
        QTest::newRow("usunięty w międzyczasie") << false;
    }
    void brakWierszaAlboPustyWidokDajeInformacje() {
        QFETCH(bool, pustyWidok);
        Stanowisko s;
        qint64 id = 0;
        if (!pustyWidok) {
            id = s.dodaj(QStringLiteral("Ania"), QStringLiteral("Urodziny"), QStringLiteral("1990-05-17"));
            s.okno.pokaz(id);
            QVERIFY(s.magazyn.zdarzenia.usun(id));
        }
        // The second pokaz must leave the window hidden and show exactly one message; in the
        // deleted case the first pokaz succeeded without any message, so the single one comes from
        // this reload.
        s.okno.pokaz(id);
        QVERIFY(!s.okno.isVisible());
        QCOMPARE(s.wiadomosci.pokazane().size(), 1);
        QCOMPARE(s.wiadomosci.pokazane().first().tytul, QStringLiteral("Pokaż"));
        QCOMPARE(s.wiadomosci.pokazane().first().tresc,
                 pustyWidok ? QStringLiteral("Pusta lista")
                            : QStringLiteral("Tego zdarzenia już nie ma. Mogło zostać usunięte w międzyczasie."));
    }

    void usuwaniePytaIUsuwaPoTak_data() {
        QTest::addColumn<bool>("odpowiedz");
        QTest::newRow("potwierdzone") << true;
        QTest::newRow("odrzucone") << false;
    }
    void usuwaniePytaIUsuwaPoTak() {
        QFETCH(bool, odpowiedz);
        Stanowisko s;
        // Usuwanie gets the fixture's context and a callable that always returns 2025.
        Usuwanie usuwanie(s.kontekst, [] { return 2025; });
        QSignalSpy usunieto(&usuwanie, &Usuwanie::usunieto);
        // A description with HTML-like characters checks how the question escapes it.
        const QString opis = QStringLiteral("<b>Ala</b> & Ola");
        const qint64 id = s.dodaj(opis, QStringLiteral("Urodziny"), QStringLiteral("1990-05-17"));
        // Queues the answer that the yes/no question will consume.
        s.wiadomosci.zaplanuj(odpowiedz);
        // usun returns the user's answer, emits usunieto once only on yes, and the record
        // disappears only then.
        QCOMPARE(usuwanie.usun(id), odpowiedz);
        QCOMPARE(usunieto.size(), odpowiedz ? 1 : 0);
        QCOMPARE(s.magazyn.zdarzenia.wczytaj(id).has_value(), !odpowiedz);
        const Wiadomosci::Komunikat& pytanie = s.wiadomosci.pokazane().last();
        QCOMPARE(pytanie.tytul, QStringLiteral("Usuwanie"));
        QCOMPARE(pytanie.rodzaj, Wiadomosci::Rodzaj::TakNie);
        // Znaczniki z opisu widać dosłownie, pogrubiony jest cały opis.
        QCOMPARE(wyrenderowany(pytanie), QStringLiteral("Czy na pewno chcesz skasować: \"<b>Ala</b> & Ola\"? "));
        // In the raw HTML the escaped description sits inside a single bold tag.
        QVERIFY(
            Wiadomosci::zbuduj(pytanie)->text().contains(QStringLiteral("<b>&lt;b&gt;Ala&lt;/b&gt; &amp; Ola</b>")));
    }

    // Holidays cannot be deleted: even with yes queued, usun returns false, the record stays and
    // only an OK message is shown.
    void usuwanieSwietaOdmawia() {
        Stanowisko s;
        Usuwanie usuwanie(s.kontekst, [] { return 2025; });
        QSignalSpy usunieto(&usuwanie, &Usuwanie::usunieto);
        const qint64 id = s.idOpisu(QStringLiteral("Święto Pracy"));
        s.wiadomosci.zaplanuj(true);
        QVERIFY(!usuwanie.usun(id));
        QCOMPARE(usunieto.size(), 0);
        QVERIFY(s.magazyn.zdarzenia.wczytaj(id));
        QCOMPARE(s.wiadomosci.pokazane().last().rodzaj, Wiadomosci::Rodzaj::OK);
        QCOMPARE(s.wiadomosci.ileZaplanowanych(), 1); // o nic nie zapytano
    }
};

// QTEST_MAIN because the tests create widgets and need a GUI application.
QTEST_MAIN(TestOknoSzczegolow)
#include "tst_gui_okno_szczegolow.moc"
