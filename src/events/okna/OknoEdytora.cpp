/*
 * A non-modal window for adding and editing events. It builds its form once and then shows only
 * the fields that suit the chosen kind: a date for birthdays, anniversaries and reminders, month
 * and day for name days, and time and repetition for reminders. The entry points otworzDodaj,
 * otworzImieniny and otworzEdycje first call moznaPorzucic, then fill the form, show it and save a
 * snapshot of pola(); a later open compares against that snapshot. zapisz passes the fields to
 * ZapisZdarzenia, then either hides the window and emits signals, or shows the refusal and stays
 * open.
 */
#include "events/okna/OknoEdytora.h"

#include "core/Daty.h"
#include "core/Zegar.h"
#include "events/EdycjaZdarzenia.h"
#include "events/Magazyn.h"
#include "gui/Kontekst.h"
#include "gui/Obrazek.h"
#include "gui/OknoDialogu.h"
#include "gui/SekcjaPoKliknieciu.h"
#include "gui/Straznik.h"
#include "gui/StylProgramu.h"
#include "gui/Wiadomosci.h"
#include "gui/Wyglad.h"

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

// The colour used when no kind is chosen or the kind is not one of the four editor kinds.
const QColor KOLOR_BRAKU(0xC7, 0xD8, 0xED);
const QColor KOLOR_SZYBKICH_OPISOW(0xA6, 0xCA, 0xF0);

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

// Pole wyboru zaznaczone na start; nazwa dla czytnika ekranu to jego podpis.
QCheckBox* poleWyboru(const QString& podpis) {
    auto* pole = new QCheckBox(podpis);
    pole->setAccessibleName(podpis);
    pole->setChecked(true);
    return pole;
}

// Podpis przycisku zapisu zmienia się z trybem ("Dodaj", "Zapisz"); nazwa dla czytnika idzie za nim.
void ustawPodpisZapisu(QPushButton* przycisk, const QString& podpis) {
    przycisk->setText(podpis);
    przycisk->setAccessibleName(podpis);
}

} // namespace

