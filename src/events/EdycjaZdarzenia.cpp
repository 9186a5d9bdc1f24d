/*
 * Turns a stored row into editor field values: a generated repetition is replaced by its source
 * row, computed kinds are refused, and the date, time and repeat fields are rebuilt from the row's
 * columns, with the id pointing at the row a later save will change.
 */
#include "events/EdycjaZdarzenia.h"

#include "core/Blad.h"
#include "events/Zdarzenia.h"

namespace {

// A missing row, whether the opened one or a repetition's source, becomes a thrown Blad rather
// than an empty result.
Zdarzenie wczytajIstniejacy(const Zdarzenia& zdarzenia, qint64 id) {
    auto wiersz = zdarzenia.wczytaj(id);
    if (!wiersz) {
        throw Blad(QStringLiteral("Tego wpisu już nie ma w bazie."));
    }
    return *wiersz;
}

} // namespace

std::variant<DoEdycji, OdmowaEdycji> wczytajDoEdycji(const Zdarzenia& zdarzenia, qint64 id, int rokKalendarza) {
    Zdarzenie z = wczytajIstniejacy(zdarzenia, id);
    // Powtórzenie jest pochodną serii: zmienia się jej źródło, a powtórzenia powstają od nowa.
    if (z.powtorzenie() && z.idZrodla) {
        z = wczytajIstniejacy(zdarzenia, *z.idZrodla);
    }
    if (z.obliczony()) {
        return OdmowaEdycji{QStringLiteral("Nie można edytować świąt, dni ważnych, ani niedziel handlowych.")};
    }
    DoEdycji wynik;
    wynik.id = z.id;
    PolaEdytora& p = wynik.pola;
    // The database word Rocznice appears in the editor list as Rocznica; other kinds pass through
    // unchanged.
    p.rodzaj = z.rodzaj == Rodzaj::Rocznice ? Edytor::Rocznica : z.rodzaj;
    p.opis = z.opis;
    p.uwagi = z.opis2;
    p.miesiac = z.miesiac.toInt();
    p.dzien = z.dzien.toInt();
    p.przypominaj = z.przyp == Przyp::Tak;
    p.calyDzien = z.godzina.isEmpty();
    p.godzina = p.calyDzien ? QTime(0, 0) : QTime::fromString(z.godzina, QStringLiteral("HH:mm"));
    if (z.rodzaj == Rodzaj::Imieniny) {
        p.data = QDate(rokKalendarza, p.miesiac, p.dzien);
        if (!p.data.isValid() && p.miesiac == 2 && p.dzien == 29) {
            p.data = QDate(rokKalendarza, 2, 28);
        }
    } else if (z.bezRoku()) {
        // Rok 1604 nie zmieściłby się w polu daty; 29 lutego czeka w ostatnim roku przestępnym.
        p.rokNieznany = true;
        int rok = rokKalendarza;
        // Steps back at most three years: for 29 February with a 2025 calendar, 2025 is invalid
        // and 2024 is taken, while any other valid day stays in the calendar year.
        while (!QDate(rok, p.miesiac, p.dzien).isValid() && rok > rokKalendarza - 4) {
            --rok;
        }
        p.data = QDate(rok, p.miesiac, p.dzien);
    } else {
        p.data = QDate::fromString(z.data, QStringLiteral("yyyy-MM-dd"));
    }
    if (z.usun == Usun::Jednorazowe) {
        p.jednorazowe = true;
    } else if (z.usun == Usun::CoRok) {
        p.jednorazowe = false;
        p.powtarzaj = 4;
    } else if (const int co = Usun::miesiaceCyklu(z.usun); co > 0 && co < 12) {
        p.jednorazowe = false;
        // Cycles of 1, 2 and 3 months map to list positions 0, 1 and 2; any other count from 4 to
        // 11 takes position 3, the half-year entry.
        p.powtarzaj = co == 1 ? 0 : co == 2 ? 1 : co == 3 ? 2 : 3;
    } else {
        wynik.powtarzanieZnane = false;
    }
    return wynik;
}
