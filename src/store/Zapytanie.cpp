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
        if (m_st == nullptr) {
            throw Blad(QStringLiteral("Puste zapytanie do bazy danych."));
        }
    }
    ~Instrukcja() { sqlite3_finalize(m_st); }
    Instrukcja(const Instrukcja&) = delete;
    Instrukcja& operator=(const Instrukcja&) = delete;

    void przypisz(const Parametry& parametry) {
        for (const auto& [nazwa, wartosc] : parametry) {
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
        if (wynik != SQLITE_DONE) {
            throw SQLite::Exception(m_db, wynik);
        }
        return false;
    }

    int liczbaKolumn() const { return sqlite3_column_count(m_st); }
    QString nazwaKolumny(int i) const { return QString::fromUtf8(sqlite3_column_name(m_st, i)); }

    QVariant wartosc(int i) const {
        switch (sqlite3_column_type(m_st, i)) {
        case SQLITE_INTEGER:
            return QVariant(static_cast<qint64>(sqlite3_column_int64(m_st, i)));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_column_double(m_st, i));
        case SQLITE_TEXT:
            return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(m_st, i)),
                                              sqlite3_column_bytes(m_st, i)));
        case SQLITE_BLOB:
            return QVariant(
                QByteArray(static_cast<const char*>(sqlite3_column_blob(m_st, i)), sqlite3_column_bytes(m_st, i)));
        default:
            return QVariant();
        }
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
    m_wiersze.clear();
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
        QVariantList wiersz;
        wiersz.reserve(n);
        for (int i = 0; i < n; ++i) {
            wiersz.append(instrukcja.wartosc(i));
        }
        m_wiersze.append(std::move(wiersz));
    }
}

int Zapytanie::wykonaj(const QString& sql, const Parametry& parametry) {
    zamknij();
    sqlite3* db = m_baza.polaczenie().getHandle();
    Instrukcja instrukcja(db, sql);
    instrukcja.przypisz(parametry);
    while (instrukcja.krok()) {
    }
    return sqlite3_changes(db);
}

int Zapytanie::kolumna(const QString& nazwa) const {
    const int i = static_cast<int>(m_kolumny.indexOf(nazwa));
    if (i < 0) {
        throw Blad(QStringLiteral("Wynik zapytania nie ma kolumny „%1”.").arg(nazwa));
    }
    return i;
}

QVariant Zapytanie::wartosc(int wiersz, const QString& kolumna) const {
    return m_wiersze[wiersz][this->kolumna(kolumna)];
}

qint64 Zapytanie::ostatnieId() const {
    return m_baza.polaczenie().getLastInsertRowid();
}
