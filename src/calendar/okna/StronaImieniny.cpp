/*
 * Name-day search page. The user types a name and picks one of three databases; szukaj fills
 * m_wyniki through szukajImienin, and pokazWyniki mirrors it into the list and the no-results
 * label. The Dodaj button, or activating a row while it is enabled, ends in dodajImieninyZadanie
 * with the current hit's month and day and the typed name. Most slots are wrapped in strzezony
 * with the context's Wiadomosci, and szukaj rethrows database errors as a Blad carrying a
 * user-facing message.
 */
#include "calendar/okna/StronaImieniny.h"

#include "core/Blad.h"
#include "core/Daty.h"
#include "events/Magazyn.h"
#include "gui/Kontekst.h"
#include "gui/Straznik.h"
#include "gui/Wyglad.h"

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

// The context is held by reference and must outlive the page.
StronaImieniny::StronaImieniny(Kontekst& kontekst, QWidget* rodzic) : Strona(rodzic), m_kontekst(kontekst) {
    auto* grupa = new QGroupBox(QStringLiteral("Wyszukiwarka imion"));
    grupa->setAccessibleName(grupa->title());
    auto* uklad = new QGridLayout(grupa);
    uklad->setVerticalSpacing(Wyglad::zProjektu(8));

    auto* etykieta = new QLabel(QStringLiteral("Wpisz imię:"));
    m_imie = new QLineEdit;
    m_imie->setAccessibleName(QStringLiteral("Wpisz imię"));
    // The buddy ties the label to the field it describes.
    etykieta->setBuddy(m_imie);
    m_szukaj = new QPushButton(QStringLiteral("Szukaj"));
    m_szukaj->setAccessibleName(QStringLiteral("Szukaj"));
    uklad->addWidget(etykieta, 0, 0);
    uklad->addWidget(m_imie, 0, 1);
    uklad->addWidget(m_szukaj, 0, 2);

    auto* bazy = new QVBoxLayout;
    bazy->setSpacing(Wyglad::zProjektu(2));
    for (size_t i = 0; i < m_bazy.size(); ++i) {
        m_bazy[i] = new QRadioButton(QString::fromUtf8(PODPISY_BAZ[i]));
        // The accessible name drops the case hint and keeps only the number, 1 to 3.
        m_bazy[i]->setAccessibleName(QStringLiteral("Szukaj w bazie %1").arg(i + 1));
        bazy->addWidget(m_bazy[i]);
    }
    uklad->addLayout(bazy, 1, 0, 1, 3);

    m_wynikiLista = new QListWidget;
    m_wynikiLista->setAccessibleName(QStringLiteral("Wyniki wyszukiwania"));
    uklad->addWidget(m_wynikiLista, 2, 0, 1, 3);
    // The results list takes all extra height in the group.
    uklad->setRowStretch(2, 1);

    // Pusta lista sama nic nie mówi: komunikat pod nią, czytnik ekranu czyta go jako nazwę.
    m_brakWynikow = new QLabel;
    m_brakWynikow->setWordWrap(true);
    m_brakWynikow->setObjectName(QStringLiteral("brakWynikow"));
    m_brakWynikow->hide();
    // The no-results label shares row 3 with Dodaj, spanning the first two columns.
    uklad->addWidget(m_brakWynikow, 3, 0, 1, 2);

    m_dodaj = new QPushButton(QStringLiteral("Dodaj"));
    m_dodaj->setAccessibleName(QStringLiteral("Dodaj imieniny wybranego dnia"));
    // Dodaj starts disabled; only uaktualnijDodaj enables it.
    m_dodaj->setEnabled(false);
    uklad->addWidget(m_dodaj, 3, 2, Qt::AlignTop);
    uklad->setColumnStretch(1, 1);

    // Grupa w lewym górnym rogu, jak pozostałe strony; reszta strony zostaje wolna.
    grupa->setFixedWidth(Wyglad::zProjektu(560));
    auto* strona = new QHBoxLayout(this);
    strona->addWidget(grupa);
    strona->addStretch(1);

    Wiadomosci& w = kontekst.wiadomosci;
    connect(m_szukaj, &QPushButton::clicked, this, strzezony(w, [this] { szukaj(); }));
    connect(m_imie, &QLineEdit::returnPressed, this, strzezony(w, [this] { szukaj(); }));
    // Dodaj is re-checked on every edit, so clearing the field disables it even while old results
    // remain listed.
    connect(m_imie, &QLineEdit::textChanged, this, strzezony(w, [this] { uaktualnijDodaj(); }));
    connect(m_dodaj, &QPushButton::clicked, this, strzezony(w, [this] { dodajImieniny(); }));
    // Enter, dwuklik i czynność czytnika ekranu na wierszu działają jak "Dodaj" dla tego wiersza.
    connect(m_wynikiLista, &QListWidget::itemActivated, this, strzezony(w, [this] {
                // Activation obeys the same condition as the button, so an empty field blocks
                // adding from the list too.
                if (m_dodaj->isEnabled()) {
                    dodajImieniny();
                }
            }));
    // This slot is connected without strzezony.
    connect(m_wynikiLista, &QListWidget::itemSelectionChanged, this, [this] { wybierzZaznaczony(); });

    // The initial database comes from the stored settings.
    ustawBaze(kontekst.magazyn.ustawienia->baza_);
}

