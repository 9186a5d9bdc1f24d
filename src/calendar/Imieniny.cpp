/*
 * Reads name-day data from plain files under the program folder, picking the file layout by a base
 * string. Bases 1 and 3 keep one file per month, where row d holds day d; base 2 keeps one yearly
 * file of day;month;names rows. imieninyDnia fetches one day's names for the day panel.
 * szukajImienin loads the declension file into a hash from each base form to its other forms,
 * wraps it with the uppercased query in Dopasowanie, and runs every row through sprawdzWiersz.
 * Files are reread on every call, and format errors throw Blad naming the file and the 1-based
 * row.
 */
#include "calendar/Imieniny.h"

#include "core/Blad.h"
#include "settings/PlikListy.h"

#include <QHash>
#include <QLocale>
#include <QStringList>
#include <algorithm>

namespace {

const QString BAZA_1 = QStringLiteral("baza_1");
const QString BAZA_2 = QStringLiteral("baza_2");
const QString BAZA_3 = QStringLiteral("baza_3");

// True for the bases split into month files; base 2 takes its own path.
bool bazaMiesiecy(const QString& baza) {
    return baza == BAZA_1 || baza == BAZA_3;
}

// Plik miesiąca bazy 1 albo 3 (numer miesiąca bez zera wiodącego).
QString plikMiesiaca(const Sciezki& sciezki, const QString& baza, int miesiac) {
    // March gives "imieniny/3.inc" in base 1 and "imieniny/moje/3.txt" in base 3.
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
    // Fields past the third are ignored, the names stay space-separated in field 2, and the row
    // number in the message is 1-based.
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

// Druga forma każdego imienia bazy (wielkimi literami): w bazie 1 dopełniacz, w bazach 2 i 3 mianownik.
// Jedna forma może mieć kilka par (dopełniacz "Aleksandra" i mianownik "Aleksandra").
using Odmiana = QHash<QString, QStringList>;

Odmiana wczytajOdmiane(const Sciezki& sciezki, const QString& baza) {
    const QString sciezka = sciezki.program(QStringLiteral("imieniny/odmiana.csv"));
    const QStringList wiersze = wierszePliku(sciezka);
    // The key is the form the base itself writes: base 1 maps a nominative to its genitives, and
    // bases 2 and 3 map a genitive to its nominatives.
    const bool zMianownika = baza == BAZA_1;
    Odmiana odmiana;
    for (qsizetype i = 0; i < wiersze.size(); ++i) {
        const QStringList pary = wiersze[i].split(u';');
        // Each row needs exactly one semicolon; any other shape, or a side that is empty after
        // trimming, aborts the whole load.
        if (pary.size() != 2 || pary[0].trimmed().isEmpty() || pary[1].trimmed().isEmpty()) {
            throw Blad(QStringLiteral("Wiersz %1 pliku „%2” nie ma postaci mianownik;dopełniacz: „%3”.")
                           .arg(QString::number(i + 1), sciezka, wiersze[i]));
        }
        const QString mianownik = wielkie(pary[0].trimmed());
        const QString dopelniacz = wielkie(pary[1].trimmed());
        // The row "Aleksander;Aleksandra" gives ALEKSANDER → [ALEKSANDRA] in base 1 but ALEKSANDRA
        // → [ALEKSANDER] in bases 2 and 3. Duplicate keys append to the list instead of
        // overwriting it.
        odmiana[zMianownika ? mianownik : dopelniacz].append(zMianownika ? dopelniacz : mianownik);
    }
    return odmiana;
}

// Porównanie imion wiersza bazy z wpisanym tekstem w obu przypadkach.
class Dopasowanie {
public:
    Dopasowanie(const QString& imie, Odmiana odmiana) : m_szukane(wielkie(imie)), m_odmiana(std::move(odmiana)) {}

    // An empty query is contained in every form, so callers skip matching when this is true.
    bool puste() const { return m_szukane.isEmpty(); }

    // Pasujące imiona wiersza; dokladne ustawiane, gdy któreś jest całym wpisanym imieniem.
    QStringList imiona(const QStringList& imionaWiersza, bool& dokladne) const {
        QStringList pasujace;
        for (const QString& imie : imionaWiersza) {
            const QString forma = wielkie(imie);
            QStringList formy = m_odmiana.value(forma);
            formy.prepend(forma);
            bool pasuje = false;
            for (const QString& f : std::as_const(formy)) {
                pasuje = pasuje || f.contains(m_szukane);
                dokladne = dokladne || f == m_szukane;
            }
            if (pasuje) {
                pasujace.append(imie);
            }
        }
        return pasujace;
    }

private:
    QString m_szukane;
    Odmiana m_odmiana;
};

QStringList imionaWiersza(const QString& tekst, QChar separator) {
    QStringList imiona;
    // Blank pieces are dropped, so "Anna, , Jan" split on a comma gives [Anna, Jan].
    for (const QString& imie : tekst.split(separator, Qt::SkipEmptyParts)) {
        if (!imie.trimmed().isEmpty()) {
            imiona.append(imie.trimmed());
        }
    }
    return imiona;
}

// Dopisuje wiersz bazy do wyników, gdy ma choć jedno pasujące imię.
void sprawdzWiersz(const Dopasowanie& dopasowanie, const QString& dzien, int miesiac, const QStringList& imiona,
                   const NazwaMiesiaca& nazwaMiesiaca, QList<TrafienieImienin>& wyniki) {
    bool dokladne = false;
    const QStringList pasujace = dopasowanie.imiona(imiona, dokladne);
    if (pasujace.isEmpty()) {
        return;
    }
    // The line keeps the base's own spelling of the names, not the searched form.
    const QString linia = dzien + u' ' + nazwaMiesiaca(miesiac) + QStringLiteral(" — ") + pasujace.join(u", ");
    wyniki.append({dzien, miesiac, linia, pasujace, dokladne});
}

} // namespace

std::optional<ImieninyDnia> imieninyDnia(const Sciezki& sciezki, const QString& baza, const QString& dzien,
                                         int miesiac) {
    if (baza == BAZA_2) {
        // podpisWidoczny stays empty, so base 2 never changes the caption's visibility.
        ImieninyDnia wynik{QStringLiteral("Imieniny:"), std::nullopt, QString()};
        const QString sciezka = plikRoku(sciezki);
        const QStringList wiersze = wierszePliku(sciezka);
        const QString m = QString::number(miesiac);
        // Przeglądamy wszystkie wiersze: przy kilku pasujących wygrywa ostatni.
        for (qsizetype i = 0; i < wiersze.size(); ++i) {
            // Every row is validated even after a match, so a malformed row anywhere in the file
            // throws. Fields compare as text: a row day of "05" does not match dzien "5".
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
    // An empty cell hides the caption and leaves the names empty without opening any file.
    if (dzien.isEmpty()) {
        return wynik;
    }
    const QString sciezka = plikMiesiaca(sciezki, baza, miesiac);
    const QStringList wiersze = wierszePliku(sciezka);
    // Wiersz 0 to nagłówek pliku; dzień d stoi w wierszu d.
    bool liczba = false;
    const int d = dzien.toInt(&liczba);
    // Accepted d runs from 0 to the last row index, and a non-number or a day past the rows
    // throws. For example, dzien "7" returns row 7.
    if (!liczba || d < 0 || d >= wiersze.size()) {
        throw Blad(QStringLiteral("W pliku „%1” nie ma wiersza dla dnia %2.").arg(sciezka, dzien));
    }
    wynik.imiona = wiersze[d];
    return wynik;
}

void szukajImienin(const Sciezki& sciezki, const QString& baza, const QString& imie, const NazwaMiesiaca& nazwaMiesiaca,
                   QList<TrafienieImienin>& wyniki) {
    wyniki.clear();
    if (baza != BAZA_2 && !bazaMiesiecy(baza)) {
        return;
    }
    // An empty query skips reading the declension file.
    const Dopasowanie dopasowanie(imie, imie.isEmpty() ? Odmiana() : wczytajOdmiane(sciezki, baza));
    if (baza == BAZA_2) {
        const QString sciezka = plikRoku(sciezki);
        const QStringList wiersze = wierszePliku(sciezka);
        if (wiersze.isEmpty()) {
            throw Blad(QStringLiteral("Plik „%1” jest pusty.").arg(sciezka));
        }
        for (qsizetype i = 0; i < wiersze.size(); ++i) {
            const QStringList pola = polaWiersza(wiersze, i, sciezka);
            // With an empty query the yearly file is still read and every row checked, but nothing
            // is matched.
            if (dopasowanie.puste()) {
                continue;
            }
            bool liczba = false;
            const int miesiac = pola[1].toInt(&liczba);
            const qsizetype przed = wyniki.size();
            sprawdzWiersz(dopasowanie, pola[0], miesiac, imionaWiersza(pola[2], u' '), nazwaMiesiaca, wyniki);
            // A non-numeric month only matters when the row matched: that hit is removed before
            // Blad is thrown, so the results keep only earlier hits. "5;maj;Anna" throws for
            // "Anna" but is passed over for "Jan".
            if (wyniki.size() > przed && !liczba) {
                wyniki.removeLast();
                throw Blad(QStringLiteral("Wiersz %1 pliku „%2”: miesiąc „%3” nie jest liczbą.")
                               .arg(QString::number(i + 1), sciezka, pola[1]));
            }
        }
    } else {
        for (int miesiac = 1; miesiac <= 12; ++miesiac) {
            // All twelve month files are read, even for an empty query.
            const QStringList wiersze = wierszePliku(plikMiesiaca(sciezki, baza, miesiac));
            // Trafienie w nagłówku (wiersz 0) daje dzień 0, jak każdy inny wiersz.
            for (qsizetype n = 0; !dopasowanie.puste() && n < wiersze.size(); ++n) {
                sprawdzWiersz(dopasowanie, QString::number(n), miesiac, imionaWiersza(wiersze[n], u','), nazwaMiesiaca,
                              wyniki);
            }
        }
    }
    // Całe imię przed częścią dłuższego ("Anna" przed Joanną i Hanną).
    std::stable_partition(wyniki.begin(), wyniki.end(), [](const TrafienieImienin& t) { return t.dokladne; });
}

int numerBazy(const QString& baza) {
    return baza == BAZA_1 ? 1 : baza == BAZA_2 ? 2 : baza == BAZA_3 ? 3 : 0;
}
