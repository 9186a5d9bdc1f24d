/*
 * Drives the event editor and the quick-descriptions window the way a person would: choosing list
 * entries along with their activation signal, typing keystrokes, clicking and pressing keys. The
 * clock is fixed at 2025-06-15 14:30, and message boxes are answered from answers scheduled
 * beforehand. OknaEdytora sets the clock and copies the save-button images before it builds both
 * windows over the test context, then KontrolkiEdytora and KontrolkiOpisow look up the controls
 * once. Tests check visibility and state of the fields, the rows written to lumo (read back with
 * wiersz), the opisy.dan file and the reaction setting. Many checks depend on the order open,
 * choose kind, type, save, because choosing a kind changes which fields are shown.
 */
#include "Kontrolki.h"
#include "OknoTestowe.h"
#include "SrodowiskoBazy.h"
#include "events/Cykle.h"
#include "events/okna/OknoEdytora.h"
#include "events/okna/OknoSzybkichOpisow.h"

#include <QApplication>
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

// Kontrolki edytora tak, jak widzi je czytnik ekranu. Przycisk zapisu zmienia podpis z trybem
// ("Dodaj", "Zapisz"), więc szukany jest po nazwie obiektu.
struct KontrolkiEdytora {
    QComboBox* rodzaj;
    QDateEdit* data;
    QComboBox* miesiac;
    QComboBox* dzien;
    QComboBox* opis;
    QPushButton* szybkieOpisy;
    QPlainTextEdit* uwagi;
    QCheckBox* przypominaj;
    QCheckBox* calyDzien;
    QTimeEdit* godzina;
    QRadioButton* jednorazowe;
    QRadioButton* cykliczne;
    QComboBox* powtarzaj;
    QPushButton* zapisz;
    QPushButton* anuluj;
    QLabel* etykietaDaty;
    QLabel* etykietaMiesiaca;
    QLabel* etykietaDnia;
    QLabel* etykietaGodziny;

    // Every pointer is resolved once here, so the struct must be built after the window's widgets
    // exist; a missing control shows up as null, which kontrolki_maja_nazwy_dostepne checks. Each
    // label is found from its field, which works because the fields are declared, and so
    // initialised, before the labels.
    explicit KontrolkiEdytora(const QWidget* okno)
        : rodzaj(kontrolka<QComboBox>(okno, "Rodzaj")), data(kontrolka<QDateEdit>(okno, "Data")),
          miesiac(kontrolka<QComboBox>(okno, "Miesiąc")), dzien(kontrolka<QComboBox>(okno, "Dzień")),
          opis(kontrolka<QComboBox>(okno, "Opis")), szybkieOpisy(kontrolka<QPushButton>(okno, "Edytuj Szybkie Opisy")),
          uwagi(kontrolka<QPlainTextEdit>(okno, "Uwagi")), przypominaj(kontrolka<QCheckBox>(okno, "Przypominaj")),
          calyDzien(kontrolka<QCheckBox>(okno, "Cały dzień")), godzina(kontrolka<QTimeEdit>(okno, "Godzina")),
          jednorazowe(kontrolka<QRadioButton>(okno, "Przypomnienie jednorazowe (usuń po przypomnieniu)")),
          cykliczne(kontrolka<QRadioButton>(okno, "Przypomnienie cykliczne, powtarzaj co:")),
          powtarzaj(kontrolka<QComboBox>(okno, "Powtarzaj co")),
          zapisz(okno->findChild<QPushButton*>(QStringLiteral("zapisz"))),
          anuluj(kontrolka<QPushButton>(okno, "Anuluj")), etykietaDaty(podpisKontrolki(okno, data)),
          etykietaMiesiaca(podpisKontrolki(okno, miesiac)), etykietaDnia(podpisKontrolki(okno, dzien)),
          etykietaGodziny(podpisKontrolki(okno, godzina)) {}
};

// Kontrolki okna szybkich opisów; wybory reakcji znajduje się po ich podpisach (niżej).
struct KontrolkiOpisow {
    QLineEdit* opis;
    QListWidget* lista;
    QPushButton* dodaj;
    QPushButton* usun;
    QPushButton* zatwierdz;
    QPushButton* anuluj;

    // Both windows have a button named Anuluj; each struct searches only its own window, so the
    // two lookups do not collide.
    explicit KontrolkiOpisow(const QWidget* okno)
        : opis(kontrolka<QLineEdit>(okno, "Opis")), lista(kontrolka<QListWidget>(okno, "Szybkie opisy")),
          dodaj(kontrolka<QPushButton>(okno, "Dodaj")), usun(kontrolka<QPushButton>(okno, "Usuń")),
          zatwierdz(kontrolka<QPushButton>(okno, "Zatwierdź")), anuluj(kontrolka<QPushButton>(okno, "Anuluj")) {}
};

// Captions of the three reaction radio buttons in the quick-descriptions window; tests click them
// by caption and use them as data-row values.
const QString PYTAJ = QStringLiteral("Pytaj, czy dodać opis do listy szybkich opisów");
const QString DODAWAJ = QStringLiteral("Dodawaj automatycznie bez pytania");
const QString NIC = QStringLiteral("Nic nie rób");

// Okno edytora i okno opisów na prawdziwym folderze programu z obrazkami przycisku zapisu.
struct OknaEdytora : OknoTestowe {
    // okno and opisy are declared before k and ko, so both windows exist when the lookups run;
    // reordering the members would make the lookups search windows not yet constructed.
    OknoEdytora okno;
    OknoSzybkichOpisow opisy;

    KontrolkiEdytora k{&okno};
    KontrolkiOpisow ko{&opisy};

    // przygotuj runs in the member initialiser, after the OknoTestowe base is built but before the
    // editor, so the clock and image files are in place when the editor is constructed; the
    // quick-descriptions window receives the context and the editor.
    explicit OknaEdytora(bool zObrazkami = true) : okno(przygotuj(zObrazkami)), opisy(kontekst, okno) {}

    // Wybór reakcji po zapisie, tak jak klika go użytkownik.
    void wybierzReakcje(const QString& podpis) { kontrolka<QRadioButton>(&opisy, podpis)->click(); }

