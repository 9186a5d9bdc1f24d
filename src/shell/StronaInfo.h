#pragma once

#include "gui/Strona.h"

class EtykietaLinku;
class QPushButton;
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

    EtykietaLinku* LabelStrona = nullptr;
    EtykietaLinku* LabelMail1 = nullptr;
    EtykietaLinku* LabelMail2 = nullptr;
    QPushButton* odinstalujBit = nullptr;
    QPushButton* sprawdzAktualizacje = nullptr;

signals:
    void odinstaluj();
    void szukajAktualizacji();

protected:
    void showEvent(QShowEvent* e) override;

private:
    Kontekst& m_kontekst;
    class QTextEdit* m_tekst = nullptr;
};
