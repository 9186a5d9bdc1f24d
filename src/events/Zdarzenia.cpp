/*
 * Gateway code for the lumo table. Reads map result columns to Zdarzenie fields once per statement
 * and then fill one struct per row. User writes bind every text as a string and update the
 * identity table (Tozsamosc) inside the same m_baza.transakcja. Derived rows of one generator are
 * replaced as a whole, but only after a byte-level comparison shows that the stored set differs.
 * After each write the optional ZmianyZdarzen observer of Baza hears about it through zapisano,
 * usunieto or przeliczonoPochodne.
 */
#include "events/Zdarzenia.h"

#include "db/Baza.h"
#include "db/Instrukcja.h"
#include "db/Tozsamosc.h"
#include "db/ZmianyZdarzen.h"
#include "events/Rodzaje.h"

#include <QRegularExpression>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <algorithm>
#include <sqlite3.h>

namespace {

// Pairs a column name with a pointer to the Zdarzenie field it fills. Reading, comparing and
// binding can then loop over one table instead of naming every field by hand.
struct KolumnaTekstowa {
    const char* nazwa;
    QString Zdarzenie::*pole;
};

// Kolumny tekstowe tabeli i pola wiersza; id i zapas2 są liczbami.
constexpr KolumnaTekstowa KOLUMNY_TEKSTOWE[] = {{"opis", &Zdarzenie::opis},
                                                {"opis2", &Zdarzenie::opis2},
                                                {"data", &Zdarzenie::data},
                                                {"rodzaj", &Zdarzenie::rodzaj},
                                                {"rodzaj2", &Zdarzenie::rodzaj2},
                                                {"rok", &Zdarzenie::rok},
                                                {"miesiac", &Zdarzenie::miesiac},
                                                {"dzien", &Zdarzenie::dzien},
                                                {"przyp", &Zdarzenie::przyp},
                                                {"usun", &Zdarzenie::usun},
                                                {"data_dodania", &Zdarzenie::data_dodania},
                                                {"zapas1", &Zdarzenie::godzina}};

// Keeps SQL NULL as a null QString rather than an empty one. The key comparison and the generator
// insert both depend on telling these two apart.
QString tekstLubNull(const QVariant& v) {
    return v.isNull() ? QString() : v.toString();
}

// Pola wiersza po numerach kolumn wyniku: nazwy kolumn porównywane raz na instrukcję, nie w każdym wierszu
// (przy tysiącach wierszy to było więcej pracy niż sam odczyt).
class UkladKolumn {
public:
    // Records the result index of each column it recognises, matched by name. Columns it does not
    // know are ignored, and an absent column keeps its index at -1, which makes czytaj skip that
    // field. id and zapas2 are kept apart because they are read as integers. uid and zmieniono
    // come from the joined identity table.
    explicit UkladKolumn(const Instrukcja& st) {
        for (int i = 0; i < st.liczbaKolumn(); ++i) {
            const QString kolumna = st.nazwaKolumny(i);
            if (kolumna == QLatin1String("id")) {
                m_id = i;
            } else if (kolumna == QLatin1String("uid")) {
                m_uid = i;
            } else if (kolumna == QLatin1String("zmieniono")) {
                m_zmieniono = i;
            } else if (kolumna == QLatin1String("zapas2")) {
                m_zapas2 = i;
            } else {
                for (const KolumnaTekstowa& k : KOLUMNY_TEKSTOWE) {
                    if (kolumna == QLatin1String(k.nazwa)) {
                        m_teksty.emplace_back(i, k.pole);
                        break;
                    }
                }
            }
        }
    }