    // Sets the clock that later tests treat as today, and copies plus.png and ok.png from the
    // build's program folder into the test program folder. With zObrazkami false nothing is
    // copied, which brak_obrazka_zgloszony_raz relies on. Returns the context so it can initialise
    // okno.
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

    // Reads one saved row by id, every value as text. The positions are opis 0, opis2 1, data 2,
    // rodzaj 3, rok 4, miesiac 5, dzien 6, usun 7, zapas1 8, and the tests slice them with mid:
    // for example mid(2, 5) is data through dzien.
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
    // setCurrentIndex alone does not emit activated, which only a user's choice raises, so the
    // signal is emitted by hand to reach the window's reaction to a user selection.
    const int i = lista->findText(tekst);
    // A missing entry fails the check and returns before the selection changes.
    QVERIFY2(i >= 0, qPrintable(tekst));
    lista->setCurrentIndex(i);
    emit lista->activated(i);
}

void wpiszOpis(const KontrolkiEdytora& k, const QString& tekst) {
    // The editable combo keeps its earlier text, so it is cleared first; keyClicks then sends the
    // text key by key, raising the same edit signals that typing does.
    k.opis->lineEdit()->clear();
    QTest::keyClicks(k.opis->lineEdit(), tekst);
}

// Pole tekstowe listy rozwijanej albo pola daty, przewijana zawartość listy: część większej kontrolki.
bool czescKontrolki(const QWidget* okno, const QWidget* w) {
    // Walks up the parents and stops at the window. A combo box, any spin box (which covers the
    // date and time edits) or a scroll area (the list widget, the plain text edit) above the
    // widget marks it as an inner part, for example a combo's line edit or a text edit's viewport.
    for (const QWidget* p = w->parentWidget(); p != nullptr && p != okno; p = p->parentWidget()) {
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const QAbstractScrollArea*>(p)) {
            return true;
        }
    }
    return false;
}

// True when every listed widget is visible, and also for an empty list.
bool widoczne(std::initializer_list<QWidget*> pola) {
    return std::all_of(pola.begin(), pola.end(), [](QWidget* w) { return w->isVisible(); });
}

// True when none is visible; this is not the negation of widoczne, since a mix of shown and hidden
// fields fails both checks.
bool ukryte(std::initializer_list<QWidget*> pola) {
    return std::none_of(pola.begin(), pola.end(), [](QWidget* w) { return w->isVisible(); });
}

} // namespace

// Edytor zdarzeń i okno szybkich opisów sterowane jak przez osobę, z zapisem do prawdziwej bazy.
class TestEdytor : public QObject {
    Q_OBJECT

private slots:
    // Fixes local time before any window is built, so the fixed clock instant maps to the same
    // local date and hour on every machine.
    void initTestCase() { qputenv("TZ", "Europe/Warsaw"); }

    // Każda kontrolka, do której prowadzi Tab, ma nazwę dla czytnika ekranu (części złożonych
    // kontrolek, jak pole tekstowe listy rozwijanej, mówią nazwą całości).
    void kontrolki_maja_nazwy_dostepne() {
        OknaEdytora e;
        // Both windows are scanned, taking every child at any depth.
        for (const QWidget* okno : {static_cast<const QWidget*>(&e.okno), static_cast<const QWidget*>(&e.opisy)}) {
            for (const QWidget* w : okno->findChildren<QWidget*>()) {
                if (!(w->focusPolicy() & Qt::TabFocus) || czescKontrolki(okno, w)) {
                    continue;
                }
                // The class name in the failure message shows which widget lacks a name.
                QVERIFY2(!w->accessibleName().isEmpty(), w->metaObject()->className());
            }
        }
        const KontrolkiEdytora& k = e.k;
        // Each control the tests use must be found by name, including the four labels tied to
        // their fields and the unknown-year checkbox.
        for (const QWidget* w : std::initializer_list<const QWidget*>{k.rodzaj,
                                                                      k.data,
                                                                      k.miesiac,
                                                                      k.dzien,
                                                                      k.opis,
                                                                      k.szybkieOpisy,
                                                                      k.uwagi,
                                                                      k.przypominaj,
                                                                      kontrolka<QCheckBox>(&e.okno, "rok nieznany"),
                                                                      k.calyDzien,
                                                                      k.godzina,
                                                                      k.jednorazowe,
                                                                      k.cykliczne,
                                                                      k.powtarzaj,
                                                                      k.zapisz,
                                                                      k.anuluj,
                                                                      k.etykietaDaty,
                                                                      k.etykietaMiesiaca,
                                                                      k.etykietaDnia,
                                                                      k.etykietaGodziny,
                                                                      e.ko.opis,
                                                                      e.ko.lista,
                                                                      e.ko.dodaj,
                                                                      e.ko.usun,
                                                                      e.ko.zatwierdz,
                                                                      e.ko.anuluj}) {
            QVERIFY(w != nullptr);
        }
        // The reaction choices are found by caption in the quick-descriptions window.
        for (const QString& r : {PYTAJ, DODAWAJ, NIC}) {
            QVERIFY2(kontrolka<QRadioButton>(&e.opisy, r), qPrintable(r));
        }
    }

    void otwarcie_z_komorki_29_lutego() {
        OknaEdytora e;
        // Opening from a calendar cell on 2024-02-29 sets the date field to that day but leaves
        // the kind unchosen (index -1), so only the date and its label show and saving is
        // disabled.
        e.okno.otworzDodaj(QDate(2024, 2, 29));
        OknoEdytora& o = e.okno;
        const KontrolkiEdytora& k = e.k;
        QVERIFY(o.isVisible());
        QCOMPARE(o.windowTitle(), QStringLiteral("Dodaj"));
        QCOMPARE(k.zapisz->text(), QStringLiteral("Dodaj"));
        // Looking the button up again by its caption shows that its accessible name follows the
        // mode.
        QCOMPARE(kontrolka<QPushButton>(&o, "Dodaj"), k.zapisz);
        // The icon depends on the plus.png copied by przygotuj.
        QVERIFY(!k.zapisz->icon().isNull());
        QCOMPARE(k.data->date(), QDate(2024, 2, 29));
        QVERIFY(widoczne({k.data, k.etykietaDaty}));
        QVERIFY(ukryte({k.miesiac, k.dzien, k.jednorazowe, k.calyDzien}));
        QCOMPARE(k.rodzaj->currentIndex(), -1);
        QVERIFY(!k.zapisz->isEnabled());
        // Imieniny pokazują miesiąc i dzień komórki.
        wybierz(k.rodzaj, QStringLiteral("Imieniny"));
        QVERIFY(widoczne({k.miesiac, k.dzien, k.etykietaMiesiaca, k.etykietaDnia}));
        QVERIFY(ukryte({k.data, k.etykietaDaty}));
        QCOMPARE(k.miesiac->currentText(), QStringLiteral("Luty"));
        QCOMPARE(k.dzien->currentText(), QStringLiteral("29"));
        // The February day list holds 29 entries, so the cell's day 29 can be selected.
        QCOMPARE(k.dzien->count(), 29);
        QVERIFY(!k.zapisz->isEnabled()); // bez opisu
        wpiszOpis(k, QStringLiteral("Roman"));
        QVERIFY(k.zapisz->isEnabled());
    }

