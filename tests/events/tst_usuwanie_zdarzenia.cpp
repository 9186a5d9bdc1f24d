/*
 * Tests UsuwanieZdarzenia on a real database. planuj turns a row id into a plan that is either a
 * refusal with its message or a confirmation question, and wykonaj carries out the plan. Refusals
 * must leave every row in place; questions must delete the row and, for recurring entries, their
 * whole series. The Stanowisko fixture wires Cykle and UsuwanieZdarzenia to the environment's
 * Zdarzenia and a clock set to 1 March 2025. The last test checks two pure functions that pick the
 * row to select after a deletion.
 */
#include "SrodowiskoBazy.h"
#include "events/Cykle.h"
#include "events/UsuwanieZdarzenia.h"

#include <QTest>

// Usuwanie zdarzeń na prawdziwej bazie: odmowy, pytanie i usunięcie całej serii cyklicznej.
class TestUsuwanieZdarzenia : public QObject {
    Q_OBJECT

    struct Stanowisko : SrodowiskoBazy {
        Cykle cykle{magazyn.zdarzenia, zegar};
        // Declared after cykle because it takes cykle by reference, and members are initialised in
        // declaration order.
        UsuwanieZdarzenia usuwanie{magazyn.zdarzenia, cykle};
        Stanowisko() { zegar.ustaw(chwila(QStringLiteral("2025-03-01 10:00:00"))); }
        // Counts rows matching a raw SQL condition; "1" counts every row.
        int ile(const QString& warunek) {
            return kolumna(QStringLiteral("SELECT count(*) FROM lumo WHERE ") + warunek).value(0).toInt();
        }
        qint64 idOpisu(const QString& opis) {
            return kolumna(QStringLiteral("SELECT id FROM lumo WHERE opis = '%1'").arg(opis)).value(0).toLongLong();
        }
    };

    // The description is inserted unchanged, so callers pass it already HTML-escaped. The sentence
    // about repetitions is appended only for series.
    static QString pytanie(const QString& opisHtml, bool seria) {
        return QStringLiteral("Czy na pewno chcesz skasować: \"<b>") + opisHtml + QStringLiteral("</b>\"? ") +
               (seria ? QStringLiteral("Usuwasz przypomnienie cykliczne. Zostaną usunięte wszystkie powtórzenia "
                                       "przypomnienia.")
                      : QString());
    }

private slots:
    void odmowy_data() {
        QTest::addColumn<QString>("ktory"); // opis wiersza albo "" dla pustego widoku
        QTest::addColumn<QString>("tresc");
        const QString liczone = QStringLiteral("Nie można skasować świąt, dni ważnych, ani niedziel handlowych");
        QTest::newRow("pusty widok") << ""
                                     << "Pusta lista";
        QTest::newRow("święto stałe") << "Święto Pracy" << liczone;
        QTest::newRow("święto ruchome") << "Wielkanoc (ruchome)" << liczone;
        QTest::newRow("niedziela handlowa") << "Niedziela Handlowa" << liczone;
        QTest::newRow("wiersz usunięty w międzyczasie")
            << "usunięty"
            << "Tego zdarzenia już nie ma. Mogło zostać usunięte w międzyczasie.";
    }
    void odmowy() {
        QFETCH(QString, ktory);
        Stanowisko s;
        // The movable holiday is marked by setting rodzaj2 directly after insertion.
        s.dodaj(QStringLiteral("Wielkanoc (ruchome)"), QStringLiteral("2025-04-20"), QStringLiteral("swieto"));
        s.magazyn.zapytania.wykonaj(QStringLiteral("UPDATE lumo SET rodzaj2='ruchome' WHERE opis='Wielkanoc (ruchome)'"));
        s.dodaj(QStringLiteral("Niedziela Handlowa"), QStringLiteral("2025-04-13"),
                QStringLiteral("niedziela handlowa"));
        // An empty ktory gives id 0, which must be refused with "Pusta lista".
        qint64 id = ktory.isEmpty() ? 0 : s.idOpisu(ktory);
        if (ktory == QStringLiteral("usunięty")) {
            // A new row deleted at once, so planuj receives an id that no longer exists.
            id = s.dodaj(ktory, QStringLiteral("2025-05-01"));
            QVERIFY(s.magazyn.zdarzenia.usun(id));
        }
        const int przed = s.ile(QStringLiteral("1"));
        const PlanUsuniecia plan = s.usuwanie.planuj(id);
        QCOMPARE(plan.krok, PlanUsuniecia::Krok::Odmowa);
        QTEST(plan.tresc, "tresc");
        // A refusal plan must make wykonaj return false and leave the row count unchanged.
        QVERIFY(!s.usuwanie.wykonaj(plan, 2025));
        QCOMPARE(s.ile(QStringLiteral("1")), przed);
    }

