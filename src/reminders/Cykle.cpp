/*
 * Rebuilds the generated occurrences of recurring reminders in table lumo inside one transaction:
 * rows marked "gen" are deleted, source rows whose usun holds a cycle code are read through
 * m_baza, and for each source 12/co dated copies marked "gen" are inserted through a statement
 * prepared on m_bazaInsert's connection. Each copy keeps the source id in zapas2. Where the series
 * starts is chosen by a callback passed to przebuduj: CykleClick aligns it to January of a given
 * year, CykleClickLista to today's date from m_zegar.
 */
#include "reminders/Cykle.h"

#include "store/Baza.h"
#include "store/Blad.h"
#include "store/Zapytanie.h"
#include "store/Zegar.h"

#include <QDate>
#include <SQLiteCpp/Statement.h>

namespace {

// Skips the leading letter and reads the month count, e.g. "n06" gives 6.
int miesiaceCyklu(const QString& kod) {
    return kod.mid(1).toInt(); // "n01" … "n12"
}

// The date is built from three text columns; an impossible date such as 2023-02-30 throws a Blad
// that names the reminder's opis and the raw values.
QDate dataZrodla(const Zapytanie& baza, int wiersz) {
    const QString rok = baza.wartosc(wiersz, QStringLiteral("rok")).toString();
    const QString miesiac = baza.wartosc(wiersz, QStringLiteral("miesiac")).toString();
    const QString dzien = baza.wartosc(wiersz, QStringLiteral("dzien")).toString();
    const QDate data(rok.toInt(), miesiac.toInt(), dzien.toInt());
    if (!data.isValid()) {
        throw Blad(QStringLiteral("Przypomnienie cykliczne „%1” ma błędną datę: %2-%3-%4.")
                       .arg(baza.wartosc(wiersz, QStringLiteral("opis")).toString(), rok, miesiac, dzien));
    }
    return data;
}

// Dzień startu w danym miesiącu; w krótszym miesiącu jego ostatni dzień. Każde wystąpienie
// liczy się od dnia startu, więc seria od 31. nie zostaje na stałe na 28.
QDate wMiesiacu(const QDate& miesiac, int dzien) {
    // Example: a monthly series starting on 31 January gives 29 February in 2024 and 31 March
    // again, because the day always comes from the start date.
    return QDate(miesiac.year(), miesiac.month(), qMin(dzien, miesiac.daysInMonth()));
}

// Wartość źródła do parametru: NULL zostaje NULL-em, reszta jako tekst albo liczba.
void przypisz(SQLite::Statement& instrukcja, const char* nazwa, const QVariant& wartosc) {
    // Only LongLong values are bound as integers; any other non-null type, including plain int, is
    // bound as its text form.
    const int i = instrukcja.getIndex(nazwa);
    if (wartosc.isNull()) {
        instrukcja.bind(i);
    } else if (wartosc.typeId() == QMetaType::LongLong) {
        instrukcja.bind(i, static_cast<int64_t>(wartosc.toLongLong()));
    } else {
        instrukcja.bind(i, wartosc.toString().toStdString());
    }
}

} // namespace

Cykle::Cykle(Zapytanie& baza, Zapytanie& bazaInsert, const Zegar& zegar)
    : m_baza(baza), m_bazaInsert(bazaInsert), m_zegar(zegar) {}

