#include "calendar/ZapytaniaKalendarza.h"
#include "events/KoloryRodzajow.h"
#include "events/Rodzaje.h"
#include "reminders/LiniaPrzypomnienia.h"
#include "reminders/NadchodzaceZdarzenia.h"

#include <QJsonObject>
#include <QTest>

// Tabela rodzajów: każdy rodzaj rozpoznawalny po słowie z bazy, etykiecie i kluczu, a skrypty dostają
// w JSON stały klucz. Klucze są umową ze skryptami użytkowników, więc wiersze danych podają je wprost.
class TestRodzajow : public QObject {
    Q_OBJECT

private slots:
    void kazdyRodzaj_data() {
        QTest::addColumn<QString>("slowo");
        QTest::addColumn<QString>("klucz");
        QTest::addColumn<QString>("etykieta");
        QTest::newRow("urodziny") << "Urodziny"
                                  << "urodziny"
                                  << "Urodziny (35)";
        QTest::newRow("imieniny") << "Imieniny"
                                  << "imieniny"
                                  << "Imieniny";
        QTest::newRow("rocznica") << "Rocznice"
                                  << "rocznica"
                                  << "Rocznica (35)";
        QTest::newRow("przypomnienie") << "Przypomnienie"
                                       << "przypomnienie"
                                       << "Przypomnienie";
        QTest::newRow("święto") << "swieto"
                                << "swieto"
                                << "Święto (wolne)";
        QTest::newRow("dzień ważny") << "wazny"
                                     << "wazny"
                                     << "Ważny dzień";
        QTest::newRow("niedziela handlowa") << "niedziela handlowa"
                                            << "niedziela_handlowa"
                                            << "Niedziela Handlowa";
    }

    void kazdyRodzaj() {
        QFETCH(QString, slowo);
        QFETCH(QString, klucz);
        QFETCH(QString, etykieta);
        QCOMPARE(RODZAJE.size(), 7u);

        const OpisRodzaju* r = opisRodzaju(slowo);
        QVERIFY(r != nullptr);
        // Żadna z trzech nazw nie powtarza się w innym wierszu tabeli.
        for (const OpisRodzaju& inny : RODZAJE) {
            if (&inny != r) {
                QVERIFY(inny.slowo != r->slowo);
                QVERIFY(inny.klucz != r->klucz);
                QVERIFY(inny.etykieta != r->etykieta);
                QVERIFY(inny.wKalendarzu != r->wKalendarzu);
            }
        }

        // Wyjście --json: klucz w "rodzaj", etykieta jak w oknie przypomnień.
        const QDateTime teraz(QDate(2025, 6, 15), QTime(9, 0));
        WierszPrzypomnienia w{.id = 1,
                              .opis = QStringLiteral("X"),
                              .data = QStringLiteral("1990-06-16"),
                              .rodzaj = slowo,
                              .miesiac = QStringLiteral("06"),
                              .dzien = QStringLiteral("16"),
                              .usun = QStringLiteral("tak"),
                              .dni = 1,
                              .rocznica = 35};
        const WystapieniePrzypomnienia wystapienie = wystapieniePrzypomnienia(w, teraz);
        NadchodzaceZdarzenie z{.linia = liniaPrzypomnienia(w, teraz),
                               .data = wystapienie.data,
                               .dni = w.dni,
                               .rodzaj = slowo,
                               .opis = w.opis,
                               .godzina = {},
                               .lata = wystapienie.lata};
        const QJsonObject json = z.json();
        QCOMPARE(json.value(QStringLiteral("rodzaj")).toString(), klucz);
        QCOMPARE(json.value(QStringLiteral("etykieta")).toString(), etykieta);

        // Ten sam wiersz tabeli daje kolor paska i przełącznik kalendarza.
        QCOMPARE(KoloryRodzajow::paska(slowo), std::optional<quint32>(r->kolor));
        Ustawienia u{QString()}; // domyślne, bez pliku
        u.*r->wKalendarzu = false;
        QCOMPARE(ukryteWKalendarzu(u), QStringList{slowo});

        // Rok nieznany ma sens tylko przy urodzinach i rocznicach.
        QCOMPARE(rokNieznany(slowo, RokNieznany),
                 klucz == QLatin1String("urodziny") || klucz == QLatin1String("rocznica"));
        QVERIFY(!rokNieznany(slowo, 1990));
    }

    // Rodzaj spoza tabeli (własny) przechodzi do JSON i etykiety bez zmian.
    void rodzajSpozaTabeli() {
        QCOMPARE(kluczRodzaju(QStringLiteral("Wizyta")), QStringLiteral("Wizyta"));
        QCOMPARE(etykietaZTabeli(QStringLiteral("Wizyta")), QStringLiteral("Wizyta"));
        QVERIFY(!rokNieznany(QStringLiteral("Wizyta"), RokNieznany));
    }
};

QTEST_GUILESS_MAIN(TestRodzajow)
#include "tst_rodzaje.moc"
