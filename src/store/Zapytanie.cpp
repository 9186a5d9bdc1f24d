/*
 * Runs SQL on the shared connection of a Baza through a thin wrapper around sqlite3_stmt. otworz
 * prepares the statement, binds named parameters and steps through every row. Each cell is stored
 * as a compact record in one flat vector, while text and blob bytes go into one shared buffer;
 * wartosc later rebuilds a QVariant from the record. wykonaj steps a statement to the end and
 * returns sqlite3_changes. Both first drop the previous result through zamknij.
 */
#include "store/Zapytanie.h"

#include "store/Baza.h"
#include "store/Blad.h"

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

namespace {

// Cienka otoczka na sqlite3_stmt: wiersze czytane wprost, bez pośrednich kopii.
class Instrukcja {
public:
    Instrukcja(sqlite3* db, const QString& sql) : m_db(db) {
        const QByteArray tekst = sql.toUtf8();
        const int wynik = sqlite3_prepare_v2(db, tekst.constData(), static_cast<int>(tekst.size()), &m_st, nullptr);
        if (wynik != SQLITE_OK) {
            throw SQLite::Exception(db, wynik);
        }
        // Text holding only whitespace or comments prepares with SQLITE_OK but yields no
        // statement, and that case is rejected here.
        if (m_st == nullptr) {
            throw Blad(QStringLiteral("Puste zapytanie do bazy danych."));
        }
    }
    ~Instrukcja() { sqlite3_finalize(m_st); }
    Instrukcja(const Instrukcja&) = delete;
    Instrukcja& operator=(const Instrukcja&) = delete;

    void przypisz(const Parametry& parametry) {
        for (const auto& [nazwa, wartosc] : parametry) {
            // Names are passed without the colon, which is added here, so only :name placeholders
            // can be bound; an unknown name throws instead of being ignored.
            const int i = sqlite3_bind_parameter_index(m_st, (':' + nazwa.toStdString()).c_str());
            if (i == 0) {
                throw Blad(QStringLiteral("Zapytanie nie ma parametru „%1”.").arg(nazwa));
            }
            int wynik = SQLITE_OK;
            if (wartosc.isNull()) {
                wynik = sqlite3_bind_null(m_st, i);
            } else if (wartosc.typeId() == QMetaType::Int || wartosc.typeId() == QMetaType::LongLong ||
                       wartosc.typeId() == QMetaType::UInt || wartosc.typeId() == QMetaType::ULongLong) {
                wynik = sqlite3_bind_int64(m_st, i, wartosc.toLongLong());
            } else {
                const QByteArray tekst = wartosc.toString().toUtf8();
                // SQLITE_TRANSIENT makes SQLite copy the bytes; this is needed because tekst is
                // destroyed at the end of this iteration.
                wynik = sqlite3_bind_text(m_st, i, tekst.constData(), static_cast<int>(tekst.size()), SQLITE_TRANSIENT);
            }
            sprawdz(wynik);
        }
    }

    // true: jest kolejny wiersz.
    bool krok() {
        const int wynik = sqlite3_step(m_st);
        if (wynik == SQLITE_ROW) {
            return true;
        }
        // Any code other than ROW or DONE, such as busy or a constraint failure, is thrown with
        // the connection's message.
        if (wynik != SQLITE_DONE) {
            throw SQLite::Exception(m_db, wynik);
        }
        return false;
    }

    int liczbaKolumn() const { return sqlite3_column_count(m_st); }
    QString nazwaKolumny(int i) const { return QString::fromUtf8(sqlite3_column_name(m_st, i)); }

