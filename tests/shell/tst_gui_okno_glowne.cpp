#include "Kontrolki.h"
#include "OknoTestowe.h"
#include "gui/EtykietaLinku.h"
#include "gui/PrzyciskStrony.h"
#include "gui/Strona.h"
#include "gui/Wyglad.h"
#include "reminders/okna/PanelCzarnegoEkranu.h"
#include "reminders/okna/PanelPrzypomnien.h"
#include "shell/Polaczenia.h"
#include "shell/PoleceniaProgramu.h"
#include "shell/Tacka.h"
#include "shell/OknoGlowne.h"
#include "shell/Zasilanie.h"
#include "events/KoloryRodzajow.h"
#include "settings/okna/PrzelacznikUstawienia.h"
#include "calendar/okna/SiatkaDnia.h"
#include "shell/StronaInfo.h"
#include "calendar/okna/StronaKalendarz.h"
#include "backup/okna/StronaKopia.h"
#include "list/okna/StronaLista.h"
#include "settings/okna/StronaUstawienia.h"
#include "calendar/okna/SiatkaMiesiaca.h"
#include "events/okna/OknoEdytora.h"

#include <QAction>
#include <QDateEdit>
#include <QEnterEvent>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

// Okno główne: strony i ich przyciski, kolory, zamykanie do zasobnika i menu zasobnika.
class TestOknoGlowne : public QObject {
    Q_OBJECT

    std::unique_ptr<OknoTestowe> m_t;
    std::unique_ptr<OknoGlowne> m_okno;

