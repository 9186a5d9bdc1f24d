#include "OknoTestowe.h"
#include "SrodowiskoBazy.h"
#include "events/Cykle.h"
#include "events/okna/OknoSzybkichOpisow.h"
#include "events/okna/OknoEdytora.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimeEdit>

namespace {

// Okno edytora i okno opisów na prawdziwym folderze programu z obrazkami przycisku zapisu.
struct OknaEdytora : OknoTestowe {
    OknoEdytora okno;
    OknoSzybkichOpisow opisy;

    explicit OknaEdytora(bool zObrazkami = true) : okno(przygotuj(zObrazkami)), opisy(kontekst, okno) {}

    Kontekst& przygotuj(bool zObrazkami) {
        zegar.ustaw(chwila(QStringLiteral("2025-06-15 14:30:00")));
        for (const QString& ikona : {QStringLiteral("icons/plus.png"), QStringLiteral("icons/ok.png")}) {
            if (zObrazkami) {
                QFile::copy(QDir(FolderTestowy::folderProgramuZBudowy()).filePath(ikona),
                            folder.sciezki().program(ikona));
            }
        }
        return kontekst;
    }

    QStringList wiersz(qint64 id) {
        magazyn.zapytania.otworz(QStringLiteral("SELECT opis, opis2, data, rodzaj, rok, miesiac, dzien, usun, zapas1 "
                                           "FROM lumo WHERE id = :id"),
                            {{QStringLiteral("id"), id}});
        QStringList w;
        for (const QVariant& v : magazyn.zapytania.wiersz(0)) {
            w.append(v.toString());
        }
        return w;
    }
};

// Wybór z listy tak, jak robi to użytkownik: zmiana pozycji i jej sygnał wyboru.
void wybierz(QComboBox* lista, const QString& tekst) {
    const int i = lista->findText(tekst);
    QVERIFY2(i >= 0, qPrintable(tekst));
    lista->setCurrentIndex(i);
    emit lista->activated(i);
}

void wpiszOpis(OknoEdytora& okno, const QString& tekst) {
    okno.opis->lineEdit()->clear();
    QTest::keyClicks(okno.opis->lineEdit(), tekst);
}

bool widoczne(std::initializer_list<QWidget*> pola) {
    return std::all_of(pola.begin(), pola.end(), [](QWidget* w) { return w->isVisible(); });
}

bool ukryte(std::initializer_list<QWidget*> pola) {
    return std::none_of(pola.begin(), pola.end(), [](QWidget* w) { return w->isVisible(); });
}

} // namespace

