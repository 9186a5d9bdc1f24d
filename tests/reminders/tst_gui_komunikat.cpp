/*
 * Drives the reminder window offscreen against a real settings file and database, checking what a
 * user sees and what gets saved. The checks cover cell colours per event kind (read back from
 * grabbed pixels), text margins, the header row and hidden id column, the magnifier column (mouse,
 * cursor, keyboard), the sizing rule, the "don't show today" checkbox persisting to the INI file,
 * and hiding on close or Esc. Stanowisko sets the fake clock first and only then builds the
 * window, and finds widgets by accessible name. Most tests feed hand-built results through linia
 * and wynik, while sprawdzenie_chowa_i_pokazuje and zrzut run a real Sprawdzanie. Grid row 0 holds
 * the headers, so data rows start at 1.
 */
#include "Kontrolki.h"
#include "SrodowiskoBazy.h"
#include "core/Blad.h"
#include "reminders/Powody.h"
#include "reminders/Sprawdzanie.h"
#include "reminders/okna/KomorkiKomunikatu.h"
#include "reminders/okna/OknoPrzypomnienia.h"
#include "settings/PlikIni.h"
#include "settings/Ustawienia.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

namespace K = KolumnaKomunikatu;

// Okno przypomnień na ekranie bez ekranu (offscreen), z prawdziwymi ustawieniami i bazą.
class TestGuiKomunikat : public QObject {
    Q_OBJECT

    struct Stanowisko : SrodowiskoBazy {
        // Bound once at construction to the settings owned by the base's magazyn. The base is
        // built first, so the target exists by then.
        Ustawienia& u = *magazyn.ustawienia;
        // Held by pointer so utworzOkno and the lupa test can replace the window. Replacing it
        // destroys the old one, and the next helper call finds widgets in the new one.
        std::unique_ptr<OknoPrzypomnienia> okno;

        explicit Stanowisko(const QString& teraz = QStringLiteral("2025-06-15 12:00:00")) {
            // The clock is fixed before the window exists, so everything the window does at
            // construction happens at the chosen moment.
            zegar.ustaw(chwila(teraz));
            utworzOkno();
        }
        void utworzOkno() {
            // The magnifier pixmap comes from the build's program folder. The lupa test shows that
            // a window built without it leaves the magnifier cell blank.
            okno = std::make_unique<OknoPrzypomnienia>(
                u, zegar, QPixmap(FolderTestowy::folderProgramuZBudowy() + QStringLiteral("/icons/lupa.png")));
        }
        // Siatka i pole ciszy tak, jak znajduje je czytnik ekranu.
        QTableWidget& siatka() const {
            QTableWidget* s = kontrolka<QTableWidget>(okno.get(), QStringLiteral("Przypomnienia"));
            // A reference cannot be null, so a missing grid aborts the whole run instead of
            // crashing later.
            if (s == nullptr) {
                qFatal("Brak siatki przypomnień");
            }
            return *s;
        }
        QCheckBox* cisza() const {
            // May return null if no widget carries that name. Callers dereference it directly.
            return kontrolka<QCheckBox>(okno.get(), QStringLiteral("Nie pokazuj więcej dzisiaj tego przypomnienia"));
        }
        QString zPliku(const QString& klucz) const {
            // Reads the key back from the INI file at the path the settings use, not from memory.
            // A missing key therefore shows as the literal fallback text instead of an empty
            // string.
            return PlikIni(u.INI.sciezka()).czytajTekst(Ustawienia::SEKCJA, klucz, QStringLiteral("<brak>"));
        }
        // Środek komórki we współrzędnych widoku siatki.
        QPoint srodek(int wiersz, int kolumna) const {
            // Viewport coordinates serve both as mouse positions and as pixel positions in
            // obraz(), because both are relative to the same viewport.
            return siatka().visualRect(siatka().model()->index(wiersz, kolumna)).center();
        }
        // Only the viewport is grabbed, so visualRect coordinates index straight into the image.
        QImage obraz() const { return siatka().viewport()->grab().toImage(); }
    };

