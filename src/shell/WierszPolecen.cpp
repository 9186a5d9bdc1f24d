/*
 * Runs the commands that need no window. dotyczy looks at the raw argv and decides whether the
 * command path applies. The static wykonaj creates a QCoreApplication and then an instance whose
 * constructor parses the options once into member flags. The private wykonaj then picks one of
 * four commands: help, the upcoming-events listing, the .ics export or the import without preview.
 * Option errors are stored by the constructor and reported only when wykonaj runs. All output goes
 * through wypisz, and a Blad or std::exception thrown by any command becomes a message on stderr
 * with exit code 1.
 */
#include "shell/WierszPolecen.h"

#include "core/Blad.h"
#include "core/Sciezki.h"
#include "core/Zegar.h"
#include "db/Baza.h"
#include "db/BledySqlite.h"
#include "events/Zdarzenia.h"
#include "reminders/NadchodzaceZdarzenia.h"
#include "shell/BledneOpcje.h"
#include "shell/JednaKopia.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <cstdio>

namespace {

// Exit code returned when a command throws; the help text documents 1 for a missing data folder,
// database problems and unwritable export or unreadable import files.
constexpr int KOD_BLEDU = 1;
// Upper bound for --dni, also quoted in the error messages and the help text.
constexpr int NAJWIECEJ_DNI = 365;
// Kopia z oknem w trakcie startu trzyma blokadę, zanim zacznie odpowiadać: tyle czekamy na jedno albo drugie.
constexpr qint64 CZEKANIE_NA_KOPIE_MS = 30000;

// Writes the UTF-8 bytes directly, whatever the terminal locale, and flushes at once so nothing
// stays buffered when stdout and stderr interleave or the process exits.
void wypisz(std::FILE* strumien, const QString& tekst) {
    const QByteArray bajty = tekst.toUtf8();
    std::fwrite(bajty.constData(), 1, static_cast<size_t>(bajty.size()), strumien);
    std::fflush(strumien);
}

// Skips argv[0], the program path, and decodes the rest with the local 8-bit encoding so options
// can be compared as QString.
QStringList argumentyZ(int argc, char* argv[]) {
    QStringList wynik;
    for (int i = 1; i < argc; ++i) {
        wynik.append(QString::fromLocal8Bit(argv[i]));
    }
    return wynik;
}

// Accepts only a plain integer from 0 to NAJWIECEJ_DNI: "7" gives 7, while "-1", "366", "abc" and
// "+7" give nothing; the plus check is separate because toInt itself accepts a leading '+'.
std::optional<int> liczbaDni(const QString& tekst) {
    bool liczba = false;
    const int dni = tekst.toInt(&liczba);
    if (!liczba || dni < 0 || dni > NAJWIECEJ_DNI || tekst.startsWith(u'+')) {
        return std::nullopt;
    }
    return dni;
}

// Kolumny linii okna; opis bez znaku notatki okna ("●"), który w tekście dla skryptów nic nie mówi.
QString linia(const NadchodzaceZdarzenie& z) {
    // Six tab-separated columns in the order the help text lists them, with a newline after each
    // event.
    const LiniaPrzypomnienia& l = z.linia;
    return QStringList{l.zaDni, z.opis, l.rodzaj, l.dzienTygodnia, l.data, l.godzina}.join(u'\t') + u'\n';
}

// Shared by both import checks in rozbierz, so a missing file and a second file produce the same
// message.
const QString JEDEN_PLIK_IMPORTU = QStringLiteral("Opcja --importuj wymaga jednej nazwy pliku.");

} // namespace

// Parsing happens right away, but an error is only stored and reported later by wykonaj, so
// construction itself never fails.
WierszPolecen::WierszPolecen(const QStringList& argumenty) {
    m_bladOpcji = rozbierz(argumenty);
}

bool WierszPolecen::dotyczy(int argc, char* argv[]) {
    const QStringList argumenty = argumentyZ(argc, argv);
    // "--importuj PLIK" otwiera okno podglądu: to zwykły start z oknem (albo przekazanie działającej kopii).
    if (argumenty.size() == 2 && argumenty.first() == QStringLiteral("--importuj") && !argumenty.last().isEmpty() &&
        !argumenty.last().startsWith(QStringLiteral("--"))) {
        return false;
    }
    // Any argument starting with two dashes, or exactly -h, selects the command path; "/ukryj",
    // "/pid:…" and single-dash Qt options such as -platform do not, so those reach the windowed
    // start.
    for (const QString& a : argumenty) {
        if (a.startsWith(QStringLiteral("--")) || a == QStringLiteral("-h")) {
            return true;
        }
    }
    return false;
}

