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

#ifndef NOTULNIK_STRONA_WWW
#define NOTULNIK_STRONA_WWW ""
#endif

const QString StronaInfo::WERSJA = QStringLiteral("Wersja: 4.7 (27.08.2026r.) 64-bit");

namespace {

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

QString adresStrony() {
    const QString zBudowy = QStringLiteral(NOTULNIK_STRONA_WWW);
    return zBudowy.isEmpty() ? QStringLiteral("https://notulnik.example.org/") : zBudowy;
}

} // namespace

StronaInfo::StronaInfo(Kontekst& kontekst, QWidget* rodzic) : Strona(rodzic), m_kontekst(kontekst) {}

void StronaInfo::showEvent(QShowEvent* e) {
    zbuduj();
    Strona::showEvent(e);
}

void StronaInfo::zbuduj() {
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
    siatka->addWidget(obrazek, 0, 0, 2, 1);

    m_tekst = new QTextEdit(ramka);
    m_tekst->setReadOnly(true);
    m_tekst->setAccessibleName(QStringLiteral("Opis programu"));
    m_tekst->setPlainText(QStringLiteral("Kalendarz & Notulnik\n") + WERSJA + u'\n' + OPIS);
    // Tytuł wyróżniony, reszta zwykłym tekstem.
    QTextCursor kursor(m_tekst->document());
    kursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    QTextCharFormat tytul;
    tytul.setFontWeight(QFont::Bold);
    tytul.setFontPointSize(m_tekst->font().pointSizeF() * 1.5);
    kursor.mergeCharFormat(tytul);
    siatka->addWidget(m_tekst, 0, 1, 1, 2);

    auto* odnosniki = new QGridLayout;
    const QString strona = adresStrony();
    auto* adresStronyWww = odnosnik(strona, QUrl(strona), ramka);
    auto* mailKontakt = odnosnik(QStringLiteral("kontakt@notulnik.example.org"),
                                 QUrl(QStringLiteral("mailto:kontakt@notulnik.example.org")), ramka);
    auto* mailPomoc = odnosnik(QStringLiteral("pomoc@notulnik.example.org"),
                               QUrl(QStringLiteral("mailto:pomoc@notulnik.example.org")), ramka);
    odnosniki->addWidget(new QLabel(QStringLiteral("Strona:"), ramka), 0, 0);
    odnosniki->addWidget(adresStronyWww, 0, 1);
    odnosniki->addWidget(new QLabel(QStringLiteral("E-mail:"), ramka), 1, 0);
    odnosniki->addWidget(mailKontakt, 1, 1);
    odnosniki->addWidget(mailPomoc, 2, 1);
    odnosniki->setColumnStretch(2, 1);
    siatka->addLayout(odnosniki, 1, 1, 1, 2);

    auto* przyciskOdinstaluj = podpisana<QPushButton>(QStringLiteral("Odinstaluj aplikację"), ramka);
    auto* przyciskAktualizacji = podpisana<QPushButton>(QStringLiteral("Sprawdź aktualizacje programu"), ramka);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(przyciskOdinstaluj);
    przyciski->addWidget(przyciskAktualizacji);
    siatka->addLayout(przyciski, 2, 0, 1, 3);
    siatka->setColumnStretch(2, 1);
    // Strona już się pokazuje: treść dodana teraz musi pokazać się od razu, nie w następnym obiegu pętli.
    ramka->setVisible(true);
    uklad->activate();
    connect(przyciskOdinstaluj, &QPushButton::clicked, this, &StronaInfo::odinstaluj);
    connect(przyciskAktualizacji, &QPushButton::clicked, this, &StronaInfo::szukajAktualizacji);
}

// Odnośnik z nazwą dostępną równą swojemu tekstowi; kliknięcie otwiera adres przez pulpit.
EtykietaLinku* StronaInfo::odnosnik(const QString& tekst, const QUrl& adres, QWidget* rodzic) {
    auto* e = new EtykietaLinku(tekst, adres, rodzic);
    e->setAccessibleName(tekst);
    connect(e, &EtykietaLinku::klikniecie, this,
            strzezony(m_kontekst.wiadomosci, [this, e] { m_kontekst.pulpit.otworzUrl(e->adres()); }));
    return e;
}

QString StronaInfo::tekst() const {
    return m_tekst->toPlainText();
}
