#pragma once

#include <QLoggingCategory>
#include <QString>
#include <exception>
#include <utility>

// Dziennik programu: jedna kategoria na dziedzinę, "notulnik.<dziedzina>". Ostrzeżenia idą tam, gdzie Qt
// pisze domyślnie (standardowe wyjście błędów, w sesji pulpitu dziennik systemu); zdania do szukania
// błędów włącza QT_LOGGING_RULES="notulnik.*.debug=true". Do dziennika nie trafiają hasła ani klucze.
Q_DECLARE_LOGGING_CATEGORY(logRdzenia)
Q_DECLARE_LOGGING_CATEGORY(logBazy)
Q_DECLARE_LOGGING_CATEGORY(logUstawien)
Q_DECLARE_LOGGING_CATEGORY(logZdarzen)
Q_DECLARE_LOGGING_CATEGORY(logKalendarza)
Q_DECLARE_LOGGING_CATEGORY(logListy)
Q_DECLARE_LOGGING_CATEGORY(logKopii)
Q_DECLARE_LOGGING_CATEGORY(logWymiany)
Q_DECLARE_LOGGING_CATEGORY(logSynchronizacji)
Q_DECLARE_LOGGING_CATEGORY(logPrzypomnien)
Q_DECLARE_LOGGING_CATEGORY(logAktualizacji)
Q_DECLARE_LOGGING_CATEGORY(logOkien)
Q_DECLARE_LOGGING_CATEGORY(logPowloki)

// Funkcja kategorii, jak ją przyjmują qCDebug i qCWarning.
using KategoriaDziennika = const QLoggingCategory& (*)();

// Tekst wyjątku dla użytkownika i dziennika: Blad niesie polski tekst, reszta swoje what().
QString tekstWyjatku(std::exception_ptr wyjatek);

// Niepowodzenie działania na pliku jako ostrzeżenie: co, na którym pliku i tekst błędu.
void zapiszNiepowodzenie(KategoriaDziennika kategoria, const char* dzialanie, const QString& plik,
                         std::exception_ptr wyjatek);

// Działanie na pliku (eksport, import, kopia) z zapisem w dzienniku: początek jako zdanie do szukania błędów,
// niepowodzenie jako ostrzeżenie z nazwą pliku. Wyjątek leci dalej, do tego, kto pokazuje go człowiekowi.
template <class F>
decltype(auto) dzialanieNaPliku(KategoriaDziennika kategoria, const char* dzialanie, const QString& plik, F&& praca) {
    qCDebug(kategoria).noquote() << dzialanie << plik;
    try {
        return std::forward<F>(praca)();
    } catch (...) {
        zapiszNiepowodzenie(kategoria, dzialanie, plik, std::current_exception());
        throw;
    }
}

// Kategoria dziedziny pliku źródłowego z jego ścieżki ("…/src/backup/okna/StronaKopia.cpp" → notulnik.backup),
// żeby błąd złapany we wspólnym strażniku trafił do dziennika dziedziny, w której powstała akcja.
const QLoggingCategory& logDziedzinyPliku(const char* sciezka);
