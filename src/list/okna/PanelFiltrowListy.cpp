#include "list/okna/PanelFiltrowListy.h"

#include "core/Daty.h"
#include "gui/EtykietaLinku.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Każda kontrolka ma nazwę dla czytnika ekranu; przyciski i pola z podpisem biorą podpis.
template <class W> W* nazwana(W* w, const QString& nazwa) {
    w->setAccessibleName(nazwa);
    return w;
}

QComboBox* lista(const QString& nazwa, const QStringList& pozycje) {
    auto* c = nazwana(new QComboBox, nazwa);
    c->addItems(pozycje);
    // Długie pozycje widać w rozwiniętej liście; zwinięte pole nie rozpycha strony.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(4);
    return c;
}

QDateEdit* wyborDaty(const QString& nazwa) {
    auto* d = nazwana(new QDateEdit, nazwa);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    return d;
}

QPushButton* przycisk(const QString& podpis) {
    return nazwana(new QPushButton(podpis), podpis);
}

} // namespace

PanelFiltrowListy::PanelFiltrowListy(QWidget* rodzic) : QWidget(rodzic) {
    sortuj =
        lista(QStringLiteral("Sortuj po"), {QStringLiteral("Za ile dni"), QStringLiteral("Opisie"),
                                            QStringLiteral("Rodzaju"), QStringLiteral("Według porządku dodawania")});
    BitSort = przycisk(QStringLiteral("Rosnąco"));
    BitSort->setAccessibleName(QStringLiteral("Kierunek sortowania"));
    rodzaj = lista(QStringLiteral("Filtr rodzaju"),
                   {QStringLiteral("Wszystko"), QStringLiteral("Tylko urodziny"), QStringLiteral("Tylko imieniny"),
                    QStringLiteral("Tylko rocznice"), QStringLiteral("Tylko święta (wolne)"),
                    QStringLiteral("Tylko ważne dni"), QStringLiteral("Tylko urodzony, imieniny i rocznice"),
                    QStringLiteral("Tylko święta i ważne dni"), QStringLiteral("Tylko niedziele handlowe"),
                    QStringLiteral("Tylko przypomnienia"), QStringLiteral("Tylko dodane przeze mnie")});
    CheckBoxDodaneDzisiaj = nazwana(new QCheckBox(QStringLiteral("Pokaż tylko dodane dzisiaj")),
                                    QStringLiteral("Pokaż tylko dodane dzisiaj"));

    dataWpisOd = wyborDaty(QStringLiteral("Zakres daty od"));
    dataWpisDo = wyborDaty(QStringLiteral("Zakres daty do"));
    RadioButtonZdarzenie = nazwana(new QRadioButton(QStringLiteral("Zdarzenie")), QStringLiteral("Zdarzenie"));
    RadioButtonDodane =
        nazwana(new QRadioButton(QStringLiteral("Dodane (wpisane)")), QStringLiteral("Dodane (wpisane)"));
    RadioButtonZdarzenie->setChecked(true);
    Button6 = przycisk(QStringLiteral("Filtruj"));
    AnulujZakres = przycisk(QStringLiteral("Anuluj filtr"));
    CheckBoxPowtorzenia = nazwana(new QCheckBox(QStringLiteral("Pokaż wszystkie powtórzenia przypomnień cyklicznych")),
                                  QStringLiteral("Pokaż wszystkie powtórzenia przypomnień cyklicznych"));

    wyszukaj = nazwana(new QLineEdit, QStringLiteral("Szukaj w opisie i w uwagach"));
    szukaj = przycisk(QStringLiteral("Szukaj"));
    AnulujFiltr2 = przycisk(QStringLiteral("Anuluj"));
    AnulujFiltr2->setAccessibleName(QStringLiteral("Anuluj szukanie"));

    pokazFiltr = przycisk(QStringLiteral("Filtr daty"));
    QStringList dni{QString()};
    for (int d = 1; d <= 31; ++d) {
        dni.append(DodajZero(d));
    }
    QStringList miesiace{QString()};
    for (quint16 m = 1; m <= 12; ++m) {
        miesiace.append(miesiac(m));
    }
    LabelDzien = new QLabel(QStringLiteral("Dzień"));
    ComboDzien = lista(QStringLiteral("Dzień"), dni);
    LabelMiesiac = new QLabel(QStringLiteral("Miesiąc"));
    ComboMiesiac = lista(QStringLiteral("Miesiąc"), miesiace);
    ComboDzien->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ComboMiesiac->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    LabelRok = new QLabel(QStringLiteral("Rok"));
    SpinRok = nazwana(new QSpinBox, QStringLiteral("Rok"));
    SpinRok->setRange(0, 9999);
    // Rok 0 znaczy "bez roku" i wygląda jak puste pole.
    SpinRok->setSpecialValueText(QStringLiteral(" "));
    dataZatwierdz = przycisk(QStringLiteral("OK"));
    anulujFiltr = przycisk(QStringLiteral("Anuluj"));
    anulujFiltr->setAccessibleName(QStringLiteral("Anuluj filtr daty"));
    LabelDzien->setBuddy(ComboDzien);
    LabelMiesiac->setBuddy(ComboMiesiac);
    LabelRok->setBuddy(SpinRok);

    razem = nazwana(new QLabel(QStringLiteral("Razem rekordów: 0")), QStringLiteral("Liczba rekordów"));
    LabelFiltr = nazwana(new QLabel, QStringLiteral("Stan filtra"));
    LabelWylacz = new EtykietaLinku(QStringLiteral("Wyłącz filtr"), QUrl());
    LabelWylacz->setAccessibleName(QStringLiteral("Wyłącz filtr"));

    auto* grupaSort = new QGroupBox(QStringLiteral("Sortowanie"));
    auto* sortUklad = new QGridLayout(grupaSort);
    auto* sortujPodpis = new QLabel(QStringLiteral("Sortuj po:"));
    sortujPodpis->setBuddy(sortuj);
    sortUklad->addWidget(sortujPodpis, 0, 0);
    sortUklad->addWidget(sortuj, 0, 1);
    sortUklad->addWidget(BitSort, 1, 1, Qt::AlignLeft);
    sortUklad->setColumnStretch(1, 1);

    auto* grupaRodzaj = new QGroupBox(QStringLiteral("Filtr rodzaju"));
    auto* rodzajUklad = new QVBoxLayout(grupaRodzaj);
    rodzajUklad->addWidget(rodzaj);
    rodzajUklad->addWidget(CheckBoxDodaneDzisiaj);

    auto* grupaSzukaj = new QGroupBox(QStringLiteral("Szukaj w opisie i w uwagach:"));
    auto* szukajUklad = new QGridLayout(grupaSzukaj);
    szukajUklad->addWidget(wyszukaj, 0, 0, 1, 2);
    szukajUklad->addWidget(szukaj, 1, 0);
    szukajUklad->addWidget(AnulujFiltr2, 1, 1);

    auto* grupaZakres = new QGroupBox(QStringLiteral("Zakres daty"));
    auto* zakresUklad = new QGridLayout(grupaZakres);
    auto* od = new QLabel(QStringLiteral("OD:"));
    od->setBuddy(dataWpisOd);
    auto* doDnia = new QLabel(QStringLiteral("DO:"));
    doDnia->setBuddy(dataWpisDo);
    auto* daty = new QHBoxLayout;
    daty->addWidget(od);
    daty->addWidget(dataWpisOd);
    daty->addSpacing(12);
    daty->addWidget(doDnia);
    daty->addWidget(dataWpisDo);
    daty->addStretch(1);
    auto* wybor = new QHBoxLayout;
    wybor->addWidget(RadioButtonZdarzenie);
    wybor->addWidget(RadioButtonDodane);
    wybor->addStretch(1);
    wybor->addWidget(Button6);
    wybor->addWidget(AnulujZakres);
    zakresUklad->addLayout(daty, 0, 0);
    zakresUklad->addLayout(wybor, 1, 0);
    zakresUklad->addWidget(CheckBoxPowtorzenia, 2, 0);

    auto* grupaData = new QGroupBox(QStringLiteral("Filtr daty"));
    auto* dataUklad = new QGridLayout(grupaData);
    dataUklad->addWidget(pokazFiltr, 0, 0);
    dataUklad->addWidget(dataZatwierdz, 0, 1);
    dataUklad->addWidget(anulujFiltr, 0, 2);
    dataUklad->addWidget(LabelDzien, 1, 0);
    dataUklad->addWidget(LabelMiesiac, 1, 1);
    dataUklad->addWidget(LabelRok, 1, 2);
    dataUklad->addWidget(ComboDzien, 2, 0);
    dataUklad->addWidget(ComboMiesiac, 2, 1);
    dataUklad->addWidget(SpinRok, 2, 2);

    auto* stan = new QHBoxLayout;
    stan->addWidget(razem);
    stan->addSpacing(24);
    stan->addWidget(LabelFiltr);
    stan->addSpacing(12);
    stan->addWidget(LabelWylacz);
    stan->addStretch(1);

    auto* uklad = new QGridLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    for (int k = 0; k < 3; ++k) {
        uklad->setColumnStretch(k, 1);
    }
    uklad->addWidget(grupaSort, 0, 0);
    uklad->addWidget(grupaRodzaj, 0, 1);
    uklad->addWidget(grupaSzukaj, 0, 2);
    uklad->addWidget(grupaZakres, 1, 0, 1, 2);
    uklad->addWidget(grupaData, 1, 2);
    uklad->addLayout(stan, 2, 0, 1, 3);

    // Schowane pola filtra daty trzymają miejsce: układ nie skacze po "Filtr daty".
    for (QWidget* w : polaFiltraDaty()) {
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
    }
    wyzerujFiltrDaty();
}

QList<QWidget*> PanelFiltrowListy::polaFiltraDaty() const {
    return {LabelDzien, ComboDzien, LabelMiesiac, ComboMiesiac, LabelRok, SpinRok, dataZatwierdz, anulujFiltr};
}

void PanelFiltrowListy::pokazFiltrDaty(bool widoczny) {
    for (QWidget* w : polaFiltraDaty()) {
        w->setVisible(widoczny);
    }
}

void PanelFiltrowListy::wyzerujFiltrDaty() {
    ComboDzien->setCurrentIndex(0);
    ComboMiesiac->setCurrentIndex(0);
    SpinRok->setValue(0);
    pokazFiltrDaty(false);
}
