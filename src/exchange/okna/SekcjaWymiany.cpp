/*
 * Builds the "Inne kalendarze" group with two described buttons. Export writes the events to an
 * .ics file directly from here, while import only emits importZadany so that the preview can be
 * opened elsewhere. eksportuj is static and takes the context as an argument, so it works without
 * a section instance.
 */
#include "exchange/okna/SekcjaWymiany.h"

#include "core/Dziennik.h"
#include "core/Zegar.h"
#include "events/Magazyn.h"
#include "exchange/EksportKalendarza.h"
#include "gui/Kontekst.h"
#include "gui/PrzyciskZOpisem.h"
#include "gui/Straznik.h"
#include "gui/Wiadomosci.h"
#include "gui/WyborPliku.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QPushButton>

const QString SekcjaWymiany::EKSPORT = QStringLiteral("Eksportuj zdarzenia do kalendarza (.ics)");
const QString SekcjaWymiany::IMPORT = QStringLiteral("Importuj zdarzenia z kalendarza lub kontaktów (.ics, .vcf)");

SekcjaWymiany::SekcjaWymiany(Kontekst& kontekst, QWidget* rodzic)
    : QGroupBox(QStringLiteral("Inne kalendarze"), rodzic), m_kontekst(kontekst) {
    auto* siatka = new QGridLayout(this);
    // Column 1 holds the descriptions and takes the spare width.
    siatka->setColumnStretch(1, 1);
    siatka->setVerticalSpacing(12);
    siatka->setHorizontalSpacing(12);
    QPushButton* eksport = dodajPrzyciskZOpisem(
        *siatka, 0, EKSPORT,
        QStringLiteral("Zapisuje urodziny, imieniny, rocznice i przypomnienia w pliku, który otworzą inne "
                       "kalendarze (bez świąt i niedziel handlowych)."));
    QPushButton* import = dodajPrzyciskZOpisem(
        *siatka, 1, IMPORT, QStringLiteral("Pokazuje zdarzenia z pliku innego programu przed dodaniem ich do bazy."));
    connect(eksport, &QPushButton::clicked, this, strzezony(kontekst.wiadomosci, [this] { eksportuj(m_kontekst); }));
    // Import only signals; this section never creates the preview itself.
    connect(import, &QPushButton::clicked, this, &SekcjaWymiany::importZadany);
}

void SekcjaWymiany::eksportuj(Kontekst& kontekst) {
    QString plik = kontekst.wyborPliku.doZapisu(EKSPORT, EksportKalendarza::FILTR,
                                                EksportKalendarza::proponowanaNazwa(kontekst.zegar.dzis()));
    if (plik.isEmpty()) {
        return;
    }
    // A name without an extension gets ".ics": "urodziny" becomes "urodziny.ics", while
    // "urodziny.txt" stays as it is.
    if (QFileInfo(plik).suffix().isEmpty()) {
        plik += QStringLiteral(".ics");
    }
    // Checked after the extension is added, so the question covers the file that will really be
    // written. Declining stops without writing.
    if (QFileInfo::exists(plik) &&
        !kontekst.wiadomosci.Wiadomosc(QStringLiteral("Eksport"),
                                       QStringLiteral("Plik już istnieje w tej lokalizacji. Czy go nadpisać?"))) {
        return;
    }
    const int ile = dzialanieNaPliku(logWymiany, "Eksport do kalendarza", plik, [&] {
        // The export horizon comes from the dni setting. zapisz returns the number of events
        // written, which the message shows.
        return EksportKalendarza(dniWyprzedzenia(kontekst.ustawienia().dni), kontekst.zegar.teraz())
            .zapisz(kontekst.magazyn.zdarzenia, plik);
    });
    kontekst.wiadomosci.WiadomoscOK(QStringLiteral("Eksport"),
                                    QStringLiteral("Zapisano zdarzenia w pliku <b>%1</b> (liczba zdarzeń: %2).")
                                        .arg(QFileInfo(plik).fileName().toHtmlEscaped())
                                        .arg(ile));
}