void StronaImieniny::ustawBaze(const QString& baza) {
    for (size_t i = 0; i < m_bazy.size(); ++i) {
        QRadioButton* przycisk = m_bazy[i];
        // Names are "baza_1" to "baza_3"; any other value leaves all three unchecked.
        const bool wybrana = baza == QStringLiteral("baza_%1").arg(i + 1);
        // Zaznaczonego przycisku z grupy wyłącznej nie da się odznaczyć inaczej.
        przycisk->setAutoExclusive(false);
        przycisk->setChecked(wybrana);
        przycisk->setAutoExclusive(true);
    }
}

QString StronaImieniny::zaznaczonaBaza() const {
    for (size_t i = 0; i < m_bazy.size(); ++i) {
        if (m_bazy[i]->isChecked()) {
            return QStringLiteral("baza_%1").arg(i + 1);
        }
    }
    // When no database is chosen, the result is an empty string.
    return {};
}

void StronaImieniny::szukaj() {
    const QString baza = zaznaczonaBaza();
    // The month-name function handed to the search takes the month number.
    const auto nazwa = [](int m) { return miesiac(static_cast<quint16>(m)); };
    try {
        // m_wyniki is passed as the output of the search.
        szukajImienin(m_kontekst.magazyn.sciezki, baza, m_imie->text(), nazwa, m_wyniki);
    } catch (const Blad& blad) {
        // To, co znaleziono przed błędem, zostaje na liście; komunikat mówi, że to nie koniec wyników.
        pokazWyniki(QString());
        // right(1) takes the database digit, so "baza_2" gives "2"; the original error text
        // follows after a blank line.
        throw Blad(QStringLiteral("Nie udało się przeszukać bazy imienin %1 — wyniki mogą być niepełne. "
                                  "Sprawdź pliki bazy w folderze „imieniny” programu.\n\n%2")
                       .arg(baza.right(1), blad.tekst()));
    }
    pokazWyniki(baza);
}

void StronaImieniny::pokazWyniki(const QString& baza) {
    m_wynikiLista->clear();
    for (const TrafienieImienin& t : std::as_const(m_wyniki)) {
        m_wynikiLista->addItem(t.linia);
    }
    if (m_wynikiLista->count() > 0) {
        // The first hit becomes current, so Dodaj acts on it without further selection.
        m_wynikiLista->setCurrentRow(0);
    }
    // Bez bazy i bez wpisanego imienia nie ma czego zgłaszać; przy błędzie pliku mówi okienko.
    const bool brak = m_wyniki.isEmpty() && !m_imie->text().isEmpty() && numerBazy(baza) > 0;
    const QString tekst = brak ? QStringLiteral("Nie znaleziono imienia „%1” w bazie %2.")
                                     .arg(m_imie->text(), QString::number(numerBazy(baza)))
                               : QString();
    m_brakWynikow->setText(tekst);
    // The same text serves as the label's accessible name; it is empty whenever the label is
    // hidden.
    m_brakWynikow->setAccessibleName(tekst);
    // Czytnik ekranu na pustej liście słyszy to samo w jej opisie.
    m_wynikiLista->setAccessibleDescription(tekst);
    m_brakWynikow->setVisible(brak);
    uaktualnijDodaj();
}

void StronaImieniny::wybierzZaznaczony() {
    const QList<QListWidgetItem*> zaznaczone = m_wynikiLista->selectedItems();
    // A screen reader only selects, so selection is turned into the current item, which
    // dodajImieniny reads.
    if (!zaznaczone.isEmpty() && zaznaczone.first() != m_wynikiLista->currentItem()) {
        m_wynikiLista->setCurrentItem(zaznaczone.first());
    }
}

void StronaImieniny::uaktualnijDodaj() {
    // Both a typed name and at least one listed hit are required.
    m_dodaj->setEnabled(!m_imie->text().isEmpty() && m_wynikiLista->count() > 0);
}

void StronaImieniny::dodajImieniny() {
    const int wiersz = m_wynikiLista->currentRow();
    // This guards against no current row (-1) and rows beyond m_wyniki.
    if (wiersz < 0 || wiersz >= m_wyniki.size()) {
        return;
    }
    const TrafienieImienin& t = m_wyniki[wiersz];
    // Opisem jest imię wpisane przez użytkownika, nie cały wiersz bazy.
    emit dodajImieninyZadanie(t.miesiac, t.dzien.toInt(), m_imie->text());
}
