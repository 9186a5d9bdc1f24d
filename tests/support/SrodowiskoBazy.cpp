#include "SrodowiskoBazy.h"

#include <QFile>

qint64 SrodowiskoBazy::dodaj(const QString& opis, const QString& data, const QString& rodzaj, const QVariant& usun,
                             const QVariant& zrodlo) {
    magazyn.baza.wykonaj(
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
    return magazyn.baza.ostatnieId();
}

QStringList SrodowiskoBazy::kolumna(const QString& sql) {
    magazyn.baza.otworz(sql);
    QStringList wynik;
    for (int i = 0; i < magazyn.baza.liczbaWierszy(); ++i) {
        wynik.append(magazyn.baza.wartosc(i, 0).toString());
    }
    return wynik;
}

QList<QStringList> SrodowiskoBazy::wiersze(const QString& sql) {
    magazyn.baza.otworz(sql);
    QList<QStringList> wynik;
    for (int i = 0; i < magazyn.baza.liczbaWierszy(); ++i) {
        QStringList pola;
        for (const QVariant& v : magazyn.baza.wiersz(i)) {
            pola.append(v.isNull() ? QStringLiteral("NULL") : v.toString());
        }
        wynik.append(pola);
    }
    return wynik;
}

QByteArray czytajPlik(const QString& sciezka) {
    QFile plik(sciezka);
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
}

void zapiszPlik(const QString& sciezka, const QByteArray& bajty) {
    QFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly) || plik.write(bajty) != bajty.size()) {
        throw std::runtime_error("nie można zapisać pliku testu: " + sciezka.toStdString());
    }
}
