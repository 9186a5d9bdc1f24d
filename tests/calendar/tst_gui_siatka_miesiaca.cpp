/*
 * Tests SiatkaMiesiaca, a grid with a weekday header in row 0 and day cells in rows 1 to 6, always
 * built on a stopped Zegar so the laid-out month is fixed. The Siatka fixture shows the grid with
 * 44 px cells on 10 August 2021. Its helpers locate a day's cell, map cell rectangles onto a grab
 * of the whole widget, cut one pixel line near the cell's top into runs of one colour, and sample
 * the frame strip. Data-driven slots then check layout, marker bars, frames, text colours,
 * width-driven size, scrolling, keyboard, mouse and accessible names. zrzut runs only when
 * NOTULNIK_ZRZUTY is set.
 */
#include "calendar/okna/SiatkaMiesiaca.h"
#include "core/Zegar.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QDir>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

// Siatka miesiąca: układ dni, paski znaczników i ramki sprawdzane na pikselach zrzutu,
// rozmiar liczony od szerokości, klawiatura, mysz i nazwy komórek dla czytników ekranu.
namespace {

// Kolory rodzajów zdarzeń tak, jak zapisuje je program (0x00BBGGRR).
constexpr KolorBGR URODZINY = 65535;          // żółty
constexpr KolorBGR IMIENINY = 16776960;       // turkusowy
constexpr KolorBGR ROCZNICE = 65280;          // zielony
constexpr KolorBGR PRZYPOMNIENIE = 15780518;  // błękitny
constexpr KolorBGR SWIETO = 8421631;          // łososiowy
constexpr KolorBGR NIEDZIELA_HANDL = 4227327; // pomarańczowy

const QColor BIALY(255, 255, 255);
const QColor CZARNY(0, 0, 0);
const QColor CZERWONY(255, 0, 0);
// Grid line colour: 192 in each channel matches the default kolorSiatki 0xC0C0C0 checked in
// nowa_siatka_pokazuje_biezacy_miesiac.
const QColor SREBRNY(192, 192, 192);

// Zegar zatrzymany przed zbudowaniem siatki, bo już konstruktor rozkłada bieżący miesiąc.
struct ZegarNa {
    Zegar zegar;
    // The clock is set to noon of the given day. As a base class it is built before any
    // SiatkaMiesiaca member of a derived fixture.
    explicit ZegarNa(const QDate& dzis) { zegar.ustaw(QDateTime(dzis, QTime(12, 0))); }
};

// Pokazana siatka z komórkami 44 px, dziś 10 sierpnia 2021 (wtorek), rozłożony sierpień 2021:
// 1 sierpnia to niedziela (kolumna 6 wiersza 1), 10 leży w kolumnie 1 wiersza 3.
struct Siatka : ZegarNa {
    // Mutable so the const helpers can call grab(), which QWidget does not offer on a const
    // widget. The zegar it receives already exists, because ZegarNa is constructed first.
    mutable SiatkaMiesiaca k{zegar};

    explicit Siatka(const QDate& dzis = QDate(2021, 8, 10)) : ZegarNa(dzis) {
        // Width 315 minus 7 leaves 308, or 44 px for each of seven columns. The requested height
        // of 100 does not stick, since the grid derives its height from the width.
        k.resize(7 * 44 + 7, 100);
        k.show();
        // Sets August 2021 explicitly, the same month the constructor already took from the clock.
        k.rozloz(8, 2021);
        // Bez bieżącej komórki żadna ramka zaznaczenia nie przeszkadza w pomiarach.
        k.setCurrentIndex(QModelIndex());
    }

    // Obszar komórki na zrzucie całej kontrolki (z obramowaniem).
    QRect naObrazie(int kolumna, int wiersz) const {
        // visualRect is in viewport coordinates; shifting by the viewport's offset inside the
        // widget puts the rectangle on the full-widget grab, frame included.
        return k.visualRect(k.model()->index(wiersz, kolumna)).translated(k.viewport()->mapTo(&k, QPoint(0, 0)));
    }
    // Scans day rows only, so header texts never match; returns (-1, -1) for a day the month
    // lacks, such as "31" in February.
    QPoint komorkaDnia(const QString& dzien) const {
        for (int w = 1; w < SiatkaMiesiaca::WIERSZE; ++w) {
            for (int c = 0; c < SiatkaMiesiaca::KOLUMNY; ++c) {
                // komorka takes column first and row second, the reverse of the model's index(row,
                // column).
                if (k.komorka(c, w) == dzien) {
                    return {c, w};
                }
            }
        }
        return {-1, -1};
    }
    QImage obraz() const { return k.grab().toImage(); }

