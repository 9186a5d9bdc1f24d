/*
 * Holds the pieces of the list's SQL text and keeps them consistent while filter, sort, search and
 * repetition options change. tekst joins the base query m_str, the condition m_warunek, the search
 * clause m_szuk, the ORDER BY m_sort and the direction m_rodzajSort; parametry supplies the bound
 * search patterns and otworz hands both to Zapytanie. ustawZapytania supplies the two base queries
 * and ustawPowtorzenia picks between them. Each setter that installs a filter overwrites
 * m_warunek, and most also clear search, the date filter and today-only, so one filter holds at a
 * time; m_filtrWlaczony records whether one is on.
 */
#include "list/ZapytanieListy.h"

#include "db/Zapytanie.h"
#include "core/Zegar.h"

#include <QLocale>
#include <array>

namespace {

// Warunek każdej pozycji pola "Filtr rodzaju", w kolejności pozycji.
const std::array<const char*, 11> WARUNKI_RODZAJU = {
    " ",
    " WHERE rodzaj=\"Urodziny\" ",
    " WHERE rodzaj=\"Imieniny\" ",
    " WHERE rodzaj=\"Rocznice\" ",
    " WHERE rodzaj=\"swieto\" ",
    " WHERE rodzaj=\"wazny\" ",
    " WHERE rodzaj=\"Urodziny\" OR rodzaj=\"Imieniny\" OR rodzaj=\"Rocznice\" ",
    " WHERE rodzaj=\"wazny\" OR rodzaj=\"swieto\" ",
    " WHERE rodzaj=\"niedziela handlowa\" ",
    " WHERE rodzaj=\"Przypomnienie\" ",
    " WHERE rodzaj=\"Urodziny\" OR rodzaj=\"Imieniny\" OR rodzaj=\"Rocznice\" OR rodzaj=\"Przypomnienie\" ",
};

// Klauzula każdej pozycji pola "Sortuj po:".
const std::array<const char*, 4> PORZADKI = {
    "order by dni ",
    "order by upper(opis) ",
    "order by upper(rodzaj) ",
    "order by data_dodania ",
};

// Widok "według porządku dodawania" pokazuje tylko wpisy użytkownika.
const char* const TYLKO_WPISY_UZYTKOWNIKA =
    " WHERE rodzaj<>\"swieto\" AND rodzaj<>\"wazny\" AND rodzaj<>\"niedziela handlowa\"";

// LIKE bez własnych symboli wieloznacznych w tekście: "%" i "_" wpisane przez użytkownika
// znaczą siebie, a nie "cokolwiek".
const char* const SZUKANIE = "(opis LIKE :szukaj_duze ESCAPE '\\' OR opis LIKE :szukaj_male ESCAPE '\\' "
                             "OR opis2 LIKE :szukaj_male ESCAPE '\\') ";

// Backslash is escaped first so the escapes added for '%' and '_' are not doubled. Example:
// "50%_a" gives "%50\%\_a%".
QString wzorzecZawiera(QString tekst) {
    tekst.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    tekst.replace(QLatin1Char('%'), QLatin1String("\\%"));
    tekst.replace(QLatin1Char('_'), QLatin1String("\\_"));
    return QLatin1Char('%') + tekst + QLatin1Char('%');
}

QString dwieCyfry(int liczba) {
    // Pads to two digits, 5 gives "05", because the condition compares text.
    return QStringLiteral("%1").arg(liczba, 2, 10, QLatin1Char('0'));
}

} // namespace

ZapytanieListy::ZapytanieListy(const Zegar& zegar) : m_zegar(zegar) {}

void ZapytanieListy::ustawZapytania(const QString& zapytanie1, const QString& zapytanie2) {
    m_zapytanie1 = zapytanie1;
    m_zapytanie2 = zapytanie2;
    // Keeps the chosen base query in line with the repetition flag, whichever of the two is set
    // first.
    m_str = m_powtorzenia ? m_zapytanie2 : m_zapytanie1;
}

