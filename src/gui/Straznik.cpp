/*
 * Logs and shows errors caught by the guard, and builds the std::function guard that windows
 * receive.
 */
#include "gui/Straznik.h"

#include <QFileInfo>

void pokazIZapiszBlad(Wiadomosci& wiadomosci, const QString& tekst, const std::source_location& miejsce) {
    const QLoggingCategory& kategoria = logDziedzinyPliku(miejsce.file_name());
    // If warnings are off for that category the log line is skipped, but the dialog still appears.
    if (kategoria.isWarningEnabled()) {
        // Kontekst komunikatu to miejsce akcji, nie ten plik: obsługa dziennika (np. journald) dostaje je osobno.
        QMessageLogger(miejsce.file_name(), static_cast<int>(miejsce.line()), miejsce.function_name(),
                       kategoria.categoryName())
                .warning()
                .noquote()
            << QStringLiteral("Błąd pokazany (%1:%2, %3): %4")
                   .arg(QFileInfo(QString::fromUtf8(miejsce.file_name())).fileName())
                   .arg(miejsce.line())
                   .arg(QString::fromUtf8(miejsce.function_name()), tekst);
    }
    wiadomosci.pokazBlad(tekst);
}

Straznik straznik(Wiadomosci& wiadomosci, const std::source_location& miejsce) {
    // Wiadomosci is captured by reference, so it must outlive every guard built here. miejsce is
    // copied, so the log names the place where straznik was called.
    return [&wiadomosci, miejsce](const std::function<void()>& akcja) { strzez(wiadomosci, akcja, miejsce); };
}