    // Day offset, weekday and date are fixed. Only the description, kind, hidden id and optional
    // time vary between tests.
    static LiniaPrzypomnienia linia(const QString& opis, const QString& rodzaj, qint64 id = 1,
                                    const QString& godzina = {}) {
        // Field order follows the column order checked in naglowki_i_ukryta_kolumna_id: days,
        // description, kind, weekday, date, time, id.
        return {QStringLiteral("Jutro"),      opis,    rodzaj, QStringLiteral("Poniedziałek"),
                QStringLiteral("16.06.2025"), godzina, id};
    }
    static WynikSprawdzenia wynik(const QList<LiniaPrzypomnienia>& linie) {
        return {true, QStringLiteral("Kalendarz. & Notulnik - Przypomnienie"), linie};
    }
    static void przesunMysz(QWidget* widok, const QPoint& punkt) {
        // A hover move with no button held, sent synchronously to the viewport so the cursor shape
        // is already updated when the next line checks it.
        QMouseEvent ruch(QEvent::MouseMove, punkt, widok->mapToGlobal(punkt), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(widok, &ruch);
    }

private slots:
    void kolor_rodzaju_data() {
        QTest::addColumn<QString>("etykieta");
        QTest::addColumn<QColor>("kolor"); // nieprawidłowy: zwykły kolor siatki
        // Each label must start with the text of a kind. Any number in brackets after it does not
        // prevent the match.
        QTest::newRow("urodziny") << "Urodziny (41)" << QColor(0xFF, 0xFF, 0x00);
        QTest::newRow("imieniny") << "Imieniny" << QColor(0x00, 0xFF, 0xFF);
        QTest::newRow("rocznica") << "Rocznica (26)" << QColor(0x00, 0xFF, 0x00);
        QTest::newRow("przypomnienie") << "Przypomnienie" << QColor(0xA6, 0xCA, 0xF0);
        QTest::newRow("święto") << "Święto (wolne)" << QColor(0xFF, 0x80, 0x80);
        QTest::newRow("ważny dzień") << "Ważny dzień" << QColor(0xC0, 0xC0, 0xC0);
        QTest::newRow("niedziela handlowa") << "Niedziela Handlowa" << QColor(0xFF, 0x80, 0x40);
        // Both kinds match. Imieniny comes after Urodziny in the rows above, so cyan wins.
        QTest::newRow("kilka pasuje: wygrywa ostatni") << "Urodziny (Imieniny)" << QColor(0x00, 0xFF, 0xFF);
        // Urodziny is last in the label text, but Niedziela Handlowa is later in the table, so
        // orange wins. "Last" means table order, not position in the text.
        QTest::newRow("kilka pasuje, ostatni w tabeli") << "Niedziela Handlowa Urodziny" << QColor(0xFF, 0x80, 0x40);
        // No kind matches: kolorRodzaju gives nullopt and the cell keeps the palette's Base
        // colour.
        QTest::newRow("żaden nie pasuje") << "Wizyta (3)" << QColor();
    }

    void kolor_rodzaju() {
        QFETCH(QString, etykieta);
        QFETCH(QColor, kolor);
        Stanowisko s;
        s.okno->pokazWynik(wynik({linia(QStringLiteral("Zdarzenie"), etykieta)}));
        // Clearing the selection keeps the selection highlight from covering the sampled pixel.
        s.siatka().clearSelection();
        const QRect komorka = s.siatka().visualRect(s.siatka().model()->index(1, K::RODZAJ));
        // Sampling 3 pixels inside the top-left corner steps past the cell's border line.
        const QColor tlo = s.obraz().pixelColor(komorka.topLeft() + QPoint(3, 3));
        QCOMPARE(tlo, kolor.isValid() ? kolor : s.siatka().palette().color(QPalette::Base));
        // value_or turns nullopt into an invalid QColor, so the no-match row compares equal to its
        // invalid expected colour.
        QCOMPARE(kolorRodzaju(etykieta).value_or(QColor()), kolor);
        // Wiersz nagłówków nie jest kolorowany.
        const QRect naglowek = s.siatka().visualRect(s.siatka().model()->index(0, K::RODZAJ));
        QCOMPARE(s.obraz().pixelColor(naglowek.topLeft() + QPoint(3, 3)), s.siatka().palette().color(QPalette::Base));
    }

    // Napis rodzaju nie dotyka krawędzi komórki, także najdłuższy.
    void napis_rodzaju_z_marginesem_data() {
        QTest::addColumn<QString>("etykieta");
        for (const char* e : {"Niedziela Handlowa", "Przypomnienie", "Święto (wolne)", "Urodziny (100)"}) {
            QTest::newRow(e) << QString::fromUtf8(e);
        }
    }
    void napis_rodzaju_z_marginesem() {
        QFETCH(QString, etykieta);
        Stanowisko s;
        s.okno->pokazWynik(wynik({linia(QStringLiteral("Zdarzenie"), etykieta)}));
        s.siatka().clearSelection();
        const QRect komorka = s.siatka().visualRect(s.siatka().model()->index(1, K::RODZAJ));
        const QImage obraz = s.obraz();
        // Start values that any dark pixel overwrites. If no ink is found, prawy stays at -1 and
        // the next check fails.
        int prawy = -1;
        int lewy = komorka.right();
        // Wnętrze komórki bez jej czarnego obrysu.
        for (int y = komorka.top() + 2; y < komorka.bottom() - 1; ++y) {
            for (int x = komorka.left() + 2; x < komorka.right() - 1; ++x) {
                // Pixels with a grey level below 100 count as text ink.
                if (qGray(obraz.pixel(x, y)) < 100) {
                    prawy = qMax(prawy, x);
                    lewy = qMin(lewy, x);
                }
            }
        }
        QVERIFY(prawy > 0);
        // At least 5 pixels must separate the rightmost ink from the cell's right edge. The
        // message prints both positions when it fails.
        QVERIFY2(komorka.right() - prawy >= 5, qPrintable(QStringLiteral("%1 %2").arg(prawy).arg(komorka.right())));
        QVERIFY(lewy - komorka.left() >= 5);
        if (etykieta.startsWith(QStringLiteral("Niedziela"))) {
            // Keeps a screenshot of the longest label in the folder from NOTULNIK_ZRZUTY, or in
            // the system temp folder by default.
            s.okno->grab().save(qEnvironmentVariable("NOTULNIK_ZRZUTY", QStringLiteral("/tmp")) +
                                QStringLiteral("/przypomnienie_niedziela.png"));
        }
    }

    void naglowki_i_ukryta_kolumna_id() {
        Stanowisko s;
        s.okno->pokazWynik(
            wynik({linia(QStringLiteral("A"), QStringLiteral("Imieniny"), 42, QStringLiteral("08:30"))}));
        QStringList naglowki;
        // Every column before K::ID carries a header. The seven names compared below, together
        // with the column count of 8, put K::ID last.
        for (int k = 0; k < K::ID; ++k) {
            naglowki.append(s.siatka().item(0, k)->text());
        }
        QCOMPARE(naglowki, (QStringList{"Za dni", "Opis", "Rodzaj", "Dzień tyg.", "Data", "Godzina", "Pokaż"}));
        QCOMPARE(s.siatka().item(1, K::GODZINA)->text(), QStringLiteral("08:30"));
        QCOMPARE(s.siatka().item(1, K::ID)->text(), QStringLiteral("42"));
        QVERIFY(s.siatka().isColumnHidden(K::ID));
        // The view's own header is hidden; the headers are drawn by grid row 0.
        QVERIFY(s.siatka().horizontalHeader()->isHidden());
        QCOMPARE(s.siatka().columnCount(), 8);
    }

    void lupa() {
        Stanowisko s;
        s.okno->pokazWynik(
            wynik({linia(QStringLiteral("A"), QStringLiteral("Imieniny"), 42), linia(QStringLiteral("B"), {}, 77)}));
        QWidget* widok = s.siatka().viewport();
        QSignalSpy pokaz(s.okno.get(), &OknoPrzypomnienia::pokazZdarzenie);

        QTest::mouseClick(widok, Qt::LeftButton, {}, s.srodek(2, K::POKAZ));
        QTest::mouseClick(widok, Qt::RightButton, {}, s.srodek(1, K::POKAZ));
        QTest::mouseClick(widok, Qt::LeftButton, {}, s.srodek(0, K::POKAZ));
        QTest::mouseClick(widok, Qt::LeftButton, {}, s.srodek(1, K::OPIS));
        // Of the four clicks, only two must emit, and in click order they carry 77 and then 42.
        // The left click on the header row is meant to emit nothing.
        QCOMPARE(pokaz.size(), 2);
        QCOMPARE(pokaz.at(0).at(0).toLongLong(), 77);
        QCOMPARE(pokaz.at(1).at(0).toLongLong(), 42);

        przesunMysz(widok, s.srodek(1, K::POKAZ));
        // The pointing hand appears only over a data row's magnifier. The header row's magnifier
        // and the other columns keep the arrow.
        QCOMPARE(widok->cursor().shape(), Qt::PointingHandCursor);
        przesunMysz(widok, s.srodek(0, K::POKAZ));
        QCOMPARE(widok->cursor().shape(), Qt::ArrowCursor);
        przesunMysz(widok, s.srodek(1, K::DATA));
        QCOMPARE(widok->cursor().shape(), Qt::ArrowCursor);

        // Lupa na środku komórki wiersza danych; bez obrazka komórka zostaje pusta.
        s.siatka().clearSelection();
        const QColor tlo = s.siatka().palette().color(QPalette::Base);
        QVERIFY(s.obraz().pixelColor(s.srodek(1, K::POKAZ)) != tlo);
        // The two-argument constructor builds a window without a pixmap. Assigning it destroys the
        // window shown before.
        s.okno = std::make_unique<OknoPrzypomnienia>(s.u, s.zegar);
        s.okno->pokazWynik(wynik({linia(QStringLiteral("A"), QStringLiteral("Imieniny"), 42)}));
        s.siatka().clearSelection();
        QCOMPARE(s.obraz().pixelColor(s.srodek(1, K::POKAZ)), tlo);
    }

    void rozmiar_data() {
        QTest::addColumn<int>("linii");
        QTest::addColumn<int>("widocznych");
        QTest::newRow("jedna") << 1 << 1;
        QTest::newRow("sześć") << 6 << 6;
        // Nine lines give a grid with ten rows, but the window is sized for six lines and the rest
        // scroll.
        QTest::newRow("dziewięć: okno na sześć, siatka przewija") << 9 << 6;
    }

    void rozmiar() {
        QFETCH(int, linii);
        QFETCH(int, widocznych);
        Stanowisko s;
        QList<LiniaPrzypomnienia> linie;
        for (int i = 0; i < linii; ++i) {
            linie.append(linia(QStringLiteral("Zdarzenie %1").arg(i), QStringLiteral("Urodziny (3)"), i));
        }
        s.okno->pokazWynik(wynik(linie));
        QVERIFY(s.okno->isVisible());
        QCOMPARE(s.siatka().rowCount(), linii + 1);
        // The expected grid height is the visible line count times the header row's height, plus
        // the checkbox height, plus 10. For example, with rows 30 high and a checkbox 20 high, six
        // lines give 210: the window must then be 290 high and the checkbox must sit at y 220.
        const int wysokosc = widocznych * s.siatka().rowHeight(0) + s.cisza()->height() + 10;
        QCOMPARE(s.siatka().height(), wysokosc);
        QCOMPARE(s.okno->height(), wysokosc + 80);
        QCOMPARE(s.cisza()->y(), wysokosc + 10);
        // The vertical scroll range must be non-zero exactly when more lines exist than are shown.
        QCOMPARE(s.siatka().verticalScrollBar()->maximum() > 0, linii > widocznych);
        // Nagłówki i wszystkie widoczne linie mieszczą się bez przewijania.
        QVERIFY(s.siatka().visualRect(s.siatka().model()->index(widocznych, 0)).bottom() <
                s.siatka().viewport()->height());
    }

    void pole_ciszy_zapisuje_ustawienia() {
        Stanowisko s;
        // Pierwsze uruchomienie: brakujące klucze dopisane przy tworzeniu okna.
        QCOMPARE(s.zPliku(QStringLiteral("NiePokazujDzisiaj")), QStringLiteral("Nie"));
        // These are the values written when the keys are missing. Unchecking later restores them.
        QCOMPARE(s.zPliku(QStringLiteral("NiePokazujDzisData")), QStringLiteral("01.01.1900"));
        QCheckBox* pole = s.cisza();
        QCOMPARE(pole->text(), QStringLiteral("Nie pokazuj więcej dzisiaj tego przypomnienia"));
        QVERIFY(!pole->isChecked());

        // Checking the box saves at once: Tak, plus the fake clock's date in day.month.year form.
        QTest::mouseClick(pole, Qt::LeftButton);
        QVERIFY(pole->isChecked());
        QCOMPARE(s.zPliku(QStringLiteral("NiePokazujDzisiaj")), QStringLiteral("Tak"));
        QCOMPARE(s.zPliku(QStringLiteral("NiePokazujDzisData")), QStringLiteral("15.06.2025"));

        // Nowe okno pokazuje zapisany stan i niczego nie zapisuje.
        const QByteArray plik = czytajPlik(s.u.INI.sciezka());
        // The window is rebuilt from the saved settings. The byte-for-byte comparison of the file
        // then proves that building it wrote nothing.
        s.utworzOkno();
        QVERIFY(s.cisza()->isChecked());
        QCOMPARE(czytajPlik(s.u.INI.sciezka()), plik);

        QTest::mouseClick(s.cisza(), Qt::LeftButton);
        QCOMPARE(s.zPliku(QStringLiteral("NiePokazujDzisiaj")), QStringLiteral("Nie"));
        QCOMPARE(s.zPliku(QStringLiteral("NiePokazujDzisData")), QStringLiteral("01.01.1900"));
    }

    void nieudany_zapis_ciszy_przez_straznika() {
        Stanowisko s;
        QStringList bledy;
        // The guard runs each action and collects the text of any Blad instead of showing a
        // dialog.
        s.okno->ustawStraznika([&bledy](const std::function<void()>& akcja) {
            try {
                akcja();
            } catch (const Blad& b) {
                bledy.append(b.tekst());
            }
        });
        // Plik ustawień, którego nie da się zapisać: w jego miejscu stoi folder.
        const QString ini = s.u.INI.sciezka();
        // A folder with the same name now stands where the INI file was, so the next save must
        // fail.
        QVERIFY(QFile::remove(ini));
        QVERIFY(QDir().mkdir(ini));
        QTest::mouseClick(s.cisza(), Qt::LeftButton);
        // Exactly one error, naming the path. The click is undone on screen and the setting stays
        // off.
        QCOMPARE(bledy.size(), 1);
        QVERIFY(bledy[0].contains(ini));
        QVERIFY(!s.cisza()->isChecked());
        QVERIFY(!s.u.stNiePokazujDzisiaj);
    }

    void zamkniecie_tylko_chowa() {
        Stanowisko s;
        s.okno->pokazWynik(wynik({linia(QStringLiteral("A"), QStringLiteral("Imieniny"))}));
        QVERIFY(s.okno->isVisible());
        // close() reports the event as accepted, yet the window is only hidden. Its grid keeps the
        // old lines until the next result replaces them.
        QVERIFY(s.okno->close());
        QVERIFY(s.okno->isHidden());
        QCOMPARE(s.siatka().item(1, K::OPIS)->text(), QStringLiteral("A"));
        s.okno->pokazWynik(wynik({linia(QStringLiteral("B"), QStringLiteral("Imieniny"))}));
        QVERIFY(s.okno->isVisible());
    }

    // Esc chowa okno jak krzyżyk, gdziekolwiek jest fokus.
    void esc_chowa_data() {
        QTest::addColumn<bool>("zSiatki");
        QTest::newRow("siatka") << true;
        QTest::newRow("pole ciszy") << false;
    }
    void esc_chowa() {
        QFETCH(bool, zSiatki);
        Stanowisko s;
        s.okno->pokazWynik(wynik({linia(QStringLiteral("A"), QStringLiteral("Imieniny"))}));
        QVERIFY(s.okno->isVisible());
        // The cast gives both branches of the conditional the same pointer type.
        QWidget* fokus = zSiatki ? static_cast<QWidget*>(&s.siatka()) : s.cisza();
        fokus->setFocus();
        QTest::keyClick(fokus, Qt::Key_Escape);
        QVERIFY(s.okno->isHidden());
        // Esc must not toggle the checkbox, even when the checkbox has focus.
        QVERIFY(!s.cisza()->isChecked());
    }

    // Lupa z klawiatury: Enter na wierszu danych pokazuje zdarzenie, na nagłówku nic.
    void lupa_z_klawiatury() {
        Stanowisko s;
        s.okno->pokazWynik(
            wynik({linia(QStringLiteral("A"), QStringLiteral("Imieniny"), 42), linia(QStringLiteral("B"), {}, 77)}));
        QSignalSpy pokaz(s.okno.get(), &OknoPrzypomnienia::pokazZdarzenie);
        // Row 0 is the header row, so Enter on it emits nothing.
        klawiszNaWierszu(&s.siatka(), 0, Qt::Key_Return);
        QCOMPARE(pokaz.size(), 0);
        klawiszNaWierszu(&s.siatka(), 2, Qt::Key_Return);
        QCOMPARE(pokaz.size(), 1);
        QCOMPARE(pokaz.at(0).at(0).toLongLong(), 77);
        // Showing an event from the keyboard leaves the window open.
        QVERIFY(s.okno->isVisible());
    }

    void sprawdzenie_chowa_i_pokazuje() {
        Stanowisko s(QStringLiteral("2025-06-15 09:00:00"));
        // The entry falls on the same day and month as the clock, so the check has something to
        // show.
        s.dodaj(QStringLiteral("Jan"), QStringLiteral("1984-06-15"), QStringLiteral("Urodziny"));
        Sprawdzanie sprawdzanie(s.magazyn);
        // With this reason the check counts as automatic. It is also the source of the suffix the
        // title must end with.
        sprawdzanie.zdarzenie_kom = Powody::GODZINY_UZYTKOWNIKA;
        s.okno->sprawdzTeraz(sprawdzanie);
        QVERIFY(s.okno->isVisible());
        QVERIFY(s.okno->windowTitle().endsWith(QStringLiteral(" - godziny użytkownika - 1/3")));
        // Kept so the next step can prove that the hidden check did not refill the grid.
        const int wiersze = s.siatka().rowCount();

        // Cisza zaznaczona w oknie: kolejne automatyczne sprawdzenie zdejmuje okno i nic nie pokazuje.
        QTest::mouseClick(s.cisza(), Qt::LeftButton);
        s.okno->sprawdzTeraz(sprawdzanie);
        QVERIFY(s.okno->isHidden());
        QCOMPARE(s.siatka().rowCount(), wiersze);

        // Ręczne pokazuje, pole zostaje zaznaczone.
        sprawdzanie.kliknieto = true;
        s.okno->sprawdzTeraz(sprawdzanie);
        sprawdzanie.kliknieto = false;
        QVERIFY(s.okno->isVisible());
        QVERIFY(s.cisza()->isChecked());

        // Następnego dnia pierwsze sprawdzenie odznacza pole i pokazuje.
        s.zegar.ustaw(chwila(QStringLiteral("2025-06-16 00:00:05")));
        s.okno->sprawdzTeraz(sprawdzanie);
        QVERIFY(s.okno->isVisible());
        QVERIFY(!s.cisza()->isChecked());
        QCOMPARE(s.zPliku(QStringLiteral("NiePokazujDzisiaj")), QStringLiteral("Nie"));
    }

    void zrzut() {
        // Zrzut do obejrzenia: NOTULNIK_ZRZUTY=/tmp ctest -R tst_gui_komunikat
        const QString folder = qEnvironmentVariable("NOTULNIK_ZRZUTY");
        if (folder.isEmpty()) {
            // The screenshots are only wanted on request, so the test is skipped when no folder is
            // given.
            QSKIP("bez NOTULNIK_ZRZUTY");
        }
        Stanowisko s(QStringLiteral("2025-06-15 07:00:00"));
        s.dodaj(QStringLiteral("Urodziny Ani"), QStringLiteral("1984-06-15"), QStringLiteral("Urodziny"));
        s.dodaj(QStringLiteral("Imieniny Wita"), QStringLiteral("1604-06-15"), QStringLiteral("Imieniny"));
        s.dodaj(QStringLiteral("Ślub rodziców"), QStringLiteral("1975-06-17"), QStringLiteral("Rocznice"));
        // dodaj returns the new row's id. The UPDATE below uses it to set two columns that dodaj
        // does not take.
        const qint64 dentysta = s.dodaj(QStringLiteral("Dentysta – przegląd"), QStringLiteral("2025-06-16"),
                                        QStringLiteral("Przypomnienie"), QStringLiteral("tak"));
        s.magazyn.zapytania.wykonaj(
            QStringLiteral("UPDATE lumo SET opis2 = 'karta', zapas1 = '08:30' WHERE id = %1").arg(dentysta));
        s.dodaj(QStringLiteral("Czynsz"), QStringLiteral("2025-01-20"), QStringLiteral("Przypomnienie"),
                QStringLiteral("n01"));
        Sprawdzanie sprawdzanie(s.magazyn);
        sprawdzanie.zdarzenie_kom = Powody::START;
        s.okno->sprawdzTeraz(sprawdzanie);
        QVERIFY(s.okno->isVisible());
        QVERIFY(s.okno->grab().save(QDir(folder).filePath(QStringLiteral("komunikat.png"))));
        // The second screenshot captures the lines beyond the six that the window shows.
        s.siatka().scrollToBottom();
        QVERIFY(s.okno->grab().save(QDir(folder).filePath(QStringLiteral("komunikat_dol.png"))));
    }
};

QTEST_MAIN(TestGuiKomunikat)
#include "tst_gui_komunikat.moc"