    void otwarcie_z_listy_bez_daty_do_wyboru_rodzaju() {
        OknaEdytora e;
        OknoEdytora& o = e.okno;
        const KontrolkiEdytora& k = e.k;
        // Poprzednie użycie zostawia inny stan: otwarcie (po zgodzie na porzucenie zmian) ma go wyzerować.
        o.otworzDodaj(QDate(2024, 2, 29));
        wybierz(k.rodzaj, QStringLiteral("Przypomnienie"));
        wpiszOpis(k, QStringLiteral("stare"));
        k.cykliczne->click();
        k.calyDzien->click();
        // Schedules a yes answer to the discard question that the second open must ask because of
        // the edits above; no scheduled answers left afterwards means the question was asked and
        // the answer used.
        e.wiadomosci.zaplanuj(true);
        o.otworzDodaj(QDate());
        QCOMPARE(e.wiadomosci.ileZaplanowanych(), 0);
        QVERIFY(ukryte({k.data, k.etykietaDaty, k.miesiac, k.dzien, k.etykietaMiesiaca, k.etykietaDnia}));
        QVERIFY(ukryte({k.jednorazowe, k.cykliczne, k.powtarzaj, k.godzina}));
        QCOMPARE(k.opis->currentText(), QString());
        // A null date falls back to today from the fixed clock, while month and day stay
        // unselected and the day list stays empty.
        QCOMPARE(k.data->date(), QDate(2025, 6, 15));
        QCOMPARE(k.miesiac->currentIndex(), -1);
        QCOMPARE(k.dzien->count(), 0);
        // After the reset: one-time reminder, whole day and Przypominaj ticked, so the time field
        // is disabled.
        QVERIFY(k.jednorazowe->isChecked() && k.calyDzien->isChecked() && k.przypominaj->isChecked());
        QVERIFY(!k.godzina->isEnabled());
        wybierz(k.rodzaj, QStringLiteral("Urodziny"));
        QVERIFY(widoczne({k.data, k.etykietaDaty}));
        // Each kind colours the combo's button: yellow for birthdays, light blue for reminders and
        // cyan for name days below.
        QCOMPARE(k.rodzaj->palette().color(QPalette::Button), QColor(0xFF, 0xFF, 0x00));
        wybierz(k.rodzaj, QStringLiteral("Przypomnienie"));
        QVERIFY(widoczne({k.jednorazowe, k.cykliczne, k.calyDzien, k.godzina}));
        // The interval list appears only after cyclic is chosen.
        QVERIFY(!k.powtarzaj->isVisible());
        QCOMPARE(k.rodzaj->palette().color(QPalette::Button), QColor(0xA6, 0xCA, 0xF0));
        k.cykliczne->click();
        QVERIFY(k.powtarzaj->isVisible());
        k.calyDzien->click();
        // Unticking whole day enables both the time field and its label.
        QVERIFY(k.godzina->isEnabled() && k.etykietaGodziny->isEnabled());
        wybierz(k.rodzaj, QStringLiteral("Imieniny"));
        QVERIFY(widoczne({k.miesiac, k.dzien}));
        // Switching to name days hides the date and all reminder fields again, even though the
        // reminder options were changed.
        QVERIFY(ukryte({k.data, k.jednorazowe, k.calyDzien, k.godzina}));
        QCOMPARE(k.rodzaj->palette().color(QPalette::Button), QColor(0x00, 0xFF, 0xFF));
        // The drop-down entry at index 1 carries a green background of its own.
        QCOMPARE(k.rodzaj->itemData(1, Qt::BackgroundRole).value<QColor>(), QColor(0x00, 0xFF, 0x00));
    }

    // Pole "Godzina" przyjmuje wpisane cyfry po jednym kliknięciu w godziny albo minuty. "Cały dzień"
    // odznaczony spacją albo przez czytnik ekranu odblokowuje pole tak samo jak myszą.
    void godzina_wpisana_po_kliknieciu_data() {
        QTest::addColumn<bool>("przezCzytnik");
        QTest::addColumn<bool>("wMinuty");
        QTest::addColumn<QString>("wpisane");
        QTest::addColumn<QTime>("godzina");
        // "1430" typed from the hour digit fills hours and then minutes, giving 14:30; "45" typed
        // from the minutes leaves the hours at 0, giving 00:45.
        QTest::newRow("godziny, spacja") << false << false << QStringLiteral("1430") << QTime(14, 30);
        QTest::newRow("godziny, czytnik") << true << false << QStringLiteral("0905") << QTime(9, 5);
        QTest::newRow("minuty") << false << true << QStringLiteral("45") << QTime(0, 45);
    }
    void godzina_wpisana_po_kliknieciu() {
        QFETCH(bool, przezCzytnik);
        QFETCH(bool, wMinuty);
        QFETCH(QString, wpisane);
        QFETCH(QTime, godzina);
        OknaEdytora e;
        const KontrolkiEdytora& k = e.k;
        e.okno.otworzDodaj(QDate(2025, 6, 16));
        // Real mouse and keyboard events and focus need the window shown and exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&e.okno));
        wybierz(k.rodzaj, QStringLiteral("Przypomnienie"));
        QVERIFY(!k.godzina->isEnabled());
        if (przezCzytnik) {
            // The accessibility toggle action stands in for a screen reader; the other path
            // focuses the checkbox and presses Space.
            QVERIFY(wykonajAkcje(k.calyDzien, QAccessibleActionInterface::toggleAction()));
        } else {
            k.calyDzien->setFocus();
            QTest::keyClick(k.calyDzien, Qt::Key_Space);
        }
        // Polls, since the field may become enabled only after the toggle's events are processed.
        QTRY_VERIFY(k.godzina->isEnabled());
        // Jedno kliknięcie w pierwszą albo ostatnią cyfrę pola "00:00".
        QLineEdit* tekst = k.godzina->findChild<QLineEdit*>();
        QVERIFY(tekst);
        // In "00:00", position 0 is before the first hour digit and 4 is before the last minute
        // digit; the cursor rectangle's centre moved right by half a digit width lands the click
        // on that digit.
        tekst->setCursorPosition(wMinuty ? 4 : 0);
        const QPoint cyfra = tekst->inputMethodQuery(Qt::ImCursorRectangle).toRect().center() +
                             QPoint(tekst->fontMetrics().horizontalAdvance('0') / 2, 0);
        QTest::mouseClick(tekst, Qt::LeftButton, {}, cyfra);
        // A single click must give the time edit focus, with no second click or Tab.
        QVERIFY(k.godzina->hasFocus());
        // Keys go to whichever widget holds focus, as when a person types after the click.
        QTest::keyClicks(QApplication::focusWidget(), wpisane);
        QCOMPARE(k.godzina->time(), godzina);
    }

