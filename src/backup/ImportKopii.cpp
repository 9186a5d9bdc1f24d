/*
 * Imports a backup archive into the data folder in three stages that never touch that folder until
 * the last one. wykonaj makes a temporary folder inside the data folder, and rozpakuj extracts
 * only the backup files into it after vetting entry count, names, duplicates and sizes. Each
 * extracted file is then checked: the database by sprawdzBaze and sprawdzSchemat, the rest by
 * sprawdzTekst. The database is rebuilt through DaneZBazyKopii::przepisz and tidied, and podmien
 * finally moves the files in with rollback. Every rejection goes through odrzuc, and the temporary
 * folder is removed by QTemporaryDir when wykonaj leaves, even by exception.
 */
#include "backup/ImportKopii.h"

#include "backup/ArchiwumZip.h"
#include "backup/DaneZBazyKopii.h"
#include "core/Blad.h"
#include "core/Dziennik.h"
#include "db/Baza.h"
#include "db/BledySqlite.h"
#include "db/Konserwacja.h"
#include "db/LimitCzasu.h"
#include "db/Tozsamosc.h"
#include "db/Zapytanie.h"
#include "events/Magazyn.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <filesystem>
#include <sqlite3.h>

namespace fs = std::filesystem;

namespace {

// Compared case-sensitively with archive entry names, and also used as the file name inside the
// data folder.
const QString BAZA = QStringLiteral("baza.db");

// Tabele, które program zakłada w swojej bazie, i tabele pomocnicze samego SQLite; nazwy małymi literami.
const QSet<QString> TABELE_PROGRAMU{
    QStringLiteral("lumo"),         QStringLiteral("tozsamosc"),           QStringLiteral("usuniete"),
    QStringLiteral("odlozone"),     QStringLiteral("pokazane_o_godzinie"), QStringLiteral("sqlite_sequence"),
    QStringLiteral("sqlite_stat1"), QStringLiteral("sqlite_stat4")};

// Gotowy komunikat dla użytkownika; inne błędy (libzip, pliki) dostają jeszcze kontekst importu.
class Odrzucenie : public Blad {
    using Blad::Blad;
};

// QFile::encodeName gives the same local byte encoding QFile uses, so std::filesystem sees the
// same file Qt would open.
fs::path sciezkaFs(const QString& s) {
    return fs::path(QFile::encodeName(s).toStdString());
}

} // namespace

// Only a reference to the store is kept, so it must outlive the import; the limits are copied.
ImportKopii::ImportKopii(Magazyn& magazyn, const QString& archiwum, const KopiaZapasowa::Granice& granice)
    : m_magazyn(magazyn), m_archiwum(archiwum), m_granice(granice) {}

// Throws Odrzucenie, so the catch blocks below can tell a finished message from an error that
// still needs import context; only the archive's file name, not its folder, appears in the text.
void ImportKopii::odrzuc(const QString& powod) const {
    throw Odrzucenie(
        QStringLiteral("Nie zaimportowano kopii zapasowej z pliku „%1”: %2. Dane programu pozostały bez zmian.")
            .arg(QFileInfo(m_archiwum).fileName(), powod));
}

