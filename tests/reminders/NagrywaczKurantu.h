#pragma once

#include "reminders/okna/Kurant.h"

#include <QList>

// Zapisuje stany odtwarzania kurantu, które przychodzą z jego wątku.
struct NagrywaczKurantu {
    struct Stan {
        QString plik;
        StanKurantu stan;
        BladKurantu blad;
        float glosnosc;
    };
    QList<Stan> stany;

    explicit NagrywaczKurantu(Kurant& kurant) {
        QObject::connect(&kurant, &Kurant::stanOdtwarzania,
                         [this](const QString& plik, StanKurantu s, BladKurantu b, float g) {
                             stany.append({plik, s, b, g});
                         });
    }

    // Czy ostatni znany stan pliku kończącego się na "koncowka" jest taki.
    bool ostatni(const QString& koncowka, StanKurantu stan) const {
        return !stany.isEmpty() && stany.last().plik.endsWith(koncowka) && stany.last().stan == stan;
    }
};
