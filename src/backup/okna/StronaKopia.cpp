/*
 * Builds the backup page: a framed grid of three described buttons, then a stretch that keeps the
 * content at the top. The export and import handlers are wrapped by strzezony with the context's
 * Wiadomosci. They ask the user through message boxes and file dialogs from the shared Kontekst,
 * run the KopiaZapasowa operation inside dzialanieNaPliku under logKopii, and only then report
 * success. A finished import emits zaimportowano, while the reset button only forwards its click
 * as resetZadanie.
 */
#include "backup/okna/StronaKopia.h"

#include "backup/KopiaZapasowa.h"
#include "core/Dziennik.h"
#include "core/Zegar.h"
#include "events/Magazyn.h"
#include "gui/Kontekst.h"
#include "gui/PrzyciskZOpisem.h"
#include "gui/Straznik.h"
#include "gui/Wiadomosci.h"
#include "gui/WyborPliku.h"
#include "gui/Wyglad.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

const QString StronaKopia::FILTR_EKSPORTU = QStringLiteral("Notulnik Kopia Zapasowa (*.prz)|*.*");
const QString StronaKopia::FILTR_IMPORTU = QStringLiteral("Notulnik Kopia Zapasowa (*.prz)|*.PRZ");

StronaKopia::StronaKopia(Kontekst& kontekst, QWidget* rodzic) : Strona(rodzic), m_kontekst(kontekst) {
    // m_uklad is kept so that dodajSekcje can insert sections later, and the stretch added below
    // must stay its last item for that insertion to land under the frame.
    m_uklad = new QVBoxLayout(this);
    auto* uklad = m_uklad;
    auto* ramka = new QGroupBox(QStringLiteral("Kopia zapasowa"), this);
    uklad->addWidget(ramka);
    uklad->addStretch(1);
    auto* siatka = new QGridLayout(ramka);
    siatka->setColumnStretch(1, 1);
    siatka->setVerticalSpacing(12);
    siatka->setHorizontalSpacing(12);

    auto dodaj = [siatka](int wiersz, const QString& podpis, const QString& opis) {
        return dodajPrzyciskZOpisem(*siatka, wiersz, podpis, opis);
    };
    QPushButton* eksport = dodaj(0, QStringLiteral("Eksportuj do pliku"),
                                 QStringLiteral("Zapisuje bazę, ustawienia, godziny sprawdzeń i szybkie opisy "
                                                "w jednym pliku .prz."));
    QPushButton* import =
        dodaj(1, QStringLiteral("Importuj z pliku"),
              QStringLiteral("Zastępuje obecne dane zawartością pliku .prz i uruchamia program ponownie."));
    QPushButton* reset =
        dodaj(2, QStringLiteral("Zresetuj aplikację"), QStringLiteral("Zamyka program i uruchamia go od nowa."));

    Wiadomosci& w = kontekst.wiadomosci;
    connect(eksport, &QPushButton::clicked, this, strzezony(w, [this] { eksportuj(); }));
    connect(import, &QPushButton::clicked, this, strzezony(w, [this] { importuj(); }));
    // This is a signal-to-signal connection, so the page itself does nothing on reset and leaves
    // it to the listener.
    connect(reset, &QPushButton::clicked, this, &StronaKopia::resetZadanie);
}

void StronaKopia::dodajSekcje(QWidget* sekcja) {
    // Because the stretch always stays last, later sections land after earlier ones.
    sekcja->setParent(this);
    // Przed rozciągnięciem na końcu, żeby sekcje stały pod ramką kopii.
    m_uklad->insertWidget(m_uklad->count() - 1, sekcja);
}

void StronaKopia::eksportuj() {
    const QString wybrana = m_kontekst.wyborPliku.doZapisu(QStringLiteral("Eksportuj do pliku"), FILTR_EKSPORTU,
                                                           KopiaZapasowa::proponowanaNazwa(m_kontekst.zegar.dzis()));
    // An empty choice means no file was picked, so nothing is written.
    if (wybrana.isEmpty()) {
        return;
    }
    // The overwrite check must use the name after ".prz" is appended: choosing "kopia" checks for
    // "kopia.prz", a name the dialog never saw.
    const QString cel = KopiaZapasowa::celEksportu(wybrana);
    if (QFileInfo::exists(cel) &&
        !m_kontekst.wiadomosci.Wiadomosc(QStringLiteral("Eksport"),
                                         QStringLiteral("Plik już istnieje w tej lokalizacji. Czy go nadpisać?"))) {
        return;
    }
    dzialanieNaPliku(logKopii, "Eksport kopii zapasowej", cel,
                     [&] { KopiaZapasowa::eksportuj(m_kontekst.magazyn.sciezki, cel); });
    // This is reached only once dzialanieNaPliku has returned after writing the archive.
    m_kontekst.wiadomosci.WiadomoscOK(QStringLiteral("Eksport"), QStringLiteral("Eksport zakończony sukcesem !!!"));
}

void StronaKopia::importuj() {
    if (!m_kontekst.wiadomosci.Wiadomosc(
            QStringLiteral("Importowanie"),
            QStringLiteral("Dane bazy i konfiguracja zostaną zastąpione nowym plikiem. Czy jesteś pewien?"))) {
        return;
    }
    const QString plik = m_kontekst.wyborPliku.doOtwarcia(QStringLiteral("Importuj z pliku"), FILTR_IMPORTU);
    if (plik.isEmpty() || !QFileInfo::exists(plik)) {
        return;
    }
    // uwagi is the sentence KopiaZapasowa::importuj returns about skipped database rows, or empty
    // text.
    const QString uwagi = dzialanieNaPliku(logKopii, "Import kopii zapasowej", plik,
                                           [&] { return KopiaZapasowa::importuj(m_kontekst.magazyn, plik); });
    QString tekst = QStringLiteral("Import zakończony sukcesem !!!");
    // Any note goes under the success text after a blank line.
    if (!uwagi.isEmpty()) {
        tekst += QStringLiteral("\n\n") + uwagi;
    }
    m_kontekst.wiadomosci.WiadomoscOK(QStringLiteral("Importowanie"), tekst);
    // This is emitted only after a successful import and its message; the imported files are read
    // only on a fresh start.
    emit zaimportowano();
}