    // Pasy jednego koloru w poziomej linii pikseli tuż pod górną krawędzią wnętrza komórki,
    // od pierwszego do ostatniego piksela pasków: kolor i szerokość każdego, od lewej.
    QList<QPair<QColor, int>> przebiegi(const QPoint& komorka) const {
        const QImage o = obraz();
        const QRect r = naObrazie(komorka.x(), komorka.y());
        QList<QPair<QColor, int>> wynik;
        // For a 44 px cell, r.right() is left + 43, so x runs over 41 pixels. This skips the first
        // column and the last two, the last being the silver grid line.
        for (int x = r.left() + 1; x <= r.right() - 2; ++x) {
            // Four pixels below the cell's top edge lies inside the strip where marker bars are
            // painted.
            const QColor c = o.pixelColor(x, r.top() + 4);
            // A colour change opens a new run; equal neighbours only widen the last one. Four bars
            // on 41 px thus give widths 10, 10, 10, 11.
            if (wynik.isEmpty() || wynik.last().first != c) {
                wynik.append({c, 0});
            }
            ++wynik.last().second;
        }
        return wynik;
    }
    // Keeps only run colours, left to right; an unmarked cell gives a single white entry.
    QList<QColor> pasy(const QPoint& komorka) const {
        QList<QColor> kolory;
        for (const auto& [kolor, szerokosc] : przebiegi(komorka)) {
            kolory.append(kolor);
        }
        return kolory;
    }
    // Piksel w lewym pasie ramki, w połowie wysokości (tekst tu nie sięga).
    QColor ramka(const QPoint& komorka) const {
        const QRect r = naObrazie(komorka.x(), komorka.y());
        // x = left + 1 lies inside the 3 px frame, which ramki checks also at left + 2 and right −
        // 1.
        return obraz().pixelColor(r.left() + 1, r.center().y());
    }
};

// Short form so the expected bars can be written q(URODZINY); naQColor turns the stored 0x00BBGGRR
// value into a QColor.
QColor q(KolorBGR kolor) {
    return naQColor(kolor);
}

// Ile pikseli komórki ma wyraźnie podany odcień (tekst wygładzany, więc z tolerancją).
int pikseliOdcienia(const QImage& obraz, const QRect& obszar, const QColor& odcien) {
    int ile = 0;
    for (int y = obszar.top(); y <= obszar.bottom(); ++y) {
        for (int x = obszar.left(); x <= obszar.right(); ++x) {
            const QColor c = obraz.pixelColor(x, y);
            // Each channel must be within 59 of the shade, so lighter anti-aliased glyph edges
            // still count while the white background does not match red, blue, green or black.
            if (std::abs(c.red() - odcien.red()) < 60 && std::abs(c.green() - odcien.green()) < 60 &&
                std::abs(c.blue() - odcien.blue()) < 60) {
                ++ile;
            }
        }
    }
    return ile;
}

} // namespace

using Znaczniki = QList<QPair<QString, KolorBGR>>;
using Kolory = QList<QColor>;

class TestSiatkaMiesiaca : public QObject {
    Q_OBJECT

private slots:
    void uklad_miesiaca_data() {
        QTest::addColumn<int>("rok");
        QTest::addColumn<int>("miesiac");
        QTest::addColumn<QPoint>("pierwszy");
        QTest::addColumn<QPoint>("ostatni");
        QTest::addColumn<QString>("ostatniDzien");
        QTest::newRow("luty 2021 od poniedziałku, 4 pełne tygodnie")
            << 2021 << 2 << QPoint(0, 1) << QPoint(6, 4) << QStringLiteral("28");
        QTest::newRow("sierpień 2021 od niedzieli do 6. wiersza")
            << 2021 << 8 << QPoint(6, 1) << QPoint(1, 6) << QStringLiteral("31");
        QTest::newRow("luty 2024 przestępny od czwartku")
            << 2024 << 2 << QPoint(3, 1) << QPoint(3, 5) << QStringLiteral("29");
        QTest::newRow("grudzień 1999 od środy") << 1999 << 12 << QPoint(2, 1) << QPoint(4, 5) << QStringLiteral("31");
    }

