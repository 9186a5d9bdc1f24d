#include "backup/ImportKopii.h"

#include "backup/ArchiwumZip.h"
#include "backup/DaneZBazyKopii.h"
#include "core/Blad.h"
#include "core/Dziennik.h"
#include "db/Baza.h"
#include "db/Konserwacja.h"
#include "db/Tozsamosc.h"
#include "db/Zapytanie.h"
#include "events/Magazyn.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

const QString BAZA = QStringLiteral("baza.db");

// Gotowy komunikat dla użytkownika; inne błędy (libzip, pliki) dostają jeszcze kontekst importu.
class Odrzucenie : public Blad {
    using Blad::Blad;
};

fs::path sciezkaFs(const QString& s) {
    return fs::path(QFile::encodeName(s).toStdString());
}

} // namespace

ImportKopii::ImportKopii(Magazyn& magazyn, const QString& archiwum, const KopiaZapasowa::Granice& granice)
    : m_magazyn(magazyn), m_archiwum(archiwum), m_granice(granice) {}

void ImportKopii::odrzuc(const QString& powod) const {
    throw Odrzucenie(
        QStringLiteral("Nie zaimportowano kopii zapasowej z pliku „%1”: %2. Dane programu pozostały bez zmian.")
            .arg(QFileInfo(m_archiwum).fileName(), powod));
}

void ImportKopii::wykonaj() {
    // Folder tymczasowy w folderze danych: ten sam system plików, więc podmiana to zwykła zmiana nazwy.
    QTemporaryDir folder(m_magazyn.sciezki.dane(QStringLiteral(".import-XXXXXX")));
    if (!folder.isValid()) {
        odrzuc(
            QStringLiteral("nie można utworzyć folderu tymczasowego w folderze danych (%1)").arg(folder.errorString()));
    }
    const QStringList nazwy = rozpakuj(folder.path());
    qCDebug(logKopii).noquote() << "Import kopii" << m_archiwum << "pliki:" << nazwy.join(u' ');
    if (nazwy.isEmpty()) {
        odrzuc(QStringLiteral("archiwum nie zawiera żadnego z plików kopii (%1)")
                   .arg(KopiaZapasowa::pliki().join(QStringLiteral(", "))));
    }
    for (const QString& nazwa : nazwy) {
        const QString sciezka = QDir(folder.path()).filePath(nazwa);
        if (nazwa == BAZA) {
            sprawdzBaze(sciezka);
        } else {
            sprawdzTekst(sciezka, nazwa);
        }
    }
    if (nazwy.contains(BAZA)) {
        const QString zArchiwum = QDir(folder.path()).filePath(QStringLiteral("archiwum.db"));
        const QString nowa = QDir(folder.path()).filePath(BAZA);
        try {
            QFile::rename(nowa, zArchiwum);
            DaneZBazyKopii::przepisz(zArchiwum, m_magazyn.sciezki.program(BAZA), nowa);
        } catch (const Blad& b) {
            odrzuc(b.tekst());
        }
        QFile::remove(zArchiwum);
        // Tożsamość wierszy z archiwum bez niej i usunięcie przeszłych jednorazowych przypomnień już w kopii
        // tymczasowej: błąd tu niczego jeszcze nie zmienił.
        try {
            Baza baza(m_magazyn.zegar);
            baza.ustawPlik(nowa);
            baza.transakcja([&baza] { Tozsamosc::uzupelnij(baza.polaczenie().getHandle()); });
            Zapytanie zapytanie(baza);
            usun_przyp_klik(zapytanie);
        } catch (const SQLite::Exception& e) {
            odrzuc(QStringLiteral("nie można uporządkować bazy z archiwum (%1)").arg(QString::fromUtf8(e.what())));
        }
    }
    podmien(folder.path(), nazwy);
}