QString ZapytanieListy::tekst() const {
    // Order matters: while searching m_warunek is just " WHERE " and m_szuk completes it before
    // ORDER BY and the direction.
    return m_str + m_warunek + m_szuk + m_sort + m_rodzajSort;
}

Parametry ZapytanieListy::parametry() const {
    // Without a search the text has no placeholders, so nothing is bound.
    if (m_szuk.isEmpty()) {
        return {};
    }
    // LIKE bazy pomija wielkość liter tylko w ASCII, więc polskie litery szukane w obu formach.
    const QLocale polski(QLocale::Polish, QLocale::Poland);
    // Example: "łódź" gives "%ŁÓDŹ%" and "%łódź%"; opis2 is only matched against the lower-case
    // pattern.
    return {{QStringLiteral("szukaj_duze"), wzorzecZawiera(polski.toUpper(m_szukany))},
            {QStringLiteral("szukaj_male"), wzorzecZawiera(polski.toLower(m_szukany))}};
}

void ZapytanieListy::otworz(Zapytanie& baza) const {
    baza.otworz(tekst(), parametry());
}

QString ZapytanieListy::tekstBezFiltra() const {
    // Same base query and sort, but with no condition, search or direction.
    return m_str + QLatin1Char(' ') + m_sort;
}

void ZapytanieListy::wylaczFiltrDaty() {
    m_filtrDatyWidoczny = false;
}

void ZapytanieListy::wylaczPorzadek() {
    // Addition order only goes with the user-entries filter, so leaving that filter falls back to
    // ZaIleDni.
    if (m_porzadek == WedlugPorzadkuDodawania) {
        ustawPorzadek(ZaIleDni);
    }
}

void ZapytanieListy::wyczyscSzukanie() {
    m_szuk.clear();
    m_szukany.clear();
    m_poleSzukania.clear();
}

void ZapytanieListy::ustawPorzadek(int indeks) {
    m_porzadek = indeks;
    // Index is not checked here; ustawKolejnosc checks it before calling, and wylaczPorzadek
    // passes ZaIleDni.
    m_sort = QString::fromLatin1(PORZADKI[static_cast<size_t>(indeks)]);
}

void ZapytanieListy::ustawRodzaj(int indeks) {
    // An out-of-range index is ignored and leaves every setting as it was.
    if (indeks < 0 || indeks >= static_cast<int>(WARUNKI_RODZAJU.size())) {
        return;
    }
    m_dodaneDzisiaj = false;
    wyczyscSzukanie();
    wylaczFiltrDaty();
    m_rodzaj = indeks;
    m_warunek = QString::fromLatin1(WARUNKI_RODZAJU[static_cast<size_t>(indeks)]);
    // Kolejność dodawania zostaje tylko przy "Tylko dodane przeze mnie".
    if (indeks != TylkoDodanePrzezeMnie) {
        wylaczPorzadek();
    }
    // Position Wszystko has condition " " and counts as filter off.
    m_filtrWlaczony = indeks != Wszystko;
}

void ZapytanieListy::ustawKolejnosc(int indeks) {
    if (indeks < 0 || indeks >= static_cast<int>(PORZADKI.size())) {
        return;
    }
    ustawPorzadek(indeks);
    // Choosing addition order forces the user-entries-only condition and marks the kind field
    // accordingly.
    if (indeks == WedlugPorzadkuDodawania) {
        m_warunek = QString::fromLatin1(TYLKO_WPISY_UZYTKOWNIKA);
        m_rodzaj = TylkoDodanePrzezeMnie;
        m_dodaneDzisiaj = false;
        wyczyscSzukanie();
        wylaczFiltrDaty();
        m_filtrWlaczony = true;
    }
}

void ZapytanieListy::odwrocKierunek() {
    m_rosnaco = !m_rosnaco;
    m_rodzajSort = m_rosnaco ? QStringLiteral(" ASC ") : QStringLiteral(" DESC ");
}

