#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

struct Magazyn;
struct Sciezki;

// Kopia zapasowa pięciu plików użytkownika w jednym archiwum ZIP ".prz".
namespace KopiaZapasowa {

// Pliki folderu danych w kolejności wpisów archiwum.
const QStringList& pliki();

// "Notulnik Kopia Zapasowa dd.MM.yyyy"
QString proponowanaNazwa(const QDate& dzis);
// Do wybranej nazwy dopisujemy ".prz", chyba że już się tak kończy (bez względu na wielkość liter).
QString celEksportu(const QString& wybrana);

// Zapisuje archiwum pod celem: najpierw plik tymczasowy w tym samym folderze, potem zmiana nazwy,
// więc błąd nie zostawia połowy archiwum ani nie niszczy wcześniejszego. Rzuca Blad.
void eksportuj(const Sciezki& sciezki, const QString& cel);

// Archiwum dłuższe albo większe po rozpakowaniu uznajemy za wrogie (bomba ZIP).
struct Granice {
    qint64 wpisy = 64;
    qint64 bajty = qint64(1) << 30;
    // Ustawienia i listy mają kilka kilobajtów; większy plik tylko by zatrzymał start programu.
    qint64 plikTekstowy = qint64(4) << 20;
    // Sprawdzenie bazy z archiwum (integrity_check) na bazie programu trwa ułamek sekundy; dłuższe przerywamy.
    qint64 sprawdzenieBazyMs = 15000;
};

// Rozpakowuje archiwum do folderu tymczasowego w folderze danych, sprawdza każdy wpis i dopiero
// potem podmienia pliki, które archiwum zawiera. Rzuca Blad; wtedy folder danych jest bez zmian.
// Połączenie z bazą zostaje zamknięte i otworzy się samo już na zaimportowanym pliku.
// Zwraca zdanie o wierszach bazy pominiętych przy imporcie (błędna data) albo pusty tekst.
QString importuj(Magazyn& magazyn, const QString& archiwum, const Granice& granice = {});

} // namespace KopiaZapasowa