    // Fills only the mapped fields, and every other field keeps its default. Example: for a plain
    // SELECT * without the join, m_uid stays -1, so uid and zmieniono remain empty.
    Zdarzenie czytaj(const Instrukcja& st) const {
        Zdarzenie z;
        if (m_id >= 0) {
            z.id = st.wartosc(m_id).toLongLong();
        }
        // zapas2 is copied only when it is not NULL, so idZrodla stays empty on rows that are not
        // repetitions.
        if (m_zapas2 >= 0) {
            if (const QVariant v = st.wartosc(m_zapas2); !v.isNull()) {
                z.idZrodla = v.toLongLong();
            }
        }
        for (const auto& [i, pole] : m_teksty) {
            z.*pole = tekstLubNull(st.wartosc(i));
        }
        // zmieniono is read together with uid, so any query that selects uid must also select
        // zmieniono.
        if (m_uid >= 0) {
            z.uid = st.tekst(m_uid);
            z.zmieniono = st.tekst(m_zmieniono);
            // An empty uid (no matching identity row, or NULL AS uid) falls back to the UID
            // computed from id and data_dodania.
            if (z.uid.isEmpty()) {
                z.uid = Tozsamosc::uidDawny(z.id, z.data_dodania);
            }
        }
        return z;
    }

private:
    int m_id = -1;
    int m_zapas2 = -1;
    int m_uid = -1;
    int m_zmieniono = -1;
    std::vector<std::pair<int, QString Zdarzenie::*>> m_teksty;
};

// Builds the layout for a single row. Reads of many rows go through dlaWierszy, which builds it
// once for the whole statement.
Zdarzenie czytajWiersz(const Instrukcja& st) {
    return UkladKolumn(st).czytaj(st);
}

// Wiersz użytkownika: każda wartość jako tekst, jak pisze je edytor (pusty tekst, nie NULL).
QVariant tekst(const QString& s) {
    // A null string becomes "", so columns written from the editor never hold NULL.
    return QVariant(s.isNull() ? QStringLiteral("") : s);
}

// Wiersz generatora: kolumna bez wartości zostaje NULL-em, jak kolumna pominięta w instrukcji.
QVariant tekstLubPominiety(const QString& s) {
    // Generator rows keep NULL for fields that have no value. This is why juzZapisane has to
    // distinguish NULL from "".
    return s.isNull() ? QVariant() : QVariant(s);
}

// Binds the ten columns that INSERT and UPDATE share; godzina goes into zapas1. Callers bind
// data_dodania or id themselves, and rodzaj2 and zapas2 are never written on this path.
void przypiszKolumnyUzytkownika(Instrukcja& st, const Zdarzenie& z) {
    st.przypisz({{QStringLiteral("opis"), tekst(z.opis)},
                 {QStringLiteral("opis2"), tekst(z.opis2)},
                 {QStringLiteral("data"), tekst(z.data)},
                 {QStringLiteral("rodzaj"), tekst(z.rodzaj)},
                 {QStringLiteral("rok"), tekst(z.rok)},
                 {QStringLiteral("miesiac"), tekst(z.miesiac)},
                 {QStringLiteral("dzien"), tekst(z.dzien)},
                 {QStringLiteral("przyp"), tekst(z.przyp)},
                 {QStringLiteral("usun"), tekst(z.usun)},
                 {QStringLiteral("zapas1"), tekst(z.godzina)}});
}

// Returns the filter for one generator's rows. The comparison SELECT and the DELETE both use it,
// so they work on the same set.
QString warunekPochodnych(Pochodne ktore) {
    switch (ktore) {
    case Pochodne::SwietaRuchome:
        return QStringLiteral(" WHERE rodzaj2 = \"ruchome\"");
    case Pochodne::NiedzieleHandlowe:
        return QStringLiteral(" WHERE rodzaj = \"niedziela handlowa\"");
    case Pochodne::Powtorzenia:
        return QStringLiteral(" WHERE usun=\"gen\"");
    }
    return {};
}

// The column order must match KOLUMNY_TEKSTOWE without data_dodania, followed by zapas2.
// juzZapisane builds its keys in exactly that order on both sides, so stored keys and new keys
// line up field by field.
const QString KOLUMNY_POCHODNYCH =
    QStringLiteral("opis, opis2, data, rodzaj, rodzaj2, rok, miesiac, dzien, przyp, usun, zapas1, zapas2");

// Wiersz jako jeden ciąg bajtów UTF-8 do porównania; NULL różni się od pustego tekstu.
void dopiszPole(QByteArray& klucz, const char* tekst, qsizetype dlugosc) {
    // A NULL value becomes the single byte 0x1e, and every field ends with 0x1f. Example: the
    // fields "a", NULL and "" give a, 1f, 1e, 1f, 1f, so NULL and the empty text produce different
    // keys.
    if (tekst == nullptr) {
        klucz += '\x1e';
    } else {
        klucz.append(tekst, dlugosc);
    }
    klucz += '\x1f';
}

// Czy w tabeli leżą już dokładnie te wiersze pochodne (bez względu na kolejność i numery):
// wtedy przeliczenie nie ma czego zapisać i nie dotyka pliku bazy. Bez QVariant i QString
// po stronie bazy: przy starcie z tysiącami powtórzeń to porównanie idzie przed pokazaniem okna.
bool juzZapisane(sqlite3* db, Pochodne ktore, const std::vector<Zdarzenie>& wiersze) {
    // Builds one key per new row and one per stored row. Both lists are sorted, so the comparison
    // ignores order and counts duplicates as in a multiset.
    std::vector<QByteArray> nowe;
    nowe.reserve(wiersze.size());
    for (const Zdarzenie& z : wiersze) {
        QByteArray klucz;
        for (const KolumnaTekstowa& k : KOLUMNY_TEKSTOWE) {
            if (k.pole != &Zdarzenie::data_dodania) {
                const QString& pole = z.*k.pole;
                const QByteArray utf8 = pole.toUtf8();
                dopiszPole(klucz, pole.isNull() ? nullptr : utf8.constData(), utf8.size());
            }
        }
        // A source id of 42 becomes the digits "42", the same bytes that sqlite3_column_text
        // returns for an integer 42.
        const QByteArray idZrodla = z.idZrodla ? QByteArray::number(*z.idZrodla) : QByteArray();
        dopiszPole(klucz, z.idZrodla ? idZrodla.constData() : nullptr, idZrodla.size());
        nowe.push_back(std::move(klucz));
    }
    std::vector<QByteArray> obecne;
    obecne.reserve(wiersze.size());
    Instrukcja st(db, QStringLiteral("SELECT ") + KOLUMNY_POCHODNYCH + QStringLiteral(" FROM lumo") +
                          warunekPochodnych(ktore));
    // The raw statement handle yields UTF-8 bytes without going through QVariant. For SQL NULL,
    // sqlite3_column_text returns a null pointer, which dopiszPole then marks as NULL.
    sqlite3_stmt* uchwyt = st.uchwyt();
    while (st.krok()) {
        QByteArray klucz;
        for (int i = 0; i < st.liczbaKolumn(); ++i) {
            // Liczba całkowita czytana jako tekst daje te same cyfry, które powstają przy zapisie.
            const auto* tekst = reinterpret_cast<const char*>(sqlite3_column_text(uchwyt, i));
            dopiszPole(klucz, tekst, sqlite3_column_bytes(uchwyt, i));
        }
        obecne.push_back(std::move(klucz));
    }
    // Different row counts prove a change, so the sorting is skipped.
    if (nowe.size() != obecne.size()) {
        return false;
    }
    std::sort(nowe.begin(), nowe.end());
    std::sort(obecne.begin(), obecne.end());
    return nowe == obecne;
}

} // namespace

