/*
 * Deletion takes two calls: planuj reads the row and returns either a refusal or a confirmation
 * question with the id to delete, and wykonaj, called once the user agrees, deletes that id and
 * rebuilds the repetitions through Cykle when the plan asks for it.
 */
#include "events/UsuwanieZdarzenia.h"

#include "events/Cykle.h"
#include "events/Zdarzenia.h"

namespace {

// Kody, przy których pytanie ostrzega o powtórzeniach (także "nie": powtarza się co roku).
bool mowiOPowtorzeniach(const QString& kod) {
    return kod == Usun::Powtorzenie || kod == Usun::CoRok || Usun::miesiaceCyklu(kod) > 0;
}

PlanUsuniecia odmowa(const QString& tresc) {
    return {PlanUsuniecia::Krok::Odmowa, tresc};
}

} // namespace

UsuwanieZdarzenia::UsuwanieZdarzenia(Zdarzenia& zdarzenia, Cykle& cykle) : m_zdarzenia(zdarzenia), m_cykle(cykle) {}

PlanUsuniecia UsuwanieZdarzenia::planuj(qint64 id) const {
    if (id <= 0) {
        return odmowa(QStringLiteral("Pusta lista"));
    }
    const std::optional<Zdarzenie> wiersz = m_zdarzenia.wczytaj(id);
    if (!wiersz) {
        // Wiersz zniknął, zanim widok zdążył się odświeżyć: nic innego nie może zostać usunięte.
        return odmowa(QStringLiteral("Tego zdarzenia już nie ma. Mogło zostać usunięte w międzyczasie."));
    }
    if (wiersz->obliczony()) {
        return odmowa(QStringLiteral("Nie można skasować świąt, dni ważnych, ani niedziel handlowych"));
    }
    PlanUsuniecia plan;
    plan.krok = PlanUsuniecia::Krok::Pytanie;
    // The description is HTML-escaped because the question is shown as rich text with a bold tag.
    plan.tresc =
        QStringLiteral("Czy na pewno chcesz skasować: \"<b>") + doslownie(wiersz->opis) + QStringLiteral("</b>\"? ");
    if (mowiOPowtorzeniach(wiersz->usun)) {
        plan.tresc += QStringLiteral("Usuwasz przypomnienie cykliczne. Zostaną usunięte wszystkie powtórzenia "
                                     "przypomnienia.");
    }
    // Powtórzenie prowadzi do źródła; bez źródła przebudowa zabiera całą serię.
    plan.idDoUsuniecia = wiersz->idSerii();
    // A rebuild is needed when the deleted row is a repetition or the source of a series, so the
    // remaining generated rows match the sources.
    plan.przebudujPowtorzenia = wiersz->powtorzenie() || wiersz->zrodloSerii();
    return plan;
}

bool UsuwanieZdarzenia::wykonaj(const PlanUsuniecia& plan, int rokKalendarza) {
    if (plan.krok != PlanUsuniecia::Krok::Pytanie) {
        return false;
    }
    // The rebuild runs even when the row was already gone, so stale repetitions are still
    // regenerated.
    const bool usuniety = m_zdarzenia.usun(plan.idDoUsuniecia);
    if (plan.przebudujPowtorzenia) {
        m_cykle.rozpiszRok(rokKalendarza);
    }
    return usuniety;
}

QString doslownie(const QString& tekst) {
    return tekst.toHtmlEscaped();
}

// Example: deleting row 4 leaves 5 rows and row 4 stays selected; with only 4 rows left the
// selection moves to row 3.
int wierszKalendarzaPoUsunieciu(int index, int liczbaWierszy) {
    return liczbaWierszy > index ? index : index - 1;
}

int wierszListyPoUsunieciu(int index, int liczbaWierszy) {
    if (liczbaWierszy <= 0) {
        return -1;
    }
    // Example: with 5 rows left, index 4 stays 4 and index 7 drops to 4, the last row.
    return liczbaWierszy > index + 1 ? index : liczbaWierszy - 1;
}
