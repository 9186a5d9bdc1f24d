/*
 * Ties the deletion planner UsuwanieZdarzenia to user dialogs. The planner either refuses, which
 * only shows a message, or asks a question; the row is deleted only if the user agrees. A
 * successful deletion emits usunieto after the guarded block, so listeners refresh only when a row
 * really went.
 */
#include "events/okna/Usuwanie.h"

#include "events/Magazyn.h"
#include "gui/Kontekst.h"
#include "gui/Straznik.h"
#include "gui/Wiadomosci.h"

Usuwanie::Usuwanie(Kontekst& kontekst, std::function<int()> rokKalendarza, QObject* rodzic)
    : QObject(rodzic), m_kontekst(kontekst), m_rokKalendarza(std::move(rokKalendarza)),
      m_cykle(kontekst.magazyn.zdarzenia, kontekst.zegar), m_usuwanie(kontekst.magazyn.zdarzenia, m_cykle) {}

bool Usuwanie::usun(qint64 id, const QObject* zamawiajacy) {
    bool usuniety = false;
    // strzez reports any error through the message object; in that case usuniety stays false and
    // no signal is sent.
    strzez(m_kontekst.wiadomosci, [&] {
        const PlanUsuniecia plan = m_usuwanie.planuj(id);
        Wiadomosci& w = m_kontekst.wiadomosci;
        if (plan.krok == PlanUsuniecia::Krok::Odmowa) {
            w.WiadomoscOK(UsuwanieZdarzenia::TYTUL, plan.tresc);
            return;
        }
        if (!w.Wiadomosc(UsuwanieZdarzenia::TYTUL, plan.tresc)) {
            return;
        }
        // Zaznaczenie po usunięciu zostaje tam, skąd usuwano.
        const ZmianyZdarzen::Zrodlo zrodlo(zamawiajacy);
        usuniety = m_usuwanie.wykonaj(plan, m_rokKalendarza());
    });
    if (usuniety) {
        emit usunieto();
    }
    return usuniety;
}