// Edytor zdarzeń i okno szybkich opisów sterowane jak przez osobę, z zapisem do prawdziwej bazy.
class TestEdytor : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qputenv("TZ", "Europe/Warsaw"); }

    void otwarcie_z_komorki_29_lutego() {
        OknaEdytora e;
        e.okno.otworzDodaj(QDate(2024, 2, 29));
        OknoEdytora& o = e.okno;
        QVERIFY(o.isVisible());
        QCOMPARE(o.windowTitle(), QStringLiteral("Dodaj"));
        QCOMPARE(o.dodajbtt->text(), QStringLiteral("Dodaj"));
        QVERIFY(!o.dodajbtt->icon().isNull());
        QCOMPARE(o.data->date(), QDate(2024, 2, 29));
        QVERIFY(widoczne({o.data, o.LabelData}));
        QVERIFY(ukryte({o.miesiac, o.dzien, o.RadioButton1, o.CheckBoxGodzina}));
        QCOMPARE(o.rodzaj->currentIndex(), -1);
        QVERIFY(!o.dodajbtt->isEnabled());
        // Imieniny pokazują miesiąc i dzień komórki.
        wybierz(o.rodzaj, QStringLiteral("Imieniny"));
        QVERIFY(widoczne({o.miesiac, o.dzien, o.LabelMiesiac, o.LabelDzien}));
        QVERIFY(ukryte({o.data, o.LabelData}));
        QCOMPARE(o.miesiac->currentText(), QStringLiteral("Luty"));
        QCOMPARE(o.dzien->currentText(), QStringLiteral("29"));
        QCOMPARE(o.dzien->count(), 29);
        QVERIFY(!o.dodajbtt->isEnabled()); // bez opisu
        wpiszOpis(o, QStringLiteral("Roman"));
        QVERIFY(o.dodajbtt->isEnabled());
    }

    void otwarcie_z_listy_bez_daty_do_wyboru_rodzaju() {
        OknaEdytora e;
        OknoEdytora& o = e.okno;
        // Poprzednie użycie zostawia inny stan: otwarcie ma go wyzerować.
        o.otworzDodaj(QDate(2024, 2, 29));
        wybierz(o.rodzaj, QStringLiteral("Przypomnienie"));
        wpiszOpis(o, QStringLiteral("stare"));
        o.RadioButton2->click();
        o.CheckBoxGodzina->click();
        o.otworzDodaj(QDate());
        QVERIFY(ukryte({o.data, o.LabelData, o.miesiac, o.dzien, o.LabelMiesiac, o.LabelDzien}));
        QVERIFY(ukryte({o.RadioButton1, o.RadioButton2, o.ComboPowtarzaj, o.Godzina}));
        QCOMPARE(o.opisTekst(), QString());
        QCOMPARE(o.data->date(), QDate(2025, 6, 15));
        QCOMPARE(o.miesiac->currentIndex(), -1);
        QCOMPARE(o.dzien->count(), 0);
        QVERIFY(o.RadioButton1->isChecked() && o.CheckBoxGodzina->isChecked() && o.CheckPrzypomnij->isChecked());
        QVERIFY(!o.Godzina->isEnabled());
        wybierz(o.rodzaj, QStringLiteral("Urodziny"));
        QVERIFY(widoczne({o.data, o.LabelData}));
        QCOMPARE(o.rodzaj->palette().color(QPalette::Button), QColor(0xFF, 0xFF, 0x00));
        wybierz(o.rodzaj, QStringLiteral("Przypomnienie"));
        QVERIFY(widoczne({o.RadioButton1, o.RadioButton2, o.CheckBoxGodzina, o.Godzina}));
        QVERIFY(!o.ComboPowtarzaj->isVisible());
        QCOMPARE(o.rodzaj->palette().color(QPalette::Button), QColor(0xA6, 0xCA, 0xF0));
        o.RadioButton2->click();
        QVERIFY(o.ComboPowtarzaj->isVisible());
        o.CheckBoxGodzina->click();
        QVERIFY(o.Godzina->isEnabled() && o.LabelGodzina->isEnabled());
        wybierz(o.rodzaj, QStringLiteral("Imieniny"));
        QVERIFY(widoczne({o.miesiac, o.dzien}));
        QVERIFY(ukryte({o.data, o.RadioButton1, o.CheckBoxGodzina, o.Godzina}));
        QCOMPARE(o.rodzaj->palette().color(QPalette::Button), QColor(0x00, 0xFF, 0xFF));
        QCOMPARE(o.rodzaj->itemData(1, Qt::BackgroundRole).value<QColor>(), QColor(0x00, 0xFF, 0x00));
    }

    void nowy_miesiac_czysci_dzien() {
        OknaEdytora e;
        OknoEdytora& o = e.okno;
        o.otworzDodaj(QDate());
        wybierz(o.rodzaj, QStringLiteral("Imieniny"));
        wpiszOpis(o, QStringLiteral("Anna"));
        QVERIFY(!o.dodajbtt->isEnabled());
        wybierz(o.miesiac, QStringLiteral("Marzec"));
        QCOMPARE(o.dzien->count(), 31);
        wybierz(o.dzien, QStringLiteral("31"));
        QVERIFY(o.dodajbtt->isEnabled());
        wybierz(o.miesiac, QStringLiteral("Kwiecień"));
        QCOMPARE(o.dzien->count(), 30);
        QCOMPARE(o.dzien->currentIndex(), -1);
        QVERIFY(!o.dodajbtt->isEnabled());
    }

    void zapis_dodaje_wiersz_i_pokazuje_tekst_doslownie() {
        OknaEdytora e;
        OknoEdytora& o = e.okno;
        e.opisy.RadioOpis[2]->click(); // bez pytania o szybki opis
        QSignalSpy zapisano(&o, &OknoEdytora::zapisano);
        o.otworzDodaj(QDate(2025, 6, 14));
        wybierz(o.rodzaj, QStringLiteral("Urodziny"));
        const QString opis = QStringLiteral("\"Ala\" <b>ma</b> '); DROP TABLE lumo;--");
        wpiszOpis(o, opis);
        const QString uwagi = QStringLiteral("<i>pierwsza</i>\n\"druga\"\n' OR 1=1 --");
        o.uwagi->setPlainText(uwagi);
        o.dodajbtt->click();
        QCOMPARE(zapisano.count(), 1);
        QVERIFY(!o.isVisible());
        const qint64 id = zapisano.at(0).at(0).toLongLong();
        QCOMPARE(e.wiersz(id).mid(0, 4), (QStringList{opis, uwagi, "2025-06-14", "Urodziny"}));
        o.otworzEdycje(id);
        QCOMPARE(o.windowTitle(), QStringLiteral("Edytuj"));
        QCOMPARE(o.dodajbtt->text(), QStringLiteral("Zapisz"));
        QCOMPARE(o.opisTekst(), opis);
        QCOMPARE(o.opis->lineEdit()->displayText(), opis);
        QCOMPARE(o.uwagi->toPlainText(), uwagi);
        QCOMPARE(o.rodzaj->currentText(), QStringLiteral("Urodziny"));
        QVERIFY(e.wiadomosci.pokazane().isEmpty());
    }

    void odmowa_zostawia_okno_z_wpisanymi_danymi() {
        OknaEdytora e;
        OknoEdytora& o = e.okno;
        QSignalSpy zapisano(&o, &OknoEdytora::zapisano);
        o.otworzDodaj(QDate(2025, 6, 14));
        wybierz(o.rodzaj, QStringLiteral("Przypomnienie"));
        wpiszOpis(o, QStringLiteral("Dentysta"));
        o.uwagi->setPlainText(QStringLiteral("rano"));
        o.CheckBoxGodzina->click();
        o.Godzina->setTime(QTime(9, 30));
        o.dodajbtt->click();
        QCOMPARE(zapisano.count(), 0);
        QVERIFY(o.isVisible());
        QCOMPARE(e.wiadomosci.pokazane().size(), 1);
        QCOMPARE(e.wiadomosci.pokazane().at(0).tytul, QStringLiteral("Dodawanie"));
        QVERIFY(e.wiadomosci.pokazane().at(0).tresc.startsWith(QStringLiteral("Dla przypomnień data")));
        QCOMPARE(o.opisTekst(), QStringLiteral("Dentysta"));
        QCOMPARE(o.uwagi->toPlainText(), QStringLiteral("rano"));
        QCOMPARE(o.Godzina->time(), QTime(9, 30));
        QCOMPARE(o.rodzaj->currentText(), QStringLiteral("Przypomnienie"));
        // Poprawiona data: ten sam zapis przechodzi.
        o.data->setDate(QDate(2025, 6, 15));
        o.dodajbtt->click();
        QCOMPARE(zapisano.count(), 1);
        QCOMPARE(e.wiersz(zapisano.at(0).at(0).toLongLong()).mid(7), (QStringList{"tak", "09:30"}));
    }

    void edycja_powtorzenia_zapisuje_zrodlo() {
        OknaEdytora e;
        OknoEdytora& o = e.okno;
        o.otworzDodaj(QDate(2025, 6, 20));
        wybierz(o.rodzaj, QStringLiteral("Przypomnienie"));
        wpiszOpis(o, QStringLiteral("Czynsz"));
        o.RadioButton2->click();
        wybierz(o.ComboPowtarzaj, QStringLiteral("drugi miesiąc"));
        QSignalSpy zapisano(&o, &OknoEdytora::zapisano);
        o.dodajbtt->click();
        const qint64 zrodlo = zapisano.at(0).at(0).toLongLong();
        e.magazyn.zapytania.otworz(QStringLiteral("SELECT id FROM lumo WHERE zapas2 = :id AND data = '2025-08-20'"),
                              {{QStringLiteral("id"), zrodlo}});
        const qint64 powtorzenie = e.magazyn.zapytania.wartosc(0, 0).toLongLong();
        QVERIFY(powtorzenie > 0);
        o.otworzEdycje(powtorzenie);
        QCOMPARE(o.data->date(), QDate(2025, 6, 20));
        QVERIFY(o.RadioButton2->isChecked());
        QCOMPARE(o.ComboPowtarzaj->currentText(), QStringLiteral("drugi miesiąc"));
        wpiszOpis(o, QStringLiteral("Czynsz za mieszkanie"));
        o.dodajbtt->click();
        QCOMPARE(zapisano.count(), 2);
        QCOMPARE(zapisano.at(1).at(0).toLongLong(), zrodlo);
        QCOMPARE(e.wiersz(zrodlo).at(0), QStringLiteral("Czynsz za mieszkanie"));
        // Powtórzenia powstały od nowa z nowym opisem; stare zniknęło.
        e.magazyn.zapytania.otworz(QStringLiteral("SELECT DISTINCT opis FROM lumo WHERE zapas2 = :id"),
                              {{QStringLiteral("id"), zrodlo}});
        QCOMPARE(e.magazyn.zapytania.liczbaWierszy(), 1);
        QCOMPARE(e.magazyn.zapytania.wartosc(0, 0).toString(), QStringLiteral("Czynsz za mieszkanie"));
    }

    void edycja_swieta_odmowiona_a_imieniny_29_lutego_w_zwyklym_roku() {
        OknaEdytora e;
        OknoEdytora& o = e.okno;
        e.magazyn.zapytania.otworz(QStringLiteral("SELECT id FROM lumo WHERE rodzaj2 = 'stale' LIMIT 1"));
        o.otworzEdycje(e.magazyn.zapytania.wartosc(0, 0).toLongLong(), 2025);
        QVERIFY(!o.isVisible());
        QCOMPARE(e.wiadomosci.pokazane().size(), 1);
        QCOMPARE(e.wiadomosci.pokazane().at(0).tytul, QStringLiteral("Edycja"));
        QCOMPARE(e.wiadomosci.pokazane().at(0).tresc,
                 QStringLiteral("Nie można edytować świąt, dni ważnych, ani niedziel handlowych."));

        o.otworzDodaj(QDate());
        wybierz(o.rodzaj, QStringLiteral("Imieniny"));
        wybierz(o.miesiac, QStringLiteral("Luty"));
        wybierz(o.dzien, QStringLiteral("29"));
        wpiszOpis(o, QStringLiteral("Roman"));
        QSignalSpy zapisano(&o, &OknoEdytora::zapisano);
        o.dodajbtt->click();
        const qint64 id = zapisano.at(0).at(0).toLongLong();
        QCOMPARE(e.wiersz(id).mid(2, 5), (QStringList{"1604-02-29", "Imieniny", "2025", "02", "29"}));
        o.otworzEdycje(id, 2025);
        QVERIFY(o.isVisible());
        QCOMPARE(o.miesiac->currentText(), QStringLiteral("Luty"));
        QCOMPARE(o.dzien->currentText(), QStringLiteral("29"));
        QCOMPARE(o.data->date(), QDate(2025, 2, 28));
        QVERIFY(o.dodajbtt->isEnabled());
    }

    void otwarcie_imienin_ogranicza_rodzaje() {
        OknaEdytora e;
        OknoEdytora& o = e.okno;
        o.otworzImieniny(5, 3, QStringLiteral("Anna"));
        QCOMPARE(o.rodzaj->count(), 1);
        QCOMPARE(o.rodzaj->currentText(), QStringLiteral("Imieniny"));
        QCOMPARE(o.miesiac->currentText(), QStringLiteral("Maj"));
        QCOMPARE(o.dzien->currentText(), QStringLiteral("3"));
        QCOMPARE(o.opisTekst(), QStringLiteral("Anna"));
        QVERIFY(o.dodajbtt->isEnabled());
        QVERIFY(ukryte({o.data, o.LabelData}));
        o.anulujbtt->click();
        QVERIFY(!o.isVisible());
        QCOMPARE(o.rodzaj->count(), 4);
        o.otworzImieniny(5, 3, QStringLiteral("Anna"));
        o.dodajbtt->click();
        QCOMPARE(o.rodzaj->count(), 4);
    }

    void brak_obrazka_zgloszony_raz() {
        OknaEdytora e(false);
        e.okno.otworzDodaj(QDate(2025, 6, 1));
        e.okno.otworzDodaj(QDate(2025, 6, 2));
        QVERIFY(e.okno.dodajbtt->icon().isNull());
        QCOMPARE(e.wiadomosci.pokazane().size(), 1);
        QVERIFY(e.wiadomosci.pokazane().at(0).tresc.contains(QStringLiteral("icons/plus.png")));
        QVERIFY(e.okno.isVisible());
    }

    // Okno szybkich opisów.

    void opisy_z_przycisku_edytora_i_zatwierdzenie() {
        OknaEdytora e;
        OknoEdytora& o = e.okno;
        OknoSzybkichOpisow& s = e.opisy;
        const QByteArray plikPrzed = czytajPlik(e.folder.sciezki().dane(QStringLiteral("opisy.dan")));
        QCOMPARE(o.opis->count(), s.OpisyLista->count());
        o.otworzDodaj(QDate(2025, 6, 1));
        wpiszOpis(o, QStringLiteral("nie ma takiego"));
        o.btn2->click();
        QVERIFY(s.isVisible());
        QCOMPARE(s.opis->text(), QStringLiteral("nie ma takiego"));
        QCOMPARE(s.OpisyLista->currentRow(), 0);
        // Duplikat bez względu na wielkość liter.
        const QString pierwszy = s.OpisyLista->item(0)->text();
        s.opis->setText(pierwszy.toUpper());
        s.dodajbtt->click();
        QCOMPARE(e.wiadomosci.pokazane().last().tresc, QStringLiteral("Istnieje już taki opis !!!"));
        QCOMPARE(e.wiadomosci.pokazane().last().tytul, QStringLiteral("Dodawanie"));
        const int ile = s.OpisyLista->count();
        s.opis->setText(QStringLiteral("Ąąa nowy"));
        s.dodajbtt->click();
        QCOMPARE(s.OpisyLista->count(), ile + 1);
        QCOMPARE(s.OpisyLista->currentItem()->text(), QStringLiteral("Ąąa nowy"));
        QVERIFY(s.opis->text().isEmpty());
        // Anuluj: nic nie zapisane, edytor bez zmian.
        s.anulujbtt->click();
        QVERIFY(!s.isVisible());
        QCOMPARE(czytajPlik(e.folder.sciezki().dane(QStringLiteral("opisy.dan"))), plikPrzed);
        QCOMPARE(o.opis->count(), ile);
        // Zatwierdź: plik, lista edytora, opis z zaznaczenia i reakcja w ustawieniach.
        o.btn2->click();
        s.OpisyLista->setCurrentRow(s.OpisyLista->count() - 1);
        const QString ostatni = s.OpisyLista->currentItem()->text();
        QCOMPARE(s.opis->text(), ostatni);
        s.RadioOpis[2]->click();
        s.dataZatwierdz->click();
        QVERIFY(!s.isVisible());
        QCOMPARE(o.opis->count(), ile + 1);
        QCOMPARE(o.opisTekst(), ostatni);
        QVERIFY(czytajPlik(e.folder.sciezki().dane(QStringLiteral("opisy.dan")))
                    .contains("\xc4\x84\xc4\x85"
                              "a nowy\r\n"));
        QCOMPARE(e.magazyn.ustawienia->INI.czytajTekst(Ustawienia::SEKCJA, QStringLiteral("OpisReakcja_"), {}),
                 QStringLiteral("nic"));
    }

    void opisy_usuniete_do_konca() {
        OknaEdytora e;
        OknoSzybkichOpisow& s = e.opisy;
        e.okno.otworzDodaj(QDate(2025, 6, 1));
        wpiszOpis(e.okno, QStringLiteral("zostaje"));
        s.otworzZUstawien();
        QVERIFY(s.opis->text().isEmpty());
        while (s.OpisyLista->count() > 0) {
            s.usun->click();
        }
        s.usun->click(); // pusta lista: nic
        s.dataZatwierdz->click();
        QCOMPARE(czytajPlik(e.folder.sciezki().dane(QStringLiteral("opisy.dan"))), QByteArray());
        QCOMPARE(e.okno.opisTekst(), QStringLiteral("zostaje"));
        QCOMPARE(e.okno.opis->count(), 0);
    }

    void reakcja_po_zapisie_z_edytora_data() {
        QTest::addColumn<int>("radio");
        QTest::addColumn<bool>("odpowiedz");
        QTest::addColumn<int>("pytania");
        QTest::addColumn<bool>("dodany");
        QTest::newRow("pytaj, tak") << 0 << true << 1 << true;
        QTest::newRow("pytaj, nie") << 0 << false << 1 << false;
        QTest::newRow("dodawaj") << 1 << false << 0 << true;
        QTest::newRow("nic") << 2 << true << 0 << false;
    }

    void reakcja_po_zapisie_z_edytora() {
        QFETCH(int, radio);
        QFETCH(bool, odpowiedz);
        QFETCH(int, pytania);
        QFETCH(bool, dodany);
        OknaEdytora e;
        // Wybór bez zatwierdzenia działa do końca przebiegu, choć plik ustawień ma stary.
        e.opisy.RadioOpis[radio]->click();
        e.wiadomosci.zaplanuj(odpowiedz);
        OknoEdytora& o = e.okno;
        o.otworzDodaj(QDate(2025, 6, 1));
        wybierz(o.rodzaj, QStringLiteral("Rocznica"));
        wpiszOpis(o, QStringLiteral("Wesele Oli"));
        const int ile = o.opis->count();
        o.dodajbtt->click();
        QCOMPARE(e.wiadomosci.pokazane().size(), pytania);
        if (pytania > 0) {
            QCOMPARE(e.wiadomosci.pokazane().at(0).tresc,
                     QStringLiteral("Brak takiego opisu na liście szybkich opisów. Czy dodać ten opis do listy?"));
        }
        const QByteArray plik = czytajPlik(e.folder.sciezki().dane(QStringLiteral("opisy.dan")));
        QCOMPARE(plik.contains("Wesele Oli\r\n"), dodany);
        QCOMPARE(o.opis->count(), ile + (dodany ? 1 : 0));
        QCOMPARE(e.opisy.OpisyLista->findItems(QStringLiteral("Wesele Oli"), Qt::MatchExactly).size(), dodany ? 1 : 0);
        QCOMPARE(e.magazyn.ustawienia->OpisReakcja, QStringLiteral("pytaj"));
    }

    void zrzuty() {
        OknaEdytora e;
        OknoEdytora& o = e.okno;
        for (const QString& r : {QStringLiteral("Urodziny"), QStringLiteral("Rocznica"), QStringLiteral("Imieniny"),
                                 QStringLiteral("Przypomnienie")}) {
            o.otworzDodaj(QDate(2024, 2, 29));
            wybierz(o.rodzaj, r);
            wpiszOpis(o, QStringLiteral("Wizyta u lekarza"));
            o.uwagi->setPlainText(QStringLiteral("Zabrać skierowanie\nи \"<b>wyniki</b>\""));
            if (r == QStringLiteral("Przypomnienie")) {
                o.RadioButton2->click();
                o.CheckBoxGodzina->click();
            }
            QVERIFY(o.grab().save(QStringLiteral("/tmp/edytor_%1.png").arg(r)));
        }
        e.opisy.otworzZUstawien();
        QVERIFY(e.opisy.grab().save(QStringLiteral("/tmp/edytor_opisy.png")));
    }
};

QTEST_MAIN(TestEdytor)
#include "tst_gui_edytor.moc"
