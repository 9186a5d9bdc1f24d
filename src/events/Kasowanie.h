#pragma once

class Zapytanie;

// Usuwa wszystkie wpisy użytkownika (z powtórzeniami cyklicznymi); święta, dni ważne
// i niedziele handlowe zostają.
void usunWpisyUzytkownika(Zapytanie& baza);
