#include "backup/KopiaZapasowa.h"

#include "core/Dziennik.h"
#include "core/TekstPliku.h"

#include "backup/ArchiwumZip.h"
#include "backup/ImportKopii.h"
#include "core/Blad.h"
#include "core/Sciezki.h"
#include "db/BledySqlite.h"
#include "events/Magazyn.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sys/stat.h>

namespace KopiaZapasowa {

namespace {

QByteArray czytajCaly(const QString& sciezka) {
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly)) {
        throw Blad(QStringLiteral("Nie można odczytać pliku „%1”: %2").arg(sciezka, plik.errorString()));
    }
    return plik.readAll();
}

// Cała baza, także gdy jest w trybie WAL albo ktoś trzyma otwarte zapytanie: zapis z WAL trafia do pliku,
// a na czas czytania trzymamy transakcję odczytu, więc żaden zapis nie zmieni pliku w połowie.
// Gdy WAL nie da się opróżnić, kopia powstaje przez kopię zapasową SQLite (zawartość ta sama).
QByteArray bajtyBazy(const QString& sciezka) {
    try {
        SQLite::Database baza(sciezka.toStdString(), SQLite::OPEN_READWRITE, 5000);
        SQLite::Statement punkt(baza, "PRAGMA wal_checkpoint(TRUNCATE)");
        const bool walOproznony = punkt.executeStep() && punkt.getColumn(0).getInt() == 0;
        punkt.reset();
        baza.exec("BEGIN");
        baza.execAndGet("SELECT count(*) FROM sqlite_master");
        QByteArray bajty;
        if (walOproznony && QFileInfo(sciezka + QStringLiteral("-wal")).size() == 0) {
            bajty = czytajCaly(sciezka);
        } else {
            QTemporaryDir folder;
            const QString kopia = folder.filePath(QStringLiteral("baza.db"));
            baza.backup(kopia.toUtf8().constData(), SQLite::Database::Save);
            bajty = czytajCaly(kopia);
        }
        baza.exec("COMMIT");
        return bajty;
    } catch (const SQLite::Exception& e) {
        throw Blad(QStringLiteral("Nie można odczytać bazy danych „%1”: %2").arg(sciezka, BledySqlite::opis(e)));
    }
}

} // namespace

const QStringList& pliki() {
    static const QStringList nazwy{QStringLiteral("ustawienia.ini"), QStringLiteral("baza.db"),
                                   QStringLiteral("combo_godz.dan"), QStringLiteral("list_godz.dan"),
                                   QStringLiteral("opisy.dan")};
    return nazwy;
}

QString proponowanaNazwa(const QDate& dzis) {
    return QStringLiteral("Notulnik Kopia Zapasowa ") + dzis.toString(QStringLiteral("dd.MM.yyyy"));
}

QString celEksportu(const QString& wybrana) {
    if (wybrana.endsWith(QStringLiteral(".prz"), Qt::CaseInsensitive)) {
        return wybrana;
    }
    return wybrana + QStringLiteral(".prz");
}

void eksportuj(const Sciezki& sciezki, const QString& cel) {
    QList<ArchiwumZip::NowyWpis> wpisy;
    for (const QString& nazwa : pliki()) {
        QString sciezka = sciezki.dane(nazwa);
        // Szybkie opisy trafiają do folderu danych dopiero przy pierwszym otwarciu edytora; do tego czasu
        // obowiązuje lista z folderu programu i ona idzie do kopii (import zapisze ją jak każdy plik).
        if (nazwa == QStringLiteral("opisy.dan") && !QFileInfo::exists(sciezka)) {
            sciezka = sciezki.program(nazwa);
        }
        if (!QFileInfo(sciezka).isFile()) {
            throw Blad(QStringLiteral("Brak pliku „%1” w folderze danych „%2”. Kopia zapasowa nie została zapisana.")
                           .arg(nazwa, sciezki.PathAppData));
        }
        ArchiwumZip::NowyWpis wpis{nazwa, nazwa == QStringLiteral("baza.db") ? bajtyBazy(sciezka) : czytajCaly(sciezka),
                                   QFileInfo(sciezka).lastModified()};
        struct stat st;
        if (::stat(QFile::encodeName(sciezka).constData(), &st) == 0) {
            wpis.prawa = st.st_mode & 07777;
        }
        wpisy.append(std::move(wpis));
    }
    const QByteArray archiwum = ArchiwumZip::zbuduj(sciezki, wpisy);
    zapiszAtomowo(cel, archiwum, QStringLiteral("Nie można zapisać kopii zapasowej „%1”"));
    qCDebug(logKopii).noquote() << "Kopia zapasowa" << cel << "plików:" << wpisy.size() << "bajtów:" << archiwum.size();
}

QString importuj(Magazyn& magazyn, const QString& archiwum, const Granice& granice) {
    const QString uwagi = ImportKopii(magazyn, archiwum, granice).wykonaj();
    // Do ponownego startu liczniki i zegary programu nie nadpiszą zaimportowanych ustawień starymi.
    magazyn.ustawienia->INI.wstrzymajZapisy();
    return uwagi;
}

} // namespace KopiaZapasowa