    void uklad_miesiaca() {
        QFETCH(int, rok);
        QFETCH(int, miesiac);
        QFETCH(QPoint, pierwszy);
        QFETCH(QPoint, ostatni);
        QFETCH(QString, ostatniDzien);
        // Today stays 10 August 2021 for every row; rozloz alone decides which month is shown.
        ZegarNa z(QDate(2021, 8, 10));
        SiatkaMiesiaca k(z.zegar);
        k.rozloz(miesiac, rok);
        QCOMPARE(k.rok(), rok);
        QCOMPARE(k.miesiac(), miesiac);
        QCOMPARE(k.komorka(pierwszy.x(), pierwszy.y()), QStringLiteral("1"));
        QCOMPARE(k.komorka(ostatni.x(), ostatni.y()), ostatniDzien);
        // W kolejności czytania: puste, potem dni po kolei bez zer z przodu, potem puste.
        const int od = (pierwszy.y() - 1) * 7 + pierwszy.x();
        const int doK = (ostatni.y() - 1) * 7 + ostatni.x();
        // 42 cells cover rows 1 to 6. Cells before od or after doK must have empty text and an
        // invalid date.
        for (int i = 0; i < 42; ++i) {
            const QString t = k.komorka(i % 7, 1 + i / 7);
            QCOMPARE(t, i < od || i > doK ? QString() : QString::number(i - od + 1));
            QCOMPARE(k.dataKomorki(i % 7, 1 + i / 7), i < od || i > doK ? QDate() : QDate(rok, miesiac, i - od + 1));
        }
        // The Sunday header reads "N" in every month and carries no date.
        QCOMPARE(k.komorka(6, 0), QStringLiteral("N"));
        QCOMPARE(k.dataKomorki(6, 0), QDate());
    }

    // Without rozloz the grid lays out the clock's month. February 2021 starts on a Monday, so "1"
    // sits at column 0, row 1.
    void nowa_siatka_pokazuje_biezacy_miesiac() {
        ZegarNa z(QDate(2021, 2, 14));
        SiatkaMiesiaca k(z.zegar);
        QCOMPARE(k.rok(), 2021);
        QCOMPARE(k.miesiac(), 2);
        const QStringList naglowek{"Pn", "Wt", "Śr", "Cz", "Pt", "So", "N"};
        for (int c = 0; c < 7; ++c) {
            QCOMPARE(k.komorka(c, 0), naglowek[c]);
        }
        QCOMPARE(k.komorka(0, 1), QStringLiteral("1"));
        QVERIFY(k.ramkaZaznaczenia());
        QVERIFY(k.ramkaDzisiaj());
        QVERIFY(k.pogrubionyNaglowek());
        QCOMPARE(k.kolorSiatki(), KolorBGR(0xC0C0C0));
        QCOMPARE(k.kolorTla(), KolorBGR(0xFFFFFF));
        QCOMPARE(k.kolorNaglowka(), KolorBGR(0));
        QCOMPARE(k.font().pointSize(), 12);
        // Projekt: 276 × 276, a więc komórki (276 − 7) / 7 = 38 i wysokość 7 · 38 + 11.
        QCOMPARE(k.columnWidth(3), 38);
        QCOMPARE(k.rowHeight(3), 38);
        QCOMPARE(k.height(), 277);
    }

    void rysuj_zostawia_znaczniki_i_zaznaczenie() {
        Siatka s;
        s.k.dodajZnacznik(QStringLiteral("5"), URODZINY);
        // setCurrentCell takes row then column, so this is row 2, column 3.
        s.k.setCurrentCell(2, 3);
        // Switching the month keeps both the markers and the current cell, as the checks below
        // show.
        s.k.rozloz(9, 2021);
        QCOMPARE(s.k.znaczniki().size(), 1);
        QCOMPARE(s.k.currentRow(), 2);
        QCOMPARE(s.k.currentColumn(), 3);
        QCOMPARE(s.k.komorka(0, 0), QStringLiteral("Pn"));
        // Stary znacznik maluje piątego w nowym miesiącu, dopóki właściciel go nie skasuje.
        s.k.setCurrentIndex(QModelIndex());
        // Markers are keyed by day text, so the "5" added for August now paints 5 September.
        QCOMPARE(s.pasy(s.komorkaDnia(QStringLiteral("5"))), Kolory{q(URODZINY)});
        s.k.kasujZnaczniki();
        QVERIFY(s.k.znaczniki().isEmpty());
        QCOMPARE(s.pasy(s.komorkaDnia(QStringLiteral("5"))), Kolory{BIALY});
    }

