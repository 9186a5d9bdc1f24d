/*
 * Runs SQL on the Baza connection and, for a SELECT, copies the whole result into memory before
 * returning. Each call to otworz or wykonaj first drops the previous result through zamknij.
 * dopisz packs each cell: numbers go inside the cell itself, while text and blob bytes are
 * appended to one shared buffer and located by offset and length. The value and row readers
 * rebuild QVariants from those cells on demand.
 */
#include "db/Zapytanie.h"

#include "db/Baza.h"
#include "core/Blad.h"
#include "db/Instrukcja.h"

#include <sqlite3.h>

namespace {

// Dopisuje komórkę i-tej kolumny bieżącego wiersza do zwięzłego zapisu wyniku, wprost z sqlite3_stmt.
template <class K> void dopisz(sqlite3_stmt* st, int i, std::vector<K>& komorki, QByteArray& bufor) {
    // Value-initialised, so a cell that hits no case stays of type Null.
    K k{};
    switch (sqlite3_column_type(st, i)) {
    case SQLITE_INTEGER:
        k.typ = K::Typ::Calkowita;
        k.calkowita = sqlite3_column_int64(st, i);
        break;
    case SQLITE_FLOAT:
        k.typ = K::Typ::Rzeczywista;
        k.rzeczywista = sqlite3_column_double(st, i);
        break;
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
        const bool tekst = sqlite3_column_type(st, i) == SQLITE_TEXT;
        // For text the pointer is taken before the byte count, the call order the SQLite API
        // documents for text values.
        const auto* dane = tekst ? static_cast<const void*>(sqlite3_column_text(st, i)) : sqlite3_column_blob(st, i);
        k.typ = tekst ? K::Typ::Tekst : K::Typ::Bajty;
        k.dlugosc = static_cast<quint32>(sqlite3_column_bytes(st, i));
        // The offset is recorded before the append: with a 10-byte buffer, a 5-byte text gets
        // poczatek 10 and dlugosc 5, and the buffer grows to 15.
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
    // The column names are read before the first step, so a result with no rows still reports its
    // columns.
    const int n = instrukcja.liczbaKolumn();
    for (int i = 0; i < n; ++i) {
        m_kolumny.append(instrukcja.nazwaKolumny(i));
    }
    while (instrukcja.krok()) {
        for (int i = 0; i < n; ++i) {
            dopisz(instrukcja.uchwyt(), i, m_komorki, m_bufor);
        }
        ++m_liczbaWierszy;
    }
}

int Zapytanie::wykonaj(const QString& sql, const Parametry& parametry) {
    zamknij();
    Instrukcja instrukcja(m_baza.polaczenie().getHandle(), sql);
    instrukcja.przypisz(parametry);
    return instrukcja.wykonaj();
}

int Zapytanie::kolumna(const QString& nazwa) const {
    const int i = static_cast<int>(m_kolumny.indexOf(nazwa));
    if (i < 0) {
        // A wrong column name throws instead of returning an invalid value.
        throw Blad(QStringLiteral("Wynik zapytania nie ma kolumny „%1”.").arg(nazwa));
    }
    return i;
}

QVariant Zapytanie::wartosc(int wiersz, int kolumna) const {
    // Cells are stored row after row: with 3 columns, row 2 and column 1 is cell 2*3+1 = 7.
    const Komorka& k = m_komorki[static_cast<size_t>(wiersz) * static_cast<size_t>(m_kolumny.size()) + kolumna];
    switch (k.typ) {
    case Komorka::Typ::Calkowita:
        return QVariant(k.calkowita);
    case Komorka::Typ::Rzeczywista:
        return QVariant(k.rzeczywista);
    case Komorka::Typ::Tekst:
        // Text is decoded from UTF-8 again on every read.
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
    // The last insert on the whole connection, not necessarily one made through this object.
    return m_baza.polaczenie().getLastInsertRowid();
}
