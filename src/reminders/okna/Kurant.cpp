/*
 * Plays the hourly chime on a worker thread. On the first chime whose file exists, Kurant creates
 * the thread and a Grajek object moved into it, then queues every play request to that object.
 * Grajek loads the player module on its first request. It forwards player state through its stan
 * signal, which is connected to Kurant::stanOdtwarzania and so crosses back to Kurant's thread.
 */
#include "reminders/okna/Kurant.h"

#include "reminders/CzarnyEkran.h"
#include "core/Blad.h"
#include "core/Modul.h"
#include "core/Sciezki.h"

#include <QFileInfo>
#include <QThread>
#include <memory>

namespace {

// Odtwarzacz z modułu, ładowany, tworzony i używany tylko w wątku kurantu:
// ładowanie Qt Multimedia trwa, a okno ma w tym czasie odpowiadać.
class Grajek : public QObject {
    Q_OBJECT
public:
    explicit Grajek(QString modul) : m_modul(std::move(modul)) {}

    void graj(const QString& plik) {
        // Only one load attempt is made: after a failure m_bezModulu stops every retry.
        if (m_odtwarzacz == nullptr && !m_bezModulu) {
            try {
                // The factory comes from the module as a raw function pointer. Its callback
                // re-emits each player state as the stan signal.
                auto fabryka = reinterpret_cast<FabrykaOdtwarzacza>(
                    Modul::funkcja(m_modul, FABRYKA_ODTWARZACZA, QStringLiteral("odtwarzacza kurantu")));
                m_odtwarzacz.reset(fabryka(
                    [this](const QString& p, StanKurantu s, BladKurantu b, float g) { emit stan(p, s, b, g); }));
            } catch (const Blad&) {
                // Co godzinę żadnych okienek; kolejne kuranty nie próbują ładować od nowa.
                m_bezModulu = true;
            }
        }
        if (m_odtwarzacz == nullptr) {
            // Without a player, every request reports BrakModulu with zero volume.
            emit stan(plik, StanKurantu::BrakPliku, BladKurantu::BrakModulu, 0.0f);
            return;
        }
        m_odtwarzacz->graj(plik);
    }

signals:
    void stan(const QString& plik, StanKurantu stan, BladKurantu blad, float glosnosc);

private:
    QString m_modul;
    bool m_bezModulu = false;
    std::unique_ptr<OdtwarzaczKurantu> m_odtwarzacz;
};

} // namespace

Kurant::Kurant(const Sciezki& sciezki, QObject* rodzic) : QObject(rodzic), m_sciezki(sciezki) {}

Kurant::~Kurant() {
    // No chime with an existing file means no thread was ever created.
    if (m_watek == nullptr) {
        return;
    }
    m_watek->quit();
    // Waits up to 3 s for the thread's event loop to end; on timeout the thread is left running
    // and not deleted.
    if (!m_watek->wait(3000)) {
        // Wątek zakleszczony w GStreamerze: zostaje do końca procesu, byle zamknięcie nie wisiało.
        m_watek->setParent(nullptr);
        return;
    }
    // Reached only after the thread has stopped.
    delete m_watek;
}

void Kurant::zagraj(int godzina) {
    const QFileInfo plik(CzarnyEkran::plikKurantu(m_sciezki, godzina));
    // A missing file returns before the thread is created, so the module is never loaded for it.
    if (!plik.isFile()) {
        return;
    }
    if (m_watek == nullptr) {
        m_watek = new QThread;
        m_watek->setObjectName(QStringLiteral("kurant"));
        auto* grajek = new Grajek(Modul::plik(m_sciezki, QLatin1String(MODUL_KURANTU)));
        grajek->moveToThread(m_watek);
        // Grajek lives in the worker thread and is deleted there when the thread finishes.
        connect(m_watek, &QThread::finished, grajek, &QObject::deleteLater);
        connect(grajek, &Grajek::stan, this, &Kurant::stanOdtwarzania);
        m_grajek = grajek;
        m_watek->start();
    }
    m_ostatniPlik = plik.absoluteFilePath();
    auto* grajek = static_cast<Grajek*>(m_grajek);
    // The path is captured by value and the call runs in grajek's thread, not the caller's.
    QMetaObject::invokeMethod(
        grajek, [grajek, sciezka = m_ostatniPlik] { grajek->graj(sciezka); }, Qt::QueuedConnection);
}

#include "Kurant.moc"