// The order matters: extract, check every file, rebuild the database, and only then replace files
// in the data folder.
QString ImportKopii::wykonaj() {
    // Folder tymczasowy w folderze danych: ten sam system plików, więc podmiana to zwykła zmiana nazwy.
    QTemporaryDir folder(m_magazyn.sciezki.dane(QStringLiteral(".import-XXXXXX")));
    if (!folder.isValid()) {
        odrzuc(
            QStringLiteral("nie można utworzyć folderu tymczasowego w folderze danych (%1)").arg(folder.errorString()));
    }
    // Names of non-backup entries are never returned, so an archive holding only unrelated files
    // gives an empty list here.
    const QStringList nazwy = rozpakuj(folder.path());
    qCDebug(logKopii).noquote() << "Import kopii" << m_archiwum << "pliki:" << nazwy.join(u' ');
    if (nazwy.isEmpty()) {
        odrzuc(QStringLiteral("archiwum nie zawiera żadnego z plików kopii (%1)")
                   .arg(KopiaZapasowa::pliki().join(QStringLiteral(", "))));
    }
    // All checks finish before podmien runs, so a rejection here leaves the data folder untouched.
    for (const QString& nazwa : nazwy) {
        const QString sciezka = QDir(folder.path()).filePath(nazwa);
        if (nazwa == BAZA) {
            sprawdzBaze(sciezka);
        } else {
            sprawdzTekst(sciezka, nazwa);
        }
    }
    QString uwagi;
    if (nazwy.contains(BAZA)) {
        const QString zArchiwum = QDir(folder.path()).filePath(QStringLiteral("archiwum.db"));
        const QString nowa = QDir(folder.path()).filePath(BAZA);
        try {
            // Frees the name baza.db: przepisz creates its target as a new file, and podmien
            // expects the rebuilt database under that name.
            QFile::rename(nowa, zArchiwum);
            const DaneZBazyKopii::Pominiete pominiete =
                DaneZBazyKopii::przepisz(zArchiwum, m_magazyn.sciezki.program(BAZA), nowa);
            if (pominiete.wiersze > 0) {
                uwagi = QStringLiteral("Pominięto wpisy z datą, której nie ma w kalendarzu: %1 (pierwszy z nich: %2).")
                            .arg(QString::number(pominiete.wiersze), pominiete.pierwszy);
                qCWarning(logKopii).noquote() << "Import kopii" << m_archiwum << uwagi;
            }
        } catch (const Blad& b) {
            // Reasons from przepisz are lowercase fragments, which fit the sentence odrzuc builds.
            odrzuc(b.tekst());
        }
        // The raw archive database is no longer needed; podmien moves only the files listed in
        // nazwy, so it would never reach the data folder anyway.
        QFile::remove(zArchiwum);
        // Tożsamość wierszy z archiwum bez niej i usunięcie przeszłych jednorazowych przypomnień już w kopii
        // tymczasowej: błąd tu niczego jeszcze nie zmienił.
        try {
            // A separate Baza opened on the rebuilt file, not the store's own connection, so the
            // live database is not touched yet.
            Baza baza(m_magazyn.zegar);
            baza.ustawPlik(nowa);
            baza.transakcja([&baza] { Tozsamosc::uzupelnij(baza.polaczenie().getHandle()); });
            Zapytanie zapytanie(baza);
            usun_przyp_klik(zapytanie);
        } catch (const SQLite::Exception& e) {
            odrzuc(QStringLiteral("nie można uporządkować bazy z archiwum (%1)").arg(BledySqlite::opis(e)));
        }
    }
    // Replacing files is the only step that changes the data folder.
    podmien(folder.path(), nazwy);
    return uwagi;
}

