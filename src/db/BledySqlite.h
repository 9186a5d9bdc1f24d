#pragma once

#include <QString>
#include <optional>

namespace SQLite {
class Exception;
}

// Błędy SQLite po polsku, w jednym miejscu dla każdego komunikatu, który pokazuje błąd bazy:
// angielski tekst SQLite zostaje tylko przy błędach bez polskiego opisu (np. błąd w zapytaniu).
namespace BledySqlite {

// Powód małą literą, bez kropki, do wstawienia w zdanie; kod może być rozszerzony.
QString opis(int kod, const QString& tekstSqlite);
QString opis(const SQLite::Exception& e);

// Pełne zdanie, gdy pod ścieżką bazy nie ma pliku do otwarcia: brak, folder, dowiązanie donikąd
// (także pętla dowiązań). Zwykły plik albo dowiązanie do pliku: nic.
std::optional<QString> brakPlikuBazy(const QString& sciezka);

} // namespace BledySqlite
