/*
 * Lists upcoming events as the reminder check would show them, without writing to the database
 * file. The constructor finds the settings and the database, opens the database read-only and
 * loads lista.sql. naDni regenerates the derived rows. If SQLite refuses that write as read-only,
 * naDni copies lumo into an in-memory temporary table that shadows the file's table, then
 * regenerates once more. Every SQLite error ends in bladBazy, which rethrows it as Blad.
 */
#include "reminders/NadchodzaceZdarzenia.h"

#include "calendar/Niedziele.h"
#include "calendar/Ruchome.h"
#include "core/Blad.h"
#include "core/TekstPliku.h"
#include "core/Zegar.h"
#include "db/BledySqlite.h"
#include "events/Cykle.h"
#include "events/Rodzaje.h"
#include "exchange/EksportKalendarza.h"
#include "reminders/WarunekPrzypomnien.h"
#include "settings/Zaopatrzenie.h"

#include <QFileInfo>
#include <QJsonValue>
#include <QRegularExpression>
#include <sqlite3.h>

namespace {

const QString USTAWIENIA = QStringLiteral("ustawienia.ini");

// Bez pliku ustawień w folderze danych program przy starcie skopiowałby ustawienia startowe.
QString plikUstawien(const Sciezki& sciezki) {
    if (!QFileInfo(sciezki.PathAppData).isDir()) {
        throw Blad(QStringLiteral("Brak folderu danych „%1”. Uruchom najpierw program Kalendarz & Notulnik.")
                       .arg(sciezki.PathAppData));
    }
    if (auto brak = Zaopatrzenie::brakPlikuWymaganego(sciezki)) {
        throw Blad(*brak);
    }
    const QString plik = sciezki.dane(USTAWIENIA);
    // When the data folder has no settings file, the copy in the program folder is read instead.
    return QFileInfo::exists(plik) ? plik : sciezki.program(USTAWIENIA);
}

// Tekst "CREATE ..." z sqlite_master w wersji dla schematu tymczasowego.
QString wKopiiTymczasowej(const QString& sql) {
    static const QRegularExpression TABELA(QStringLiteral("^CREATE TABLE "));
    static const QRegularExpression INDEKS(QStringLiteral("^CREATE (UNIQUE )?INDEX (IF NOT EXISTS )?"));
    QString wynik = sql;
    // A table's CREATE becomes CREATE TEMP TABLE. An index name gets the temp. prefix, \1 keeps
    // UNIQUE and IF NOT EXISTS is dropped. For example, "CREATE UNIQUE INDEX ix ON lumo(d)"
    // becomes "CREATE UNIQUE INDEX temp.ix ON lumo(d)".
    if (TABELA.match(wynik).hasMatch()) {
        return wynik.replace(TABELA, QStringLiteral("CREATE TEMP TABLE "));
    }
    if (INDEKS.match(wynik).hasMatch()) {
        return wynik.replace(INDEKS, QStringLiteral("CREATE \\1INDEX temp."));
    }
    // Any other statement recorded for lumo, such as a trigger, stops the copy with an error.
    throw Blad(QStringLiteral("Nieznany element bazy danych: %1").arg(sql));
}

} // namespace

NadchodzaceZdarzenia::NadchodzaceZdarzenia(const Sciezki& sciezki, const Zegar& zegar)
    : m_zegar(zegar), m_ustawienia(plikUstawien(sciezki)), m_baza(zegar) {
    if (m_ustawienia.INI.bladOdczytu()) {
        throw Blad(QStringLiteral("Nie można odczytać pliku ustawień „%1”.").arg(m_ustawienia.INI.sciezka()));
    }
    m_ustawienia.odczytaj(Ustawienia::Grupa::OknoGlowne);
    // Kept apart because naDni overwrites m_ustawienia.dni; the export still uses the lead from
    // the settings file.
    m_dniZUstawien = dniWyprzedzenia(m_ustawienia.dni);
    const QString baza = sciezki.dane(QStringLiteral("baza.db"));
    if (auto brak = BledySqlite::brakPlikuBazy(baza)) {
        throw Blad(*brak);
    }
    m_baza.ustawPlik(baza, Baza::Tryb::Odczyt);
    m_zapytanieListy = wczytajTekst(sciezki.program(QStringLiteral("lista.sql"))).tekst;
}

void NadchodzaceZdarzenia::odswiezPochodne() {
    // Te same generatory co w sprawdzeniu; gdy w bazie jest już ich aktualny komplet, niczego nie zapisują.
    Ruchome(m_zdarzenia, m_zegar).wypelnijNajblizsze();
    Niedziele(m_zdarzenia, m_zegar).wypelnijNajblizsze();
    Cykle(m_zdarzenia, m_zegar).rozpiszOdDzis();
}

