#pragma once

#include "reminders/okna/Kurant.h"

#include <QList>

// Zapisuje stany odtwarzania kurantu, które przychodzą z jego wątku.
struct NagrywaczKurantu {
    struct Stan {
        QString plik;
        QMediaPlayer::MediaStatus stan;
        QMediaPlayer::Error blad;
        float glosnosc;
    };
    QList<Stan> stany;

    explicit NagrywaczKurantu(Kurant& kurant) {
        QObject::connect(&kurant, &Kurant::stanOdtwarzania,
                         [this](const QString& plik, QMediaPlayer::MediaStatus s, QMediaPlayer::Error b, float g) {
                             stany.append({plik, s, b, g});
                         });
    }

    // Czy ostatni znany stan pliku kończącego się na "koncowka" jest taki.
    bool ostatni(const QString& koncowka, QMediaPlayer::MediaStatus stan) const {
        return !stany.isEmpty() && stany.last().plik.endsWith(koncowka) && stany.last().stan == stan;
    }
};
