#pragma once

#include <QGroupBox>

struct Kontekst;

// Sekcja wymiany z innymi kalendarzami na stronie kopii: eksport zdarzeń do .ics i wejście do importu.
class SekcjaWymiany : public QGroupBox {
    Q_OBJECT
public:
    static const QString EKSPORT;
    static const QString IMPORT;

    explicit SekcjaWymiany(Kontekst& kontekst, QWidget* rodzic = nullptr);

    // Okno zapisu z proponowaną nazwą, pytanie o nadpisanie, zapis i komunikat; także z menu zasobnika.
    static void eksportuj(Kontekst& kontekst);

signals:
    // "Importuj zdarzenia z kalendarza lub kontaktów": podgląd importu otwiera powłoka.
    void importZadany();

private:
    Kontekst& m_kontekst;
};