void NadchodzaceZdarzenia::utworzKopieTabeli() {
    SQLite::Database& db = m_baza.polaczenie();
    // Kopia tylko w pamięci procesu: żaden plik tymczasowy nie powstaje.
    db.exec("PRAGMA temp_store=MEMORY");
    QStringList schemat;
    // ORDER BY type='index' sorts false before true, so the table's CREATE comes first and
    // takeFirst below picks it.
    SQLite::Statement elementy(db, "SELECT sql FROM main.sqlite_master WHERE tbl_name='lumo' AND sql IS NOT NULL "
                                   "ORDER BY type='index'");
    while (elementy.executeStep()) {
        schemat.append(wKopiiTymczasowej(QString::fromUtf8(elementy.getColumn(0).getText())));
    }
    // Indeksy po skopiowaniu wierszy: zbudowane raz z posortowanych danych, nie poprawiane przy każdym wierszu.
    m_baza.transakcja([&] {
        db.exec(schemat.takeFirst().toStdString());
        db.exec("INSERT INTO temp.lumo SELECT * FROM main.lumo");
        for (const QString& sql : schemat) {
            db.exec(sql.toStdString());
        }
    });
    // Set only after the copy completes. A second read-only error after that is rethrown rather
    // than copying again.
    m_kopiaTabeli = true;
}

QList<NadchodzaceZdarzenie> NadchodzaceZdarzenia::naDni(int dni) {
    try {
        try {
            odswiezPochodne();
        } catch (const SQLite::Exception& e) {
            // Sprawdzenie zapisałoby nowy komplet: ten sam zapis idzie do kopii w pamięci.
            if ((e.getErrorCode() & 0xff) != SQLITE_READONLY || m_kopiaTabeli) {
                throw;
            }
            utworzKopieTabeli();
            odswiezPochodne();
        }
        // Wyprzedzenie tylko w pamięci; plik ustawień zostaje, jaki był.
        m_ustawienia.dni = QString::number(dni);
        const QDateTime teraz = m_zegar.teraz();
        QList<NadchodzaceZdarzenie> wynik;
        // The query uses the lead just set in m_ustawienia, so dni bounds the window of rows
        // returned.
        for (const WierszPrzypomnienia& w : wierszePrzypomnien(m_zapytanie, m_zapytanieListy, m_ustawienia)) {
            // Computed separately because the line holds the date and years only as formatted
            // text, while the JSON needs the raw values.
            const WystapieniePrzypomnienia wystapienie = wystapieniePrzypomnienia(w, teraz);
            LiniaPrzypomnienia linia = liniaPrzypomnienia(w, teraz);
            // Copied before linia is moved into the new element.
            QString godzina = linia.godzina;
            wynik.append(
                {std::move(linia), wystapienie.data, w.dni, w.rodzaj, w.opis, std::move(godzina), wystapienie.lata});
        }
        return wynik;
    } catch (const SQLite::Exception& e) {
        // bladBazy is [[noreturn]], so no return value is needed after it.
        bladBazy(e);
    }
}

int NadchodzaceZdarzenia::eksportujKalendarz(const QString& plik) {
    try {
        return EksportKalendarza(m_dniZUstawien, m_zegar.teraz()).zapisz(m_zdarzenia, plik);
    } catch (const SQLite::Exception& e) {
        bladBazy(e);
    }
}

void NadchodzaceZdarzenia::bladBazy(const SQLite::Exception& e) const {
    const QString plik = m_baza.plik();
    const int kod = e.getErrorCode() & 0xff;
    // Primary codes only: any BUSY or LOCKED variant gets the retry message, and everything else
    // gets the generic one.
    if (kod == SQLITE_BUSY || kod == SQLITE_LOCKED) {
        throw Blad(
            QStringLiteral("Baza danych „%1” jest zajęta przez trwający zapis. Spróbuj ponownie za chwilę.").arg(plik));
    }
    throw Blad(QStringLiteral("Nie można odczytać bazy danych „%1” (%2).").arg(plik, BledySqlite::opis(e)));
}

QJsonObject NadchodzaceZdarzenie::json() const {
    // A missing hour and unknown years become JSON null rather than an empty string or zero.
    return {
        {QStringLiteral("data"), data.toString(Qt::ISODate)},
        {QStringLiteral("dni"), dni},
        {QStringLiteral("rodzaj"), kluczRodzaju(rodzaj)},
        {QStringLiteral("etykieta"), linia.rodzaj},
        {QStringLiteral("opis"), opis},
        {QStringLiteral("godzina"), godzina.isEmpty() ? QJsonValue() : QJsonValue(godzina)},
        {QStringLiteral("lata"), lata ? QJsonValue(*lata) : QJsonValue()},
    };
}