QStringList ImportKopii::rozpakuj(const QString& folder) const {
    QStringList rozpakowane;
    try {
        const ArchiwumZip::Czytnik czytnik(m_magazyn.sciezki, m_archiwum);
        const qint64 ile = czytnik.liczba();
        // The entry count is checked before any entry is read.
        if (ile > m_granice.wpisy) {
            odrzuc(QStringLiteral("archiwum ma %1 wpisów, a kopia zapasowa najwyżej %2").arg(ile).arg(m_granice.wpisy));
        }
        // Najpierw same nazwy i zadeklarowane rozmiary: wrogie archiwum odpada, zanim cokolwiek rozpakujemy.
        QSet<QString> widziane;
        qint64 zadeklarowane = 0;
        // This first pass reads only the archive directory, so a hostile archive is rejected
        // before any data is decompressed.
        for (qint64 i = 0; i < ile; ++i) {
            const ArchiwumZip::Wpis wpis = czytnik.wpis(i);
            sprawdzNazwe(wpis.nazwa, wpis.dowiazanie);
            // A second entry with the same name would fail NewOnly below or be ambiguous; for
            // example two entries named baza.db are rejected here.
            if (widziane.contains(wpis.nazwa)) {
                odrzuc(QStringLiteral("nazwa wpisu „%1” powtarza się").arg(wpis.nazwa));
            }
            widziane.insert(wpis.nazwa);
            // Each declared size is clamped to bajty + 1, which keeps the sum from overflowing or
            // turning negative. With a 100 MiB limit, one entry declaring 2^64−1 adds 100 MiB + 1
            // byte and is rejected at once.
            zadeklarowane += qint64(qMin<quint64>(wpis.rozmiar, quint64(m_granice.bajty) + 1));
            if (zadeklarowane > m_granice.bajty) {
                // Shifting right by 20 turns bytes into whole MiB, rounding down.
                odrzuc(QStringLiteral("po rozpakowaniu archiwum miałoby więcej niż %1 MiB").arg(m_granice.bajty >> 20));
            }
        }
        // Potem cała treść, także wpisów spoza kopii (każdy musi dać się przeczytać); liczymy prawdziwe bajty,
        // bo zadeklarowany rozmiar może kłamać. Zapisujemy tylko pięć plików kopii.
        qint64 rozpakowano = 0;
        // The second pass reads every entry in full, since a declared size can be wrong.
        for (qint64 i = 0; i < ile; ++i) {
            const QString nazwa = czytnik.wpis(i).nazwa;
            const bool nasz = KopiaZapasowa::pliki().contains(nazwa);
            QFile plik(QDir(folder).filePath(nazwa));
            auto bladZapisu = [&] {
                odrzuc(QStringLiteral("nie można zapisać „%1” w folderze tymczasowym (%2)")
                           .arg(nazwa, plik.errorString()));
            };
            // NewOnly fails if the file already exists; the folder is fresh and names are unique,
            // so a failure means a real write problem.
            if (nasz && !plik.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
                bladZapisu();
            }
            try {
                // The running total spans all entries, not one, so many medium entries together
                // still hit the limit.
                czytnik.czytaj(i, [&](QByteArrayView kawalek) {
                    rozpakowano += kawalek.size();
                    if (rozpakowano > m_granice.bajty) {
                        odrzuc(
                            QStringLiteral("po rozpakowaniu archiwum ma więcej niż %1 MiB").arg(m_granice.bajty >> 20));
                    }
                    // Entries outside the backup are decompressed and counted but their bytes are
                    // discarded.
                    if (nasz && plik.write(kawalek.data(), kawalek.size()) != kawalek.size()) {
                        bladZapisu();
                    }
                });
            } catch (const Odrzucenie&) {
                throw;
            } catch (const Blad& b) {
                odrzuc(QStringLiteral("wpisu „%1” nie da się przeczytać (%2)").arg(nazwa, b.tekst()));
            }
            // The file is closed when plik goes out of scope at the end of this iteration.
            if (nasz) {
                if (!plik.flush()) {
                    bladZapisu();
                }
                rozpakowane.append(nazwa);
            }
        }
    } catch (const Odrzucenie&) {
        throw;
    } catch (const Blad& b) {
        // Errors from the zip reader get the import context here; finished rejections were
        // rethrown unchanged just above.
        odrzuc(b.tekst());
    }
    return rozpakowane;
}

// The tests run in order and the first match gives the reason; for example "C:/x" is reported as a
// drive letter, not as containing a folder.
void ImportKopii::sprawdzNazwe(const QString& nazwa, bool dowiazanie) const {
    static const QRegularExpression dysk(QStringLiteral("^[A-Za-z]:"));
    QString powod;
    if (nazwa.isEmpty()) {
        powod = QStringLiteral("archiwum ma wpis bez nazwy");
    } else if (nazwa.startsWith(u'/') || nazwa.startsWith(u'\\')) {
        powod = QStringLiteral("wpis „%1” ma nazwę bezwzględną").arg(nazwa);
    } else if (dysk.match(nazwa).hasMatch()) {
        powod = QStringLiteral("wpis „%1” ma w nazwie literę dysku").arg(nazwa);
    } else if (nazwa.split(QRegularExpression(QStringLiteral("[/\\\\]"))).contains(QStringLiteral(".."))) {
        powod = QStringLiteral("wpis „%1” wskazuje poza folder danych („..”)").arg(nazwa);
    } else if (nazwa == QStringLiteral(".")) {
        powod = QStringLiteral("wpis „.” oznacza sam folder, a nie plik");
    } else if (nazwa.contains(u'/') || nazwa.contains(u'\\')) {
        powod = QStringLiteral("wpis „%1” zawiera folder, a kopia zapasowa ma same pliki").arg(nazwa);
    } else if (dowiazanie) {
        powod = QStringLiteral("wpis „%1” jest dowiązaniem, nie plikiem").arg(nazwa);
    } else {
        return;
    }
    odrzuc(powod);
}

