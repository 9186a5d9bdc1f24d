/*
 * Wraps one `sqlite3_stmt` with named binding, stepping and column reads. A caller prepares it,
 * binds with `przypisz` by name or by the index from `indeks`, then either steps with `krok` and
 * reads columns, or runs it to the end with `wykonaj`, which resets the statement for rebinding.
 * Every SQLite failure becomes `SQLite::Exception` built from the connection, so it carries
 * SQLite's message.
 */
#include "db/Instrukcja.h"

#include "core/Blad.h"

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

Instrukcja::Instrukcja(sqlite3* db, const QString& sql) : m_db(db) {
    const QByteArray tekst = sql.toUtf8();
    // Passing the byte length lets SQLite read the UTF-8 buffer without searching for a
    // terminator.
    const int wynik = sqlite3_prepare_v2(db, tekst.constData(), static_cast<int>(tekst.size()), &m_st, nullptr);
    if (wynik != SQLITE_OK) {
        throw SQLite::Exception(db, wynik);
    }
    // Preparing succeeds with no statement when the SQL holds only spaces or comments.
    if (m_st == nullptr) {
        throw Blad(QStringLiteral("Puste zapytanie do bazy danych."));
    }
}

Instrukcja::~Instrukcja() {
    sqlite3_finalize(m_st);
}

int Instrukcja::indeks(const QString& nazwa) const {
    // Only `:name` parameters are found; names are given without the colon.
    const int i = sqlite3_bind_parameter_index(m_st, (':' + nazwa.toStdString()).c_str());
    // 0 means the statement has no such parameter.
    if (i == 0) {
        throw Blad(QStringLiteral("Zapytanie nie ma parametru „%1”.").arg(nazwa));
    }
    return i;
}

void Instrukcja::przypisz(const QString& nazwa, const QVariant& wartosc) {
    przypisz(indeks(nazwa), wartosc);
}

void Instrukcja::przypisz(int i, const QVariant& wartosc) {
    int wynik = SQLITE_OK;
    if (wartosc.isNull()) {
        wynik = sqlite3_bind_null(m_st, i);
    } else {
        // Only these four types bind as integers; a double 1.5 binds as text "1.5".
        switch (wartosc.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
            wynik = sqlite3_bind_int64(m_st, i, wartosc.toLongLong());
            break;
        default: {
            const QByteArray tekst = wartosc.toString().toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, since `tekst` dies at the end of this
            // block.
            wynik = sqlite3_bind_text(m_st, i, tekst.constData(), static_cast<int>(tekst.size()), SQLITE_TRANSIENT);
            break;
        }
        }
    }
    sprawdz(wynik);
}

void Instrukcja::przypisz(const Parametry& parametry) {
    for (const auto& [nazwa, wartosc] : parametry) {
        przypisz(nazwa, wartosc);
    }
}

bool Instrukcja::krok() {
    const int wynik = sqlite3_step(m_st);
    if (wynik == SQLITE_ROW) {
        return true;
    }
    if (wynik != SQLITE_DONE) {
        // Po nieudanym kroku instrukcja wraca do stanu początkowego; kod rozszerzony (np. 2067) zostaje w wyjątku.
        const SQLite::Exception blad(m_db, wynik);
        sqlite3_reset(m_st);
        throw blad;
    }
    return false;
}

int Instrukcja::wykonaj() {
    // Any rows are skipped; this is for statements run only for their effect.
    while (krok()) {
    }
    // Resetting keeps the bound values, so only the changed parameters need binding again.
    sqlite3_reset(m_st);
    return sqlite3_changes(m_db);
}

int Instrukcja::liczbaKolumn() const {
    return sqlite3_column_count(m_st);
}

QString Instrukcja::nazwaKolumny(int i) const {
    return QString::fromUtf8(sqlite3_column_name(m_st, i));
}

QVariant Instrukcja::wartosc(int i) const {
    // The storage type in the current row decides the variant; NULL gives an invalid QVariant.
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
        return {};
    }
}

QString Instrukcja::tekst(int i) const {
    const auto* znaki = reinterpret_cast<const char*>(sqlite3_column_text(m_st, i));
    // A NULL column returns a null pointer, so the result is a null QString, distinct from empty
    // text.
    return znaki == nullptr ? QString() : QString::fromUtf8(znaki, sqlite3_column_bytes(m_st, i));
}

qint64 Instrukcja::liczba(int i) const {
    return sqlite3_column_int64(m_st, i);
}

void Instrukcja::sprawdz(int wynik) const {
    // Used for binding results, so a bad bind fails at once rather than at the step.
    if (wynik != SQLITE_OK) {
        throw SQLite::Exception(m_db, wynik);
    }
}
