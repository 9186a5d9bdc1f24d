#pragma once

class Autostart;
class Ustawienia;
class Wiadomosci;

// Przełączniki okna głównego przy starcie, tak jak pola wyboru ustawiane z kodu:
// pole zmienia stan tylko z wartości początkowej (wszystkie puste, "StartUkryj" zaznaczone),
// a każda zmiana zapisuje klucz od nowa. Stąd "Tak" zapisane ponownie, "StartUkryj"
// inne niż "Tak" zapisane jako "Nie", a "RunWindows" = "Tak" odnawia wpis autostartu.
void zastosujPrzelaczniki(Ustawienia& ustawienia, Autostart& autostart, Wiadomosci& wiadomosci);
