/*
 * Tests the message-box builder and the action guard. Yes/No and OK boxes are built with
 * Wiadomosci::zbuduj, closed by a simulated key, click or close event, and then read with
 * Wiadomosci::odpowiedzTak. A data-driven case checks Wiadomosci::html, which keeps only lowercase
 * bold tags as markup and escapes the rest. The guard case runs a throwing lambda through strzez,
 * with a WiadomosciSkryptowe recorder and a DziennikTestowy log capture. It then expects exactly
 * one shown message and one logged warning that carries the caller's file and line.
 */
#include "DziennikTestowy.h"
#include "WiadomosciSkryptowe.h"
#include "core/Blad.h"
#include "gui/Straznik.h"
#include "gui/Wyglad.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <SQLiteCpp/Exception.h>

// Okienka Tak/Nie i OK: odpowiedzi, domyślne "Nie", znaczniki pogrubienia; strażnik akcji.
class TestWiadomosci : public QObject {
    Q_OBJECT

    static QPushButton* przycisk(QMessageBox& okno, const QString& tekst) {
        // The first button whose visible text equals the argument exactly wins. qobject_cast gives
        // null if that button is not a QPushButton, and null is also returned when nothing
        // matches.
        for (QAbstractButton* b : okno.buttons()) {
            if (b->text() == tekst) {
                return qobject_cast<QPushButton*>(b);
            }
        }
        return nullptr;
    }

    // Pokazuje okienko i zamyka je: "enter", "escape", "zamknij" (krzyżyk ramki) albo klik przycisku o tym tekście.
    static void zamknij(QMessageBox& okno, const QString& akcja) {
        // The box must be shown and exposed before simulated input, otherwise key and mouse events
        // reach an unmapped window. QFAIL here only returns from this helper, so the caller's own
        // checks run next.
        okno.show();
        if (!QTest::qWaitForWindowExposed(&okno)) {
            QFAIL("okienko się nie pokazało");
        }
        if (akcja == QLatin1String("enter")) {
            // Return activates whatever the box has as its default button, which is why the Yes/No
            // case expects false for it.
            QTest::keyClick(&okno, Qt::Key_Return);
        } else if (akcja == QLatin1String("escape")) {
            QTest::keyClick(&okno, Qt::Key_Escape);
        } else if (akcja == QLatin1String("zamknij")) {
            okno.close(); // to samo zdarzenie zamknięcia, które wysyła krzyżyk ramki
        } else {
            // Any other action string is taken as the exact label of a button to click.
            QTest::mouseClick(przycisk(okno, akcja), Qt::LeftButton);
        }
    }

private slots:
    void tylkoPogrubienieJestZnacznikiem_data() {
        QTest::addColumn<QString>("tresc");
        QTest::addColumn<QString>("html");
        // Only a lowercase <b>…</b> pair passes through as markup; every other angle bracket,
        // ampersand, quote and newline is rewritten, as the following rows show.
        QTest::newRow("pogrubienie") << "Usunąć <b>Urodziny Ani</b> ?"
                                     << "Usunąć <b>Urodziny Ani</b> ?";
        QTest::newRow("tekst użytkownika z nawiasami") << "Opis <i>a & b</i> <img src=x>"
                                                       << "Opis &lt;i&gt;a &amp; b&lt;/i&gt; &lt;img src=x&gt;";
        QTest::newRow("wielkie litery to nie znacznik") << "<B>x</B>"
                                                        << "&lt;B&gt;x&lt;/B&gt;";
        // Inside the bold pair the already-escaped entities are expected unchanged, while the bare
        // ampersand and the &copy; outside it get their ampersand escaped.
        QTest::newRow("tekst zabezpieczony zostaje dosłowny") << "<b>&lt;b&gt;A &amp;amp; B</b> & &copy;"
                                                              << "<b>&lt;b&gt;A &amp;amp; B</b> &amp; &amp;copy;";
        // A newline becomes <br> because the text is shown as rich text.
        QTest::newRow("nowe wiersze") << "jeden\ndwa"
                                      << "jeden<br>dwa";
        QTest::newRow("cudzysłów") << "\"x\" <b>\"y\"</b>"
                                   << "&quot;x&quot; <b>&quot;y&quot;</b>";
    }
    void tylkoPogrubienieJestZnacznikiem() {
        QFETCH(QString, tresc);
        QFETCH(QString, html);
        QCOMPARE(Wiadomosci::html(tresc), html);
    }

