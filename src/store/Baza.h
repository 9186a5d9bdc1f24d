#pragma once

#include <QString>
#include <SQLiteCpp/Database.h>
#include <functional>
#include <memory>

class Zegar;

// Połączenie z bazą zdarzeń. Otwiera się przy pierwszej instrukcji i samo otwiera
// ponownie po zamknięciu (zamyka je kopia zapasowa przed podmianą pliku).
class Baza {
public:
    explicit Baza(const Zegar& zegar);
    ~Baza();

    // Wskazuje plik bazy; poprzednie połączenie zostaje zamknięte.
    void ustawPlik(const QString& sciezka);
    const QString& plik() const { return m_plik; }

    SQLite::Database& polaczenie();
    bool otwarta() const { return m_polaczenie != nullptr; }
    void zamknij();
    // Oddaje systemowi pamięć podręczną stron po pracy czytającej całą tabelę (start, sprawdzenie
    // w zasobniku): program czeka potem godzinami, a następny odczyt i tak idzie z pamięci systemu.
    void oddajPamiec();

    // Generatory wierszy pochodnych: usunięcie i wstawienia razem albo wcale.
    void transakcja(const std::function<void()>& praca);

private:
    const Zegar& m_zegar;
    QString m_plik;
    std::unique_ptr<SQLite::Database> m_polaczenie;
};
