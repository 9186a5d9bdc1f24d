#pragma once

// Wspólne dla celów libFuzzera: bajty wejścia jako QByteArray, plik w jednym folderze roboczym
// na cały przebieg i zgłoszenie złamanej umowy celu (libFuzzer zapisze wtedy wejście).
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace PomocFuzzera {

inline QByteArray bajty(const uint8_t* dane, size_t rozmiar) {
    return QByteArray(reinterpret_cast<const char*>(dane), static_cast<qsizetype>(rozmiar));
}

[[noreturn]] inline void naruszenie(const QString& opis) {
    std::fprintf(stderr, "Naruszona umowa celu: %s\n", opis.toUtf8().constData());
    std::abort();
}

// Nowy folder dla każdego wejścia kosztowałby więcej niż samo czytanie pliku.
inline const QString& folderRoboczy() {
    static const QTemporaryDir folder;
    static const QString sciezka = folder.isValid() ? folder.path() : QString();
    if (sciezka.isEmpty()) {
        naruszenie(QStringLiteral("nie można utworzyć folderu roboczego"));
    }
    return sciezka;
}

inline void zapiszPlik(const QString& sciezka, const QByteArray& tresc) {
    QFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly | QIODevice::Truncate) || plik.write(tresc) != tresc.size()) {
        naruszenie(QStringLiteral("nie można zapisać „%1”").arg(sciezka));
    }
}

// Plik o podanej nazwie w folderze roboczym z bajtami wejścia; zwraca jego ścieżkę.
inline QString plikWejscia(const QString& nazwa, const QByteArray& tresc) {
    const QString sciezka = folderRoboczy() + u'/' + nazwa;
    zapiszPlik(sciezka, tresc);
    return sciezka;
}

// Folder programu z budowania (moduły, baza startowa, bazy imienin), z ukośnikiem na końcu.
inline QString folderProgramu() {
    return QStringLiteral(NOTULNIK_FOLDER_PROGRAMU_FUZZ "/");
}

} // namespace PomocFuzzera