    // Dopisuje komórkę i-tej kolumny bieżącego wiersza do zwięzłego zapisu wyniku.
    template <class K> void dopisz(int i, std::vector<K>& komorki, QByteArray& bufor) const {
        K k{};
        switch (sqlite3_column_type(m_st, i)) {
        case SQLITE_INTEGER:
            k.typ = K::Typ::Calkowita;
            k.calkowita = sqlite3_column_int64(m_st, i);
            break;
        case SQLITE_FLOAT:
            k.typ = K::Typ::Rzeczywista;
            k.rzeczywista = sqlite3_column_double(m_st, i);
            break;
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
            const bool tekst = sqlite3_column_type(m_st, i) == SQLITE_TEXT;
            const auto* dane =
                tekst ? static_cast<const void*>(sqlite3_column_text(m_st, i)) : sqlite3_column_blob(m_st, i);
            k.typ = tekst ? K::Typ::Tekst : K::Typ::Bajty;
            k.dlugosc = static_cast<quint32>(sqlite3_column_bytes(m_st, i));
            // Cells keep an offset rather than a pointer, because appending can reallocate the
            // buffer; a 3-byte text added after 10 bytes gets poczatek 10 and dlugosc 3.
            k.poczatek = bufor.size();
            bufor.append(static_cast<const char*>(dane), k.dlugosc);
            break;
        }
        default:
            k.calkowita = 0;
            break;
        }
        komorki.push_back(k);
    }

private:
    void sprawdz(int wynik) const {
        if (wynik != SQLITE_OK) {
            throw SQLite::Exception(m_db, wynik);
        }
    }

    sqlite3* m_db;
    sqlite3_stmt* m_st = nullptr;
};

} // namespace

void Zapytanie::zamknij() {
    m_kolumny.clear();
    m_komorki.clear();
    m_bufor.resize(0); // pojemność zostaje: następny select nie zaczyna od świeżych stron pamięci
    m_liczbaWierszy = 0;
}

void Zapytanie::otworz(const QString& sql, const Parametry& parametry) {
    zamknij();
    Instrukcja instrukcja(m_baza.polaczenie().getHandle(), sql);
    instrukcja.przypisz(parametry);
    const int n = instrukcja.liczbaKolumn();
    for (int i = 0; i < n; ++i) {
        m_kolumny.append(instrukcja.nazwaKolumny(i));
    }
    while (instrukcja.krok()) {
        for (int i = 0; i < n; ++i) {
            // Cells are stored row after row, n to a row, which is the layout that wartosc indexes
            // into.
            instrukcja.dopisz(i, m_komorki, m_bufor);
        }
        ++m_liczbaWierszy;
    }
}

int Zapytanie::wykonaj(const QString& sql, const Parametry& parametry) {
    zamknij();
    sqlite3* db = m_baza.polaczenie().getHandle();
    Instrukcja instrukcja(db, sql);
    instrukcja.przypisz(parametry);
    while (instrukcja.krok()) {
    }
    // sqlite3_changes reports the most recent INSERT, UPDATE or DELETE on the connection, so after
    // a SELECT it returns the count from an earlier statement.
    return sqlite3_changes(db);
}

int Zapytanie::kolumna(const QString& nazwa) const {
    const int i = static_cast<int>(m_kolumny.indexOf(nazwa));
    if (i < 0) {
        throw Blad(QStringLiteral("Wynik zapytania nie ma kolumny „%1”.").arg(nazwa));
    }
    return i;
}

QVariant Zapytanie::wartosc(int wiersz, int kolumna) const {
    // The index is row times column count plus column: with 3 columns, row 2 column 1 is cell 7.
    const Komorka& k = m_komorki[static_cast<size_t>(wiersz) * static_cast<size_t>(m_kolumny.size()) + kolumna];
    switch (k.typ) {
    case Komorka::Typ::Calkowita:
        return QVariant(k.calkowita);
    case Komorka::Typ::Rzeczywista:
        return QVariant(k.rzeczywista);
    case Komorka::Typ::Tekst:
        return QVariant(QString::fromUtf8(m_bufor.constData() + k.poczatek, k.dlugosc));
    case Komorka::Typ::Bajty:
        return QVariant(m_bufor.mid(k.poczatek, k.dlugosc));
    case Komorka::Typ::Null:
        break;
    }
    return QVariant();
}

QVariantList Zapytanie::wiersz(int i) const {
    QVariantList wynik;
    for (int k = 0; k < m_kolumny.size(); ++k) {
        wynik.append(wartosc(i, k));
    }
    return wynik;
}

QVariant Zapytanie::wartosc(int wiersz, const QString& kolumna) const {
    return wartosc(wiersz, this->kolumna(kolumna));
}

qint64 Zapytanie::ostatnieId() const {
    return m_baza.polaczenie().getLastInsertRowid();
}
