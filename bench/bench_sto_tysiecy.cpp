// Sto tysięcy zdarzeń (z seriami 136 tysięcy wierszy): działania okna, które czytają całą tabelę. Dla
// każdego czas ścienny do pokazania wyniku, najdłuższy przestój pętli okna (cel: żaden ponad 50 ms)
// i stosunek do gołego odczytu SQLite tej samej instrukcji.
#include "DoKonca.h"
#include "GoleSqlite.h"
#include "KontekstPomiaru.h"
#include "MiernikPrzestojow.h"
#include "calendar/okna/StronaKalendarz.h"
#include "core/Zegar.h"
#include "db/Konserwacja.h"
#include "db/Zapytanie.h"
#include "gui/PracaWTle.h"
#include "gui/Straznik.h"
#include "list/ZapytanieListy.h"
#include "list/okna/StronaLista.h"
#include "reminders/WarunekPrzypomnien.h"
#include "reminders/okna/Przypomnienia.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSpinBox>
#include <cstdio>
#include <vector>

namespace {

// Result of one action: czas is the median wall time in ms over the measured repetitions, przestoj
// the longest event-loop stall seen in any of them.
struct Wynik {
    double czas = 0;
    double przestoj = 0;
};

// Mediana czasu i najgorszy przestój z kilku powtórzeń, po jednym rozgrzewającym.
template <class F> Wynik zmierz(MiernikPrzestojow& miernik, F&& dzialanie, int powtorzenia = 5) {
    // The first call is never measured. Each repetition then goes through miernik.zmierz, which
    // returns both the time and the stall. With 5 repetitions the sorted times are read at index
    // 2; with powtorzenia = 1 the single measured call is the second one overall.
    dzialanie();
    std::vector<double> czasy;
    Wynik w;
    for (int i = 0; i < powtorzenia; ++i) {
        const auto [czas, przestoj] = miernik.zmierz(dzialanie);
        czasy.push_back(czas);
        // The stall is the worst case across repetitions, not a median, because the target is that
        // no single stall exceeds 50 ms.
        w.przestoj = std::max(w.przestoj, przestoj);
    }
    std::sort(czasy.begin(), czasy.end());
    w.czas = czasy[czasy.size() / 2];
    return w;
}

// Reads the statement five times on a fresh read-only connection and returns the median. There is
// no warm-up here, so all five runs count toward the median.
double golyOdczyt(const QString& plik, const Zegar& zegar, const QString& sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(plik.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, zegar.nazwaVfs());
    std::vector<double> czasy;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer t;
        t.start();
        GoleSqlite::odczytajWszystko(db, sql.toStdString());
        czasy.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    sqlite3_close(db);
    std::sort(czasy.begin(), czasy.end());
    return czasy[czasy.size() / 2];
}

// The ratio is the window time over the bare read; for example, 120 ms against 60 ms prints 2.00.
void wypisz(const char* nazwa, const Wynik& w, double podloga) {
    std::printf("  %-44s %8.1f ms  przestój najdłuższy %6.1f ms (cel <= 50)  goły odczyt %7.1f ms  stosunek %.2f\n",
                nazwa, w.czas, w.przestoj, podloga, w.czas / podloga);
}

// Used for actions that have no bare SQL counterpart, so no ratio is printed.
void wypisz(const char* nazwa, const Wynik& w) {
    std::printf("  %-44s %8.1f ms  przestój najdłuższy %6.1f ms (cel <= 50)\n", nazwa, w.czas, w.przestoj);
}

} // namespace

