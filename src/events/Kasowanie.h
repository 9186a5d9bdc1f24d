#pragma once

class Zapytanie;

// Usuwa wszystkie wpisy użytkownika (z powtórzeniami cyklicznymi); święta, dni ważne
// i niedziele handlowe zostają. Każdy wpis zostawia nagrobek swojego UID-u.
void usunWpisyUzytkownika(Zapytanie& baza);
