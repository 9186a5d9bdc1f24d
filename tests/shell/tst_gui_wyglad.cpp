#include "OknoTestowe.h"
#include "gui/PrzyciskStrony.h"
#include "gui/Wiadomosci.h"
#include "gui/Wyglad.h"
#include "shell/Tform1.h"
#include "ui/StronaKalendarz.h"
#include "ui/Tdodajform.h"
#include "ui/TpokazForm.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextStream>

namespace {

// Okno główne i okna, które z niego wychodzą, na stałej dacie: zrzuty z różnych dni są porównywalne.
struct Okna : OknoTestowe {
    Tform1 glowne;
    Tdodajform edytor;
    TpokazForm szczegoly;

    Okna() : glowne(przygotuj()), edytor(kontekst), szczegoly(kontekst) {
        glowne.FormCreate(QString());
        glowne.pokazPoStarcie();
    }
    Kontekst& przygotuj() {
        zegar.ustaw(chwila(QStringLiteral("2025-06-15 14:30:00")));
        for (const QString& ikona : {QStringLiteral("icons/plus.png"), QStringLiteral("icons/ok.png"),
                                     QStringLiteral("icons/dol.png"), QStringLiteral("icons/gora.png")}) {
            QFile::copy(QDir(FolderTestowy::folderProgramuZBudowy()).filePath(ikona), folder.sciezki().program(ikona));
        }
        return kontekst;
    }
};

// Wiersz opisu przycisku: okno, nazwa, rozmiar zalecany i miejsce w oknie.
QString opisPrzycisku(const QString& okno, const QPushButton* p) {
    const QRect g(p->mapTo(p->window(), QPoint(0, 0)), p->size());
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
    for (const QWidget* w : korzen->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(korzen)) {
            continue;
        }
        const QRect g(w->mapTo(w->window(), QPoint(0, 0)), w->size());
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

void zapisz(QWidget* w, const QString& folder, const QString& nazwa) {
    QVERIFY(w->grab().save(QDir(folder).filePath(nazwa + QStringLiteral(".png"))));
}

void zapiszWiersze(const QStringList& wiersze, const QString& folder, const QString& nazwa) {
    QFile plik(QDir(folder).filePath(nazwa));
    QVERIFY(plik.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QTextStream(&plik) << wiersze.join(QLatin1Char('\n')) << '\n';
}

// Przycisk z marginesem 6 px, powiększony czterokrotnie: widać ramkę i zaokrąglenie.
void zrzutPrzycisku(QPushButton* p, const QString& folder, const QString& nazwa) {
    QWidget* okno = p->window();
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
    void initTestCase() { Wyglad::zastosuj(*qApp); }

    // Zrzuty stron i okien oraz rozmiary przycisków do porównania przed zmianą wyglądu
    // i po niej, tylko na życzenie (NOTULNIK_ZRZUTY=folder).
    void zrzuty() {
        const QString folder = qEnvironmentVariable("NOTULNIK_ZRZUTY");
        if (folder.isEmpty()) {
            QSKIP("bez NOTULNIK_ZRZUTY");
        }
        Okna o;
        QVERIFY(QTest::qWaitForWindowExposed(&o.glowne));
        QStringList rozmiary;
        QStringList widzety;
        const std::pair<PrzyciskStrony*, const char*> strony[] = {
            {o.glowne.btn1, "kalendarz"}, {o.glowne.btn2, "lista"},      {o.glowne.btn3, "ustawienia"},
            {o.glowne.btn4, "imieniny"},  {o.glowne.btn6, "kalkulator"}, {o.glowne.btn5, "kopia"},
            {o.glowne.BitBtnInfo, "info"}};
        for (const auto& [przycisk, nazwa] : strony) {
            przycisk->click();
            QCoreApplication::processEvents();
            zapisz(&o.glowne, folder, QStringLiteral("okno_") + QLatin1String(nazwa));
            widzety << opisWidzetow(QLatin1String(nazwa), o.glowne.page->currentWidget());
            for (const QPushButton* p : o.glowne.page->currentWidget()->findChildren<QPushButton*>()) {
                rozmiary << opisPrzycisku(QLatin1String(nazwa), p);
            }
        }

        // Stany przycisku na stronie kalendarza: zwykły, pod myszą, wciśnięty, z fokusem klawiatury, wyłączony.
        o.glowne.btn1->click();
        QCoreApplication::processEvents();
        auto* przycisk = o.glowne.kalendarz->findChildren<QPushButton*>().first();
        zrzutPrzycisku(przycisk, folder, QStringLiteral("zwykly"));
        QTest::mouseMove(przycisk, przycisk->rect().center());
        zrzutPrzycisku(przycisk, folder, QStringLiteral("najechany"));
        przycisk->setDown(true);
        zrzutPrzycisku(przycisk, folder, QStringLiteral("wcisniety"));
        przycisk->setDown(false);
        QTest::mouseMove(&o.glowne, QPoint(2, 2));
        o.glowne.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&o.glowne));
        przycisk->setFocus(Qt::TabFocusReason);
        o.glowne.setAttribute(Qt::WA_KeyboardFocusChange, true);
        zrzutPrzycisku(przycisk, folder, QStringLiteral("fokus"));
        o.glowne.setFocus();
        przycisk->setEnabled(false);
        zrzutPrzycisku(przycisk, folder, QStringLiteral("wylaczony"));
        przycisk->setEnabled(true);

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
        o.szczegoly.pokaz(o.magazyn.zdarzenia.dodaj(z));
        QVERIFY(QTest::qWaitForWindowExposed(&o.szczegoly));
        zapisz(&o.szczegoly, folder, QStringLiteral("szczegoly"));
        widzety << opisWidzetow(QStringLiteral("szczegoly"), &o.szczegoly);
        for (const QPushButton* p : o.szczegoly.findChildren<QPushButton*>()) {
            rozmiary << opisPrzycisku(QStringLiteral("szczegoly"), p);
        }

        auto wiadomosc = Wiadomosci::zbuduj({Wiadomosci::Rodzaj::TakNie, QStringLiteral("Kasowanie"),
                                             QStringLiteral("Czy usunąć wpis <b>Urodziny Ani</b> ?")});
        wiadomosc->show();
        QVERIFY(QTest::qWaitForWindowExposed(wiadomosc.get()));
        zapisz(wiadomosc.get(), folder, QStringLiteral("wiadomosc"));
        widzety << opisWidzetow(QStringLiteral("wiadomosc"), wiadomosc.get());
        for (const QPushButton* p : wiadomosc->findChildren<QPushButton*>()) {
            rozmiary << opisPrzycisku(QStringLiteral("wiadomosc"), p);
        }

        zapiszWiersze(rozmiary, folder, QStringLiteral("rozmiary.txt"));
        zapiszWiersze(widzety, folder, QStringLiteral("widzety.txt"));
    }
};

QTEST_MAIN(TestWyglad)
#include "tst_gui_wyglad.moc"
