#pragma once

#include "core/TekstPliku.h"

#include <QStringList>

// Plik listy (".dan"): jeden wpis w wierszu. Pamięta kodowanie, w jakim go przeczytano.
class PlikListy {
public:
    static PlikListy wczytaj(const QString& sciezka);
    static PlikListy zTekstu(const TekstPliku& tekst);

    // Każdy wpis zakończony CR LF, w kodowaniu odczytu, atomowo.
    void zapisz(const QString& sciezka) const;
    QByteArray bajty() const;

    QStringList wpisy;
    Kodowanie kodowanie = Kodowanie::Utf8;
};
