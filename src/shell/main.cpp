#include "reminders/okna/Kurant.h"
#include "reminders/okna/PanelCzarnegoEkranu.h"
#include "reminders/okna/PanelPrzypomnien.h"
#include "reminders/okna/Przypomnienia.h"
#include "reminders/okna/SygnalGodzinowy.h"
#include "reminders/okna/Tczarny.h"
#include "shell/Aplikacja.h"
#include "shell/Autostart.h"
#include "shell/JednaKopia.h"
#include "shell/Kontekst.h"
#include "shell/PoleceniaProgramu.h"
#include "shell/Pulpit.h"
#include "shell/Straznik.h"
#include "shell/StronaInfo.h"
#include "shell/Tacka.h"
#include "shell/Tform1.h"
#include "shell/Wiadomosci.h"
#include "shell/Wyglad.h"
#include "shell/Zasilanie.h"
#include "store/Magazyn.h"
#include "store/Zaopatrzenie.h"
#include "store/Zegar.h"
#include "ui/StronaUstawienia.h"
#include "ui/TpokazForm.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <iostream>

namespace {

void zaladujTlumaczenieQt(QTranslator& tlumaczenie) {
    // Bez tego przyciski okienek i okna plików Qt mówią po angielsku.
    if (tlumaczenie.load(QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&tlumaczenie);
    }
}

// Stan dla zapytania przez gniazdo jednej kopii: co widać i ile sprawdzeń zlecono.
QByteArray opisStanu(const Tform1& okno, int sprawdzenia, const QString& ostatnie) {
    const char* widok = !okno.isVisible() ? "ukryte" : okno.isMinimized() ? "zminimalizowane" : "pokazane";
    return QStringLiteral("okno=%1\ntacka=%2\nsprawdzenia=%3\nostatnie=%4\n")
        .arg(QLatin1String(widok), okno.tray->widoczna() ? QStringLiteral("widoczna") : QStringLiteral("ukryta"))
        .arg(sprawdzenia)
        .arg(ostatnie)
        .toUtf8();
}

} // namespace

