/*
 * Saving an event runs in three steps: zbudujZdarzenie turns editor fields into a row,
 * sprawdzZdarzenie checks it against today and the length limits, and ZapisZdarzenia::zapisz
 * updates or inserts it, turns a duplicate-entry error into a message and then calls the
 * repetition rebuild callback.
 */
#include "events/ZapisZdarzenia.h"

#include "core/Blad.h"
#include "core/Zegar.h"
#include "events/Rodzaje.h"

namespace {

// Zero-padded to two digits: 5 becomes "05".
QString dwieCyfry(int liczba) {
    return QStringLiteral("%1").arg(liczba, 2, 10, QLatin1Char('0'));
}

// Kody "Powtarzaj co:" w kolejności listy; "roku" i brak wyboru to kod roczny.
QString kodPowtarzania(int pozycja) {
    switch (pozycja) {
    case 0:
        return Usun::CoMiesiac;
    case 1:
        return Usun::CoDwaMiesiace;
    case 2:
        return Usun::CoKwartal;
    case 3:
        return Usun::CoPolRoku;
    default:
        return Usun::CoRok;
    }
}

} // namespace

Zdarzenie zbudujZdarzenie(const PolaEdytora& pola) {
    Zdarzenie z;
    const bool imieniny = pola.rodzaj == Edytor::Imieniny;
    const bool przypomnienie = pola.rodzaj == Edytor::Przypomnienie;
    // The editor word Rocznica is stored as the database word Rocznice; other kinds are stored as
    // chosen.
    z.rodzaj = pola.rodzaj == Edytor::Rocznica ? QString(Rodzaj::Rocznice) : pola.rodzaj;
    // Bez przycinania: opis i uwagi zapisane tak, jak je wpisano.
    z.opis = pola.opis;
    z.opis2 = pola.uwagi;
    // A time is stored only for a reminder that is not all-day; an empty time means the whole day.
    z.godzina = przypomnienie && !pola.calyDzien ? pola.godzina.toString(QStringLiteral("HH:mm")) : QString();
    // Set from the date field for every kind, then overwritten for unknown-year rows.
    z.rok = QString::number(pola.data.year());
    z.przyp = pola.przypominaj ? Przyp::Tak : Przyp::Nie;
    if (imieniny) {
        // Rok 1604 jest przestępny, więc 29 lutego to zwykły dzień imienin; rok z pola daty zostaje w rok.
        z.miesiac = dwieCyfry(pola.miesiac);
        z.dzien = dwieCyfry(pola.dzien);
        // Example: month 2 and day 29 become month "02", day "29" and a date in year RokNieznany.
        z.data = QStringLiteral("%1-%2-%3").arg(QString::number(RokNieznany), z.miesiac, z.dzien);
    } else if (pola.rokNieznany && dopuszczaRokNieznany(z.rodzaj)) {
        // Zapis jak imieniny: rok 1604 znaczy "nieznany", a starsze wersje czytają taki wiersz bez kłopotu.
        z.miesiac = dwieCyfry(pola.data.month());
        z.dzien = dwieCyfry(pola.data.day());
        z.rok = QString::number(RokNieznany);
        z.data = QStringLiteral("%1-%2-%3").arg(z.rok, z.miesiac, z.dzien);
    } else {
        // Also reached when rokNieznany is set for a kind that does not allow it; the full date is
        // then stored.
        z.miesiac = dwieCyfry(pola.data.month());
        z.dzien = dwieCyfry(pola.data.day());
        z.data = pola.data.toString(QStringLiteral("yyyy-MM-dd"));
    }
    if (przypomnienie) {
        // The repeat position matters only for reminders that are not one-off; see kodPowtarzania.
        z.usun = pola.jednorazowe ? QString(Usun::Jednorazowe) : kodPowtarzania(pola.powtarzaj);
    } else {
        // Non-reminders store an empty usun code.
        z.usun = QStringLiteral("");
    }
    return z;
}

