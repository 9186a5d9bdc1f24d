/*
 * Tests trescPowiadomienia, which turns reminder-window lines into a desktop notification title
 * and body lines. The title tests vary only the count of lines. The line tests feed one
 * LiniaPrzypomnienia and compare the formatted text, and the limit tests check truncation with a
 * closing count of the rest. Rows carry LiniaPrzypomnienia through QTest columns, which is why the
 * metatype declaration is needed.
 */
#include "reminders/TrescPowiadomienia.h"

#include <QTest>

// Treść powiadomienia pulpitu z linii okna przypomnień: odmiana liczby zdarzeń, linie jak w oknie
// (kiedy, opis, wiek albo numer rocznicy), najwyżej pięć i "i N więcej".
class TestTrescPowiadomienia : public QObject {
    Q_OBJECT

    static LiniaPrzypomnienia linia(const QString& zaDni, const QString& opis, const QString& rodzaj = {},
                                    const QString& godzina = {}) {
        // Fills only the fields the formatter is tested on; rodzaj and godzina default to empty,
        // as in plain lines.
        LiniaPrzypomnienia l;
        l.zaDni = zaDni;
        l.opis = opis;
        l.rodzaj = rodzaj;
        l.godzina = godzina;
        return l;
    }

private slots:
    void tytul_odmienia_liczbe_zdarzen_data() {
        QTest::addColumn<int>("ile");
        QTest::addColumn<QString>("tytul");
        // Polish plural rule: 1 takes zdarzenie; a last digit of 2–4 outside 12–14 takes zdarzenia
        // (2, 22, 124); everything else takes zdarzeń (5, 11–14, 21, 112).
        QTest::newRow("1") << 1 << "Przypomnienie: 1 zdarzenie";
        QTest::newRow("2") << 2 << "Przypomnienie: 2 zdarzenia";
        QTest::newRow("4") << 4 << "Przypomnienie: 4 zdarzenia";
        QTest::newRow("5") << 5 << "Przypomnienie: 5 zdarzeń";
        QTest::newRow("11") << 11 << "Przypomnienie: 11 zdarzeń";
        QTest::newRow("12") << 12 << "Przypomnienie: 12 zdarzeń";
        QTest::newRow("14") << 14 << "Przypomnienie: 14 zdarzeń";
        QTest::newRow("21") << 21 << "Przypomnienie: 21 zdarzeń";
        QTest::newRow("22") << 22 << "Przypomnienie: 22 zdarzenia";
        QTest::newRow("112") << 112 << "Przypomnienie: 112 zdarzeń";
        QTest::newRow("124") << 124 << "Przypomnienie: 124 zdarzenia";
    }
    void tytul_odmienia_liczbe_zdarzen() {
        QFETCH(int, ile);
        QFETCH(QString, tytul);
        // All lines are identical, so only their count can affect the title.
        const QList<LiniaPrzypomnienia> linie(ile, linia(QStringLiteral("Jutro"), QStringLiteral("Ala")));
        QCOMPARE(trescPowiadomienia(linie).tytul, tytul);
    }

    void linia_jak_w_oknie_data() {
        QTest::addColumn<LiniaPrzypomnienia>("linia");
        QTest::addColumn<QString>("tekst");
        // A number in parentheses in rodzaj is appended to the description, so Urodziny (36) adds
        // (36). A non-number such as (wolne), or a rodzaj with no parentheses, adds nothing, and a
        // number inside opis stays as written.
        QTest::newRow("urodziny z wiekiem")
            << linia("Jutro", "Urodziny Jana Kowalskiego", "Urodziny (36)") << "Jutro: Urodziny Jana Kowalskiego (36)";
        QTest::newRow("rocznica z numerem") << linia("Dzisiaj", "Ślub", "Rocznica (5)") << "Dzisiaj: Ślub (5)";
        QTest::newRow("święto bez liczby") << linia("Wczoraj", "Boże Ciało", "Święto (wolne)") << "Wczoraj: Boże Ciało";
        // A numeric zaDni becomes Za N dni, while words such as Jutro pass through unchanged; a
        // godzina inserts o HH:MM before the colon.
        QTest::newRow("imieniny bez liczby") << linia("3", "Jana", "Imieniny") << "Za 3 dni: Jana";
        QTest::newRow("godzina przypomnienia")
            << linia("Dzisiaj", "Odebrać paczkę", "Przypomnienie", "18:30") << "Dzisiaj o 18:30: Odebrać paczkę";
        // A trailing bullet is dropped from the description together with its space, but one in
        // the middle stays.
        QTest::newRow("kropka dłuższego opisu") << linia("12", "Zebranie ●", "Przypomnienie") << "Za 12 dni: Zebranie";
        QTest::newRow("kropka w środku zostaje") << linia("Jutro", "A ● B", "Przypomnienie") << "Jutro: A ● B";
        QTest::newRow("liczba w opisie, nie w rodzaju")
            << linia("Jutro", "Pokój (12)", "Przypomnienie") << "Jutro: Pokój (12)";
    }
    void linia_jak_w_oknie() {
        QFETCH(LiniaPrzypomnienia, linia);
        QFETCH(QString, tekst);
        QCOMPARE(trescPowiadomienia({linia}).linie, QStringList{tekst});
    }

    void najwyzej_piec_linii_i_reszta_liczba_data() {
        QTest::addColumn<int>("ile");
        QTest::addColumn<QString>("ostatnia");
        QTest::addColumn<int>("linii");
        // Up to five lines are shown as they are; beyond that, a sixth line counts the rest, so 12
        // lines give five plus i 7 więcej.
        QTest::newRow("pięć bez dopisku") << 5 << "Jutro: Zdarzenie 5" << 5;
        QTest::newRow("sześć") << 6 << "i 1 więcej" << 6;
        QTest::newRow("dwanaście") << 12 << "i 7 więcej" << 6;
    }
    void najwyzej_piec_linii_i_reszta_liczba() {
        QFETCH(int, ile);
        QFETCH(QString, ostatnia);
        QFETCH(int, linii);
        QList<LiniaPrzypomnienia> linie;
        for (int i = 1; i <= ile; ++i) {
            linie.append(linia(QStringLiteral("Jutro"), QStringLiteral("Zdarzenie %1").arg(i)));
        }
        const TrescPowiadomienia tresc = trescPowiadomienia(linie);
        QCOMPARE(tresc.linie.size(), linii);
        QCOMPARE(tresc.linie.first(), QStringLiteral("Jutro: Zdarzenie 1"));
        QCOMPARE(tresc.linie.last(), ostatnia);
    }
};

// Lets QTest::addColumn and QFETCH carry LiniaPrzypomnienia values in the data rows above.
Q_DECLARE_METATYPE(LiniaPrzypomnienia)

QTEST_GUILESS_MAIN(TestTrescPowiadomienia)
#include "tst_tresc_powiadomienia.moc"
