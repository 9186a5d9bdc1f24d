/*
 * Builds the "O programie" page lazily: showEvent calls zbuduj, which on its first run fills a
 * group box with the logo, a read-only text made of the name, WERSJA and OPIS, a grid of links
 * taken from m_adresy, and the uninstall and optional update buttons. The buttons only re-emit the
 * class signals odinstaluj and szukajAktualizacji, and links open through Kontekst::pulpit.
 * m_tekst doubles as the "already built" marker, so tekst() is usable only after zbuduj has run.
 */
#include "shell/StronaInfo.h"

#include "events/Magazyn.h"
#include "gui/EtykietaLinku.h"
#include "gui/Kontekst.h"
#include "gui/Obrazek.h"
#include "gui/Podpisana.h"
#include "gui/Pulpit.h"
#include "gui/Straznik.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

const QString StronaInfo::WERSJA = QStringLiteral("Wersja: 4.7 (27.08.2026r.) 64-bit");

namespace {

// Starts with a newline so a blank line separates the version line from the description.
const QString OPIS = QStringLiteral(
    "\n"
    "Kalendarz z przypomnieniami: urodziny, imieniny, rocznice i własne sprawy, jednorazowe albo powtarzane, "
    "obok świąt, dni ważnych i niedziel handlowych. Program przypomina o nich z wyprzedzeniem, "
    "a w tle czeka w zasobniku systemowym.\n"
    "\n"
    "Licencja: program darmowy (freeware) do użytku domowego i w firmie. Wolno go kopiować i rozdawać "
    "w niezmienionej postaci. Program dostarczany jest bez żadnej gwarancji.\n"
    "\n"
    "Autor: zespół programu Kalendarz & Notulnik.");

} // namespace

StronaInfo::StronaInfo(Kontekst& kontekst, QWidget* rodzic, AdresyProgramu adresy)
    : Strona(rodzic), m_kontekst(kontekst), m_adresy(std::move(adresy)) {}

void StronaInfo::showEvent(QShowEvent* e) {
    // Building before the base handler runs means the content exists by the time the page actually
    // appears.
    zbuduj();
    Strona::showEvent(e);
}

void StronaInfo::zbuduj() {
    // m_tekst is set only in this method, so every call after the first returns at once and
    // nothing is added twice.
    if (m_tekst) {
        return;
    }
    Kontekst& kontekst = m_kontekst;
    auto* uklad = new QVBoxLayout(this);
    auto* ramka = new QGroupBox(QStringLiteral("O programie"), this);
    uklad->addWidget(ramka);
    auto* siatka = new QGridLayout(ramka);

    auto* obrazek = new QLabel(ramka);
    obrazek->setPixmap(Obrazek::wczytaj(kontekst.magazyn.sciezki.program(QStringLiteral("icons/logo.png"))));
    obrazek->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // The logo spans rows 0 and 1 of column 0; the text takes row 0, the links row 1 and the
    // buttons row 2 across all three columns.
    siatka->addWidget(obrazek, 0, 0, 2, 1);

    m_tekst = new QTextEdit(ramka);
    m_tekst->setReadOnly(true);
    m_tekst->setAccessibleName(QStringLiteral("Opis programu"));
    m_tekst->setPlainText(QStringLiteral("Kalendarz & Notulnik\n") + WERSJA + u'\n' + OPIS);
    // Tytuł wyróżniony, reszta zwykłym tekstem.
    QTextCursor kursor(m_tekst->document());
    // The cursor starts at position 0, so moving to the end of the block with the anchor kept
    // selects exactly the first line; with a 10 pt font it becomes bold 15 pt.
    kursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    QTextCharFormat tytul;
    tytul.setFontWeight(QFont::Bold);
    tytul.setFontPointSize(m_tekst->font().pointSizeF() * 1.5);
    kursor.mergeCharFormat(tytul);
    siatka->addWidget(m_tekst, 0, 1, 1, 2);

    // Tylko adresy podane przy budowaniu; wiersza bez adresu nie ma wcale.
    auto* odnosniki = new QGridLayout;
    int wiersz = 0;
    // The row counter advances only when a row is added, so skipped addresses leave no gaps.
    const auto dodajWiersz = [&](const QString& podpis, const QString& tekst, const QUrl& adres) {
        if (tekst.isEmpty()) {
            return;
        }
        if (!podpis.isEmpty()) {
            odnosniki->addWidget(new QLabel(podpis, ramka), wiersz, 0);
        }
        odnosniki->addWidget(odnosnik(tekst, adres, ramka), wiersz++, 1);
    };
    dodajWiersz(QStringLiteral("Strona:"), m_adresy.strona, QUrl(m_adresy.strona));
    const QString podpisPoczty = QStringLiteral("E-mail:");
    dodajWiersz(podpisPoczty, m_adresy.kontakt, QUrl(QStringLiteral("mailto:") + m_adresy.kontakt));
    // The help address shares the e-mail label: with both addresses it sits unlabelled under the
    // contact row, and with no contact address it takes the "E-mail:" label itself.
    dodajWiersz(m_adresy.kontakt.isEmpty() ? podpisPoczty : QString(), m_adresy.pomoc,
                QUrl(QStringLiteral("mailto:") + m_adresy.pomoc));
    // The empty stretching third column keeps the links packed to the left.
    odnosniki->setColumnStretch(2, 1);
    siatka->addLayout(odnosniki, 1, 1, 1, 2);

    auto* przyciskOdinstaluj = podpisana<QPushButton>(QStringLiteral("Odinstaluj aplikację"), ramka);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(przyciskOdinstaluj);
    // Bez adresu serwera nie ma czego sprawdzać: polecenia nie ma.
    if (!m_adresy.aktualizacje.isEmpty()) {
        auto* przyciskAktualizacji = podpisana<QPushButton>(QStringLiteral("Sprawdź aktualizacje programu"), ramka);
        przyciski->addWidget(przyciskAktualizacji);
        connect(przyciskAktualizacji, &QPushButton::clicked, this, &StronaInfo::szukajAktualizacji);
    }
    siatka->addLayout(przyciski, 2, 0, 1, 3);
    siatka->setColumnStretch(2, 1);
    // Strona już się pokazuje: treść dodana teraz musi pokazać się od razu, nie w następnym obiegu pętli.
    ramka->setVisible(true);
    uklad->activate();
    connect(przyciskOdinstaluj, &QPushButton::clicked, this, &StronaInfo::odinstaluj);
}

// Odnośnik z nazwą dostępną równą swojemu tekstowi; kliknięcie otwiera adres przez pulpit.
EtykietaLinku* StronaInfo::odnosnik(const QString& tekst, const QUrl& adres, QWidget* rodzic) {
    auto* e = new EtykietaLinku(tekst, adres, rodzic);
    e->setAccessibleName(tekst);
    // The address is read from the label at click time; a failure while opening it is reported
    // through Wiadomosci instead of leaving the slot.
    connect(e, &EtykietaLinku::klikniecie, this,
            strzezony(m_kontekst.wiadomosci, [this, e] { m_kontekst.pulpit.otworzUrl(e->adres()); }));
    return e;
}

QString StronaInfo::tekst() const {
    // Dereferences m_tekst directly, so it relies on zbuduj having run first.
    return m_tekst->toPlainText();
}
