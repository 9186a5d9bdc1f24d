/*
 * A non-modal dialog that edits the quick-description list held in m_opisy and hands that list to
 * the editor window. The constructor builds and wires the widgets, fills the list, and gives the
 * editor the saved entries. It then listens to two editor signals: one opens the dialog with the
 * editor's text, the other runs the after-save reaction. Adding and removing change only m_opisy
 * in memory. zatwierdz pushes the list to the editor, saves it, inserts the selected entry and
 * stores the chosen reaction, while anuluj only hides. Each slot runs inside strzez or strzezony
 * with the context's message object.
 */
#include "events/okna/OknoSzybkichOpisow.h"

#include "events/Magazyn.h"
#include "events/okna/OknoEdytora.h"
#include "gui/Kontekst.h"
#include "gui/OknoDialogu.h"
#include "gui/Podpisana.h"
#include "gui/Straznik.h"
#include "gui/Wiadomosci.h"
#include "gui/Wyglad.h"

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
// Maps a radio button's index to its reaction. It must stay in the same order as m_reakcje in
// zbuduj, because the constructor also indexes m_reakcje by the numeric value of
// zapisanaReakcja().
constexpr std::array<Reakcja, 3> REAKCJE = {Reakcja::Pytaj, Reakcja::Dodawaj, Reakcja::Nic};

// Przyciski okna nie przejmują Entera (ten należy do "Dodaj"); nazwa dla czytnika to podpis.
QPushButton* przycisk(const QString& podpis) {
    auto* p = podpisana<QPushButton>(podpis);
    p->setAutoDefault(false);
    // Every button gets the same scaled minimum width, so the column beside the list stays even.
    p->setMinimumWidth(zProjektu(110));
    return p;
}

} // namespace

