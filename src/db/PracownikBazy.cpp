#include "db/PracownikBazy.h"

#include "core/Dziennik.h"
#include "db/Baza.h"
#include "db/ZmianyZdarzen.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QThread>
#include <chrono>

namespace {
constexpr std::chrono::seconds BEZCZYNNOSC_POLACZENIA{2};
}

PracownikBazy::PracownikBazy(const Baza& baza) : m_baza(baza) {}

PracownikBazy::~PracownikBazy() {
    {
        std::lock_guard blokada(m_mutex);
        m_koniec = true;
        // Niezaczęte prace przepadają: to odczyty i porządki, które następny start i tak powtórzy.
        m_kolejka.clear();
    }
    m_jest.notify_all();
    if (m_watek.joinable()) {
        m_watek.join();
    }
}

void PracownikBazy::zlec(QObject* cel, PracaNaBazie praca, PoPracy poPracy) {
    Q_ASSERT(QThread::currentThread() == thread());
    ++m_wToku;
    {
        std::lock_guard blokada(m_mutex);
        m_kolejka.push_back({std::move(praca), cel, cel, std::move(poPracy), m_baza.plik()});
    }
    if (!m_watek.joinable()) {
        m_watek = std::thread([this] { petla(); });
    }
    m_jest.notify_one();
}

void PracownikBazy::petla() {
    std::unique_ptr<Baza> baza;
    for (;;) {
        Zlecenie z;
        {
            std::unique_lock blokada(m_mutex);
            const auto jestCoRobic = [this] { return m_koniec || !m_kolejka.empty(); };
            if (baza && !m_jest.wait_for(blokada, BEZCZYNNOSC_POLACZENIA, jestCoRobic)) {
                // Chwila bez pracy: połączenie (i jego pamięć podręczna) wraca do systemu, bo program zwykle
                // czeka potem długo. Seria kliknięć (miesiąc po miesiącu) korzysta z jednego połączenia.
                blokada.unlock();
                baza.reset();
                blokada.lock();
            }
            m_jest.wait(blokada, jestCoRobic);
            if (m_koniec) {
                return;
            }
            z = std::move(m_kolejka.front());
            m_kolejka.pop_front();
        }
        std::exception_ptr wyjatek;
        QElapsedTimer czas;
        czas.start();
        try {
            if (!baza || baza->plik() != z.plik) {
                baza = std::make_unique<Baza>(m_baza.zegar());
                baza->ustawPlik(z.plik);
                baza->ustawZmiany(m_baza.zmiany());
            }
            // Zapisy tej pracy ogłaszają się jako zmiany z okna, które ją zleciło.
            const ZmianyZdarzen::Zrodlo zrodlo(z.zrodlo);
            z.praca(*baza);
        } catch (...) {
            wyjatek = std::current_exception();
        }
        qCDebug(logBazy).noquote() << "Praca w tle" << (wyjatek ? "przerwana błędem po" : "skończona po")
                                   << czas.elapsed() << "ms";
        z.praca = nullptr; // uchwycone wartości giną na tym wątku, nie w pętli programu
        QMetaObject::invokeMethod(
            this, [this, z = std::move(z), wyjatek] { dokoncz(z, wyjatek); }, Qt::QueuedConnection);
    }
}

void PracownikBazy::dokoncz(const Zlecenie& z, std::exception_ptr wyjatek) {
    const auto policz = qScopeGuard([this] {
        if (--m_wToku == 0) {
            emit bezczynny();
        }
    });
    if (!z.cel) {
        return;
    }
    try {
        z.poPracy(wyjatek);
    } catch (const std::exception& blad) {
        // Dokończenia same pilnują swoich błędów; tu tylko ostatnia zapora przed pętlą zdarzeń.
        qCritical("Niezłapany błąd po pracy w tle: %s", blad.what());
    }
}

void PracownikBazy::poBezczynnosci(QObject* cel, std::function<void()> potem) {
    if (m_wToku == 0) {
        potem();
        return;
    }
    auto polaczenie = std::make_shared<QMetaObject::Connection>();
    *polaczenie = connect(this, &PracownikBazy::bezczynny, cel, [polaczenie, potem = std::move(potem)] {
        const std::function<void()> raz = potem;
        disconnect(*polaczenie);
        raz();
    });
}
