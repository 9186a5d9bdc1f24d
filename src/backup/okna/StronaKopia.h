#pragma once

#include "gui/Strona.h"

struct Kontekst;
class QVBoxLayout;

// Strona "Kopia zapasowa": eksport i import pięciu plików użytkownika oraz ponowny start programu.
class StronaKopia : public Strona {
    Q_OBJECT
public:
    static const QString FILTR_EKSPORTU;
    static const QString FILTR_IMPORTU;

    explicit StronaKopia(Kontekst& kontekst, QWidget* rodzic = nullptr);

    // Sekcja pod poleceniami kopii, dokładana przez powłokę (ta strona nie zna okien innych dziedzin).
    void dodajSekcje(QWidget* sekcja);

signals:
    // Zaimportowane pliki czyta dopiero świeży start programu.
    void zaimportowano();
    // Polecenie "Zresetuj aplikację".
    void resetZadanie();

private:
    // Okno zapisu, pytanie o nadpisanie, archiwum i komunikat sukcesu.
    void eksportuj();
    // Pytanie, okno otwarcia, bezpieczny import i komunikat sukcesu; potem zaimportowano().
    void importuj();

    Kontekst& m_kontekst;
    QVBoxLayout* m_uklad;
};
