#pragma once

#include <QtGlobal>
#include <atomic>

// Postęp czytania pliku do importu: pisze go wątek pracy, okno podglądu tylko go odczytuje co chwilę.
// Okno zamknięte w trakcie ustawia przerwanie; czytający kończy wtedy wyjątkiem CzytaniePrzerwane.
struct PostepCzytania {
    struct CzytaniePrzerwane {};

    std::atomic<qint64> przeczytane{0}; // bajty pliku
    std::atomic<qint64> wszystkie{0};
    std::atomic<bool> przerwij{false};

    // Bez wyjątku, bo woła to także biblioteka C (wywołanie zwrotne); false: czas przestać.
    static bool dalej(PostepCzytania* postep, qint64 bajty) {
        if (postep == nullptr) {
            return true;
        }
        postep->przeczytane.store(bajty, std::memory_order_relaxed);
        return !postep->przerwij.load(std::memory_order_relaxed);
    }
    // To samo z wyjątkiem, dla kodu C++.
    static void doBajtu(PostepCzytania* postep, qint64 bajty) {
        if (!dalej(postep, bajty)) {
            throw CzytaniePrzerwane();
        }
    }
    static void sprawdz(PostepCzytania* postep) {
        if (postep != nullptr && postep->przerwij.load(std::memory_order_relaxed)) {
            throw CzytaniePrzerwane();
        }
    }
};