    void paski_znacznikow_data() {
        QTest::addColumn<Znaczniki>("znaczniki");
        QTest::addColumn<Kolory>("pasy");
        const QString d = QStringLiteral("5");
        QTest::newRow("bez znacznika tło") << Znaczniki{} << Kolory{BIALY};
        QTest::newRow("jeden kolor na całą szerokość") << Znaczniki{{d, URODZINY}} << Kolory{q(URODZINY)};
        // Markers of the same day and colour merge into one bar instead of three equal stripes.
        QTest::newRow("ten sam kolor trzy razy to jeden pasek")
            << Znaczniki{{d, SWIETO}, {d, SWIETO}, {d, SWIETO}} << Kolory{q(SWIETO)};
        QTest::newRow("dwa w kolejności dodania")
            << Znaczniki{{d, SWIETO}, {d, URODZINY}} << Kolory{q(SWIETO), q(URODZINY)};
        QTest::newRow("powtórzony kolor pominięty")
            << Znaczniki{{d, IMIENINY}, {d, ROCZNICE}, {d, IMIENINY}, {d, PRZYPOMNIENIE}}
            << Kolory{q(IMIENINY), q(ROCZNICE), q(PRZYPOMNIENIE)};
        // Five different colours: only the first four added get a bar.
        QTest::newRow("piąty kolor niepokazany")
            << Znaczniki{{d, URODZINY}, {d, IMIENINY}, {d, ROCZNICE}, {d, PRZYPOMNIENIE}, {d, SWIETO}}
            << Kolory{q(URODZINY), q(IMIENINY), q(ROCZNICE), q(PRZYPOMNIENIE)};
        // Matching is by exact cell text: "15" belongs to another cell and "05" matches none,
        // since cells have no leading zeros.
        QTest::newRow("inne dni i zero z przodu się nie liczą")
            << Znaczniki{{QStringLiteral("15"), URODZINY}, {QStringLiteral("05"), SWIETO}} << Kolory{BIALY};
    }

    void paski_znacznikow() {
        QFETCH(Znaczniki, znaczniki);
        QFETCH(Kolory, pasy);
        Siatka s;
        for (const auto& [dzien, kolor] : znaczniki) {
            s.k.dodajZnacznik(dzien, kolor);
        }
        QCOMPARE(s.pasy(s.komorkaDnia(QStringLiteral("5"))), pasy);
        // Paski nie wychodzą poza komórkę: linia siatki po prawej zostaje srebrna, sąsiad biały.
        const QRect r = s.naObrazie(s.komorkaDnia(QStringLiteral("5")).x(), s.komorkaDnia(QStringLiteral("5")).y());
        QCOMPARE(s.obraz().pixelColor(r.right(), r.top() + 4), SREBRNY);
        // 6 August is the right-hand neighbour, so any bar overflowing from the 5th would show
        // here.
        QCOMPARE(s.pasy(s.komorkaDnia(QStringLiteral("6"))), Kolory{BIALY});
    }

    void paski_dziela_szerokosc_rowno() {
        Siatka s;
        for (KolorBGR kolor : {URODZINY, IMIENINY, ROCZNICE, PRZYPOMNIENIE}) {
            s.k.dodajZnacznik(QStringLiteral("5"), kolor);
        }
        // Komórka 44 px: wnętrze pasków 41 px, więc trzy po 10 i ostatni z resztą 11.
        QList<int> szerokosci;
        for (const auto& [kolor, szerokosc] : s.przebiegi(s.komorkaDnia(QStringLiteral("5")))) {
            szerokosci.append(szerokosc);
        }
        // 41 / 4 = 10 with remainder 1, which goes to the last bar.
        QCOMPARE(szerokosci, (QList<int>{10, 10, 10, 11}));
    }

