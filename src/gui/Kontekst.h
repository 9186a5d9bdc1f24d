#pragma once

class Autostart;
class Pulpit;
class Wiadomosci;
class WyborPliku;
class Zegar;
struct Magazyn;
class Ustawienia;

// Wspólne obiekty programu, zbudowane raz w main() i podawane oknom przez referencję.
struct Kontekst {
    Magazyn& magazyn; // foldery, ustawienia, baza
    const Zegar& zegar;
    Wiadomosci& wiadomosci;
    WyborPliku& wyborPliku;
    Pulpit& pulpit;
    Autostart& autostart;

    // Ustawienia z magazynu: okna dziedzin niższych niż zdarzenia nie znają magazynu.
    Ustawienia& ustawienia() const;
};
