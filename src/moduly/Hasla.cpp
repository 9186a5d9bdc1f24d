// Moduł "hasla": hasła kont w usłudze haseł pulpitu przez QtKeychain, za interfejsem Hasla::Przechowalnia.
#include "sync/Hasla.h"

#include <QObject>
#include <qt6keychain/keychain.h>

namespace {

// Nazwa usługi, pod którą pulpit pokazuje hasła programu.
const QString USLUGA = QStringLiteral("Kalendarz & Notulnik");

// NoError and EntryNotFound leave blad untouched, so a missing entry comes back without an error
// and with an empty haslo; both denial codes become Odmowa and all other codes BrakUslugi. opis is
// filled only for an error.
Hasla::Wynik wynik(const QKeychain::Job& zadanie) {
    Hasla::Wynik w;
    switch (zadanie.error()) {
    case QKeychain::NoError:
    case QKeychain::EntryNotFound: break;
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser: w.blad = Hasla::Blad::Odmowa; break;
    // Także "nikt na szynie nie podaje org.freedesktop.secrets" (libsecret zgłasza to jako inny błąd).
    default: w.blad = Hasla::Blad::BrakUslugi; break;
    }
    if (w.blad != Hasla::Blad::Brak) {
        w.opis = zadanie.errorString();
    }
    return w;
}

// setAutoDelete(true) lets QtKeychain delete the job after finished, so callers only configure and
// start it. When the job finishes, its error is converted, dopisz may add type-specific results,
// and then gotowe gets the result once.
template <class Zadanie> Zadanie* nowe(const QString& klucz, std::function<void(const Hasla::Wynik&)> gotowe,
                                       std::function<void(Zadanie&, Hasla::Wynik&)> dopisz = {}) {
    auto* z = new Zadanie(USLUGA);
    z->setAutoDelete(true);
    z->setKey(klucz);
    // Bez pamięci haseł w ustawieniach QtKeychain, gdy usługi brak: wtedy decyduje program.
    z->setInsecureFallback(false);
    QObject::connect(z, &QKeychain::Job::finished, [gotowe = std::move(gotowe), dopisz](QKeychain::Job* j) {
        Hasla::Wynik w = wynik(*j);
        if (dopisz) {
            // The cast is valid because j is the object created above as Zadanie.
            dopisz(static_cast<Zadanie&>(*j), w);
        }
        gotowe(w);
    });
    return z;
}

class PrzechowalniaQt final : public Hasla::Przechowalnia {
public:
    void zapisz(const QString& klucz, const QString& haslo, std::function<void(const Hasla::Wynik&)> gotowe) override {
        auto* z = nowe<QKeychain::WritePasswordJob>(klucz, std::move(gotowe));
        // The text must be set before start().
        z->setTextData(haslo);
        z->start();
    }
    void odczytaj(const QString& klucz, std::function<void(const Hasla::Wynik&)> gotowe) override {
        // dopisz copies the text only on NoError, so a failed or missing read leaves haslo empty.
        nowe<QKeychain::ReadPasswordJob>(klucz, std::move(gotowe),
                                         [](QKeychain::ReadPasswordJob& j, Hasla::Wynik& w) {
                                             if (j.error() == QKeychain::NoError) {
                                                 w.haslo = j.textData();
                                             }
                                         })
            ->start();
    }
    void usun(const QString& klucz, std::function<void(const Hasla::Wynik&)> gotowe) override {
        nowe<QKeychain::DeletePasswordJob>(klucz, std::move(gotowe))->start();
    }
};

} // namespace

// C linkage keeps the symbol name unmangled; the caller owns the returned object.
extern "C" Q_DECL_EXPORT Hasla::Przechowalnia* notulnik_nowa_przechowalnia_hasel() {
    return new PrzechowalniaQt;
}
