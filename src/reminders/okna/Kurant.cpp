#include "reminders/okna/Kurant.h"

#include "reminders/CzarnyEkran.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QThread>
#include <QUrl>

namespace {

// Odtwarzacz z wyjściem dźwięku, oba tworzone i używane tylko w wątku kurantu.
class Grajek : public QObject {
    Q_OBJECT
public:
    void graj(const QString& plik) {
        if (m_odtwarzacz == nullptr) {
            m_odtwarzacz = new QMediaPlayer(this);
            m_wyjscie = new QAudioOutput(this);
            m_wyjscie->setVolume(1.0f);
            m_odtwarzacz->setAudioOutput(m_wyjscie);
            // Błędów nikt nie pokazuje: co godzinę żadnych okienek, tylko stan dla chętnych.
            connect(m_odtwarzacz, &QMediaPlayer::mediaStatusChanged, this, &Grajek::zglos);
            connect(m_odtwarzacz, &QMediaPlayer::errorOccurred, this, &Grajek::zglos);
        }
        m_odtwarzacz->stop();
        m_odtwarzacz->setSource(QUrl::fromLocalFile(plik));
        m_odtwarzacz->play();
    }

signals:
    void stan(const QString& plik, QMediaPlayer::MediaStatus stan, QMediaPlayer::Error blad, float glosnosc);

private:
    void zglos() {
        emit stan(m_odtwarzacz->source().toLocalFile(), m_odtwarzacz->mediaStatus(), m_odtwarzacz->error(),
                  m_wyjscie->volume());
    }

    QMediaPlayer* m_odtwarzacz = nullptr;
    QAudioOutput* m_wyjscie = nullptr;
};

} // namespace

Kurant::Kurant(const Sciezki& sciezki, QObject* rodzic) : QObject(rodzic), m_sciezki(sciezki) {}

Kurant::~Kurant() {
    if (m_watek == nullptr) {
        return;
    }
    m_watek->quit();
    if (!m_watek->wait(3000)) {
        // Wątek zakleszczony w GStreamerze: zostaje do końca procesu, byle zamknięcie nie wisiało.
        m_watek->setParent(nullptr);
        return;
    }
    delete m_watek;
}

void Kurant::zagraj(int godzina) {
    const QFileInfo plik(CzarnyEkran::plikKurantu(m_sciezki, godzina));
    if (!plik.isFile()) {
        return;
    }
    if (m_watek == nullptr) {
        m_watek = new QThread;
        m_watek->setObjectName(QStringLiteral("kurant"));
        auto* grajek = new Grajek;
        grajek->moveToThread(m_watek);
        connect(m_watek, &QThread::finished, grajek, &QObject::deleteLater);
        connect(grajek, &Grajek::stan, this, &Kurant::stanOdtwarzania);
        m_grajek = grajek;
        m_watek->start();
    }
    m_ostatniPlik = plik.absoluteFilePath();
    auto* grajek = static_cast<Grajek*>(m_grajek);
    QMetaObject::invokeMethod(
        grajek, [grajek, sciezka = m_ostatniPlik] { grajek->graj(sciezka); }, Qt::QueuedConnection);
}

#include "Kurant.moc"