// Reasons are collected in powod and odrzuc is called once, outside the try, so its Odrzucenie is
// not caught as an SQLite error.
void ImportKopii::sprawdzBaze(const QString& sciezka) const {
    QString powod;
    try {
        SQLite::Database baza(sciezka.toStdString(), SQLite::OPEN_READWRITE);
        // Requires exactly one table named lumo in sqlite_master.
        if (baza.execAndGet("SELECT count(*) FROM sqlite_master WHERE type='table' AND name='lumo'").getInt() != 1) {
            powod = QStringLiteral("baza.db nie ma tabeli zdarzeń „lumo”");
        } else {
            // Rejections from sprawdzSchemat are Odrzucenie, not SQLite::Exception, so they pass
            // the handler at 474 unchanged.
            sprawdzSchemat(baza);
            // Z archiwum przechodzą same wartości, więc warunki CHECK jego schematu nie mają czego pilnować,
            // a liczone dla każdego wiersza mogłyby zająć sprawdzenie na długo.
            baza.exec("PRAGMA ignore_check_constraints = ON");
            const LimitCzasu limit(baza.getHandle(), m_granice.sprawdzenieBazyMs);
            try {
                SQLite::Statement sprawdzenie(baza, "PRAGMA integrity_check");
                // integrity_check returns the single row "ok" when the file is sound; otherwise
                // the first row describes the first problem found.
                const QString wynik = sprawdzenie.executeStep() ? QString::fromUtf8(sprawdzenie.getColumn(0).getText())
                                                                : QStringLiteral("brak wyniku");
                if (wynik != QStringLiteral("ok")) {
                    powod = QStringLiteral("baza.db jest uszkodzona (%1)").arg(wynik);
                }
            } catch (const SQLite::Exception& e) {
                // Masking with 0xFF gives the primary result code from an extended code. An
                // interrupt counts as a timeout only if the limit reports it was exceeded;
                // anything else is rethrown and reported at 474 as an invalid database.
                if ((e.getErrorCode() & 0xFF) != SQLITE_INTERRUPT || !limit.przekroczony()) {
                    throw;
                }
                // The Polish locale writes the seconds with a decimal comma, so 2500 ms prints as
                // 2,5.
                powod = QStringLiteral("sprawdzenie baza.db przerwano po %1 s: baza jest zbyt duża albo zbyt złożona")
                            .arg(QLocale(QLocale::Polish).toString(double(m_granice.sprawdzenieBazyMs) / 1000.0));
            }
        }
    } catch (const SQLite::Exception& e) {
        powod = QStringLiteral("baza.db nie jest poprawną bazą danych (%1)").arg(BledySqlite::opis(e));
    }
    if (!powod.isEmpty()) {
        odrzuc(powod);
    }
}

