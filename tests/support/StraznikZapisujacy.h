#pragma once

#include "gui/Straznik.h"

#include <QStringList>
#include <exception>

// Strażnik akcji bez okienka: treść błędu trafia na listę, którą test porównuje.
inline Straznik straznikZapisujacy(QStringList& bledy) {
    return [&bledy](const std::function<void()>& akcja) {
        try {
            akcja();
        } catch (const std::exception& e) {
            bledy.append(QString::fromUtf8(e.what()));
        }
    };
}
