#pragma once

#include "events/Magazyn.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

// Czeka, aż skończy się praca w tle zlecona przez okna, razem z pracą zleconą przez ogłoszenia zmian,
// które ta praca wywołała. false: po czasie wciąż coś trwa.
inline bool czekajNaPrace(Magazyn& magazyn, int ms = 20000) {
    QElapsedTimer czas;
    czas.start();
    for (;;) {
        // Ogłoszenia zmian czekają w kolejce pętli i mogą zlecić następne prace.
        QCoreApplication::processEvents();
        if (magazyn.pracownik.wToku() == 0) {
            return true;
        }
        if (czas.elapsed() > ms) {
            return false;
        }
        QTest::qWait(5);
    }
}
