#include "events/okna/OknoSzybkichOpisow.h"

#include "gui/Kontekst.h"
#include "gui/Straznik.h"
#include "gui/Wiadomosci.h"
#include "gui/Wyglad.h"
#include "events/Magazyn.h"
#include "gui/OknoDialogu.h"
#include "events/okna/OknoEdytora.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

using Wyglad::zProjektu;
using Reakcja = SzybkieOpisy::Reakcja;
constexpr std::array<Reakcja, 3> REAKCJE = {Reakcja::Pytaj, Reakcja::Dodawaj, Reakcja::Nic};

} // namespace

OknoSzybkichOpisow::OknoSzybkichOpisow(Kontekst& kontekst, OknoEdytora& edytor, QWidget* rodzic)
    : QDialog(rodzic, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_kontekst(kontekst), m_edytor(edytor), m_opisy(kontekst.magazyn.sciezki, *kontekst.magazyn.ustawienia) {
    setWindowTitle(QStringLiteral("Szybkie opisy"));
    setModal(false);
    zbuduj();
    pokazListe(-1);
    m_edytor.ustawSzybkieOpisy(m_opisy.wpisy());
    RadioOpis[size_t(m_opisy.zapisanaReakcja())]->setChecked(true);

    Wiadomosci& w = kontekst.wiadomosci;
    // Okno należy do edytora: jego przycisk obok opisu i jego zapis trafiają tutaj.
    connect(&m_edytor, &OknoEdytora::opisyZadanie, this,
            [this, &w](const QString& o) { strzez(w, [&] { otworzZEdytora(o); }); });
    connect(&m_edytor, &OknoEdytora::opisZapisany, this,
            [this, &w](const QString& o) { strzez(w, [&] { poZapisieZdarzenia(o); }); });
}

void OknoSzybkichOpisow::zbuduj() {
    OknoDialogu::ustawWyglad(this, 643, 563);

    opis = new QLineEdit;
    opis->setAccessibleName(QStringLiteral("Opis"));
    opis->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid #7F9DB9; border-radius: %1px;"
                                       " padding: 2px 8px; background: white; }")
                            .arg(zProjektu(12) / 2));
    auto* etykieta = new QLabel(QStringLiteral("Opis"));
    etykieta->setBuddy(opis);
    OpisyLista = new QListWidget;
    OpisyLista->setAccessibleName(QStringLiteral("Szybkie opisy"));
    OpisyLista->setUniformItemSizes(true);
    OpisyLista->setStyleSheet(QStringLiteral("QListWidget::item { height: %1px; }").arg(zProjektu(28)));
    dodajbtt = new QPushButton(QStringLiteral("Dodaj"));
    usun = new QPushButton(QStringLiteral("Usuń"));
    dataZatwierdz = new QPushButton(QStringLiteral("Zatwierdź"));
    anulujbtt = new QPushButton(QStringLiteral("Anuluj"));
    RadioOpis[0] = new QRadioButton(QStringLiteral("Pytaj, czy dodać opis do listy szybkich opisów"));
    RadioOpis[1] = new QRadioButton(QStringLiteral("Dodawaj automatycznie bez pytania"));
    RadioOpis[2] = new QRadioButton(QStringLiteral("Nic nie rób"));
    RadioOpis[0]->setChecked(true);
    for (QPushButton* p : {dodajbtt, usun, dataZatwierdz, anulujbtt}) {
        p->setAutoDefault(false);
        p->setMinimumWidth(zProjektu(110));
    }
    // Enter w polu opisu dodaje opis do listy.
    dodajbtt->setDefault(true);

    auto* uklad = new QGridLayout(this);
    uklad->setContentsMargins(zProjektu(16), zProjektu(12), zProjektu(16), zProjektu(12));
    uklad->addWidget(etykieta, 0, 0);
    uklad->addWidget(opis, 1, 0);
    auto* przyciskiListy = new QVBoxLayout;
    przyciskiListy->addWidget(dodajbtt);
    przyciskiListy->addWidget(usun);
    przyciskiListy->addStretch(1);
    uklad->addWidget(OpisyLista, 2, 0);
    uklad->addLayout(przyciskiListy, 1, 1, 2, 1);
    auto* grupa = new QGroupBox(QStringLiteral("Gdy zapisany opis nie jest szybkim opisem"));
    auto* radia = new QVBoxLayout(grupa);
    for (QRadioButton* r : RadioOpis) {
        radia->addWidget(r);
    }
    uklad->addWidget(grupa, 3, 0, 1, 2);
    auto* dol = new QHBoxLayout;
    dol->addStretch(1);
    dol->addWidget(dataZatwierdz);
    dol->addWidget(anulujbtt);
    uklad->addLayout(dol, 4, 0, 1, 2);
    uklad->setRowStretch(2, 1);
    uklad->setColumnStretch(0, 1);

    Wiadomosci& w = m_kontekst.wiadomosci;
    connect(OpisyLista, &QListWidget::currentRowChanged, this, strzezony(w, [this] { OpisyListaClick(); }));
    connect(dodajbtt, &QPushButton::clicked, this, strzezony(w, [this] { dodajbttClick(); }));
    connect(usun, &QPushButton::clicked, this, strzezony(w, [this] { usunClick(); }));
    connect(dataZatwierdz, &QPushButton::clicked, this, strzezony(w, [this] { filtrujDate(); }));
    connect(anulujbtt, &QPushButton::clicked, this, strzezony(w, [this] { anulujbttClick(); }));
}

