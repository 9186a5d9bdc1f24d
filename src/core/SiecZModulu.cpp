/*
 * Resolves the network module's exported factory by name and hands the object it creates to a
 * unique_ptr.
 */
#include "core/SiecZModulu.h"

#include "core/Modul.h"

std::unique_ptr<Transfer::Siec> siecZModulu(const QString& plikModulu) {
    auto fabryka = reinterpret_cast<Transfer::FabrykaSieci>(
        Modul::funkcja(plikModulu, Transfer::FABRYKA_SIECI, QStringLiteral("sieci")));
    return std::unique_ptr<Transfer::Siec>(fabryka());
}
