#include "calendar/okna/StronaImieniny.h"

#include "core/Daty.h"
#include "gui/Kontekst.h"
#include "gui/Straznik.h"
#include "gui/Wyglad.h"
#include "core/Blad.h"
#include "events/Magazyn.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Podpowiedź przy każdej bazie: w jakim przypadku stoją w niej imiona.
constexpr std::array<const char*, 3> PODPISY_BAZ = {
    "Szukaj w bazie 1 (wpisz imię w Mianowniku, np. Anna, Jan)",
    "Szukaj w bazie 2 (wpisz imię w Dopełniaczu, np. Anny, Jana)",
    "Szukaj w bazie 3 (wpisz imię w Dopełniaczu, np. Marii, Piotra)",
};

} // namespace

StronaImieniny::StronaImieniny(Kontekst& kontekst, QWidget* rodzic) : Strona(rodzic), m_kontekst(kontekst) {
    auto* grupa = new QGroupBox(QStringLiteral("Wyszukiwarka imion"));
    auto* uklad = new QGridLayout(grupa);
    uklad->setVerticalSpacing(Wyglad::zProjektu(8));

    auto* etykieta = new QLabel(QStringLiteral("Wpisz imię:"));
    WpiszImie = new QLineEdit;
    WpiszImie->setAccessibleName(QStringLiteral("Wpisz imię"));
    etykieta->setBuddy(WpiszImie);
    Szukaj = new QPushButton(QStringLiteral("Szukaj"));
    Szukaj->setAccessibleName(QStringLiteral("Szukaj"));
    uklad->addWidget(etykieta, 0, 0);
    uklad->addWidget(WpiszImie, 0, 1);
    uklad->addWidget(Szukaj, 0, 2);

    auto* bazy = new QVBoxLayout;
    bazy->setSpacing(Wyglad::zProjektu(2));
    for (size_t i = 0; i < szukaj_baza.size(); ++i) {
        szukaj_baza[i] = new QRadioButton(QString::fromUtf8(PODPISY_BAZ[i]));
        szukaj_baza[i]->setAccessibleName(QStringLiteral("Szukaj w bazie %1").arg(i + 1));
        bazy->addWidget(szukaj_baza[i]);
    }
    uklad->addLayout(bazy, 1, 0, 1, 3);

    listaImieniny = new QListWidget;
    listaImieniny->setAccessibleName(QStringLiteral("Wyniki wyszukiwania"));
    uklad->addWidget(listaImieniny, 2, 0, 1, 3);
    uklad->setRowStretch(2, 1);

    BitBtnDodajImie = new QPushButton(QStringLiteral("Dodaj"));
    BitBtnDodajImie->setAccessibleName(QStringLiteral("Dodaj imieniny wybranego dnia"));
    BitBtnDodajImie->setEnabled(false);
    uklad->addWidget(BitBtnDodajImie, 3, 2);
    uklad->setColumnStretch(1, 1);

    // Grupa w lewym górnym rogu, jak pozostałe strony; reszta strony zostaje wolna.
    grupa->setFixedWidth(Wyglad::zProjektu(560));
    auto* strona = new QHBoxLayout(this);
    strona->addWidget(grupa);
    strona->addStretch(1);

    Wiadomosci& w = kontekst.wiadomosci;
    connect(Szukaj, &QPushButton::clicked, this, strzezony(w, [this] { Button2Click(); }));
    connect(WpiszImie, &QLineEdit::returnPressed, this, strzezony(w, [this] { Button2Click(); }));
    connect(WpiszImie, &QLineEdit::textChanged, this, strzezony(w, [this] { WpiszImieChange(); }));
    connect(BitBtnDodajImie, &QPushButton::clicked, this, strzezony(w, [this] { BitBtnDodajImieClick(); }));

    ustawBaze(kontekst.magazyn.ustawienia->baza_);
}

void StronaImieniny::ustawBaze(const QString& baza) {
    for (size_t i = 0; i < szukaj_baza.size(); ++i) {
        QRadioButton* przycisk = szukaj_baza[i];
        const bool wybrana = baza == QStringLiteral("baza_%1").arg(i + 1);
        // Zaznaczonego przycisku z grupy wyłącznej nie da się odznaczyć inaczej.
        przycisk->setAutoExclusive(false);
        przycisk->setChecked(wybrana);
        przycisk->setAutoExclusive(true);
    }
}

QString StronaImieniny::zaznaczonaBaza() const {
    for (size_t i = 0; i < szukaj_baza.size(); ++i) {
        if (szukaj_baza[i]->isChecked()) {
            return QStringLiteral("baza_%1").arg(i + 1);
        }
    }
    return {};
}

void StronaImieniny::Button2Click() {
    const QString baza = zaznaczonaBaza();
    const auto nazwa = [](int m) { return miesiac(static_cast<quint16>(m)); };
    try {
        szukajImienin(m_kontekst.magazyn.sciezki, baza, WpiszImie->text(), nazwa, m_wyniki);
    } catch (const Blad& blad) {
        // To, co znaleziono przed błędem, zostaje na liście; komunikat mówi, że to nie koniec wyników.
        pokazWyniki();
        throw Blad(QStringLiteral("Nie udało się przeszukać bazy imienin %1 — wyniki mogą być niepełne. "
                                  "Sprawdź pliki bazy w folderze „imieniny” programu.\n\n%2")
                       .arg(baza.right(1), blad.tekst()));
    }
    pokazWyniki();
}

void StronaImieniny::pokazWyniki() {
    listaImieniny->clear();
    for (const TrafienieImienin& t : std::as_const(m_wyniki)) {
        listaImieniny->addItem(t.linia);
    }
    if (listaImieniny->count() > 0) {
        listaImieniny->setCurrentRow(0);
    }
    WpiszImieChange();
}

void StronaImieniny::WpiszImieChange() {
    BitBtnDodajImie->setEnabled(!WpiszImie->text().isEmpty() && listaImieniny->count() > 0);
}

void StronaImieniny::BitBtnDodajImieClick() {
    const int wiersz = listaImieniny->currentRow();
    if (wiersz < 0 || wiersz >= m_wyniki.size()) {
        return;
    }
    const TrafienieImienin& t = m_wyniki[wiersz];
    // Opisem jest imię wpisane przez użytkownika, nie cały wiersz bazy.
    emit dodajImieninyZadanie(t.miesiac, t.dzien.toInt(), WpiszImie->text());
}
