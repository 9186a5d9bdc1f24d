/*
 * Collects event changes from any thread, under a mutex, into one pending ZmianaZdarzen and emits
 * it once per event-loop pass on this object's thread. Zrodlo sets a thread-local source window
 * for its scope and restores the previous one on destruction, so nested scopes stack.
 */
#include "db/ZmianyZdarzen.h"

#include "db/Baza.h"

namespace {
// Per thread, so a worker's source never tags writes made on another thread.
thread_local const QObject* zrodloWatku = nullptr;
}

ZmianyZdarzen::ZmianyZdarzen() {
    qRegisterMetaType<ZmianaZdarzen>();
}

ZmianyZdarzen::Zrodlo::Zrodlo(const QObject* okno) : m_poprzednie(zrodloWatku) {
    zrodloWatku = okno;
}

ZmianyZdarzen::Zrodlo::~Zrodlo() {
    zrodloWatku = m_poprzednie;
}

template <class F> void ZmianyZdarzen::notuj(F&& zmien) {
    bool zaplanuj = false;
    {
        std::lock_guard blokada(m_mutex);
        if (!m_zebrane.pusta() && m_zebrane.zrodlo != zrodloWatku) {
            // Zmiany z dwóch okien w jednym ogłoszeniu: żadne nie jest już "swoje".
            m_zebrane.zrodlo = nullptr;
        } else {
            m_zebrane.zrodlo = zrodloWatku;
        }
        zmien(m_zebrane);
        // Only the first note since the last announcement queues oglos: three saves in a row
        // produce one queued call.
        zaplanuj = !std::exchange(m_zaplanowane, true);
    }
    if (zaplanuj) {
        QMetaObject::invokeMethod(this, &ZmianyZdarzen::oglos, Qt::QueuedConnection);
    }
}

void ZmianyZdarzen::zapisano(qint64 id) {
    notuj([id](ZmianaZdarzen& z) {
        // A save cancels an earlier delete of the same id in this batch; usunieto below does the
        // reverse.
        z.usuniete.removeAll(id);
        if (!z.zapisane.contains(id)) {
            z.zapisane.append(id);
        }
    });
}

void ZmianyZdarzen::usunieto(qint64 id) {
    notuj([id](ZmianaZdarzen& z) {
        z.zapisane.removeAll(id);
        if (!z.usuniete.contains(id)) {
            z.usuniete.append(id);
        }
    });
}

void ZmianyZdarzen::zmienionoWiele() {
    notuj([](ZmianaZdarzen& z) { z.wiele = true; });
}

void ZmianyZdarzen::przeliczonoPochodne() {
    notuj([](ZmianaZdarzen& z) { z.pochodne = true; });
}

void ZmianyZdarzen::oglos() {
    ZmianaZdarzen zmiana;
    {
        std::lock_guard blokada(m_mutex);
        // The batch is taken out under the lock and emitted outside it; clearing m_zaplanowane
        // lets the next note schedule a new announcement.
        zmiana = std::exchange(m_zebrane, {});
        m_zaplanowane = false;
    }
    if (!zmiana.pusta()) {
        emit zmienione(zmiana);
    }
}

void zglosZmianeWielu(const Baza& baza, int zmienioneWiersze) {
    if (zmienioneWiersze > 0 && baza.zmiany() != nullptr) {
        baza.zmiany()->zmienionoWiele();
    }
}
