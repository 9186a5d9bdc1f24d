#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Odmowa błędnych opcji: wspólna dla poleceń bez okna i startu z oknem (plik wykonywalny i moduł okien).
namespace BledneOpcje {

inline constexpr int KOD = 2;

// "Nieznana opcja „…”."
QString nieznana(const QString& opcja);
// Start z oknem, gdy Qt zabrało już swoje opcje: komunikat o pozostałej opcji z myślnikiem albo nic.
// Nazwa pliku po "--importuj" może zaczynać się myślnikiem.
std::optional<QString> nieznanaOpcjaOkna(const QStringList& argumenty);
// Komunikat i wskazówka o pomocy na standardowe wyjście błędów; zwraca kod wyjścia 2.
int odrzuc(const QString& komunikat);

} // namespace BledneOpcje
