/*
 * Finds unknown command-line options and reports them on standard error with a --help hint,
 * returning KOD.
 */
#include "shell/BledneOpcje.h"

#include <cstdio>

namespace BledneOpcje {

QString nieznana(const QString& opcja) {
    return QStringLiteral("Nieznana opcja „%1”.").arg(opcja);
}

std::optional<QString> nieznanaOpcjaOkna(const QStringList& argumenty) {
    for (qsizetype i = 0; i < argumenty.size(); ++i) {
        const QString& a = argumenty.at(i);
        // The value after --importuj is skipped, even with a leading dash; any other dash-led
        // argument is unknown.
        if (a == QStringLiteral("--importuj")) {
            ++i;
        } else if (a.startsWith(u'-')) {
            return nieznana(a);
        }
    }
    return std::nullopt;
}

int odrzuc(const QString& komunikat) {
    const QByteArray bajty = (komunikat + QStringLiteral(" Listę opcji podaje: kalendarz-notulnik --help\n")).toUtf8();
    std::fwrite(bajty.constData(), 1, static_cast<size_t>(bajty.size()), stderr);
    std::fflush(stderr);
    return KOD;
}

} // namespace BledneOpcje
