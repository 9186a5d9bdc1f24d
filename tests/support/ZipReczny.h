#pragma once

#include <QByteArray>
#include <QList>
#include <QtEndian>
#include <array>
#include <sys/stat.h>

// Archiwum ZIP składane bajt po bajcie, żeby mieć wpisy, jakich żaden porządny program nie zapisze:
// powtórzone nazwy, "..", dowiązania, zaniżone rozmiary, zła suma kontrolna.
struct WpisReczny {
    QByteArray nazwa;
    QByteArray dane;     // tak, jak leżą w archiwum (po kompresji)
    quint16 metoda = 8;  // 0 bez kompresji, 8 Deflate
    quint32 crc = 0;     // suma rozpakowanej treści
    quint32 rozmiar = 0; // zadeklarowany rozmiar po rozpakowaniu
    quint32 tryb = S_IFREG | 0644;
};

inline quint32 crc32Zip(const QByteArray& bajty) {
    static const std::array<quint32, 256> tablica = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            t[i] = c;
        }
        return t;
    }();
    quint32 c = 0xFFFFFFFFu;
    for (char z : bajty) {
        c = tablica[(c ^ quint8(z)) & 0xFF] ^ (c >> 8);
    }
    return c ^ 0xFFFFFFFFu;
}

// Wpis z prawdziwą treścią, skompresowany Deflate (strumień zlib z qCompress bez nagłówka i sumy Adler).
inline WpisReczny wpisReczny(const QByteArray& nazwa, const QByteArray& tresc, quint32 tryb = S_IFREG | 0644) {
    const QByteArray zlib = qCompress(tresc, 6);
    return {nazwa, zlib.mid(4 + 2, zlib.size() - 4 - 2 - 4), 8, crc32Zip(tresc), quint32(tresc.size()), tryb};
}

inline QByteArray zipReczny(const QList<WpisReczny>& wpisy) {
    QByteArray wynik;
    QByteArray katalog;
    auto u16 = [](QByteArray& b, quint16 v) {
        char t[2];
        qToLittleEndian(v, t);
        b.append(t, 2);
    };
    auto u32 = [](QByteArray& b, quint32 v) {
        char t[4];
        qToLittleEndian(v, t);
        b.append(t, 4);
    };
    for (const WpisReczny& w : wpisy) {
        const quint32 przesuniecie = quint32(wynik.size());
        // Wspólna część nagłówka lokalnego i wpisu katalogu: wersja, flaga UTF-8, metoda, czas, suma, rozmiary.
        QByteArray wspolne;
        u16(wspolne, 20);
        u16(wspolne, 1u << 11);
        u16(wspolne, w.metoda);
        u16(wspolne, 0);
        u16(wspolne, 0x5B1B); // 27.08.2025
        u32(wspolne, w.crc);
        u32(wspolne, quint32(w.dane.size()));
        u32(wspolne, w.rozmiar);
        u16(wspolne, quint16(w.nazwa.size()));
        u16(wspolne, 0);
        u32(wynik, 0x04034b50);
        wynik.append(wspolne).append(w.nazwa).append(w.dane);
        u32(katalog, 0x02014b50);
        u16(katalog, (3u << 8) | 20); // utworzony na Uniksie: atrybuty zewnętrzne to tryb pliku
        katalog.append(wspolne);
        u16(katalog, 0);
        u16(katalog, 0);
        u16(katalog, 0);
        u32(katalog, w.tryb << 16);
        u32(katalog, przesuniecie);
        katalog.append(w.nazwa);
    }
    const quint32 poczatekKatalogu = quint32(wynik.size());
    wynik.append(katalog);
    u32(wynik, 0x06054b50);
    u16(wynik, 0);
    u16(wynik, 0);
    u16(wynik, quint16(wpisy.size()));
    u16(wynik, quint16(wpisy.size()));
    u32(wynik, quint32(katalog.size()));
    u32(wynik, poczatekKatalogu);
    u16(wynik, 0);
    return wynik;
}