    void nowy_miesiac_czysci_dzien() {
        OknaEdytora e;
        OknoEdytora& o = e.okno;
        const KontrolkiEdytora& k = e.k;
        o.otworzDodaj(QDate());
        wybierz(k.rodzaj, QStringLiteral("Imieniny"));
        wpiszOpis(k, QStringLiteral("Anna"));
        // A name day with a description but no month or day cannot be saved; opening with a null
        // date selects neither.
        QVERIFY(!k.zapisz->isEnabled());
        wybierz(k.miesiac, QStringLiteral("Marzec"));
        QCOMPARE(k.dzien->count(), 31);
        wybierz(k.dzien, QStringLiteral("31"));
        QVERIFY(k.zapisz->isEnabled());
        // March has 31 days; April has 30, so the day list is rebuilt with the selection cleared,
        // and saving is disabled again.
        wybierz(k.miesiac, QStringLiteral("Kwiecień"));
        QCOMPARE(k.dzien->count(), 30);
        QCOMPARE(k.dzien->currentIndex(), -1);
        QVERIFY(!k.zapisz->isEnabled());
    }

    void zapis_dodaje_wiersz_i_pokazuje_tekst_doslownie() {
        OknaEdytora e;
        OknoEdytora& o = e.okno;
        const KontrolkiEdytora& k = e.k;
        // NIC skips the question about adding an unknown description, so any message shown would
        // come from something else.
        e.wybierzReakcje(NIC); // bez pytania o szybki opis
        QSignalSpy zapisano(&o, &OknoEdytora::zapisano);
        o.otworzDodaj(QDate(2025, 6, 14));
        wybierz(k.rodzaj, QStringLiteral("Urodziny"));
        // Quotes, HTML tags and an SQL fragment must be stored and shown exactly as typed.
        const QString opis = QStringLiteral("\"Ala\" <b>ma</b> '); DROP TABLE lumo;--");
        wpiszOpis(k, opis);
        const QString uwagi = QStringLiteral("<i>pierwsza</i>\n\"druga\"\n' OR 1=1 --");
        k.uwagi->setPlainText(uwagi);
        k.zapisz->click();
        QCOMPARE(zapisano.count(), 1);
        QVERIFY(!o.isVisible());
        // The first argument of zapisano is the saved row's id.
        const qint64 id = zapisano.at(0).at(0).toLongLong();
        // The remarks are stored in opis2, next to opis, data and rodzaj.
        QCOMPARE(e.wiersz(id).mid(0, 4), (QStringList{opis, uwagi, "2025-06-14", "Urodziny"}));
        o.otworzEdycje(id);
        QCOMPARE(o.windowTitle(), QStringLiteral("Edytuj"));
        QCOMPARE(k.zapisz->text(), QStringLiteral("Zapisz"));
        // Czytnik ekranu słyszy ten sam podpis, co widać na przycisku.
        QCOMPARE(kontrolka<QPushButton>(&o, "Zapisz"), k.zapisz);
        QCOMPARE(k.opis->currentText(), opis);
        // displayText shows that the line edit holds the raw text, not rendered markup.
        QCOMPARE(k.opis->lineEdit()->displayText(), opis);
        QCOMPARE(k.uwagi->toPlainText(), uwagi);
        QCOMPARE(k.rodzaj->currentText(), QStringLiteral("Urodziny"));
        QVERIFY(e.wiadomosci.pokazane().isEmpty());
    }

