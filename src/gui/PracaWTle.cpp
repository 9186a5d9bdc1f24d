/*
 * Bridges database work on a worker to the program thread, where both errors and the follow-up run
 * through the guard.
 */
#include "gui/PracaWTle.h"

#include "db/Zapytanie.h"

std::function<void(std::exception_ptr)> bladDo(Straznik straznik) {
    return [straznik = std::move(straznik)](std::exception_ptr blad) {
        // Rethrowing inside the guard lets it report the worker's error like any exception from an
        // action.
        straznik([blad] { std::rethrow_exception(blad); });
    };
}

void zlecKrok(PracownikBazy& pracownik, QObject* cel, void (*krok)(Zapytanie&), Straznik straznik,
              std::function<void()> potem) {
    pracownik.zlec(
        cel,
        [krok](Baza& baza) {
            Zapytanie zapytanie(baza);
            krok(zapytanie);
        },
        [straznik = std::move(straznik), potem = std::move(potem)](std::exception_ptr blad) {
            if (blad) {
                bladDo(straznik)(blad);
            }
            // The follow-up runs after an error too, in a separate guard call, so a failure in one
            // does not skip the other.
            if (potem) {
                straznik(potem);
            }
        });
}