int WierszPolecen::wykonaj(int argc, char* argv[]) {
    // The QCoreApplication lives for the whole command and exists before anything else is created;
    // the option list is rebuilt from argv separately.
    const QCoreApplication aplikacja(argc, argv);
    return WierszPolecen(argumentyZ(argc, argv)).wykonaj();
}

std::optional<QString> WierszPolecen::rozbierz(const QStringList& argumenty) {
    // Options are read left to right, and an option that takes a value consumes the next argument
    // by incrementing i, so "--dni 7" and "--dni=7" end the same way; the first problem returns
    // its message and the remaining arguments are never read.
    for (int i = 0; i < argumenty.size(); ++i) {
        const QString& a = argumenty.at(i);
        if (a == QStringLiteral("--help") || a == QStringLiteral("-h")) {
            m_pomoc = true;
        } else if (a == QStringLiteral("--przypomnienia")) {
            m_przypomnienia = true;
        } else if (a == QStringLiteral("--eksport-ics") || a.startsWith(QStringLiteral("--eksport-ics="))) {
            const bool osobno = a == QStringLiteral("--eksport-ics");
            if (osobno && i + 1 >= argumenty.size()) {
                return QStringLiteral("Opcja --eksport-ics wymaga nazwy pliku.");
            }
            // In the joined form the value starts after the 14 characters of "--eksport-ics=", so
            // "--eksport-ics=a.ics" gives "a.ics"; a later --eksport-ics overwrites an earlier
            // file name.
            m_plikIcs = osobno ? argumenty.at(++i) : a.mid(14);
            // Catches both "--eksport-ics=" with nothing after it and an empty separate argument.
            if (m_plikIcs->isEmpty()) {
                return QStringLiteral("Opcja --eksport-ics wymaga nazwy pliku.");
            }
        } else if (a == QStringLiteral("--importuj")) {
            // A second --importuj, a missing value, an empty value and a value that looks like
            // another long option all get the same message.
            if (m_plikImportu || i + 1 >= argumenty.size() || argumenty.at(i + 1).isEmpty() ||
                argumenty.at(i + 1).startsWith(QStringLiteral("--"))) {
                return JEDEN_PLIK_IMPORTU;
            }
            m_plikImportu = argumenty.at(++i);
        } else if (m_plikImportu && !a.startsWith(u'-')) {
            // Drugi plik po "--importuj PLIK": import przyjmuje jeden plik naraz.
            return JEDEN_PLIK_IMPORTU;
        } else if (a == QStringLiteral("--bez-podgladu")) {
            m_bezPodgladu = true;
        } else if (a == QStringLiteral("--json")) {
            m_json = true;
        } else if (a == QStringLiteral("--dni") || a.startsWith(QStringLiteral("--dni="))) {
            const bool osobno = a == QStringLiteral("--dni");
            if (osobno && i + 1 >= argumenty.size()) {
                return QStringLiteral("Opcja --dni wymaga liczby dni od 0 do %1.").arg(NAJWIECEJ_DNI);
            }
            // "--dni=" is 6 characters long, so "--dni=30" yields "30"; a repeated --dni keeps the
            // last valid value.
            const QString wartosc = osobno ? argumenty.at(++i) : a.mid(6);
            m_dni = liczbaDni(wartosc);
            if (!m_dni) {
                return QStringLiteral("Nieprawidłowa liczba dni „%1”: podaj liczbę całkowitą od 0 do %2.")
                    .arg(wartosc)
                    .arg(NAJWIECEJ_DNI);
            }
        } else {
            // Everything else, including a positional argument given before --importuj, is
            // reported through BledneOpcje::nieznana.
            return BledneOpcje::nieznana(a);
        }
    }
    // These checks run only when every argument was recognised; they validate combinations in this
    // order, and the first one that matches wins.
    if (m_plikIcs && (m_przypomnienia || m_dni || m_json)) {
        return QStringLiteral("Opcji --eksport-ics nie łączy się z --przypomnienia, --dni ani --json.");
    }
    // Requires both options or neither. --bez-podgladu without --importuj fails here. So does
    // --importuj FILE combined with any other option but without --bez-podgladu, because the bare
    // two-argument form is sent to the windowed start by dotyczy.
    if (m_bezPodgladu != m_plikImportu.has_value()) {
        return QStringLiteral("Opcja --bez-podgladu działa tylko razem z --importuj PLIK.");
    }
    if (m_plikImportu && (m_plikIcs || m_przypomnienia || m_dni || m_json)) {
        return QStringLiteral("Opcji --importuj nie łączy się z --eksport-ics, --przypomnienia, --dni ani --json.");
    }
    // Reached when no command option was given, which after the checks above means only --dni
    // and/or --json remained.
    if (!m_pomoc && !m_przypomnienia && !m_plikIcs && !m_plikImportu) {
        return QStringLiteral("Opcje --dni i --json działają tylko razem z --przypomnienia.");
    }
    return std::nullopt;
}

