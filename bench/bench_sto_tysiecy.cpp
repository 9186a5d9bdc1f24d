// Sto tysięcy zdarzeń (z seriami 136 tysięcy wierszy): otwarcie strony "Lista", sprawdzenie przypomnień
// i porządki po pierwszym malowaniu. Dla każdego czas ścienny, najdłuższy przestój pętli okna (cel:
// żaden ponad 100 ms) i stosunek do gołego odczytu SQLite tej samej instrukcji.
#include "GoleSqlite.h"
#include "KontekstPomiaru.h"
#include "MiernikPrzestojow.h"
#include "calendar/okna/StronaKalendarz.h"
#include "core/Zegar.h"
#include "db/Konserwacja.h"
#include "db/PracaWTle.h"
#include "db/Zapytanie.h"
#include "list/ZapytanieListy.h"
#include "list/okna/StronaLista.h"
#include "reminders/Sprawdzanie.h"
#include "reminders/WarunekPrzypomnien.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <vector>

namespace {

struct Wynik {
    double czas = 0;
    double przestoj = 0;
};

// Mediana czasu i najgorszy przestój z kilku powtórzeń, po jednym rozgrzewającym.
template <class F> Wynik zmierz(MiernikPrzestojow& miernik, F&& dzialanie, int powtorzenia = 5) {
    dzialanie();
    std::vector<double> czasy;
    Wynik w;
    for (int i = 0; i < powtorzenia; ++i) {
        const auto [czas, przestoj] = miernik.zmierz(dzialanie);
        czasy.push_back(czas);
        w.przestoj = std::max(w.przestoj, przestoj);
    }
    std::sort(czasy.begin(), czasy.end());
    w.czas = czasy[czasy.size() / 2];
    return w;
}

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

void wypisz(const char* nazwa, const Wynik& w, double podloga) {
    std::printf("  %-44s %8.1f ms  przestój najdłuższy %6.1f ms (cel <= 100)  goły odczyt %7.1f ms  stosunek %.2f\n",
                nazwa, w.czas, w.przestoj, podloga, w.czas / podloga);
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    KontekstPomiaru pomiar(QStringLiteral(NOTULNIK_FOLDER_PROGRAMU), RozmiarBazy{100000, 3000});
    Magazyn& m = pomiar.duza.m;
    const Zegar& zegar = pomiar.duza.zegar;
    MiernikPrzestojow miernik;

    StronaLista lista(pomiar.kontekst);
    lista.resize(790, 610);
    lista.show();
    const Wynik otwarcie = zmierz(miernik, [&] {
        lista.otworz();
        lista.repaint();
    });
    ZapytanieListy zapytanieListy(zegar);
    zapytanieListy.ustawZapytania(m.zapytanie1, m.zapytanie2);

    // Jak okno przypomnień: odświeżenie wierszy pochodnych i zapytanie w tle.
    Sprawdzanie sprawdzanie(m);
    sprawdzanie.kliknieto = true;
    sprawdzanie.wykonawca = [](Baza& baza, const PracaNaBazie& praca) { wTle(baza, praca); };
    const Wynik sprawdzenie = zmierz(miernik, [&] { (void)sprawdzanie.sprawdzTeraz(); });

    // Kroki dokończenia startu po pierwszym malowaniu, w tej samej kolejności.
    StronaKalendarz kalendarz(pomiar.kontekst);
    kalendarz.resize(790, 610);
    kalendarz.show();
    kalendarz.ustawNaDzisiaj();
    const Wynik porzadki = zmierz(miernik, [&] {
        wTle(m.baza, usun_przyp_klik);
        wTle(m.baza, konserwacjaStartowa);
        kalendarz.przeliczRok();
        m.baza.oddajPamiec();
    });

    // Stały koszt jednej pracy w tle: wątek, połączenie z plikiem i odczyt schematu.
    const Wynik pusta = zmierz(miernik, [&] {
        wTle(m.baza, [](Baza& baza) { baza.polaczenie().execAndGet("SELECT count(*) FROM sqlite_master"); });
    });
    const QString plik = m.baza.plik();
    m.zapytania.otworz(QStringLiteral("SELECT count(*) FROM lumo"));
    std::printf("Sto tysięcy zdarzeń, %lld wierszy w tabeli:\n", m.zapytania.wartosc(0, 0).toLongLong());
    wypisz("otwarcie strony \"Lista\"", otwarcie, golyOdczyt(plik, zegar, zapytanieListy.tekst()));
    wypisz(
        "sprawdzenie przypomnień", sprawdzenie,
        golyOdczyt(plik, zegar, m.zapytanie1 + warunekPrzypomnien(*m.ustawienia) + QStringLiteral(" order by dni ")));
    wypisz("porządki po pierwszym malowaniu", porzadki, golyOdczyt(plik, zegar, QStringLiteral("SELECT * FROM lumo")));
    std::printf("  stały koszt pracy w tle (wątek, połączenie, schemat): %.2f ms\n", pusta.czas);
    return 0;
}