    // Pytanie, usunięty wiersz i przebudowa powtórzeń według kodu usun.
    void usuniecie_data() {
        QTest::addColumn<QString>("usun");
        QTest::addColumn<bool>("otworzPowtorzenie");
        QTest::addColumn<bool>("seriaWPytaniu");
        // usun codes: "" for a birthday, "tak" one-off, "nie" yearly, n01/n12 monthly sources. The
        // n02 row opens a generated repetition instead of the source.
        QTest::newRow("urodziny") << "" << false << false;
        QTest::newRow("jednorazowe") << "tak" << false << false;
        QTest::newRow("co rok: zdanie o powtórzeniach") << "nie" << false << true;
        QTest::newRow("źródło co miesiąc") << "n01" << false << true;
        QTest::newRow("źródło co 12 miesięcy") << "n12" << false << true;
        QTest::newRow("powtórzenie usuwa źródło i serię") << "n02" << true << true;
    }
    void usuniecie() {
        QFETCH(QString, usun);
        QFETCH(bool, otworzPowtorzenie);
        QFETCH(bool, seriaWPytaniu);
        Stanowisko s;
        const qint64 zrodlo =
            s.dodaj(QStringLiteral("Czynsz"), QStringLiteral("2024-11-15"), QStringLiteral("Przypomnienie"), usun);
        const qint64 inna = s.dodaj(QStringLiteral("Leki"), QStringLiteral("2024-12-01"),
                                    QStringLiteral("Przypomnienie"), QStringLiteral("n01"));
        // Writes repetitions linked to their source through zapas2; from the March 2025 clock, the
        // n01 series "Leki" gets 12.
        s.cykle.rozpiszOdDzis();
        const int powtorzeniaInnej = s.ile(QStringLiteral("zapas2 = %1").arg(inna));
        QCOMPARE(powtorzeniaInnej, 12);
        // The repetition case opens the first row pointing at the source. If there is none, id is
        // 0 and the next check fails.
        const qint64 id =
            otworzPowtorzenie
                ? s.kolumna(QStringLiteral("SELECT id FROM lumo WHERE zapas2 = %1").arg(zrodlo)).value(0).toLongLong()
                : zrodlo;
        QVERIFY(id > 0);

        const PlanUsuniecia plan = s.usuwanie.planuj(id);
        QCOMPARE(plan.krok, PlanUsuniecia::Krok::Pytanie);
        QCOMPARE(plan.tresc, pytanie(QStringLiteral("Czynsz"), seriaWPytaniu));
        QVERIFY(s.usuwanie.wykonaj(plan, 2025));

        // Whether the source or a repetition was opened, the source and every row pointing at it
        // are gone.
        QCOMPARE(s.ile(QStringLiteral("id = %1 OR zapas2 = %1").arg(zrodlo)), 0);
        // Cudza seria zostaje, choć przebudowa liczy ją od roku kalendarza.
        QCOMPARE(s.ile(QStringLiteral("id = %1").arg(inna)), 1);
        QVERIFY(s.ile(QStringLiteral("zapas2 = %1").arg(inna)) > 0);
    }

    void opisZeZnacznikamiJestZabezpieczony() {
        Stanowisko s;
        // Angle brackets, the ampersand and quotes must reach the question as HTML entities.
        const qint64 id = s.dodaj(QStringLiteral("<b>Ala</b> & \"Ola\""), QStringLiteral("2025-05-01"));
        QCOMPARE(s.usuwanie.planuj(id).tresc,
                 pytanie(QStringLiteral("&lt;b&gt;Ala&lt;/b&gt; &amp; &quot;Ola&quot;"), false));
    }

    void zaznaczeniePoUsunieciu_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("wierszy"); // po usunięciu
        QTest::addColumn<int>("kalendarz");
        QTest::addColumn<int>("lista");
        // Deleting index 2 with 5 rows left keeps index 2 in both views.
        QTest::newRow("ze środka zostaje ta sama pozycja") << 2 << 5 << 2 << 2;
        // Siatka dnia: wiersz 0 to nagłówki, więc wierszy = 3 znaczy dwa zdarzenia (1 i 2).
        QTest::newRow("ostatni wiersz: wiersz wyżej") << 3 << 3 << 2 << 2;
        // Deleting index 4 leaves rows 0..3, so both views select 3, the new last row.
        QTest::newRow("lista: ostatni zostaje ostatnim") << 4 << 4 << 3 << 3;
        // With no rows left, both functions return -1.
        QTest::newRow("lista pusta: nic") << 0 << 0 << -1 << -1;
    }
    void zaznaczeniePoUsunieciu() {
        QFETCH(int, index);
        QFETCH(int, wierszy);
        QTEST(wierszKalendarzaPoUsunieciu(index, wierszy), "kalendarz");
        QTEST(wierszListyPoUsunieciu(index, wierszy), "lista");
    }
};

QTEST_GUILESS_MAIN(TestUsuwanieZdarzenia)
#include "tst_usuwanie_zdarzenia.moc"
