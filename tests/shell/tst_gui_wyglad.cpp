/*
 * Checks that the program's own style, installed once for the whole application by
 * Wyglad::zastosuj, gives buttons, date fields and the day panel the same sizes and pixels as a
 * reference Qt style sheet. No style sheet is set on the application itself. ParaPrzyciskow builds
 * a button in the program style next to an identical one under the WZORZEC sheet. The size and
 * state tests compare their sizeHint values and grabbed images, skipping the anti-aliased corners.
 * When NOTULNIK_ZRZUTY names a folder, zrzuty opens the real windows through Okna at a fixed
 * moment. It saves screenshots plus text files listing widget and button geometry, for comparing
 * the look before and after a change.
 */
#include "Kontrolki.h"
#include "OknoTestowe.h"
#include "calendar/okna/PanelDnia.h"
#include "calendar/okna/StronaKalendarz.h"
#include "events/okna/OknoEdytora.h"
#include "events/okna/OknoSzczegolow.h"
#include "gui/PrzyciskStrony.h"
#include "gui/StylProgramu.h"
#include "gui/Wiadomosci.h"
#include "gui/Wyglad.h"
#include "shell/OknoGlowne.h"
#include "shell/StartProgramu.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextStream>
#include <QVBoxLayout>

namespace {

// Converts the UTF-8 caption, which may hold Polish letters, and looks the page button up through
// kontrolka inside the main window.
PrzyciskStrony* przyciskStrony(const OknoGlowne& okno, const char* podpis) {
    return kontrolka<PrzyciskStrony>(&okno, QString::fromUtf8(podpis));
}

// Okno główne i okna, które z niego wychodzą, na stałej dacie: zrzuty z różnych dni są porównywalne.
struct Okna : OknoTestowe {
    // glowne is declared first, so it is constructed first, and its initializer przygotuj() runs
    // before any window exists.
    OknoGlowne glowne;
    OknoEdytora edytor;
    OknoSzczegolow szczegoly;
    // start is initialised from glowne, so it must stay declared after glowne; members are built
    // in declaration order.
    StartProgramu start{kontekst, glowne};

    // The fixed clock and the copied icons are ready before the main window, editor and details
    // window are constructed.
    Okna() : glowne(przygotuj()), edytor(kontekst), szczegoly(kontekst) {
        // The program is started with an empty string argument, then its windows are shown as they
        // are after a normal start.
        start.uruchom(QString());
        start.pokazPoStarcie();
    }
    Kontekst& przygotuj() {
        zegar.ustaw(chwila(QStringLiteral("2025-06-15 14:30:00")));
        for (const QString& ikona : {QStringLiteral("icons/plus.png"), QStringLiteral("icons/ok.png"),
                                     QStringLiteral("icons/dol.png"), QStringLiteral("icons/gora.png")}) {
            // Copies the four icons from the build's program folder into the test folder's program
            // path; QFile::copy does not overwrite a file that already exists.
            QFile::copy(QDir(FolderTestowy::folderProgramuZBudowy()).filePath(ikona), folder.sciezki().program(ikona));
        }
        return kontekst;
    }
};

// Wiersz opisu przycisku: okno, nazwa, rozmiar zalecany i miejsce w oknie.
QString opisPrzycisku(const QString& okno, const QPushButton* p) {
    // Position is relative to the top-level window. Example: a button at (10,20) inside a group
    // placed at (100,50) gives 110,70.
    const QRect g(p->mapTo(p->window(), QPoint(0, 0)), p->size());
    // The accessible name is preferred over the text, so a button without text still gets a label
    // in the row.
    return QStringLiteral("%1 | %2 | %3x%4 | %5,%6 %7x%8")
        .arg(okno, p->accessibleName().isEmpty() ? p->text() : p->accessibleName())
        .arg(p->sizeHint().width())
        .arg(p->sizeHint().height())
        .arg(g.x())
        .arg(g.y())
        .arg(g.width())
        .arg(g.height());
}

// Wiersze wszystkich widżetów okna: klasa, nazwa, rozmiar zalecany, miejsce w oknie i czcionka.
QStringList opisWidzetow(const QString& okno, const QWidget* korzen) {
    QStringList wynik;
    // findChildren walks all descendants, not only direct children. isVisibleTo(korzen) keeps
    // widgets that would be visible under the root, even if the root window is not yet shown.
    for (const QWidget* w : korzen->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(korzen)) {
            continue;
        }
        const QRect g(w->mapTo(w->window(), QPoint(0, 0)), w->size());
        // The three-argument arg fills %1 to %3 in one call, and each later single arg takes the
        // next free marker. The name is objectName, or accessibleName when objectName is empty.
        // font().toString() records the family, size and weight.
        wynik << QStringLiteral("%1 | %2 %3 | %4x%5 | %6,%7 %8x%9 | %10")
                     .arg(okno, QLatin1String(w->metaObject()->className()),
                          w->objectName().isEmpty() ? w->accessibleName() : w->objectName())
                     .arg(w->sizeHint().width())
                     .arg(w->sizeHint().height())
                     .arg(g.x())
                     .arg(g.y())
                     .arg(g.width())
                     .arg(g.height())
                     .arg(w->font().toString());
    }
    return wynik;
}