void OknoSzybkichOpisow::pokazListe(int zaznaczony) {
    // Zaznaczenie z kodu nie przepisuje opisu do pola: to robi tylko wybór użytkownika.
    const QSignalBlocker cisza(OpisyLista);
    OpisyLista->clear();
    OpisyLista->addItems(m_opisy.wpisy());
    OpisyLista->setCurrentRow(zaznaczony < OpisyLista->count() ? zaznaczony : -1);
}

void OknoSzybkichOpisow::pokazOkno(int zaznaczony) {
    pokazListe(zaznaczony);
    OknoDialogu::pokaz(this);
    opis->setFocus();
}

void OknoSzybkichOpisow::otworzZEdytora(const QString& opisEdytora) {
    opis->setText(opisEdytora);
    const int i = m_opisy.indeks(opisEdytora);
    pokazOkno(i >= 0 ? i : 0);
}

void OknoSzybkichOpisow::otworzZUstawien() {
    opis->clear();
    pokazOkno(0);
}

void OknoSzybkichOpisow::OpisyListaClick() {
    if (QListWidgetItem* wpis = OpisyLista->currentItem()) {
        opis->setText(wpis->text());
    }
}

void OknoSzybkichOpisow::dodajbttClick() {
    const QString tekst = opis->text();
    if (tekst.isEmpty()) {
        return;
    }
    const int i = m_opisy.dodaj(tekst);
    if (i < 0) {
        m_kontekst.wiadomosci.WiadomoscOK(QStringLiteral("Dodawanie"), QStringLiteral("Istnieje już taki opis !!!"));
        return;
    }
    pokazListe(i);
    opis->clear();
}

void OknoSzybkichOpisow::usunClick() {
    const int i = OpisyLista->currentRow();
    if (i < 0) {
        return;
    }
    m_opisy.usun(i);
    pokazListe(0);
}

SzybkieOpisy::Reakcja OknoSzybkichOpisow::reakcja() const {
    for (size_t i = 0; i < RadioOpis.size(); ++i) {
        if (RadioOpis[i]->isChecked()) {
            return REAKCJE[i];
        }
    }
    return Reakcja::Pytaj;
}

void OknoSzybkichOpisow::filtrujDate() {
    m_edytor.ustawSzybkieOpisy(m_opisy.wpisy());
    m_opisy.zapisz();
    if (QListWidgetItem* wpis = OpisyLista->currentItem()) {
        m_edytor.wstawOpis(wpis->text());
    }
    m_opisy.zapiszReakcje(reakcja());
    hide();
    m_edytor.opisChange();
}

void OknoSzybkichOpisow::anulujbttClick() {
    hide();
}

void OknoSzybkichOpisow::poZapisieZdarzenia(const QString& opisZdarzenia) {
    const bool dodano = m_opisy.poZapisieZdarzenia(opisZdarzenia, reakcja(), [this] {
        return m_kontekst.wiadomosci.Wiadomosc(
            QStringLiteral("Dodawanie"),
            QStringLiteral("Brak takiego opisu na liście szybkich opisów. Czy dodać ten opis do listy?"));
    });
    if (dodano) {
        pokazListe(OpisyLista->currentRow());
        opis->clear();
        m_edytor.ustawSzybkieOpisy(m_opisy.wpisy());
    }
}
