#pragma once

#include "events/Magazyn.h"

#include <QCoreApplication>
#include <QEventLoop>

// Działanie okna i wszystko, co zleciło w tle (z ogłoszeniami zmian), aż wynik jest w oknie. Pętla obraca się
// w tym czasie jak zwykle, więc miernik przestojów widzi każdy jej przestój.
template <class F> auto doKonca(Magazyn& m, F dzialanie) {
    return [&m, dzialanie]() mutable {
        dzialanie();
        do {
            QCoreApplication::processEvents();
            if (m.pracownik.wToku() > 0) {
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            }
        } while (m.pracownik.wToku() > 0);
    };
}