void Cykle::przebuduj(const PierwszeWystapienie& pierwsze) {
    m_baza.baza().transakcja([&] {
        Zapytanie& baza = m_baza;
        // Old generated rows go first, so running the rebuild again does not pile up duplicates.
        baza.wykonaj(QStringLiteral("DELETE FROM lumo WHERE usun=\"gen\""));
        baza.otworz(QStringLiteral("SELECT * FROM lumo WHERE usun = \"n01\" OR usun = \"n02\" OR usun = \"n03\" "
                                   "OR usun = \"n06\" OR usun = \"n12\" "));
        // Druga instrukcja na tym samym połączeniu (bazaInsert): przygotowana raz na przebudowę,
        // wiązana na nowo dla każdego wystąpienia (przygotowanie na każdy wiersz kosztowało więcej niż sam zapis).
        SQLite::Statement wstaw(
            m_bazaInsert.baza().polaczenie(),
            "INSERT OR IGNORE INTO lumo (opis, rok, miesiac, dzien, usun, zapas2, data, rodzaj, zapas1, przyp, opis2) "
            "VALUES (:opis, :rok, :mc, :dz, \"gen\", :id, :data, :rodz, :godz, :przyp, :opis2)");
        const int kolOpis = baza.kolumna(QStringLiteral("opis"));
        const int kolUwagi = baza.kolumna(QStringLiteral("opis2"));
        const int kolRodzaj = baza.kolumna(QStringLiteral("rodzaj"));
        const int kolGodzina = baza.kolumna(QStringLiteral("zapas1"));
        const int kolId = baza.kolumna(QStringLiteral("id"));
        const int kolPrzyp = baza.kolumna(QStringLiteral("przyp"));
        const int kolKod = baza.kolumna(QStringLiteral("usun"));
        for (int w = 0; w < baza.liczbaWierszy(); ++w) {
            const QDate start = dataZrodla(baza, w);
            const int co = miesiaceCyklu(baza.wartosc(w, kolKod).toString());
            const QDate pierwszy = pierwsze(start, co);
            przypisz(wstaw, ":opis", baza.wartosc(w, kolOpis));
            przypisz(wstaw, ":id", baza.wartosc(w, kolId));
            przypisz(wstaw, ":rodz", baza.wartosc(w, kolRodzaj));
            przypisz(wstaw, ":godz", baza.wartosc(w, kolGodzina));
            przypisz(wstaw, ":przyp", baza.wartosc(w, kolPrzyp));
            // The notes themselves are not copied: the copy gets "1" when the source has notes,
            // otherwise NULL.
            przypisz(wstaw, ":opis2",
                     baza.wartosc(w, kolUwagi).toString().isEmpty() ? QVariant() : QVariant(QStringLiteral("1")));
            // Dwanaście miesięcy od pierwszego wystąpienia.
            for (int i = 0; i < 12 / co; ++i) {
                // For co = 3 this gives four dates: pierwszy, +3, +6 and +9 months, each with the
                // start day restored.
                const QDate data = wMiesiacu(pierwszy.addMonths(i * co), start.day());
                wstaw.bind(":rok", data.year());
                wstaw.bind(":mc", data.toString(QStringLiteral("MM")).toStdString());
                wstaw.bind(":dz", data.toString(QStringLiteral("dd")).toStdString());
                wstaw.bind(":data", data.toString(Qt::ISODate).toStdString());
                wstaw.exec();
                // reset allows exec again; the per-source bindings (opis, id …) stay until the
                // next source rebinds them.
                wstaw.reset();
            }
        }
        // Closes the source query before the transaction ends.
        baza.zamknij();
    });
}

// row is a year. Example: start 2023-11-15, co = 3, row 2025: doStycznia = 24 − 10 = 14, rounded
// up to a multiple of 3 gives 15, so the first date is 2025-02-15, the first cycle date not before
// January.
void Cykle::CykleClick(int row) {
    przebuduj([row](const QDate& start, int co) {
        if (start.year() >= row) {
            return start; // seria zaczyna się w tym roku albo później
        }
        const int doStycznia = (row - start.year()) * 12 - (start.month() - 1);
        return start.addMonths((doStycznia + co - 1) / co * co);
    });
}

// Example: today 2025-05-20, start 2024-08-31, co = 6: miesiecy = 9, rounded down to 6 gives
// 2025-02-28, which is before today, so +6 gives 2025-08-28, and wMiesiacu later restores day 31.
// A start in the future gives miesiecy < 0 and the start itself.
void Cykle::CykleClickLista() {
    const QDate dzis = m_zegar.dzis();
    przebuduj([dzis](const QDate& start, int co) {
        const int miesiecy = (dzis.year() - start.year()) * 12 + (dzis.month() - start.month());
        QDate pierwszy = start.addMonths(miesiecy < 0 ? 0 : miesiecy / co * co);
        if (pierwszy < dzis) {
            pierwszy = pierwszy.addMonths(co);
        }
        return pierwszy;
    });
}