int main(int argc, char* argv[]) {
    // The platform must be set before QApplication is constructed, because Qt picks it at that
    // point.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    KontekstPomiaru pomiar(QStringLiteral(NOTULNIK_FOLDER_PROGRAMU), RozmiarBazy{100000, 3000});
    Magazyn& m = pomiar.duza.m;
    const Zegar& zegar = pomiar.duza.zegar;
    MiernikPrzestojow miernik;

    // This guard just calls the action immediately, so the steps run without anything wrapped
    // around them.
    const Straznik bezOkienek = [](const std::function<void()>& a) { a(); };

    // Pierwszy miesiąc przy starcie okna: strona kalendarza ustawiona na dziś.
    StronaKalendarz kalendarz(pomiar.kontekst);
    kalendarz.resize(790, 610);
    kalendarz.show();
    // Only one measured repetition follows the warm-up call.
    const Wynik pierwszyMiesiac = zmierz(miernik, doKonca(m, [&] { kalendarz.ustawNaDzisiaj(); }), 1);

    StronaLista lista(pomiar.kontekst);
    lista.resize(790, 610);
    lista.show();
    // repaint() paints synchronously, so the cost of painting falls inside the measured time.
    const Wynik otwarcie = zmierz(miernik, doKonca(m, [&] {
                                      lista.otworz();
                                      lista.repaint();
                                  }));
    // Built only to get the statement text for the bare read of the "Lista" page further down.
    ZapytanieListy zapytanieListy(zegar);
    zapytanieListy.ustawZapytania(m.zapytanie1, m.zapytanie2);

    Przypomnienia przypomnienia(m, QString(), bezOkienek, KomunikatRoku{});
    const Wynik sprawdzenie = zmierz(miernik, doKonca(m, [&] { przypomnienia.sprawdzNaZadanie(); }));
    const Wynik planowanie = zmierz(miernik, doKonca(m, [&] { przypomnienia.zaplanujTerminy(); }));

    // Kroki dokończenia startu po pierwszym malowaniu, w tej samej kolejności.
    const Wynik porzadki = zmierz(miernik, doKonca(m, [&] {
                                      zlecKrok(m.pracownik, &kalendarz, usun_przyp_klik, bezOkienek);
                                      zlecKrok(m.pracownik, &kalendarz, konserwacjaStartowa, bezOkienek);
                                      kalendarz.przeliczRok();
                                  }));

    // The first spin box found in the calendar page is used as the year field.
    auto* rok = kalendarz.findChild<QSpinBox*>();
    int ktory = 0;
    const Wynik zmianaRoku = zmierz(miernik, doKonca(m, [&] {
                                        // The value alternates between next year and the year
                                        // after. For example, if today is 2026, the calls set
                                        // 2027, 2028, 2027 and so on, so every call changes the
                                        // value and triggers the year recomputation; setting the
                                        // same value again would not emit valueChanged.
                                        rok->setValue(zegar.dzis().year() + 1 + (ktory++ % 2));
                                        kalendarz.repaint();
                                    }));
    QPushButton* nastepny = nullptr;
    // If several buttons share this accessible name, the last one found wins.
    for (QPushButton* p : kalendarz.findChildren<QPushButton*>()) {
        if (p->accessibleName() == QStringLiteral("Następny miesiąc")) {
            nastepny = p;
        }
    }
    // Every call moves one month forward, so the warm-up plus five repetitions advance six months
    // in total.
    const Wynik zmianaMiesiaca = zmierz(miernik, doKonca(m, [&] {
                                            nastepny->click();
                                            kalendarz.repaint();
                                        }));

    // Zapis jednego zdarzenia jak z edytora: ogłoszenie zmiany odświeża listę, kalendarz i budzik.
    m.zapytania.otworz(QStringLiteral("SELECT id FROM lumo WHERE rodzaj='Urodziny' LIMIT 1"));
    // The id of the first 'Urodziny' row. Each repetition writes a new opis2 ("1", "2", …), so
    // every save really changes the row.
    const qint64 idZapisu = m.zapytania.wartosc(0, 0).toLongLong();
    int zapis = 0;
    const Wynik zapisanie = zmierz(miernik, doKonca(m, [&] {
                                       std::optional<Zdarzenie> z = m.zdarzenia.wczytaj(idZapisu);
                                       z->opis2 = QString::number(++zapis);
                                       m.zdarzenia.zmien(*z);
                                   }));

    // Stały koszt jednej pracy w tle: przejście do wątku bazy i z powrotem.
    const Wynik pusta =
        zmierz(miernik, doKonca(m, [&] {
                   // An empty job (SELECT 1) with an error handler that ignores the error, so only
                   // the trip to the database thread and back is measured.
                   m.pracownik.zlec(
                       &lista, [](Baza& baza) { baza.polaczenie().execAndGet("SELECT 1"); }, [](std::exception_ptr) {});
               }));
    const QString plik = m.baza.plik();
    m.zapytania.otworz(QStringLiteral("SELECT count(*) FROM lumo"));
    // The count covers every row in lumo, including the derived rows.
    std::printf("Sto tysięcy zdarzeń, %lld wierszy w tabeli:\n", m.zapytania.wartosc(0, 0).toLongLong());
    wypisz("otwarcie strony \"Lista\"", otwarcie, golyOdczyt(plik, zegar, zapytanieListy.tekst()));
    wypisz(
        "sprawdzenie przypomnień", sprawdzenie,
        golyOdczyt(plik, zegar, m.zapytanie1 + warunekPrzypomnien(*m.ustawienia) + QStringLiteral(" order by dni ")));
    // The startup cleanup steps are compared against reading every row of lumo.
    wypisz("porządki po pierwszym malowaniu", porzadki, golyOdczyt(plik, zegar, QStringLiteral("SELECT * FROM lumo")));
    wypisz("pierwszy miesiąc kalendarza", pierwszyMiesiac);
    wypisz("zmiana roku", zmianaRoku);
    wypisz("zmiana miesiąca", zmianaMiesiaca);
    wypisz("zapis zdarzenia (lista, kalendarz, budzik)", zapisanie);
    wypisz("nastawienie budzika", planowanie);
    // Printed without a ratio, since there is no bare counterpart for it.
    std::printf("  stały koszt pracy w tle (wątek bazy i powrót): %.2f ms\n", pusta.czas);
    return 0;
}
