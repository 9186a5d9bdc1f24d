#include "Kontrolki.h"
#include "OknoTestowe.h"
#include "SrodowiskoBazy.h"
#include "calendar/okna/SiatkaMiesiaca.h"
#include "calendar/okna/StronaKalendarz.h"
#include "list/okna/ModelListy.h"
#include "list/okna/StronaLista.h"
#include "reminders/okna/Przypomnienia.h"

#include <QEventLoop>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <sqlite3.h>

// Praca na bazie idzie w tle, bez czekania w zagnieżdżonej pętli: działanie wraca od razu, okno przyjmuje
// w tym czasie wszystko (zegary, zasobnik, gniazdo), a wynik starszy niż nowsze zlecenie tego samego widoku
// przepada, więc nigdy nie nadpisuje nowszego.
class TestPracaWTle : public QObject {
    Q_OBJECT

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

    // Zapora w kolejce wątku bazy: gdy do niej dojdzie, prace zlecone wcześniej są skończone, a późniejsze
    // czekają, aż test ją puści.
    class Zapora {
    public:
        explicit Zapora(PracownikBazy& pracownik) {
            pracownik.zlec(
                &m_cel,
                [d = m_doszla, p = m_puszczona](Baza&) {
                    d->release();
                    p->acquire();
                },
                [](std::exception_ptr) {});
        }
        ~Zapora() { pusc(); }
        bool doszla() { return m_doszla->tryAcquire(1, 10000); }
        void pusc() {
            if (!m_puszczona->available() && !std::exchange(m_puszczonaJuz, true)) {
                m_puszczona->release();
            }
        }

    private:
        QObject m_cel;
        std::shared_ptr<QSemaphore> m_doszla = std::make_shared<QSemaphore>();
        std::shared_ptr<QSemaphore> m_puszczona = std::make_shared<QSemaphore>();
        bool m_puszczonaJuz = false;
    };

    static void wstawUrodziny(OknoTestowe& t, const QString& opis) {
        wstawWiersz(t.magazyn.zapytania,
                    {.opis = opis, .data = QStringLiteral("1990-06-16"), .rodzaj = QStringLiteral("Urodziny")});
    }

    static QStringList opisyListy(StronaLista& strona) {
        QStringList wynik;
        const auto* model =
            qobject_cast<const ModelListy*>(kontrolka<QTableView>(&strona, QStringLiteral("Lista zdarzeń"))->model());
        for (const LiniaListy& l : model->linie()) {
            wynik.append(l.opis);
        }
        return wynik;
    }

    using Sprawdzenie = std::function<bool()>; // true: działanie pokazało dane z bazy
    using Dzialanie = std::function<Sprawdzenie(OknoTestowe&, std::shared_ptr<QObject>&)>;

private slots:
    // Baza chwilowo zajęta (jak duża tabela czytana długo): działanie wraca od razu, bez obracania pętli,
    // pętla obraca się dalej, a dane przychodzą, gdy baza się zwolni.
    void oknoZyjeGdyBazaZajeta_data() {
        QTest::addColumn<Dzialanie>("dzialanie");
        QTest::newRow("otwarcie strony Lista") << Dzialanie([](OknoTestowe& t, std::shared_ptr<QObject>& okno) {
            auto strona = std::make_shared<StronaLista>(t.kontekst);
            okno = strona;
            strona->otworz();
            return Sprawdzenie([strona] { return !opisyListy(*strona).isEmpty(); });
        });
        QTest::newRow("sprawdzenie przypomnień") << Dzialanie([](OknoTestowe& t, std::shared_ptr<QObject>& okno) {
            auto p = std::make_shared<Przypomnienia>(
                t.magazyn, FolderTestowy::folderProgramuZBudowy() + QStringLiteral("/icons/lupa.png"),
                [](const std::function<void()>& a) { a(); }, KomunikatRoku{});
            okno = p;
            p->sprawdzNaZadanie();
            return Sprawdzenie([p] {
                return p->komunikatZbudowany() &&
                       kontrolka<QTableWidget>(&p->komunikat(), QStringLiteral("Przypomnienia"))->rowCount() > 0;
            });
        });
        QTest::newRow("przeliczenie roku w kalendarzu") << Dzialanie(
            [](OknoTestowe& t, std::shared_ptr<QObject>& okno) {
                auto strona = std::make_shared<StronaKalendarz>(t.kontekst);
                okno = strona;
                strona->przeliczRok();
                return Sprawdzenie([&t] {
                    // Wiersze pochodne roku: niedziele handlowe są w tabeli dopiero po przeliczeniu.
                    t.magazyn.zapytania.otworz(QStringLiteral("SELECT 1 FROM lumo WHERE rodzaj='niedziela handlowa'"));
                    return !t.magazyn.zapytania.pusty();
                });
            });
    }
    void oknoZyjeGdyBazaZajeta() {
        QFETCH(Dzialanie, dzialanie);
        OknoTestowe t;
        t.zegar.ustaw(QDateTime(QDate(2025, 6, 15), QTime(12, 0)));
        wstawUrodziny(t, QStringLiteral("Ala"));
        t.magazyn.zapytania.wykonaj(QStringLiteral("DELETE FROM lumo WHERE rodzaj='niedziela handlowa'"));
        t.magazyn.baza.zamknij();

        const ZajetaBaza zajeta(t.magazyn.baza.plik());
        std::shared_ptr<QObject> okno;
        const Sprawdzenie dane = dzialanie(t, okno);
        QVERIFY2(!zajeta.petlaObrocila(), "działanie czekało na bazę w zagnieżdżonej pętli");
        QVERIFY(t.czekajNaPrace());
        QVERIFY2(zajeta.petlaObrocila(), "okno stało, dopóki baza była zajęta");
        QVERIFY(dane());
        for (const Wiadomosci::Komunikat& k : t.wiadomosci.pokazane()) {
            QFAIL(qPrintable(k.tresc));
        }
    }