    void ramki_data() {
        QTest::addColumn<int>("miesiac");   // rozłożony miesiąc 2021 roku; dziś 10 sierpnia 2021
        QTest::addColumn<QPoint>("badana"); // komórka (kolumna, wiersz)
        QTest::addColumn<QPoint>("biezaca");
        QTest::addColumn<bool>("ramkaDzisiaj");
        QTest::addColumn<bool>("ramkaZaznaczenie");
        QTest::addColumn<QString>("dzisiajTekst");
        QTest::addColumn<QColor>("kolor");
        // In August 2021, the 10th is column 1 of row 3 and the 12th is column 3 of the same row;
        // brak means no current cell.
        const QPoint dziesiaty(1, 3);
        const QPoint dwunasty(3, 3);
        const QPoint brak(-1, -1);
        QTest::newRow("dziś czerwona") << 8 << dziesiaty << brak << true << true << QString() << CZERWONY;
        QTest::newRow("wybrany dzień czarna") << 8 << dwunasty << dwunasty << true << true << QString() << CZARNY;
        QTest::newRow("wybrany dziś: czerwona na końcu")
            << 8 << dziesiaty << dziesiaty << true << true << QString() << CZERWONY;
        // September 2021 starts on Wednesday, so (4, 2) is 10 September. The day number matches
        // today, but the month does not, so no frame appears.
        QTest::newRow("dziś w innym miesiącu bez ramki")
            << 9 << QPoint(4, 2) << brak << true << true << QString() << BIALY;
        QTest::newRow("ramka dzisiaj wyłączona") << 8 << dziesiaty << brak << false << true << QString() << BIALY;
        QTest::newRow("zaznaczenie wyłączone") << 8 << dwunasty << dwunasty << true << false << QString() << BIALY;
        // August 2021 starts on Sunday, so column 0 of row 1 is empty.
        QTest::newRow("zaznaczona pusta komórka bez ramki")
            << 8 << QPoint(0, 1) << QPoint(0, 1) << true << true << QString() << BIALY;
        QTest::newRow("zaznaczony nagłówek bez ramki")
            << 8 << QPoint(2, 0) << QPoint(2, 0) << true << true << QString() << BIALY;
        // (3, 3) is 16 September; obramujJakoDzisiaj marks a cell by its text, whatever month is
        // shown.
        QTest::newRow("Dzisiaj z tekstu w każdym miesiącu")
            << 9 << QPoint(3, 3) << brak << true << true << QStringLiteral("16") << CZERWONY;
        // The border set from text stays red even with ramkaDzisiaj switched off.
        QTest::newRow("Dzisiaj z tekstu bez względu na przełącznik")
            << 9 << QPoint(3, 3) << brak << false << true << QStringLiteral("16") << CZERWONY;
    }

    void ramki() {
        QFETCH(int, miesiac);
        QFETCH(QPoint, badana);
        QFETCH(QPoint, biezaca);
        QFETCH(bool, ramkaDzisiaj);
        QFETCH(bool, ramkaZaznaczenie);
        QFETCH(QString, dzisiajTekst);
        QFETCH(QColor, kolor);
        Siatka s;
        s.k.rozloz(miesiac, 2021);
        s.k.ustawRamkeDzisiaj(ramkaDzisiaj);
        s.k.ustawRamkeZaznaczenia(ramkaZaznaczenie);
        if (!dzisiajTekst.isEmpty()) {
            s.k.obramujJakoDzisiaj(dzisiajTekst);
        }
        if (biezaca.x() >= 0) {
            // Again row first: the QPoint stores column in x, so x and y are swapped here.
            s.k.setCurrentCell(biezaca.y(), biezaca.x());
        }
        // Ramka leży na pasku znacznika dnia, więc pasek nie może jej zakryć.
        const bool dzien = s.k.dataKomorki(badana.x(), badana.y()).isValid();
        if (dzien) {
            s.k.dodajZnacznik(s.k.komorka(badana.x(), badana.y()), URODZINY);
        }
        // White in the data means "no frame". The pixel then shows what lies beneath: the yellow
        // marker bar on a day cell, white on an empty or header cell.
        const QColor bezRamki = dzien ? q(URODZINY) : BIALY;
        const QColor oczekiwany = kolor == BIALY ? bezRamki : kolor;
        QCOMPARE(s.ramka(badana), oczekiwany);
        // Ramka ma 3 piksele grubości, w całości w komórce.
        const QRect r = s.naObrazie(badana.x(), badana.y());
        const QImage o = s.obraz();
        QCOMPARE(o.pixelColor(r.left() + 2, r.center().y()), oczekiwany);
        // Bars end before right − 1, so without a frame this pixel is background. With one, it is
        // the frame colour, and right itself stays the silver grid line.
        QCOMPARE(o.pixelColor(r.right() - 1, r.center().y()), kolor == BIALY ? BIALY : kolor);
        QCOMPARE(o.pixelColor(r.right(), r.center().y()), SREBRNY);
        s.k.kasujObramowanieDzisiaj();
        // Checked in every row, including those where no text border was ever set.
        QVERIFY(s.k.tekstDzisiaj().isEmpty());
    }

    void kolory_tekstu_data() {
        QTest::addColumn<QPoint>("komorka");
        QTest::addColumn<QColor>("odcien");
        QTest::addColumn<bool>("jest");
        // Sierpień 2021: kolumna 5 to sobota 7, kolumna 6 niedziela 8.
        QTest::newRow("sobota niebieska") << QPoint(5, 2) << QColor(0, 0, 255) << true;
        QTest::newRow("niedziela czerwona") << QPoint(6, 2) << CZERWONY << true;
        QTest::newRow("poniedziałek nie czerwony") << QPoint(0, 2) << CZERWONY << false;
        QTest::newRow("poniedziałek nie niebieski") << QPoint(0, 2) << QColor(0, 0, 255) << false;
        QTest::newRow("poniedziałek czarny") << QPoint(0, 2) << CZARNY << true;
        QTest::newRow("nagłówek w kolorze nagłówka") << QPoint(6, 0) << QColor(0, 128, 0) << true;
        // Weekend text colours apply to day rows only; the Sunday header uses the header colour.
        QTest::newRow("nagłówek niedzieli nie czerwony") << QPoint(6, 0) << CZERWONY << false;
    }

