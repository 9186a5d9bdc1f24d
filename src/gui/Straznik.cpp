#include "gui/Straznik.h"

#include "core/Blad.h"

QString tekstWyjatku(std::exception_ptr wyjatek) {
    try {
        std::rethrow_exception(wyjatek);
    } catch (const Blad& b) {
        return b.tekst();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Nieznany błąd programu.");
    }
}

Straznik straznik(Wiadomosci& wiadomosci) {
    return [&wiadomosci](const std::function<void()>& akcja) { strzez(wiadomosci, akcja); };
}