    // Dwa odświeżenia listy jedno za drugim, a baza zmienia się między odczytami: lista pokazuje nowszy
    // stan, a wynik starszego odczytu nie trafia do niej wcale (ani na chwilę, ani na koniec).
    void starszyWynikPrzepada() {
        OknoTestowe t;
        t.zegar.ustaw(QDateTime(QDate(2025, 6, 15), QTime(12, 0)));
        wstawUrodziny(t, QStringLiteral("wersja 1"));
        StronaLista strona(t.kontekst);
        strona.przeladuj();
        QVERIFY(t.czekajNaPrace());
        QVERIFY(opisyListy(strona).contains(QStringLiteral("wersja 1")));

        QSignalSpy wczytano(&strona, &StronaLista::wczytano);
        strona.przeladuj(); // czyta jeszcze wersję 1
        Zapora zapora(t.magazyn.pracownik);
        QVERIFY(zapora.doszla());
        t.magazyn.zapytania.wykonaj(QStringLiteral("UPDATE lumo SET opis='wersja 2' WHERE opis='wersja 1'"));
        strona.przeladuj();
        zapora.pusc();
        QVERIFY(t.czekajNaPrace());

        QCOMPARE(wczytano.count(), 1);
        QVERIFY(opisyListy(strona).contains(QStringLiteral("wersja 2")));
        QVERIFY(!opisyListy(strona).contains(QStringLiteral("wersja 1")));
    }

    // Błąd roku spoza zakresu z pracy w tle przychodzi na wątku programu, a w czasie jego okienka
    // (pętla modalna) następna praca w tle biegnie i kończy się: nic nie czeka na nic.
    void okienkoZPracyNieZawiesza() {
        OknoTestowe t;
        t.zegar.ustaw(QDateTime(QDate(2500, 6, 15), QTime(12, 0)));
        wstawUrodziny(t, QStringLiteral("Ala"));

        // Okienko jak prawdziwe: własna pętla zdarzeń do zamknięcia, a w tej pętli zegar zleca nową pracę.
        class OkienkoZPetla : public WiadomosciSkryptowe {
        public:
            std::function<bool()> wTrakcie;
            bool udalaSie = true;

        protected:
            bool pokaz(const Komunikat& k) override {
                WiadomosciSkryptowe::pokaz(k);
                if (wTrakcie) {
                    udalaSie = udalaSie && std::exchange(wTrakcie, nullptr)();
                }
                return true;
            }
        } okienka;
        Kontekst kontekst{t.magazyn, t.zegar, okienka, t.wyborPliku, t.pulpit, t.autostart};
        StronaLista strona(kontekst);
        okienka.wTrakcie = [&] {
            QSignalSpy wczytano(&strona, &StronaLista::wczytano);
            QTimer::singleShot(0, &strona, [&] { strona.przeladuj(); });
            QEventLoop petla;
            QTimer::singleShot(10000, &petla, &QEventLoop::quit);
            connect(&strona, &StronaLista::wczytano, &petla, &QEventLoop::quit);
            petla.exec();
            return wczytano.count() == 1;
        };

        strona.otworz(); // święta ruchome roku 2500: błąd
        QVERIFY(czekajNaPrace(t.magazyn));
        QVERIFY2(okienka.udalaSie, "praca zlecona w czasie okienka nie skończyła się");
        QVERIFY(!okienka.pokazane().isEmpty());
        QVERIFY2(okienka.pokazane().first().tresc.contains(QStringLiteral("2500")),
                 qPrintable(okienka.pokazane().first().tresc));
        QVERIFY(opisyListy(strona).contains(QStringLiteral("Ala")));
    }