// Only the five codes listed in Cykle count. The digits after the first character give the number
// of months, so "n06" gives 6 and "n12" gives 12. "nie", "gen" and "tak" give 0.
int Usun::miesiaceCyklu(const QString& kod) {
    for (const QLatin1String cykl : Cykle) {
        if (kod == cykl) {
            return QStringView(kod).mid(1).toInt();
        }
    }
    return 0;
}

// Example: 5 March 2024 gives data "2024-03-05", rok "2024", miesiac "03" and dzien "05". Every
// other field stays null.
Zdarzenie Zdarzenie::wDniu(const QString& opis, const QString& rodzaj, const QDate& dzien) {
    Zdarzenie z;
    z.opis = opis;
    z.rodzaj = rodzaj;
    z.data = dzien.toString(QStringLiteral("yyyy-MM-dd"));
    z.rok = QString::number(dzien.year());
    z.miesiac = dzien.toString(QStringLiteral("MM"));
    z.dzien = dzien.toString(QStringLiteral("dd"));
    return z;
}

bool Zdarzenie::obliczony() const {
    return rodzaj2 == Rodzaj2::Stale || rodzaj2 == Rodzaj2::Ruchome || rodzaj == Rodzaj::NiedzielaHandlowa;
}

// A repetition is excluded even when its rodzaj is one of the four user kinds, so repetitions get
// no identity row.
bool Zdarzenie::wpisUzytkownika() const {
    return !powtorzenie() && (rodzaj == Rodzaj::Urodziny || rodzaj == Rodzaj::Imieniny || rodzaj == Rodzaj::Rocznice ||
                              rodzaj == Rodzaj::Przypomnienie);
}

