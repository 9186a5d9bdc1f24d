#include "calendar/Imieniny.h"

#include "core/Blad.h"
#include "settings/PlikListy.h"

#include <QLocale>
#include <QStringList>

namespace {

const QString BAZA_1 = QStringLiteral("baza_1");
const QString BAZA_2 = QStringLiteral("baza_2");
const QString BAZA_3 = QStringLiteral("baza_3");

bool bazaMiesiecy(const QString& baza) {
    return baza == BAZA_1 || baza == BAZA_3;
}

// Plik miesiąca bazy 1 albo 3 (numer miesiąca bez zera wiodącego).
QString plikMiesiaca(const Sciezki& sciezki, const QString& baza, int miesiac) {
    const QString m = QString::number(miesiac);
    return sciezki.program(baza == BAZA_1 ? QStringLiteral("imieniny/%1.inc").arg(m)
                                          : QStringLiteral("imieniny/moje/%1.txt").arg(m));
}

QString plikRoku(const Sciezki& sciezki) {
    return sciezki.program(QStringLiteral("imieniny/imieniny.csv"));
}

QStringList wierszePliku(const QString& sciezka) {
    return PlikListy::wczytaj(sciezka).wpisy;
}

// Pola wiersza pliku roku: podział tylko na ";", bez przycinania; puste pola wypadają,
// więc "5;;x" ma dwa pola i jest błędem.
QStringList polaWiersza(const QStringList& wiersze, qsizetype nr, const QString& sciezka) {
    QStringList pola = wiersze[nr].split(u';', Qt::SkipEmptyParts);
    if (pola.size() < 3) {
        throw Blad(QStringLiteral("Wiersz %1 pliku „%2” ma mniej niż trzy pola (dzień;miesiąc;imiona): „%3”.")
                       .arg(QString::number(nr + 1), sciezka, wiersze[nr]));
    }
    return pola;
}

// Polskie wielkie litery także dla ą–ż: "łukasz" ma znaleźć "Łukasz", tak jak "anna" znajduje "Anna".
QString wielkie(const QString& tekst) {
    static const QLocale polski(QLocale::Polish, QLocale::Poland);
    return polski.toUpper(tekst);
}

TrafienieImienin trafienie(const QString& dzien, int miesiac, const NazwaMiesiaca& nazwaMiesiaca) {
    return {dzien, miesiac, dzien + u' ' + nazwaMiesiaca(miesiac)};
}

} // namespace

std::optional<ImieninyDnia> imieninyDnia(const Sciezki& sciezki, const QString& baza, const QString& dzien,
                                         int miesiac) {
    if (baza == BAZA_2) {
        ImieninyDnia wynik{QStringLiteral("Imieniny:"), std::nullopt, QString()};
        const QString sciezka = plikRoku(sciezki);
        const QStringList wiersze = wierszePliku(sciezka);
        const QString m = QString::number(miesiac);
        // Przeglądamy wszystkie wiersze: przy kilku pasujących wygrywa ostatni.
        for (qsizetype i = 0; i < wiersze.size(); ++i) {
            const QStringList pola = polaWiersza(wiersze, i, sciezka);
            if (pola[1] == m && pola[0] == dzien) {
                wynik.imiona = QString(pola[2]).replace(u' ', QStringLiteral(", "));
            }
        }
        return wynik;
    }
    if (!bazaMiesiecy(baza)) {
        return std::nullopt;
    }
    ImieninyDnia wynik{baza == BAZA_1 ? QStringLiteral("Imieniny obchodzi:") : QStringLiteral("Imieniny:"),
                       !dzien.isEmpty(), QString()};
    if (dzien.isEmpty()) {
        return wynik;
    }
    const QString sciezka = plikMiesiaca(sciezki, baza, miesiac);
    const QStringList wiersze = wierszePliku(sciezka);
    // Wiersz 0 to nagłówek pliku; dzień d stoi w wierszu d.
    bool liczba = false;
    const int d = dzien.toInt(&liczba);
    if (!liczba || d < 0 || d >= wiersze.size()) {
        throw Blad(QStringLiteral("W pliku „%1” nie ma wiersza dla dnia %2.").arg(sciezka, dzien));
    }
    wynik.imiona = wiersze[d];
    return wynik;
}

void szukajImienin(const Sciezki& sciezki, const QString& baza, const QString& imie, const NazwaMiesiaca& nazwaMiesiaca,
                   QList<TrafienieImienin>& wyniki) {
    wyniki.clear();
    const QString szukane = wielkie(imie);
    const auto pasuje = [&szukane](const QString& tekst) {
        return !szukane.isEmpty() && wielkie(tekst).contains(szukane);
    };

    if (baza == BAZA_2) {
        const QString sciezka = plikRoku(sciezki);
        const QStringList wiersze = wierszePliku(sciezka);
        if (wiersze.isEmpty()) {
            throw Blad(QStringLiteral("Plik „%1” jest pusty.").arg(sciezka));
        }
        for (qsizetype i = 0; i < wiersze.size(); ++i) {
            const QStringList pola = polaWiersza(wiersze, i, sciezka);
            if (!pasuje(pola[2])) {
                continue;
            }
            bool liczba = false;
            const int miesiac = pola[1].toInt(&liczba);
            if (!liczba) {
                throw Blad(QStringLiteral("Wiersz %1 pliku „%2”: miesiąc „%3” nie jest liczbą.")
                               .arg(QString::number(i + 1), sciezka, pola[1]));
            }
            wyniki.append(trafienie(pola[0], miesiac, nazwaMiesiaca));
        }
        return;
    }
    if (!bazaMiesiecy(baza)) {
        return;
    }
    for (int miesiac = 1; miesiac <= 12; ++miesiac) {
        const QStringList wiersze = wierszePliku(plikMiesiaca(sciezki, baza, miesiac));
        // Trafienie w nagłówku (wiersz 0) daje dzień 0, jak każdy inny wiersz.
        for (qsizetype n = 0; n < wiersze.size(); ++n) {
            if (pasuje(wiersze[n])) {
                wyniki.append(trafienie(QString::number(n), miesiac, nazwaMiesiaca));
            }
        }
    }
}
