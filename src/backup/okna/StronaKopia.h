#pragma once

#include "gui/Strona.h"

class QPushButton;
struct Kontekst;

// Strona "Kopia zapasowa": eksport i import pięciu plików użytkownika oraz ponowny start programu.
class StronaKopia : public Strona {
    Q_OBJECT
public:
    static const QString FILTR_EKSPORTU;
    static const QString FILTR_IMPORTU;

    explicit StronaKopia(Kontekst& kontekst, QWidget* rodzic = nullptr);

    // Okno zapisu, pytanie o nadpisanie, archiwum i komunikat sukcesu.
    void ButtonEksportujClick();
    // Pytanie, okno otwarcia, bezpieczny import i komunikat sukcesu; potem zaimportowano().
    void ButtonImportujClick();

    QPushButton* ButtonEksportuj = nullptr;
    QPushButton* ButtonImportuj = nullptr;
    QPushButton* reset_aplikacji = nullptr;

signals:
    // Zaimportowane pliki czyta dopiero świeży start programu.
    void zaimportowano();
    void reset_aplikacjiClick();

private:
    Kontekst& m_kontekst;
};
