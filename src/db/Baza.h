#pragma once

#include <QString>
#include <SQLiteCpp/Database.h>
#include <functional>
#include <memory>

class Zegar;
class ZmianyZdarzen;
struct sqlite3;

// Połączenie z bazą zdarzeń. Otwiera się przy pierwszej instrukcji i samo otwiera
// ponownie po zamknięciu (zamyka je kopia zapasowa przed podmianą pliku).
class Baza {
public:
    explicit Baza(const Zegar& zegar);
    ~Baza();

    // Odczyt: połączenie bez prawa zapisu do pliku (tabele tymczasowe wolno) i z krótszym czekaniem
    // na cudzy zapis, dla podglądu z wiersza poleceń obok działającego programu.
    enum class Tryb { Zapis, Odczyt };

    // Wskazuje plik bazy; poprzednie połączenie zostaje zamknięte.
    void ustawPlik(const QString& sciezka, Tryb tryb = Tryb::Zapis);
    const QString& plik() const { return m_plik; }
    const Zegar& zegar() const { return m_zegar; }
    // Dokąd brama zdarzeń zgłasza zatwierdzone zapisy (brak: wiersz poleceń, który nic nie ogłasza).
    void ustawZmiany(ZmianyZdarzen* zmiany) { m_zmiany = zmiany; }
    ZmianyZdarzen* zmiany() const { return m_zmiany; }

    SQLite::Database& polaczenie();
    bool otwarta() const { return m_polaczenie != nullptr; }
    void zamknij();
    // Oddaje systemowi pamięć podręczną stron po pracy czytającej całą tabelę (start, sprawdzenie
    // w zasobniku): program czeka potem godzinami, a następny odczyt i tak idzie z pamięci systemu.
    void oddajPamiec();

    // Pierwszy odczyt całej tabeli przy pustej pamięci podręcznej stron (miesiąc na starcie, po oddaniu
    // pamięci) idzie przez plik odwzorowany w pamięci: bez kopiowania każdej strony do świeżo
    // przydzielonej pamięci jest dwa razy szybszy. Następne odczyty idą zwykłą drogą i grzeją pamięć
    // podręczną, z której kolejne miesiące czytają się szybciej niż z odwzorowania. Odwzorowanie znika
    // razem z obiektem, więc nie zostaje w pamięci procesu; instrukcje czytające muszą zginąć wcześniej.
    class Odwzorowanie {
    public:
        explicit Odwzorowanie(Baza& baza);
        ~Odwzorowanie();
        Odwzorowanie(const Odwzorowanie&) = delete;
        Odwzorowanie& operator=(const Odwzorowanie&) = delete;

    private:
        void odwzoruj(sqlite3* polaczenie);

        sqlite3* m_uchwyt = nullptr;
    };

    // Generatory wierszy pochodnych, wiersz z tożsamością: wszystko razem albo wcale. Wewnątrz innej
    // transakcji to punkt zapisu.
    void transakcja(const std::function<void()>& praca);

private:
    const Zegar& m_zegar;
    QString m_plik;
    Tryb m_tryb = Tryb::Zapis;
    std::unique_ptr<SQLite::Database> m_polaczenie;
    bool m_pustaPamiec = true;
    ZmianyZdarzen* m_zmiany = nullptr;
};
