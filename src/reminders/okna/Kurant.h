#pragma once

#include "reminders/OdtwarzaczKurantu.h"

#include <QObject>

class QThread;
struct Sciezki;

// Kurant godziny z folderu programu, grany w tle na pełnej głośności własnego wyjścia
// (mikser systemu zostaje nietknięty). Odtwarzacz z modułu "kurant" powstaje przy pierwszym kurancie
// (dopiero wtedy ładuje się Qt Multimedia, a bez wtyczek GStreamera jego konstruktor potrafi paść)
// i żyje we własnym wątku: zmiana źródła w GStreamerze z Qt 6.4 potrafi się rzadko zakleszczyć,
// a wtedy ma zamilknąć tylko kurant, nie cały program.
class Kurant : public QObject {
    Q_OBJECT
public:
    explicit Kurant(const Sciezki& sciezki, QObject* rodzic = nullptr);
    ~Kurant() override;

    // Brak pliku, brak modułu albo plik nie do odtworzenia: cisza bez komunikatu, reszta taktu idzie dalej.
    void zagraj(int godzina);

    // Czy wątek odtwarzacza już ruszył (pierwszy kurant z istniejącym plikiem); moduł ładuje się w nim.
    bool maOdtwarzacz() const { return m_watek != nullptr; }
    // Ścieżka ostatnio zleconego kurantu.
    const QString& ostatniPlik() const { return m_ostatniPlik; }

signals:
    // Stan odtwarzania pliku, przekazywany z wątku odtwarzacza (BladKurantu::BrakModulu, gdy nie ma czym grać).
    void stanOdtwarzania(const QString& plik, StanKurantu stan, BladKurantu blad, float glosnosc);

private:
    const Sciezki& m_sciezki;
    QThread* m_watek = nullptr;
    QObject* m_grajek = nullptr; // żyje w m_watek
    QString m_ostatniPlik;
};
