#pragma once

#include <QWidget>

class EtykietaLinku;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// Kontrolki nad listą zdarzeń: sortowanie, filtr rodzaju, zakres daty, szukanie, filtr daty
// i etykiety stanu. Sam panel tylko je układa; co robią, wiąże strona listy.
class PanelFiltrowListy : public QWidget {
    Q_OBJECT
public:
    explicit PanelFiltrowListy(QWidget* rodzic = nullptr);

    // "Filtr daty": pola dnia, miesiąca i roku z podpisami oraz "OK" i "Anuluj".
    void pokazFiltrDaty(bool widoczny);
    // Filtr daty wyłączony: pola na pustych pozycjach i schowane.
    void wyzerujFiltrDaty();

    // "Sortowanie"
    QComboBox* sortuj;
    QPushButton* BitSort;
    // "Filtr rodzaju"
    QComboBox* rodzaj;
    QCheckBox* CheckBoxDodaneDzisiaj;
    // "Zakres daty"
    QDateEdit* dataWpisOd;
    QDateEdit* dataWpisDo;
    QRadioButton* RadioButtonZdarzenie;
    QRadioButton* RadioButtonDodane;
    QPushButton* Button6;
    QPushButton* AnulujZakres;
    QCheckBox* CheckBoxPowtorzenia;
    // "Szukaj w opisie i w uwagach:"
    QLineEdit* wyszukaj;
    QPushButton* szukaj;
    QPushButton* AnulujFiltr2;
    // "Filtr daty"
    QPushButton* pokazFiltr;
    QLabel* LabelDzien;
    QComboBox* ComboDzien;
    QLabel* LabelMiesiac;
    QComboBox* ComboMiesiac;
    QLabel* LabelRok;
    QSpinBox* SpinRok; // 0: rok nie wybrany, pokazywany jako puste pole
    QPushButton* dataZatwierdz;
    QPushButton* anulujFiltr;
    // Stan listy
    QLabel* razem;
    QLabel* LabelFiltr;
    EtykietaLinku* LabelWylacz;

private:
    QList<QWidget*> polaFiltraDaty() const;
};