    // Zmiana roku w toku, a w tym czasie przychodzi "Otwórz" z zasobnika (ustawienie na dziś): siatka pokazuje
    // dzisiejszy miesiąc z jego własnymi znacznikami, nie znaczniki roku, który właśnie był czytany.
    void akcjaZZasobnikaWTrakcieZmianyRoku() {
        OknoTestowe t;
        t.zegar.ustaw(QDateTime(QDate(2025, 6, 15), QTime(12, 0)));
        for (const auto& [opis, data] :
             {std::pair{"w tym roku", "2025-06-12"}, std::pair{"za dwa lata", "2027-06-10"}}) {
            wstawWiersz(t.magazyn.zapytania, {.opis = QString::fromUtf8(opis),
                                              .data = QString::fromUtf8(data),
                                              .rodzaj = QStringLiteral("Przypomnienie"),
                                              .usun = QStringLiteral("tak")});
        }
        StronaKalendarz strona(t.kontekst);
        strona.ustawNaDzisiaj();
        QVERIFY(t.czekajNaPrace());
        auto* siatka = strona.findChild<SiatkaMiesiaca*>();
        auto* rok = kontrolka<QSpinBox>(&strona, QStringLiteral("Rok"));

        Zapora zapora(t.magazyn.pracownik);
        QVERIFY(zapora.doszla());
        rok->setValue(2027);     // użytkownik zmienia rok; odczyt czeka za zaporą
        strona.ustawNaDzisiaj(); // "Otwórz" z zasobnika w tym czasie
        zapora.pusc();
        QVERIFY(t.czekajNaPrace());

        QCOMPARE(rok->value(), 2025);
        QCOMPARE(strona.rok(), 2025);
        QStringList dni;
        for (const ZnacznikDnia& z : siatka->znaczniki()) {
            dni.append(z.dzien);
        }
        QVERIFY2(dni.contains(QStringLiteral("12")), qPrintable(dni.join(u',')));
        QVERIFY2(!dni.contains(QStringLiteral("10")), qPrintable(dni.join(u',')));
        QCOMPARE(strona.wybranyDzien(), QDate(2025, 6, 15));
    }

    // Koniec programu w trakcie pracy: bieżąca praca kończy się, niezaczęte przepadają, a żadne dokończenie
    // nie przychodzi do okien, których już nie ma.
    void koniecWTrakciePracy() {
        OknoTestowe t;
        std::atomic<int> zaczete = 0;
        int dokonczone = 0;
        {
            PracownikBazy pracownik(t.magazyn.baza);
            QObject cel;
            for (int i = 0; i < 3; ++i) {
                pracownik.zlec(
                    &cel,
                    [&zaczete](Baza&) {
                        ++zaczete;
                        QThread::msleep(200);
                    },
                    [&dokonczone](std::exception_ptr) { ++dokonczone; });
            }
            QTest::qWaitFor([&] { return zaczete > 0; }, 5000);
        }
        QCoreApplication::processEvents();
        QCOMPARE(zaczete.load(), 1);
        QCOMPARE(dokonczone, 0);
    }
};

QTEST_MAIN(TestPracaWTle)
#include "tst_gui_praca_w_tle.moc"
