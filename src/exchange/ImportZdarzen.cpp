#include "exchange/ImportZdarzen.h"

#include "core/Dziennik.h"
#include "core/Zegar.h"
#include "db/Baza.h"
#include "events/Cykle.h"
#include "events/Zdarzenia.h"
#include "exchange/CzytanieImportu.h"

namespace {

// Czy wpis z pliku mówi to samo, co wiersz w bazie. Tylko to, co niesie plik: rok imienin nic nie znaczy
// (eksport pisze 1970, edytor rok wpisania), a pusty tekst to to samo co brak.
bool tenSamWpis(const Zdarzenie& zPliku, const Zdarzenie& wBazie) {
    return zPliku.opis == wBazie.opis && zPliku.opis2 == wBazie.opis2 && zPliku.rodzaj == wBazie.rodzaj &&
           (zPliku.rok == wBazie.rok || zPliku.rodzaj == Rodzaj::Imieniny) && zPliku.miesiac == wBazie.miesiac &&
           zPliku.dzien == wBazie.dzien && zPliku.przyp == wBazie.przyp && zPliku.usun == wBazie.usun &&
           zPliku.godzina == wBazie.godzina;
}

} // namespace

ImportZdarzen::ImportZdarzen(Baza& baza, Zdarzenia& zdarzenia, const Zegar& zegar)
    : m_baza(baza), m_zdarzenia(zdarzenia), m_zegar(zegar) {}

void ImportZdarzen::wczytaj(const QString& sciezka) {
    ustawWpisy(wczytajDoImportu(sciezka, m_zegar.dzis()));
    qCDebug(logWymiany).noquote() << "Plik do importu" << sciezka << "wpisów:" << m_pozycje.size();
}

void ImportZdarzen::ustawWpisy(std::vector<WpisImportu> wpisy) {
    wczytajIstniejace();
    m_pozycje.clear();
    m_pozycje.reserve(wpisy.size());
    for (WpisImportu& w : wpisy) {
        Pozycja p{std::move(w)};
        ocen(p);
        p.zaznaczona = p.wpis.doZapisu() && !p.juzJest;
        m_pozycje.push_back(std::move(p));
    }
}

void ImportZdarzen::wczytajIstniejace() {
    m_istniejace = m_zdarzenia.kluczeDni();
    m_poUid.clear();
    m_zdarzenia.dlaWpisowUzytkownika([this](const Zdarzenie& z) { m_poUid.insert(z.uid, z); });
}

void ImportZdarzen::ocen(Pozycja& p) const {
    p.juzJest = false;
    p.zmieniona = false;
    p.istniejacy = 0;
    if (!p.wpis.doZapisu()) {
        return;
    }
    if (const auto jest = m_poUid.constFind(p.wpis.uid); !p.wpis.uid.isEmpty() && jest != m_poUid.cend()) {
        p.istniejacy = jest->id;
        p.juzJest = tenSamWpis(p.wpis.zdarzenie(), *jest);
        p.zmieniona = !p.juzJest;
        return;
    }
    p.juzJest = istnieje(p.wpis);
}

bool ImportZdarzen::istnieje(const WpisImportu& w) const {
    const Zdarzenie z = w.zdarzenie();
    return m_istniejace.contains(z.kluczDnia()) ||
           (z.rodzaj == Rodzaj::Imieniny && m_istniejace.contains(z.kluczImienin()));
}

bool ImportZdarzen::zaznacz(size_t i, bool zaznaczona) {
    Pozycja& p = m_pozycje.at(i);
    if (!p.wpis.doZapisu()) {
        return false;
    }
    p.zaznaczona = zaznaczona;
    return true;
}

bool ImportZdarzen::rodzajDoZmiany(size_t i) const {
    const WpisImportu& w = m_pozycje.at(i).wpis;
    if (w.doZapisu()) {
        return true;
    }
    // Powód z reguł zapisu (jak w edytorze), nie z pliku, i znika przy którymś innym rodzaju.
    const QDate dzis = m_zegar.dzis();
    if (w.powodPominiecia != CzytanieImportu::powodPominiecia(w, dzis)) {
        return false;
    }
    return std::ranges::any_of(WpisImportu::rodzaje(), [&](WpisImportu::Rodzaj r) {
        WpisImportu inny = w;
        inny.rodzaj = r;
        return CzytanieImportu::powodPominiecia(inny, dzis).isEmpty();
    });
}

void ImportZdarzen::ustawRodzaj(size_t i, WpisImportu::Rodzaj rodzaj) {
    Pozycja& p = m_pozycje.at(i);
    if (!rodzajDoZmiany(i) || p.wpis.rodzaj == rodzaj) {
        return;
    }
    const bool byl = p.wpis.doZapisu();
    p.wpis.rodzaj = rodzaj;
    p.wpis.powodPominiecia = CzytanieImportu::powodPominiecia(p.wpis, m_zegar.dzis());
    if (byl != p.wpis.doZapisu()) {
        ocen(p);
        p.zaznaczona = p.wpis.doZapisu() && !p.juzJest;
    }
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
                if (p.istniejacy != 0) {
                    const Zdarzenie& stary = m_poUid.value(p.wpis.uid);
                    z.id = p.istniejacy;
                    if (z.rodzaj == Rodzaj::Imieniny && stary.rodzaj == Rodzaj::Imieniny) {
                        z.rok = stary.rok; // rok imienin z pliku nic nie znaczy
                    }
                    const bool zmieniony = m_zdarzenia.zmien(z);
                    ++(zmieniony ? wynik.zmienione : wynik.pominiete);
                    cykliczne = cykliczne || z.zrodloSerii() || stary.zrodloSerii();
                    continue;
                }
                m_zdarzenia.dodaj(z, p.wpis.uid);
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
    wczytajIstniejace();
    for (Pozycja& p : m_pozycje) {
        ocen(p);
        p.zaznaczona = p.zaznaczona && !p.juzJest;
    }
    if (cykliczne) {
        Cykle(m_zdarzenia, m_zegar).rozpiszOdDzis();
    }
    qCDebug(logWymiany) << "Import zdarzeń: dodane" << wynik.dodane << "pominięte" << wynik.pominiete;
    return wynik;
}