QStringList ImportKopii::rozpakuj(const QString& folder) const {
    QStringList rozpakowane;
    try {
        const ArchiwumZip::Czytnik czytnik(m_magazyn.sciezki, m_archiwum);
        const qint64 ile = czytnik.liczba();
        if (ile > m_granice.wpisy) {
            odrzuc(QStringLiteral("archiwum ma %1 wpisów, a kopia zapasowa najwyżej %2").arg(ile).arg(m_granice.wpisy));
        }
        // Najpierw same nazwy i zadeklarowane rozmiary: wrogie archiwum odpada, zanim cokolwiek rozpakujemy.
        QSet<QString> widziane;
        qint64 zadeklarowane = 0;
        for (qint64 i = 0; i < ile; ++i) {
            const ArchiwumZip::Wpis wpis = czytnik.wpis(i);
            sprawdzNazwe(wpis.nazwa, wpis.dowiazanie);
            if (widziane.contains(wpis.nazwa)) {
                odrzuc(QStringLiteral("nazwa wpisu „%1” powtarza się").arg(wpis.nazwa));
            }
            widziane.insert(wpis.nazwa);
            zadeklarowane += qint64(qMin<quint64>(wpis.rozmiar, quint64(m_granice.bajty) + 1));
            if (zadeklarowane > m_granice.bajty) {
                odrzuc(QStringLiteral("po rozpakowaniu archiwum miałoby więcej niż %1 MiB").arg(m_granice.bajty >> 20));
            }
        }
        // Potem cała treść, także wpisów spoza kopii (każdy musi dać się przeczytać); liczymy prawdziwe bajty,
        // bo zadeklarowany rozmiar może kłamać. Zapisujemy tylko pięć plików kopii.
        qint64 rozpakowano = 0;
        for (qint64 i = 0; i < ile; ++i) {
            const QString nazwa = czytnik.wpis(i).nazwa;
            const bool nasz = KopiaZapasowa::pliki().contains(nazwa);
            QFile plik(QDir(folder).filePath(nazwa));
            auto bladZapisu = [&] {
                odrzuc(QStringLiteral("nie można zapisać „%1” w folderze tymczasowym (%2)")
                           .arg(nazwa, plik.errorString()));
            };
            if (nasz && !plik.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
                bladZapisu();
            }
            try {
                czytnik.czytaj(i, [&](QByteArrayView kawalek) {
                    rozpakowano += kawalek.size();
                    if (rozpakowano > m_granice.bajty) {
                        odrzuc(
                            QStringLiteral("po rozpakowaniu archiwum ma więcej niż %1 MiB").arg(m_granice.bajty >> 20));
                    }
                    if (nasz && plik.write(kawalek.data(), kawalek.size()) != kawalek.size()) {
                        bladZapisu();
                    }
                });
            } catch (const Odrzucenie&) {
                throw;
            } catch (const Blad& b) {
                odrzuc(QStringLiteral("wpisu „%1” nie da się przeczytać (%2)").arg(nazwa, b.tekst()));
            }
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
        odrzuc(b.tekst());
    }
    return rozpakowane;
}

void ImportKopii::sprawdzNazwe(const QString& nazwa, bool dowiazanie) const {
    static const QRegularExpression dysk(QStringLiteral("^[A-Za-z]:"));
    QString powod;
    if (nazwa.isEmpty()) {
        powod = QStringLiteral("archiwum ma wpis bez nazwy");
    } else if (nazwa.startsWith(u'/') || nazwa.startsWith(u'\\')) {
        powod = QStringLiteral("wpis „%1” ma nazwę bezwzględną").arg(nazwa);
    } else if (dysk.match(nazwa).hasMatch()) {
        powod = QStringLiteral("wpis „%1” ma w nazwie literę dysku").arg(nazwa);
    } else if (nazwa.split(QRegularExpression(QStringLiteral("[/\\\\]"))).contains(QStringLiteral("..")) ||
               nazwa == QStringLiteral(".")) {
        powod = QStringLiteral("wpis „%1” wskazuje poza folder danych („..”)").arg(nazwa);
    } else if (nazwa.contains(u'/') || nazwa.contains(u'\\')) {
        powod = QStringLiteral("wpis „%1” zawiera folder, a kopia zapasowa ma same pliki").arg(nazwa);
    } else if (dowiazanie) {
        powod = QStringLiteral("wpis „%1” jest dowiązaniem, nie plikiem").arg(nazwa);
    } else {
        return;
    }
    odrzuc(powod);
}

void ImportKopii::sprawdzBaze(const QString& sciezka) const {
    QString powod;
    try {
        SQLite::Database baza(sciezka.toStdString(), SQLite::OPEN_READWRITE);
        if (baza.execAndGet("SELECT count(*) FROM sqlite_master WHERE type='table' AND name='lumo'").getInt() != 1) {
            powod = QStringLiteral("baza.db nie ma tabeli zdarzeń „lumo”");
        } else {
            SQLite::Statement sprawdzenie(baza, "PRAGMA integrity_check");
            const QString wynik = sprawdzenie.executeStep() ? QString::fromUtf8(sprawdzenie.getColumn(0).getText())
                                                            : QStringLiteral("brak wyniku");
            if (wynik != QStringLiteral("ok")) {
                powod = QStringLiteral("baza.db jest uszkodzona (%1)").arg(wynik);
            }
        }
    } catch (const SQLite::Exception& e) {
        powod = QStringLiteral("baza.db nie jest poprawną bazą danych (%1)").arg(QString::fromUtf8(e.what()));
    }
    if (!powod.isEmpty()) {
        odrzuc(powod);
    }
}

void ImportKopii::sprawdzTekst(const QString& sciezka, const QString& nazwa) const {
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly)) {
        odrzuc(QStringLiteral("nie można przeczytać rozpakowanego „%1” (%2)").arg(nazwa, plik.errorString()));
    }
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
        if (bajty.size() % 2 == 0) {
            return;
        }
    } else if (std::none_of(bajty.begin(), bajty.end(), [](char z) {
                   const auto b = static_cast<unsigned char>(z);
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
            krok.byl = fs::exists(fs::symlink_status(krok.cel));
            kroki.push_back(krok);
            if (krok.byl) {
                fs::rename(krok.cel, krok.stary);
            }
            fs::rename(krok.nowy, krok.cel);
            kroki.back().podmieniony = true;
        }
    } catch (const fs::filesystem_error& e) {
        // Wycofanie w odwrotnej kolejności: stare pliki wracają na swoje miejsca.
        std::error_code blad;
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