    void kolory_tekstu() {
        QFETCH(QPoint, komorka);
        QFETCH(QColor, odcien);
        QFETCH(bool, jest);
        Siatka s;
        s.k.ustawKolorNaglowka(0x008000); // zielony w zapisie 0x00BBGGRR
        // Trims the frame strips and the grid line so the count mostly covers the cell's text.
        const QRect r = s.naObrazie(komorka.x(), komorka.y()).adjusted(3, 3, -4, -4);
        // More than three matching pixels are required, so a few stray edge pixels do not count as
        // a coloured text.
        QCOMPARE(pikseliOdcienia(s.obraz(), r, odcien) > 3, jest);
    }

    void naglowek_pogrubiony() {
        Siatka s;
        const QRect r = s.naObrazie(2, 0).adjusted(3, 3, -4, -4);
        // A bold header draws more black pixels in the same cell than a normal one.
        const int pogrubiony = pikseliOdcienia(s.obraz(), r, CZARNY);
        s.k.ustawPogrubionyNaglowek(false);
        QVERIFY(pikseliOdcienia(s.obraz(), r, CZARNY) < pogrubiony);
    }

    void rozmiar_od_szerokosci_data() {
        QTest::addColumn<int>("szerokosc");
        QTest::addColumn<int>("korektaSzerokosci");
        QTest::addColumn<int>("korektaWysokosci");
        QTest::addColumn<int>("bok");
        QTest::addColumn<int>("wysokosc");
        // Cell side = (width − width correction) / 7 rounded down: 314 / 7 = 44, remainder 6
        // dropped. Height = 7 · side + height correction = 308 + 11 = 319.
        QTest::newRow("314 bez korekty") << 314 << 0 << 11 << 44 << 319;
        QTest::newRow("316 z korektą 7: reszta odrzucona") << 316 << 7 << 11 << 44 << 319;
        // (318 − 10) / 7 = 44, and 7 · 44 + 12 = 320.
        QTest::newRow("strona: korekty 10 i 12") << 318 << 10 << 12 << 44 << 320;
        // (100 − 7) / 7 = 13, and 7 · 13 + 11 = 102.
        QTest::newRow("mała") << 100 << 7 << 11 << 13 << 102;
    }

