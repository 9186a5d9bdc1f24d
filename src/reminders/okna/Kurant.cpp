#include "reminders/okna/Kurant.h"

#include "reminders/CzarnyEkran.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

Kurant::Kurant(const Sciezki& sciezki, QObject* rodzic) : QObject(rodzic), m_sciezki(sciezki) {}

Kurant::~Kurant() = default;

void Kurant::zagraj(int godzina) {
    const QFileInfo plik(CzarnyEkran::plikKurantu(m_sciezki, godzina));
    if (!plik.isFile()) {
        return;
    }
    if (m_odtwarzacz == nullptr) {
        m_odtwarzacz = new QMediaPlayer(this);
        m_wyjscie = new QAudioOutput(this);
        m_wyjscie->setVolume(1.0f);
        m_odtwarzacz->setAudioOutput(m_wyjscie);
    }
    // Błędu odtwarzania (uszkodzony plik) celowo nikt nie słucha: co godzinę żadnych okienek.
    m_odtwarzacz->stop();
    m_odtwarzacz->setSource(QUrl::fromLocalFile(plik.absoluteFilePath()));
    m_odtwarzacz->play();
}
