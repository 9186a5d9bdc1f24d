#pragma once

#include <QObject>
#include <QString>

// Pasek tytułu każdego okna programu kończy się nazwą programu, ale tylko raz: okno, którego tytuł
// już ją zawiera (okno główne, przypomnienie), nie dostaje dopisku. Dopisek systemu okien do tytułu
// (nazwa wyświetlana aplikacji) tego nie umie, więc program nie ustawia jej wcale.
class TytulyOkien : public QObject {
    Q_OBJECT
public:
    static const QString NAZWA; // "Kalendarz & Notulnik"

    // Tytuł dla systemu okien: "Dodaj" → "Dodaj — Kalendarz & Notulnik"; z nazwą programu bez zmian.
    static QString pelny(const QString& tytul);

    // Pilnuje tytułów wszystkich okien aplikacji (filtr zdarzeń aplikacji).
    void pilnuj();

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
};
