#pragma once

#include <QByteArray>
#include <QString>

// Kodowanie, w jakim plik tekstowy został przeczytany; zapis wraca w tym samym.
enum class Kodowanie { Utf8, Utf8Bom, Utf16LeBom, Utf16BeBom, Cp1250 };

struct TekstPliku {
    QString tekst;
    Kodowanie kodowanie = Kodowanie::Utf8;
};

// Znacznik kolejności bajtów wybiera kodowanie; bez niego UTF-8, gdy bajty są
// poprawnym UTF-8, w przeciwnym razie Windows-1250.
TekstPliku dekodujTekst(const QByteArray& bajty);
QByteArray kodujTekst(const QString& tekst, Kodowanie kodowanie);

// Cały plik jako tekst; rzuca Blad z nazwą pliku, gdy nie da się go przeczytać.
TekstPliku wczytajTekst(const QString& sciezka);
// Zapis atomowy: plik tymczasowy w tym samym folderze i zamiana nazwy. Tymczasowy jest bez nazwy (O_TMPFILE),
// więc zapis zabity w połowie nie zostawia nic, także obok kopii w folderze użytkownika; gdzie system plików
// tego nie zna, nazywa się ".<nazwa>.zapis-…", więc wiadomo, co jest resztką.
// Dowiązanie zostaje dowiązaniem, a pliku bez prawa zapisu nie zastępujemy. Rzuca Blad.
// naglowekBledu: początek komunikatu przed ": powód", z %1 na ścieżkę.
void zapiszAtomowo(const QString& sciezka, const QByteArray& bajty,
                   const QString& naglowekBledu = QStringLiteral("Nie można zapisać pliku „%1”"));
// Usuwa z folderu pliki tymczasowe przerwanych zapisów atomowych.
void usunResztkiZapisow(const QString& folder);
