#pragma once

#include "core/Sciezki.h"
#include "settings/PlikListy.h"

#include <QStringList>
#include <optional>

class Zegar;

// Przygotowanie folderu danych przy starcie: brakujące pliki użytkownika
// kopiowane z folderu programu, istniejące nigdy nie nadpisywane.
namespace Zaopatrzenie {

// Komunikat, gdy w folderze programu brakuje "baza.db" albo "lista.sql".
std::optional<QString> brakPlikuWymaganego(const Sciezki& sciezki);

// Komunikaty o brakujących plikach programu, bez których da się pracować dalej
// ("lista2.sql": lista pokaże widok domyślny; "icons/lupa.png": przycisk bez obrazka).
QStringList brakujacePlikiPomocnicze(const Sciezki& sciezki);

// Tworzy folder danych (z nadrzędnymi, jeśli ich brak); rzuca Blad, gdy się nie da.
void utworzFolderDanych(const Sciezki& sciezki);

// Kopiuje plik, tylko gdy folder danych go nie ma. Wynik kopii nie jest badany.
void kopiujJesliBrak(const Sciezki& sciezki, const QString& nazwa);

// Kopiuje w razie braku i wczytuje kopię z folderu danych; bez żadnej z nich pusta lista.
PlikListy zaladujListe(const Sciezki& sciezki, const QString& nazwa);

// Baza w folderze danych, która nie jest czytelną bazą z tabelą lumo, zostaje
// przeniesiona pod nazwę z datą (nigdy usunięta). Baza zajęta, zablokowana albo bez
// prawa dostępu zostaje na miejscu. Zwraca komunikat dla użytkownika.
std::optional<QString> odsunUszkodzonaBaze(const Sciezki& sciezki, const Zegar& zegar);

// Zapis zabity, zanim dotknął pliku bazy, zostawia dziennik, którego SQLite nie uznaje za gorący:
// leży do następnego zapisu, a import kopii bierze go za ślad innego programu. Usuwany pod blokadą
// wyłączną, więc nigdy dziennik trwającego zapisu.
void usunPozostalyDziennik(const Sciezki& sciezki);

// Niedostepna: zajęta, zablokowana, bez praw; nic nie mówi o stanie samego pliku.
enum class StanBazy { Dobra, Uszkodzona, Niedostepna };
struct BadanieBazy {
    StanBazy stan;
    QString powod; // tekst błędu SQLite, gdy był
};
BadanieBazy zbadajBaze(const QString& sciezka);
bool jestBazaProgramu(const QString& sciezka);

struct Wynik {
    PlikListy wybraneGodziny;   // list_godz.dan
    PlikListy oferowaneGodziny; // combo_godz.dan
    QStringList komunikaty;     // do pokazania użytkownikowi
};

// Kroki 2–5 startu: folder, obie listy godzin, ustawienia, baza.
Wynik przygotuj(const Sciezki& sciezki, const Zegar& zegar);

} // namespace Zaopatrzenie
