// "--przypomnienia" z wiersza poleceń na dużej bazie (10 000 wpisów), od uruchomienia procesu do jego końca,
// obok podłogi: ten sam select "dni do wystąpienia" z warunkiem sprawdzenia w narzędziu sqlite3 (najmniejszy
// proces, który go wykona), też od uruchomienia do końca. Dwa stany bazy: po sprawdzeniu w programie (wiersze
// pochodne aktualne) i po stronie kalendarza innego roku (wiersze pochodne liczone w kopii tabeli w pamięci).
#include "GeneratorBazy.h"
#include "ProgramPomiarowy.h"
#include "calendar/Niedziele.h"
#include "calendar/Ruchome.h"
#include "core/Zegar.h"
#include "events/Magazyn.h"
#include "reminders/Sprawdzanie.h"
#include "reminders/WarunekPrzypomnien.h"

#include <QCoreApplication>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int POWTORZENIA = 15;

// Mediana czasu ściennego (ms) od uruchomienia procesu do jego końca, z przeczytanym wyjściem.
// wejscie: tekst na standardowe wejście (select dla sqlite3, który zaczyna się komentarzem "--").
double zmierzProces(const QString& program, const QStringList& argumenty, const QProcessEnvironment& env,
                    qsizetype& linii, const QByteArray& wejscie = {}) {
    std::vector<double> czasy;
    for (int i = 0; i <= POWTORZENIA; ++i) {
        QProcess p;
        p.setProcessEnvironment(env);
        const long long t0 = teraz();
        p.start(program, argumenty);
        p.write(wejscie);
        p.closeWriteChannel();
        p.waitForFinished(60000);
        const QByteArray wyjscie = p.readAllStandardOutput();
        const long long t1 = teraz();
        if (p.exitCode() != 0) {
            std::fprintf(stderr, "%s zakończył się kodem %d: %s\n", qPrintable(program), p.exitCode(),
                         p.readAllStandardError().constData());
            std::exit(1);
        }
        linii = wyjscie.count('\n');
        // Pierwsze uruchomienie tylko rozgrzewa pamięć podręczną systemu plików.
        if (i > 0) {
            czasy.push_back(static_cast<double>(t1 - t0) / 1e6);
        }
    }
    std::sort(czasy.begin(), czasy.end());
    return czasy[czasy.size() / 2];
}

void pomiar(const char* opis, bool poKalendarzu) {
    const QString folderProgramu = QStringLiteral(NOTULNIK_FOLDER_PROGRAMU);
    Srodowisko s;
    QDir().mkpath(s.dane());
    generujDuzaBaze(folderProgramu + QStringLiteral("baza.db"), s.dane() + QStringLiteral("/baza.db"));
    Zegar zegar;
    QString select;
    {
        Magazyn m(Sciezki::zFolderow(folderProgramu, s.dane()), zegar);
        m.uruchom();
        Sprawdzanie sprawdzanie(m);
        sprawdzanie.kliknieto = true;
        sprawdzanie.sprawdzTeraz();
        if (poKalendarzu) {
            const int rok = zegar.dzis().year() + 1;
            Ruchome(m.zdarzenia, zegar).wypelnijRok(rok);
            Niedziele(m.zdarzenia, zegar).wypelnijRok(rok);
        }
        select = m.zapytanie1 + warunekPrzypomnien(*m.ustawienia) + QStringLiteral(" order by dni;");
    }
    qsizetype linii = 0, wierszy = 0;
    const double program = zmierzProces(folderProgramu + QStringLiteral("notulnik_app"),
                                        {QStringLiteral("--przypomnienia")}, s.env, linii);
    const double podloga =
        zmierzProces(QStringLiteral("sqlite3"), {QStringLiteral("-readonly"), s.dane() + QStringLiteral("/baza.db")},
                     s.env, wierszy, select.toUtf8());
    std::printf("--przypomnienia, %s (%lld linii, sqlite3: %lld wierszy): program %.1f ms, podłoga (sqlite3) "
                "%.1f ms, stosunek %.2f (cel <= 2)\n",
                opis, static_cast<long long>(linii), static_cast<long long>(wierszy), program, podloga,
                program / podloga);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication aplikacja(argc, argv);
    pomiar("baza po sprawdzeniu", false);
    pomiar("baza po kalendarzu następnego roku", true);
    return 0;
}