    void pytanie_data() {
        QTest::addColumn<QString>("akcja");
        QTest::addColumn<bool>("odpowiedz");
        // Enter without moving focus must give false, so "Nie" has to be the default button of a
        // Yes/No box.
        QTest::newRow("Enter bez ruszania fokusu") << "enter" << false;
        QTest::newRow("Escape") << "escape" << false;
        QTest::newRow("klik Tak") << "Tak" << true;
        QTest::newRow("klik Nie") << "Nie" << false;
    }
    void pytanie() {
        QFETCH(QString, akcja);
        QFETCH(bool, odpowiedz);
        auto okno = Wiadomosci::zbuduj(
            {Wiadomosci::Rodzaj::TakNie, QStringLiteral("Kasowanie"), QStringLiteral("Czy <b>na pewno</b>?")});
        // Exactly two buttons, one of them labelled "Tak", which confirms the Polish labels.
        QCOMPARE(okno->buttons().size(), 2);
        QVERIFY(przycisk(*okno, QStringLiteral("Tak")));
        zamknij(*okno, akcja);
        // The box has to be closed before its answer is read; every action in the data table must
        // close it.
        QVERIFY(!okno->isVisible());
        // The answer is read from the closed box, not from the return value of an exec call.
        QCOMPARE(Wiadomosci::odpowiedzTak(*okno), odpowiedz);
    }

    void informacjaMaJedenPrzyciskOK() {
        auto okno = Wiadomosci::zbuduj({Wiadomosci::Rodzaj::OK, QStringLiteral("Info"), QStringLiteral("Zapisano")});
        // An OK box has only one button, so Return can only accept it.
        QCOMPARE(okno->buttons().size(), 1);
        okno->show();
        QVERIFY(QTest::qWaitForWindowExposed(okno.get()));
        QTest::keyClick(okno.get(), Qt::Key_Return);
        QVERIFY(Wiadomosci::odpowiedzTak(*okno));
    }

    // Prawda tylko po "OK"; Esc i krzyżyk ramki zamykają okienko bez potwierdzenia.
    void informacja_data() {
        QTest::addColumn<QString>("akcja");
        QTest::addColumn<bool>("odpowiedz");
        // Only OK and Enter confirm; Escape and a close event both count as no confirmation.
        QTest::newRow("klik OK") << "OK" << true;
        QTest::newRow("Enter") << "enter" << true;
        QTest::newRow("Escape") << "escape" << false;
        QTest::newRow("krzyżyk ramki") << "zamknij" << false;
    }
    void informacja() {
        QFETCH(QString, akcja);
        QFETCH(bool, odpowiedz);
        auto okno = Wiadomosci::zbuduj({Wiadomosci::Rodzaj::OK, QStringLiteral("Info"), QStringLiteral("Zapisano")});
        zamknij(*okno, akcja);
        QVERIFY(!okno->isVisible());
        QCOMPARE(Wiadomosci::odpowiedzTak(*okno), odpowiedz);
    }

    void bladPokazanyDoslownie() {
        auto okno = Wiadomosci::zbuduj(
            {Wiadomosci::Rodzaj::OK, QStringLiteral("Kalendarz & Notulnik"), QStringLiteral("<b>x</b>"), true});
        // With the flag set, textFormat is PlainText and the bold tags show literally instead of
        // being converted by html().
        QCOMPARE(okno->textFormat(), Qt::PlainText);
        QCOMPARE(okno->text(), QStringLiteral("<b>x</b>"));
    }