OknoSzybkichOpisow::OknoSzybkichOpisow(Kontekst& kontekst, OknoEdytora& edytor, QWidget* rodzic)
    : QDialog(rodzic, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_kontekst(kontekst), m_edytor(edytor), m_opisy(kontekst.magazyn.sciezki, *kontekst.magazyn.ustawienia) {
    setWindowTitle(QStringLiteral("Szybkie opisy"));
    setModal(false);
    zbuduj();
    polacz();
    // The first fill has no selection (-1). The list only becomes visible later, through
    // pokazOkno, which picks its own row.
    pokazListe(-1);
    // The editor needs the list before this dialog is ever opened, because it checks saved
    // descriptions against it.
    m_edytor.ustawSzybkieOpisy(m_opisy.wpisy());
    // This replaces the default "Pytaj" set in zbuduj with the reaction stored in the settings.
    m_reakcje[size_t(m_opisy.zapisanaReakcja())]->setChecked(true);

    Wiadomosci& w = kontekst.wiadomosci;
    // Okno należy do edytora: jego przycisk obok opisu i jego zapis trafiają tutaj.
    connect(&m_edytor, &OknoEdytora::opisyZadanie, this,
            [this, &w](const QString& o) { strzez(w, [&] { otworzZEdytora(o); }); });
    connect(&m_edytor, &OknoEdytora::opisZapisany, this,
            [this, &w](const QString& o) { strzez(w, [&] { poZapisieZdarzenia(o); }); });
}

void OknoSzybkichOpisow::zbuduj() {
    OknoDialogu::ustawWyglad(this, 643, 563);

    m_opis = new QLineEdit;
    m_opis->setAccessibleName(QStringLiteral("Opis"));
    // The corner radius is half of the scaled 12, so it follows the display scaling used for the
    // other sizes.
    m_opis->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid #7F9DB9; border-radius: %1px;"
                                         " padding: 2px 8px; background: white; }")
                              .arg(zProjektu(12) / 2));
    auto* etykieta = new QLabel(QStringLiteral("Opis"));
    etykieta->setBuddy(m_opis);
    m_lista = new QListWidget;
    m_lista->setAccessibleName(QStringLiteral("Szybkie opisy"));
    m_lista->setUniformItemSizes(true);
    // The item height is fixed in the style sheet, and setUniformItemSizes lets the list skip
    // measuring each row.
    m_lista->setStyleSheet(QStringLiteral("QListWidget::item { height: %1px; }").arg(zProjektu(28)));
    m_dodaj = przycisk(QStringLiteral("Dodaj"));
    m_usun = przycisk(QStringLiteral("Usuń"));
    m_zatwierdz = przycisk(QStringLiteral("Zatwierdź"));
    m_anuluj = przycisk(QStringLiteral("Anuluj"));
    m_reakcje[0] = podpisana<QRadioButton>(QStringLiteral("Pytaj, czy dodać opis do listy szybkich opisów"));
    m_reakcje[1] = podpisana<QRadioButton>(QStringLiteral("Dodawaj automatycznie bez pytania"));
    m_reakcje[2] = podpisana<QRadioButton>(QStringLiteral("Nic nie rób"));
    m_reakcje[0]->setChecked(true);
    // Enter w polu opisu dodaje opis do listy.
    m_dodaj->setDefault(true);

    auto* uklad = new QGridLayout(this);
    uklad->setContentsMargins(zProjektu(16), zProjektu(12), zProjektu(16), zProjektu(12));
    uklad->addWidget(etykieta, 0, 0);
    uklad->addWidget(m_opis, 1, 0);
    auto* przyciskiListy = new QVBoxLayout;
    przyciskiListy->addWidget(m_dodaj);
    przyciskiListy->addWidget(m_usun);
    przyciskiListy->addStretch(1);
    uklad->addWidget(m_lista, 2, 0);
    // The Dodaj and Usuń column spans rows 1 and 2, so it sits beside both the field and the list.
    uklad->addLayout(przyciskiListy, 1, 1, 2, 1);
    auto* grupa = new QGroupBox(QStringLiteral("Gdy zapisany opis nie jest szybkim opisem"));
    auto* radia = new QVBoxLayout(grupa);
    for (QRadioButton* r : m_reakcje) {
        radia->addWidget(r);
    }
    uklad->addWidget(grupa, 3, 0, 1, 2);
    auto* dol = new QHBoxLayout;
    dol->addStretch(1);
    dol->addWidget(m_zatwierdz);
    dol->addWidget(m_anuluj);
    uklad->addLayout(dol, 4, 0, 1, 2);
    // Only the list row and the first column grow when the dialog is resized; the field, the group
    // and the bottom buttons keep their height.
    uklad->setRowStretch(2, 1);
    uklad->setColumnStretch(0, 1);
}

void OknoSzybkichOpisow::polacz() {
    Wiadomosci& w = m_kontekst.wiadomosci;
    // Only a user's change of row copies text into the field. pokazListe blocks this signal while
    // it refills the list.
    connect(m_lista, &QListWidget::currentRowChanged, this, strzezony(w, [this] { wybierzOpis(); }));
    connect(m_dodaj, &QPushButton::clicked, this, strzezony(w, [this] { dodajOpis(); }));
    connect(m_usun, &QPushButton::clicked, this, strzezony(w, [this] { usunOpis(); }));
    connect(m_zatwierdz, &QPushButton::clicked, this, strzezony(w, [this] { zatwierdz(); }));
    connect(m_anuluj, &QPushButton::clicked, this, strzezony(w, [this] { anuluj(); }));
}

void OknoSzybkichOpisow::pokazListe(int zaznaczony) {
    // Zaznaczenie z kodu nie przepisuje opisu do pola: to robi tylko wybór użytkownika.
    const QSignalBlocker cisza(m_lista);
    m_lista->clear();
    m_lista->addItems(m_opisy.wpisy());
    // A row outside the list becomes -1, meaning no selection. For example, pokazListe(0) on an
    // empty list, or 5 on a list of 3, leaves nothing selected, and -1 passes through unchanged.
    m_lista->setCurrentRow(zaznaczony < m_lista->count() ? zaznaczony : -1);
}

