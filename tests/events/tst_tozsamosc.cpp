/*
 * Tests, on a real database, how user entries get a UID, a change counter and a change time in the
 * tozsamosc table, and how deleting them leaves a tombstone in usuniete. The Stanowisko fixture
 * fixes the clock at 2025-06-15 12:00 and offers two ways to add a row. One goes through
 * Zdarzenia, which writes identity. The other inserts directly and leaves the row without
 * identity. Tests move the clock between steps, so each recorded time can be matched to the step
 * that wrote it. Rows without identity are expected to end up with the UID that
 * Tozsamosc::uidDawny derives from their id and data_dodania.
 */
#include "SrodowiskoBazy.h"
#include "db/Konserwacja.h"
#include "db/Tozsamosc.h"
#include "events/Kasowanie.h"
#include "events/Zdarzenia.h"
#include "exchange/CzytanieImportu.h"
#include "exchange/EksportKalendarza.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// Tożsamość wpisów użytkownika (UID, licznik zmian, chwila zmiany, nagrobek) na prawdziwej bazie.
class TestTozsamosc : public QObject {
    Q_OBJECT

    struct Stanowisko : SrodowiskoBazy {
        // Bound after the SrodowiskoBazy base has been constructed, so magazyn already exists.
        Zdarzenia& zdarzenia = magazyn.zdarzenia;
        Stanowisko() { zegar.ustaw(chwila(QStringLiteral("2025-06-15 12:00:00"))); }
        // uid|licznik|zmieniono
        QStringList tozsamosc(qint64 id) {
            return wierszeTekstem(
                QStringLiteral("SELECT uid, licznik, zmieniono FROM tozsamosc WHERE id = %1").arg(id));
        }
        QStringList nagrobki() {
            return wierszeTekstem(QStringLiteral("SELECT uid, usunieto FROM usuniete ORDER BY uid"));
        }
        // Adds through Zdarzenia, so the row gets an identity stamped with the clock's current
        // time; data_dodania is fixed only to keep rows alike.
        qint64 wpis(const QString& opis, const QString& data, const QString& rodzaj, const QString& usun = {}) {
            Zdarzenie z = Zdarzenie::wDniu(opis, rodzaj, QDate::fromString(data, Qt::ISODate));
            z.usun = usun;
            z.data_dodania = QStringLiteral("2025-06-01 08:00:00");
            return zdarzenia.dodaj(z);
        }
        // Wiersz zapisany z pominięciem bramy, jak przez starszą wersję programu.
        qint64 wpisStarszejWersji(const QString& opis, const QString& data, const QString& rodzaj,
                                  const QString& usun = {}) {
            // Built field by field and written with wstawWiersz, which creates no tozsamosc row.
            // data_dodania is set because uidDawny derives the UID from it and the id.
            Zdarzenie z;
            z.opis = opis;
            z.data = data;
            z.rodzaj = rodzaj;
            z.usun = usun;
            z.data_dodania = QStringLiteral("2024-03-01 10:00:00");
            return wstawWiersz(magazyn.zapytania, z);
        }
        // Reads data_dodania from the stored row, so it must be called while the row still exists.
        QString uidDawny(qint64 id) {
            return Tozsamosc::uidDawny(
                id, kolumna(QStringLiteral("SELECT data_dodania FROM lumo WHERE id = %1").arg(id)).value(0));
        }
    };

private slots:
    void wpisDostajeUidZmianaLiczySieUsuniecieZostawiaNagrobek() {
        Stanowisko s;
        // The new UID must be a lower-case version 4 UUID. The counter starts at 0, and zmieniono
        // equals the clock at insertion.
        Zdarzenie z = Zdarzenie::wDniu(QStringLiteral("Ania"), Rodzaj::Urodziny, QDate(1990, 5, 17));
        const qint64 id = s.zdarzenia.dodaj(z);
        const QStringList nowy = s.tozsamosc(id);
        QCOMPARE(nowy.size(), 1);
        const QString uid = nowy.first().section(u'|', 0, 0);
        QVERIFY2(QRegularExpression(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[0-9a-f]{4}-[0-9a-f]{12}$"))
                     .match(uid)
                     .hasMatch(),
                 qPrintable(uid));
        QCOMPARE(nowy.first(), uid + QStringLiteral("|0|2025-06-15 12:00:00"));

        // Two edits at 13:30 leave counter 2 and time 13:30; the second edit changes no data and
        // still counts.
        s.zegar.ustaw(chwila(QStringLiteral("2025-06-15 13:30:00")));
        z.id = id;
        z.opis = QStringLiteral("Ania Kowalska");
        QVERIFY(s.zdarzenia.zmien(z));
        QVERIFY(s.zdarzenia.zmien(z));
        QCOMPARE(s.tozsamosc(id), QStringList{uid + QStringLiteral("|2|2025-06-15 13:30:00")});

        s.zegar.ustaw(chwila(QStringLiteral("2025-06-16 09:00:00")));
        // Deletion removes the identity row and writes one tombstone with the same UID and the
        // deletion time.
        QVERIFY(s.zdarzenia.usun(id));
        QCOMPARE(s.tozsamosc(id), QStringList());
        QCOMPARE(s.nagrobki(), QStringList{uid + QStringLiteral("|2025-06-16 09:00:00")});
        // Drugi wiersz może dostać to samo id: nie dziedziczy UID-u usuniętego.
        const qint64 nastepny = s.wpis(QStringLiteral("Ola"), QStringLiteral("1991-01-01"), Rodzaj::Urodziny);
        QVERIFY(!s.tozsamosc(nastepny).first().startsWith(uid));
    }

    // Święta, niedziele handlowe i powtórzenia serii liczy program: nie mają tożsamości ani nagrobków.
    void tylkoWpisyUzytkownikaMajaTozsamosc() {
        Stanowisko s;
        const qint64 seria =
            s.wpis(QStringLiteral("Czynsz"), QStringLiteral("2025-07-10"), Rodzaj::Przypomnienie, Usun::CoMiesiac);
        Zdarzenie powtorzenie = Zdarzenie::wDniu(QStringLiteral("Czynsz"), Rodzaj::Przypomnienie, QDate(2025, 8, 10));
        powtorzenie.usun = Usun::Powtorzenie;
        powtorzenie.idZrodla = seria;
        // The generated repetition is written as derived data, linked to the n01 source through
        // idZrodla. After maintenance only the source, "Czynsz|n01", has identity.
        s.zdarzenia.zastapPochodne(Pochodne::Powtorzenia, {powtorzenie});
        konserwacjaStartowa(s.magazyn.zapytania);
        QCOMPARE(s.kolumna(QStringLiteral("SELECT l.opis || '|' || ifnull(l.usun, '') FROM tozsamosc t JOIN lumo l "
                                          "ON l.id = t.id")),
                 QStringList{QStringLiteral("Czynsz|n01")});
        // Replacing the derived rows with an empty set deletes the repetition and must add no
        // tombstone.
        s.zdarzenia.zastapPochodne(Pochodne::Powtorzenia, {});
        QCOMPARE(s.nagrobki(), QStringList());
    }

    // Każda droga usunięcia: wpis z tożsamością i wpis starszej wersji (bez niej) zostawiają nagrobki,
    // ten drugi z UID-em, który miał w eksporcie.
    void kazdeUsuniecieZostawiaNagrobek_data() {
        QTest::addColumn<int>("droga");
        QTest::newRow("brama") << 0;
        QTest::newRow("usuń wszystko") << 1;
        QTest::newRow("minione jednorazowe") << 2;
    }
    void kazdeUsuniecieZostawiaNagrobek() {
        QFETCH(int, droga);
        Stanowisko s;
        // Both one-off reminders are dated before the clock moves to 15 June 18:00, which the
        // "minione jednorazowe" path relies on to remove them.
        const qint64 nowy =
            s.wpis(QStringLiteral("Dentysta"), QStringLiteral("2025-06-10"), Rodzaj::Przypomnienie, Usun::Jednorazowe);
        const qint64 stary = s.wpisStarszejWersji(QStringLiteral("Fryzjer"), QStringLiteral("2025-06-11"),
                                                  Rodzaj::Przypomnienie, Usun::Jednorazowe);
        // Both UIDs are taken before deletion, since each is read from a row that deletion
        // removes.
        const QString uidNowego = s.tozsamosc(nowy).value(0).section(u'|', 0, 0);
        const QString uidStarego = s.uidDawny(stary);
        s.zegar.ustaw(chwila(QStringLiteral("2025-06-15 18:00:00")));
        // droga 0 deletes each row through Zdarzenia, 1 calls usunWpisyUzytkownika, and 2 calls
        // usun_przyp_klik.
        if (droga == 0) {
            QVERIFY(s.zdarzenia.usun(nowy));
            QVERIFY(s.zdarzenia.usun(stary));
        } else if (droga == 1) {
            usunWpisyUzytkownika(s.magazyn.zapytania);
        } else {
            usun_przyp_klik(s.magazyn.zapytania);
        }
        // Tombstones are read back ordered by uid, so the expected pair is sorted too; both carry
        // the deletion time.
        QStringList oczekiwane{uidNowego + QStringLiteral("|2025-06-15 18:00:00"),
                               uidStarego + QStringLiteral("|2025-06-15 18:00:00")};
        oczekiwane.sort();
        QCOMPARE(s.nagrobki(), oczekiwane);
        // Neither the identity table nor lumo keeps anything of the two rows.
        QCOMPARE(s.kolumna(QStringLiteral("SELECT count(*) FROM tozsamosc")), QStringList{QStringLiteral("0")});
        QCOMPARE(s.kolumna(QStringLiteral("SELECT count(*) FROM lumo WHERE id IN (%1, %2)").arg(nowy).arg(stary)),
                 QStringList{QStringLiteral("0")});
    }

    // Wiersz bez tożsamości (zapisany przez starszą wersję) dostaje ją przy pierwszej zmianie przez bramę.
    void zmianaWierszaStarszejWersjiDajeMuTozsamosc() {
        Stanowisko s;
        const qint64 id = s.wpisStarszejWersji(QStringLiteral("Ślub"), QStringLiteral("2010-05-15"), Rodzaj::Rocznice);
        // Editing the directly inserted row creates its identity with uidDawny's UID, counter 1
        // and the current clock time.
        Zdarzenie z = *s.zdarzenia.wczytaj(id);
        z.opis2 = QStringLiteral("kwiaty");
        QVERIFY(s.zdarzenia.zmien(z));
        QCOMPARE(s.tozsamosc(id), QStringList{s.uidDawny(id) + QStringLiteral("|1|2025-06-15 12:00:00")});
    }

    // UID dawnego eksportu .ics: stałe wyliczone niezależnie (uuid5 Pythona) z id i data_dodania.
    void uidDawnegoEksportu_data() {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("dodano");
        QTest::addColumn<QString>("uid");
        QTest::newRow("z chwilą dodania") << qint64(5) << "2020-01-01 10:00:00"
                                          << "931db243-35de-5b35-b171-0c6071daf49c";
        // An empty data_dodania must still give a fixed UID.
        QTest::newRow("bez chwili dodania") << qint64(1234) << ""
                                            << "ed25795c-f24a-59fb-af03-f1b2270699bf";
    }
    void uidDawnegoEksportu() {
        QFETCH(qint64, id);
        QFETCH(QString, dodano);
        QFETCH(QString, uid);
        QCOMPARE(Tozsamosc::uidDawny(id, dodano), uid);
    }

    // Baza starszej wersji (bez tabel): porządki startowe nadają każdemu wpisowi UID, który miał w pliku .ics
    // wyeksportowanym przed nimi, a drugi start niczego już nie zmienia.
    void bazaStarszejWersjiDostajeUidyZEksportu() {
        Stanowisko s;
        // Three directly inserted rows, with both identity tables then dropped, model a database
        // that has no identity at all.
        s.wpisStarszejWersji(QStringLiteral("Ala"), QStringLiteral("1990-06-16"), Rodzaj::Urodziny);
        s.wpisStarszejWersji(QStringLiteral("Anny"), QStringLiteral("1604-07-26"), Rodzaj::Imieniny);
        s.wpisStarszejWersji(QStringLiteral("Czynsz"), QStringLiteral("2025-07-10"), Rodzaj::Przypomnienie,
                             Usun::CoMiesiac);
        s.magazyn.zapytania.wykonaj(QStringLiteral("DROP TABLE tozsamosc"));
        s.magazyn.zapytania.wykonaj(QStringLiteral("DROP TABLE usuniete"));

        QTemporaryDir katalog;
        // Exports the rows before maintenance, then reads back each description with the UID
        // written to the file.
        const QString plik = katalog.filePath(QStringLiteral("dawny.ics"));
        QCOMPARE(EksportKalendarza(3, s.zegar.teraz()).zapisz(s.zdarzenia, plik), 3);
        QStringList zPliku;
        for (const WpisImportu& w : wczytajDoImportu(plik, s.zegar.dzis())) {
            zPliku.append(w.opis + u'|' + w.uid);
        }

        // Maintenance must recreate the tables and give each row the UID it had in the file. The
        // comparison relies on the file listing rows in id order.
        konserwacjaStartowa(s.magazyn.zapytania);
        const QString tozsamosc =
            QStringLiteral("SELECT l.opis || '|' || t.uid FROM tozsamosc t JOIN lumo l ON l.id = t.id ORDER BY l.id");
        QCOMPARE(s.kolumna(tozsamosc), zPliku);
        const QStringList poPierwszym = s.wierszeTekstem(QStringLiteral("SELECT * FROM tozsamosc ORDER BY id"));
        // A second run five days later must change no identity row, not even zmieniono, and must
        // create no tombstone.
        s.zegar.ustaw(chwila(QStringLiteral("2025-06-20 12:00:00")));
        konserwacjaStartowa(s.magazyn.zapytania);
        QCOMPARE(s.wierszeTekstem(QStringLiteral("SELECT * FROM tozsamosc ORDER BY id")), poPierwszym);
        QCOMPARE(s.nagrobki(), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestTozsamosc)
#include "tst_tozsamosc.moc"
