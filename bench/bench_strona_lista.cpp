// Strona "Lista" na dużej bazie: zapytanie, wypełnienie widoku i jedno malowanie strony, obok
// podłogi: to samo zapytanie przez gołe API SQLite z odczytem każdej kolumny. Osobno otwarcie
// strony z generatorami wierszy pochodnych i sprawdzenie, że przewijanie nie pyta bazy.
// Pierwszy argument (opcjonalny): plik PNG na zrzut strony.
#include "DoKonca.h"
#include "GoleSqlite.h"
#include "KontekstPomiaru.h"
#include "Pomiar.h"
#include "core/Zegar.h"
#include "events/Magazyn.h"
#include "gui/Wyglad.h"
#include "list/okna/StronaLista.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace {

int zapytania = 0;

// Kontrolka strony po nazwie dostępnej, tak jak znajduje ją czytnik ekranu.
template <class T> T* nazwana(const QWidget& okno, const QString& nazwa) {
    for (T* k : okno.findChildren<T*>()) {
        if (k->accessibleName() == nazwa) {
            return k;
        }
    }
    std::fprintf(stderr, "Brak kontrolki \"%s\"\n", qPrintable(nazwa));
    std::exit(1);
}

// Licznik instrukcji wykonanych na połączeniu programu.
int licz(unsigned, void*, void*, void*) {
    ++zapytania;
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    Wyglad::zastosuj(aplikacja);
    KontekstPomiaru pomiar(QStringLiteral(NOTULNIK_FOLDER_PROGRAMU));
    Magazyn& m = pomiar.duza.m;
    const Zegar& zegar = pomiar.duza.zegar;
    Kontekst& kontekst = pomiar.kontekst;

    StronaLista strona(kontekst);
    strona.resize(790, 610);
    strona.show();
    // Gotowy widok: zapytanie, wypełnienie, odłożony układ widoku i jedno malowanie strony.
    const auto namaluj = [&] {
        doKonca(m, [] {})();
        strona.repaint();
    };
    const double otwarcie = medianaMs(
        [&] {
            strona.otworz();
            namaluj();
        },
        5);
    const double wypelnienie = medianaMs([&] {
        strona.przeladuj();
        namaluj();
    });
    // Zmiana filtra przez pole "Filtr rodzaju": "Wszystko" to najcięższy przypadek, pełna lista.
    QComboBox* rodzaj = nazwana<QComboBox>(strona, QStringLiteral("Filtr rodzaju"));
    QTableView* widok = nazwana<QTableView>(strona, QStringLiteral("Lista zdarzeń"));
    const double filtr = medianaMs([&] {
        rodzaj->setCurrentIndex(ZapytanieListy::Wszystko);
        emit rodzaj->activated(ZapytanieListy::Wszystko);
        namaluj();
    });
    const int wiersze = widok->model()->rowCount();
    const QString razem = nazwana<QLabel>(strona, QStringLiteral("Liczba rekordów"))->text();

    // Przewijanie: cała lista stronami w dół, bez ani jednej instrukcji na bazie.
    sqlite3_trace_v2(m.baza.polaczenie().getHandle(), SQLITE_TRACE_STMT, licz, nullptr);
    QScrollBar* pasek = widok->verticalScrollBar();
    const double doKonca = medianaMs(
        [&] {
            for (int v = 0; v <= pasek->maximum(); v += pasek->pageStep()) {
                pasek->setValue(v);
                widok->viewport()->repaint();
            }
            pasek->setValue(0);
        },
        3);
    const int krokow = pasek->maximum() / qMax(1, pasek->pageStep()) + 1;
    sqlite3_trace_v2(m.baza.polaczenie().getHandle(), 0, nullptr, nullptr);
    if (argc > 1) {
        pasek->setValue(pasek->maximum() / 2);
        strona.grab().save(QString::fromLocal8Bit(argv[1]));
    }

    // Ta sama instrukcja, którą strona wykonała dla filtra "Wszystko".
    ZapytanieListy lista(zegar);
    lista.ustawZapytania(m.zapytanie1, m.zapytanie2);
    const std::string sql = lista.tekst().toStdString();
    sqlite3* db = nullptr;
    sqlite3_open_v2(m.baza.plik().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, zegar.nazwaVfs());
    const double podloga = medianaMs([&] { GoleSqlite::odczytajWszystko(db, sql); });
    sqlite3_close(db);

    std::printf("Strona listy (%d wierszy na liście, %s):\n", wiersze, qPrintable(razem));
    std::printf("  zapytanie, wypełnienie i malowanie: %.2f ms, gołe zapytanie SQLite %.2f ms, stosunek %.2f "
                "(cel <= 2 i <= 100 ms)\n",
                wypelnienie, podloga, wypelnienie / podloga);
    std::printf("  zmiana filtra rodzaju: %.2f ms, stosunek %.2f (cel <= 2 i <= 100 ms)\n", filtr, filtr / podloga);
    std::printf("  otwarcie strony (najpierw generatory świąt, niedziel i powtórzeń): %.2f ms, stosunek do gołego "
                "zapytania %.2f\n",
                otwarcie, otwarcie / podloga);
    std::printf("  przewijanie całej listy (%d stron): %.2f ms, instrukcji na bazie: %d (cel 0)\n", krokow, doKonca,
                zapytania);
    return 0;
}
