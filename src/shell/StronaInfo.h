#pragma once

#include "gui/Strona.h"

class EtykietaLinku;
class QUrl;
struct Kontekst;

// Strona "O programie": nazwa, wersja, krótka notka z licencją, odnośniki i dwa przyciski.
class StronaInfo : public Strona {
    Q_OBJECT
public:
    static const QString WERSJA;

    explicit StronaInfo(Kontekst& kontekst, QWidget* rodzic = nullptr);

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
    class QTextEdit* m_tekst = nullptr;
};
