/*
 * Keeps account passwords in an in-memory hash and forwards them to a password store created from
 * a module that is loaded on first use. Saving always writes to memory first, and reading checks
 * memory before asking the store. Store callbacks capture a shared flag that the destructor
 * clears, so a callback arriving after destruction does nothing.
 */
#include "sync/SchowekHasel.h"

#include "core/Blad.h"
#include "core/Dziennik.h"
#include "core/Modul.h"

SchowekHasel::SchowekHasel(const QString& plikModulu) : m_plikModulu(plikModulu) {}

// Callbacks hold their own copy of the shared flag and see false once this object is gone.
SchowekHasel::~SchowekHasel() {
    *m_zyje = false;
}

Hasla::Przechowalnia* SchowekHasel::przechowalnia() {
    // A failed load sets m_tylkoWPamieci, so later calls return null without trying to load the
    // module again.
    if (!m_przechowalnia && !m_tylkoWPamieci) {
        try {
            auto fabryka = reinterpret_cast<Hasla::Fabryka>(
                Modul::funkcja(m_plikModulu, Hasla::FABRYKA, QStringLiteral("usługi haseł")));
            // The object returned by the factory becomes owned by m_przechowalnia.
            m_przechowalnia.reset(fabryka());
        } catch (const Blad& b) {
            qCWarning(logSynchronizacji).noquote() << "Usługa haseł niedostępna:" << b.tekst();
            m_tylkoWPamieci = true;
        }
    }
    return m_przechowalnia.get();
}

void SchowekHasel::zapisz(const QString& klucz, const QString& haslo,
                          std::function<void(const QString& komunikat)> gotowe) {
    // Pamięć zawsze: hasło działa do końca programu, nawet gdy usługa odmówi.
    m_wPamieci.insert(klucz, haslo);
    Hasla::Przechowalnia* p = przechowalnia();
    if (p == nullptr) {
        gotowe(BRAK_USLUGI);
        return;
    }
    p->zapisz(klucz, haslo, [this, zyje = m_zyje, gotowe = std::move(gotowe)](const Hasla::Wynik& w) {
        if (!*zyje) {
            return;
        }
        // The flag reflects only the outcome of the most recent save.
        m_tylkoWPamieci = w.blad != Hasla::Blad::Brak;
        if (w.blad == Hasla::Blad::Brak) {
            gotowe({});
            return;
        }
        qCWarning(logSynchronizacji).noquote() << "Zapis hasła w usłudze haseł nieudany:" << w.opis;
        gotowe(w.blad == Hasla::Blad::BrakUslugi
                   ? BRAK_USLUGI
                   : QStringLiteral("Usługa haseł odmówiła zapisu — hasło zostanie zapamiętane tylko do końca "
                                    "działania programu"));
    });
}

void SchowekHasel::odczytaj(const QString& klucz, std::function<void(const std::optional<QString>& haslo)> gotowe) {
    // A cached key answers synchronously, without calling the store at all.
    if (const auto jest = m_wPamieci.constFind(klucz); jest != m_wPamieci.cend()) {
        gotowe(*jest);
        return;
    }
    Hasla::Przechowalnia* p = przechowalnia();
    if (p == nullptr) {
        gotowe(std::nullopt);
        return;
    }
    p->odczytaj(klucz, [this, zyje = m_zyje, klucz, gotowe = std::move(gotowe)](const Hasla::Wynik& w) {
        if (!*zyje) {
            return;
        }
        if (w.blad != Hasla::Blad::Brak) {
            qCWarning(logSynchronizacji).noquote() << "Odczyt hasła z usługi haseł nieudany:" << w.opis;
        }
        if (w.haslo) {
            // A password read from the store is cached, so later reads of that key are
            // synchronous.
            m_wPamieci.insert(klucz, *w.haslo);
        }
        gotowe(w.haslo);
    });
}

void SchowekHasel::usun(const QString& klucz, std::function<void()> gotowe) {
    // The memory copy is dropped first, even if removal from the store later fails.
    m_wPamieci.remove(klucz);
    Hasla::Przechowalnia* p = przechowalnia();
    if (p == nullptr) {
        gotowe();
        return;
    }
    p->usun(klucz, [zyje = m_zyje, gotowe = std::move(gotowe)](const Hasla::Wynik& w) {
        if (!*zyje) {
            return;
        }
        if (w.blad != Hasla::Blad::Brak) {
            qCWarning(logSynchronizacji).noquote() << "Usunięcie hasła z usługi haseł nieudane:" << w.opis;
        }
        gotowe();
    });
}