    // Zrzut do obejrzenia, tylko na życzenie (NOTULNIK_ZRZUTY=folder).
    void zrzut() {
        // The screenshot runs only when NOTULNIK_ZRZUTY names a folder; otherwise the test is
        // skipped, not failed.
        const QString folder = qEnvironmentVariable("NOTULNIK_ZRZUTY");
        if (folder.isEmpty()) {
            QSKIP("bez NOTULNIK_ZRZUTY");
        }
        // The application look is applied first so the saved image matches what users see.
        Wyglad::zastosuj(*qApp);
        // The message mixes a bold pair with angle brackets and an ampersand inside it, so the
        // image shows escaping within bold text.
        auto okno = Wiadomosci::zbuduj({Wiadomosci::Rodzaj::TakNie, QStringLiteral("Kasowanie"),
                                        QStringLiteral("Czy usunąć wpis <b>Urodziny <Ani> & Ewy</b> ?")});
        okno->show();
        QVERIFY(QTest::qWaitForWindowExposed(okno.get()));
        // The save result is not checked, so a missing folder does not fail the test.
        okno->grab().save(folder + QStringLiteral("/wiadomosc.png"));
    }

    // Wyjątek akcji nie wychodzi poza strażnika, tylko trafia do okienka błędu z jego tekstem, a do dziennika
    // jako ostrzeżenie z tym tekstem i miejscem wywołania strażnika (plik spoza src/: kategoria rdzenia).
    void straznikPokazujeBlad_data() {
        QTest::addColumn<int>("rodzaj");
        QTest::addColumn<QString>("tekst");
        // rodzaj selects what the lambda throws: 0 a Blad, 1 a SQLite::Exception, 2 a bare int.
        // The int case expects the generic fallback text.
        QTest::newRow("Blad") << 0 << "Nie można zapisać pliku „a.ini”.";
        QTest::newRow("SQLite") << 1 << "no such table: lumo";
        QTest::newRow("inny") << 2 << "Nieznany błąd programu.";
    }
    void straznikPokazujeBlad() {
        QFETCH(int, rodzaj);
        QFETCH(QString, tekst);
        WiadomosciSkryptowe w;
        const DziennikTestowy dziennik;
        // This value must equal the line of the strzez call below. Inserting or removing a line
        // between the two breaks the log position checks.
        const int wiersz = __LINE__ + 1;
        strzez(w, [&] {
            if (rodzaj == 0) {
                throw Blad(tekst);
            } else if (rodzaj == 1) {
                throw SQLite::Exception(tekst.toStdString());
            }
            // A non-exception value falls through to the guard's generic message.
            throw 5;
        });
        // The exception must not escape: exactly one message is recorded, carrying the expected
        // text.
        QCOMPARE(w.pokazane().size(), 1);
        QCOMPARE(w.pokazane().first().tresc, tekst);
        // Error text is marked as plain text, so markup in database messages is shown literally.
        QVERIFY(w.pokazane().first().zwyklyTekst);
        // Only entries in the notulnik.core category are collected; exactly one warning is
        // expected there.
        const auto zapisy = dziennik.zapisy(QStringLiteral("notulnik.core"));
        QCOMPARE(zapisy.size(), 1);
        // The log line ends with ": " plus the message and also contains "file:line" of the guard
        // call site.
        QVERIFY2(zapisy[0].tekst.endsWith(QStringLiteral(": ") + tekst), qPrintable(zapisy[0].tekst));
        QVERIFY2(zapisy[0].tekst.contains(QStringLiteral("tst_gui_wiadomosci.cpp:%1").arg(wiersz)),
                 qPrintable(zapisy[0].tekst));
        QVERIFY(zapisy[0].plik.endsWith(QStringLiteral("tst_gui_wiadomosci.cpp")));
        // The structured line field must match as well, not just the formatted text.
        QCOMPARE(zapisy[0].wiersz, wiersz);
    }
};

// QTEST_MAIN supplies main with a QApplication for the widget tests. The moc include is needed
// because Q_OBJECT is declared in this .cpp.
QTEST_MAIN(TestWiadomosci)
#include "tst_gui_wiadomosci.moc"
