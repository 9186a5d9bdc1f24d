/*
 * Records two startup moments with steady_clock: the paint time when namalowane arrives, and the
 * idle time once both startZakonczony and startDokonczony have happened.
 */
#include "shell/ZnacznikiStartu.h"

#include "db/PracownikBazy.h"
#include "shell/StartProgramu.h"

#include <QAbstractEventDispatcher>
#include <chrono>
#include <memory>

namespace {

qint64 teraz() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

ZnacznikiStartu::ZnacznikiStartu(StartProgramu& start, const PracownikBazy& pracownik) : m_pracownik(pracownik) {
    connect(&start, &StartProgramu::namalowane, this, [this] { m_malowanie = teraz(); });
    connect(&start, &StartProgramu::startDokonczony, this, [this] {
        m_dokonczony = true;
        czekajNaBezczynnosc();
    });
}

void ZnacznikiStartu::startZakonczony() {
    m_kodStartuZakonczony = true;
    czekajNaBezczynnosc();
}

void ZnacznikiStartu::czekajNaBezczynnosc() {
    // Only the second of the two events passes this check, whichever of them comes last.
    if (!m_kodStartuZakonczony || !m_dokonczony) {
        return;
    }
    auto* dyspozytor = QAbstractEventDispatcher::instance();
    // The connection is kept in a shared_ptr captured by the lambda so the handler can disconnect
    // itself after recording once; loop turns are skipped while the database worker still has work
    // in progress.
    auto polaczenie = std::make_shared<QMetaObject::Connection>();
    *polaczenie = connect(dyspozytor, &QAbstractEventDispatcher::aboutToBlock, this, [this, polaczenie] {
        if (m_pracownik.wToku() > 0) {
            return;
        }
        m_bezczynnosc = teraz();
        disconnect(*polaczenie);
    });
}
