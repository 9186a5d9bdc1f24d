/*
 * Helpers for tests on a real database: inserting rows into table lumo, reading query results back
 * as text, and reading or writing whole files. dodaj, kolumna and wiersze all use the running
 * Magazyn's shared zapytania object, so each call replaces the result left by the previous one.
 * wstawWiersz takes any Zapytanie.
 */
#include "SrodowiskoBazy.h"

#include <QFile>

// The date is expected as yyyy-MM-dd. For 2024-03-07 the row gets rok "2024", miesiac "03" and
// dzien "07", kept as text with leading zeros, and przyp is always 'tak'.
qint64 SrodowiskoBazy::dodaj(const QString& opis, const QString& data, const QString& rodzaj, const QVariant& usun,
                             const QVariant& zrodlo) {
    magazyn.zapytania.wykonaj(
        QStringLiteral("INSERT INTO lumo (opis, data, rodzaj, rok, miesiac, dzien, przyp, usun, zapas2) "
                       "VALUES (:opis, :data, :rodzaj, :rok, :miesiac, :dzien, 'tak', :usun, :zapas2)"),
        {{QStringLiteral("opis"), opis},
         {QStringLiteral("data"), data},
         {QStringLiteral("rodzaj"), rodzaj},
         {QStringLiteral("rok"), data.left(4)},
         {QStringLiteral("miesiac"), data.mid(5, 2)},
         {QStringLiteral("dzien"), data.mid(8, 2)},
         {QStringLiteral("usun"), usun},
         {QStringLiteral("zapas2"), zrodlo}});
    return magazyn.zapytania.ostatnieId();
}

QStringList SrodowiskoBazy::kolumna(const QString& sql) {
    magazyn.zapytania.otworz(sql);
    QStringList wynik;
    // Rows are read by index after otworz, so an empty result gives an empty list.
    for (int i = 0; i < magazyn.zapytania.liczbaWierszy(); ++i) {
        wynik.append(magazyn.zapytania.wartosc(i, 0).toString());
    }
    return wynik;
}

QStringList SrodowiskoBazy::wierszeTekstem(const QString& sql) {
    QStringList wynik;
    for (const QStringList& w : wiersze(sql)) {
        wynik.append(w.join(u'|'));
    }
    return wynik;
}

QList<QStringList> SrodowiskoBazy::wiersze(const QString& sql) {
    magazyn.zapytania.otworz(sql);
    QList<QStringList> wynik;
    for (int i = 0; i < magazyn.zapytania.liczbaWierszy(); ++i) {
        QStringList pola;
        for (const QVariant& v : magazyn.zapytania.wiersz(i)) {
            // Null is mapped to the literal text NULL, so it can be told apart from an empty
            // string when rows are compared.
            pola.append(v.isNull() ? QStringLiteral("NULL") : v.toString());
        }
        wynik.append(pola);
    }
    return wynik;
}

// An empty rok goes through toInt. A date 0999-01-02 therefore gives rok "999", while dodaj would
// keep "0999".
qint64 wstawWiersz(Zapytanie& baza, Zdarzenie z) {
    const auto albo = [](const QString& wartosc, const QString& zastepcza) {
        return wartosc.isEmpty() ? zastepcza : wartosc;
    };
    // An empty data_dodania is stored as SQL NULL, and so is a missing idZrodla in zapas2. godzina
    // is written to zapas1.
    baza.wykonaj(QStringLiteral("INSERT INTO lumo (opis, opis2, data, rodzaj, rodzaj2, rok, miesiac, dzien, przyp, "
                                "usun, data_dodania, zapas1, zapas2) VALUES (:opis, :opis2, :data, :rodzaj, :rodzaj2, "
                                ":rok, :mc, :dz, :przyp, :usun, :dodano, :godz, :zrodlo)"),
                 {{QStringLiteral("opis"), z.opis},
                  {QStringLiteral("opis2"), z.opis2},
                  {QStringLiteral("data"), z.data},
                  {QStringLiteral("rodzaj"), z.rodzaj},
                  {QStringLiteral("rodzaj2"), z.rodzaj2},
                  {QStringLiteral("rok"), albo(z.rok, QString::number(z.data.left(4).toInt()))},
                  {QStringLiteral("mc"), albo(z.miesiac, z.data.mid(5, 2))},
                  {QStringLiteral("dz"), albo(z.dzien, z.data.mid(8, 2))},
                  {QStringLiteral("przyp"), albo(z.przyp, QStringLiteral("tak"))},
                  {QStringLiteral("usun"), z.usun},
                  {QStringLiteral("dodano"), z.data_dodania.isEmpty() ? QVariant() : QVariant(z.data_dodania)},
                  {QStringLiteral("godz"), z.godzina},
                  {QStringLiteral("zrodlo"), z.idZrodla ? QVariant(*z.idZrodla) : QVariant()}});
    return baza.ostatnieId();
}

// Returns an empty array both for a file that cannot be opened and for an empty file.
QByteArray czytajPlik(const QString& sciezka) {
    QFile plik(sciezka);
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
}

void zapiszPlik(const QString& sciezka, const QByteArray& bajty) {
    QFile plik(sciezka);
    // A short write counts as a failure, just like a failed open. The exception carries the path.
    if (!plik.open(QIODevice::WriteOnly) || plik.write(bajty) != bajty.size()) {
        throw std::runtime_error("nie można zapisać pliku testu: " + sciezka.toStdString());
    }
}
