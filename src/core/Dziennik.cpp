/*
 * Defines one logging category per domain, plus helpers that turn a caught exception into text and
 * log failed file operations. logDziedzinyPliku picks a source file's category from the folder
 * right after the last "src/" in its path, falling back to the core category.
 */
#include "core/Dziennik.h"

#include "core/Blad.h"

#include <string_view>

// Zdania do szukania błędów wyłączone, dopóki reguły ich nie włączą; ostrzeżenia zawsze.
Q_LOGGING_CATEGORY(logRdzenia, "notulnik.core", QtInfoMsg)
Q_LOGGING_CATEGORY(logBazy, "notulnik.db", QtInfoMsg)
Q_LOGGING_CATEGORY(logUstawien, "notulnik.settings", QtInfoMsg)
Q_LOGGING_CATEGORY(logZdarzen, "notulnik.events", QtInfoMsg)
Q_LOGGING_CATEGORY(logKalendarza, "notulnik.calendar", QtInfoMsg)
Q_LOGGING_CATEGORY(logListy, "notulnik.list", QtInfoMsg)
Q_LOGGING_CATEGORY(logKopii, "notulnik.backup", QtInfoMsg)
Q_LOGGING_CATEGORY(logWymiany, "notulnik.exchange", QtInfoMsg)
Q_LOGGING_CATEGORY(logSynchronizacji, "notulnik.sync", QtInfoMsg)
Q_LOGGING_CATEGORY(logPrzypomnien, "notulnik.reminders", QtInfoMsg)
Q_LOGGING_CATEGORY(logAktualizacji, "notulnik.update", QtInfoMsg)
Q_LOGGING_CATEGORY(logOkien, "notulnik.gui", QtInfoMsg)
Q_LOGGING_CATEGORY(logPowloki, "notulnik.shell", QtInfoMsg)

QString tekstWyjatku(std::exception_ptr wyjatek) {
    // Rethrowing lets the catch clauses sort the stored exception by type. Blad must come before
    // std::exception, which it derives from; otherwise its QString text would be skipped in favour
    // of what().
    try {
        std::rethrow_exception(wyjatek);
    } catch (const Blad& b) {
        return b.tekst();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Nieznany błąd programu.");
    }
}

// Example: "eksport" on "/d/a.ics" logs "eksport „/d/a.ics” nieudany: " followed by the exception
// text. dzialanie is read as Latin-1.
void zapiszNiepowodzenie(KategoriaDziennika kategoria, const char* dzialanie, const QString& plik,
                         std::exception_ptr wyjatek) {
    qCWarning(kategoria).noquote()
        << QStringLiteral("%1 „%2” nieudany: %3").arg(QLatin1String(dzialanie), plik, tekstWyjatku(wyjatek));
}

const QLoggingCategory& logDziedzinyPliku(const char* sciezka) {
    using Kategoria = const QLoggingCategory& (*)();
    // Pairs folder names under src with category functions, which are called only once a name
    // matches.
    static const std::pair<std::string_view, Kategoria> dziedziny[] = {{"core", logRdzenia},
                                                                       {"db", logBazy},
                                                                       {"settings", logUstawien},
                                                                       {"events", logZdarzen},
                                                                       {"calendar", logKalendarza},
                                                                       {"list", logListy},
                                                                       {"backup", logKopii},
                                                                       {"exchange", logWymiany},
                                                                       {"sync", logSynchronizacji},
                                                                       {"reminders", logPrzypomnien},
                                                                       {"update", logAktualizacji},
                                                                       {"gui", logOkien},
                                                                       {"shell", logPowloki}};
    // Ostatnie "src/" w ścieżce: folder budowania może sam leżeć pod innym "src".
    const std::string_view s(sciezka ? sciezka : "");
    const size_t src = s.rfind("src/");
    // "src/" must start the path or follow a slash, so "mysrc/" does not count. Example:
    // "/home/u/src/app/src/backup/okna/StronaKopia.cpp" → last "src/" → "backup" → logKopii. A
    // null path, a file directly in src or an unknown folder gives logRdzenia.
    if (src != std::string_view::npos && (src == 0 || s[src - 1] == '/')) {
        const std::string_view reszta = s.substr(src + 4);
        const std::string_view dziedzina = reszta.substr(0, reszta.find('/'));
        for (const auto& [nazwa, kategoria] : dziedziny) {
            if (nazwa == dziedzina) {
                return kategoria();
            }
        }
    }
    return logRdzenia();
}