    // "rok nieznany" tylko przy urodzinach i rocznicach: dzień kliknięty później w tym roku przechodzi
    // i zapisuje się z rokiem 1604; bez zaznaczenia ta sama data jest odrzucana. Edycja przywraca zaznaczenie.
    void rok_nieznany_urodzin_i_rocznic_data() {
        QTest::addColumn<QString>("rodzaj");
        QTest::addColumn<QString>("wRodzaju");
        QTest::newRow("urodziny") << "Urodziny"
                                  << "Urodziny";
        QTest::newRow("rocznica") << "Rocznica"
                                  << "Rocznice";
    }
    void rok_nieznany_urodzin_i_rocznic() {
        QFETCH(QString, rodzaj);
        QFETCH(QString, wRodzaju);
        OknaEdytora e;
        OknoEdytora& o = e.okno;
        const KontrolkiEdytora& k = e.k;
        e.wybierzReakcje(NIC);
        QSignalSpy zapisano(&o, &OknoEdytora::zapisano);
        auto* rokNieznany = kontrolka<QCheckBox>(&o, "rok nieznany");
        QVERIFY(rokNieznany);
        o.otworzDodaj(QDate(2025, 9, 3));
        // The box must stay hidden for name days and reminders.
        for (const QString& inny : {QStringLiteral("Imieniny"), QStringLiteral("Przypomnienie")}) {
            wybierz(k.rodzaj, inny);
            QVERIFY2(!rokNieznany->isVisible(), qPrintable(inny));
        }
        wybierz(k.rodzaj, rodzaj);
        QVERIFY(rokNieznany->isVisible());
        QVERIFY(!rokNieznany->isChecked());
        wpiszOpis(k, QStringLiteral("Babcia"));
        k.zapisz->click();
        QCOMPARE(zapisano.count(), 0);
        // One message explains the refusal and nothing is saved.
        QCOMPARE(e.wiadomosci.pokazane().size(), 1);
        // Z klawiatury: fokus na polu i spacja.
        rokNieznany->setFocus();
        QTest::keyClick(rokNieznany, Qt::Key_Space);
        QVERIFY(rokNieznany->isChecked());
        k.zapisz->click();
        QCOMPARE(zapisano.count(), 1);
        const qint64 id = zapisano.at(0).at(0).toLongLong();
        // Stored under year 1604 with the kind as the table names it (Rocznica becomes Rocznice);
        // rok, miesiac and dzien are zero-padded text.
        QCOMPARE(e.wiersz(id).mid(2, 5), (QStringList{"1604-09-03", wRodzaju, "1604", "09", "03"}));

        o.otworzEdycje(id);
        QVERIFY(rokNieznany->isChecked());
        // The stored 1604 date is shown in the clock's year, 2025.
        QCOMPARE(k.data->date(), QDate(2025, 9, 3));
        o.otworzDodaj(QDate(2025, 9, 3));
        wybierz(k.rodzaj, rodzaj);
        // A new add starts with the box cleared.
        QVERIFY(!rokNieznany->isChecked());
    }

    void odmowa_zostawia_okno_z_wpisanymi_danymi() {
        OknaEdytora e;
        OknoEdytora& o = e.okno;
        const KontrolkiEdytora& k = e.k;
        QSignalSpy zapisano(&o, &OknoEdytora::zapisano);
        // 14 June 2025 is the day before the clock's date, so a reminder on it is refused.
        o.otworzDodaj(QDate(2025, 6, 14));
        wybierz(k.rodzaj, QStringLiteral("Przypomnienie"));
        wpiszOpis(k, QStringLiteral("Dentysta"));
        k.uwagi->setPlainText(QStringLiteral("rano"));
        k.calyDzien->click();
        k.godzina->setTime(QTime(9, 30));
        k.zapisz->click();
        QCOMPARE(zapisano.count(), 0);
        // The refusal keeps the window open with every entered field.
        QVERIFY(o.isVisible());
        QCOMPARE(e.wiadomosci.pokazane().size(), 1);
        QCOMPARE(e.wiadomosci.pokazane().at(0).tytul, QStringLiteral("Dodawanie"));
        QVERIFY(e.wiadomosci.pokazane().at(0).tresc.startsWith(QStringLiteral("Dla przypomnień data")));
        QCOMPARE(k.opis->currentText(), QStringLiteral("Dentysta"));
        QCOMPARE(k.uwagi->toPlainText(), QStringLiteral("rano"));
        QCOMPARE(k.godzina->time(), QTime(9, 30));
        QCOMPARE(k.rodzaj->currentText(), QStringLiteral("Przypomnienie"));
        // Poprawiona data: ten sam zapis przechodzi.
        k.data->setDate(QDate(2025, 6, 15));
        k.zapisz->click();
        QCOMPARE(zapisano.count(), 1);
        // usun is "tak" for the default one-time reminder, and zapas1 holds the chosen time as
        // HH:MM.
        QCOMPARE(e.wiersz(zapisano.at(0).at(0).toLongLong()).mid(7), (QStringList{"tak", "09:30"}));
    }

    void edycja_powtorzenia_zapisuje_zrodlo() {
        OknaEdytora e;
        OknoEdytora& o = e.okno;
        const KontrolkiEdytora& k = e.k;
        o.otworzDodaj(QDate(2025, 6, 20));
        wybierz(k.rodzaj, QStringLiteral("Przypomnienie"));
        wpiszOpis(k, QStringLiteral("Czynsz"));
        k.cykliczne->click();
        // Every second month from 20 June creates repetitions that point to the source through
        // zapas2, one of them on 2025-08-20.
        wybierz(k.powtarzaj, QStringLiteral("drugi miesiąc"));
        QSignalSpy zapisano(&o, &OknoEdytora::zapisano);
        k.zapisz->click();
        const qint64 zrodlo = zapisano.at(0).at(0).toLongLong();
        e.magazyn.zapytania.otworz(QStringLiteral("SELECT id FROM lumo WHERE zapas2 = :id AND data = '2025-08-20'"),
                                   {{QStringLiteral("id"), zrodlo}});
        const qint64 powtorzenie = e.magazyn.zapytania.wartosc(0, 0).toLongLong();
        QVERIFY(powtorzenie > 0);
        // Opening a repetition loads its source: the source date, cyclic mode and interval.
        o.otworzEdycje(powtorzenie);
        QCOMPARE(k.data->date(), QDate(2025, 6, 20));
        QVERIFY(k.cykliczne->isChecked());
        QCOMPARE(k.powtarzaj->currentText(), QStringLiteral("drugi miesiąc"));
        wpiszOpis(k, QStringLiteral("Czynsz za mieszkanie"));
        k.zapisz->click();
        QCOMPARE(zapisano.count(), 2);
        // The second save reports the source id, not the repetition's, so the source row is the
        // one updated.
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
        const KontrolkiEdytora& k = e.k;
        // Rows with rodzaj2 'stale' come from the starting database; editing one is refused and
        // the window stays hidden.
        e.magazyn.zapytania.otworz(QStringLiteral("SELECT id FROM lumo WHERE rodzaj2 = 'stale' LIMIT 1"));
        o.otworzEdycje(e.magazyn.zapytania.wartosc(0, 0).toLongLong(), 2025);
        QVERIFY(!o.isVisible());
        QCOMPARE(e.wiadomosci.pokazane().size(), 1);
        QCOMPARE(e.wiadomosci.pokazane().at(0).tytul, QStringLiteral("Edycja"));
        QCOMPARE(e.wiadomosci.pokazane().at(0).tresc,
                 QStringLiteral("Nie można edytować świąt, dni ważnych, ani niedziel handlowych."));

        o.otworzDodaj(QDate());
        wybierz(k.rodzaj, QStringLiteral("Imieniny"));
        wybierz(k.miesiac, QStringLiteral("Luty"));
        wybierz(k.dzien, QStringLiteral("29"));
        wpiszOpis(k, QStringLiteral("Roman"));
        QSignalSpy zapisano(&o, &OknoEdytora::zapisano);
        k.zapisz->click();
        const qint64 id = zapisano.at(0).at(0).toLongLong();
        // The name day is stored as 1604-02-29, with rok 2025 and month and day as text.
        QCOMPARE(e.wiersz(id).mid(2, 5), (QStringList{"1604-02-29", "Imieniny", "2025", "02", "29"}));
        o.otworzEdycje(id, 2025);
        QVERIFY(o.isVisible());
        QCOMPARE(k.miesiac->currentText(), QStringLiteral("Luty"));
        QCOMPARE(k.dzien->currentText(), QStringLiteral("29"));
        // Opened for 2025, which has no 29 February, the date field shows 28 February while the
        // month and day lists keep Luty and 29, and saving stays possible.
        QCOMPARE(k.data->date(), QDate(2025, 2, 28));
        QVERIFY(k.zapisz->isEnabled());
    }