    void rozmiar_od_szerokosci() {
        QFETCH(int, szerokosc);
        QFETCH(int, korektaSzerokosci);
        QFETCH(int, korektaWysokosci);
        QFETCH(int, bok);
        QFETCH(int, wysokosc);
        ZegarNa z(QDate(2021, 8, 10));
        SiatkaMiesiaca k(z.zegar);
        k.ustawKorekteSzerokosci(korektaSzerokosci);
        k.ustawKorekteWysokosci(korektaWysokosci);
        // Qt oddaje zmianę rozmiaru ukrytej kontrolki dopiero przy pokazaniu.
        k.show();
        // The requested height of 50 is replaced by the one derived from the width.
        k.resize(szerokosc, 50);
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(k.columnWidth(i), bok);
            QCOMPARE(k.rowHeight(i), bok);
        }
        QCOMPARE(k.height(), wysokosc);
        // heightForWidth must agree with the height actually applied, so a layout asking it gets
        // the same value.
        QCOMPARE(k.heightForWidth(szerokosc), wysokosc);
        // Zmiana samej korekty też przelicza wysokość.
        k.ustawKorekteWysokosci(korektaWysokosci + 5);
        QCOMPARE(k.height(), wysokosc + 5);
    }

    void bez_przewijania() {
        Siatka s;
        QVERIFY(!s.k.horizontalScrollBar()->isVisible());
        QVERIFY(!s.k.verticalScrollBar()->isVisible());
        // Nawet ściśnięta siatka nie przesuwa się za bieżącą komórką.
        s.k.ustawKorekteWysokosci(-200);
        QVERIFY(s.k.height() < s.k.rowHeight(0) * 7);
        s.k.setFocus();
        s.k.setCurrentCell(6, 6);
        QTest::keyClick(&s.k, Qt::Key_Down);
        s.k.verticalScrollBar()->setValue(2);
        // Both the key press into row 6 and setting the scroll bar to 2 leave it at 0, and the
        // header row stays at the top.
        QCOMPARE(s.k.verticalScrollBar()->value(), 0);
        QCOMPARE(s.k.rowAt(0), 0);
    }

    void klawiatura() {
        Siatka s;
        s.k.rozloz(2, 2021);
        s.k.setFocus();
        // Row 1, column 0 is Monday 1 February 2021.
        s.k.setCurrentCell(1, 0); // 1 lutego
        QSignalSpy komorki(&s.k, &SiatkaMiesiaca::zmianaKomorki);
        QSignalSpy dni(&s.k, &SiatkaMiesiaca::wybranoDzien);
        QSignalSpy aktywowane(&s.k, &SiatkaMiesiaca::aktywowanoDzien);
        QSignalSpy miesiace(&s.k, &SiatkaMiesiaca::zmianaMiesiacaZadanie);

        QTest::keyClick(&s.k, Qt::Key_Right);
        QTest::keyClick(&s.k, Qt::Key_Down);
        // Right moves to the 2nd, Down to the 9th; wybranoDzien carries the date as its first
        // argument.
        QCOMPARE(dni.size(), 2);
        QCOMPARE(dni.at(0).at(0).toDate(), QDate(2021, 2, 2));
        QCOMPARE(dni.at(1).at(0).toDate(), QDate(2021, 2, 9));
        QTest::keyClick(&s.k, Qt::Key_Return);
        // Keypad Enter activates just like Return, giving two activations of the same day.
        QTest::keyClick(&s.k, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(aktywowane.size(), 2);
        QCOMPARE(aktywowane.at(1).at(0).toDate(), QDate(2021, 2, 9));

        // Na nagłówek można wejść, ale to nie dzień: bez wyboru i bez aktywacji.
        QTest::keyClick(&s.k, Qt::Key_Up);
        QTest::keyClick(&s.k, Qt::Key_Up);
        // Two Ups from the 9th (row 2) pass the 2nd and reach the header. zmianaKomorki reports
        // column first, then row.
        QCOMPARE(komorki.last(), (QList<QVariant>{1, 0}));
        QTest::keyClick(&s.k, Qt::Key_Return);
        // The first Up still chose the 2nd; entering the header and pressing Return there emit
        // neither a choice nor an activation.
        QCOMPARE(dni.size(), 3);
        QCOMPARE(aktywowane.size(), 2);

        QTest::keyClick(&s.k, Qt::Key_PageDown);
        QTest::keyClick(&s.k, Qt::Key_PageUp);
        QCOMPARE(miesiace.size(), 2);
        // PageDown emits a request of +1 month and PageUp one of −1.
        QCOMPARE(miesiace.at(0).at(0).toInt(), 1);
        QCOMPARE(miesiace.at(1).at(0).toInt(), -1);

        // Menu z klawiatury otwiera się nad bieżącą komórką.
        QSignalSpy menu(&s.k, &SiatkaMiesiaca::menuKontekstowe);
        // Row 3, column 2: the grid starts on Monday 1 February, so this is 14 + 2 + 1 = 17.
        s.k.setCurrentCell(3, 2); // 17 lutego
        QContextMenuEvent zKlawiatury(QContextMenuEvent::Keyboard, QPoint(0, 0), s.k.mapToGlobal(QPoint(0, 0)));
        QApplication::sendEvent(&s.k, &zKlawiatury);
        QCOMPARE(menu.size(), 1);
        QCOMPARE(menu.at(0).at(0).toInt(), 2);
        // menuKontekstowe reports column, row, then a global point.
        QCOMPARE(menu.at(0).at(1).toInt(), 3);
        const QRect komorka = s.k.visualRect(s.k.currentIndex());
        // The point is placed inside the current cell, not at the event's own position of (0, 0).
        QVERIFY(
            QRect(s.k.viewport()->mapToGlobal(komorka.topLeft()), komorka.size()).contains(menu.at(0).at(2).toPoint()));
    }

    void mysz() {
        Siatka s;
        QSignalSpy dni(&s.k, &SiatkaMiesiaca::wybranoDzien);
        QSignalSpy aktywowane(&s.k, &SiatkaMiesiaca::aktywowanoDzien);
        QSignalSpy menu(&s.k, &SiatkaMiesiaca::menuKontekstowe);
        // Model index row 3, column 3 is 12 August.
        const QPoint dwunasty = s.k.visualRect(s.k.model()->index(3, 3)).center();
        QTest::mouseClick(s.k.viewport(), Qt::LeftButton, {}, dwunasty);
        QCOMPARE(dni.size(), 1);
        QCOMPARE(dni.at(0).at(0).toDate(), QDate(2021, 8, 12));
        QTest::mouseDClick(s.k.viewport(), Qt::LeftButton, {}, dwunasty);
        QCOMPARE(aktywowane.size(), 1);
        QCOMPARE(aktywowane.at(0).at(0).toDate(), QDate(2021, 8, 12));

        // Prawy przycisk najpierw przenosi bieżącą komórkę, także na pustą; właściciel
        // sam decyduje, czy otworzyć menu.
        const QPoint pusta = s.k.visualRect(s.k.model()->index(1, 0)).center();
        QContextMenuEvent prawy(QContextMenuEvent::Mouse, pusta, s.k.viewport()->mapToGlobal(pusta));
        QApplication::sendEvent(s.k.viewport(), &prawy);
        QCOMPARE(s.k.currentRow(), 1);
        QCOMPARE(s.k.currentColumn(), 0);
        QCOMPARE(menu.size(), 1);
        // Column 0, row 1, and the global point of the click itself.
        QCOMPARE(menu.at(0).mid(0, 2), (QList<QVariant>{0, 1}));
        QCOMPARE(menu.at(0).at(2).toPoint(), s.k.viewport()->mapToGlobal(pusta));
        // Moving onto an empty cell does not emit wybranoDzien.
        QCOMPARE(dni.size(), 1);

        // Poza komórkami: nic.
        const QPoint poza(s.k.viewport()->width() - 1, 10);
        QVERIFY(!s.k.indexAt(poza).isValid());
        QContextMenuEvent obok(QContextMenuEvent::Mouse, poza, s.k.viewport()->mapToGlobal(poza));
        QApplication::sendEvent(s.k.viewport(), &obok);
        QCOMPARE(menu.size(), 1);
        // A right click outside the cells emits no menu and leaves the current cell where it was.
        QCOMPARE(s.k.currentColumn(), 0);
    }

    void nazwy_komorek_dla_czytnika() {
        Siatka s;
        s.k.rozloz(2, 2021);
        QAccessibleInterface* siatka = QAccessible::queryAccessibleInterface(&s.k);
        QVERIFY(siatka && siatka->tableInterface());
        const auto nazwa = [&](int kolumna, int wiersz) {
            return siatka->tableInterface()->cellAt(wiersz, kolumna)->text(QAccessible::Name);
        };
        // Header cells carry the full weekday name.
        QCOMPARE(nazwa(6, 0), QStringLiteral("niedziela"));
        QCOMPARE(nazwa(0, 1), QStringLiteral("poniedziałek, 1 lutego 2021"));
        QCOMPARE(nazwa(6, 4), QStringLiteral("niedziela, 28 lutego 2021"));
        // February 2021 ends in row 4, so row 5 is empty and its name is empty.
        QCOMPARE(nazwa(0, 5), QString());
        // The grid's own description names the shown month and year.
        QCOMPARE(s.k.accessibleDescription(), QStringLiteral("luty 2021"));
    }

    void zrzut() {
        // Zrzut do obejrzenia: NOTULNIK_ZRZUTY=/tmp ctest -R tst_gui_siatka_miesiaca
        const QString folder = qEnvironmentVariable("NOTULNIK_ZRZUTY");
        if (folder.isEmpty()) {
            QSKIP("bez NOTULNIK_ZRZUTY");
        }
        Siatka s;
        // Covers single bars, two to five colours on one day, and a colour outside the named
        // kinds, for viewing the result by eye.
        const QList<QPair<QString, KolorBGR>> znaczniki{{"1", NIEDZIELA_HANDL}, {"3", URODZINY},  {"3", SWIETO},
                                                        {"15", SWIETO},         {"15", 12632256}, {"15", IMIENINY},
                                                        {"20", URODZINY},       {"20", IMIENINY}, {"20", ROCZNICE},
                                                        {"20", PRZYPOMNIENIE},  {"20", SWIETO},   {"26", PRZYPOMNIENIE},
                                                        {"29", NIEDZIELA_HANDL}};
        for (const auto& [dzien, kolor] : znaczniki) {
            s.k.dodajZnacznik(dzien, kolor);
        }
        s.k.setCurrentCell(5, 3); // 26 sierpnia, z paskiem pod ramką
        QVERIFY(s.k.grab().save(QDir(folder).filePath(QStringLiteral("siatka.png"))));
    }
};

QTEST_MAIN(TestSiatkaMiesiaca)
#include "tst_gui_siatka_miesiaca.moc"
