// Moduł "kurant": odtwarzacz Qt Multimedia za interfejsem OdtwarzaczKurantu.
#include "reminders/OdtwarzaczKurantu.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

namespace {

// The stalled and buffering states all count as playing; InvalidMedia and any status not listed
// end as Zepsuty.
StanKurantu stan(QMediaPlayer::MediaStatus s) {
    switch (s) {
    case QMediaPlayer::NoMedia:
        return StanKurantu::BrakPliku;
    case QMediaPlayer::LoadingMedia:
        return StanKurantu::Ladowanie;
    case QMediaPlayer::LoadedMedia:
        return StanKurantu::Zaladowany;
    case QMediaPlayer::StalledMedia:
    case QMediaPlayer::BufferingMedia:
    case QMediaPlayer::BufferedMedia:
        return StanKurantu::Gra;
    case QMediaPlayer::EndOfMedia:
        return StanKurantu::Koniec;
    case QMediaPlayer::InvalidMedia:
        break;
    }
    return StanKurantu::Zepsuty;
}

// Codes not listed here, e.g. network errors, become Inny.
BladKurantu blad(QMediaPlayer::Error b) {
    switch (b) {
    case QMediaPlayer::NoError:
        return BladKurantu::Brak;
    case QMediaPlayer::ResourceError:
        return BladKurantu::Plik;
    case QMediaPlayer::FormatError:
        return BladKurantu::Format;
    case QMediaPlayer::AccessDeniedError:
        return BladKurantu::Dostep;
    default:
        return BladKurantu::Inny;
    }
}

class Odtwarzacz final : public OdtwarzaczKurantu {
public:
    // Both status changes and errors report the file path, mapped status, mapped error and volume;
    // the player is the connection context, so the reports stop once it is destroyed.
    explicit Odtwarzacz(Zgloszenie zgloszenie) : m_zgloszenie(std::move(zgloszenie)) {
        m_wyjscie.setVolume(1.0f);
        m_odtwarzacz.setAudioOutput(&m_wyjscie);
        // Błędów nikt nie pokazuje: co godzinę żadnych okienek, tylko stan dla chętnych.
        auto zglos = [this] {
            m_zgloszenie(m_odtwarzacz.source().toLocalFile(), stan(m_odtwarzacz.mediaStatus()),
                         blad(m_odtwarzacz.error()), m_wyjscie.volume());
        };
        QObject::connect(&m_odtwarzacz, &QMediaPlayer::mediaStatusChanged, &m_odtwarzacz, zglos);
        QObject::connect(&m_odtwarzacz, &QMediaPlayer::errorOccurred, &m_odtwarzacz, zglos);
    }

    void graj(const QString& plik) override {
        // stop() resets the position, so playing the same file again starts from the beginning.
        m_odtwarzacz.stop();
        m_odtwarzacz.setSource(QUrl::fromLocalFile(plik));
        m_odtwarzacz.play();
    }

private:
    // Declared before the player, so the callback outlives the player whose signals call it.
    Zgloszenie m_zgloszenie;
    QAudioOutput m_wyjscie;
    QMediaPlayer m_odtwarzacz; // znika przed wyjściem, którego używa
};

} // namespace

extern "C" Q_DECL_EXPORT OdtwarzaczKurantu* notulnik_nowy_odtwarzacz(OdtwarzaczKurantu::Zgloszenie zgloszenie) {
    // The caller owns the returned player.
    return new Odtwarzacz(std::move(zgloszenie));
}
