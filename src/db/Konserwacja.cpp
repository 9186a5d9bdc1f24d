#include "db/Konserwacja.h"

#include "db/BledySqlite.h"
#include "core/Blad.h"
#include "core/Dziennik.h"
#include "db/Baza.h"
#include "db/Tozsamosc.h"
#include "db/Zapytanie.h"
#include "db/ZmianyZdarzen.h"

#include <SQLiteCpp/Exception.h>

void konserwacjaStartowa(Zapytanie& baza) {
    // Gdy indeks unikalności już jest, duplikatów być nie może: numerowanie (przegląd
    // całej tabeli przy każdym starcie) jest wtedy zbędne.
    baza.otworz(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type='index' AND name='idx_unikalny_cykl'"));
    const bool jestIndeks = !baza.pusty();
    qCDebug(logBazy) << "Porządki startowe, indeks unikalności" << (jestIndeks ? "jest" : "do utworzenia");
    // Numery liczone z wartości sprzed instrukcji, więc trzy i więcej równych
    // wierszy dostaje różne dopiski " (2)", " (3)"...
    if (!jestIndeks) {
        zglosZmianeWielu(baza.baza(),
                         baza.wykonaj(QStringLiteral("UPDATE lumo SET opis = opis || ' (' || r.k || ')' "
                                                     "FROM (SELECT rowid AS rid, row_number() OVER (PARTITION BY opis, "
                                                     "rok, miesiac, dzien ORDER BY rowid) AS k "
                                                     "FROM lumo) AS r WHERE lumo.rowid = r.rid AND r.k > 1")));
    }
    QString bladIndeksu;
    try {
        baza.wykonaj(
            QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS idx_unikalny_cykl ON lumo(opis, rok, miesiac, dzien)"));
    } catch (const SQLite::Exception& e) {
        bladIndeksu = BledySqlite::opis(e);
    }
    // Tylko stały wiersz programu: wpis użytkownika o tym opisie zachowuje swój rodzaj.
    // I tylko wiersz, który naprawdę się zmieni: bez tego każdy start zapisywałby bazę na dysk.
    baza.wykonaj(QStringLiteral("UPDATE lumo SET rodzaj=\"swieto\" WHERE opis=\"Wigilia Bożego Narodzenia\" AND "
                                "rodzaj2=\"stale\" AND rodzaj IS NOT \"swieto\""));
    // Baza starszej wersji: tabele tożsamości i UID-y, które wiersze miały już w eksporcie .ics.
    Baza& b = baza.baza();
    b.transakcja([&b] { Tozsamosc::uzupelnij(b.polaczenie().getHandle()); });
    if (!bladIndeksu.isEmpty()) {
        throw Blad(QStringLiteral("Nie można utworzyć indeksu, który pilnuje, by ten sam wpis nie powtórzył się w "
                                  "jednym dniu (%1). Program działa dalej; przy następnym starcie spróbuje ponownie.")
                       .arg(bladIndeksu));
    }
}

void usun_przyp_klik(Zapytanie& baza) {
    const QString warunek =
        QStringLiteral("rodzaj=\"Przypomnienie\" and usun=\"tak\" and data<date('now','localtime')");
    // Zwykle nie ma czego usuwać: wtedy jeden odczyt, bez transakcji zapisu.
    baza.otworz(QStringLiteral("SELECT 1 FROM lumo WHERE %1 LIMIT 1").arg(warunek));
    if (baza.pusty()) {
        return;
    }
    Tozsamosc::usunWiersze(baza.baza(), warunek);
}