QString WierszPolecen::pomoc() {
    return QStringLiteral(
        "Użycie:\n"
        "  kalendarz-notulnik [/ukryj]\n"
        "  kalendarz-notulnik --przypomnienia [--dni N] [--json]\n"
        "  kalendarz-notulnik --eksport-ics PLIK\n"
        "  kalendarz-notulnik --importuj PLIK [--bez-podgladu]\n"
        "  kalendarz-notulnik --help\n"
        "\n"
        "Bez opcji program otwiera się z oknem. Działa tylko jedna kopia z oknem: gdy jakaś już działa,\n"
        "nowe uruchomienie ją kończy (bez pytania o niezapisane zmiany; kopię, która nie odpowiada, kończy\n"
        "sygnałem) i zajmuje jej miejsce z pokazanym oknem, także z /ukryj. Wyjątek to --importuj PLIK:\n"
        "plik trafia do działającej kopii, a nowe uruchomienie od razu się kończy. Polecenia bez okna\n"
        "(--przypomnienia, --eksport-ics, --importuj PLIK --bez-podgladu, --help) działającej kopii nie kończą.\n"
        "\n"
        "Przełączniki startu:\n"
        "  /ukryj            start w zasobniku, tak jak przy starcie systemu; gdy tak ustawiono, po 10 s\n"
        "                    sprawdza przypomnienia\n"
        "  /pid:NUMER        ponowne uruchomienie programu (podaje je sam program): nowa kopia zastępuje\n"
        "                    poprzednią i pokazuje okno\n"
        "  -platform NAZWA   i inne standardowe opcje Qt z jednym myślnikiem przy starcie z oknem; innej\n"
        "                    opcji z myślnikiem program nie uruchamia (kod wyjścia 2)\n"
        "\n"
        "Nadchodzące zdarzenia (bez okna, obok działającego programu, bez żadnego zapisu):\n"
        "  --przypomnienia   wypisuje zdarzenia, które pokazałoby okno przypomnień, po jednym w linii;\n"
        "                    kolumny rozdzielone tabulatorem: za ile dni, opis, rodzaj, dzień tygodnia,\n"
        "                    data, godzina\n"
        "  --dni N           zdarzenia od wczoraj do N dni naprzód (N od 0 do 365): wczorajsze, dzisiejsze\n"
        "                    i z N kolejnych dni, tak jak w oknie przypomnień; bez tej opcji N to\n"
        "                    wyprzedzenie z ustawień przypomnień\n"
        "  --json            wynik jako tablica JSON; każde zdarzenie ma pola: data (RRRR-MM-DD),\n"
        "                    dni (za ile dni), rodzaj (stały klucz, np. urodziny), etykieta (rodzaj jak\n"
        "                    w oknie), opis, godzina\n"
        "                    (albo null), lata (wiek albo która rocznica; null dla rodzajów bez lat)\n"
        "\n"
        "Wymiana z innymi kalendarzami:\n"
        "  --eksport-ics PLIK\n"
        "                    zapisuje urodziny, imieniny, rocznice i przypomnienia do pliku iCalendar (.ics)\n"
        "                    i kończy; bez okna, obok działającego programu, bez zapisu w folderze danych\n"
        "  --importuj PLIK   otwiera podgląd importu pliku .ics/.vcf\n"
        "  --bez-podgladu    razem z --importuj: importuje bez okna to, co zaznaczyłby podgląd (nowe\n"
        "                    i zmienione zdarzenia) i wypisuje podsumowanie: zdarzeń N, dodano A,\n"
        "                    zmieniono Z, już jest J, pominięto P, a pod nim powód każdego pominięcia;\n"
        "                    gdy program działa, import wykonuje on\n"
        "\n"
        "  -h, --help        ta pomoc\n"
        "\n"
        "Kod wyjścia: 0 – wykonano (także gdy nic nie nadchodzi), 1 – brak folderu danych, bazy albo\n"
        "baza zajęta lub uszkodzona albo nie można zapisać pliku eksportu albo plik importu nie jest\n"
        "kalendarzem ani kontaktami lub nie daje się odczytać, 2 – błędne opcje.\n");
}

