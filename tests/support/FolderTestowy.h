#pragma once

#include "core/Sciezki.h"

#include <QDateTime>
#include <QStringList>
#include <QTemporaryDir>

// Prawdziwy folder programu (skopiowany z drzewa budowania, z modułami) i jeszcze nieistniejący
// folder danych, oba w katalogu tymczasowym usuwanym po teście.
class FolderTestowy {
public:
    // pliki: które pliki folderu programu skopiować (domyślnie wszystkie pliki użytkownika i zapytania).
    explicit FolderTestowy(const QStringList& pliki = domyslnePliki());

    static QStringList domyslnePliki();
    static QString folderProgramuZBudowy();
    // Dowiązuje moduły z budowy (podfolder "moduly") i bibliotekę logiki do folderu programu, jak po instalacji.
    static void dolaczModuly(const QString& folderProgramu);

    const Sciezki& sciezki() const { return m_sciezki; }
    QString sciezka(const QString& nazwa) const { return m_katalog.filePath(nazwa); }

private:
    QTemporaryDir m_katalog;
    Sciezki m_sciezki;
};

// Chwila czasu lokalnego z tekstu "yyyy-MM-dd HH:mm:ss".
QDateTime chwila(const QString& tekst);
