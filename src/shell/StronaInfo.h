#pragma once

#include "core/AdresyProgramu.h"
#include "gui/Strona.h"

class EtykietaLinku;
class QUrl;
struct Kontekst;

// Strona "O programie": nazwa, wersja, krótka notka z licencją, odnośniki podane przy budowaniu,
// deinstalator i (z adresem serwera) sprawdzanie aktualizacji.
class StronaInfo : public Strona {
    Q_OBJECT
public:
    static const QString WERSJA;

    // adresy: strona, poczta i serwer aktualizacji; domyślnie te z ustawień budowania.
    explicit StronaInfo(Kontekst& kontekst, QWidget* rodzic = nullptr,
                        AdresyProgramu adresy = AdresyProgramu::zBudowy());

    // Treść powstaje przy pierwszym pokazaniu strony: start programu jej nie potrzebuje.
    void zbuduj();
    QString tekst() const;

signals:
    void odinstaluj();
    void szukajAktualizacji();

protected:
    void showEvent(QShowEvent* e) override;

private:
    EtykietaLinku* odnosnik(const QString& tekst, const QUrl& adres, QWidget* rodzic);

    Kontekst& m_kontekst;
    AdresyProgramu m_adresy;
    class QTextEdit* m_tekst = nullptr;
};
