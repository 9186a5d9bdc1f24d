#pragma once

#include "settings/PlikListy.h"

#include <QString>

// Godziny dodatkowych sprawdzeń: godzina przechodzi z listy oferowanych do wybranych
// i z powrotem; obie listy posortowane i po każdym ruchu zapisane do swoich plików.
class EdytorGodzin {
public:
    EdytorGodzin(PlikListy& wybrane, PlikListy& oferowane, QString plikWybranych, QString plikOferowanych);

    // dodajGodzine: godzina z listy oferowanych trafia do wybranych.
    void dodaj(const QString& godzina);
    // usunGodzine: wybrana godzina wraca do oferowanych; pusty tekst nic nie robi.
    void usun(const QString& godzina);

    const QStringList& wybrane() const { return m_wybrane.wpisy; }
    const QStringList& oferowane() const { return m_oferowane.wpisy; }

private:
    void przenies(PlikListy& z, PlikListy& do_, const QString& godzina);

    PlikListy& m_wybrane;
    PlikListy& m_oferowane;
    QString m_plikWybranych;
    QString m_plikOferowanych;
};
