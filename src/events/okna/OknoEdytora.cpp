#include "events/okna/OknoEdytora.h"

#include "core/Daty.h"
#include "gui/Kontekst.h"
#include "gui/Obrazek.h"
#include "gui/Straznik.h"
#include "gui/StylProgramu.h"
#include "gui/Wiadomosci.h"
#include "gui/Wyglad.h"
#include "events/EdycjaZdarzenia.h"
#include "events/Magazyn.h"
#include "core/Zegar.h"
#include "gui/OknoDialogu.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimeEdit>

namespace {

using Wyglad::zProjektu;

const QColor KOLOR_BRAKU(0xC7, 0xD8, 0xED);
const QColor KOLOR_BTN2(0xA6, 0xCA, 0xF0);

QColor kolorRodzaju(const QString& rodzaj) {
    if (rodzaj == Edytor::Urodziny) {
        return {0xFF, 0xFF, 0x00};
    }
    if (rodzaj == Edytor::Rocznica) {
        return {0x00, 0xFF, 0x00};
    }
    if (rodzaj == Edytor::Imieniny) {
        return {0x00, 0xFF, 0xFF};
    }
    if (rodzaj == Edytor::Przypomnienie) {
        return {0xA6, 0xCA, 0xF0};
    }
    return KOLOR_BRAKU;
}

// Etykieta nad polem: skrót klawiszowy z podpisu i ta sama nazwa dla czytnika ekranu.
QLabel* podpis(const QString& tekst, QWidget* pole) {
    auto* etykieta = new QLabel(tekst);
    etykieta->setBuddy(pole);
    pole->setAccessibleName(tekst);
    return etykieta;
}

} // namespace