    // Ponowne otwarcie otwartego edytora (z innej strony albo z zasobnika) przy niezapisanych zmianach
    // pyta, czy je porzucić: "Nie" zostawia okno z wpisanym tekstem, "Tak" otwiera je od nowa.
    void ponowne_otwarcie_pyta_o_niezapisane_zmiany_data() {
        QTest::addColumn<QString>("otwarcie");
        QTest::addColumn<bool>("porzucic");
        QTest::addColumn<QString>("opisPo"); // opis po odpowiedzi "Tak"
        // Three ways of reopening times two answers gives six rows. opisPo is the description the
        // reopened window should show: empty for a plain add, Jan for the saved birthday, Anna for
        // the name-day open.
        for (const char* otwarcie : {"dodaj", "edytuj", "imieniny"}) {
            const QString opis = QString::fromUtf8(otwarcie) == QStringLiteral("edytuj")     ? QStringLiteral("Jan")
                                 : QString::fromUtf8(otwarcie) == QStringLiteral("imieniny") ? QStringLiteral("Anna")
                                                                                             : QString();
            QTest::addRow("%s, nie porzucać", otwarcie) << QString::fromUtf8(otwarcie) << false << opis;
            QTest::addRow("%s, porzucić", otwarcie) << QString::fromUtf8(otwarcie) << true << opis;
        }
    }
    void ponowne_otwarcie_pyta_o_niezapisane_zmiany() {
        QFETCH(QString, otwarcie);
        QFETCH(bool, porzucic);
        QFETCH(QString, opisPo);
        OknaEdytora e;
        OknoEdytora& o = e.okno;
        const KontrolkiEdytora& k = e.k;
        QSignalSpy zapisano(&o, &OknoEdytora::zapisano);
        // A saved birthday provides an id for the edit variant.
        o.otworzDodaj(QDate(1990, 6, 20));
        wybierz(k.rodzaj, QStringLiteral("Urodziny"));
        wpiszOpis(k, QStringLiteral("Jan"));
        k.zapisz->click();
        const qint64 id = zapisano.at(0).at(0).toLongLong();

        // Unsaved edits are then made in a new add.
        o.otworzDodaj(QDate(2025, 6, 20));
        wybierz(k.rodzaj, QStringLiteral("Przypomnienie"));
        wpiszOpis(k, QStringLiteral("Dentysta"));
        k.uwagi->setPlainText(QStringLiteral("zabrać kartę"));
        // Messages shown so far are counted, so exactly one new question can be checked.
        const qsizetype przed = e.wiadomosci.pokazane().size();
        // The scheduled answer decides the discard question.
        e.wiadomosci.zaplanuj(porzucic);
        if (otwarcie == QStringLiteral("dodaj")) {
            o.otworzDodaj(QDate(2025, 7, 1));
        } else if (otwarcie == QStringLiteral("edytuj")) {
            o.otworzEdycje(id, 2025);
        } else {
            o.otworzImieniny(5, 3, QStringLiteral("Anna"));
        }
        QCOMPARE(e.wiadomosci.pokazane().size(), przed + 1);
        QCOMPARE(e.wiadomosci.pokazane().last().rodzaj, Wiadomosci::Rodzaj::TakNie);
        QCOMPARE(e.wiadomosci.pokazane().last().tresc, QStringLiteral("Porzucić niezapisane zmiany?"));
        QVERIFY(o.isVisible());
        if (porzucic) {
            QCOMPARE(k.opis->currentText(), opisPo);
            // After discarding, the remarks are empty in every variant.
            QCOMPARE(k.uwagi->toPlainText(), QString());
            return;
        }
        QCOMPARE(o.windowTitle(), QStringLiteral("Dodaj"));
        // Keeping the edits also keeps all four kinds (not the single kind of a name-day open) and
        // the first date.
        QCOMPARE(k.rodzaj->count(), 4);
        QCOMPARE(k.rodzaj->currentText(), QStringLiteral("Przypomnienie"));
        QCOMPARE(k.opis->currentText(), QStringLiteral("Dentysta"));
        QCOMPARE(k.uwagi->toPlainText(), QStringLiteral("zabrać kartę"));
        QCOMPARE(k.data->date(), QDate(2025, 6, 20));
        // Zatrzymany tekst zapisuje się jako nowy wpis, tak jak przed pytaniem.
        k.zapisz->click();
        QCOMPARE(zapisano.count(), 2);
        // Saving after the refusal inserts a new row instead of updating the birthday that was to
        // be edited.
        QVERIFY(zapisano.at(1).at(0).toLongLong() != id);
        QCOMPARE(e.wiersz(zapisano.at(1).at(0).toLongLong()).mid(0, 3),
                 (QStringList{"Dentysta", "zabrać kartę", "2025-06-20"}));
    }

