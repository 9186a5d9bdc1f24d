#pragma once

class Zapytanie;

// Porządki w tabeli lumo przy każdym starcie, w tej kolejności: numerowanie
// duplikatów, indeks unikalności, stała Wigilia jako święto, tożsamość wpisów użytkownika
// (db/Tozsamosc). Błąd indeksu zgłasza po wykonaniu kroku czwartego; następny start spróbuje znowu.
void konserwacjaStartowa(Zapytanie& baza);

// Usuwa jednorazowe przypomnienia, których dzień już minął (data lokalna), z nagrobkami ich UID-ów.
void usun_przyp_klik(Zapytanie& baza);
