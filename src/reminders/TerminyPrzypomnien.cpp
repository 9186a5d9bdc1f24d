/*
 * Keeps two kinds of timed reminders in two database tables, which are created on demand: today's
 * events that have a time, and postponed batches. dzisiejszeZGodzina runs the list query narrowed
 * to today's timed events that are not yet recorded as shown today. najblizszy takes the earliest
 * of those times or the earliest postponed moment. zbierz runs in one transaction: it records due
 * timed events as shown, drops records of other days, and removes due postponed rows, merging all
 * ids without duplicates. odloz stores one postponed batch as a single row.
 */
#include "reminders/TerminyPrzypomnien.h"

#include "core/ChwilaDnia.h"
#include "core/Zegar.h"
#include "db/Baza.h"
#include "db/Zapytanie.h"
#include "events/Magazyn.h"
#include "reminders/WarunekPrzypomnien.h"

#include <QStringList>

namespace {

// Postponed moments are stored as text in this fixed-width format, so SQL text comparisons
// (kiedy<=:teraz, min(kiedy)) follow time order.
const QString FORMAT_CHWILI = QStringLiteral("yyyy-MM-ddTHH:mm:ss");
const QString FORMAT_DNIA = QStringLiteral("yyyy-MM-dd");

// Pieces that are empty or not integers are skipped, so "3, x,,7" gives [3, 7].
QList<qint64> liczby(const QString& tekst) {
    QList<qint64> wynik;
    for (const QString& czesc : tekst.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 id = czesc.trimmed().toLongLong(&ok);
        if (ok) {
            wynik.append(id);
        }
    }
    return wynik;
}

} // namespace

OdczytTerminow OdczytTerminow::zMagazynu(const Magazyn& magazyn) {
    // Pairs the list query plus the WHERE clause built from the current settings with one clock
    // reading, so every later step uses the same moment.
    return {magazyn.zapytanie1 + warunekPrzypomnien(*magazyn.ustawienia), magazyn.zegar.teraz()};
}

TerminyPrzypomnien::TerminyPrzypomnien(Baza& baza) : m_baza(baza) {}

void TerminyPrzypomnien::zapewnijTabele() {
    Zapytanie z(m_baza);
    // IF NOT EXISTS makes repeated calls harmless; each reading or writing path calls this before
    // touching the tables.
    z.wykonaj(QStringLiteral("CREATE TABLE IF NOT EXISTS odlozone (kiedy TEXT NOT NULL, zdarzenia TEXT NOT NULL)"));
    // The composite key allows at most one record per event per day, which INSERT OR IGNORE in
    // zbierz relies on.
    z.wykonaj(QStringLiteral("CREATE TABLE IF NOT EXISTS pokazane_o_godzinie (zdarzenie INTEGER NOT NULL, "
                             "dzien TEXT NOT NULL, PRIMARY KEY (zdarzenie, dzien))"));
}

QList<TerminyPrzypomnien::ZGodzina> TerminyPrzypomnien::dzisiejszeZGodzina(const OdczytTerminow& odczyt) {
    zapewnijTabele();
    const QDate dzis = odczyt.teraz.date();
    Zapytanie z(m_baza);
    // The appended " and ..." assumes the query already ends in a WHERE clause. dni=0 keeps only
    // today, and zapas1<>'' keeps only rows with a time. Ordering by the HH:mm text is ordering by
    // time.
    z.otworz(odczyt.zapytanie +
                 QStringLiteral(" and dni=0 and zapas1<>'' and id NOT IN "
                                "(SELECT zdarzenie FROM pokazane_o_godzinie WHERE dzien=:dzien) order by zapas1"),
             {{QStringLiteral("dzien"), dzis.toString(FORMAT_DNIA)}});
    QList<ZGodzina> wynik;
    for (int w = 0; w < z.liczbaWierszy(); ++w) {
        // A time not in HH:mm form, such as "8:5", parses as invalid and the row is skipped.
        const QTime godzina =
            QTime::fromString(z.wartosc(w, QStringLiteral("zapas1")).toString(), QStringLiteral("HH:mm"));
        if (godzina.isValid()) {
            wynik.append({z.wartosc(w, QStringLiteral("id")).toLongLong(), chwilaWDniu(dzis, godzina)});
        }
    }
    return wynik;
}