std::optional<QString> sprawdzZdarzenie(const Zdarzenie& z, const QDate& dzis) {
    // Rules are checked in order and only the first failing one is reported.
    const QDate dzien = QDate::fromString(z.data, QStringLiteral("yyyy-MM-dd"));
    // Północ dnia zdarzenia jest późniejsza od teraz dokładnie wtedy, gdy to dzień po dzisiejszym.
    if (z.rodzaj == Rodzaj::Urodziny && dzien > dzis) {
        return QStringLiteral("Dla urodzin data powinna być wcześniejsza niż dzisiejsza. Dla późniejszej daty użyj "
                              "\"przypomnień\".");
    }
    if (z.rodzaj == Rodzaj::Rocznice && dzien > dzis) {
        return QStringLiteral("Dla rocznic data powinna być wcześniejsza niż dzisiejsza. Dla późniejszej daty użyj "
                              "\"przypomnień\".");
    }
    // Jednorazowe na dziś przechodzi także z godziną, która już minęła.
    if (z.rodzaj == Rodzaj::Przypomnienie && z.usun == Usun::Jednorazowe && dzien < dzis) {
        return QStringLiteral("Dla przypomnień data powinna być późniejsza niż dzisiejsza. Dla wcześniejszej daty "
                              "użyj \"urodzin\" lub \"rocznic\" lub \"przypomnień cyklicznych\".");
    }
    if (z.opis.size() > Edytor::MAKS_OPISU) {
        return QStringLiteral("Za długi opis. Opis maksymalnie powinien mieć %1 znaków.").arg(Edytor::MAKS_OPISU);
    }
    if (z.opis2.size() > Edytor::MAKS_UWAG) {
        return QStringLiteral("Za długie pole \"Uwagi\". Uwaga maksymalnie powinna mieć %1 znaków.")
            .arg(Edytor::MAKS_UWAG);
    }
    return std::nullopt;
}

const QString ZapisZdarzenia::TYTUL = QStringLiteral("Dodawanie");
const QString ZapisZdarzenia::POWTORZONY_WPIS =
    QStringLiteral("Taki wpis już istnieje w tym dniu. Zmień pole \"Opis\" na inne.");

ZapisZdarzenia::ZapisZdarzenia(Zdarzenia& zdarzenia, const Zegar& zegar, std::function<void()> przebudujPowtorzenia)
    : m_zdarzenia(zdarzenia), m_zegar(zegar), m_przebudujPowtorzenia(std::move(przebudujPowtorzenia)) {}

// Returns no id and a message for a refusal or a duplicate, and an id with an empty message on
// success.
WynikZapisu ZapisZdarzenia::zapisz(const PolaEdytora& pola, std::optional<qint64> edytowane) {
    Zdarzenie z = zbudujZdarzenie(pola);
    const QDateTime teraz = m_zegar.teraz();
    // Validation happens before any database call, so a refused row changes nothing.
    if (auto odmowa = sprawdzZdarzenie(z, teraz.date())) {
        return {std::nullopt, *odmowa};
    }
    qint64 id = 0;
    try {
        if (edytowane) {
            // Editing reuses the given id; zmien returning false means the row was deleted
            // meanwhile.
            z.id = *edytowane;
            if (!m_zdarzenia.zmien(z)) {
                throw Blad(QStringLiteral("Zmieniany wpis został w międzyczasie usunięty."));
            }
            id = z.id;
        } else {
            // The add time is stamped only for new rows.
            z.data_dodania = teraz.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            id = m_zdarzenia.dodaj(z);
        }
    } catch (const std::exception& blad) {
        // Only errors that powtorzonyWpis recognises become the duplicate message; any other
        // exception propagates to the caller.
        if (!powtorzonyWpis(blad)) {
            throw;
        }
        return {std::nullopt, POWTORZONY_WPIS};
    }
    // Powtórzenia zawsze od nowa ze źródeł: zmiana źródła zmienia całą serię.
    if (m_przebudujPowtorzenia) {
        m_przebudujPowtorzenia();
    }
    return {id, {}};
}