int WierszPolecen::wykonaj() {
    // Option errors take precedence over everything, including a --help given alongside them.
    if (m_bladOpcji) {
        return BledneOpcje::odrzuc(*m_bladOpcji);
    }
    // Help is printed outside the try block and needs no data folder or database, so it exits with
    // 0.
    if (m_pomoc) {
        wypisz(stdout, pomoc());
        return 0;
    }
    try {
        // Import is checked first; rozbierz already ensures it never comes with the other
        // commands, and without import or export the remaining command is the listing.
        if (m_plikImportu) {
            return importujBezPodgladu();
        }
        return m_plikIcs ? eksportujKalendarz() : wypiszPrzypomnienia();
    } catch (const Blad& b) {
        wypisz(stderr, b.tekst() + u'\n');
    } catch (const std::exception& e) {
        wypisz(stderr, QString::fromUtf8(e.what()) + u'\n');
    }
    return KOD_BLEDU;
}

int WierszPolecen::wypiszPrzypomnienia() {
    const Zegar zegar;
    NadchodzaceZdarzenia nadchodzace(Sciezki::zSystemu(), zegar);
    // Without --dni the lead time comes from the reminder settings; value_or evaluates
    // dniZUstawien even when --dni was given.
    const QList<NadchodzaceZdarzenie> zdarzenia = nadchodzace.naDni(m_dni.value_or(nadchodzace.dniZUstawien()));
    // An empty result still ends with exit code 0: JSON mode prints "[]" and a newline, while text
    // mode prints nothing.
    if (m_json) {
        QJsonArray tablica;
        for (const NadchodzaceZdarzenie& z : zdarzenia) {
            tablica.append(z.json());
        }
        // Compact JSON keeps the whole array on a single line.
        wypisz(stdout, QString::fromUtf8(QJsonDocument(tablica).toJson(QJsonDocument::Compact)) + u'\n');
        return 0;
    }
    QString tekst;
    for (const NadchodzaceZdarzenie& z : zdarzenia) {
        tekst += linia(z);
    }
    wypisz(stdout, tekst);
    return 0;
}

int WierszPolecen::eksportujKalendarz() {
    const Zegar zegar;
    NadchodzaceZdarzenia baza(Sciezki::zSystemu(), zegar);
    // Failures leave this method only as exceptions, handled in wykonaj; reaching the return means
    // the export succeeded.
    baza.eksportujKalendarz(*m_plikIcs);
    return 0;
}

int WierszPolecen::importujBezPodgladu() {
    // Działająca kopia ma inny folder bieżący.
    const QString plik = QFileInfo(*m_plikImportu).absoluteFilePath();
    JednaKopia kopia;
    QElapsedTimer czas;
    czas.start();
    // Stays empty when this process takes the lock itself and has to import on its own.
    std::optional<QByteArray> odpowiedz;
    // Albo importuje działająca kopia (jej okna widzą zmiany), albo my pod jej blokadą.
    while (!(odpowiedz = kopia.przekazImportBezPodgladu(plik)) && !kopia.zajmijBezNasluchu()) {
        // Gives up after CZEKANIE_NA_KOPIE_MS. With the 100 ms pause that is about 300 rounds,
        // each trying the handover first and the lock only when the handover got no answer.
        if (czas.elapsed() > CZEKANIE_NA_KOPIE_MS) {
            throw Blad(QStringLiteral("Działająca kopia programu Kalendarz & Notulnik nie odpowiada."));
        }
        // Short pause so a copy that is still starting is not polled in a busy loop.
        QThread::msleep(100);
    }
    // Only this branch opens the database in this process, after the lock was taken.
    if (!odpowiedz) {
        const Sciezki sciezki = Sciezki::zSystemu();
        const QString plikBazy = sciezki.dane(QStringLiteral("baza.db"));
        // A missing database file is reported as Blad, giving exit code 1, before any database
        // object is created.
        if (auto brak = BledySqlite::brakPlikuBazy(plikBazy)) {
            throw Blad(*brak);
        }
        const Zegar zegar;
        Baza baza(zegar);
        baza.ustawPlik(plikBazy);
        Zdarzenia zdarzenia(baza);
        // Produces a reply in the same format as one from the running copy, so both paths share
        // the parsing below.
        odpowiedz = JednaKopia::importujBezPodgladu(baza, zdarzenia, zegar, plik);
    }
    // Code 0 sends the summary to stdout; any other code sends it to stderr, and that code becomes
    // the exit code.
    const auto [kod, tekst] = JednaKopia::rozbierzOdpowiedz(*odpowiedz);
    wypisz(kod == 0 ? stdout : stderr, tekst);
    return kod;
}
