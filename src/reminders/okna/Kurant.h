#pragma once

#include <QObject>

class QAudioOutput;
class QMediaPlayer;
struct Sciezki;

// Kurant godziny z folderu programu. Odtwarzacz powstaje dopiero przy pierwszym kurancie
// (bez wtyczek GStreamera jego konstruktor potrafi paść) i gra w tle na pełnej głośności
// własnego wyjścia, nie ruszając miksera systemu.
class Kurant : public QObject {
    Q_OBJECT
public:
    explicit Kurant(const Sciezki& sciezki, QObject* rodzic = nullptr);
    ~Kurant() override;

    // Brak pliku albo plik nie do odtworzenia: cisza bez komunikatu, reszta taktu idzie dalej.
    void zagraj(int godzina);

    // Null do pierwszego kurantu z istniejącym plikiem.
    QMediaPlayer* odtwarzacz() const { return m_odtwarzacz; }

private:
    const Sciezki& m_sciezki;
    QMediaPlayer* m_odtwarzacz = nullptr;
    QAudioOutput* m_wyjscie = nullptr;
};