std::optional<QDateTime> TerminyPrzypomnien::najblizszy(const OdczytTerminow& odczyt) {
    std::optional<QDateTime> wynik;
    for (const ZGodzina& g : dzisiejszeZGodzina(odczyt)) {
        if (!wynik || g.kiedy < *wynik) {
            wynik = g.kiedy;
        }
    }
    Zapytanie z(m_baza);
    // On an empty table min() returns NULL, so the parse below fails and isValid() leaves the
    // result unchanged.
    z.otworz(QStringLiteral("SELECT min(kiedy) AS kiedy FROM odlozone"));
    const QDateTime odlozone = QDateTime::fromString(z.wartosc(0, QStringLiteral("kiedy")).toString(), FORMAT_CHWILI);
    if (odlozone.isValid() && (!wynik || odlozone < *wynik)) {
        wynik = odlozone;
    }
    return wynik;
}

TerminyPrzypomnien::Wymagalne TerminyPrzypomnien::zbierz(const OdczytTerminow& odczyt) {
    const QDateTime& teraz = odczyt.teraz;
    const QString dzis = teraz.date().toString(FORMAT_DNIA);
    Wymagalne wynik;
    // Read before the transaction starts; the shown-today records written below do not affect this
    // list.
    const QList<ZGodzina> zGodzina = dzisiejszeZGodzina(odczyt);
    Zapytanie z(m_baza);
    m_baza.transakcja([&] {
        for (const ZGodzina& g : zGodzina) {
            // Times still ahead stay unrecorded, so a later call picks them up.
            if (g.kiedy > teraz) {
                continue;
            }
            z.wykonaj(
                QStringLiteral("INSERT OR IGNORE INTO pokazane_o_godzinie (zdarzenie, dzien) VALUES (:id, :dzien)"),
                {{QStringLiteral("id"), g.id}, {QStringLiteral("dzien"), dzis}});
            if (!wynik.zdarzenia.contains(g.id)) {
                wynik.zdarzenia.append(g.id);
            }
            // The list is sorted by time, so this ends as the latest due time: with 09:00 and
            // 18:30 both due, it is "18:30".
            wynik.godzina = g.kiedy.time().toString(QStringLiteral("HH:mm"));
        }
        // Ślady poprzednich dni nie są już potrzebne.
        z.wykonaj(QStringLiteral("DELETE FROM pokazane_o_godzinie WHERE dzien<>:dzien"),
                  {{QStringLiteral("dzien"), dzis}});
        const QString chwila = teraz.toString(FORMAT_CHWILI);
        z.otworz(QStringLiteral("SELECT zdarzenia FROM odlozone WHERE kiedy<=:teraz ORDER BY kiedy"),
                 {{QStringLiteral("teraz"), chwila}});
        // Copied out before the same Zapytanie object runs the DELETE, which would replace its
        // results.
        QStringList odlozone;
        for (int w = 0; w < z.liczbaWierszy(); ++w) {
            odlozone.append(z.wartosc(w, QStringLiteral("zdarzenia")).toString());
        }
        // Postponed ids follow the timed ones in postponement order; an id already present keeps
        // its first position.
        for (const QString& lista : std::as_const(odlozone)) {
            for (const qint64 id : liczby(lista)) {
                if (!wynik.zdarzenia.contains(id)) {
                    wynik.zdarzenia.append(id);
                }
            }
        }
        // Uses the same bound as the SELECT above, so the rows just merged are the ones removed.
        z.wykonaj(QStringLiteral("DELETE FROM odlozone WHERE kiedy<=:teraz"), {{QStringLiteral("teraz"), chwila}});
    });
    return wynik;
}

void TerminyPrzypomnien::odloz(const QDateTime& kiedy, const QList<qint64>& zdarzenia) {
    // An empty batch would store a row with no ids, so nothing is written.
    if (zdarzenia.isEmpty()) {
        return;
    }
    zapewnijTabele();
    QStringList ids;
    for (const qint64 id : zdarzenia) {
        ids.append(QString::number(id));
    }
    // Ids 4 and 12 are stored as "4,12"; zbierz reads them back through liczby.
    Zapytanie(m_baza).wykonaj(
        QStringLiteral("INSERT INTO odlozone (kiedy, zdarzenia) VALUES (:kiedy, :zdarzenia)"),
        {{QStringLiteral("kiedy"), kiedy.toString(FORMAT_CHWILI)}, {QStringLiteral("zdarzenia"), ids.join(u',')}});
}