// Wzorzec wyglądu przycisków zapisany jako arkusz stylów Qt: styl programu ma dawać te same
// rozmiary i piksele, ale bez kosztu arkusza przy starcie.
const QString WZORZEC =
    QStringLiteral("QPushButton { background-color: #8DB2E3; border: 1px solid #5E91D7; border-radius: 6px;"
                   " padding: 4px 12px; min-height: 18px; }"
                   "QPushButton:hover { background-color: #5E91D7; }"
                   "QPushButton:focus { border: 1px solid #2F5F9F; }"
                   "QPushButton:disabled { color: #6F7F92; }");
// This sheet sits on the button itself, while WZORZEC sits on its parent. Border, radius and the
// other WZORZEC rules still cascade down; only background, padding and hover are replaced.
const QString WZORZEC_MALEGO = QStringLiteral("QPushButton { background-color: #A6CAF0; padding: 2px 6px; }"
                                              "QPushButton:hover { background-color: #5E91D7; }");
// Same colour as the background in WZORZEC_MALEGO, so the program-styled small button and the
// reference get one colour.
const QColor KOLOR_MALEGO(0xA6, 0xCA, 0xF0);

// Dwa takie same przyciski obok siebie: jeden w stylu programu, drugi pod arkuszem-wzorcem.
struct ParaPrzyciskow {
    QWidget okno;
    // The sheet is set on this container, so wzor gets it by cascade from an ancestor. The default
    // initializer runs after okno is built, because okno is declared earlier.
    QWidget* wzorzec = new QWidget(&okno);
    QPushButton* nasz;
    QPushButton* wzor;

    // Both buttons get the same text, icon, 16x16 icon size and autoDefault setting, so only the
    // style differs between them.
    ParaPrzyciskow(const QString& tekst, bool maly, const QIcon& ikona = {}) {
        auto* uklad = new QVBoxLayout(&okno);
        nasz = new QPushButton(tekst);
        uklad->addWidget(nasz);
        wzorzec->setStyleSheet(WZORZEC);
        auto* ukladWzorca = new QVBoxLayout(wzorzec);
        // Zero margins, so the inner layout adds nothing around wzor.
        ukladWzorca->setContentsMargins(0, 0, 0, 0);
        wzor = new QPushButton(tekst);
        ukladWzorca->addWidget(wzor);
        uklad->addWidget(wzorzec);
        for (QPushButton* p : {nasz, wzor}) {
            p->setIcon(ikona);
            p->setIconSize(QSize(16, 16));
            p->setAutoDefault(false);
        }
        // The small variant uses ustawMalyPrzycisk on the program side and its own sheet on the
        // reference side.
        if (maly) {
            StylProgramu::ustawMalyPrzycisk(nasz, KOLOR_MALEGO);
            wzor->setStyleSheet(WZORZEC_MALEGO);
        }
    }
};

