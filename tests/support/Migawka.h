#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>

// Wszystkie pliki folderu (z podfolderami i ukrytymi) z treścią: porównanie dwóch migawek
// pokazuje każdy zmieniony, dodany albo pozostawiony plik.
inline QMap<QString, QByteArray> migawka(const QString& folder) {
    QMap<QString, QByteArray> wynik;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString sciezka = it.next();
        QFile plik(sciezka);
        const QString nazwa = QDir(folder).relativeFilePath(sciezka);
        wynik.insert(nazwa, it.fileInfo().isDir()            ? QByteArray("<folder>")
                            : plik.open(QIODevice::ReadOnly) ? plik.readAll()
                                                             : QByteArray("<nieczytelny>"));
    }
    return wynik;
}