    // Bez zmian od otwarcia nie ma o co pytać; odmowa edycji (święto) nie rusza otwartego okna ani wpisanego tekstu.
    void ponowne_otwarcie_bez_zmian_i_odmowa_edycji() {
        OknaEdytora e;
        OknoEdytora& o = e.okno;
        const KontrolkiEdytora& k = e.k;
        o.otworzDodaj(QDate(2025, 6, 20));
        // An unchanged window is reopened without any question.
        o.otworzImieniny(5, 3, QStringLiteral("Anna"));
        QVERIFY(e.wiadomosci.pokazane().isEmpty());
        QCOMPARE(k.opis->currentText(), QStringLiteral("Anna"));

        o.otworzDodaj(QDate(2025, 6, 20));
        wybierz(k.rodzaj, QStringLiteral("Przypomnienie"));
        wpiszOpis(k, QStringLiteral("Dentysta"));
        e.magazyn.zapytania.otworz(QStringLiteral("SELECT id FROM lumo WHERE rodzaj2 = 'stale' LIMIT 1"));
        o.otworzEdycje(e.magazyn.zapytania.wartosc(0, 0).toLongLong(), 2025);
        // Only the refusal message appears, so with unsaved edits present the holiday refusal
        // comes before any discard question; the open window keeps its title and text.
        QCOMPARE(e.wiadomosci.pokazane().size(), 1);
        QCOMPARE(e.wiadomosci.pokazane().at(0).tytul, QStringLiteral("Edycja"));
        QVERIFY(o.isVisible());
        QCOMPARE(o.windowTitle(), QStringLiteral("Dodaj"));
        QCOMPARE(k.rodzaj->currentText(), QStringLiteral("Przypomnienie"));
        QCOMPARE(k.opis->currentText(), QStringLiteral("Dentysta"));
    }

    void otwarcie_imienin_ogranicza_rodzaje() {
        OknaEdytora e;
        OknoEdytora& o = e.okno;
        const KontrolkiEdytora& k = e.k;
        o.otworzImieniny(5, 3, QStringLiteral("Anna"));
        // A name-day open restricts the kind list to Imieniny.
        QCOMPARE(k.rodzaj->count(), 1);
        QCOMPARE(k.rodzaj->currentText(), QStringLiteral("Imieniny"));
        QCOMPARE(k.miesiac->currentText(), QStringLiteral("Maj"));
        QCOMPARE(k.dzien->currentText(), QStringLiteral("3"));
        QCOMPARE(k.opis->currentText(), QStringLiteral("Anna"));
        QVERIFY(k.zapisz->isEnabled());
        QVERIFY(ukryte({k.data, k.etykietaDaty}));
        k.anuluj->click();
        QVERIFY(!o.isVisible());
        // Cancel brings back all four kinds, and so does saving below.
        QCOMPARE(k.rodzaj->count(), 4);
        o.otworzImieniny(5, 3, QStringLiteral("Anna"));
        k.zapisz->click();
        QCOMPARE(k.rodzaj->count(), 4);
    }

    void brak_obrazka_zgloszony_raz() {
        // Built without the copied images.
        OknaEdytora e(false);
        e.okno.otworzDodaj(QDate(2025, 6, 1));
        e.okno.otworzDodaj(QDate(2025, 6, 2));
        QVERIFY(e.k.zapisz->icon().isNull());
        // Two opens produce one message naming the missing plus.png; the window still opens,
        // without the icon.
        QCOMPARE(e.wiadomosci.pokazane().size(), 1);
        QVERIFY(e.wiadomosci.pokazane().at(0).tresc.contains(QStringLiteral("icons/plus.png")));
        QVERIFY(e.okno.isVisible());
    }

    // Okno szybkich opisów.

    void opisy_z_przycisku_edytora_i_zatwierdzenie() {
        OknaEdytora e;
        OknoEdytora& o = e.okno;
        const KontrolkiEdytora& k = e.k;
        OknoSzybkichOpisow& s = e.opisy;
        const KontrolkiOpisow& ks = e.ko;
        // Raw bytes of opisy.dan, so it can be shown that cancel leaves the file untouched.
        const QByteArray plikPrzed = czytajPlik(e.folder.sciezki().dane(QStringLiteral("opisy.dan")));
        // The editor's description list and the quick list start with the same number of entries.
        QCOMPARE(k.opis->count(), ks.lista->count());
        o.otworzDodaj(QDate(2025, 6, 1));
        wpiszOpis(k, QStringLiteral("nie ma takiego"));
        k.szybkieOpisy->click();
        QVERIFY(s.isVisible());
        // The button copies the typed description into the field and selects row 0.
        QCOMPARE(ks.opis->text(), QStringLiteral("nie ma takiego"));
        QCOMPARE(ks.lista->currentRow(), 0);
        // Duplikat bez względu na wielkość liter.
        const QString pierwszy = ks.lista->item(0)->text();
        // The first entry in capitals is rejected as a duplicate.
        ks.opis->setText(pierwszy.toUpper());
        ks.dodaj->click();
        QCOMPARE(e.wiadomosci.pokazane().last().tresc, QStringLiteral("Istnieje już taki opis !!!"));
        QCOMPARE(e.wiadomosci.pokazane().last().tytul, QStringLiteral("Dodawanie"));
        const int ile = ks.lista->count();
        ks.opis->setText(QStringLiteral("Ąąa nowy"));
        ks.dodaj->click();
        QCOMPARE(ks.lista->count(), ile + 1);
        // A new entry is selected after adding, and the field is cleared.
        QCOMPARE(ks.lista->currentItem()->text(), QStringLiteral("Ąąa nowy"));
        QVERIFY(ks.opis->text().isEmpty());
        // Anuluj: nic nie zapisane, edytor bez zmian.
        ks.anuluj->click();
        QVERIFY(!s.isVisible());
        QCOMPARE(czytajPlik(e.folder.sciezki().dane(QStringLiteral("opisy.dan"))), plikPrzed);
        // After cancel, the editor's list keeps its earlier count, ile.
        QCOMPARE(k.opis->count(), ile);
        // Zatwierdź: plik, lista edytora, opis z zaznaczenia i reakcja w ustawieniach.
        k.szybkieOpisy->click();
        // Ostatni opis wybrany klawiszem End: pole opisu dostaje jego tekst.
        QTest::keyClick(ks.lista, Qt::Key_End);
        QCOMPARE(ks.lista->currentRow(), ks.lista->count() - 1);
        const QString ostatni = ks.lista->currentItem()->text();
        QCOMPARE(ks.opis->text(), ostatni);
        // The reaction is chosen before confirming, so confirming stores it.
        e.wybierzReakcje(NIC);
        ks.zatwierdz->click();
        QVERIFY(!s.isVisible());
        // Confirming writes the list, including the entry added before the cancel, to the editor's
        // list and to the file.
        QCOMPARE(k.opis->count(), ile + 1);
        QCOMPARE(k.opis->currentText(), ostatni);
        // The literal is split so the last hex escape does not absorb the following 'a'; the file
        // holds the new entry as UTF-8 bytes with a CRLF line ending.
        QVERIFY(czytajPlik(e.folder.sciezki().dane(QStringLiteral("opisy.dan")))
                    .contains("\xc4\x84\xc4\x85"
                              "a nowy\r\n"));
        // The confirmed reaction is saved as "nic" under the key OpisReakcja_.
        QCOMPARE(e.magazyn.ustawienia->INI.czytajTekst(Ustawienia::SEKCJA, QStringLiteral("OpisReakcja_"), {}),
                 QStringLiteral("nic"));
    }

