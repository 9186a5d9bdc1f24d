#pragma once

#include <QString>

// Powody sprawdzenia przypomnień, pokazywane w tytule okna przypomnień.
namespace Powody {
inline const QString START = QStringLiteral(" - start systemu");
inline const QString ZMIANA_DNIA = QStringLiteral(" - zmiana dnia (daty)");
inline const QString GODZINY_UZYTKOWNIKA = QStringLiteral(" - godziny użytkownika");
inline const QString WZNOWIENIE = QStringLiteral(" - wznowienie systemu");
inline const QString ODLOZONE = QStringLiteral(" - przypomnij później");
// Zdarzenie z godziną, które właśnie przyszło: " - o 18:30".
inline QString oGodzinie(const QString& godzina) {
    return QStringLiteral(" - o ") + godzina;
}
inline const QString KLIKNIETO = QStringLiteral(" - kliknięto przycisk \"Sprawdź przypomnienia\"");
} // namespace Powody
