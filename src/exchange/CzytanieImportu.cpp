/*
 * Reads an import file into WpisImportu entries. LiniePliku picks vCard or iCalendar by content,
 * and progress is measured in file bytes. Every entry the reader still considers savable is then
 * checked against the editor's limits, and its skip reason is set.
 */
#include "exchange/CzytanieImportu.h"

#include "events/PolaEdytora.h"
#include "exchange/ImportICalendar.h"
#include "exchange/ImportVCard.h"
#include "exchange/LiniePliku.h"
#include "exchange/PostepCzytania.h"

std::vector<WpisImportu> wczytajDoImportu(const QString& sciezka, const QDate& dzis, PostepCzytania* postep) {
    return wczytajDoImportu(LiniePliku(sciezka), dzis, postep);
}

std::vector<WpisImportu> wczytajDoImportu(const LiniePliku& linie, const QDate& dzis, PostepCzytania* postep) {
    if (postep != nullptr) {
        postep->wszystkie = linie.bajty().size();
    }
    std::vector<WpisImportu> wpisy = linie.format() == LiniePliku::Format::VCard
                                         ? ImportVCard::czytaj(linie, postep)
                                         : ImportICalendar::czytaj(linie, dzis, postep);
    // Entries the reader already rejected keep their own reason; only savable ones are checked
    // here.
    for (WpisImportu& w : wpisy) {
        if (w.doZapisu()) {
            w.powodPominiecia = CzytanieImportu::powodPominiecia(w, dzis);
        }
    }
    return wpisy;
}

QString CzytanieImportu::powodPominiecia(const WpisImportu& wpis, const QDate& dzis) {
    // Te same granice co w edytorze, krótko, bo tekst stoi w wierszu podglądu.
    if (wpis.opis.trimmed().isEmpty()) {
        return QStringLiteral("bez opisu");
    }
    if (wpis.opis.size() > Edytor::MAKS_OPISU) {
        return QStringLiteral("opis dłuższy niż %1 znaków").arg(Edytor::MAKS_OPISU);
    }
    if (wpis.uwagi.size() > Edytor::MAKS_UWAG) {
        return QStringLiteral("uwagi dłuższe niż %1 znaków").arg(Edytor::MAKS_UWAG);
    }
    const bool jednorazowe = wpis.rodzaj == WpisImportu::Rodzaj::Przypomnienie && wpis.powtarzanie == Usun::Jednorazowe;
    // The comparison is strict: a one-off reminder dated today is kept, and one dated yesterday is
    // skipped.
    if (jednorazowe && wpis.data < dzis) {
        return QStringLiteral("jednorazowe, termin już minął");
    }
    if ((wpis.rodzaj == WpisImportu::Rodzaj::Urodziny || wpis.rodzaj == WpisImportu::Rodzaj::Rocznica) &&
        wpis.data > dzis) {
        return QStringLiteral("data późniejsza niż dzisiejsza");
    }
    return {};
}