// Największa różnica kanału między obrazami poza narożnikami: tam łuk wygładza się inaczej,
// a za łukiem zrzut samego przycisku pokazuje różne tła.
int roznicaPozaNaroznikami(const QImage& a, const QImage& b, int naroznik) {
    // Takes the largest R, G or B difference; alpha is ignored. The callers check that both images
    // have the same size. A pixel counts as a corner only when both x and y lie within naroznik of
    // an edge. Example: with naroznik 6 on an 80x26 image, (3,3) and (77,22) are skipped, but
    // (3,13) is compared.
    int maks = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const bool wRogu =
                (x < naroznik || x >= a.width() - naroznik) && (y < naroznik || y >= a.height() - naroznik);
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (!wRogu) {
                maks = std::max({maks, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                 std::abs(qBlue(p) - qBlue(q))});
            }
        }
    }
    return maks;
}

void zapisz(QWidget* w, const QString& folder, const QString& nazwa) {
    // grab() renders the widget even if it is not on screen. A failed save is recorded as a test
    // failure, but it only returns from this helper.
    QVERIFY(w->grab().save(QDir(folder).filePath(nazwa + QStringLiteral(".png"))));
}

void zapiszWiersze(const QStringList& wiersze, const QString& folder, const QString& nazwa) {
    QFile plik(QDir(folder).filePath(nazwa));
    QVERIFY(plik.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Rows are joined with newlines, and the file also ends with one.
    QTextStream(&plik) << wiersze.join(QLatin1Char('\n')) << '\n';
}

// Przycisk z marginesem 6 px, powiększony czterokrotnie: widać ramkę i zaokrąglenie.
void zrzutPrzycisku(QPushButton* p, const QString& folder, const QString& nazwa) {
    QWidget* okno = p->window();
    // Grabs 6 px beyond each side. Example: an 80x26 button at (110,70) gives the area (104,64)
    // 92x38, which is saved at 368x152.
    const QRect obszar(p->mapTo(okno, QPoint(-6, -6)), p->size() + QSize(12, 12));
    QVERIFY(okno->grab(obszar)
                .scaled(obszar.size() * 4)
                .save(QDir(folder).filePath(QStringLiteral("przycisk_%1.png").arg(nazwa))));
}

} // namespace

