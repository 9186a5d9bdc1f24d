#include "exchange/ImportZdarzen.h"

#include "core/Dziennik.h"
#include "core/Zegar.h"
#include "db/Baza.h"
#include "events/Cykle.h"
#include "events/Zdarzenia.h"
#include "exchange/CzytanieImportu.h"

ImportZdarzen::ImportZdarzen(Baza& baza, Zdarzenia& zdarzenia, const Zegar& zegar)
    : m_baza(baza), m_zdarzenia(zdarzenia), m_zegar(zegar) {}

void ImportZdarzen::wczytaj(const QString& sciezka) {
    ustawWpisy(wczytajDoImportu(sciezka, m_zegar.dzis()));
    qCDebug(logWymiany).noquote() << "Plik do importu" << sciezka << "wpisów:" << m_pozycje.size();
}

void ImportZdarzen::ustawWpisy(std::vector<WpisImportu> wpisy) {
    m_istniejace = m_zdarzenia.kluczeDni();
    m_pozycje.clear();
    m_pozycje.reserve(wpisy.size());
    for (WpisImportu& w : wpisy) {
        Pozycja p{std::move(w)};
        p.juzJest = p.wpis.doZapisu() && istnieje(p.wpis);
        p.zaznaczona = p.wpis.doZapisu() && !p.juzJest;
        m_pozycje.push_back(std::move(p));
    }
}

bool ImportZdarzen::istnieje(const WpisImportu& w) const {
    return m_istniejace.contains(w.zdarzenie().kluczDnia());
}

bool ImportZdarzen::zaznacz(size_t i, bool zaznaczona) {
    Pozycja& p = m_pozycje.at(i);
    if (!p.wpis.doZapisu()) {
        return false;
    }
    p.zaznaczona = zaznaczona;
    return true;
}

void ImportZdarzen::ustawRodzaj(size_t i, WpisImportu::Rodzaj rodzaj) {
    Pozycja& p = m_pozycje.at(i);
    if (!p.wpis.doZapisu() || p.wpis.rodzaj == rodzaj) {
        return;
    }
    p.wpis.rodzaj = rodzaj;
}

int ImportZdarzen::zaznaczone() const {
    return static_cast<int>(std::ranges::count_if(m_pozycje, [](const Pozycja& p) { return p.zaznaczona; }));
}

ImportZdarzen::Wynik ImportZdarzen::importuj() {
    Wynik wynik;
    const QDateTime teraz = m_zegar.teraz();
    const QString dodano = teraz.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    bool cykliczne = false;
    m_baza.transakcja([&] {
        wynik = {};
        for (const Pozycja& p : m_pozycje) {
            // Rodzaj zmieniony w podglądzie mógł zmienić, co wolno zapisać.
            if (!p.zaznaczona || !CzytanieImportu::powodPominiecia(p.wpis, teraz.date()).isEmpty()) {
                ++wynik.pominiete;
                continue;
            }
            Zdarzenie z = p.wpis.zdarzenie();
            z.data_dodania = dodano;
            try {
                m_zdarzenia.dodaj(z);
                ++wynik.dodane;
                cykliczne = cykliczne || z.zrodloSerii();
            } catch (const std::exception& blad) {
                if (!powtorzonyWpis(blad)) {
                    throw;
                }
                ++wynik.pominiete;
            }
        }
    });
    m_istniejace = m_zdarzenia.kluczeDni();
    for (Pozycja& p : m_pozycje) {
        p.juzJest = p.wpis.doZapisu() && istnieje(p.wpis);
        p.zaznaczona = p.zaznaczona && !p.juzJest;
    }
    if (cykliczne) {
        Cykle(m_zdarzenia, m_zegar).rozpiszOdDzis();
    }
    qCDebug(logWymiany) << "Import zdarzeń: dodane" << wynik.dodane << "pominięte" << wynik.pominiete;
    return wynik;
}
