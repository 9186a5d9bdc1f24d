#include "shell/ProgramOkienkowy.h"

#include "core/Dziennik.h"
#include "core/Zegar.h"
#include "events/Magazyn.h"
#include "gui/Autostart.h"
#include "gui/JezykPolski.h"
#include "gui/Kontekst.h"
#include "gui/OknoDialogu.h"
#include "gui/Pulpit.h"
#include "gui/RozgrzewkaCzcionek.h"
#include "gui/Straznik.h"
#include "gui/TytulyOkien.h"
#include "gui/Wiadomosci.h"
#include "gui/WyborPliku.h"
#include "gui/Wyglad.h"
#include "settings/Zaopatrzenie.h"
#include "settings/okna/OknoPowitania.h"
#include "shell/Aplikacja.h"
#include "shell/BledneOpcje.h"
#include "shell/JednaKopia.h"
#include "shell/ObserwatorEkranu.h"
#include "shell/OknoGlowne.h"
#include "shell/Polaczenia.h"
#include "shell/PoleceniaProgramu.h"
#include "shell/StartProgramu.h"
#include "shell/Zasilanie.h"
#include "shell/ZnacznikiStartu.h"

#include <QPointer>
#include <QTranslator>
#include <iostream>

namespace {

// Stan dla zapytania przez gniazdo jednej kopii: co widać, ile sprawdzeń zlecono i kiedy start się skończył.
QByteArray opisStanu(const OknoGlowne& okno, const Polaczenia& polaczenia, const ZnacznikiStartu& znaczniki,
                     const QWidget* powitanie) {
    const char* widok = !okno.isVisible() ? "ukryte" : okno.isMinimized() ? "zminimalizowane" : "pokazane";
    return QStringLiteral(
               "okno=%1\ntacka=%2\nsprawdzenia=%3\nostatnie=%4\nmalowanie=%5\nbezczynnosc=%6\npowitanie=%7\n")
        .arg(QLatin1String(widok), okno.tackaWidoczna() ? QStringLiteral("widoczna") : QStringLiteral("ukryta"))
        .arg(polaczenia.sprawdzenia())
        .arg(polaczenia.ostatniPowod())
        .arg(znaczniki.malowanie())
        .arg(znaczniki.bezczynnosc())
        .arg(powitanie && powitanie->isVisible() ? QStringLiteral("pokazane") : QStringLiteral("brak"))
        .toUtf8();
}

QStringList argumentyProgramu(int argc, char* argv[]) {
    QStringList wynik;
    for (int i = 0; i < argc; ++i) {
        wynik.append(QString::fromLocal8Bit(argv[i]));
    }
    return wynik;
}

// Zajmuje miejsce jedynej kopii; fałsz, gdy działającej kopii nie da się zakończyć.
bool zajmijMiejsce(JednaKopia& jednaKopia, QString& pierwszyParametr) {
    switch (jednaKopia.zajmij()) {
    case JednaKopia::Wynik::Jedyna:
        return true;
    case JednaKopia::Wynik::Zastapila:
        // Świeża kopia po zastąpieniu starej: pokazana i bez sprawdzenia startowego.
        pierwszyParametr.clear();
        return true;
    case JednaKopia::Wynik::Niepowodzenie:
        break;
    }
    std::cerr << "Nie można zakończyć działającej kopii programu Kalendarz & Notulnik." << std::endl;
    return false;
}

// Foldery, ustawienia i baza; fałsz, gdy program nie ma gdzie pracować. Komunikaty startowe
// przerywa polecenie końca od nowej kopii (koniec == true).
bool uruchomMagazyn(Magazyn& magazyn, Wiadomosci& wiadomosci, const bool& koniec) {
    try {
        for (const QString& komunikat : magazyn.uruchom()) {
            if (koniec) {
                break;
            }
            // Komunikaty zaopatrzenia folderu danych i odczytu ustawień: każdy ze ścieżką pliku.
            qCWarning(logUstawien).noquote() << komunikat;
            wiadomosci.pokazBlad(komunikat);
        }
        return true;
    } catch (...) {
        // Dziennik idzie na standardowe wyjście błędów: tam widać, czemu program się nie uruchomił.
        pokazIZapiszBlad(wiadomosci, tekstWyjatku(std::current_exception()));
        return false;
    }
}

} // namespace

