#pragma once

#include "calendar/Wielkanoc.h"
#include "db/PracownikBazy.h"
#include "gui/Straznik.h"

#include <QStringList>
#include <memory>

class Zapytanie;

// Błąd pracy w tle, już na wątku programu, pokazany przez strażnika jak błąd każdej akcji.
std::function<void(std::exception_ptr)> bladDo(Straznik straznik);

// Krok porządków na zapytaniu (np. usun_przyp_klik) w tle; `potem` po nim, także po błędzie.
void zlecKrok(PracownikBazy& pracownik, QObject* cel, void (*krok)(Zapytanie&), Straznik straznik,
              std::function<void()> potem = {});

// Komunikaty o roku spoza zakresu z pracy w tle: wątek pracy tylko je zbiera (nie czeka na okienko),
// a dokończenie na wątku programu pokazuje je, nim zrobi cokolwiek innego.
class KomunikatyRoku {
public:
    KomunikatRoku zbieraj() const {
        return [lista = m_lista](const QString& tekst) { lista->append(tekst); };
    }
    void pokaz(const KomunikatRoku& komunikat) const {
        const QStringList teksty = std::exchange(*m_lista, {});
        for (const QString& tekst : teksty) {
            if (komunikat) {
                komunikat(tekst);
            }
        }
    }

private:
    std::shared_ptr<QStringList> m_lista = std::make_shared<QStringList>();
};