    void opisy_usuniete_do_konca() {
        OknaEdytora e;
        OknoSzybkichOpisow& s = e.opisy;
        const KontrolkiOpisow& ks = e.ko;
        e.okno.otworzDodaj(QDate(2025, 6, 1));
        wpiszOpis(e.k, QStringLiteral("zostaje"));
        // Opening from settings leaves the field empty instead of copying the editor's text.
        s.otworzZUstawien();
        QVERIFY(ks.opis->text().isEmpty());
        while (ks.lista->count() > 0) {
            ks.usun->click();
        }
        // Deleting from the empty list must do nothing.
        ks.usun->click(); // pusta lista: nic
        ks.zatwierdz->click();
        // Confirming an empty list writes an empty file and empties the editor's list, while the
        // typed text stays.
        QCOMPARE(czytajPlik(e.folder.sciezki().dane(QStringLiteral("opisy.dan"))), QByteArray());
        QCOMPARE(e.k.opis->currentText(), QStringLiteral("zostaje"));
        QCOMPARE(e.k.opis->count(), 0);
    }

    void reakcja_po_zapisie_z_edytora_data() {
        QTest::addColumn<QString>("reakcja");
        QTest::addColumn<bool>("odpowiedz");
        QTest::addColumn<int>("pytania");
        QTest::addColumn<bool>("dodany");
        // pytania counts the questions shown: pytaj follows the answer, dodawaj adds without
        // asking whatever the answer, and nic neither asks nor adds.
        QTest::newRow("pytaj, tak") << PYTAJ << true << 1 << true;
        QTest::newRow("pytaj, nie") << PYTAJ << false << 1 << false;
        QTest::newRow("dodawaj") << DODAWAJ << false << 0 << true;
        QTest::newRow("nic") << NIC << true << 0 << false;
    }

    void reakcja_po_zapisie_z_edytora() {
        QFETCH(QString, reakcja);
        QFETCH(bool, odpowiedz);
        QFETCH(int, pytania);
        QFETCH(bool, dodany);
        OknaEdytora e;
        // Wybór bez zatwierdzenia działa do końca przebiegu, choć plik ustawień ma stary.
        e.wybierzReakcje(reakcja);
        e.wiadomosci.zaplanuj(odpowiedz);
        OknoEdytora& o = e.okno;
        const KontrolkiEdytora& k = e.k;
        o.otworzDodaj(QDate(2025, 6, 1));
        wybierz(k.rodzaj, QStringLiteral("Rocznica"));
        wpiszOpis(k, QStringLiteral("Wesele Oli"));
        const int ile = k.opis->count();
        // Wesele Oli is not on the quick list, so saving triggers the chosen reaction.
        k.zapisz->click();
        QCOMPARE(e.wiadomosci.pokazane().size(), pytania);
        if (pytania > 0) {
            QCOMPARE(e.wiadomosci.pokazane().at(0).tresc,
                     QStringLiteral("Brak takiego opisu na liście szybkich opisów. Czy dodać ten opis do listy?"));
        }
        const QByteArray plik = czytajPlik(e.folder.sciezki().dane(QStringLiteral("opisy.dan")));
        // An added description appears in the file, the editor's list and the quick list.
        QCOMPARE(plik.contains("Wesele Oli\r\n"), dodany);
        QCOMPARE(k.opis->count(), ile + (dodany ? 1 : 0));
        QCOMPARE(e.ko.lista->findItems(QStringLiteral("Wesele Oli"), Qt::MatchExactly).size(), dodany ? 1 : 0);
        // The settings object keeps its starting value.
        QCOMPARE(e.magazyn.ustawienia->OpisReakcja, QStringLiteral("pytaj"));
    }

    void zrzuty() {
        OknaEdytora e;
        OknoEdytora& o = e.okno;
        const KontrolkiEdytora& k = e.k;
        for (const QString& r : {QStringLiteral("Urodziny"), QStringLiteral("Rocznica"), QStringLiteral("Imieniny"),
                                 QStringLiteral("Przypomnienie")}) {
            o.otworzDodaj(QDate(2024, 2, 29));
            wybierz(k.rodzaj, r);
            wpiszOpis(k, QStringLiteral("Wizyta u lekarza"));
            k.uwagi->setPlainText(QStringLiteral("Zabrać skierowanie\nи \"<b>wyniki</b>\""));
            if (r == QStringLiteral("Przypomnienie")) {
                k.cykliczne->click();
                k.calyDzien->click();
            }
            // Writes one screenshot per kind to /tmp, with Cyrillic text and markup in the
            // remarks; only the result of saving the image is checked.
            QVERIFY(o.grab().save(QStringLiteral("/tmp/edytor_%1.png").arg(r)));
        }
        // The quick-descriptions window is captured too, opened as from settings.
        e.opisy.otworzZUstawien();
        QVERIFY(e.opisy.grab().save(QStringLiteral("/tmp/edytor_opisy.png")));
    }
};

// QTEST_MAIN creates the QApplication the widgets need.
QTEST_MAIN(TestEdytor)
#include "tst_gui_edytor.moc"
