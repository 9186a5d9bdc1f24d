/*
 * Runs a reminder check in two stages. zacznij, on the program thread, updates the day counter,
 * applies the limit and the quiet day, and packs the title, query and condition into
 * OdczytSprawdzenia. wykonaj then regenerates derived rows and turns query rows into window lines
 * on any connection. sprawdzTeraz chains both on the store's connection. wybrane skips the counter
 * and shows only the given event ids.
 */
#include "reminders/Sprawdzanie.h"

#include "calendar/Niedziele.h"
#include "calendar/Ruchome.h"
#include "core/Daty.h"
#include "core/Zegar.h"
#include "db/Zapytanie.h"
#include "events/Cykle.h"
#include "events/Magazyn.h"
#include "reminders/UstawieniaPrzypomnien.h"
#include "reminders/WarunekPrzypomnien.h"

#include <QStringList>
#include <limits>

Sprawdzanie::Sprawdzanie(Magazyn& magazyn, KomunikatRoku komunikat)
    : m_magazyn(magazyn), m_komunikat(std::move(komunikat)) {}

bool Sprawdzanie::liczIPozwol() {
    Ustawienia& u = *m_magazyn.ustawienia;
    const QDate dzis = m_magazyn.zegar.dzis();
    // Ręczne sprawdzenie ani nie liczy, ani nie zeruje licznika, ale zapisuje go jak każde.
    int licznik = u.licznik;
    QDate dataRazy = u.data_razy;
    if (!kliknieto) {
        // A new day restarts the count at 1; on the same day the count grows by one, stopping at
        // the int maximum.
        if (dataRazy != dzis) {
            licznik = 1;
            dataRazy = dzis;
        } else if (licznik < std::numeric_limits<int>::max()) {
            // Licznik z pliku może stać na granicy typu; dalej i tak jest ponad każdym limitem.
            ++licznik;
        }
    }
    u.ustaw(&Ustawienia::licznik, licznik);
    u.ustaw(&Ustawienia::data_razy, dataRazy);

    // Compared after storing, so with razy 3 the fourth automatic check of the day (licznik 4) is
    // refused.
    if (u.licznik > u.razy && !kliknieto) {
        return false;
    }
    if (u.dataNiePokazujDzisiaj == dzis) {
        // Ręczne sprawdzenie w dniu ciszy pokazuje i zostawia ciszę.
        return kliknieto;
    }
    if (u.stNiePokazujDzisiaj) {
        // Dzień ciszy minął: pole odznaczone, cisza skasowana.
        ustawNiePokazujDzisiaj(u, false, dzis);
    }
    return true;
}

QString Sprawdzanie::tytul() const {
    const Ustawienia& u = *m_magazyn.ustawienia;
    const QDateTime teraz = m_magazyn.zegar.teraz();
    // The title shows BEZ_OGRANICZEN as text instead of a number. Minutes are zero-padded but
    // hours are not, giving for example "9:05".
    const QString limit = u.razy == BEZ_OGRANICZEN ? QStringLiteral("bez ograniczeń") : QString::number(u.razy);
    return QStringLiteral("Kalendarz. & Notulnik - Przypomnienie %1 - %2:%3%4 - %5/%6")
        .arg(teraz.date().toString(QStringLiteral("dd.MM.yyyy")), QString::number(teraz.time().hour()),
             DodajZero(teraz.time().minute()), zdarzenie_kom, QString::number(u.licznik), limit);
}

namespace {

QList<LiniaPrzypomnienia> linie(Zapytanie& zapytanie, const QString& sql, const QString& warunek,
                                const QDateTime& teraz) {
    QList<LiniaPrzypomnienia> wynik;
    // Every line is timed from the same teraz, so "Jutro" and the dates agree across the whole
    // list.
    for (const WierszPrzypomnienia& w : wierszeZWarunkiem(zapytanie, sql, warunek)) {
        wynik.append(liniaPrzypomnienia(w, teraz));
    }
    return wynik;
}

} // namespace

WynikSprawdzenia OdczytSprawdzenia::wykonaj(Baza& baza, const Zegar& zegar, const KomunikatRoku& komunikat) const {
    // Każde sprawdzenie widzi bieżące święta ruchome, niedziele handlowe i powtórzenia.
    Zdarzenia zdarzenia(baza);
    // Derived rows are regenerated before the query runs, so the lines include them.
    Ruchome(zdarzenia, zegar, komunikat).wypelnijNajblizsze();
    Niedziele(zdarzenia, zegar, komunikat).wypelnijNajblizsze();
    // Źródło serii z błędną datą nie wstrzymuje przypomnień o reszcie: zdanie o nim raz, razem z komunikatami roku.
    Cykle(zdarzenia, zegar, komunikat).rozpiszOdDzis();
    Zapytanie zapytanieBazy(baza);
    WynikSprawdzenia wynik;
    wynik.tytul = tytul;
    wynik.linie = linie(zapytanieBazy, zapytanie, warunek, zegar.teraz());
    wynik.pokaz = !wynik.linie.isEmpty();
    return wynik;
}

std::optional<OdczytSprawdzenia> Sprawdzanie::zacznij() {
    if (!liczIPozwol()) {
        return std::nullopt;
    }
    return OdczytSprawdzenia{tytul(), m_magazyn.zapytanie1, warunekPrzypomnien(*m_magazyn.ustawienia)};
}

WynikSprawdzenia Sprawdzanie::sprawdzTeraz() {
    const std::optional<OdczytSprawdzenia> odczyt = zacznij();
    // A refused check returns the default result with pokaz false, so the window stays hidden.
    return odczyt ? odczyt->wykonaj(m_magazyn.baza, m_magazyn.zegar, m_komunikat) : WynikSprawdzenia{};
}

WynikSprawdzenia Sprawdzanie::wybrane(const QList<qint64>& zdarzenia, const QString& powod) {
    WynikSprawdzenia wynik;
    if (zdarzenia.isEmpty()) {
        return wynik;
    }
    QStringList numery;
    for (const qint64 id : zdarzenia) {
        numery.append(QString::number(id));
    }
    // Ids are joined into a list such as "WHERE id IN (3,7)". Deleted events match no row and drop
    // out; when none remain, pokaz stays false.
    wynik.linie = linie(m_magazyn.zapytania, m_magazyn.zapytanie1,
                        QStringLiteral(" WHERE id IN (%1) ").arg(numery.join(u',')), m_magazyn.zegar.teraz());
    wynik.pokaz = !wynik.linie.isEmpty();
    // The reason is stored before tytul() is called so that the title shows it.
    zdarzenie_kom = powod;
    wynik.tytul = tytul();
    return wynik;
}
