// Plik bazy imienin na dowolnych bajtach: panel dnia i wyszukiwarka imion albo dają wynik, albo kończą
// się wyjątkiem Blad. Bajt 0 wybiera plik (i bazę), bajt 1 dzień, reszta to treść pliku.
#include "PomocFuzzera.h"
#include "calendar/Imieniny.h"
#include "core/Blad.h"

#include <QDir>

namespace {

struct PlikBazy {
    QString nazwa;
    QString baza;
    int miesiac; // 0: plik całego roku albo odmiany, miesiąc z bajtu dnia
};

QList<PlikBazy> plikiBaz() {
    QList<PlikBazy> pliki{{QStringLiteral("imieniny.csv"), QStringLiteral("baza_2"), 0}};
    for (const QString& baza : {QStringLiteral("baza_1"), QStringLiteral("baza_2"), QStringLiteral("baza_3")}) {
        pliki.append({QStringLiteral("odmiana.csv"), baza, 0});
    }
    for (int m = 1; m <= 12; ++m) {
        pliki.append({QStringLiteral("%1.inc").arg(m), QStringLiteral("baza_1"), m});
        pliki.append({QStringLiteral("moje/%1.txt").arg(m), QStringLiteral("baza_3"), m});
    }
    return pliki;
}

// Kopia baz z folderu programu w folderze roboczym: wejście nadpisuje jeden plik, potem wraca oryginał.
// Z każdego pliku tylko początek: wyszukiwarka czyta wszystkie, a pełne bazy dawałyby kilka wykonań na sekundę.
QString przygotujFolder() {
    const QString cel = PomocFuzzera::folderRoboczy() + QStringLiteral("/program/");
    const QString zrodlo = PomocFuzzera::folderProgramu() + QStringLiteral("imieniny/");
    QDir().mkpath(cel + QStringLiteral("imieniny/moje"));
    for (const PlikBazy& p : plikiBaz()) {
        QFile plik(zrodlo + p.nazwa);
        if (!plik.open(QIODevice::ReadOnly)) {
            PomocFuzzera::naruszenie(QStringLiteral("brak bazy imienin „%1”").arg(plik.fileName()));
        }
        QByteArray poczatek;
        for (int wiersz = 0; wiersz < 8 && !plik.atEnd(); ++wiersz) {
            poczatek += plik.readLine();
        }
        PomocFuzzera::zapiszPlik(cel + QStringLiteral("imieniny/") + p.nazwa, poczatek);
    }
    return cel;
}

QString nazwaMiesiaca(int m) {
    return m >= 1 && m <= 12 ? QStringLiteral("miesiąc %1").arg(m) : QString();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    static const QList<PlikBazy> pliki = plikiBaz();
    static const Sciezki sciezki = Sciezki::zFolderow(przygotujFolder(), PomocFuzzera::folderRoboczy());
    if (rozmiar < 2) {
        return 0;
    }
    const PlikBazy& wybrany = pliki[dane[0] % pliki.size()];
    const QString dzien = dane[1] % 33 == 32 ? QString() : QString::number(dane[1] % 33);
    const int miesiac = wybrany.miesiac != 0 ? wybrany.miesiac : 1 + dane[1] % 12;
    const QString sciezka = sciezki.program(QStringLiteral("imieniny/") + wybrany.nazwa);
    QFile oryginal(sciezka);
    oryginal.open(QIODevice::ReadOnly);
    const QByteArray kopia = oryginal.readAll();
    oryginal.close();
    PomocFuzzera::zapiszPlik(sciezka, PomocFuzzera::bajty(dane + 2, rozmiar - 2));
    try {
        (void)imieninyDnia(sciezki, wybrany.baza, dzien, miesiac);
    } catch (const Blad&) {
    }
    QList<TrafienieImienin> wyniki;
    for (const QString& imie : {QStringLiteral("an"), QStringLiteral("Łukasz")}) {
        try {
            szukajImienin(sciezki, wybrany.baza, imie, nazwaMiesiaca, wyniki);
        } catch (const Blad&) {
        }
    }
    PomocFuzzera::zapiszPlik(sciezka, kopia);
    return 0;
}