OknoEdytora::OknoEdytora(Kontekst& kontekst, QWidget* rodzic)
    : QDialog(rodzic, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_kontekst(kontekst), m_cykle(kontekst.magazyn.zdarzenia, kontekst.zegar),
      m_zapis(kontekst.magazyn.zdarzenia, kontekst.zegar, [this] { m_cykle.CykleClickLista(); }) {
    setWindowTitle(QStringLiteral("Dodaj"));
    setModal(false);
    zbuduj();
    // Stan z projektu: bez daty, dopóki nie wybrano rodzaju.
    LabelData->hide();
    data->hide();
    ustawRodzaj();
}

void OknoEdytora::zbuduj() {
    OknoDialogu::ustawWyglad(this, 450, 600);

    rodzaj = new QComboBox;
    rodzaj->setEditable(false);
    rodzaj->setMaxVisibleItems(12);
    ustawRodzaje(Edytor::rodzaje());

    data = new QDateEdit;
    data->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    data->setCalendarPopup(true);
    miesiac = new QComboBox;
    for (int m = 1; m <= 12; ++m) {
        miesiac->addItem(::miesiac(quint16(m)));
    }
    miesiac->setCurrentIndex(-1);
    dzien = new QComboBox;
    dzien->setMaxVisibleItems(16);

    opis = new QComboBox;
    opis->setEditable(true);
    opis->setInsertPolicy(QComboBox::NoInsert);
    opis->setMaxVisibleItems(14);
    btn2 = new QPushButton(QStringLiteral("…"));
    btn2->setToolTip(QStringLiteral("Edytuj Szybkie Opisy"));
    btn2->setAccessibleName(QStringLiteral("Edytuj Szybkie Opisy"));
    btn2->setAutoDefault(false);
    StylProgramu::ustawMalyPrzycisk(btn2, KOLOR_BTN2);

    uwagi = new QPlainTextEdit;
    uwagi->setTabChangesFocus(true);
    CheckPrzypomnij = new QCheckBox(QStringLiteral("Przypominaj"));
    CheckPrzypomnij->setChecked(true);
    CheckBoxGodzina = new QCheckBox(QStringLiteral("Cały dzień"));
    CheckBoxGodzina->setChecked(true);
    Godzina = new QTimeEdit(QTime(0, 0));
    Godzina->setDisplayFormat(QStringLiteral("HH:mm"));
    Godzina->setEnabled(false);
    // Podpis w dwóch wierszach: w jednym nie mieści się w szerokości okna.
    RadioButton1 = new QRadioButton(QStringLiteral("Przypomnienie jednorazowe\n(usuń po przypomnieniu)"));
    RadioButton1->setAccessibleName(QStringLiteral("Przypomnienie jednorazowe (usuń po przypomnieniu)"));
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(QStringLiteral("Przypomnienie cykliczne\nPowtarzaj co:"));
    RadioButton2->setAccessibleName(QStringLiteral("Przypomnienie cykliczne, powtarzaj co:"));
    ComboPowtarzaj = new QComboBox;
    ComboPowtarzaj->addItems(Edytor::powtorzenia());
    ComboPowtarzaj->setCurrentIndex(0);
    ComboPowtarzaj->setAccessibleName(QStringLiteral("Powtarzaj co"));
    dodajbtt = new QPushButton(QStringLiteral("Dodaj"));
    dodajbtt->setDefault(true);
    anulujbtt = new QPushButton(QStringLiteral("Anuluj"));
    anulujbtt->setAutoDefault(false);
    for (QPushButton* p : {dodajbtt, anulujbtt}) {
        p->setMinimumWidth(zProjektu(120));
        p->setIconSize(QSize(zProjektu(20), zProjektu(20)));
    }

    auto* siatka = new QGridLayout(this);
    siatka->setContentsMargins(zProjektu(16), zProjektu(8), zProjektu(16), zProjektu(12));
    siatka->setVerticalSpacing(zProjektu(6));
    int w = 0;
    // Data albo miesiąc i dzień zawsze w pierwszym wierszu: widać tylko jedno z nich.
    LabelData = podpis(QStringLiteral("Data"), data);
    siatka->addWidget(LabelData, w, 0);
    siatka->addWidget(data, w++, 1);
    LabelMiesiac = podpis(QStringLiteral("Miesiąc"), miesiac);
    siatka->addWidget(LabelMiesiac, w, 0);
    siatka->addWidget(miesiac, w++, 1);
    LabelDzien = podpis(QStringLiteral("Dzień"), dzien);
    siatka->addWidget(LabelDzien, w, 0);
    siatka->addWidget(dzien, w++, 1);
    siatka->addWidget(podpis(QStringLiteral("Rodzaj"), rodzaj), w, 0);
    siatka->addWidget(rodzaj, w++, 1);
    auto* wierszOpisu = new QHBoxLayout;
    wierszOpisu->addWidget(opis, 1);
    wierszOpisu->addWidget(btn2);
    siatka->addWidget(podpis(QStringLiteral("Opis"), opis), w, 0);
    siatka->addLayout(wierszOpisu, w++, 1);
    siatka->addWidget(podpis(QStringLiteral("Uwagi"), uwagi), w, 0, Qt::AlignTop);
    siatka->addWidget(uwagi, w++, 1);
    siatka->setRowStretch(w - 1, 1);
    siatka->addWidget(CheckPrzypomnij, w++, 1);
    siatka->addWidget(CheckBoxGodzina, w++, 1);
    LabelGodzina = podpis(QStringLiteral("Godzina"), Godzina);
    LabelGodzina->setEnabled(false);
    siatka->addWidget(LabelGodzina, w, 0);
    siatka->addWidget(Godzina, w++, 1, Qt::AlignLeft);
    siatka->addWidget(RadioButton1, w++, 0, 1, 2);
    auto* wierszPowtorzen = new QHBoxLayout;
    wierszPowtorzen->addWidget(RadioButton2);
    wierszPowtorzen->addWidget(ComboPowtarzaj, 1, Qt::AlignBottom);
    siatka->addLayout(wierszPowtorzen, w++, 0, 1, 2);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(dodajbtt);
    przyciski->addWidget(anulujbtt);
    siatka->addLayout(przyciski, w++, 0, 1, 2);
    siatka->setColumnStretch(1, 1);
    for (QWidget* ukryty :
         {static_cast<QWidget*>(LabelMiesiac), static_cast<QWidget*>(miesiac), static_cast<QWidget*>(LabelDzien),
          static_cast<QWidget*>(dzien), static_cast<QWidget*>(RadioButton1), static_cast<QWidget*>(RadioButton2),
          static_cast<QWidget*>(ComboPowtarzaj)}) {
        ukryty->hide();
    }

    Wiadomosci& wiadomosci = m_kontekst.wiadomosci;
    connect(rodzaj, &QComboBox::activated, this, strzezony(wiadomosci, [this] { ustawRodzaj(); }));
    connect(miesiac, &QComboBox::activated, this, strzezony(wiadomosci, [this] { miesiacChange(); }));
    connect(dzien, &QComboBox::activated, this, strzezony(wiadomosci, [this] { opisChange(); }));
    connect(opis, &QComboBox::editTextChanged, this, strzezony(wiadomosci, [this] { opisChange(); }));
    connect(CheckBoxGodzina, &QCheckBox::toggled, this, strzezony(wiadomosci, [this] { CheckBoxGodzinaClick(); }));
    connect(RadioButton1, &QRadioButton::toggled, this, strzezony(wiadomosci, [this] { RadioButtonClick(); }));
    connect(btn2, &QPushButton::clicked, this, [this] { emit opisyZadanie(opis->currentText()); });
    connect(dodajbtt, &QPushButton::clicked, this, strzezony(wiadomosci, [this] { dodajbttClick(); }));
    connect(anulujbtt, &QPushButton::clicked, this, strzezony(wiadomosci, [this] { anulujbttClick(); }));
}

void OknoEdytora::ustawRodzaje(const QStringList& rodzaje) {
    const QSignalBlocker cisza(rodzaj);
    rodzaj->clear();
    for (const QString& r : rodzaje) {
        rodzaj->addItem(r);
        // Każdy rodzaj w swoim kolorze także na rozwiniętej liście.
        rodzaj->setItemData(rodzaj->count() - 1, kolorRodzaju(r), Qt::BackgroundRole);
    }
    rodzaj->setCurrentIndex(-1);
}

void OknoEdytora::przywrocRodzaje() {
    if (rodzaj->count() != Edytor::rodzaje().size()) {
        ustawRodzaje(Edytor::rodzaje());
    }
}

void OknoEdytora::ustawRodzaj() {
    const QString r = rodzaj->currentIndex() >= 0 ? rodzaj->currentText() : QString();
    const QColor kolor = kolorRodzaju(r);
    QPalette paleta = rodzaj->palette();
    // Twarz pola i zaznaczenie na liście w kolorze rodzaju.
    for (QPalette::ColorRole rola : {QPalette::Button, QPalette::Base, QPalette::Highlight}) {
        paleta.setColor(rola, kolor);
    }
    paleta.setColor(QPalette::HighlightedText, Qt::black);
    rodzaj->setPalette(paleta);

    if (r == Edytor::Urodziny || r == Edytor::Rocznica || r == Edytor::Przypomnienie) {
        LabelData->show();
        data->show();
        for (QWidget* x : {static_cast<QWidget*>(LabelMiesiac), static_cast<QWidget*>(miesiac),
                           static_cast<QWidget*>(LabelDzien), static_cast<QWidget*>(dzien)}) {
            x->hide();
        }
    } else if (r == Edytor::Imieniny) {
        LabelData->hide();
        data->hide();
        for (QWidget* x : {static_cast<QWidget*>(LabelMiesiac), static_cast<QWidget*>(miesiac),
                           static_cast<QWidget*>(LabelDzien), static_cast<QWidget*>(dzien)}) {
            x->show();
        }
    }
    const bool przypomnienie = r == Edytor::Przypomnienie;
    for (QWidget* x : {static_cast<QWidget*>(RadioButton1), static_cast<QWidget*>(RadioButton2),
                       static_cast<QWidget*>(CheckBoxGodzina), static_cast<QWidget*>(LabelGodzina),
                       static_cast<QWidget*>(Godzina)}) {
        x->setVisible(przypomnienie);
    }
    ComboPowtarzaj->setVisible(przypomnienie && !RadioButton1->isChecked());
    opisChange();
}

void OknoEdytora::miesiacChange() {
    const QSignalBlocker cisza(dzien);
    dzien->clear();
    for (int d = 1; d <= Edytor::dniWMiesiacu(miesiac->currentIndex() + 1); ++d) {
        dzien->addItem(QString::number(d));
    }
    // Nowy miesiąc to nowy wybór dnia.
    dzien->setCurrentIndex(-1);
    opisChange();
}

void OknoEdytora::opisChange() {
    dodajbtt->setEnabled(Edytor::gotoweDoZapisu(pola()));
}

void OknoEdytora::CheckBoxGodzinaClick() {
    const bool calyDzien = CheckBoxGodzina->isChecked();
    LabelGodzina->setEnabled(!calyDzien);
    Godzina->setEnabled(!calyDzien);
    if (calyDzien) {
        Godzina->setTime(QTime(0, 0));
    }
}

void OknoEdytora::RadioButtonClick() {
    ComboPowtarzaj->setVisible(!RadioButton1->isChecked());
}

PolaEdytora OknoEdytora::pola() const {
    PolaEdytora p;
    p.rodzaj = rodzaj->currentIndex() >= 0 ? rodzaj->currentText() : QString();
    p.opis = opis->currentText();
    p.uwagi = uwagi->toPlainText();
    p.data = data->date();
    p.miesiac = miesiac->currentIndex() + 1;
    p.dzien = dzien->currentIndex() >= 0 ? dzien->currentText().toInt() : 0;
    p.przypominaj = CheckPrzypomnij->isChecked();
    p.calyDzien = CheckBoxGodzina->isChecked();
    p.godzina = Godzina->time();
    p.jednorazowe = RadioButton1->isChecked();
    p.powtarzaj = ComboPowtarzaj->currentIndex();
    return p;
}

void OknoEdytora::zaznacz(QCheckBox* pole, bool zaznaczone) {
    // Zmiana z kodu wywołuje tę samą reakcję co kliknięcie (sygnał toggled).
    pole->setChecked(zaznaczone);
}

void OknoEdytora::ustawObrazek(const QString& nazwa) {
    const QString sciezka = m_kontekst.magazyn.sciezki.program(nazwa);
    const QPixmap obrazek = Obrazek::wczytaj(sciezka);
    if (obrazek.isNull()) {
        // Bez obrazka przycisk zostaje z samym podpisem; brak zgłaszany raz na przebieg.
        dodajbtt->setIcon(QIcon());
        if (!m_zgloszoneBraki.contains(nazwa)) {
            m_zgloszoneBraki.insert(nazwa);
            m_kontekst.wiadomosci.pokazBlad(QStringLiteral("Brak obrazka %1 w folderze programu.").arg(sciezka));
        }
        return;
    }
    dodajbtt->setIcon(QIcon(obrazek));
}

void OknoEdytora::trybDodawania() {
    m_edytowane.reset();
    dodajbtt->setText(QStringLiteral("Dodaj"));
    setWindowTitle(QStringLiteral("Dodaj"));
    ustawObrazek(QStringLiteral("icons/plus.png"));
}

void OknoEdytora::wybierzMiesiac(int numer) {
    miesiac->setCurrentIndex(numer >= 1 && numer <= 12 ? numer - 1 : -1);
    miesiacChange();
}

void OknoEdytora::wybierzDzien(int numer) {
    dzien->setCurrentIndex(dzien->findText(QString::number(numer)));
}

void OknoEdytora::otworzDodaj(const QDate& dzien_) {
    hide();
    przywrocRodzaje();
    trybDodawania();
    if (dzien_.isValid()) {
        // Z kalendarza: miesiąc i dzień komórki czekają na wybór imienin, data w polu daty.
        wybierzMiesiac(dzien_.month());
        wybierzDzien(dzien_.day());
        data->setDate(dzien_);
    } else {
        data->setDate(m_kontekst.zegar.dzis());
        miesiac->setCurrentIndex(-1);
        dzien->clear();
    }
    rodzaj->setCurrentIndex(-1);
    opis->setEditText(QString());
    uwagi->clear();
    for (QWidget* x : {static_cast<QWidget*>(miesiac), static_cast<QWidget*>(dzien),
                       static_cast<QWidget*>(LabelMiesiac), static_cast<QWidget*>(LabelDzien)}) {
        x->hide();
    }
    LabelData->setVisible(dzien_.isValid());
    data->setVisible(dzien_.isValid());
    dodajbtt->setEnabled(false);
    zaznacz(CheckPrzypomnij, true);
    zaznacz(CheckBoxGodzina, true);
    RadioButton1->setChecked(true);
    ustawRodzaj();
    OknoDialogu::pokaz(this);
}

void OknoEdytora::otworzImieniny(int miesiac_, int dzien_, const QString& imie) {
    ustawRodzaje({Edytor::Imieniny});
    rodzaj->setCurrentIndex(0);
    ustawRodzaj();
    wybierzMiesiac(miesiac_);
    wybierzDzien(dzien_);
    trybDodawania();
    opis->setEditText(imie);
    uwagi->clear();
    LabelData->hide();
    data->hide();
    LabelMiesiac->show();
    LabelDzien->show();
    OknoDialogu::pokaz(this);
    zaznacz(CheckPrzypomnij, true);
    opisChange();
}

void OknoEdytora::otworzEdycje(qint64 id, int rokKalendarza) {
    hide();
    const int rok = rokKalendarza > 0 ? rokKalendarza : m_kontekst.zegar.dzis().year();
    auto wynik = wczytajDoEdycji(m_kontekst.magazyn.zdarzenia, id, rok);
    if (const auto* odmowa = std::get_if<OdmowaEdycji>(&wynik)) {
        m_kontekst.wiadomosci.WiadomoscOK(QStringLiteral("Edycja"), odmowa->tekst);
        return;
    }
    const DoEdycji& doEdycji = std::get<DoEdycji>(wynik);
    przywrocRodzaje();
    setWindowTitle(QStringLiteral("Edytuj"));
    dodajbtt->setText(QStringLiteral("Zapisz"));
    ustawObrazek(QStringLiteral("icons/ok.png"));
    m_edytowane = doEdycji.id;
    ustawPola(doEdycji.pola, doEdycji.powtarzanieZnane);
    ustawRodzaj();
    OknoDialogu::pokaz(this);
}

void OknoEdytora::ustawPola(const PolaEdytora& p, bool powtarzanie) {
    opis->setEditText(p.opis);
    wybierzMiesiac(p.miesiac);
    zaznacz(CheckPrzypomnij, p.przypominaj);
    zaznacz(CheckBoxGodzina, p.calyDzien);
    Godzina->setTime(p.godzina);
    wybierzDzien(p.dzien);
    uwagi->setPlainText(p.uwagi);
    rodzaj->setCurrentIndex(rodzaj->findText(p.rodzaj));
    if (p.data.isValid()) {
        data->setDate(p.data);
    }
    if (powtarzanie) {
        (p.jednorazowe ? RadioButton1 : RadioButton2)->setChecked(true);
        if (!p.jednorazowe) {
            ComboPowtarzaj->setCurrentIndex(p.powtarzaj);
        }
    }
}

void OknoEdytora::dodajbttClick() {
    const PolaEdytora p = pola();
    const WynikZapisu wynik = m_zapis.zapisz(p, m_edytowane);
    if (!wynik.zapisano()) {
        // Odmowa: okno zostaje otwarte ze wszystkim, co wpisano.
        m_kontekst.wiadomosci.WiadomoscOK(ZapisZdarzenia::TYTUL, wynik.odmowa);
        return;
    }
    przywrocRodzaje();
    hide();
    emit zapisano(*wynik.id);
    emit opisZapisany(p.opis);
}

void OknoEdytora::anulujbttClick() {
    hide();
    przywrocRodzaje();
}

void OknoEdytora::reject() {
    // Esc działa jak "Anuluj".
    anulujbttClick();
}

void OknoEdytora::closeEvent(QCloseEvent* zdarzenie) {
    // Krzyżyk tylko chowa okno.
    zdarzenie->accept();
}

void OknoEdytora::ustawSzybkieOpisy(const QStringList& opisy) {
    const QString wpisany = opis->currentText();
    const QSignalBlocker cisza(opis);
    opis->clear();
    opis->addItems(opisy);
    opis->setEditText(wpisany);
}

void OknoEdytora::wstawOpis(const QString& tekst) {
    opis->setEditText(tekst);
    opisChange();
}

QString OknoEdytora::opisTekst() const {
    return opis->currentText();
}
