#pragma once

#include <QProxyStyle>

class QPushButton;

// Fusion z zaokrąglonymi przyciskami programu. Rysuje je sam zamiast arkusza stylów na całej
// aplikacji: arkusz podmienia styl każdego widżetu i przy każdym polerowaniu dopasowuje
// selektory, co kosztowało dużą część startu okna.
class StylProgramu : public QProxyStyle {
    Q_OBJECT
public:
    StylProgramu();

    // Mały przycisk obok pola: własne tło i węższe wypełnienie (2 px / 6 px).
    static void ustawMalyPrzycisk(QPushButton* przycisk, const QColor& tlo);

    void drawControl(ControlElement element, const QStyleOption* opcja, QPainter* malarz,
                     const QWidget* widzet) const override;
    QRect subElementRect(SubElement element, const QStyleOption* opcja, const QWidget* widzet) const override;
    QSize sizeFromContents(ContentsType typ, const QStyleOption* opcja, const QSize& rozmiar,
                           const QWidget* widzet) const override;
};