// Wygląd przycisków i paneli całego programu.
class TestWyglad : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function, so each widget created later already picks up the program
    // style.
    void initTestCase() { Wyglad::zastosuj(*qApp); }

    // Arkusz na całej aplikacji albo na panelu dnia przestawia każdy widżet na wolny styl arkuszy.
    void bezArkuszaStylow() {
        QCOMPARE(qApp->styleSheet(), QString());
        PanelDnia panel;
        QCOMPARE(panel.styleSheet(), QString());
        // findChildren leaves out the root, so the panel itself is added to the list to be checked
        // too.
        QList<QWidget*> widzety = panel.findChildren<QWidget*>();
        widzety << &panel;
        for (const QWidget* w : widzety) {
            QVERIFY2(!w->style()->inherits("QStyleSheetStyle"), w->metaObject()->className());
        }
        QPushButton przycisk;
        QVERIFY(przycisk.style()->inherits("StylProgramu"));
    }

    // Rozmiary jak pod wzorcem: układy okien nie przesuwają się o piksel.
    void rozmiarJakWzorzec_data() {
        // A pikseleCzcionki value of 0 keeps the inherited font. maly selects the small-button
        // path of ParaPrzyciskow.
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("maly");
        QTest::addColumn<bool>("zIkona");
        QTest::addColumn<int>("pikseleCzcionki");
        QTest::newRow("zwykły") << "Pokaż" << false << false << 0;
        QTest::newRow("długi") << "Usuń wszystko (całą bazę danych)" << false << false << 0;
        QTest::newRow("z ikoną") << "Rosnąco" << false << true << 0;
        QTest::newRow("duża czcionka") << "Zamknij" << false << false << 24;
        QTest::newRow("mały z własnym kolorem") << "…" << true << false << 0;
    }
    void rozmiarJakWzorzec() {
        QFETCH(QString, tekst);
        QFETCH(bool, maly);
        QFETCH(bool, zIkona);
        QFETCH(int, pikseleCzcionki);
        QPixmap obrazek(16, 16);
        obrazek.fill(Qt::darkBlue);
        // A plain dark blue 16x16 icon is used only in the row with an icon.
        ParaPrzyciskow para(tekst, maly, zIkona ? QIcon(obrazek) : QIcon());
        // The font set on okno reaches nasz by inheritance. wzor also gets it directly, so both
        // buttons are measured with the same font.
        if (pikseleCzcionki > 0) {
            QFont f = para.okno.font();
            f.setPixelSize(pikseleCzcionki);
            para.okno.setFont(f);
            para.wzor->setFont(f);
        }
        // Exact equality with no tolerance, since a difference of even one pixel would shift the
        // window layouts.
        QCOMPARE(para.nasz->sizeHint(), para.wzor->sizeHint());
        QCOMPARE(para.nasz->minimumSizeHint(), para.wzor->minimumSizeHint());
    }

    // Pola daty i liczby stoją w tych samych rzędach co przyciski; ich wysokość też nie może drgnąć.
    void poleDatyJakPodArkuszem() {
        QDateEdit nasze;
        QWidget wzorzec;
        // WZORZEC has only QPushButton rules, so the reference date edit falls under the sheet
        // style without any rule of its own.
        wzorzec.setStyleSheet(WZORZEC);
        auto* wzor = new QDateEdit(&wzorzec);
        // Format and calendar popup both change the field's size, so both fields get the same
        // values.
        for (QDateEdit* d : {&nasze, wzor}) {
            d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
            d->setCalendarPopup(true);
        }
        // The whole size hint is compared, width as well as height.
        QCOMPARE(nasze.sizeHint(), wzor->sizeHint());
    }

    // Każdy stan rysowany jak pod wzorcem; narożniki mogą różnić się tylko wygładzaniem.
    void stanJakWzorzec_data() {
        // Each row gives the expected background at the left edge, the border colour at the top
        // middle and the colour of the darkest pixel. At rest, when hovered and when disabled, the
        // expected border is PRZYCISK_NAJECHANY; only focus changes it to RAMKA_FOKUSU.
        QTest::addColumn<QString>("stan");
        QTest::addColumn<bool>("maly");
        QTest::addColumn<QColor>("tlo");
        QTest::addColumn<QColor>("ramka");
        QTest::addColumn<QColor>("tekst");
        const QColor czarny(Qt::black);
        for (bool maly : {false, true}) {
            // A small button rests on KOLOR_MALEGO, the colour ParaPrzyciskow passes to
            // ustawMalyPrzycisk.
            const QColor spoczynek = maly ? KOLOR_MALEGO : Wyglad::PRZYCISK;
            const char* rodzaj = maly ? "mały, " : "";
            QTest::addRow("%szwykły", rodzaj) << "zwykly" << maly << spoczynek << Wyglad::PRZYCISK_NAJECHANY << czarny;
            QTest::addRow("%snajechany", rodzaj)
                << "najechany" << maly << Wyglad::PRZYCISK_NAJECHANY << Wyglad::PRZYCISK_NAJECHANY << czarny;
            QTest::addRow("%sz fokusem", rodzaj) << "fokus" << maly << spoczynek << Wyglad::RAMKA_FOKUSU << czarny;
            QTest::addRow("%swyłączony", rodzaj)
                << "wylaczony" << maly << spoczynek << Wyglad::PRZYCISK_NAJECHANY << Wyglad::TEKST_WYLACZONY;
        }
    }
    void stanJakWzorzec() {
        QFETCH(QString, stan);
        QFETCH(bool, maly);
        QFETCH(QColor, tlo);
        QFETCH(QColor, ramka);
        QFETCH(QColor, tekst);
        ParaPrzyciskow para(QStringLiteral("Ill"), maly);
        // The window must be active, or focus and hover states are not shown.
        para.okno.show();
        para.okno.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&para.okno));
        // The state is set on nasz and its image is grabbed before wzor is touched. Moving the
        // mouse or focus to wzor takes those states away from nasz, while a disabled nasz stays
        // disabled.
        const auto ustawStan = [&](QPushButton* p) {
            // Pierwszy przycisk dostaje fokus przy pokazaniu okna; tylko stan z fokusem go zostawia.
            para.okno.setFocus();
            if (stan == QStringLiteral("najechany")) {
                // QTRY_VERIFY polls until the condition holds or the default timeout runs out.
                QTest::mouseMove(p, p->rect().center());
                QTRY_VERIFY(p->underMouse());
            } else if (stan == QStringLiteral("fokus")) {
                p->setFocus(Qt::TabFocusReason);
                QTRY_VERIFY(p->hasFocus());
            } else if (stan == QStringLiteral("wylaczony")) {
                p->setEnabled(false);
            }
        };
        ustawStan(para.nasz);
        // Converting to RGB32 makes pixel() comparisons independent of the format grab() returns.
        const QImage nasz = para.nasz->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ustawStan(para.wzor);
        const QImage wzor = para.wzor->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(nasz.size(), wzor.size());
        // A corner of 6 matches border-radius: 6px in WZORZEC; up to 2 shades per channel are
        // allowed elsewhere.
        const int roznica = roznicaPozaNaroznikami(nasz, wzor, 6);
        QVERIFY2(roznica <= 2, qPrintable(QStringLiteral("różnica poza narożnikami: %1").arg(roznica)));
        // Kolory wprost, na wypadek gdyby wzorzec i styl pomyliły się tak samo.
        QCOMPARE(nasz.pixelColor(nasz.width() / 2, 0), ramka);
        QCOMPARE(nasz.pixelColor(3, nasz.height() / 2), tlo);
        // Starts from white and keeps the pixel with the lowest qGray value; that pixel comes from
        // the text.
        QColor najciemniejszy = Qt::white;
        for (int y = 0; y < nasz.height(); ++y) {
            for (int x = 0; x < nasz.width(); ++x) {
                if (qGray(nasz.pixel(x, y)) < qGray(najciemniejszy.rgb())) {
                    najciemniejszy = nasz.pixelColor(x, y);
                }
            }
        }
        // Cienkie kreski liter nie kryją żadnego piksela w całości: kilka odcieni zapasu.
        const bool blisko = std::abs(najciemniejszy.red() - tekst.red()) <= 12 &&
                            std::abs(najciemniejszy.green() - tekst.green()) <= 12 &&
                            std::abs(najciemniejszy.blue() - tekst.blue()) <= 12;
        QVERIFY2(blisko, qPrintable(najciemniejszy.name()));
    }

    // Panel dnia: jasne tło, ramka i treść o piksel w głąb, jak pod arkuszem na samym panelu.
    void panelDnia() {
        // The panels are never shown: sizes come from resize, ensurePolished and layout activation
        // alone.
        PanelDnia nasz;
        PanelDnia wzor;
        // Wzorzec odsuwał treść o grubość ramki z arkusza, nie o marginesy panelu.
        wzor.setContentsMargins(0, 0, 0, 0);
        wzor.setStyleSheet(QStringLiteral("QFrame#panelDnia { background-color: #EEF4FB; border: 1px solid #8DB2E3;"
                                          " border-radius: 10px; }"));
        for (PanelDnia* p : {&nasz, &wzor}) {
            // Both panels get the same content, so their labels are created in the same order.
            p->pokazFakty(QStringLiteral("15"), 6, 2025, QDate(2025, 6, 15));
            p->resize(400, 240);
            p->ensurePolished();
            p->layout()->activate();
        }
        const QList<QLabel*> nasze = nasz.findChildren<QLabel*>();
        const QList<QLabel*> wzorcowe = wzor.findChildren<QLabel*>();
        // Labels are matched by index. This relies on findChildren returning both lists in the
        // same creation order.
        for (qsizetype i = 0; i < nasze.size(); ++i) {
            QCOMPARE(nasze[i]->geometry(), wzorcowe[i]->geometry());
        }
        const QImage obraz = nasz.grab().toImage();
        // At 400x240, (200,0) is the top border, (200,120) the centre background and (0,120) the
        // left border.
        QCOMPARE(obraz.pixelColor(200, 0), QColor(0x8D, 0xB2, 0xE3));
        QCOMPARE(obraz.pixelColor(200, 120), QColor(0xEE, 0xF4, 0xFB));
        QCOMPARE(obraz.pixelColor(0, 120), QColor(0x8D, 0xB2, 0xE3));
        // Zaokrąglony narożnik przepuszcza tło strony.
        QVERIFY(obraz.pixelColor(0, 0) != QColor(0x8D, 0xB2, 0xE3));
    }

    // Zrzuty stron i okien oraz rozmiary przycisków do porównania przed zmianą wyglądu
    // i po niej, tylko na życzenie (NOTULNIK_ZRZUTY=folder).
    void zrzuty() {
        // Skipped unless the variable names an output folder.
        const QString folder = qEnvironmentVariable("NOTULNIK_ZRZUTY");
        if (folder.isEmpty()) {
            QSKIP("bez NOTULNIK_ZRZUTY");
        }
        Okna o;
        QVERIFY(QTest::qWaitForWindowExposed(&o.glowne));
        QStringList rozmiary;
        QStringList widzety;
        // Each page is reached through its caption button; the short name labels its screenshot
        // and its rows.
        const std::pair<PrzyciskStrony*, const char*> strony[] = {
            {przyciskStrony(o.glowne, "Kalendarz"), "kalendarz"},   {przyciskStrony(o.glowne, "Lista"), "lista"},
            {przyciskStrony(o.glowne, "Ustawienia"), "ustawienia"}, {przyciskStrony(o.glowne, "Imieniny"), "imieniny"},
            {przyciskStrony(o.glowne, "Kalkulator"), "kalkulator"}, {przyciskStrony(o.glowne, "Kopia zapas."), "kopia"},
            {przyciskStrony(o.glowne, "O programie"), "info"}};
        for (const auto& [przycisk, nazwa] : strony) {
            przycisk->click();
            // Processing events lets the tab switch and the layout finish before the grab.
            QCoreApplication::processEvents();
            zapisz(&o.glowne, folder, QStringLiteral("okno_") + QLatin1String(nazwa));
            // Only the current page of the "Strony" tab widget is described, not the whole main
            // window.
            widzety << opisWidzetow(QLatin1String(nazwa),
                                    kontrolka<QTabWidget>(&o.glowne, QStringLiteral("Strony"))->currentWidget());
            for (const QPushButton* p : kontrolka<QTabWidget>(&o.glowne, QStringLiteral("Strony"))
                                            ->currentWidget()
                                            ->findChildren<QPushButton*>()) {
                rozmiary << opisPrzycisku(QLatin1String(nazwa), p);
            }
        }

        // Stany przycisku na stronie kalendarza: zwykły, pod myszą, wciśnięty, z fokusem klawiatury, wyłączony.
        przyciskStrony(o.glowne, "Kalendarz")->click();
        QCoreApplication::processEvents();
        // Uses the first push button found on the calendar page.
        auto* przycisk = o.glowne.strona<StronaKalendarz>()->findChildren<QPushButton*>().first();
        zrzutPrzycisku(przycisk, folder, QStringLiteral("zwykly"));
        QTest::mouseMove(przycisk, przycisk->rect().center());
        zrzutPrzycisku(przycisk, folder, QStringLiteral("najechany"));
        // setDown draws the pressed look without emitting a click.
        przycisk->setDown(true);
        zrzutPrzycisku(przycisk, folder, QStringLiteral("wcisniety"));
        przycisk->setDown(false);
        // Moving the mouse into the window corner ends the hover, and activating the window lets
        // the focus frame show.
        QTest::mouseMove(&o.glowne, QPoint(2, 2));
        o.glowne.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&o.glowne));
        przycisk->setFocus(Qt::TabFocusReason);
        // This marks the focus change as coming from the keyboard, which styles use to decide
        // whether to draw the focus frame.
        o.glowne.setAttribute(Qt::WA_KeyboardFocusChange, true);
        zrzutPrzycisku(przycisk, folder, QStringLiteral("fokus"));
        // Focus goes back to the window so the disabled shot has no focus frame.
        o.glowne.setFocus();
        przycisk->setEnabled(false);
        zrzutPrzycisku(przycisk, folder, QStringLiteral("wylaczony"));
        przycisk->setEnabled(true);

        // The editor opens in add mode on the fixed date, with a description filled in, so the
        // shot does not show an empty form.
        o.edytor.otworzDodaj(QDate(2025, 6, 15));
        o.edytor.opis->lineEdit()->setText(QStringLiteral("Wizyta u lekarza"));
        o.edytor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&o.edytor));
        zapisz(&o.edytor, folder, QStringLiteral("edytor"));
        zrzutPrzycisku(o.edytor.btn2, folder, QStringLiteral("opisy"));
        zrzutPrzycisku(o.edytor.dodajbtt, folder, QStringLiteral("domyslny"));
        QTest::mouseMove(o.edytor.btn2, o.edytor.btn2->rect().center());
        zrzutPrzycisku(o.edytor.btn2, folder, QStringLiteral("opisy_najechany"));
        widzety << opisWidzetow(QStringLiteral("edytor"), &o.edytor);
        for (const QPushButton* p : o.edytor.findChildren<QPushButton*>()) {
            rozmiary << opisPrzycisku(QStringLiteral("edytor"), p);
        }

        Zdarzenie z = Zdarzenie::wDniu(QStringLiteral("Ania"), Rodzaj::Urodziny, QDate(1990, 6, 20));
        z.opis2 = QStringLiteral("Kupić kwiaty");
        // The event is first stored through magazyn, and the details window shows the stored copy.
        o.szczegoly.pokaz(o.magazyn.zdarzenia.dodaj(z));
        QVERIFY(QTest::qWaitForWindowExposed(&o.szczegoly));
        zapisz(&o.szczegoly, folder, QStringLiteral("szczegoly"));
        widzety << opisWidzetow(QStringLiteral("szczegoly"), &o.szczegoly);
        for (const QPushButton* p : o.szczegoly.findChildren<QPushButton*>()) {
            rozmiary << opisPrzycisku(QStringLiteral("szczegoly"), p);
        }

        // The message box is owned by wiadomosc and destroyed at the end of the test.
        auto wiadomosc = Wiadomosci::zbuduj({Wiadomosci::Rodzaj::TakNie, QStringLiteral("Kasowanie"),
                                             QStringLiteral("Czy usunąć wpis <b>Urodziny Ani</b> ?")});
        wiadomosc->show();
        QVERIFY(QTest::qWaitForWindowExposed(wiadomosc.get()));
        zapisz(wiadomosc.get(), folder, QStringLiteral("wiadomosc"));
        widzety << opisWidzetow(QStringLiteral("wiadomosc"), wiadomosc.get());
        for (const QPushButton* p : wiadomosc->findChildren<QPushButton*>()) {
            rozmiary << opisPrzycisku(QStringLiteral("wiadomosc"), p);
        }

        // The files are written once, at the end, with the rows gathered from every page and
        // window above.
        zapiszWiersze(rozmiary, folder, QStringLiteral("rozmiary.txt"));
        zapiszWiersze(widzety, folder, QStringLiteral("widzety.txt"));
    }
};

// QTEST_MAIN creates the QApplication that the widgets and qApp need.
QTEST_MAIN(TestWyglad)
#include "tst_gui_wyglad.moc"