void ImportKopii::sprawdzSchemat(SQLite::Database& baza) const {
    QStringList tabele, indeksy;
    SQLite::Statement elementy(baza, "SELECT type, name, tbl_name, ifnull(sql, '') FROM sqlite_master");
    while (elementy.executeStep()) {
        const QString rodzaj = QString::fromUtf8(elementy.getColumn(0).getText());
        const QString nazwa = QString::fromUtf8(elementy.getColumn(1).getText());
        const QString tabela = QString::fromUtf8(elementy.getColumn(2).getText());
        if (rodzaj == QStringLiteral("view")) {
            odrzuc(QStringLiteral("baza.db ma widok „%1”, a baza programu ma same tabele").arg(nazwa));
        }
        if (rodzaj == QStringLiteral("trigger")) {
            odrzuc(QStringLiteral("baza.db ma wyzwalacz „%1”, a baza programu nie ma żadnego").arg(nazwa));
        }
        // tbl_name is checked for every schema element, so an index on a foreign table is rejected
        // too; lowercasing matches the lowercase set.
        if (!TABELE_PROGRAMU.contains(tabela.toLower())) {
            odrzuc(
                QStringLiteral("baza.db ma obcą tabelę „%1”, a kopia zapasowa ma tylko tabele programu").arg(tabela));
        }
        if (rodzaj == QStringLiteral("table")) {
            // Virtual tables are stored in sqlite_master with SQL that begins CREATE VIRTUAL.
            if (QString::fromUtf8(elementy.getColumn(3).getText())
                    .startsWith(QStringLiteral("CREATE VIRTUAL"), Qt::CaseInsensitive)) {
                odrzuc(QStringLiteral("tabela „%1” w baza.db jest tabelą wirtualną").arg(nazwa));
            }
            tabele.append(nazwa);
        } else if (rodzaj == QStringLiteral("index")) {
            indeksy.append(nazwa);
        } else {
            // Any type other than view, trigger, table or index is rejected.
            odrzuc(QStringLiteral("baza.db ma nieznany element schematu „%1” (%2)").arg(nazwa, rodzaj));
        }
    }
    // Kolumny wyliczane (także dopisane do schematu z pominięciem CREATE TABLE) widać dopiero w table_xinfo:
    // table_info je ukrywa, a integrity_check liczy je dla każdego wiersza.
    SQLite::Statement ukryte(baza, "SELECT name FROM pragma_table_xinfo(?) WHERE hidden <> 0");
    for (const QString& tabela : tabele) {
        ukryte.bind(1, tabela.toStdString());
        // Only the first hidden column is named in the message; one is enough to reject.
        if (ukryte.executeStep()) {
            odrzuc(QStringLiteral("kolumna „%1” tabeli „%2” w baza.db jest wyliczana, a baza programu ma same zwykłe "
                                  "kolumny")
                       .arg(QString::fromUtf8(ukryte.getColumn(0).getText()), tabela));
        }
        // Resetting lets the same statement be rebound for the next table.
        ukryte.reset();
    }
    // Indeks na wyrażeniu albo z warunkiem też liczy swoje wyrażenia przy sprawdzaniu każdego wiersza.
    const auto odrzucIndeks = [this](const QString& indeks) {
        odrzuc(QStringLiteral("indeks „%1” w baza.db liczy wyrażenie, a indeksy programu są na samych kolumnach")
                   .arg(indeks));
    };
    // partial = 1 marks an index created with a WHERE clause.
    SQLite::Statement zWarunkiem(baza, "SELECT name FROM pragma_index_list(?) WHERE partial = 1");
    for (const QString& tabela : tabele) {
        zWarunkiem.bind(1, tabela.toStdString());
        if (zWarunkiem.executeStep()) {
            odrzucIndeks(QString::fromUtf8(zWarunkiem.getColumn(0).getText()));
        }
        zWarunkiem.reset();
    }
    // In index_xinfo, cid −2 marks a key built from an expression; count(*) always returns one
    // row, so executeStep succeeds even with none.
    SQLite::Statement naWyrazeniu(baza, "SELECT count(*) FROM pragma_index_xinfo(?) WHERE cid = -2");
    for (const QString& indeks : indeksy) {
        naWyrazeniu.bind(1, indeks.toStdString());
        if (naWyrazeniu.executeStep() && naWyrazeniu.getColumn(0).getInt() > 0) {
            odrzucIndeks(indeks);
        }
        naWyrazeniu.reset();
    }
}

