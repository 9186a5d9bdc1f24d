#include "OknoTestowe.h"
#include "SrodowiskoBazy.h"
#include "gui/EtykietaLinku.h"
#include "gui/Wyglad.h"
#include "list/okna/MalarzRodzaju.h"
#include "list/okna/ModelListy.h"
#include "list/okna/PanelFiltrowListy.h"
#include "list/okna/StronaLista.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

// Strona "Lista" na prawdziwej bazie: kontrolki związane ze stanem zapytania, przyciski
// i menu z sygnałami, kolory kolumny rodzaju na pikselach zrzutu.
namespace {

// Strona z zegarem na 15 czerwca 2025 i tabelą z wierszami znanymi testowi.
class Stanowisko : public OknoTestowe {
public:
    Stanowisko() {
        zegar.ustaw(chwila(QStringLiteral("2025-06-15 12:00:00")));
        QDir().mkpath(folder.sciezki().program(QStringLiteral("icons")));
        for (const QString& ikona : {QStringLiteral("icons/dol.png"), QStringLiteral("icons/gora.png")}) {
            QFile::copy(QDir(FolderTestowy::folderProgramuZBudowy()).filePath(ikona), folder.sciezki().program(ikona));
        }
        magazyn.zapytania.wykonaj(QStringLiteral("DELETE FROM lumo"));
        wstaw("Łukasz", "1990-06-14", "Urodziny", "", "", "2025-06-15 10:00:00");
        wstaw("Ania", "1604-07-26", "Imieniny", "", "", "2025-06-14 09:00:00");
        wstaw("Ślub", "2010-07-01", "Rocznice", "", "", "2025-01-01 08:00:00");
        wstaw("Lekarz", "2025-06-20", "Przypomnienie", "", "gabinet 5", "2025-06-15 11:00:00");
        wstaw("Święto Pracy", "2000-05-01", "swieto", "stale");
        wstaw("Dzień Matki", "2000-05-26", "wazny", "stale");
        wstaw("Niedziela Handlowa", "2025-06-29", "niedziela handlowa");
    }

    qint64 wstaw(const char* opis, const char* data, const char* rodzaj, const char* rodzaj2 = "",
                 const char* uwagi = "", const char* dodano = "") {
        return wstawWiersz(magazyn.zapytania, {.opis = QString::fromUtf8(opis),
                                          .opis2 = QString::fromUtf8(uwagi),
                                          .data = QString::fromUtf8(data),
                                          .rodzaj = QString::fromUtf8(rodzaj),
                                          .rodzaj2 = QString::fromUtf8(rodzaj2),
                                          .data_dodania = QString::fromUtf8(dodano)});
    }
};

// Pokazana strona w rozmiarze obszaru stron okna głównego, z wypełnioną listą.
struct Pokazana : Stanowisko {
    StronaLista s{kontekst};
    PanelFiltrowListy& f = *s.filtry;

    Pokazana() {
        s.resize(790, 610);
        s.show();
        // Bez kroków otwarcia: tabela ma tylko wiersze testu.
        s.przeladuj();
    }

    QStringList opisy() const {
        QStringList wynik;
        for (const LiniaListy& l : s.model->linie()) {
            wynik.append(l.opis);
        }
        return wynik;
    }
    static void wybierz(QComboBox* pole, int pozycja) {
        pole->setCurrentIndex(pozycja);
        emit pole->activated(pozycja);
    }
    QRect komorka(int wiersz, int kolumna) const { return s.list->visualRect(s.model->index(wiersz, kolumna)); }
};

} // namespace