void ZapytanieListy::tylkoDodaneDzisiaj(bool zaznaczone) {
    m_dodaneDzisiaj = zaznaczone;
    if (zaznaczone) {
        // Matches data_dodania texts starting with today's "yyyy-MM-dd", so any time of that day
        // counts.
        m_warunek = QStringLiteral(" WHERE data_dodania LIKE \"%1%\" ")
                        .arg(m_zegar.dzis().toString(QStringLiteral("yyyy-MM-dd")));
    } else {
        m_warunek = QStringLiteral(" ");
    }
    m_filtrWlaczony = zaznaczone;
    m_rodzaj = Wszystko;
    wylaczFiltrDaty();
    wyczyscSzukanie();
    wylaczPorzadek();
}

void ZapytanieListy::filtrujZakres(const QDate& od, const QDate& doDnia, bool dodane) {
    m_rodzaj = Wszystko;
    m_dodaneDzisiaj = false;
    wylaczFiltrDaty();
    wylaczPorzadek();
    m_filtrWlaczony = true;
    wyczyscSzukanie();
    // strftime cuts the stored value to its date, so BETWEEN on ISO texts includes both end days.
    m_warunek = QStringLiteral(" WHERE strftime(\"%Y-%m-%d\", %1) BETWEEN \"%2\" AND \"%3\" ")
                    .arg(dodane ? QStringLiteral("data_dodania") : QStringLiteral("data"),
                         od.toString(QStringLiteral("yyyy-MM-dd")), doDnia.toString(QStringLiteral("yyyy-MM-dd")));
}

void ZapytanieListy::odslonFiltrDaty() {
    m_filtrDatyWidoczny = true;
}

void ZapytanieListy::filtrujDate(int dzien, int miesiac, int rok) {
    // Unlike the other filters, this leaves the date-filter visibility as it is.
    m_filtrWlaczony = true;
    m_dodaneDzisiaj = false;
    m_rodzaj = Wszystko;
    wylaczPorzadek();
    wyczyscSzukanie();
    QStringList rowne;
    // A day or month of zero or below, and a year of 0, are left out; dzien 5 and miesiac 12 give
    // ' WHERE dzien="05" AND miesiac="12" ', and all left out gives no condition.
    if (dzien > 0) {
        rowne.append(QStringLiteral("dzien=\"%1\"").arg(dwieCyfry(dzien)));
    }
    if (miesiac > 0) {
        rowne.append(QStringLiteral("miesiac=\"%1\"").arg(dwieCyfry(miesiac)));
    }
    if (rok != 0) {
        rowne.append(QStringLiteral("rok=\"%1\"").arg(rok));
    }
    m_warunek = rowne.isEmpty() ? QStringLiteral(" ")
                                : QStringLiteral(" WHERE ") + rowne.join(QStringLiteral(" AND ")) + QLatin1Char(' ');
}

void ZapytanieListy::szukajTekstu(const QString& tekst) {
    m_dodaneDzisiaj = false;
    m_rodzaj = Wszystko;
    wylaczFiltrDaty();
    wylaczPorzadek();
    m_filtrWlaczony = true;
    // Szukanie zastępuje inne filtry i zostaje w mocy (z parametrem) aż do wyczyszczenia.
    m_szukany = tekst;
    m_poleSzukania = tekst;
    // The condition is only " WHERE ", so the search clause replaces any earlier filter.
    m_warunek = QStringLiteral(" WHERE ");
    m_szuk = QString::fromLatin1(SZUKANIE);
}

void ZapytanieListy::ustawPowtorzenia(bool zaznaczone) {
    m_powtorzenia = zaznaczone;
    m_str = zaznaczone ? m_zapytanie2 : m_zapytanie1;
}

void ZapytanieListy::wylaczFiltr() {
    wyczyscSzukanie();
    m_warunek = QStringLiteral(" ");
    m_rodzaj = Wszystko;
    m_dodaneDzisiaj = false;
    wylaczFiltrDaty();
    wylaczPorzadek();
    m_filtrWlaczony = false;
    // Also returns to the base query without repetitions.
    ustawPowtorzenia(false);
}
