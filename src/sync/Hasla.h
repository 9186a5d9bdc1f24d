#pragma once

#include <QString>
#include <functional>
#include <optional>

// Hasła kont w usłudze haseł pulpitu (Secret Service) przez QtKeychain w module "hasla", ładowanym przy
// pierwszym użyciu konta: start programu nie ładuje ani D-Bus sekretów, ani glib. Wyniki wracają w wątku
// wołającego, bez czekania.
namespace Hasla {

// Odmowa: usługa jest, ale nie pozwoliła (np. człowiek zamknął okno odblokowania).
enum class Blad { Brak, BrakUslugi, Odmowa };

struct Wynik {
    Blad blad = Blad::Brak;
    QString opis;                 // opis biblioteki (do dziennika), bez hasła
    std::optional<QString> haslo; // odczyt: hasło albo brak wpisu
};

class Przechowalnia {
public:
    virtual ~Przechowalnia() = default;
    virtual void zapisz(const QString& klucz, const QString& haslo, std::function<void(const Wynik&)> gotowe) = 0;
    virtual void odczytaj(const QString& klucz, std::function<void(const Wynik&)> gotowe) = 0;
    virtual void usun(const QString& klucz, std::function<void(const Wynik&)> gotowe) = 0;
};

// Funkcja modułu: extern "C" Hasla::Przechowalnia* notulnik_nowa_przechowalnia_hasel(); wołający usuwa wynik.
using Fabryka = Przechowalnia* (*)();
inline constexpr char FABRYKA[] = "notulnik_nowa_przechowalnia_hasel";
inline constexpr char MODUL[] = "hasla";

} // namespace Hasla