int main(int argc, char* argv[]) {
    Aplikacja aplikacja(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Kalendarz & Notulnik"));
    // Okno chowa się do zasobnika; program kończy tylko zasada zamykania okna głównego.
    QApplication::setQuitOnLastWindowClosed(false);
    QTranslator tlumaczenieQt;
    zaladujTlumaczenieQt(tlumaczenieQt);
    Wyglad::zastosuj(aplikacja);
    Wiadomosci wiadomosci;
    aplikacja.ustawObslugeBledu([&](std::exception_ptr e) { wiadomosci.pokazBlad(tekstWyjatku(e)); });

    // Zdarzenia zasilania czekają w kolejce, aż okno główne będzie gotowe.
    Zasilanie zasilanie;
    const Sciezki sciezki = Sciezki::zSystemu();
    QString pierwszyParametr = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();

    JednaKopia jednaKopia;
    switch (jednaKopia.zajmij()) {
    case JednaKopia::Wynik::Jedyna:
        break;
    case JednaKopia::Wynik::Zastapila:
        // Świeża kopia po zastąpieniu starej: pokazana i bez sprawdzenia startowego.
        pierwszyParametr.clear();
        break;
    case JednaKopia::Wynik::Niepowodzenie:
        std::cerr << "Nie można zakończyć działającej kopii programu Kalendarz & Notulnik." << std::endl;
        return 1;
    }

    // Bez bazy startowej albo zapytania listy nie ma czego uruchamiać: koniec, zanim cokolwiek powstanie.
    if (auto brak = Zaopatrzenie::brakPlikuWymaganego(sciezki)) {
        std::cerr << brak->toStdString() << std::endl;
        return 1;
    }

    Zegar zegar;
    Magazyn magazyn(sciezki, zegar);
    try {
        for (const QString& komunikat : magazyn.uruchom()) {
            wiadomosci.pokazBlad(komunikat);
        }
    } catch (...) {
        // Bez folderu danych i ustawień program nie ma gdzie pracować.
        const QString tekst = tekstWyjatku(std::current_exception());
        std::cerr << tekst.toStdString() << std::endl;
        wiadomosci.pokazBlad(tekst);
        return 1;
    }

    Pulpit pulpit;
    Autostart autostart(Autostart::domyslnyWpis(), QCoreApplication::applicationFilePath());
    Kontekst kontekst{magazyn, zegar, wiadomosci, pulpit, autostart};
    PoleceniaProgramu polecenia(kontekst);

    Tform1 form1(kontekst);
    // Czarny ekran i kurant co godzinę; odtwarzacz kurantu powstaje dopiero przy pierwszym dźwięku.
    Tczarny czarny;
    Kurant kurant(sciezki);
    const auto straznik = [&](const std::function<void()>& akcja) { strzez(wiadomosci, akcja); };
    // Okno przypomnień powstaje zaraz po oknie głównym, razem z wyzwalaczami sprawdzenia.
    Przypomnienia przypomnienia(
        magazyn, QPixmap(sciezki.program(QStringLiteral("icons/lupa.png"))), straznik,
        [&](const QString& tekst) { wiadomosci.WiadomoscOK(QStringLiteral("Kalendarz & Notulnik"), tekst); },
        sygnalGodzinowy(czarny, kurant, zegar));
    // Okno szczegółów: lupa wiersza okna przypomnień otwiera zdarzenie.
    TpokazForm pokazForm(kontekst);
    QObject::connect(&przypomnienia.komunikat, &Tkomunikat::pokazZdarzenie, &pokazForm,
                     [&](qint64 id) { pokazForm.pokaz(id); });
    form1.ustawienia->dodajGrupe(new PanelPrzypomnien(przypomnienia, *magazyn.ustawienia));
    form1.ustawienia->dodajGrupe(new PanelCzarnegoEkranu(*magazyn.ustawienia, czarny, kurant, zegar, straznik));
    QObject::connect(form1.ustawienia, &StronaUstawienia::ZakonczClick, &form1, [&] { form1.Zakocz1Click(); });
    QObject::connect(form1.ustawienia, &StronaUstawienia::UsunWszystkoClick, &polecenia,
                     strzezony(wiadomosci, [&] { polecenia.usunWszystkoClick(); }));
    int sprawdzenia = 0;
    QString ostatnie;
    QObject::connect(&form1, &Tform1::sprawdzenie, [&](const QString& powod) {
        ++sprawdzenia;
        ostatnie = powod;
        strzez(wiadomosci, [&] { przypomnienia.sprawdz(powod); });
    });
    QObject::connect(
        &zasilanie, &Zasilanie::WM_POWER_EVENT, &form1,
        [&](int kod) { strzez(wiadomosci, [&] { form1.OnPowerEvent(kod); }); }, Qt::QueuedConnection);
    QObject::connect(&form1, &Tform1::zakonczenie, &aplikacja, &QCoreApplication::quit, Qt::QueuedConnection);
    QObject::connect(&form1, &Tform1::zmianaSkali, &polecenia,
                     strzezony(wiadomosci, [&] { polecenia.reset_aplikacjiClick(); }));
    QObject::connect(form1.TabInfo, &StronaInfo::odinstalujBitClick, &polecenia,
                     strzezony(wiadomosci, [&] { polecenia.odinstalujBitClick(); }));
    QObject::connect(&polecenia, &PoleceniaProgramu::zakonczProgram, &aplikacja, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    QObject::connect(&jednaKopia, &JednaKopia::koniecZadany, &aplikacja, &QCoreApplication::quit, Qt::QueuedConnection);
    jednaKopia.ustawStan([&] { return opisStanu(form1, sprawdzenia, ostatnie); });

    form1.FormCreate(pierwszyParametr);
    form1.pokazPoStarcie();
    const int wynik = aplikacja.exec();
    // Okienka błędów już nie ma komu pokazać: obiekty programu znikają przed aplikacją.
    aplikacja.ustawObslugeBledu({});
    return wynik;
}
