// Start programu do pierwszego namalowanego okna (offscreen) i start ukryty ("/ukryj") do pierwszej
// bezczynności, obok minimalnego programu Qt z oknem i zakładkami mierzonego w tym samym przebiegu
// tym samym znacznikiem; do tego pamięć po 2 s. Świeży folder danych i duża baza (10 000 wpisów).
#include "GeneratorBazy.h"
#include "ProgramPomiarowy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int POWTORZENIA = 15;

QString folderBinarny;

double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

enum class Start { Pokazany, Ukryty };

// Każde uruchomienie, programu i podłogi, zaczyna się na rozgrzanym procesorze: bez tego czas zależy od
// tego, czy maszyna wirtualna zdążyła uśpić rdzeń po poprzednim pomiarze, a nie od mierzonego programu.
void rozgrzej() {
    const long long koniec = teraz() + 30'000'000;
    while (teraz() < koniec) {
    }
}

// Pytanie o stan w trakcie startu zabierałoby programowi czas, którego podłoga nie traci; znacznik
// podaje sam program, więc późniejsze pytanie niczego w pomiarze nie przesuwa.
constexpr unsigned long PIERWSZE_PYTANIE_MS = 300;
constexpr unsigned long KOLEJNE_PYTANIA_MS = 50;

struct Wynik {
    double ms = 0; // od uruchomienia procesu do znacznika
    long kb = -1;  // pamięć po 2 s, gdy mierzona
    QString widok; // okno i zasobnik na koniec pomiaru
};

// Czas od uruchomienia procesu do namalowanego okna (start pokazany) albo do bezczynności
// po starcie ukrytym oraz pamięć po 2 s. Znacznik podaje sam program w opisie stanu.
Wynik zmierzProgram(Srodowisko& s, Start start, bool zPamiecia) {
    QProcess p;
    p.setProcessEnvironment(s.env);
    const QByteArray klucz = start == Start::Pokazany ? "malowanie" : "bezczynnosc";
    rozgrzej();
    const long long t0 = teraz();
    p.start(folderBinarny + QStringLiteral("/notulnik_app"),
            start == Start::Pokazany ? QStringList{} : QStringList{QStringLiteral("/ukryj")});
    p.waitForStarted();
    long long znacznik = 0;
    QThread::msleep(PIERWSZE_PYTANIE_MS);
    while ((znacznik = zStanu(s.gniazdo(), klucz)) == 0) {
        QThread::msleep(KOLEJNE_PYTANIA_MS);
        if (teraz() - t0 > 30'000'000'000LL) {
            std::fprintf(stderr, "program nie podał znacznika %s w 30 s\n", klucz.constData());
            std::exit(1);
        }
    }
    Wynik wynik;
    wynik.ms = static_cast<double>(znacznik - t0) / 1e6;
    if (zPamiecia) {
        QThread::msleep(2000);
        wynik.kb = pamiecKb(p.processId());
    }
    QStringList widok;
    for (const QByteArray& linia : odpowiedzStanu(s.gniazdo()).split('\n')) {
        if (linia.startsWith("okno=") || linia.startsWith("tacka=")) {
            widok << QString::fromUtf8(linia);
        }
    }
    wynik.widok = widok.join(QStringLiteral(", "));
    p.kill();
    p.waitForFinished();
    return wynik;
}

// Minimalne okno: czas do jego pierwszego namalowania (ms) albo pamięć po 2 s (kB).
std::pair<double, long> zmierzPodloge(bool zPamiecia, const QString& platforma = QStringLiteral("offscreen")) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platforma);
    p.setProcessEnvironment(env);
    rozgrzej();
    const long long t0 = teraz();
    p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/minimalne_okno"),
            zPamiecia ? QStringList{QStringLiteral("2000")} : QStringList{});
    p.waitForFinished();
    double ms = 0;
    long kb = -1;
    for (const QByteArray& linia : p.readAllStandardOutput().split('\n')) {
        if (linia.startsWith("malowanie=")) {
            ms = static_cast<double>(linia.mid(10).toLongLong() - t0) / 1e6;
        } else if (linia.endsWith("kB")) {
            kb = linia.split(' ').first().toLong();
        }
    }
    return {ms, kb};
}