void ImportKopii::sprawdzTekst(const QString& sciezka, const QString& nazwa) const {
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly)) {
        odrzuc(QStringLiteral("nie można przeczytać rozpakowanego „%1” (%2)").arg(nazwa, plik.errorString()));
    }
    // The size is checked before readAll, so an oversized file is never loaded into memory.
    if (plik.size() > m_granice.plikTekstowy) {
        odrzuc(QStringLiteral("„%1” ma ponad %2 MiB, a tyle najwyżej może mieć plik ustawień albo listy")
                   .arg(nazwa)
                   .arg(m_granice.plikTekstowy >> 20));
    }
    const QByteArray bajty = plik.readAll();
    // Pliki z UTF-16 mają zera w każdym znaku; reszta (UTF-8, Windows-1250) nie ma znaków sterujących poza odstępami.
    if (bajty.startsWith("\xFF\xFE") || bajty.startsWith("\xFE\xFF")) {
        // Ustawienia czyta parser tekstu 8-bitowego: z UTF-16 nie odczytałby nic, a zapisy by wstrzymał.
        if (nazwa == QStringLiteral("ustawienia.ini")) {
            odrzuc(QStringLiteral("„%1” jest zapisany w UTF-16, a program czyta ustawienia w UTF-8").arg(nazwa));
        }
        // UTF-16 needs an even byte count; an odd count falls through to the rejection below.
        if (bajty.size() % 2 == 0) {
            return;
        }
    } else if (std::none_of(bajty.begin(), bajty.end(), [](char z) {
                   const auto b = static_cast<unsigned char>(z);
                   // Bytes 0x09–0x0D (tab, line feeds, carriage return) and everything from 0x20
                   // up pass, so Windows-1250 letters are accepted; a single NUL byte rejects the
                   // file.
                   return b < 0x09 || (b > 0x0D && b < 0x20);
               })) {
        return;
    }
    odrzuc(QStringLiteral("„%1” nie jest plikiem tekstowym").arg(nazwa));
}

void ImportKopii::podmien(const QString& folder, const QStringList& nazwy) const {
    const Sciezki& sciezki = m_magazyn.sciezki;
    if (nazwy.contains(BAZA)) {
        // Nikt nie może trzymać starej bazy: połączenie otworzy się samo już na nowym pliku.
        m_magazyn.baza.zamknij();
        for (const QString& dopisek : {QStringLiteral("-wal"), QStringLiteral("-journal")}) {
            if (QFileInfo::exists(sciezki.dane(BAZA + dopisek))) {
                odrzuc(QStringLiteral("bazy danych używa inny program (jest plik „%1”); zamknij go i spróbuj ponownie")
                           .arg(BAZA + dopisek));
            }
        }
    }
    const fs::path nowe = sciezkaFs(folder);
    // Old files are kept in a subfolder of the temporary folder; on success they vanish with it,
    // on failure they come back.
    const fs::path stare = nowe / "stare";
    struct Krok {
        fs::path cel;
        fs::path nowy;
        fs::path stary;
        bool byl;
        bool podmieniony = false;
    };
    std::vector<Krok> kroki;
    try {
        fs::create_directory(stare);
        for (const QString& nazwa : nazwy) {
            const std::string n = QFile::encodeName(nazwa).toStdString();
            Krok krok{sciezkaFs(sciezki.dane(nazwa)), nowe / n, stare / n, false};
            // symlink_status also counts a dangling link at the target as present, so it is moved
            // aside instead of blocking the rename.
            krok.byl = fs::exists(fs::symlink_status(krok.cel));
            kroki.push_back(krok);
            if (krok.byl) {
                // The old file is moved aside before the new one arrives, so the rollback can put
                // it back.
                fs::rename(krok.cel, krok.stary);
            }
            fs::rename(krok.nowy, krok.cel);
            // krok was copied into the vector, so the flag is set on the stored element; a failed
            // rename leaves it false and the rollback skips that move.
            kroki.back().podmieniony = true;
        }
    } catch (const fs::filesystem_error& e) {
        // Wycofanie w odwrotnej kolejności: stare pliki wracają na swoje miejsca.
        std::error_code blad;
        // Reverse order first returns each new file to the temporary folder, then its old file to
        // the data folder.
        for (auto k = kroki.rbegin(); k != kroki.rend(); ++k) {
            if (k->podmieniony) {
                fs::rename(k->cel, k->nowy, blad);
            }
            if (k->byl) {
                fs::rename(k->stary, k->cel, blad);
            }
        }
        odrzuc(
            QStringLiteral("nie można podmienić plików w folderze danych (%1)").arg(QString::fromLocal8Bit(e.what())));
    }
}
