#include "events/Cykle.h"

#include "core/Dziennik.h"
#include "core/Zegar.h"
#include "events/Zdarzenia.h"

#include <QDate>
#include <QSet>
#include <QStringList>
#include <mutex>

namespace {

// Źródło z błędną datą raz do dziennika i raz do człowieka w czasie działania programu: sprawdzenie
// co kilka minut (i lista w tle) nie może co chwilę pisać ani pokazywać tego samego. Osobno, bo rozpisanie
// bez zgłoszenia (lista, wiersz poleceń) nie może zabrać człowiekowi okienka przy sprawdzeniu.
// Zwraca, czy to pierwszy raz (w dzienniku albo u człowieka) dla tego wiersza i jego daty.
bool pierwszyRaz(const Zdarzenie& zrodlo, bool doCzlowieka) {
    static std::mutex blokada;
    static QSet<QString> zapisane[2];
    const std::lock_guard trzymaj(blokada);
    const QString klucz =
        QStringList{QString::number(zrodlo.id), zrodlo.opis, zrodlo.rok, zrodlo.miesiac, zrodlo.dzien}.join(u'\n');
    QSet<QString>& zbior = zapisane[doCzlowieka ? 1 : 0];
    if (zbior.contains(klucz)) {
        return false;
    }
    zbior.insert(klucz);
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
            const QString tekst = QStringLiteral("Przypomnienie cykliczne „%1” ma błędną datę: %2-%3-%4. Program "
                                                 "pomija je przy przypomnieniach; popraw jego datę albo je usuń.")
                                      .arg(zrodlo.opis, zrodlo.rok, zrodlo.miesiac, zrodlo.dzien);
            if (pierwszyRaz(zrodlo, false)) {
                qCWarning(logZdarzen).noquote() << "Pominięte źródło serii id" << zrodlo.id << tekst;
            }
            if (m_zgloszenie && pierwszyRaz(zrodlo, true)) {
                m_zgloszenie(tekst);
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