void OknoSzybkichOpisow::pokazOkno(int zaznaczony) {
    pokazListe(zaznaczony);
    OknoDialogu::pokaz(this);
    // Focus goes to the field, so typing and Enter (handled by the default Dodaj button) work at
    // once.
    m_opis->setFocus();
}

void OknoSzybkichOpisow::otworzZEdytora(const QString& opisEdytora) {
    m_opis->setText(opisEdytora);
    const int i = m_opisy.indeks(opisEdytora);
    // A negative index from m_opisy.indeks is treated as "not on the list", and the first row is
    // selected instead.
    pokazOkno(i >= 0 ? i : 0);
}

void OknoSzybkichOpisow::otworzZUstawien() {
    m_opis->clear();
    pokazOkno(0);
}

void OknoSzybkichOpisow::wybierzOpis() {
    if (QListWidgetItem* wpis = m_lista->currentItem()) {
        // The chosen entry fills the field, so pressing Dodaj with that text unchanged ends in the
        // duplicate message.
        m_opis->setText(wpis->text());
    }
}

void OknoSzybkichOpisow::dodajOpis() {
    const QString tekst = m_opis->text();
    // Only a completely empty field is ignored; this check lets whitespace through to
    // m_opisy.dodaj.
    if (tekst.isEmpty()) {
        return;
    }
    const int i = m_opisy.dodaj(tekst);
    // A negative index from dodaj is treated as a duplicate: the user is told, and the field keeps
    // its text.
    if (i < 0) {
        m_kontekst.wiadomosci.WiadomoscOK(QStringLiteral("Dodawanie"), QStringLiteral("Istnieje już taki opis !!!"));
        return;
    }
    // The new entry is selected and the field is emptied, ready for the next one.
    pokazListe(i);
    m_opis->clear();
}

void OknoSzybkichOpisow::usunOpis() {
    const int i = m_lista->currentRow();
    if (i < 0) {
        return;
    }
    m_opisy.usun(i);
    // After a removal the first row is selected, or nothing is selected if the list is now empty.
    pokazListe(0);
}

SzybkieOpisy::Reakcja OknoSzybkichOpisow::reakcja() const {
    for (size_t i = 0; i < m_reakcje.size(); ++i) {
        if (m_reakcje[i]->isChecked()) {
            return REAKCJE[i];
        }
    }
    // This fallback is used only if no radio button is checked.
    return Reakcja::Pytaj;
}

void OknoSzybkichOpisow::zatwierdz() {
    // Edytor sam sprawdza po nowej liście, czy da się zapisać.
    m_edytor.ustawSzybkieOpisy(m_opisy.wpisy());
    m_opisy.zapisz();
    if (QListWidgetItem* wpis = m_lista->currentItem()) {
        m_edytor.wstawOpis(wpis->text());
    }
    // The reaction is saved from the current radio state, so an unconfirmed change to the radios
    // is kept here too.
    m_opisy.zapiszReakcje(reakcja());
    hide();
}

void OknoSzybkichOpisow::anuluj() {
    hide();
}

void OknoSzybkichOpisow::poZapisieZdarzenia(const QString& opisZdarzenia) {
    // m_opisy decides whether to add the description, using the reaction currently checked in the
    // dialog, which may not be saved yet. The lambda asks the user and returns their answer when
    // m_opisy needs it.
    const bool dodano = m_opisy.poZapisieZdarzenia(opisZdarzenia, reakcja(), [this] {
        return m_kontekst.wiadomosci.Wiadomosc(
            QStringLiteral("Dodawanie"),
            QStringLiteral("Brak takiego opisu na liście szybkich opisów. Czy dodać ten opis do listy?"));
    });
    if (dodano) {
        // After an addition the list is redrawn with the same row selected, the field is cleared,
        // and the editor gets the longer list.
        pokazListe(m_lista->currentRow());
        m_opis->clear();
        m_edytor.ustawSzybkieOpisy(m_opisy.wpisy());
    }
}
