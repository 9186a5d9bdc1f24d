#pragma once

#include "ui/Strona.h"

class EtykietaLinku;
class QPushButton;
struct Kontekst;

// Strona "O programie": nazwa, wersja, krótka notka z licencją, odnośniki i dwa przyciski.
class StronaInfo : public Strona {
    Q_OBJECT
public:
    static const QString WERSJA;

    explicit StronaInfo(Kontekst& kontekst, QWidget* rodzic = nullptr);

    QString tekst() const;

    EtykietaLinku* LabelStrona;
    EtykietaLinku* LabelMail1;
    EtykietaLinku* LabelMail2;
    QPushButton* odinstalujBit;
    QPushButton* sprawdzAktualizacje;

signals:
    void odinstalujBitClick();
    void sprawdzAktualizacjeClick();

private:
    Kontekst& m_kontekst;
    class QTextEdit* m_tekst;
};
