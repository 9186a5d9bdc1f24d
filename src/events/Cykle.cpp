#include "events/Cykle.h"

#include "core/Dziennik.h"
#include "core/Zegar.h"
#include "events/Zdarzenia.h"

#include <QDate>
#include <QSet>
#include <QStringList>
#include <mutex>

namespace {

// Źródło z błędną datą do dziennika i do człowieka raz na proces: sprawdzenie co kilka minut (także
// w tle, równolegle z listą) nie może co chwilę pokazywać tego samego okienka.
bool pierwszeZgloszenie(const Zdarzenie& zrodlo) {
    static std::mutex blokada;
    static QSet<QString> zgloszone;
    const std::lock_guard trzymaj(blokada);
    const QString klucz =
        QStringList{QString::number(zrodlo.id), zrodlo.opis, zrodlo.rok, zrodlo.miesiac, zrodlo.dzien}.join(u'\n');
    if (zgloszone.contains(klucz)) {
        return false;
    }
    zgloszone.insert(klucz);
    return true;
}

// Dzień startu w danym miesiącu; w krótszym miesiącu jego ostatni dzień. Każde wystąpienie
// liczy się od dnia startu, więc seria od 31. nie zostaje na stałe na 28.
QDate wMiesiacu(const QDate& miesiac, int dzien) {
    return QDate(miesiac.year(), miesiac.month(), qMin(dzien, miesiac.daysInMonth()));
}

} // namespace

Cykle::Cykle(Zdarzenia& zdarzenia, const Zegar& zegar, Zgloszenie zgloszenie)
    : m_zdarzenia(zdarzenia), m_zegar(zegar), m_zgloszenie(std::move(zgloszenie)) {}

void Cykle::przebuduj(const PierwszeWystapienie& pierwsze) {
    std::vector<Zdarzenie> wiersze;
    for (const Zdarzenie& zrodlo : m_zdarzenia.zrodlaSerii()) {
        const std::optional<QDate> dzienStartu = dzienZKolumn(zrodlo.rok, zrodlo.miesiac, zrodlo.dzien);
        if (!dzienStartu) {
            if (pierwszeZgloszenie(zrodlo)) {
                const QString tekst = QStringLiteral("Przypomnienie cykliczne „%1” ma błędną datę: %2-%3-%4. Program "
                                                     "pomija je przy przypomnieniach; popraw jego datę albo je usuń.")
                                          .arg(zrodlo.opis, zrodlo.rok, zrodlo.miesiac, zrodlo.dzien);
                qCWarning(logZdarzen).noquote() << "Pominięte źródło serii id" << zrodlo.id << tekst;
                if (m_zgloszenie) {
                    m_zgloszenie(tekst);
                }
            }
            continue;
        }
        const QDate start = *dzienStartu;
        const int co = Usun::miesiaceCyklu(zrodlo.usun);
        const QDate pierwszy = pierwsze(start, co);
        // Dwanaście miesięcy od pierwszego wystąpienia.
        for (int i = 0; i < 12 / co; ++i) {
            Zdarzenie z =
                Zdarzenie::wDniu(zrodlo.opis, zrodlo.rodzaj, wMiesiacu(pierwszy.addMonths(i * co), start.day()));
            z.usun = Usun::Powtorzenie;
            z.idZrodla = zrodlo.id;
            z.godzina = zrodlo.godzina;
            z.przyp = zrodlo.przyp;
            // Same uwagi zostają przy źródle; powtórzenie niesie tylko znacznik, że są.
            if (!zrodlo.opis2.isEmpty()) {
                z.opis2 = QStringLiteral("1");
            }
            wiersze.push_back(std::move(z));
        }
    }
    // Wystąpienie, które już jest (np. samo źródło w swoim dniu), zostaje pominięte.
    m_zdarzenia.zastapPochodne(Pochodne::Powtorzenia, wiersze);
}

void Cykle::rozpiszRok(int row) {
    przebuduj([row](const QDate& start, int co) {
        if (start.year() >= row) {
            return start; // seria zaczyna się w tym roku albo później
        }
        const int doStycznia = (row - start.year()) * 12 - (start.month() - 1);
        return start.addMonths((doStycznia + co - 1) / co * co);
    });
}

void Cykle::rozpiszOdDzis() {
    const QDate dzis = m_zegar.dzis();
    przebuduj([dzis](const QDate& start, int co) {
        const int miesiecy = (dzis.year() - start.year()) * 12 + (dzis.month() - start.month());
        QDate pierwszy = start.addMonths(miesiecy < 0 ? 0 : miesiecy / co * co);
        if (pierwszy < dzis) {
            pierwszy = pierwszy.addMonths(co);
        }
        return pierwszy;
    });
}