// All three parse flags, the year range and the calendar are checked. Example: "2023", "02", "29"
// parses cleanly but is not a valid date, so the result is nullopt.
std::optional<QDate> dzienZKolumn(const QString& rok, const QString& miesiac, const QString& dzien) {
    bool r = false, m = false, d = false;
    const int nrRoku = rok.toInt(&r);
    const QDate wynik(nrRoku, miesiac.toInt(&m), dzien.toInt(&d));
    if (!r || !m || !d || nrRoku < 1 || nrRoku > 9999 || !wynik.isValid()) {
        return std::nullopt;
    }
    return wynik;
}

std::optional<QDate> dzienZDaty(const QString& data) {
    // The pattern requires exactly 4-2-2 digits, so "2024-3-5" is rejected. Being static, it is
    // compiled only once.
    static const QRegularExpression wzor(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    const QRegularExpressionMatch czesci = wzor.match(data);
    if (!czesci.hasMatch()) {
        return std::nullopt;
    }
    return dzienZKolumn(czesci.captured(1), czesci.captured(2), czesci.captured(3));
}

// True only for year 1604, and only for kinds that dopuszczaRokNieznany accepts.
bool rokNieznany(const QString& rodzaj, int rok) {
    return rok == RokNieznany && dopuszczaRokNieznany(rodzaj);
}

bool Zdarzenie::bezRoku() const {
    // toInt gives 0 for text that is not a number, and 0 never equals RokNieznany.
    return rokNieznany(rodzaj, rok.toInt());
}

// Example: "Ala", "2024", "03", "05" gives Ala, 1f, 2024, 1f, 03, 1f, 05. The separator keeps the
// fields from running into each other.
QString Zdarzenie::kluczDnia() const {
    return opis + u'\x1f' + rok + u'\x1f' + miesiac + u'\x1f' + dzien;
}

QString Zdarzenie::kluczImienin() const {
    // The word Imieniny takes the place of the year, so a name day matches itself in every year.
    // The key also cannot collide with a key built from a numeric year.
    return opis + u'\x1f' + Rodzaj::Imieniny + u'\x1f' + miesiac + u'\x1f' + dzien;
}

Zdarzenia::Zdarzenia(Baza& baza) : m_baza(baza) {}

// Reads the first matching row, or returns nullopt when no row has this id.
std::optional<Zdarzenie> Zdarzenia::wczytaj(qint64 id) const {
    Instrukcja st(m_baza.polaczenie().getHandle(), QStringLiteral("SELECT * FROM lumo WHERE id = :id"));
    st.przypisz(QStringLiteral("id"), id);
    if (!st.krok()) {
        return std::nullopt;
    }
    return czytajWiersz(st);
}

qint64 Zdarzenia::dodaj(const Zdarzenie& z, const QString& uid) {
    SQLite::Database& db = m_baza.polaczenie();
    qint64 id = 0;
    // The insert and the identity assignment share one transaction. The id is read from the
    // connection immediately after the insert, before any other statement runs.
    m_baza.transakcja([&] {
        Instrukcja st(db.getHandle(),
                      QStringLiteral("INSERT INTO lumo (opis, opis2, data, rodzaj, rok, miesiac, dzien, przyp, "
                                     "data_dodania, usun, zapas1) VALUES (:opis, :opis2, :data, :rodzaj, :rok, "
                                     ":miesiac, :dzien, :przyp, :data_dodania, :usun, :zapas1)"));
        przypiszKolumnyUzytkownika(st, z);
        st.przypisz(QStringLiteral("data_dodania"), tekst(z.data_dodania));
        st.wykonaj();
        id = db.getLastInsertRowid();
        // Only user entries get an identity row, and a non-empty uid from an import is passed on
        // unchanged.
        if (z.wpisUzytkownika()) {
            Tozsamosc::nadaj(db.getHandle(), id, uid);
        }
    });
    // The notification runs after the transaction and is not reached when the insert throws, for
    // example on a duplicate.
    zglosZapis(id);
    return id;
}

bool Zdarzenia::zmien(const Zdarzenie& z) {
    sqlite3* db = m_baza.polaczenie().getHandle();
    bool zmieniony = false;
    m_baza.transakcja([&] {
        Instrukcja st(db, QStringLiteral("UPDATE lumo SET opis=:opis, opis2=:opis2, przyp=:przyp, rodzaj=:rodzaj, "
                                         "data=:data, rok=:rok, miesiac=:miesiac, dzien=:dzien, usun=:usun, "
                                         "zapas1=:zapas1 WHERE id=:id"));
        przypiszKolumnyUzytkownika(st, z);
        st.przypisz(QStringLiteral("id"), z.id);
        // The affected-row count tells whether the row still existed, and it decides both the
        // result and whether observers are notified.
        zmieniony = st.wykonaj() > 0;
        if (zmieniony && z.wpisUzytkownika()) {
            Tozsamosc::zmieniony(db, z.id);
        }
    });
    if (zmieniony) {
        zglosZapis(z.id);
    }
    return zmieniony;
}

bool Zdarzenia::usun(qint64 id) {
    sqlite3* db = m_baza.polaczenie().getHandle();
    bool usuniety = false;
    // The identity tomb is written first, using the same condition and parameter set as the DELETE
    // that follows it.
    m_baza.transakcja([&] {
        const Parametry p{{QStringLiteral("id"), id}};
        Tozsamosc::pochowaj(db, QStringLiteral("id = :id"), p);
        Instrukcja st(db, QStringLiteral("DELETE FROM lumo WHERE id = :id"));
        st.przypisz(p);
        usuniety = st.wykonaj() > 0;
    });
    ZmianyZdarzen* zmiany = m_baza.zmiany();
    if (usuniety && zmiany != nullptr) {
        zmiany->usunieto(id);
    }
    return usuniety;
}

void Zdarzenia::zglosZapis(qint64 id) {
    // Baza may have no observer, and then nothing is reported.
    if (ZmianyZdarzen* zmiany = m_baza.zmiany()) {
        zmiany->zapisano(id);
    }
}

std::optional<QDate> Zdarzenia::najblizszaWSerii(qint64 idSerii) const {
    // Stored "yyyy-MM-dd" text sorts the same way as the dates it holds, so the comparison with
    // SQLite's local date and the ORDER BY both work on plain text. The filter matches the source
    // itself (id) and its repetitions (zapas2).
    Instrukcja st(m_baza.polaczenie().getHandle(),
                  QStringLiteral("SELECT data FROM lumo WHERE data >= date('now','localtime') "
                                 "AND (zapas2 = :id OR id = :id) ORDER BY data ASC LIMIT 1"));
    st.przypisz(QStringLiteral("id"), idSerii);
    if (!st.krok()) {
        return std::nullopt;
    }
    const QDate data = QDate::fromString(st.wartosc(0).toString(), Qt::ISODate);
    // A stored date that cannot be parsed gives nullopt rather than a wrong day.
    return data.isValid() ? std::optional<QDate>(data) : std::nullopt;
}

QSet<QString> Zdarzenia::kluczeDni() const {
    // Reads five columns with a single statement. Every row contributes its day key, and name-day
    // rows also contribute the key that ignores the year.
    Instrukcja st(m_baza.polaczenie().getHandle(),
                  QStringLiteral("SELECT opis, rok, miesiac, dzien, rodzaj FROM lumo"));
    QSet<QString> wynik;
    while (st.krok()) {
        Zdarzenie z;
        z.opis = st.wartosc(0).toString();
        z.rok = st.wartosc(1).toString();
        z.miesiac = st.wartosc(2).toString();
        z.dzien = st.wartosc(3).toString();
        wynik.insert(z.kluczDnia());
        if (st.wartosc(4).toString() == Rodzaj::Imieniny) {
            wynik.insert(z.kluczImienin());
        }
    }
    return wynik;
}

void Zdarzenia::dlaWierszy(const QString& sql, const std::function<void(const Zdarzenie&)>& dla) const {
    Instrukcja st(m_baza.polaczenie().getHandle(), sql);
    // The layout is built once before stepping through the rows. This matters when thousands of
    // rows are read.
    const UkladKolumn uklad(st);
    while (st.krok()) {
        dla(uklad.czytaj(st));
    }
}

std::vector<Zdarzenie> Zdarzenia::wiersze(const QString& sql) const {
    std::vector<Zdarzenie> wynik;
    dlaWierszy(sql, [&wynik](const Zdarzenie& z) { wynik.push_back(z); });
    return wynik;
}

std::vector<Zdarzenie> Zdarzenia::zrodlaSerii() const {
    return wiersze(QStringLiteral("SELECT * FROM lumo WHERE usun = \"n01\" OR usun = \"n02\" OR usun = \"n03\" "
                                  "OR usun = \"n06\" OR usun = \"n12\" "));
}

QString Zdarzenia::zapytanieWpisowUzytkownika() const {
    // Starsza baza otwarta tylko do odczytu nie ma tabeli tożsamości: UID-y liczone jak dawniej.
    const QString tozsamosc =
        Tozsamosc::jest(m_baza.polaczenie().getHandle())
            ? QStringLiteral("t.uid, t.zmieniono FROM lumo LEFT JOIN tozsamosc t ON t.id = lumo.id")
            : QStringLiteral("NULL AS uid, NULL AS zmieniono FROM lumo");
    // The LEFT JOIN keeps rows that have no identity row. Their uid comes back empty, and czytaj
    // then derives it from id and data_dodania.
    return QStringLiteral("SELECT lumo.*, %1 WHERE %2 ORDER BY lumo.id").arg(tozsamosc, Tozsamosc::WPIS_UZYTKOWNIKA);
}

std::vector<Zdarzenie> Zdarzenia::wpisyUzytkownika() const {
    return wiersze(zapytanieWpisowUzytkownika());
}

void Zdarzenia::dlaWpisowUzytkownika(const std::function<void(const Zdarzenie&)>& dla) const {
    dlaWierszy(zapytanieWpisowUzytkownika(), dla);
}

void Zdarzenia::zastapPochodne(Pochodne ktore, const std::vector<Zdarzenie>& wiersze) {
    sqlite3* db = m_baza.polaczenie().getHandle();
    // An unchanged set returns early, skipping the transaction, the write to disk and the observer
    // notification.
    if (juzZapisane(db, ktore, wiersze)) {
        return;
    }
    // Usunięcie i wstawienia razem: nieudany zapis zostawia poprzedni komplet, a całość to jeden zapis na dysk.
    m_baza.transakcja([&] {
        Instrukcja(db, QStringLiteral("DELETE FROM lumo") + warunekPochodnych(ktore)).wykonaj();
        // Przygotowana raz, wiązana na nowo dla każdego wiersza.
        Instrukcja wstaw(db, QStringLiteral("INSERT OR IGNORE INTO lumo (opis, opis2, data, rodzaj, rodzaj2, rok, "
                                            "miesiac, dzien, przyp, usun, zapas1, zapas2) VALUES (:opis, :opis2, "
                                            ":data, :rodzaj, :rodzaj2, :rok, :miesiac, :dzien, :przyp, :usun, "
                                            ":zapas1, :zapas2)"));
        // Numery parametrów ustalone raz, nie przy każdym wierszu.
        std::vector<std::pair<int, QString Zdarzenie::*>> parametry;
        // The parameter indices are resolved by name once, in the same field order as the keys
        // built in juzZapisane.
        for (const KolumnaTekstowa& k : KOLUMNY_TEKSTOWE) {
            if (k.pole != &Zdarzenie::data_dodania) {
                parametry.emplace_back(wstaw.indeks(QLatin1String(k.nazwa)), k.pole);
            }
        }
        const int idZrodla = wstaw.indeks(QStringLiteral("zapas2"));
        for (const Zdarzenie& z : wiersze) {
            for (const auto& [indeks, pole] : parametry) {
                wstaw.przypisz(indeks, tekstLubPominiety(z.*pole));
            }
            // An empty idZrodla binds NULL, leaving zapas2 empty.
            wstaw.przypisz(idZrodla, z.idZrodla ? QVariant(*z.idZrodla) : QVariant());
            wstaw.wykonaj();
        }
    });
    // Observers are notified only after the replacement has actually been written.
    if (ZmianyZdarzen* zmiany = m_baza.zmiany()) {
        zmiany->przeliczonoPochodne();
    }
}

bool powtorzonyWpis(const std::exception& blad) {
    // Exceptions that are not SQLite::Exception give false. Only the extended code for a
    // unique-constraint failure counts, so any other constraint error also gives false.
    const auto* sqlite = dynamic_cast<const SQLite::Exception*>(&blad);
    return sqlite != nullptr && sqlite->getExtendedErrorCode() == SQLITE_CONSTRAINT_UNIQUE;
}
