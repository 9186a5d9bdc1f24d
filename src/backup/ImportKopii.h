#pragma once

#include "backup/KopiaZapasowa.h"

#include <QString>
#include <QStringList>

struct Magazyn;
namespace SQLite {
class Database;
}

// Jeden import kopii zapasowej: rozpakowanie do folderu tymczasowego, sprawdzenie, podmiana.
// Każdy błąd to jeden komunikat z nazwą archiwum i powodem; folder danych zostaje wtedy bez zmian.
class ImportKopii {
public:
    ImportKopii(Magazyn& magazyn, const QString& archiwum, const KopiaZapasowa::Granice& granice);
    // Zwraca zdanie o pominiętych wierszach bazy albo pusty tekst.
    QString wykonaj();

private:
    [[noreturn]] void odrzuc(const QString& powod) const;
    // Zwraca nazwy rozpakowanych plików kopii (spośród pięciu), w kolejności archiwum.
    QStringList rozpakuj(const QString& folder) const;
    void sprawdzNazwe(const QString& nazwa, bool dowiazanie) const;
    void sprawdzBaze(const QString& sciezka) const;
    // Schemat bazy z archiwum: tylko tabele programu ze zwykłymi kolumnami i ich indeksy na kolumnach.
    void sprawdzSchemat(SQLite::Database& baza) const;
    void sprawdzTekst(const QString& sciezka, const QString& nazwa) const;
    void podmien(const QString& folder, const QStringList& nazwy) const;

    Magazyn& m_magazyn;
    QString m_archiwum;
    KopiaZapasowa::Granice m_granice;
};