int uruchomProgramOkienkowy(int& argc, char* argv[]) {
    // "--importuj PLIK" przy działającej kopii: samo przekazanie pliku, zanim powstanie cokolwiek innego.
    const std::optional<QString> plikImportu = JednaKopia::plikImportu(argumentyProgramu(argc, argv));
    if (plikImportu && JednaKopia().przekazImport(*plikImportu)) {
        return 0;
    }
    const RozgrzewkaCzcionek rozgrzewkaCzcionek;
    Aplikacja aplikacja(argc, argv);
    // Qt zabrało już swoje opcje; każda inna z myślnikiem to pomyłka: odmowa, zanim padnie działająca kopia.
    if (auto blad = BledneOpcje::nieznanaOpcjaOkna(argumentyProgramu(argc, argv).mid(1))) {
        return BledneOpcje::odrzuc(*blad);
    }
    TytulyOkien tytuly;
    tytuly.pilnuj();
    // Okno chowa się do zasobnika; program kończy tylko zasada zamykania okna głównego.
    QApplication::setQuitOnLastWindowClosed(false);
    QTranslator tlumaczenieQt;
    JezykPolski::ustaw(tlumaczenieQt);
    Wyglad::zastosuj(aplikacja);
    Wiadomosci wiadomosci;
    aplikacja.ustawObslugeBledu([&](std::exception_ptr e) { pokazIZapiszBlad(wiadomosci, tekstWyjatku(e)); });

    // Zdarzenia zasilania czekają w kolejce, aż okno główne będzie gotowe.
    Zasilanie zasilanie;
    const Sciezki sciezki = Sciezki::zSystemu();
    QString pierwszyParametr = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    JednaKopia jednaKopia;
    // Bez działającej kopii "--importuj PLIK" to zwykły start z oknem, a podgląd zaraz po nim.
    if (plikImportu) {
        pierwszyParametr.clear();
    }
    if (!zajmijMiejsce(jednaKopia, pierwszyParametr)) {
        return 1;
    }
    // Bez bazy startowej albo zapytania listy nie ma czego uruchamiać: koniec, zanim cokolwiek powstanie.
    if (auto brak = Zaopatrzenie::brakPlikuWymaganego(sciezki)) {
        std::cerr << brak->toStdString() << std::endl;
        return 1;
    }
    // Nowa kopia może kazać odejść, zanim okno powstanie (np. w czasie komunikatu startowego):
    // wyjście z każdej pętli zdarzeń, także okienka komunikatu, i koniec bez startu.
    bool koniecPrzedStartem = false;
    const QMetaObject::Connection przedStartem = QObject::connect(&jednaKopia, &JednaKopia::koniecZadany, [&] {
        koniecPrzedStartem = true;
        QCoreApplication::exit(0);
    });
    Zegar zegar;
    Magazyn magazyn(sciezki, zegar);
    if (!uruchomMagazyn(magazyn, wiadomosci, koniecPrzedStartem)) {
        return 1;
    }
    QObject::disconnect(przedStartem);
    if (koniecPrzedStartem) {
        return 0;
    }

    WyborPliku wyborPliku;
    Pulpit pulpit;
    Autostart autostart(Autostart::domyslnyWpis(), QCoreApplication::applicationFilePath());
    Kontekst kontekst{magazyn, zegar, wiadomosci, wyborPliku, pulpit, autostart};
    PoleceniaProgramu polecenia(kontekst);
    OknoGlowne okno(kontekst);
    StartProgramu start(kontekst, okno);
    ObserwatorEkranu ekran(okno);
    Polaczenia polaczenia(kontekst, okno, polecenia, zasilanie);
    polaczenia.polacz();
    polaczenia.start(start, ekran);
    QObject::connect(
        &jednaKopia, &JednaKopia::koniecZadany, &aplikacja, [&polaczenia] { polaczenia.zakoncz(); },
        Qt::QueuedConnection);
    QObject::connect(
        &jednaKopia, &JednaKopia::importZadany, &aplikacja,
        [&polaczenia](const QString& plik) { polaczenia.importuj(plik); }, Qt::QueuedConnection);
    // Import z wiersza poleceń przy działającej kopii: zapis w tym procesie, więc okna odświeża ogłoszenie zmian.
    jednaKopia.ustawImportBezPodgladu([&magazyn, &zegar](const QString& plik) {
        return JednaKopia::importujBezPodgladu(magazyn.baza, magazyn.zdarzenia, zegar, plik);
    });
    ZnacznikiStartu znaczniki(start, magazyn.pracownik);
    QPointer<OknoPowitania> powitanie;
    jednaKopia.ustawStan([&] { return opisStanu(okno, polaczenia, znaczniki, powitanie); });

    start.uruchom(pierwszyParametr);
    ekran.obserwuj();
    start.pokazPoStarcie();
    if (start.pokazacPowitanie()) {
        // Najpierw okno główne na ekranie, potem powitanie na nim.
        QObject::connect(
            &start, &StartProgramu::namalowane, &okno,
            [&] {
                powitanie = new OknoPowitania(kontekst, &okno);
                powitanie->setAttribute(Qt::WA_DeleteOnClose);
                OknoDialogu::pokaz(powitanie);
            },
            Qt::SingleShotConnection);
    }
    if (plikImportu) {
        QMetaObject::invokeMethod(
            &aplikacja, [&polaczenia, &plikImportu] { polaczenia.importuj(*plikImportu); }, Qt::QueuedConnection);
    }
    znaczniki.startZakonczony();
    const int wynik = aplikacja.exec();
    // Okienka błędów już nie ma komu pokazać: obiekty programu znikają przed aplikacją.
    aplikacja.ustawObslugeBledu({});
    return wynik;
}

// Wejście modułu okien dla lekkiego pliku wykonywalnego.
extern "C" Q_DECL_EXPORT int notulnik_program_okienkowy(int* argc, char** argv) {
    return uruchomProgramOkienkowy(*argc, argv);
}