void duzaBaza(Srodowisko& s) {
    QDir().mkpath(s.dane());
    generujDuzaBaze(folderBinarny + QStringLiteral("/baza.db"), s.dane() + QStringLiteral("/baza.db"));
}

} // namespace

void wypisz(const char* opis, double wartosc, double podloga, const char* jednostka, double cel) {
    std::printf("%s %.1f %s  (%.2f× podłogi, cel ≤ %.1f)\n", opis, wartosc, jednostka, wartosc / podloga, cel);
}

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    folderBinarny = QStringLiteral(NOTULNIK_FOLDER_PROGRAMU);

    // Start ukryty chowa się do zasobnika tylko tam, gdzie zasobnik jest: na serwerze X z zasobnikiem
    // (tests/support/xvfb-z-tacka); bez niego okno zostaje zminimalizowane i kalendarz powstaje od razu.
    const QString platformaUkrytego =
        qEnvironmentVariableIsSet("DISPLAY") ? QStringLiteral("xcb") : QStringLiteral("offscreen");
    std::vector<double> podloga, podlogaUkrytego, swiezy, duzy, ukrytySwiezy, ukrytyDuzy;
    for (int i = 0; i < POWTORZENIA; ++i) {
        podloga.push_back(zmierzPodloge(false).first);
        podlogaUkrytego.push_back(zmierzPodloge(false, platformaUkrytego).first);
        Srodowisko s1;
        swiezy.push_back(zmierzProgram(s1, Start::Pokazany, false).ms);
        Srodowisko s2(platformaUkrytego);
        ukrytySwiezy.push_back(zmierzProgram(s2, Start::Ukryty, false).ms);
        Srodowisko s3;
        duzaBaza(s3);
        zmierzProgram(s3, Start::Pokazany, false); // pierwszy start po utworzeniu bazy zapisuje ustawienia
        duzy.push_back(zmierzProgram(s3, Start::Pokazany, false).ms);
        s3.env.insert(QStringLiteral("QT_QPA_PLATFORM"), platformaUkrytego);
        ukrytyDuzy.push_back(zmierzProgram(s3, Start::Ukryty, false).ms);
    }
    const long pamiecPodlogi = zmierzPodloge(true).second;
    Srodowisko s4;
    duzaBaza(s4);
    zmierzProgram(s4, Start::Pokazany, false);
    const long pamiecPokazany = zmierzProgram(s4, Start::Pokazany, true).kb;
    s4.env.insert(QStringLiteral("QT_QPA_PLATFORM"), platformaUkrytego);
    const Wynik ukryty = zmierzProgram(s4, Start::Ukryty, true);
    const long pamiecUkryty = ukryty.kb;
    const QString tacka = ukryty.widok;

    const double p = mediana(podloga);
    const double pu = mediana(podlogaUkrytego);
    std::printf("%s %.1f ms\n", "minimalne okno Qt do namalowania (offscreen):", p);
    wypisz("start do namalowanego okna, świeży folder:", mediana(swiezy), p, "ms", 1.5);
    wypisz("start do namalowanego okna, duża baza:", mediana(duzy), p, "ms", 1.5);
    std::printf("minimalne okno Qt do namalowania (%s): %.1f ms; start ukryty: %s\n", qPrintable(platformaUkrytego), pu,
                qPrintable(tacka));
    wypisz("start ukryty do bezczynności, świeży folder:", mediana(ukrytySwiezy), pu, "ms", 1.5);
    wypisz("start ukryty do bezczynności, duża baza:", mediana(ukrytyDuzy), pu, "ms", 1.5);
    std::printf("%s %ld kB\n", "pamięć minimalnego okna po 2 s:", pamiecPodlogi);
    wypisz("pamięć po 2 s pokazania (duża baza):", static_cast<double>(pamiecPokazany), pamiecPodlogi, "kB", 1.3);
    wypisz("pamięć po 2 s startu ukrytego (duża baza):", static_cast<double>(pamiecUkryty), pamiecPodlogi, "kB", 1.3);
    return 0;
}
