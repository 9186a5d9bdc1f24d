// Strona kalendarza na dużej bazie (10 000 wpisów, 300 przypomnień cyklicznych), w jednym przebiegu
// obok podłóg:
// - zmiana miesiąca od kliknięcia do narysowanej siatki, wobec gołego selectu znaczników tego
//   miesiąca przez API SQLite;
// - zmiana roku z przeliczeniem wierszy pochodnych i rysowaniem, wobec tych samych wierszy pochodnych
//   usuniętych i wstawionych gołym API SQLite (podłoga pomiaru zmiany roku).
#include "DoKonca.h"
#include "GeneratorBazy.h"
#include "GoleSqlite.h"
#include "Kontrolki.h"
#include "Pomiar.h"
#include "calendar/okna/SiatkaMiesiaca.h"
#include "calendar/okna/StronaKalendarz.h"
#include "core/Zegar.h"
#include "events/Magazyn.h"
#include "gui/Autostart.h"
#include "gui/Kontekst.h"
#include "gui/Pulpit.h"
#include "gui/Wiadomosci.h"
#include "gui/WyborPliku.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <cstdio>
#include <sqlite3.h>

namespace {

constexpr const char* POCHODNE = "usun='gen' OR rodzaj2='ruchome' OR rodzaj='niedziela handlowa'";

// Okienko bez pętli modalnej: pomiar nie może stanąć na pytaniu; błąd tylko na wyjście błędów.
struct WiadomosciPomiaru : Wiadomosci {
    int bledy = 0;
    bool pokaz(const Komunikat& k) override {
        ++bledy;
        std::fprintf(stderr, "%s: %s\n", qPrintable(k.tytul), qPrintable(k.tresc));
        return false;
    }
};

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    QTemporaryDir katalog;
    const QString dane = katalog.filePath(QStringLiteral("dane"));
    QDir().mkpath(dane);
    const QString plik = dane + QStringLiteral("/baza.db");
    generujDuzaBaze(QStringLiteral(NOTULNIK_FOLDER_PROGRAMU "baza.db"), plik);

    Zegar zegar;
    zegar.ustaw(QDateTime(QDate(2026, 6, 15), QTime(12, 0)));
    Magazyn magazyn(Sciezki::zFolderow(QStringLiteral(NOTULNIK_FOLDER_PROGRAMU), dane), zegar);
    magazyn.uruchom();
    WiadomosciPomiaru wiadomosci;
    WyborPliku wyborPliku;
    Pulpit pulpit;
    Autostart autostart(katalog.filePath(QStringLiteral("autostart.desktop")), QStringLiteral("/bin/true"));
    Kontekst kontekst{magazyn, zegar, wiadomosci, wyborPliku, pulpit, autostart};
    StronaKalendarz strona(kontekst);
    strona.resize(780, 560);
    strona.show();
    doKonca(magazyn, [&] {
        strona.zmienRok();
        strona.ustawNaDzisiaj();
    })();
    auto* siatka = kontrolka<SiatkaMiesiaca>(&strona, QStringLiteral("Kalendarz"));
    auto* poprzedni = kontrolka<QPushButton>(&strona, QStringLiteral("Poprzedni miesiąc"));
    auto* nastepny = kontrolka<QPushButton>(&strona, QStringLiteral("Następny miesiąc"));
    auto* poleRoku = kontrolka<QSpinBox>(&strona, QStringLiteral("Rok"));

    // Czerwiec ↔ lipiec: bez zmiany roku, od kliknięcia do narysowanej siatki.
    bool naprzod = true;
    const double miesiac = medianaMs(doKonca(magazyn, [&] {
        (naprzod ? nastepny : poprzedni)->click();
        naprzod = !naprzod;
        siatka->repaint();
    }));
    int rok = 2027;
    const double zmianaRoku = medianaMs(doKonca(magazyn, [&] {
        poleRoku->setValue(rok);
        rok = rok == 2027 ? 2026 : 2027;
        siatka->repaint();
    }));

    sqlite3* db = nullptr;
    sqlite3_open_v2(plik.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    const double podlogaMiesiaca = medianaMs([&] {
        GoleSqlite::odczytajWszystko(db, "SELECT rodzaj,miesiac,dzien,usun,rok FROM lumo WHERE miesiac=\"07\"");
    });
    const std::vector<GoleSqlite::Wiersz> wiersze = GoleSqlite::wiersze(db, POCHODNE);
    const double podlogaRoku =
        medianaMs([&] { GoleSqlite::przebuduj(db, std::string("DELETE FROM lumo WHERE ") + POCHODNE, wiersze); });
    sqlite3_close(db);

    std::printf("Zmiana miesiąca: program %.2f ms, podłoga (select znaczników gołym SQLite) %.2f ms, stosunek %.2f "
                "(cel <= 2)\n",
                miesiac, podlogaMiesiaca, miesiac / podlogaMiesiaca);
    std::printf("Zmiana roku z rysowaniem (%zu wierszy pochodnych): program %.2f ms, podłoga (gołe SQLite) %.2f ms, "
                "stosunek %.2f (cel <= 2)\n",
                wiersze.size(), zmianaRoku, podlogaRoku, zmianaRoku / podlogaRoku);
    return wiadomosci.bledy;
}
