#pragma once

#include "gui/Straznik.h"
#include "settings/Ustawienia.h"

#include <QCheckBox>
#include <functional>

// Pole wyboru związane z przełącznikiem ustawień: pokazuje pole bez zapisu, a każda zmiana
// przez użytkownika zapisuje "Tak"/"Nie" od razu. Nieudany zapis cofa pole do stanu z pliku.
class PrzelacznikUstawienia : public QCheckBox {
    Q_OBJECT
public:
    // zapis: własny sposób zapisu (np. razem z wpisem autostartu); domyślnie Ustawienia::ustaw.
    using Zapis = std::function<void(bool)>;

    PrzelacznikUstawienia(const QString& podpis, Ustawienia& ustawienia, bool Ustawienia::*pole, Straznik straznik,
                          Zapis zapis = {}, QWidget* rodzic = nullptr);

    // Stan pola z ustawień, bez zapisu (np. po zmianie z innego miejsca).
    void odswiez();

private:
    void zmiana(bool zaznaczone);

    Ustawienia& m_ustawienia;
    bool Ustawienia::*m_pole;
    Straznik m_straznik;
    Zapis m_zapis;
};