class TestStronaLista : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Wyglad::zastosuj(*qApp); }

    void otwarcie_i_zrzut() {
        Pokazana t;
        QCOMPARE(t.s.model->rowCount(), 7);
        QCOMPARE(t.f.razem->text(), QStringLiteral("Razem rekordów: 7"));
        QCOMPARE(t.f.LabelFiltr->text(), QStringLiteral("Filtr wyłączony"));
        QVERIFY(t.f.LabelWylacz->isHidden());
        QVERIFY(t.f.ComboDzien->isHidden());
        QCOMPARE(t.opisy().first(), QStringLiteral("Łukasz")); // wczoraj: dni -1
        QCOMPARE(t.s.model->data(t.s.model->index(0, ModelListy::ZaDni)).toString(), QStringLiteral("Wczoraj"));
        QCOMPARE(t.s.model->data(t.s.model->index(0, ModelListy::Rodzaj)).toString(), QStringLiteral("Urodziny (36)"));
        QVERIFY(t.s.list->isColumnHidden(ModelListy::Id));
        t.s.grab().save(QStringLiteral("/tmp/lista/strona_lista.png"));
        t.f.pokazFiltr->click();
        t.s.grab().save(QStringLiteral("/tmp/lista/strona_lista_filtr_daty.png"));
    }

    // Otwarcie strony rozpisuje od dziś święta ruchome, niedziele handlowe i powtórzenia.
    void otwarcie_rozpisuje_wiersze_pochodne() {
        Pokazana t;
        t.magazyn.zapytania.wykonaj(
            QStringLiteral("INSERT INTO lumo (opis, data, rodzaj, rok, miesiac, dzien, przyp, usun) VALUES "
                           "('Czynsz', '2024-11-10', 'Przypomnienie', '2024', '11', '10', 'tak', 'n01')"));
        t.s.otworz();
        QVERIFY(t.wiadomosci.pokazane().isEmpty());
        QCOMPARE(t.opisy().count(QStringLiteral("Czynsz")), 1); // tylko najbliższe powtórzenie
        QVERIFY(t.opisy().contains(QStringLiteral("Boże Ciało")));
        QVERIFY(t.opisy().count(QStringLiteral("Niedziela Handlowa")) > 1);
        const int wierszeBezPowtorzen = t.s.model->rowCount();
        t.f.CheckBoxPowtorzenia->click();
        QCOMPARE(t.opisy().count(QStringLiteral("Czynsz")), 12);
        QCOMPARE(t.s.model->rowCount(), wierszeBezPowtorzen + 11);
        // Licznik liczy też pominięte źródło serii sprzed dziś.
        QCOMPARE(t.f.razem->text(), QStringLiteral("Razem rekordów: %1").arg(t.s.model->rowCount() + 1));
        // Powtórne otwarcie zostawia wybrane powtórzenia.
        t.s.otworz();
        QCOMPARE(t.opisy().count(QStringLiteral("Czynsz")), 12);
    }

    void kontrolki_i_stan_zapytania() {
        Pokazana t;
        // Rocznice, potem porządek dodawania: pole rodzaju pokazuje "Tylko dodane przeze mnie".
        Pokazana::wybierz(t.f.rodzaj, ZapytanieListy::TylkoRocznice);
        QCOMPARE(t.opisy(), QStringList{"Ślub"});
        QCOMPARE(t.f.LabelFiltr->text(), QStringLiteral("Filtr włączony"));
        QCOMPARE(t.f.LabelFiltr->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QVERIFY(t.f.LabelWylacz->isVisible());
        Pokazana::wybierz(t.f.sortuj, ZapytanieListy::WedlugPorzadkuDodawania);
        QCOMPARE(t.f.rodzaj->currentText(), QStringLiteral("Tylko dodane przeze mnie"));
        QCOMPARE(t.opisy(), (QStringList{"Ślub", "Ania", "Łukasz", "Lekarz ●"}));

        // Szukanie Enterem zostaje przy zmianie kolejności, znika z "Pokaż tylko dodane dzisiaj".
        // Polskie litery jako tekst zdarzeń klawiszy (keyClicks zna tylko ASCII).
        for (const QChar znak : QStringLiteral("łukasz")) {
            QTest::sendKeyEvent(QTest::Click, t.f.wyszukaj, Qt::Key_unknown, QString(znak), {});
        }
        QTest::keyClick(t.f.wyszukaj, Qt::Key_Return);
        QCOMPARE(t.opisy(), QStringList{"Łukasz"});
        QCOMPARE(t.f.rodzaj->currentIndex(), 0);
        QCOMPARE(t.f.sortuj->currentIndex(), 0);
        Pokazana::wybierz(t.f.sortuj, ZapytanieListy::Opisie);
        QCOMPARE(t.opisy(), QStringList{"Łukasz"});
        QCOMPARE(t.f.wyszukaj->text(), QStringLiteral("łukasz"));
        t.f.CheckBoxDodaneDzisiaj->click();
        QVERIFY(t.f.wyszukaj->text().isEmpty());
        QCOMPARE(t.opisy(), (QStringList{"Lekarz ●", "Łukasz"}));

        // Filtr daty: pola pokazane, sam "Maj" i "OK"; pola zostają, "Anuluj" chowa i zeruje.
        t.f.pokazFiltr->click();
        QVERIFY(t.f.ComboMiesiac->isVisible());
        t.f.ComboMiesiac->setCurrentIndex(5);
        t.f.dataZatwierdz->click();
        QVERIFY(!t.f.CheckBoxDodaneDzisiaj->isChecked());
        QCOMPARE(t.opisy(), (QStringList{"Dzień Matki", "Święto Pracy"}));
        QVERIFY(t.f.ComboMiesiac->isVisible());
        t.f.anulujFiltr->click();
        QVERIFY(t.f.ComboMiesiac->isHidden());
        QCOMPARE(t.f.ComboMiesiac->currentIndex(), 0);
        QCOMPARE(t.s.model->rowCount(), 7);
        QCOMPARE(t.f.LabelFiltr->text(), QStringLiteral("Filtr wyłączony"));

        // Zakres "Zdarzenie" jednego dnia.
        t.f.dataWpisOd->setDate(QDate(2025, 6, 20));
        t.f.dataWpisDo->setDate(QDate(2025, 6, 20));
        t.f.Button6->click();
        QCOMPARE(t.opisy(), QStringList{"Lekarz ●"});
        t.f.RadioButtonDodane->setChecked(true);
        t.f.Button6->click();
        QCOMPARE(t.opisy().size(), 0);
        t.f.dataWpisOd->setDate(QDate(2025, 6, 14));
        t.f.dataWpisDo->setDate(QDate(2025, 6, 15));
        t.f.Button6->click();
        QCOMPARE(t.opisy().size(), 3);

        // "Wyłącz filtr" wraca do pełnej listy i zdejmuje powtórzenia.
        t.f.CheckBoxPowtorzenia->click();
        QVERIFY(t.f.CheckBoxPowtorzenia->isChecked());
        QTest::mouseClick(t.f.LabelWylacz, Qt::LeftButton);
        QCOMPARE(t.s.model->rowCount(), 7);
        QVERIFY(!t.f.CheckBoxPowtorzenia->isChecked());
        QVERIFY(t.f.LabelWylacz->isHidden());
        QVERIFY(t.wiadomosci.pokazane().isEmpty());
    }

    void kierunek_i_naglowek() {
        Pokazana t;
        const QStringList rosnaco = t.opisy();
        QCOMPARE(t.f.BitSort->text(), QStringLiteral("Rosnąco"));
        const QImage dol = t.f.BitSort->icon().pixmap(20).toImage();
        QVERIFY(!dol.isNull());
        t.f.BitSort->click();
        QCOMPARE(t.f.BitSort->text(), QStringLiteral("Malejąco"));
        QVERIFY(t.f.BitSort->icon().pixmap(20).toImage() != dol);
        QStringList odwrotnie = rosnaco;
        std::reverse(odwrotnie.begin(), odwrotnie.end());
        QCOMPARE(t.opisy(), odwrotnie);
        t.f.BitSort->click();
        QCOMPARE(t.f.BitSort->text(), QStringLiteral("Rosnąco"));
        QCOMPARE(t.opisy(), rosnaco);
        // Klik w nagłówek "Opis" niczego nie przestawia.
        QHeaderView* naglowek = t.s.list->horizontalHeader();
        QTest::mouseClick(naglowek->viewport(), Qt::LeftButton, {},
                          QPoint(naglowek->sectionViewportPosition(ModelListy::Opis) + 20, naglowek->height() / 2));
        QCOMPARE(t.opisy(), rosnaco);
    }

    void przyciski_i_menu() {
        Pokazana t;
        QSignalSpy pokaz(&t.s, &StronaLista::pokazZadanie);
        QSignalSpy dodaj(&t.s, &StronaLista::dodajZadanie);
        QSignalSpy edytuj(&t.s, &StronaLista::edytujZadanie);
        QSignalSpy usun(&t.s, &StronaLista::usunZadanie);
        // Bez zaznaczenia przyciski zdarzenia milczą, "Dodaj" nie potrzebuje wiersza.
        t.s.Pokaz->click();
        t.s.Dodaj->click();
        QCOMPARE(pokaz.size(), 0);
        QCOMPARE(dodaj.size(), 1);

        const qint64 id = t.s.model->linie().at(2).id;
        t.s.list->selectRow(2);
        t.s.Pokaz->click();
        t.s.Edytuj->click();
        t.s.Usun->click();
        QCOMPARE(pokaz.takeFirst().first().toLongLong(), id);
        QCOMPARE(edytuj.takeFirst().first().toLongLong(), id);
        QCOMPARE(usun.takeFirst().first().toLongLong(), id);

        // Prawy przycisk pod ostatnim wierszem: bez menu; nad wierszem: zaznaczenie i menu.
        QWidget* pole = t.s.list->viewport();
        const int podSpodem = t.komorka(t.s.model->rowCount() - 1, 0).bottom() + 10;
        QContextMenuEvent obok(QContextMenuEvent::Mouse, QPoint(30, podSpodem),
                               pole->mapToGlobal(QPoint(30, podSpodem)));
        QApplication::sendEvent(pole, &obok);
        QVERIFY(!t.s.PopupMenuLista->isVisible());
        const QPoint nadWierszem = t.komorka(4, ModelListy::Opis).center();
        QContextMenuEvent nad(QContextMenuEvent::Mouse, nadWierszem, pole->mapToGlobal(nadWierszem));
        QApplication::sendEvent(pole, &nad);
        QVERIFY(t.s.PopupMenuLista->isVisible());
        QCOMPARE(t.s.wybraneId(), t.s.model->linie().at(4).id);
        const QList<QAction*> akcje = t.s.PopupMenuLista->actions();
        QCOMPARE(akcje.size(), 4);
        QCOMPARE(akcje.at(3)->text(), QStringLiteral("Usuń"));
        akcje.at(3)->trigger();
        QCOMPARE(usun.takeFirst().first().toLongLong(), t.s.model->linie().at(4).id);
        t.s.PopupMenuLista->hide();
    }

    void center_item() {
        Pokazana t;
        for (int i = 0; i < 300; ++i) {
            t.wstaw(QStringLiteral("Wpis %1").arg(i, 3, 10, QLatin1Char('0')).toUtf8().constData(), "2030-01-01",
                    "Przypomnienie");
        }
        t.s.przeladuj();
        const qint64 id = t.s.model->linie().at(150).id;
        QVERIFY(t.s.CenterItem(id));
        QCOMPARE(t.s.wybraneId(), id);
        const QRect r = t.komorka(150, 0);
        QVERIFY(qAbs(r.center().y() - t.s.list->viewport()->height() / 2) <= r.height());
        QVERIFY(!t.s.CenterItem(999999));
    }

    // Nieudane zapytanie: błąd bazy w okienku, lista i licznik bez zmian.
    void bledne_zapytanie_zostawia_liste() {
        Pokazana t;
        t.magazyn.zapytania.wykonaj(QStringLiteral("ALTER TABLE lumo RENAME TO brak_tabeli"));
        Pokazana::wybierz(t.f.rodzaj, ZapytanieListy::TylkoUrodziny);
        QCOMPARE(t.wiadomosci.pokazane().size(), 1);
        QVERIFY(t.wiadomosci.pokazane().first().tresc.contains(QStringLiteral("no such table: lumo")));
        QCOMPARE(t.s.model->rowCount(), 7);
        QCOMPARE(t.f.razem->text(), QStringLiteral("Razem rekordów: 7"));
    }

    // Tło kolumny "Rodzaj" na zrzucie: pierwszy pasujący tekst decyduje, tekst od 4 px,
    // za długa etykieta ucięta przed prawym wcięciem.
    void kolory_rodzaju() {
        Pokazana t;
        t.wstaw("Inny", "2025-06-16", "coś innego");
        t.s.przeladuj();
        t.s.list->setColumnWidth(ModelListy::Rodzaj, 60);
        t.s.list->clearSelection();
        t.s.list->setCurrentIndex(QModelIndex());
        const QImage obraz = t.s.list->viewport()->grab().toImage();
        const QColor bialy = t.s.list->palette().color(QPalette::Base);
        for (int w = 0; w < t.s.model->rowCount(); ++w) {
            const QString etykieta = t.s.model->linie().at(w).rodzaj;
            const std::optional<KolorBGR> bgr = kolorRodzajuListy(etykieta);
            const QRect r = t.komorka(w, ModelListy::Rodzaj);
            if (!bgr) {
                // Bez znanego tekstu komórka zostaje tak, jak ją namalował widok.
                QCOMPARE(obraz.pixelColor(r.right() - 1, r.center().y()), bialy);
                continue;
            }
            const QColor tlo = naQColor(*bgr);
            // Tło od brzegu do brzegu; tekst dopiero za wcięciem, ucięty przed prawym wcięciem.
            for (int x : {r.left() + 1, r.left() + 3, r.right() - 3, r.right() - 1}) {
                QVERIFY2(obraz.pixelColor(x, r.center().y()) == tlo, qPrintable(etykieta));
            }
            bool tekst = false;
            for (int x = r.left() + MalarzRodzaju::WCIECIE; x < r.right() - MalarzRodzaju::WCIECIE; ++x) {
                tekst = tekst || obraz.pixelColor(x, r.center().y()) != tlo;
            }
            QVERIFY2(tekst, qPrintable(etykieta));
        }
        QCOMPARE(kolorRodzajuListy(QStringLiteral("Rocznica (15)")), std::optional<KolorBGR>(0x0000FF00u));
        QCOMPARE(kolorRodzajuListy(QStringLiteral("Przypomnienie: Imieniny")),
                 std::optional<KolorBGR>(0x00FFFF00u)); // "Imieniny" przed "Przypomnienie"
        QCOMPARE(kolorRodzajuListy(QStringLiteral("coś innego")), std::nullopt);
    }
};

QTEST_MAIN(TestStronaLista)
#include "tst_gui_strona_lista.moc"
