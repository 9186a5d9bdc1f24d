#pragma once

#include <QString>
#include <functional>

// Odtwarzacz kurantu z modułu "kurant" (jedyne miejsce z Qt Multimedia). Program zna tylko ten nagłówek,
// więc start nie ładuje bibliotek dźwięku, a stany odtwarzania są tu własnymi, prostymi wartościami.

// Stan pliku w odtwarzaczu.
enum class StanKurantu {
    BrakPliku,  // nic nie załadowane
    Ladowanie,  // plik się otwiera
    Zaladowany, // gotowy do grania
    Gra,        // trwa odtwarzanie (także buforowanie)
    Koniec,     // zagrany do końca
    Zepsuty,    // pliku nie da się odtworzyć
};

// Błąd odtwarzania; BrakModulu, gdy modułu nie udało się załadować (wtedy kurant milczy).
enum class BladKurantu { Brak, Plik, Format, Dostep, Inny, BrakModulu };

// Tworzony, używany i usuwany w jednym wątku (wątku kurantu).
class OdtwarzaczKurantu {
public:
    // Wołane w wątku odtwarzacza przy każdej zmianie stanu albo błędzie.
    using Zgloszenie = std::function<void(const QString& plik, StanKurantu stan, BladKurantu blad, float glosnosc)>;

    virtual ~OdtwarzaczKurantu() = default;
    // Przerywa poprzedni kurant i gra plik na pełnej głośności własnego wyjścia.
    virtual void graj(const QString& plik) = 0;
};

// Funkcja fabryki w module: extern "C" OdtwarzaczKurantu* notulnik_nowy_odtwarzacz(Zgloszenie).
using FabrykaOdtwarzacza = OdtwarzaczKurantu* (*)(OdtwarzaczKurantu::Zgloszenie);
inline constexpr char FABRYKA_ODTWARZACZA[] = "notulnik_nowy_odtwarzacz";
inline constexpr char MODUL_KURANTU[] = "kurant";
