/*
 * Builds a large benchmark database by copying the program's starting database and appending
 * generated rows to table lumo, all inside one transaction. A seeded QRandomGenerator makes every
 * run produce the same rows. Plain events take their kind in rotation, and each recurring source
 * is followed by twelve repeat rows marked "gen" whose zapas2 holds the source's rowid.
 * DuzaBazaWPliku runs the generator into a temporary file, and zapytanieListyPoDniach adds an
 * ordering to the text of lista.sql.
 */
#include "GeneratorBazy.h"

#include "core/TekstPliku.h"

#include <QDate>
#include <QFile>
#include <QRandomGenerator>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <array>
#include <stdexcept>

namespace {

// Zero-pads to two digits: 7 gives "07" and 12 gives "12". This is the text form written to the
// miesiac and dzien columns.
QString dwieCyfry(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

void generujDuzaBaze(const QString& bazaStartowa, const QString& plikDocelowy, RozmiarBazy rozmiar) {
    // QFile::copy does not overwrite, so a leftover target would make the copy fail and throw.
    QFile::remove(plikDocelowy);
    if (!QFile::copy(bazaStartowa, plikDocelowy)) {
        throw std::runtime_error("nie można skopiować bazy startowej");
    }
    // Gives the owner read and write on the copy so that the OPEN_READWRITE below can write to it.
    QFile::setPermissions(plikDocelowy, QFile::ReadOwner | QFile::WriteOwner);
    SQLite::Database db(plikDocelowy.toStdString(), SQLite::OPEN_READWRITE);
    // If commit is never reached, for example because an insert throws, SQLiteCpp rolls the
    // transaction back when it is destroyed.
    SQLite::Transaction transakcja(db);
    SQLite::Statement wstaw(db, "INSERT INTO lumo (opis, opis2, data, rodzaj, rok, miesiac, dzien, przyp, usun, "
                                "data_dodania, zapas1, zapas2) VALUES (?,?,?,?,?,?,?,?,?,?,?,?)");
    // A fixed seed gives the same sequence on every run, so separate measurements work on
    // identical data.
    QRandomGenerator los(20261215);
    const std::array<const char*, 4> rodzaje = {"Urodziny", "Imieniny", "Rocznice", "Przypomnienie"};
    const std::array<const char*, 4> cykle = {"n01", "n02", "n03", "n06"};

    auto dodaj = [&](const QString& opis, const QDate& data, const QString& rodzaj, const QString& usun,
                     const QString& godzina, qint64 zrodlo) {
        // clearBindings is needed because columns 2 and 12 are only bound sometimes. Without it
        // they would keep the previous row's value instead of going back to NULL.
        wstaw.reset();
        wstaw.clearBindings();
        // Imieniny rows store rok "2025", while their data year is moved to 1604 below. Every
        // other kind takes the year of its date.
        const QString rok =
            rodzaj == QStringLiteral("Imieniny") ? QStringLiteral("2025") : QString::number(data.year());
        wstaw.bind(1, opis.toStdString());
        if (los.bounded(4) == 0) {
            wstaw.bind(2, "Uwagi do wpisu: kupić kwiaty, zadzwonić wcześniej.");
        }
        wstaw.bind(3, data.toString(Qt::ISODate).toStdString());
        wstaw.bind(4, rodzaj.toStdString());
        wstaw.bind(5, rok.toStdString());
        wstaw.bind(6, dwieCyfry(data.month()).toStdString());
        wstaw.bind(7, dwieCyfry(data.day()).toStdString());
        wstaw.bind(8, "tak");
        wstaw.bind(9, usun.toStdString());
        wstaw.bind(10, "2025-01-01 12:00:00");
        wstaw.bind(11, godzina.toStdString());
        if (zrodlo > 0) {
            wstaw.bind(12, static_cast<int64_t>(zrodlo));
        }
        wstaw.exec();
        return db.getLastInsertRowid();
    };

    const int zwykle = rozmiar.zdarzenia - rozmiar.cykliczne;
    for (int i = 0; i < zwykle; ++i) {
        const QString rodzaj = QString::fromLatin1(rodzaje[i % rodzaje.size()]);
        // bounded(86) gives 0..85, so the year falls in 1940..2025. Adding a random offset below
        // daysInMonth keeps the day inside the chosen month.
        QDate data(1940 + los.bounded(86), 1 + los.bounded(12), 1);
        data = data.addDays(los.bounded(data.daysInMonth()));
        if (rodzaj == QStringLiteral("Imieniny")) {
            // 1604 is a leap year, so a 29 February date stays valid after the move.
            data = QDate(1604, data.month(), data.day());
        }
        // For reminders, i=3 gives 3%3=0 and so "tak", while i=7 gives "nie". Other kinds bind an
        // empty text, not NULL.
        const QString usun = rodzaj == QStringLiteral("Przypomnienie")
                                 ? (i % 3 ? QStringLiteral("nie") : QStringLiteral("tak"))
                                 : QString();
        dodaj(QStringLiteral("Zdarzenie %1").arg(i), data, rodzaj, usun, QString(), 0);
    }
    // Źródła cykliczne i po 12 wygenerowanych powtórzeń każdego.
    for (int i = 0; i < rozmiar.cykliczne; ++i) {
        // Capping the day at 28 makes every month valid for the start date.
        const QDate poczatek = QDate(2025, 1 + los.bounded(12), 1 + los.bounded(28));
        const QString kod = QString::fromLatin1(cykle[i % cykle.size()]);
        // Odd i get a time such as "09:30" for i=1 or "11:30" for i=15 (8 + 15%12). Even i get
        // empty text.
        const QString godzina = i % 2 ? QStringLiteral("%1:30").arg(dwieCyfry(8 + i % 12)) : QString();
        const QString opis = QStringLiteral("Cykliczne %1").arg(i);
        const qint64 zrodlo = dodaj(opis, poczatek, QStringLiteral("Przypomnienie"), kod, godzina, 0);
        // "n06" becomes "06" and then 6 months. "n03" starting on 2025-03-10 gives repeats from
        // 2025-06-10 up to 2028-03-10.
        const int krok = kod.mid(1).toInt();
        for (int k = 1; k <= 12; ++k) {
            dodaj(opis, poczatek.addMonths(k * krok), QStringLiteral("Przypomnienie"), QStringLiteral("gen"), godzina,
                  zrodlo);
        }
    }
    transakcja.commit();
}

// The file lives in katalog, so it is deleted together with the object.
DuzaBazaWPliku::DuzaBazaWPliku(const QString& folderProgramu) {
    generujDuzaBaze(folderProgramu + QStringLiteral("baza.db"), plik);
}

QString zapytanieListyPoDniach(const QString& folderProgramu) {
    return wczytajTekst(folderProgramu + QStringLiteral("lista.sql")).tekst + QStringLiteral(" order by dni  ASC ");
}
