#pragma once

#include <QMediaPlayer>
#include <QObject>

class QThread;
struct Sciezki;

// Kurant godziny z folderu programu, grany w tle na pełnej głośności własnego wyjścia
// (mikser systemu zostaje nietknięty). Odtwarzacz powstaje przy pierwszym kurancie,
// bo bez wtyczek GStreamera jego konstruktor potrafi paść, i żyje we własnym wątku:
// zmiana źródła w GStreamerze z Qt 6.4 potrafi się rzadko zakleszczyć, a wtedy ma
// zamilknąć tylko kurant, nie cały program.
class Kurant : public QObject {
    Q_OBJECT
public:
    explicit Kurant(const Sciezki& sciezki, QObject* rodzic = nullptr);
    ~Kurant() override;

    // Brak pliku albo plik nie do odtworzenia: cisza bez komunikatu, reszta taktu idzie dalej.
    void zagraj(int godzina);

    // Czy odtwarzacz już powstał (pierwszy kurant z istniejącym plikiem).
    bool maOdtwarzacz() const { return m_watek != nullptr; }
    // Ścieżka ostatnio zleconego kurantu.
    const QString& ostatniPlik() const { return m_ostatniPlik; }

signals:
    // Stan odtwarzania pliku, przekazywany z wątku odtwarzacza.
    void stanOdtwarzania(const QString& plik, QMediaPlayer::MediaStatus stan, QMediaPlayer::Error blad, float glosnosc);

private:
    const Sciezki& m_sciezki;
    QThread* m_watek = nullptr;
    QObject* m_grajek = nullptr; // żyje w m_watek
    QString m_ostatniPlik;
};
