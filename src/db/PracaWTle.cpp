#include "db/PracaWTle.h"

#include "core/Dziennik.h"
#include "db/Baza.h"
#include "db/Zapytanie.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace {

// Prace w tle idą po kolei, w kolejności zlecenia: zagnieżdżona (np. zegar w trakcie czekania) rusza po
// wcześniejszej, więc późniejsze przeliczenie zawsze pisze ostatnie.
class Kolejka {
public:
    quint64 zlec() { return m_wydane++; }
    void czekajNaSwojaKolej(quint64 numer) {
        std::unique_lock blokada(m_mutex);
        m_zmiana.wait(blokada, [&] { return m_obslugiwany == numer; });
    }
    void skonczone() {
        {
            std::lock_guard blokada(m_mutex);
            ++m_obslugiwany;
        }
        m_zmiana.notify_all();
    }

private:
    quint64 m_wydane = 0; // tylko wątek programu
    quint64 m_obslugiwany = 0;
    std::mutex m_mutex;
    std::condition_variable m_zmiana;
};

Kolejka kolejka;

} // namespace

void naMiejscu(Baza& baza, const PracaNaBazie& praca) {
    praca(baza);
}

void wTle(Baza& baza, const PracaNaBazie& praca) {
    if (QCoreApplication::instance() == nullptr || QThread::currentThread() != qApp->thread()) {
        naMiejscu(baza, praca);
        return;
    }
    const QString plik = baza.plik();
    const Zegar& zegar = baza.zegar();
    std::exception_ptr blad;
    std::atomic<bool> gotowe = false;
    QObject budzik; // cel zdarzenia, które budzi czekającą pętlę
    const quint64 numer = kolejka.zlec();
    std::thread watek([&] {
        kolejka.czekajNaSwojaKolej(numer);
        QElapsedTimer czas;
        czas.start();
        qCDebug(logBazy) << "Praca w tle" << numer << "start";
        try {
            Baza wlasna(zegar);
            wlasna.ustawPlik(plik);
            praca(wlasna);
        } catch (...) {
            blad = std::current_exception();
        }
        qCDebug(logBazy).noquote() << "Praca w tle" << numer << (blad ? "przerwana błędem po" : "skończona po")
                                   << czas.elapsed() << "ms";
        kolejka.skonczone();
        gotowe = true;
        QMetaObject::invokeMethod(
            &budzik, [] {}, Qt::QueuedConnection);
    });
    // Nie QEventLoop::exec: wyjście z programu kończy zagnieżdżone pętle, a praca może jeszcze czekać na
    // okienko na wątku programu (naWatkuProgramu). Pętla obraca się więc, dopóki praca nie skończy.
    while (!gotowe) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    }
    watek.join();
    if (blad) {
        std::rethrow_exception(blad);
    }
}

void wTle(Baza& baza, void (*krok)(Zapytanie&)) {
    wTle(baza, [krok](Baza& wlasna) {
        Zapytanie zapytanie(wlasna);
        krok(zapytanie);
    });
}
