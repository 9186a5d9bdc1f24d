#include "Kontrolki.h"
#include "OknoTestowe.h"
#include "calendar/okna/StronaKalendarz.h"
#include "db/PracaWTle.h"
#include "list/okna/StronaLista.h"
#include "reminders/okna/Przypomnienia.h"

#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <functional>
#include <sqlite3.h>

// Działania, które czytają całą tabelę, nie zatrzymują okna: gdy baza jest chwilowo zajęta (jak przy dużej
// tabeli czytanej długo), pętla zdarzeń obraca się dalej, a działanie kończy się z danymi, gdy baza się zwolni.
class TestPracaWTle : public QObject {
    Q_OBJECT

    using Dzialanie = std::function<bool(OknoTestowe&)>; // true: działanie pokazało dane z bazy

    // Druga aplikacja trzyma wyłączną blokadę pliku bazy; zwalnia ją dopiero zegar tej pętli zdarzeń.
    class ZajetaBaza {
    public:
        explicit ZajetaBaza(const QString& plik) {
            sqlite3_open_v2(plik.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
            sqlite3_exec(m_db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
            QTimer::singleShot(300, [this] {
                m_petlaObrocila = true;
                sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
            });
        }
        ~ZajetaBaza() { sqlite3_close(m_db); }
        bool petlaObrocila() const { return m_petlaObrocila; }

    private:
        sqlite3* m_db = nullptr;
        bool m_petlaObrocila = false;
    };

private slots:
    void oknoZyjeGdyBazaZajeta_data() {
        QTest::addColumn<Dzialanie>("dzialanie");
        QTest::newRow("otwarcie strony Lista") << Dzialanie([](OknoTestowe& t) {
            StronaLista strona(t.kontekst);
            strona.otworz();
            return kontrolka<QTableView>(&strona, QStringLiteral("Lista zdarzeń"))->model()->rowCount() > 0;
        });
        QTest::newRow("sprawdzenie przypomnień") << Dzialanie([](OknoTestowe& t) {
            Przypomnienia p(t.magazyn, FolderTestowy::folderProgramuZBudowy() + QStringLiteral("/icons/lupa.png"),
                            [](const std::function<void()>& a) { a(); }, {});
            p.sprawdzNaZadanie();
            return p.komunikatZbudowany() &&
                   kontrolka<QTableWidget>(&p.komunikat(), QStringLiteral("Przypomnienia"))->rowCount() > 0;
        });
        QTest::newRow("przeliczenie roku w kalendarzu") << Dzialanie([](OknoTestowe& t) {
            StronaKalendarz strona(t.kontekst);
            strona.przeliczRok();
            // Wiersze pochodne roku: niedziele handlowe są w tabeli dopiero po przeliczeniu.
            t.magazyn.zapytania.otworz(QStringLiteral("SELECT 1 FROM lumo WHERE rodzaj='niedziela handlowa'"));
            return !t.magazyn.zapytania.pusty();
        });
    }
    void oknoZyjeGdyBazaZajeta() {
        QFETCH(Dzialanie, dzialanie);
        OknoTestowe t;
        t.zegar.ustaw(QDateTime(QDate(2025, 6, 15), QTime(12, 0)));
        t.magazyn.zapytania.wykonaj(
            QStringLiteral("INSERT INTO lumo (opis, data, rodzaj, rok, miesiac, dzien, przyp, usun) "
                           "VALUES ('Ala', '1990-06-16', 'Urodziny', '1990', '06', '16', 'tak', '')"));
        t.magazyn.zapytania.wykonaj(QStringLiteral("DELETE FROM lumo WHERE rodzaj='niedziela handlowa'"));
        t.magazyn.baza.zamknij();

        const ZajetaBaza zajeta(t.magazyn.baza.plik());
        const bool dane = dzialanie(t);
        QVERIFY2(zajeta.petlaObrocila(), "okno stało, dopóki baza była zajęta");
        QVERIFY(dane);
        for (const Wiadomosci::Komunikat& k : t.wiadomosci.pokazane()) {
            QFAIL(qPrintable(k.tresc));
        }
    }

    // Wyjście z programu w trakcie pracy, która potem prosi wątek programu o okienko: okienko przychodzi,
    // praca kończy się, nic nie wisi.
    void wyjscieWTrakciePracyZOkienkiem() {
        OknoTestowe t;
        QStringList pokazane;
        const auto okienko =
            naWatkuProgramu(std::function<void(const QString&)>([&](const QString& s) { pokazane << s; }));
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        wTle(t.magazyn.baza, [&](Baza&) {
            QThread::msleep(200);
            okienko(QStringLiteral("rok poza zakresem"));
        });
        QCOMPARE(pokazane, QStringList{QStringLiteral("rok poza zakresem")});
    }
};

QTEST_MAIN(TestPracaWTle)
#include "tst_gui_praca_w_tle.moc"
