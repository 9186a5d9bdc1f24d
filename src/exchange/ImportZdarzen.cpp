/*
 * Reads an import file into a preview, lets the user adjust it, and writes the chosen entries to
 * the database. odczytaj parses the file and takes a snapshot of the user's rows (StanBazy). It
 * scores every entry against that snapshot without touching the object, so it can run on a worker.
 * przyjmij then installs the result. Selection and kind changes edit m_pozycje. A kind change
 * re-scores only when it changes whether the entry can be saved. importuj writes the selected
 * entries in one transaction, using the snapshot's poUid to find the old row for an update. It
 * then rebuilds the snapshot and re-scores every position.
 */
#include "exchange/ImportZdarzen.h"

#include "core/Dziennik.h"
#include "core/Zegar.h"
#include "db/Baza.h"
#include "events/Cykle.h"
#include "events/Zdarzenia.h"
#include "exchange/CzytanieImportu.h"
#include "exchange/PostepCzytania.h"

namespace {

// Czy wpis z pliku mówi to samo, co wiersz w bazie. Tylko to, co niesie plik: rok imienin nic nie znaczy
// (eksport pisze 1970, edytor rok wpisania), a pusty tekst to to samo co brak.
bool tenSamWpis(const Zdarzenie& zPliku, const Zdarzenie& wBazie) {
    // All compared fields must match. The year is ignored only when the file entry is a name day.
    // Example: a name day with year 1970 in the file and year 2023 in the database still counts as
    // the same entry.
    return zPliku.opis == wBazie.opis && zPliku.opis2 == wBazie.opis2 && zPliku.rodzaj == wBazie.rodzaj &&
           (zPliku.rok == wBazie.rok || zPliku.rodzaj == Rodzaj::Imieniny) && zPliku.miesiac == wBazie.miesiac &&
           zPliku.dzien == wBazie.dzien && zPliku.przyp == wBazie.przyp && zPliku.usun == wBazie.usun &&
           zPliku.godzina == wBazie.godzina;
}

} // namespace

ImportZdarzen::ImportZdarzen(Baza& baza, Zdarzenia& zdarzenia, const Zegar& zegar)
    : m_baza(baza), m_zdarzenia(zdarzenia), m_zegar(zegar) {}

ImportZdarzen::Odczyt ImportZdarzen::odczytaj(const QString& sciezka, Baza& baza, const QDate& dzis,
                                              PostepCzytania* postep) {
    std::vector<WpisImportu> wpisy = wczytajDoImportu(sciezka, dzis, postep);
    // A gateway over the passed connection, not the member, so this static function does not
    // depend on any ImportZdarzen object.
    Zdarzenia zdarzenia(baza);
    Odczyt odczyt{{}, StanBazy::odczytaj(zdarzenia)};
    odczyt.pozycje.reserve(wpisy.size());
    for (WpisImportu& w : wpisy) {
        Pozycja p{std::move(w)};
        odczyt.baza.ocen(p);
        // Initially selected only if the entry can be saved and is not already in the database.
        p.zaznaczona = p.wpis.doZapisu() && !p.juzJest;
        odczyt.pozycje.push_back(std::move(p));
    }
    qCDebug(logWymiany).noquote() << "Plik do importu" << sciezka << "wpisów:" << odczyt.pozycje.size();
    return odczyt;
}

void ImportZdarzen::przyjmij(Odczyt odczyt) {
    m_pozycje = std::move(odczyt.pozycje);
    m_stanBazy = std::move(odczyt.baza);
}

void ImportZdarzen::wczytaj(const QString& sciezka) {
    // If odczytaj throws, przyjmij is never reached and the previous positions stay.
    przyjmij(odczytaj(sciezka, m_baza, m_zegar.dzis()));
}

ImportZdarzen::StanBazy ImportZdarzen::StanBazy::odczytaj(Zdarzenia& zdarzenia) {
    StanBazy stan{zdarzenia.kluczeDni(), {}};
    // QHash::insert replaces an existing key, so for a UID that appears twice the last row visited
    // wins.
    zdarzenia.dlaWpisowUzytkownika([&stan](const Zdarzenie& z) { stan.poUid.insert(z.uid, z); });
    return stan;
}

void ImportZdarzen::StanBazy::ocen(Pozycja& p) const {
    // The flags are reset first so that re-scoring after a kind change keeps no stale values.
    p.juzJest = false;
    p.zmieniona = false;
    p.istniejacy = 0;
    if (!p.wpis.doZapisu()) {
        return;
    }
    // An empty UID never matches, even if some database row has an empty UID. A match sets
    // istniejacy. The entry is either unchanged (juzJest) or changed (zmieniona), never both.
    if (const auto jest = poUid.constFind(p.wpis.uid); !p.wpis.uid.isEmpty() && jest != poUid.cend()) {
        p.istniejacy = jest->id;
        p.juzJest = tenSamWpis(p.wpis.zdarzenie(), *jest);
        p.zmieniona = !p.juzJest;
        return;
    }
    const Zdarzenie z = p.wpis.zdarzenie();
    // Without a UID match, only the day key counts. Name days also match on the year-free name-day
    // key.
    p.juzJest = dni.contains(z.kluczDnia()) || (z.rodzaj == Rodzaj::Imieniny && dni.contains(z.kluczImienin()));
}

bool ImportZdarzen::zaznacz(size_t i, bool zaznaczona) {
    // at() throws std::out_of_range for a bad index.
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
    // A stored reason that differs from the recomputed one came from the file, and no kind clears
    // it.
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
    // When savability is unchanged, the flags and the user's selection stay as they were.
    if (byl != p.wpis.doZapisu()) {
        m_stanBazy.ocen(p);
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
                // A row with the same UID is updated by its id rather than added again.
                if (p.istniejacy != 0) {
                    const Zdarzenie& stary = m_stanBazy.poUid.value(p.wpis.uid);
                    z.id = p.istniejacy;
                    if (z.rodzaj == Rodzaj::Imieniny && stary.rodzaj == Rodzaj::Imieniny) {
                        z.rok = stary.rok; // rok imienin z pliku nic nie znaczy
                    }
                    // If zmien reports no change, the entry is counted as skipped.
                    const bool zmieniony = m_zdarzenia.zmien(z);
                    ++(zmieniony ? wynik.zmienione : wynik.pominiete);
                    // The old row is checked too, so repetitions of a series that the update
                    // removes get recomputed.
                    cykliczne = cykliczne || z.zrodloSerii() || stary.zrodloSerii();
                    continue;
                }
                m_zdarzenia.dodaj(z, p.wpis.uid);
                ++wynik.dodane;
                cykliczne = cykliczne || z.zrodloSerii();
            } catch (const std::exception& blad) {
                // Only a duplicate-entry error is absorbed as a skip. Any other exception leaves
                // the transaction.
                if (!powtorzonyWpis(blad)) {
                    throw;
                }
                ++wynik.pominiete;
            }
        }
    });
    // After writing, the state is re-read and the selection is cleared for entries that are now
    // present. A second importuj therefore does not write them again.
    m_stanBazy = StanBazy::odczytaj(m_zdarzenia);
    for (Pozycja& p : m_pozycje) {
        m_stanBazy.ocen(p);
        p.zaznaczona = p.zaznaczona && !p.juzJest;
    }
    if (cykliczne) {
        // Runs after the transaction, and only if some written entry starts or started a series.
        Cykle(m_zdarzenia, m_zegar).rozpiszOdDzis();
    }
    qCDebug(logWymiany) << "Import zdarzeń: dodane" << wynik.dodane << "pominięte" << wynik.pominiete;
    return wynik;
}
