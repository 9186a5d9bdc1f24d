#pragma once

class Autostart;
class Pulpit;
class Wiadomosci;
class WyborPliku;
class Zegar;
struct Magazyn;

// Wspólne obiekty programu, zbudowane raz w main() i podawane oknom przez referencję.
struct Kontekst {
    Magazyn& magazyn; // foldery, ustawienia, baza
    const Zegar& zegar;
    Wiadomosci& wiadomosci;
    WyborPliku& wyborPliku;
    Pulpit& pulpit;
    Autostart& autostart;
};