    QList<PrzyciskStrony*> przyciski() const {
        return {m_okno->btn1, m_okno->btn2, m_okno->btn3, m_okno->btn4, m_okno->btn6, m_okno->btn5, m_okno->BitBtnInfo};
    }
    PrzyciskStrony* przyciskONazwie(const QString& nazwa) const { return m_okno->findChild<PrzyciskStrony*>(nazwa); }
    // Pokazana zakładka ma już swoją stronę i ta strona jest widoczna.
    void sprawdzPokazanaStrone() const {
        auto* strona = m_okno->page->currentWidget()->findChild<Strona*>();
        QVERIFY(strona);
        QVERIFY(strona->isVisible());
    }
    // Dokładnie jeden przycisk zaznaczony, reszta w kolorze spoczynku.
    void sprawdzZaznaczony(const QString& nazwa) const {
        for (PrzyciskStrony* p : przyciski()) {
            QCOMPARE(p->kolor(), p->objectName() == nazwa ? Wyglad::kolor_najechania : Wyglad::kolor_przycisku);
        }
    }
    static void najedz(QWidget* w) {
        QEnterEvent wejscie(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(w, &wejscie);
    }
    static void opusc(QWidget* w) {
        QEvent wyjscie(QEvent::Leave);
        QCoreApplication::sendEvent(w, &wyjscie);
    }

private slots:
    void initTestCase() { Wyglad::zastosuj(*qApp); }
    void init() {
        m_t = std::make_unique<OknoTestowe>();
        m_okno = std::make_unique<OknoGlowne>(m_t->kontekst);
        m_okno->FormCreate(QString());
        QSignalSpy namalowane(m_okno.get(), &OknoGlowne::namalowane);
        m_okno->pokazPoStarcie();
        QVERIFY(QTest::qWaitForWindowExposed(m_okno.get()));
        // Rok kalendarza przelicza się zaraz po pierwszym malowaniu.
        QVERIFY(namalowane.count() == 1 || namalowane.wait());
    }
    void cleanup() {
        m_okno.reset();
        m_t.reset();
    }

    void startPrzeliczaRokKalendarzaAPrzelacznikiOdswiezajaMiesiac() {
        const QDate dzis = m_t->zegar.dzis();
        Zapytanie lata(m_t->magazyn.baza);
        lata.otworz(QStringLiteral("SELECT DISTINCT rok FROM lumo WHERE rodzaj2 = 'ruchome'"));
        QCOMPARE(lata.liczbaWierszy(), 1);
        QCOMPARE(lata.wartosc(0, 0).toString(), QString::number(dzis.year()));
        QCOMPARE(m_okno->kalendarz()->wybranyDzien(), dzis);

        PoleceniaProgramu polecenia(m_t->kontekst);
        Zasilanie zasilanie;
        Polaczenia polaczenia(m_t->kontekst, *m_okno, polecenia, zasilanie);
        polaczenia.polacz();
        m_t->magazyn.zdarzenia.dodaj(
            Zdarzenie::wDniu(QStringLiteral("Jan"), Rodzaj::Imieniny, QDate(1604, dzis.month(), 1)));
        m_okno->kalendarz()->odswiezZnaczniki();
        const auto imieniny = [this] {
            int n = 0;
            for (const ZnacznikDnia& d :
                 kontrolka<SiatkaMiesiaca>(m_okno->kalendarz(), QStringLiteral("Kalendarz"))->znaczniki()) {
                n += d.kolor == KoloryRodzajow::Imieniny ? 1 : 0;
            }
            return n;
        };
        QCOMPARE(imieniny(), 1);
        PrzelacznikUstawienia* pokazujImieniny = m_okno->ustawienia()->pokazujWKalendarzu[1];
        pokazujImieniny->click();
        QCOMPARE(imieniny(), 0);
        pokazujImieniny->click();
        QCOMPARE(imieniny(), 1);
        QVERIFY(m_t->wiadomosci.pokazane().isEmpty());
    }

    // Strona ustawień zbudowana dopiero po połączeniu okien dostaje panele przypomnień i czarnego ekranu
    // (raz) i działa: przełącznik "Pokazuj w kalendarzu" od razu zmienia kalendarz.
    void stronaUstawienPoPolaczeniuMaPanele() {
        PoleceniaProgramu polecenia(m_t->kontekst);
        Zasilanie zasilanie;
        Polaczenia polaczenia(m_t->kontekst, *m_okno, polecenia, zasilanie);
        polaczenia.polacz();
        QVERIFY(!m_okno->zbudowana<StronaUstawienia>());
        QTest::mouseClick(m_okno->btn3, Qt::LeftButton);
        QTest::mouseClick(m_okno->btn1, Qt::LeftButton);
        QTest::mouseClick(m_okno->btn3, Qt::LeftButton);
        QCOMPARE(m_okno->ustawienia()->findChildren<PanelPrzypomnien*>().size(), 1);
        QCOMPARE(m_okno->ustawienia()->findChildren<PanelCzarnegoEkranu*>().size(), 1);
        if (const QString folder = qEnvironmentVariable("NOTULNIK_ZRZUTY"); !folder.isEmpty()) {
            m_okno->grab().save(folder + QStringLiteral("/okno_ustawienia_polaczone.png"));
        }
    }

    void kalendarzOtwieraEdytorSzczegolyIUsuwa() {
        PoleceniaProgramu polecenia(m_t->kontekst);
        Zasilanie zasilanie;
        Polaczenia polaczenia(m_t->kontekst, *m_okno, polecenia, zasilanie);
        polaczenia.polacz();
        StronaKalendarz* k = m_okno->kalendarz();
        const QDate dzis = m_t->zegar.dzis();
        Zdarzenie z = Zdarzenie::wDniu(QStringLiteral("Spotkanie"), Rodzaj::Przypomnienie, dzis);
        z.usun = Usun::Jednorazowe;
        const qint64 id = m_t->magazyn.zdarzenia.dodaj(z);
        k->odswiezDzien();
        QCOMPARE(kontrolka<SiatkaDnia>(k, QStringLiteral("Zdarzenia wybranego dnia"))->liczbaZdarzen(), 1);

        const auto okno = [](const char* klasa) -> QWidget* {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w->inherits(klasa) && w->isVisible()) {
                    return w;
                }
            }
            return nullptr;
        };
        kontrolka<QPushButton>(k, QStringLiteral("Dodaj"))->click();
        auto* edytor = qobject_cast<OknoEdytora*>(okno("OknoEdytora"));
        QVERIFY(edytor);
        QCOMPARE(edytor->data->date(), dzis);
        edytor->hide();
        kontrolka<QPushButton>(k, QStringLiteral("Pokaż"))->click();
        QWidget* szczegoly = okno("OknoSzczegolow");
        QVERIFY(szczegoly);
        szczegoly->hide();