// The callback given to ZapisZdarzenia rebuilds repetitions from today through m_cykle, after the
// save itself.
OknoEdytora::OknoEdytora(Kontekst& kontekst, QWidget* rodzic)
    : QDialog(rodzic, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_kontekst(kontekst), m_cykle(kontekst.magazyn.zdarzenia, kontekst.zegar),
      m_zapis(kontekst.magazyn.zdarzenia, kontekst.zegar, [this] { m_cykle.rozpiszOdDzis(); }) {
    setWindowTitle(QStringLiteral("Dodaj"));
    setModal(false);
    zbuduj();
    polacz();
    // Stan z projektu: bez daty, dopóki nie wybrano rodzaju.
    pokazDate(false);
    pokazPolaRodzaju();
}

void OknoEdytora::zbuduj() {
    OknoDialogu::ustawWyglad(this, 450, 600);

    m_rodzaj = new QComboBox;
    m_rodzaj->setEditable(false);
    m_rodzaj->setMaxVisibleItems(12);
    ustawRodzaje(Edytor::rodzaje());

    m_data = new QDateEdit;
    m_data->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    m_data->setCalendarPopup(true);
    m_miesiac = new QComboBox;
    for (int m = 1; m <= 12; ++m) {
        m_miesiac->addItem(::miesiac(quint16(m)));
    }
    // No month is chosen at the start, and the day list stays empty until a month fills it.
    m_miesiac->setCurrentIndex(-1);
    m_dzien = new QComboBox;
    m_dzien->setMaxVisibleItems(16);

    m_opis = new QComboBox;
    m_opis->setEditable(true);
    m_opis->setInsertPolicy(QComboBox::NoInsert);
    m_opis->setMaxVisibleItems(14);
    m_szybkieOpisy = new QPushButton(QStringLiteral("…"));
    m_szybkieOpisy->setToolTip(QStringLiteral("Edytuj Szybkie Opisy"));
    m_szybkieOpisy->setAccessibleName(QStringLiteral("Edytuj Szybkie Opisy"));
    m_szybkieOpisy->setAutoDefault(false);
    StylProgramu::ustawMalyPrzycisk(m_szybkieOpisy, KOLOR_SZYBKICH_OPISOW);

    m_uwagi = new QPlainTextEdit;
    m_uwagi->setTabChangesFocus(true);
    m_rokNieznany = poleWyboru(QStringLiteral("rok nieznany"));
    // poleWyboru checks every box it creates, so this one is unchecked again afterwards.
    m_rokNieznany->setChecked(false);
    m_rokNieznany->setToolTip(QStringLiteral("Bez wieku i numeru rocznicy; z daty liczą się tylko dzień i miesiąc"));
    m_przypominaj = poleWyboru(QStringLiteral("Przypominaj"));
    m_calyDzien = poleWyboru(QStringLiteral("Cały dzień"));
    m_godzina = new QTimeEdit(QTime(0, 0));
    m_godzina->setDisplayFormat(QStringLiteral("HH:mm"));
    m_godzina->setEnabled(false);
    zaznaczajSekcjePoKliknieciu(m_godzina);
    // Podpis w dwóch wierszach: w jednym nie mieści się w szerokości okna.
    m_jednorazowe = new QRadioButton(QStringLiteral("Przypomnienie jednorazowe\n(usuń po przypomnieniu)"));
    m_jednorazowe->setAccessibleName(QStringLiteral("Przypomnienie jednorazowe (usuń po przypomnieniu)"));
    m_jednorazowe->setChecked(true);
    m_cykliczne = new QRadioButton(QStringLiteral("Przypomnienie cykliczne\nPowtarzaj co:"));
    m_cykliczne->setAccessibleName(QStringLiteral("Przypomnienie cykliczne, powtarzaj co:"));
    m_powtarzaj = new QComboBox;
    m_powtarzaj->addItems(Edytor::powtorzenia());
    m_powtarzaj->setCurrentIndex(0);
    m_powtarzaj->setAccessibleName(QStringLiteral("Powtarzaj co"));
    m_zapisz = new QPushButton;
    m_zapisz->setObjectName(QStringLiteral("zapisz"));
    ustawPodpisZapisu(m_zapisz, QStringLiteral("Dodaj"));
    m_zapisz->setDefault(true);
    m_anuluj = new QPushButton(QStringLiteral("Anuluj"));
    m_anuluj->setAccessibleName(QStringLiteral("Anuluj"));
    m_anuluj->setAutoDefault(false);
    for (QPushButton* p : {m_zapisz, m_anuluj}) {
        p->setMinimumWidth(zProjektu(120));
        p->setIconSize(QSize(zProjektu(20), zProjektu(20)));
    }

    auto* siatka = new QGridLayout(this);
    siatka->setContentsMargins(zProjektu(16), zProjektu(8), zProjektu(16), zProjektu(12));
    siatka->setVerticalSpacing(zProjektu(6));
    int w = 0;
    // Data albo miesiąc i dzień zawsze w pierwszym wierszu: widać tylko jedno z nich.
    m_etykietaDaty = podpis(QStringLiteral("Data"), m_data);
    siatka->addWidget(m_etykietaDaty, w, 0);
    siatka->addWidget(m_data, w++, 1);
    siatka->addWidget(m_rokNieznany, w++, 1);
    m_etykietaMiesiaca = podpis(QStringLiteral("Miesiąc"), m_miesiac);
    siatka->addWidget(m_etykietaMiesiaca, w, 0);
    siatka->addWidget(m_miesiac, w++, 1);
    m_etykietaDnia = podpis(QStringLiteral("Dzień"), m_dzien);
    siatka->addWidget(m_etykietaDnia, w, 0);
    siatka->addWidget(m_dzien, w++, 1);
    siatka->addWidget(podpis(QStringLiteral("Rodzaj"), m_rodzaj), w, 0);
    siatka->addWidget(m_rodzaj, w++, 1);
    auto* wierszOpisu = new QHBoxLayout;
    wierszOpisu->addWidget(m_opis, 1);
    wierszOpisu->addWidget(m_szybkieOpisy);
    siatka->addWidget(podpis(QStringLiteral("Opis"), m_opis), w, 0);
    siatka->addLayout(wierszOpisu, w++, 1);
    siatka->addWidget(podpis(QStringLiteral("Uwagi"), m_uwagi), w, 0, Qt::AlignTop);
    siatka->addWidget(m_uwagi, w++, 1);
    // w has already moved past the Uwagi row, so w - 1 makes that row take the extra height.
    siatka->setRowStretch(w - 1, 1);
    siatka->addWidget(m_przypominaj, w++, 1);
    siatka->addWidget(m_calyDzien, w++, 1);
    m_etykietaGodziny = podpis(QStringLiteral("Godzina"), m_godzina);
    m_etykietaGodziny->setEnabled(false);
    siatka->addWidget(m_etykietaGodziny, w, 0);
    siatka->addWidget(m_godzina, w++, 1, Qt::AlignLeft);
    siatka->addWidget(m_jednorazowe, w++, 0, 1, 2);
    auto* wierszPowtorzen = new QHBoxLayout;
    wierszPowtorzen->addWidget(m_cykliczne);
    wierszPowtorzen->addWidget(m_powtarzaj, 1, Qt::AlignBottom);
    siatka->addLayout(wierszPowtorzen, w++, 0, 1, 2);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(m_zapisz);
    przyciski->addWidget(m_anuluj);
    siatka->addLayout(przyciski, w++, 0, 1, 2);
    siatka->setColumnStretch(1, 1);
    pokazMiesiacIDzien(false);
    // These stay hidden until pokazPolaRodjazu shows them for a reminder.
    for (QWidget* ukryty : std::initializer_list<QWidget*>{m_jednorazowe, m_cykliczne, m_powtarzaj}) {
        ukryty->hide();
    }
}

// QComboBox::activated fires only when the user makes a choice, not when code calls
// setCurrentIndex. The open methods therefore call pokazPolaRodzaju and wypelnijDniMiesiaca
// themselves. toggled and editTextChanged, by contrast, fire on changes made by code too.
void OknoEdytora::polacz() {
    Wiadomosci& wiadomosci = m_kontekst.wiadomosci;
    connect(m_rodzaj, &QComboBox::activated, this, strzezony(wiadomosci, [this] { pokazPolaRodzaju(); }));
    connect(m_miesiac, &QComboBox::activated, this, strzezony(wiadomosci, [this] { wypelnijDniMiesiaca(); }));
    connect(m_dzien, &QComboBox::activated, this, strzezony(wiadomosci, [this] { sprawdzGotowosc(); }));
    connect(m_opis, &QComboBox::editTextChanged, this, strzezony(wiadomosci, [this] { sprawdzGotowosc(); }));
    connect(m_calyDzien, &QCheckBox::toggled, this, strzezony(wiadomosci, [this] { przelaczCalyDzien(); }));
    connect(m_jednorazowe, &QRadioButton::toggled, this, strzezony(wiadomosci, [this] { przelaczPowtarzanie(); }));
    connect(m_szybkieOpisy, &QPushButton::clicked, this, [this] { emit opisyZadanie(m_opis->currentText()); });
    connect(m_zapisz, &QPushButton::clicked, this, strzezony(wiadomosci, [this] { zapisz(); }));
    connect(m_anuluj, &QPushButton::clicked, this, strzezony(wiadomosci, [this] { anuluj(); }));
}

// Signals are blocked so that clearing and refilling the list triggers no handlers. Index -1
// leaves no kind chosen.
void OknoEdytora::ustawRodzaje(const QStringList& rodzaje) {
    const QSignalBlocker cisza(m_rodzaj);
    m_rodzaj->clear();
    for (const QString& r : rodzaje) {
        m_rodzaj->addItem(r);
        // Każdy rodzaj w swoim kolorze także na rozwiniętej liście.
        m_rodzaj->setItemData(m_rodzaj->count() - 1, kolorRodzaju(r), Qt::BackgroundRole);
    }
    m_rodzaj->setCurrentIndex(-1);
}

void OknoEdytora::przywrocRodzaje() {
    // otworzImieniny narrows the list to a single kind. A differing count shows the list was
    // narrowed, and only then is the full list rebuilt.
    if (m_rodzaj->count() != Edytor::rodzaje().size()) {
        ustawRodzaje(Edytor::rodzaje());
    }
}

void OknoEdytora::pokazDate(bool widoczna) {
    m_etykietaDaty->setVisible(widoczna);
    m_data->setVisible(widoczna);
}

void OknoEdytora::pokazMiesiacIDzien(bool widoczne) {
    for (QWidget* x : std::initializer_list<QWidget*>{m_etykietaMiesiaca, m_miesiac, m_etykietaDnia, m_dzien}) {
        x->setVisible(widoczne);
    }
}

void OknoEdytora::pokazPolaRodzaju() {
    // With no kind chosen neither branch runs, so the date and month fields keep whatever
    // visibility the caller set, as in otworzDodaj.
    const QString r = m_rodzaj->currentIndex() >= 0 ? m_rodzaj->currentText() : QString();
    const QColor kolor = kolorRodzaju(r);
    QPalette paleta = m_rodzaj->palette();
    // Twarz pola i zaznaczenie na liście w kolorze rodzaju.
    for (QPalette::ColorRole rola : {QPalette::Button, QPalette::Base, QPalette::Highlight}) {
        paleta.setColor(rola, kolor);
    }
    paleta.setColor(QPalette::HighlightedText, Qt::black);
    m_rodzaj->setPalette(paleta);

    m_rokNieznany->setVisible(r == Edytor::Urodziny || r == Edytor::Rocznica);
    if (r == Edytor::Urodziny || r == Edytor::Rocznica || r == Edytor::Przypomnienie) {
        pokazDate(true);
        pokazMiesiacIDzien(false);
    } else if (r == Edytor::Imieniny) {
        pokazDate(false);
        pokazMiesiacIDzien(true);
    }
    const bool przypomnienie = r == Edytor::Przypomnienie;
    for (QWidget* x :
         std::initializer_list<QWidget*>{m_jednorazowe, m_cykliczne, m_calyDzien, m_etykietaGodziny, m_godzina}) {
        x->setVisible(przypomnienie);
    }
    // The interval list is shown only for a cyclic reminder.
    m_powtarzaj->setVisible(przypomnienie && !m_jednorazowe->isChecked());
    sprawdzGotowosc();
}

void OknoEdytora::wypelnijDniMiesiaca() {
    // Signals are blocked so the refill does not fire handlers. Example: month index 1 (February)
    // adds the days 1 to Edytor::dniWMiesiacu(2).
    const QSignalBlocker cisza(m_dzien);
    m_dzien->clear();
    for (int d = 1; d <= Edytor::dniWMiesiacu(m_miesiac->currentIndex() + 1); ++d) {
        m_dzien->addItem(QString::number(d));
    }
    // Nowy miesiąc to nowy wybór dnia.
    m_dzien->setCurrentIndex(-1);
    sprawdzGotowosc();
}

void OknoEdytora::sprawdzGotowosc() {
    m_zapisz->setEnabled(Edytor::gotoweDoZapisu(pola()));
}

void OknoEdytora::przelaczCalyDzien() {
    const bool calyDzien = m_calyDzien->isChecked();
    m_etykietaGodziny->setEnabled(!calyDzien);
    m_godzina->setEnabled(!calyDzien);
    // A whole-day event is stored with the time reset to 00:00, so a previously chosen time does
    // not survive.
    if (calyDzien) {
        m_godzina->setTime(QTime(0, 0));
    }
}

void OknoEdytora::przelaczPowtarzanie() {
    m_powtarzaj->setVisible(!m_jednorazowe->isChecked());
}

// Unchosen lists become a null rodzaj, month 0 (index -1 plus 1) and day 0. powtarzaj is the list
// index, not a number of months.
PolaEdytora OknoEdytora::pola() const {
    PolaEdytora p;
    p.rodzaj = m_rodzaj->currentIndex() >= 0 ? m_rodzaj->currentText() : QString();
    p.opis = m_opis->currentText();
    p.uwagi = m_uwagi->toPlainText();
    p.data = m_data->date();
    p.miesiac = m_miesiac->currentIndex() + 1;
    p.dzien = m_dzien->currentIndex() >= 0 ? m_dzien->currentText().toInt() : 0;
    p.rokNieznany = m_rokNieznany->isChecked();
    p.przypominaj = m_przypominaj->isChecked();
    p.calyDzien = m_calyDzien->isChecked();
    p.godzina = m_godzina->time();
    p.jednorazowe = m_jednorazowe->isChecked();
    p.powtarzaj = m_powtarzaj->currentIndex();
    return p;
}

void OknoEdytora::ustawObrazek(const QString& nazwa) {
    const QString sciezka = m_kontekst.magazyn.sciezki.program(nazwa);
    const QPixmap obrazek = Obrazek::wczytaj(sciezka);
    // m_zgloszoneBraki lives as long as the window, so each missing image is reported once.
    if (obrazek.isNull()) {
        // Bez obrazka przycisk zostaje z samym podpisem; brak zgłaszany raz na przebieg.
        m_zapisz->setIcon(QIcon());
        if (!m_zgloszoneBraki.contains(nazwa)) {
            m_zgloszoneBraki.insert(nazwa);
            pokazIZapiszBlad(m_kontekst.wiadomosci,
                             QStringLiteral("Brak obrazka %1 w folderze programu.").arg(sciezka));
        }
        return;
    }
    m_zapisz->setIcon(QIcon(obrazek));
}

void OknoEdytora::ustawPrzyciskZapisu(const QString& podpis, const QString& obrazek) {
    ustawPodpisZapisu(m_zapisz, podpis);
    ustawObrazek(obrazek);
}

void OknoEdytora::trybDodawania() {
    // With no edited id, zapisz inserts a new row.
    m_edytowane.reset();
    setWindowTitle(QStringLiteral("Dodaj"));
    ustawPrzyciskZapisu(QStringLiteral("Dodaj"), QStringLiteral("icons/plus.png"));
}

void OknoEdytora::wybierzMiesiac(int numer) {
    // Numbers outside 1 to 12 clear the month. The day list is refilled every time, which also
    // clears the chosen day, so wybierzDzien has to come after this call.
    m_miesiac->setCurrentIndex(numer >= 1 && numer <= 12 ? numer - 1 : -1);
    wypelnijDniMiesiaca();
}

void OknoEdytora::wybierzDzien(int numer) {
    // findText gives -1 for a day that is not in the list, which leaves no day chosen.
    m_dzien->setCurrentIndex(m_dzien->findText(QString::number(numer)));
}

bool OknoEdytora::moznaPorzucic() {
    // A hidden window, or fields unchanged since opening, can be dropped without asking.
    if (!isVisible() || pola() == m_poOtwarciu) {
        return true;
    }
    if (m_kontekst.wiadomosci.Wiadomosc(windowTitle(), QStringLiteral("Porzucić niezapisane zmiany?"))) {
        return true;
    }
    // On refusal the window is shown again, and false makes the caller stop before touching any
    // field.
    OknoDialogu::pokaz(this);
    return false;
}

void OknoEdytora::zapamietajStan() {
    m_poOtwarciu = pola();
}

void OknoEdytora::otworzDodaj(const QDate& dzien, const QObject* zamawiajacy) {
    if (!moznaPorzucic()) {
        return;
    }
    m_zamawiajacy = zamawiajacy;
    hide();
    przywrocRodzaje();
    trybDodawania();
    // Without a day, today goes into the date field, but the date stays hidden until a kind is
    // chosen.
    if (dzien.isValid()) {
        // Z kalendarza: miesiąc i dzień komórki czekają na wybór imienin, data w polu daty.
        wybierzMiesiac(dzien.month());
        wybierzDzien(dzien.day());
        m_data->setDate(dzien);
    } else {
        m_data->setDate(m_kontekst.zegar.dzis());
        m_miesiac->setCurrentIndex(-1);
        m_dzien->clear();
    }
    m_rodzaj->setCurrentIndex(-1);
    m_opis->setEditText(QString());
    m_uwagi->clear();
    pokazMiesiacIDzien(false);
    pokazDate(dzien.isValid());
    m_zapisz->setEnabled(false);
    // Zmiana z kodu wywołuje tę samą reakcję co kliknięcie (sygnał toggled).
    m_rokNieznany->setChecked(false);
    m_przypominaj->setChecked(true);
    m_calyDzien->setChecked(true);
    // Checking this button fires toggled, and przelaczPowtarzanie then hides the interval list.
    m_jednorazowe->setChecked(true);
    pokazPolaRodzaju();
    OknoDialogu::pokaz(this);
    // The snapshot is taken only after every field is set, so moznaPorzucic compares against the
    // form exactly as it was opened.
    zapamietajStan();
}

void OknoEdytora::otworzImieniny(int miesiac, int dzien, const QString& imie) {
    if (!moznaPorzucic()) {
        return;
    }
    m_zamawiajacy = nullptr;
    // Only the name-day kind is offered. setCurrentIndex does not emit activated, so
    // pokazPolaRodzaju is called explicitly.
    ustawRodzaje({Edytor::Imieniny});
    m_rodzaj->setCurrentIndex(0);
    pokazPolaRodzaju();
    wybierzMiesiac(miesiac);
    wybierzDzien(dzien);
    trybDodawania();
    m_opis->setEditText(imie);
    m_uwagi->clear();
    pokazDate(false);
    pokazMiesiacIDzien(true);
    OknoDialogu::pokaz(this);
    m_przypominaj->setChecked(true);
    sprawdzGotowosc();
    zapamietajStan();
}

void OknoEdytora::otworzEdycje(qint64 id, int rokKalendarza, const QObject* zamawiajacy) {
    // Uses the calendar's year, or today's year when rokKalendarza is not positive.
    const int rok = rokKalendarza > 0 ? rokKalendarza : m_kontekst.zegar.dzis().year();
    // The row is loaded before moznaPorzucic runs, so a refusal to edit never asks about
    // discarding changes.
    auto wynik = wczytajDoEdycji(m_kontekst.magazyn.zdarzenia, id, rok);
    if (const auto* odmowa = std::get_if<OdmowaEdycji>(&wynik)) {
        // Odmowa nie rusza okna: otwarte zostaje z tym, co w nim wpisano.
        m_kontekst.wiadomosci.WiadomoscOK(QStringLiteral("Edycja"), odmowa->tekst);
        return;
    }
    if (!moznaPorzucic()) {
        return;
    }
    m_zamawiajacy = zamawiajacy;
    hide();
    const DoEdycji& doEdycji = std::get<DoEdycji>(wynik);
    przywrocRodzaje();
    setWindowTitle(QStringLiteral("Edytuj"));
    ustawPrzyciskZapisu(QStringLiteral("Zapisz"), QStringLiteral("icons/ok.png"));
    m_edytowane = doEdycji.id;
    ustawPola(doEdycji.pola, doEdycji.powtarzanieZnane);
    pokazPolaRodzaju();
    OknoDialogu::pokaz(this);
    zapamietajStan();
}

void OknoEdytora::ustawPola(const PolaEdytora& p, bool powtarzanie) {
    m_opis->setEditText(p.opis);
    // The month is set before the day because wybierzMiesiac refills the day list.
    wybierzMiesiac(p.miesiac);
    m_rokNieznany->setChecked(p.rokNieznany);
    m_przypominaj->setChecked(p.przypominaj);
    m_calyDzien->setChecked(p.calyDzien);
    m_godzina->setTime(p.godzina);
    wybierzDzien(p.dzien);
    m_uwagi->setPlainText(p.uwagi);
    // A kind that is not in the list gives index -1, so no kind is chosen.
    m_rodzaj->setCurrentIndex(m_rodzaj->findText(p.rodzaj));
    // An invalid date leaves the date field as it was.
    if (p.data.isValid()) {
        m_data->setDate(p.data);
    }
    // The repetition buttons are set only when the stored row reveals its repetition mode.
    if (powtarzanie) {
        (p.jednorazowe ? m_jednorazowe : m_cykliczne)->setChecked(true);
        if (!p.jednorazowe) {
            m_powtarzaj->setCurrentIndex(p.powtarzaj);
        }
    }
}

void OknoEdytora::zapisz() {
    const PolaEdytora p = pola();
    // The source object lives until zapisz returns, so it spans the m_zapis.zapisz call.
    const ZmianyZdarzen::Zrodlo zrodlo(m_zamawiajacy);
    const WynikZapisu wynik = m_zapis.zapisz(p, m_edytowane);
    if (!wynik.zapisano()) {
        // Odmowa: okno zostaje otwarte ze wszystkim, co wpisano.
        m_kontekst.wiadomosci.WiadomoscOK(ZapisZdarzenia::TYTUL, wynik.odmowa);
        return;
    }
    // A name-day open may have narrowed the kinds, so the full list is restored before the window
    // is reused.
    przywrocRodzaje();
    hide();
    emit zapisano(*wynik.id);
    emit opisZapisany(p.opis);
}

void OknoEdytora::anuluj() {
    // Hides without comparing against the opening snapshot, so any edits are dropped with no
    // question asked.
    hide();
    przywrocRodzaje();
}

void OknoEdytora::reject() {
    // Esc działa jak "Anuluj".
    anuluj();
}

void OknoEdytora::closeEvent(QCloseEvent* zdarzenie) {
    // Krzyżyk tylko chowa okno.
    zdarzenie->accept();
}

void OknoEdytora::ustawSzybkieOpisy(const QStringList& opisy) {
    // Text the user has typed survives the list replacement. Signals are blocked for the swap, and
    // readiness is checked once afterwards.
    const QString wpisany = m_opis->currentText();
    {
        const QSignalBlocker cisza(m_opis);
        m_opis->clear();
        m_opis->addItems(opisy);
        m_opis->setEditText(wpisany);
    }
    sprawdzGotowosc();
}

void OknoEdytora::wstawOpis(const QString& tekst) {
    m_opis->setEditText(tekst);
    sprawdzGotowosc();
}