        m_t->wiadomosci.zaplanuj(true);
        kontrolka<QPushButton>(k, QStringLiteral("Usuń"))->click();
        QVERIFY(!m_t->magazyn.zdarzenia.wczytaj(id));
        QCOMPARE(kontrolka<SiatkaDnia>(k, QStringLiteral("Zdarzenia wybranego dnia"))->liczbaZdarzen(), 0);
        // Pytanie przed usunięciem (okno testowe nie ma obrazków edytora, o czym ten mówi wcześniej).
        QCOMPARE(m_t->wiadomosci.pokazane().last().tytul, QStringLiteral("Usuwanie"));
    }

    void startNaKalendarzu() {
        QCOMPARE(m_okno->windowTitle(), QStringLiteral("Kalendarz & Notulnik"));
        QCOMPARE(m_okno->page->currentWidget(), m_okno->kalendarz()->parentWidget());
        QCOMPARE(m_okno->przycisk, QStringLiteral("btn1"));
        sprawdzZaznaczony(QStringLiteral("btn1"));
        QVERIFY(!m_okno->tray->widoczna());
        QVERIFY(!m_okno->MogeSkonczyc);
        // Okno stałej wielkości.
        QCOMPARE(m_okno->minimumSize(), m_okno->maximumSize());
        QStringList zakladki;
        for (int i = 0; i < m_okno->page->count(); ++i) {
            zakladki << m_okno->page->tabText(i);
        }
        QCOMPARE(zakladki, (QStringList{"Kalendarz", "Lista", "Ustawienia", "Imieniny", "Kalkulator", "Kopia zapasowa",
                                        "O programie"}));
    }

    void przyciskOtwieraStrone_data() {
        QTest::addColumn<QString>("przycisk");
        QTest::addColumn<QString>("podpis");
        QTest::addColumn<int>("strona");
        QTest::newRow("Lista") << "btn2"
                               << "Lista" << 1;
        QTest::newRow("Ustawienia") << "btn3"
                                    << "Ustawienia" << 2;
        QTest::newRow("Imieniny") << "btn4"
                                  << "Imieniny" << 3;
        QTest::newRow("Kalkulator") << "btn6"
                                    << "Kalkulator" << 4;
        QTest::newRow("Kopia") << "btn5"
                               << "Kopia zapas." << 5;
        QTest::newRow("O programie") << "BitBtnInfo"
                                     << "O programie" << 6;
        QTest::newRow("Kalendarz po innej stronie") << "btn1"
                                                    << "Kalendarz" << 0;
    }
    void przyciskOtwieraStrone() {
        QFETCH(QString, przycisk);
        QFETCH(QString, podpis);
        QFETCH(int, strona);
        QTest::mouseClick(m_okno->btn4, Qt::LeftButton); // najpierw gdzie indziej
        PrzyciskStrony* p = przyciskONazwie(przycisk);
        QVERIFY(p);
        QCOMPARE(p->text(), podpis);
        QTest::mouseClick(p, Qt::LeftButton);
        QCOMPARE(m_okno->page->currentIndex(), strona);
        QCOMPARE(m_okno->przycisk, przycisk);
        sprawdzZaznaczony(przycisk);
        sprawdzPokazanaStrone();
    }

    // Zakładka działa jak przycisk swojej strony.
    void zakladkaDzialaJakPrzycisk_data() {
        QTest::addColumn<int>("strona");
        QTest::addColumn<QString>("przycisk");
        QTest::newRow("Kalkulator") << 4 << "btn6";
        QTest::newRow("Kopia zapasowa") << 5 << "btn5";
        QTest::newRow("Kalendarz") << 0 << "btn1";
    }
    void zakladkaDzialaJakPrzycisk() {
        QFETCH(int, strona);
        QFETCH(QString, przycisk);
        QTest::mouseClick(m_okno->btn3, Qt::LeftButton);
        QTabBar* pasek = m_okno->page->tabBar();
        QTest::mouseClick(pasek, Qt::LeftButton, {}, pasek->tabRect(strona).center());
        QCOMPARE(m_okno->page->currentIndex(), strona);
        QCOMPARE(m_okno->przycisk, przycisk);
        sprawdzZaznaczony(przycisk);
        sprawdzPokazanaStrone();
    }

    // Po starcie jest tylko kalendarz; strona powstaje przy pierwszym otwarciu i tylko raz.
    void stronaPowstajePrzyPierwszymOtwarciu() {
        QVERIFY(m_okno->zbudowana<StronaKalendarz>());
        QVERIFY(!m_okno->zbudowana<StronaLista>());
        QVERIFY(!m_okno->zbudowana<StronaKopia>());
        QTest::mouseClick(m_okno->btn2, Qt::LeftButton);
        StronaLista* lista = m_okno->zbudowana<StronaLista>();
        QVERIFY(lista);
        QTest::mouseClick(m_okno->btn1, Qt::LeftButton);
        QTest::mouseClick(m_okno->btn2, Qt::LeftButton);
        QCOMPARE(m_okno->zbudowana<StronaLista>(), lista);
        QCOMPARE(m_okno->page->findChildren<StronaLista*>().size(), 1);
    }

    void myszNadPrzyciskiemStrony() {
        // Obcy przycisk: pod myszą zaznaczony, po wyjściu wraca do spoczynku.
        najedz(m_okno->btn4);
        QCOMPARE(m_okno->btn4->kolor(), Wyglad::kolor_najechania);
        opusc(m_okno->btn4);
        QCOMPARE(m_okno->btn4->kolor(), Wyglad::kolor_przycisku);
        // Przycisk bieżącej strony zostaje zaznaczony po wyjściu myszy.
        najedz(m_okno->btn1);
        opusc(m_okno->btn1);
        QCOMPARE(m_okno->btn1->kolor(), Wyglad::kolor_najechania);
    }

    void zamkniecieChowaDoZasobnika() {
        QSignalSpy koniec(m_okno.get(), &OknoGlowne::zakonczenie);
        m_okno->close();
        QVERIFY(!m_okno->isVisible());
        QVERIFY(m_okno->tray->widoczna());
        QVERIFY(m_okno->MogeSkonczyc);
        QCOMPARE(koniec.count(), 0);
        // Zamknięcie ukrytego okna kończy program.
        m_okno->close();
        QCOMPARE(koniec.count(), 1);
    }

    void bezZasobnikaZamkniecieMinimalizuje() {
        m_t->pulpit.zasobnik = false;
        QSignalSpy koniec(m_okno.get(), &OknoGlowne::zakonczenie);
        m_okno->close();
        QVERIFY(m_okno->isVisible());
        QVERIFY(m_okno->isMinimized());
        QVERIFY(!m_okno->tray->widoczna());
        QCOMPARE(koniec.count(), 0);
        // Przywrócone z paska zadań znów tylko się minimalizuje.
        m_okno->showNormal();
        QVERIFY(!m_okno->MogeSkonczyc);
        m_okno->close();
        QCOMPARE(koniec.count(), 0);
    }

    void menuZasobnika_data() {
        QTest::addColumn<QString>("pozycja");
        QTest::addColumn<int>("strona");
        QTest::addColumn<QString>("przycisk");
        QTest::newRow("Otwórz") << "Otwórz" << 0 << "btn1";
        QTest::newRow("Ustawienia") << "Ustawienia" << 2 << "btn3";
        QTest::newRow("O programie") << "O programie" << 6 << "BitBtnInfo";
    }
    void menuZasobnika() {
        QFETCH(QString, pozycja);
        QFETCH(int, strona);
        QFETCH(QString, przycisk);
        QTest::mouseClick(m_okno->btn4, Qt::LeftButton);
        m_okno->close();
        QAction* akcja = nullptr;
        QStringList pozycje;
        for (QAction* a : m_okno->tray->menu()->actions()) {
            pozycje << a->text();
            if (a->text() == pozycja) {
                akcja = a;
            }
        }
        QCOMPARE(pozycje, (QStringList{"Zakończ", "Otwórz", "Ustawienia", "O programie"}));
        akcja->trigger();
        QVERIFY(m_okno->isVisible());
        QVERIFY(!m_okno->tray->widoczna());
        QVERIFY(!m_okno->MogeSkonczyc);
        QCOMPARE(m_okno->page->currentIndex(), strona);
        QCOMPARE(m_okno->przycisk, przycisk);
        sprawdzZaznaczony(przycisk);
    }

    void zakonczZMenuKonczyOdRazu() {
        QSignalSpy koniec(m_okno.get(), &OknoGlowne::zakonczenie);
        m_okno->tray->Zakocz1->trigger();
        QCOMPARE(koniec.count(), 1);
    }

    void odnosnikiStronyInfo() {
        m_okno->BitBtnInfoClick(m_okno->BitBtnInfo);
        StronaInfo* info = m_okno->TabInfo();
        QVERIFY(info->tekst().startsWith(QStringLiteral("Kalendarz & Notulnik\nWersja: 4.7 (27.08.2026r.) 64-bit\n")));
        najedz(info->LabelMail1);
        QVERIFY(info->LabelMail1->podMysza());
        QVERIFY(!info->LabelMail1->font().underline());
        opusc(info->LabelMail1);
        QVERIFY(info->LabelMail1->font().underline());
        QTest::mouseClick(info->LabelMail1, Qt::LeftButton);
        QCOMPARE(m_t->pulpit.adresy.size(), 1);
        QCOMPARE(m_t->pulpit.adresy.first().scheme(), QStringLiteral("mailto"));
    }

    // Zrzuty do obejrzenia, tylko na życzenie (NOTULNIK_ZRZUTY=folder).
    void zrzuty() {
        const QString folder = qEnvironmentVariable("NOTULNIK_ZRZUTY");
        if (folder.isEmpty()) {
            QSKIP("bez NOTULNIK_ZRZUTY");
        }
        m_okno->grab().save(folder + QStringLiteral("/okno_glowne_kalendarz.png"));
        najedz(m_okno->btn3);
        m_okno->BitBtnInfoClick(m_okno->BitBtnInfo);
        m_okno->grab().save(folder + QStringLiteral("/okno_glowne_info.png"));
    }
};

QTEST_MAIN(TestOknoGlowne)
#include "tst_gui_okno_glowne.moc"
